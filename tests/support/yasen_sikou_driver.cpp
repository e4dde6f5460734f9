/*
 * Fights a field battle to its end without the screen. Yasen_Driver_Setup clears kassen and fills
 * two army slots. It lets Kassen_JidouButai_Hensei build the units, fixes the battlefield, runs
 * the opening, places both sides with Haiti and draws the weather. Yasen_Driver_Turn and
 * Yasen_Driver_Run then read only the globals kassen, sys_joutai and busho_table, so Setup must
 * come first. Each turn runs a fixed sequence of routines and then two Teban phases, where
 * Meirei_Kime picks every unit's order. Yasen_Driver_Digest hashes the record and the general
 * table so that two runs can be compared byte for byte.
 */
#include "support/yasen_sikou_driver.h"

#include <cstring>

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kaisen.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_senjou.h"
#include "battle_rules/yasen_sentou.h"
#include "battle_rules/yasen_sikiage.h"
#include "battle_rules/yasen_teban.h"
#include "battle_rules/yasen_tenkou.h"
#include "core/busho.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"

namespace {

constexpr int kSlot = 0;

// The slot is emptied first, so members of an earlier battle never remain. Members past the
// twelfth are not copied.
void Slot_Fill(gun_slot& s, int16_t target, int16_t rally, std::span<const int16_t> members) {
    Gun_Slot_Empty(s);
    s.state = 1;
    s.target_castle = target;
    s.rally_castle = rally;
    for (const int16_t g : members)
        if (s.member_count < 12)
            s.members[s.member_count++] = g;
}

// Both sides on the opening's markers, further units in reserve.
void Haiti(int side) {
    // Unit i goes on lane i + 1 while i is below kibo + 3. With kibo 1, units 0 to 3 take lanes 1
    // to 4, at column 8 for side 0 and column 2 for side 1. Later units get map_x kKassenNasi.
    // Every unit has turn_joutai cleared and its position passed to Yasen_Butai_Iti_Set, including
    // the reserve.
    const int lanes = kassen.kibo + 3;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        kassen_butai& b = kassen.side[side].butai[i];
        const bool on = i < lanes;
        b.haiti_kind = on ? 0 : 1;
        b.map_x = on ? static_cast<uint8_t>(i + 1) : kKassenNasi;
        b.map_y =
            on ? static_cast<uint8_t>(side == 0 ? 8 : 2) : static_cast<uint8_t>(side == 0 ? kKassenNasi : 0);
        b.turn_joutai = 0;
        Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, b.map_x, b.map_y,
                            static_cast<uint8_t>(side));
    }
}

// On the field means lane 1 to kibo + 3, with haisou and zenmetu both other than 1.
bool On_Field(const kassen_butai& b) {
    return b.map_x >= 1 && b.map_x < kassen.kibo + 4 && b.haisou != 1 && b.zenmetu != 1;
}

// The enemy standing on (lane, column), or -1.
int Teki(int side, int lane, int column) {
    const int other = 1 - side;
    for (int i = 0; i < Kassen_ButaiKazu_Get(other); ++i) {
        const kassen_butai& e = kassen.side[other].butai[i];
        if (On_Field(e) && e.map_x == lane && e.map_y == column)
            return i;
    }
    return -1;
}

// The policy's order for the unit: attack ahead, else fire down its lane, else advance.
void Meirei_Kime(int side, int unit, uint8_t& meirei, int& target) {
    const kassen_butai& b = kassen.side[side].butai[unit];
    const int ahead = side == 0 ? -1 : 1;
    const int y = b.map_y + ahead;
    for (const int lane : {static_cast<int>(b.map_x), b.map_x - 1, b.map_x + 1}) {
        target = Teki(side, lane, y);
        if (target != -1) {
            meirei = MEIREI_KOUGEKI;
            return;
        }
    }
    const int16_t g = b.busyo;
    const bool guns = Kassen_Busyo_Valid(g) && busho_table[g].guns != 0 && kassen.tenkou < 3;
    const int reach = Nendai_Kubun_Get(sys.year);
    for (int k = 2; guns && k <= reach - 1; ++k) {
        target = Teki(side, b.map_x, b.map_y + ahead * k);
        if (target != -1) {
            meirei = MEIREI_SYAGEKI;
            return;
        }
    }
    target = -1;
    meirei = MEIREI_ZENSIN;
}

// One side's order phase; false once the battle has a result.
bool Teban(int side, const std::function<void(yasen_driver_point)>& observe) {
    // Both sub_state and battle_step are set to the side's phase before any order, and
    // player_teban is 1 only for side 0.
    const int8_t phase = side == 0 ? kYasenSubPlayer : kYasenSubCpu;
    sys_joutai.sub_state = phase;
    sys_joutai.battle_step = phase;
    kassen.player_teban = side == 0 ? 1 : 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        kassen_butai& b = kassen.side[side].butai[i];
        // Units off the field or already marked as acted are skipped, so each unit gets at most
        // one order per phase.
        if (!On_Field(b) || b.turn_joutai == 1)
            continue;
        uint8_t meirei = MEIREI_NASI;
        int target = -1;
        Meirei_Kime(side, i, meirei, target);
        kassen.koudou_butai = static_cast<uint8_t>(i);
        // A target of -1 is stored as 255 by the cast.
        kassen.taisyou_butai = static_cast<uint8_t>(target);
        b.meirei = meirei;
        // The targeted enemy's order is set to the acting order plus 3.
        if (target != -1)
            kassen.side[1 - side].butai[target].meirei = static_cast<uint8_t>(meirei + 3);
        sys_joutai.sub_state = kYasenSubJikkou;
        Yasen_Turn_Jikkou_Sikou(static_cast<int8_t>(i), static_cast<int8_t>(target),
                                static_cast<uint8_t>(side));
        if (observe)
            observe(yasen_driver_point::meirei);
        // The phase stops as soon as a result exists, returning false without the hand-over.
        if (kassen.yasen_kekka != YASEN_KEKKA_NASI)
            return false;
    }
    Yasen_Teban_Koutai(kassen.sente, static_cast<uint8_t>(side));
    return true;
}

}  // namespace

