/*
 * Works on the player's house's army slots in gun_slot_table. It files an army into the first
 * empty plan slot or writes the special slot, swaps two marked plans, chooses a commander, and
 * lists the defenders of an attacked castle. Slot and Members check slot numbers against
 * kGunSlotCount and hold member counts within 0 to 12. Writing a slot marks each valid member as
 * having acted, which keeps him out of later defender lists. A swap reads its two rows from the
 * work record's row marks, and Gun_Slot_Junban_Kettei needs both chosen armies set before it
 * swaps.
 */
#include "cmdscreen_rules/gun_slot_sousa.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/senryaku_route.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

namespace {

// The cap on every member count read or written here.
constexpr int kMembersMax = 12;
constexpr uint8_t kMarked = 1;
constexpr uint8_t kUnmarked = 255;

// The player's house's slot, or nullptr for a bad house or slot number.
gun_slot* Slot(int slot, const char* where) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, where) || !Id_Check(slot >= 0 && slot < kGunSlotCount, slot, where))
        return nullptr;
    return &gun_slot_table[house].slot[slot];
}

std::span<const int16_t> Members(int slot, int count, const char* where) {
    const gun_slot* s = Slot(slot, where);
    if (s == nullptr)
        return {};
    // The span length comes from the caller's count, clamped to 0 to 12, and not from the slot's
    // own member_count.
    return {s->members, static_cast<size_t>(std::clamp(count, 0, kMembersMax))};
}

// Writes the castles and members into the slot and marks every member as having acted.
void Slot_Write(gun_slot& s, int16_t target, int16_t rally, const int16_t* members, int count) {
    // Members past the twelfth are dropped.
    const int n = std::clamp(count, 0, kMembersMax);
    s.target_castle = target;
    s.rally_castle = rally;
    s.member_count = static_cast<int8_t>(n);
    for (int i = 0; i < n; ++i) {
        s.members[i] = members[i];
        // An invalid id is still written into the slot but is not marked as having acted.
        if (Busho_Check(members[i], "Gun_Slot_Set"))
            busho_table[members[i]].acted = 1;
    }
}

bool Heir(int16_t g) {
    return Daimyouk_JikeYotugi_Check(g) == 1;
}

}  // namespace

int Gun_Slot_BusyoAki_Check(int16_t general) {
    return Gun_Slot_BusyoFind(general) == 1 ? 0 : 1;
}

// The number of plan slots in use goes into the work record's province count, and the sub-step
// restarts at 0.
void Gun_SlotSiyou_Count() {
    const int8_t house = sys_joutai.player_house;
    int n = 0;
    if (Daimyouk_Check(house, "Gun_SlotSiyou_Count")) {
        const gun_slot* s = gun_slot_table[house].slot;
        n = static_cast<int>(std::count_if(s, s + kGunSlotPlanCount,
                                           [](const gun_slot& g) { return g.state != kGunSlotEmpty; }));
    }
    siji_sagyou.province_count = static_cast<int8_t>(n);
    siji_sagyou.sub_step = 0;
}

int Gun_Slot_Syutujin_Kiroku(int16_t target, int16_t rally, const int16_t* members, int count) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Gun_Slot_Set"))
        return -1;
    gun_slot* s = gun_slot_table[house].slot;
    gun_slot* free =
        std::find_if(s, s + kGunSlotPlanCount, [](const gun_slot& g) { return g.state == kGunSlotEmpty; });
    if (free == s + kGunSlotPlanCount)
        return -1;
    // Only filed plans get state 1 here; the special slot's state is never written in this file.
    free->state = 1;
    Slot_Write(*free, target, rally, members, count);
    return static_cast<int>(free - s);
}

void Gun_Slot_Tokubetu_Kiroku(int16_t castle, const int16_t* members, int count) {
    // A bad house or slot number writes nothing.
    if (gun_slot* s = Slot(kGunSlotPlayerSpecial, "Gun_Slot_Set"))
        Slot_Write(*s, castle, castle, members, count);
}

void Gun_Slot_Irekae() {
    // The step is reset even when fewer than two rows turn out to be marked.
    siji_sagyou.siji_step = 0;
    int rows[2] = {-1, -1};
    int found = 0;
    // Only plan rows are scanned. The first two marks are taken and set to 255, and any later
    // marks stay.
    for (int r = 0; r < kGunSlotPlanCount && found < 2; ++r) {
        if (siji_sagyou.gyou_sentaku[r] == kMarked) {
            rows[found++] = r;
            siji_sagyou.gyou_sentaku[r] = kUnmarked;
        }
    }
    if (found < 2)
        return;
    gun_slot* a = Slot(rows[0], "Gun_Slot_Irekae");
    gun_slot* b = Slot(rows[1], "Gun_Slot_Irekae");
    if (a == nullptr || b == nullptr)
        return;
    // The states are not swapped, so each row keeps its own state. The members arrays are swapped
    // whole, including the entries past each count.
    std::swap(a->target_castle, b->target_castle);
    std::swap(a->rally_castle, b->rally_castle);
    std::swap(a->member_count, b->member_count);
    std::swap(a->members, b->members);
}

int Gun_Slot_Junban_Kettei() {
    // Both chosen armies must be set; otherwise nothing changes and 0 is returned.
    if (siji_sagyou.value_word == -1 || siji_sagyou.target2 == -1)
        return 0;
    Gun_Slot_Irekae();
    siji_sagyou.value_word = -1;
    siji_sagyou.target2 = -1;
    hai_iie_flag = 0;
    return 1;
}

