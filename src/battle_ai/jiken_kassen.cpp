// The battles the update phase's incidents and events start without an army slot: an uprising's
// siege of a castle and the field battle of two parties of one house. Fought at once when the
// player's house takes no part (or the computer plays every house), else handed to the screens.
#include <cstring>

#include "battle_ai/jidou_kassen.h"
#include "battle_ai/syutugeki.h"
#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/daimyouk_types.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"

namespace {

// The temple sect, which an uprising fights for unless its leader's class says otherwise.
constexpr int8_t kIkkouIe = 101;
// The leader's fixed class that makes an uprising houseless.
constexpr int8_t kIkkiMusyozoku = 3;

// The player's house, none while the computer plays every house.
int8_t Player_Ie() {
    return auto_mode_flag != 0 ? int8_t{-1} : sys_joutai.player_house;
}

// The sub-state and step of the update phase, kept in the saved pair of the system record too: a
// battle handed to its screen returns to the update phase at that step.
struct saved_steps {
    int8_t sub_state = sys_joutai.sub_state;
    int8_t step = sys_joutai.meirei_bangou;
    int8_t battle_step = sys_joutai.battle_step;
    saved_steps() {
        sys_joutai.return_sub_state = sub_state;
        sys_joutai.return_step = step;
    }
    void Restore() const {
        sys_joutai.sub_state = sub_state;
        sys_joutai.meirei_bangou = step;
        sys_joutai.battle_step = battle_step;
    }
};

void Kirikae(int8_t code) {
    Gamen_Kirikae_Request(code);
    gamen_kirikae.wipe_flag = 1;
}

// The first sortie entry held for incidents (state 0); entry 0 when none is.
int Jiken_Entry() {
    for (int e = 0; e < kSyutujinCount; ++e) {
        if (syutujin_table[e].attack.state == 0)
            return e;
    }
    return 0;
}

int Members_Copy(gun_slot& slot, jiken_kassen_list list) {
    int n = 0;
    for (const int16_t g : list) {
        if (g == -1)
            continue;
        slot.members[n++] = g;
    }
    slot.member_count = static_cast<int8_t>(n);
    return n;
}

}  // namespace

uint8_t Koujousen_Jiken_Kaisi(int16_t castle, int16_t general) {
    if (!Siro_Id_Valid(castle) || !Busho_Id_Valid(general)) {
        if (castle != -1 && general != -1)
            Debug_Trace_Out("Koujousen_Jiken_Kaisi", castle, general);
        return 0;
    }
    std::memset(&kassen, 0, sizeof kassen);
    const saved_steps saved;
    sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
    sys_joutai.meirei_bangou = 0;
    const int8_t kougeki = busho_table[general].fixed_class == kIkkiMusyozoku ? int8_t{-1} : kIkkouIe;
    const int8_t owner = siro_table[castle].house;
    const int16_t group = siro_table[castle].group;
    sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
    kassen.kassen_kigen = KASSEN_KIGEN_IKKI;
    const int e = Jiken_Entry();
    sys_joutai.slot_cursor = static_cast<int16_t>(e);
    gun_slot& entry = syutujin_table[e].attack;
    const bool player_castle = owner != -1 && owner == sys_joutai.player_house;
    entry.state = 1;
    entry.player_flag = player_castle ? 1 : 0;
    entry.target_castle = castle;
    entry.rally_castle = castle;
    entry.members[0] = general;
    entry.member_count = 1;
    kassen.kougeki_ke = static_cast<uint8_t>(kougeki);
    kassen.bougyo_ke = static_cast<uint8_t>(owner);
    kassen.kougeki_group = -1;
    kassen.bougyo_group = group;
    kassen.mokuteki_siro = kassen.moto_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = castle;
    kassen.kassen_siro = castle;
    if (owner != -1 && owner == Player_Ie()) {
        // The player defends on the siege screen.
        kassen.sikou_kougeki = 1;
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        Kirikae(KIRIKAE_KOUJOUSEN);
        saved.Restore();
        return 0;
    }
    kassen.gamen_nasi = 1;
    Kassen_SyutugekiList_Hantei(static_cast<int16_t>(e), castle);
    kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
    Koujousen_Jidou_Sinkou();
    saved.Restore();
    entry.state = 0;
    sys_joutai.slot_cursor = 0;
    const bool changed = siro_table[castle].house != owner || siro_table[castle].group != group;
    // While the computer plays every house the update step reads the outcome of the player's
    // castle from the record.
    kassen.kassen_kigen = player_castle && changed ? 1 : 0;
    return changed ? 1 : 0;
}

uint8_t Yasen_Jiken_Kaisi(int8_t house, jiken_kassen_list defenders, jiken_kassen_list attackers,
                          int16_t castle_a, int16_t castle_b) {
    if (!Daimyouk_Id_Valid(house) || house >= kGunSlotHouseCount || !Siro_Id_Valid(castle_a) ||
        !Siro_Id_Valid(castle_b)) {
        if (house != -1 && castle_a != -1 && castle_b != -1)
            Debug_Trace_Out("Yasen_Jiken_Kaisi", house, castle_a);
        return 2;
    }
    std::memset(&kassen, 0, sizeof kassen);
    const saved_steps saved;
    sys_joutai.sub_state = kYasenSubHensei;
    sys_joutai.meirei_bangou = 0;
    kassen.kassen_kigen = KASSEN_KIGEN_EVENT;
    gun_slot_block& block = gun_slot_table[house];
    for (int i = 0; i < kGunSlotScanCount; ++i)
        Gun_Slot_Empty(block.slot[i]);
    const bool player = house == Player_Ie();
    gun_slot& slot0 = block.slot[0];
    slot0.state = player ? 1 : 0;
    slot0.target_castle = castle_a;
    slot0.rally_castle = castle_b;
    Members_Copy(slot0, defenders);
    Members_Copy(block.slot[1], attackers);
    kassen.kougeki_ke = kGunSlotEmpty;
    kassen.bougyo_ke = static_cast<uint8_t>(house);
    kassen.kougeki_group = -1;
    kassen.bougyo_group = -1;
    if (player) {
        // The player's house fights on the battle screen.
        slot0.player_flag = 1;
        sys_joutai.acting_house = house;
        kassen.mokuteki_siro = kassen.moto_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = castle_a;
        kassen.kassen_siro = castle_a;
        kassen.sikou_kougeki = 1;
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        Kirikae(KIRIKAE_YASEN);
        return 0;
    }
    kassen.mokuteki_siro = kassen.moto_siro = kassen.mokuteki_siro2 = castle_a;
    kassen.mokuteki_siro3 = castle_b;
    kassen.kassen_siro = castle_a;
    kassen.gamen_nasi = 1;
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    Yasen_Jidou_Sinkou();
    uint8_t answer = 2;
    if (kassen.yasen_kekka == YASEN_KEKKA_SIDE0)
        answer = 0;
    else if (kassen.yasen_kekka == YASEN_KEKKA_SIDE1)
        answer = 1;
    kassen.kassen_kigen = answer;
    saved.Restore();
    slot0.state = kGunSlotEmpty;
    return answer;
}