// Generals are scanned in ascending id and the scan stops once n have matched. Each must be of the
// house, appeared, alive, not absent and at the castle.
std::vector<int16_t> Yasen_Driver_Standing(int8_t house, int16_t castle, int n) {
    std::vector<int16_t> out;
    for (int16_t g = 0; g < BUSHO_MAX && static_cast<int>(out.size()) < n; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.appeared == 1 && b.dead == 0 && b.absent == 0 &&
            Busyo_Siro_Get(g) == castle)
            out.push_back(g);
    }
    return out;
}

// An invalid target gives a defending house of 255 and a group of -1. Defenders go into the battle
// block's special slot with the target as both target and rally castle. The function returns 0
// right after formation when either side has no unit, before the battlefield is chosen. The tikei
// and kibo overrides come after Yasen_Senjou_Kettei, so they replace its choice, and before
// Yasen_Kaisen. Haiti runs after the opening, so it sets the final positions.
int Yasen_Driver_Setup(const yasen_driver_setup& s) {
    std::memset(&kassen, 0, sizeof kassen);
    geigeki_gun = {};
    kassen.kougeki_ke = static_cast<uint8_t>(s.house);
    const bool target_ok = Siro_Id_Valid(s.target);
    kassen.bougyo_ke = target_ok ? static_cast<uint8_t>(siro_table[s.target].house) : uint8_t{255};
    kassen.kougeki_group = -1;
    kassen.bougyo_group = target_ok ? siro_table[s.target].group : int16_t{-1};
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = s.target;
    kassen.kassen_siro = s.target;
    kassen.moto_siro = s.from;
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    kassen.gamen_nasi = 1;
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    sys_joutai.acting_house = s.house;
    sys_joutai.slot_cursor = kSlot;
    Slot_Fill(gun_slot_table[s.house].slot[kSlot], s.target, s.from, s.attackers);
    Slot_Fill(gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial], s.target, s.target,
              s.defenders);
    Kassen_JidouButai_Hensei(kSlot);
    if (Kassen_ButaiKazu_Get(0) == 0 || Kassen_ButaiKazu_Get(1) == 0)
        return 0;
    Yasen_Senjou_Kettei();
    if (s.tikei >= 0)
        kassen.tikei = static_cast<uint8_t>(s.tikei);
    if (s.kibo >= 0)
        kassen.kibo = static_cast<uint8_t>(s.kibo);
    Yasen_Kaisen();
    Haiti(0);
    Haiti(1);
    Yasen_Tenkou_Kettei();
    return 1;
}

// Returns 0 if a result already exists or if the weather step returns 0. A sente of 1 puts side 0
// first.
int Yasen_Driver_Turn(const std::function<void(yasen_driver_point)>& observe) {
    if (kassen.yasen_kekka != YASEN_KEKKA_NASI)
        return 0;
    Yasen_Turn_Kasan();
    Yasen_Sikiage_Run();
    if (Yasen_Tenkou_Kettei() == 0)
        return 0;
    Yasen_Butai_Kaihuku();
    Yasen_Sente_Kettei();
    if (observe)
        observe(yasen_driver_point::turn);
    const int first = kassen.sente == 1 ? 0 : 1;
    // Evaluation short-circuits, so the second phase is skipped when the first ends the battle.
    if (!Teban(first, observe) || !Teban(1 - first, observe))
        return 0;
    // The sunset check comes after both phases, and the function returns 1 only while there is
    // still no result.
    Yasen_Nitibotu_Check();
    return kassen.yasen_kekka == YASEN_KEKKA_NASI ? 1 : 0;
}

// The turn that ends the battle is counted, so a result in the third turn returns 3. A battle
// already decided returns 0 but still gets the owari call. Hitting turns_max stops the loop even
// with no result.
int Yasen_Driver_Run(const std::function<void(yasen_driver_point)>& observe, int turns_max) {
    int turns = 0;
    while (turns < turns_max && kassen.yasen_kekka == YASEN_KEKKA_NASI) {
        ++turns;
        if (Yasen_Driver_Turn(observe) == 0)
            break;
    }
    if (observe)
        observe(yasen_driver_point::owari);
    return turns;
}

// FNV-1a, 64 bits, over every byte of kassen and then busho_table, so a change to any byte of
// either changes the digest.
uint64_t Yasen_Driver_Digest() {
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    add(&kassen, sizeof kassen);
    add(busho_table, sizeof busho_table);
    return h;
}