int Daimyouk_JikeYotugi_Check(int16_t general) {
    return Daimyouk_Yotugi_Check(sys_joutai.player_house, general) == 1 ? 1 : 0;
}

int Gun_Slot_TousyuNasi_Check(int slot, int count) {
    const int8_t house = sys_joutai.player_house;
    const auto m = Members(slot, count, "Gun_Slot_TousyuNasi_Check");
    // Members has already reported a bad house; such a house then answers 1, meaning no head.
    if (!Daimyouk_Id_Valid(house))
        return 1;
    return std::find(m.begin(), m.end(), daimyouk_table[house].head) == m.end() ? 1 : 0;
}

int Gun_Slot_YotugiNasi_Check(int slot, int count) {
    const auto m = Members(slot, count, "Gun_Slot_YotugiNasi_Check");
    // A general counts as an heir only when his rank is MIBUN_YOTUGI and he is in the player's
    // heir list.
    return std::none_of(
               m.begin(), m.end(),
               [](int16_t g) { return Busho_Id_Valid(g) && busho_table[g].mibun == MIBUN_YOTUGI && Heir(g); })
               ? 1
               : 0;
}

int Gun_Slot_SoudaisyouFlagNasi_Check(int slot, int count) {
    const auto m = Members(slot, count, "Gun_Slot_SoudaisyouFlagNasi_Check");
    return std::none_of(m.begin(), m.end(),
                        [](int16_t g) {
                            // The commander flag counts only for a general of the player's house.
                            return Busho_Id_Valid(g) && busho_table[g].army_leader == 1 &&
                                   busho_table[g].house == sys_joutai.player_house;
                        })
               ? 1
               : 0;
}

int16_t Gun_Slot_Soudaisyou_Get(int kind, int slot, int count) {
    const int8_t house = sys_joutai.player_house;
    if (kind != 0 || !Daimyouk_Check(house, "Gun_Slot_Soudaisyou_Get"))
        return BUSHO_NONE;
    const auto m = Members(slot, count, "Gun_Slot_Soudaisyou_Get");
    // Each of these tests rescans the same members with the same count.
    const bool no_head = Gun_Slot_TousyuNasi_Check(slot, count) == 1;
    const bool no_heir = Gun_Slot_YotugiNasi_Check(slot, count) == 1;
    const bool no_flag = Gun_Slot_SoudaisyouFlagNasi_Check(slot, count) == 1;
    int16_t lowest = BUSHO_NONE;
    for (int16_t g : m) {
        if (!Busho_Check(g, "Gun_Slot_Soudaisyou_Get"))
            continue;
        const busho& b = busho_table[g];
        // The first match returns at once. For example, with members {5, 9} where 9 is the head, 5
        // fails every test because there is a head, so 9 is returned. Among group lords the lowest
        // id is kept: with lords 30 and 12 it is 12.
        if (g == daimyouk_table[house].head)
            return g;
        if (Heir(g) && no_head)
            return g;
        if (b.army_leader == 1 && no_head && no_heir)
            return g;
        if (no_head && no_heir && no_flag && Bushog_Id_Valid(b.group) && bushog_table[b.group].leader == g &&
            bushog_table[b.group].state == BUSHOG_LORD && (lowest == BUSHO_NONE || g < lowest))
            lowest = g;
    }
    return lowest;
}

int16_t Syuurai_Siro_Get(const char* where) {
    const int cursor = sys_joutai.slot_cursor;
    // In battles from the army slots, the cursor indexes the partner house's slots, not the
    // player's.
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        const int8_t attacker = sys_joutai.partner_house;
        if (Daimyouk_Check(attacker, where) && Id_Check(cursor >= 0 && cursor < kGunSlotCount, cursor, where))
            return gun_slot_table[attacker].slot[cursor].target_castle;
    } else if (Id_Check(cursor >= 0 && cursor < kSyutujinCount, cursor, where)) {
        return syutujin_table[cursor].attack.target_castle;
    }
    return SIRO_NONE;
}

void Senryaku_SyutujinBusyo_List() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Senryaku_SyutujinBusyo_List"))
        return;
    const int8_t state = sys_joutai.game_state;
    // The game state is switched to strategy only while the candidates are built, then restored.
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    Siji_KouhoBusyo_Make(house);
    sys_joutai.game_state = state;

    const int16_t castle = Syuurai_Siro_Get("Senryaku_SyutujinBusyo_List");

    // The general list's first 1,000 entries cleared, as the set-up screens read them.
    std::fill(siji_sagyou.busyo_list, siji_sagyou.busyo_list + 1000, BUSHO_NONE);
    int n = 0;
    const int kouho = std::clamp<int>(siji_kouho.general_count, 0, BUSHO_MAX);
    // A candidate qualifies when he is unattached, has not acted, is not engaged and stands at the
    // castle, up to 12 of them; with no castle the list stays empty.
    for (int i = 0; i < kouho && n < kMembersMax; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (!Busho_Check(g, "Senryaku_SyutujinBusyo_List"))
            continue;
        const busho& b = busho_table[g];
        if (b.attached_to == BUSHO_NONE && b.acted != 1 && b.engaged != 1 && castle != SIRO_NONE &&
            Busyo_Siro_Get(g) == castle)
            siji_sagyou.busyo_list[n++] = g;
    }
    siji_sagyou.busyo_kazu = static_cast<int16_t>(n);
    // Filing the defenders into the special slot marks them as having acted.
    Gun_Slot_Tokubetu_Kiroku(castle, siji_sagyou.busyo_list, n);
    // Unit i of side 0 matches row i of the defender list.
    for (int i = 0; i < n; ++i)
        kassen.side[0].butai[i].heisuu_kaisi = 0;
}
