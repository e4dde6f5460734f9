/*
 * Fights a field battle without its screen through the shared kassen record and a fixed order
 * policy. Yasen_Driver_Hensei resets kassen and geigeki_gun, fills the player house's army slot 0
 * with the attackers and the battle block's special slot with the defenders, then forms both sides
 * and the battlefield. Yasen_Driver_Kaisen places the units; Yasen_Driver_Turn then runs one turn,
 * with Teban giving each side's units their orders in initiative order. Yasen_Driver_Run does the
 * opening and loops turns; the check callback sees the state after each order, morale step and
 * turn.
 */
#include "support/yasen_driver.h"

#include <cstdlib>

#include "battle_rules/kassen_butai.h"
#include "battle_rules/kassen_hensei.h"
#include "battle_rules/yasen_command.h"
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
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

namespace {

// The turn that ends the battle is counted, so Yasen_Driver_Run returns between 1 and 40.
constexpr int kTurnMax = 40;  // beyond any sunset turn

void Gun_Fill(gun_slot& s, int16_t target, int16_t rally, const std::vector<int16_t>& members) {
    Gun_Slot_Empty(s);
    s.state = 1;
    s.target_castle = target;
    s.rally_castle = rally;
    for (int16_t g : members)
        s.members[s.member_count++] = g;
}

// A unit counts as standing when it is neither routed nor wiped out and its map_x lies from 1 to
// kibo + 3, the range Yasen_Driver_Kaisen places units in.
bool Tatteiru(const kassen_butai& b) {
    return b.haisou != 1 && b.zenmetu != 1 && b.map_x >= 1 && b.map_x <= kassen.kibo + 3;
}

// Side 0 starts at map_y 8 and moves toward smaller map_y; side 1 starts at 2 and moves toward
// larger.
int Mae(int side) {
    return side == 0 ? -1 : 1;
}

// The first standing enemy at one of the cells: the three ahead (rows r - 1 to r + 1 of the next
// column) or, with `reach` above 1, the unit's own row up to `reach` columns ahead.
int Teki_Sagasi(int side, const kassen_butai& a, int reach) {
    const int other = 1 - side;
    // Enemies are searched in index order, so the first hit wins, not the nearest. For a side 0
    // unit at map_x 3, map_y 8 with reach 3, the cells checked are map_y 7 at map_x 2 to 4, then
    // map_x 3 at map_y 6 and 5.
    for (int t = 0; t < Kassen_ButaiKazu_Get(other); ++t) {
        const kassen_butai& e = kassen.side[other].butai[t];
        if (!Tatteiru(e))
            continue;
        if (e.map_y == a.map_y + Mae(side) && std::abs(e.map_x - a.map_x) <= 1)
            return t;
        for (int k = 2; k <= reach; ++k)
            if (e.map_x == a.map_x && e.map_y == a.map_y + k * Mae(side))
                return t;
    }
    return -1;
}

bool Syageki_Dekiru(int side, int unit, const kassen_butai& a) {
    const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
    // A unit without a general cannot fire, nor can any unit once tenkou is 3 or more.
    if (g < 0 || kassen.tenkou >= 3)
        return false;
    const int guns = busho_table[g].guns;
    // The side's rinji_butai unit cannot fire when its general has exactly one gun.
    return guns != 0 && !(kassen.rinji_butai[side] == unit && guns == 1) && a.map_x != 0;
}

// One side's order phase; false once the battle is decided.
bool Teban(int side, const Yasen_Driver_Check& check) {
    const int8_t phase = side == 0 ? kYasenSubPlayer : kYasenSubCpu;
    sys_joutai.battle_step = phase;
    sys_joutai.sub_state = phase;
    for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u) {
        kassen_butai& a = kassen.side[side].butai[u];
        // Units that already acted this turn or are not standing get no order.
        if (a.turn_joutai != 0 || !Tatteiru(a))
            continue;
        int target = Teki_Sagasi(side, a, 1);
        uint8_t order = MEIREI_KOUGEKI;
        if (target < 0 && Syageki_Dekiru(side, u, a)) {
            // The fire reach comes from the year's period class less 1; a class of 3 reaches 2
            // cells ahead in the unit's own map_x.
            target = Teki_Sagasi(side, a, Nendai_Kubun_Get(sys.year) - 1);
            order = MEIREI_SYAGEKI;
        }
        if (target < 0)
            order = MEIREI_ZENSIN;
        a.meirei = order;
        kassen.koudou_butai = static_cast<uint8_t>(u);
        kassen.taisyou_butai = target < 0 ? kKassenNasi : static_cast<uint8_t>(target);
        // When Kassen_Butai_Get returns a unit, that target's order becomes the attacker's order
        // plus 3.
        if (kassen_butai* b = Kassen_Butai_Get(1 - side, target); b != nullptr)
            b->meirei = static_cast<uint8_t>(order + 3);
        Yasen_Turn_Jikkou_Sikou(static_cast<int8_t>(u), static_cast<int8_t>(target < 0 ? -1 : target),
                                static_cast<uint8_t>(side));
        // A refused advance leaves the unit where it stood for this turn.
        a.turn_joutai = 1;
        if (check)
            check("order");
        // Once a result is written, the remaining units get no order and the turn is not handed
        // over.
        if (kassen.yasen_kekka != YASEN_KEKKA_NASI)
            return false;
    }
    Yasen_Teban_Koutai(kassen.sente, static_cast<uint8_t>(side));
    return true;
}

}  // namespace

std::vector<int16_t> Yasen_Driver_Busyo(int8_t house, int16_t castle, int max) {
    std::vector<int16_t> out;
    // Generals are taken in index order, lowest first, stopping at max; each must have appeared,
    // be alive, present and well, and be at the castle.
    for (int16_t g = 0; g < BUSHO_MAX && static_cast<int>(out.size()) < max; ++g) {
        const busho& b = busho_table[g];
        if (b.house == house && b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0 &&
            Busyo_Siro_Get(g) == castle)
            out.push_back(g);
    }
    return out;
}

bool Yasen_Driver_Hensei(int16_t from, int16_t target, const std::vector<int16_t>& attackers,
                         const std::vector<int16_t>& defenders) {
    kassen = kassen_rec{};
    // Both sides start with -1 in rinji_butai and rinji_modori.
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    kassen.sentou_tyuu = 1;
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    kassen.kassen_siro = target;
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = target;
    kassen.moto_siro = from;
    geigeki_gun = geigeki_gun_rec{};
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    sys_joutai.slot_cursor = 0;
    sys_joutai.player_army_slot = 0;
    const int8_t house = sys_joutai.player_house;
    // Attackers rally at their start castle; defenders go to the battle block's special slot and
    // rally at the target itself.
    Gun_Fill(gun_slot_table[house].slot[0], target, from, attackers);
    Gun_Fill(gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial], target, target, defenders);
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    Kassen_Butai_Hensei(0);
    Yasen_Senjou_Kettei();
    // False when either side formed no unit.
    return Kassen_ButaiKazu_Get(0) > 0 && Kassen_ButaiKazu_Get(1) > 0;
}

void Yasen_Driver_Kaisen() {
    Yasen_Kaisen();
    Yasen_Tenkou_Kettei();
    for (int side = 0; side < kKassenSideCount; ++side)
        for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u) {
            kassen_butai& b = kassen.side[side].butai[u];
            // With kibo 2, units 0 to 4 take map_x 1 to 5 on their side's starting map_y; the rest
            // go to reserve at kKassenNasi.
            if (u < kassen.kibo + 3) {
                b.haiti_kind = 0;
                b.map_x = static_cast<uint8_t>(u + 1);
                b.map_y = side == 0 ? 8 : 2;
            } else {
                b.haiti_kind = 1;
                b.map_x = b.map_y = kKassenNasi;
            }
            // Cleared so every unit may act in the first turn.
            b.turn_joutai = 0;
        }
}

int Yasen_Driver_Turn(const Yasen_Driver_Check& check) {
    Yasen_Turn_Kasan();
    Yasen_Sikiage_Run();
    if (check)
        check("morale");
    // The turn ends early when the morale step writes a result or Yasen_Tenkou_Kettei answers 0.
    if (kassen.yasen_kekka != YASEN_KEKKA_NASI || Yasen_Tenkou_Kettei() == 0)
        return 0;
    Yasen_Butai_Kaihuku();
    Yasen_Sente_Kettei();
    // sente 1 puts side 0 first; any other value puts side 1 first.
    const int first = kassen.sente == 1 ? 0 : 1;
    // The second side's phase runs only when the first one leaves the battle undecided.
    if (!Teban(first, check) || !Teban(1 - first, check))
        return 0;
    Yasen_Nitibotu_Check();
    if (check)
        check("turn");
    return kassen.yasen_kekka == YASEN_KEKKA_NASI ? 1 : 0;
}

int Yasen_Driver_Run(const Yasen_Driver_Check& check) {
    Yasen_Driver_Kaisen();
    int turns = 0;
    while (turns < kTurnMax) {
        ++turns;
        if (Yasen_Driver_Turn(check) == 0)
            break;
    }
    return turns;
}
