/*
 * Picks the side-1 target of a side-0 unit's attack, charge or gun fire.
 * Yasen_KougekiTaisyou_Kettei clears siji_sagyou.nerai_mark, marks the side-1 units that the
 * unit's position and the order kind can reach, and counts them. One candidate starts the order at
 * once through Kaisi; several switch the step to kYasenStepNeraiClick, and
 * Yasen_KougekiTaisyou_Click then matches a screen point against the boxes of the units still
 * marked. The marks are indexed by side-1 unit, so Kettei must run before Click reads them.
 */
#include "battle_rules/yasen_taisyou.h"

#include <algorithm>
#include <iterator>

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_sentou.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

// Each unit is marked once, so overlapping searches do not count it twice: gun fire searches the
// cell straight ahead both in its three-row sweep and in its reach loop.
void Mark(int unit, int& count) {
    if (siji_sagyou.nerai_mark[unit] != 0)
        return;
    siji_sagyou.nerai_mark[unit] = 1;
    ++count;
}

// The side 1 units in the column and in a row from `from` to `to`, rows 0 and size class + 4
// left out.
void Mark_Rows(int column, int from, int to, int& count) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& e = kassen.side[1].butai[i];
        // Map_x is the row and map_y the column. Row 0 (the side lane) and row kibo + 4 are never
        // candidates, whatever the range.
        if (e.map_y != column || e.map_x < from || e.map_x > to || e.map_x == 0 || e.map_x >= kassen.kibo + 4)
            continue;
        Mark(i, count);
    }
}

// A charge from row 0 becomes fire. Any kind other than attack or charge also gives fire.
uint8_t Meirei(int16_t kind, bool lane) {
    if (kind == kNeraiKougeki)
        return MEIREI_KOUGEKI;
    if (kind == kNeraiTotugeki && !lane)
        return MEIREI_TOTUGEKI;
    return MEIREI_SYAGEKI;
}

// The order starts: acting unit a of side 0 on target t of side 1.
void Kaisi(int a, int t, int16_t kind) {
    kassen_butai& u = kassen.side[0].butai[a];
    const uint8_t order = Meirei(kind, u.map_x == 0);
    sys_joutai.sub_state = kYasenSubJikkou;
    kassen.koudou_butai = static_cast<uint8_t>(a);
    kassen.taisyou_butai = static_cast<uint8_t>(t);
    u.meirei = order;
    // The target gets the receiving order that lies as far from MEIREI_UKE_KOUGEKI as the actor's
    // order lies from MEIREI_KOUGEKI.
    kassen.side[1].butai[t].meirei = static_cast<uint8_t>(order + MEIREI_UKE_KOUGEKI - MEIREI_KOUGEKI);
}

}  // namespace

void Yasen_KougekiTaisyou_Kettei(int8_t unit, int16_t kind) {
    // Outside the targeting step nothing happens, and the marks are left as they are.
    if (sys_joutai.meirei_bangou != kYasenStepNerai)
        return;
    // The marks are cleared before the unit check, so a missing unit leaves no earlier candidates
    // for Click.
    std::fill(std::begin(siji_sagyou.nerai_mark), std::end(siji_sagyou.nerai_mark), int16_t{0});
    const kassen_butai* a = Kassen_Butai_Get(0, unit);
    if (a == nullptr)
        return;
    int count = 0;
    const int x = a->map_x;
    const int y = a->map_y;
    // A unit on the side lane targets any side-1 formation unit (haiti_kind 0) in its own column,
    // whatever the order kind.
    if (x == 0) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
            const kassen_butai& e = kassen.side[1].butai[i];
            if (e.haiti_kind == 0 && e.map_y == y)
                Mark(i, count);
        }
    } else if (kind == kNeraiTotugeki) {
        Mark_Rows(y - 1, x, x, count);
    } else {
        Mark_Rows(y - 1, x - 1, x + 1, count);
        if (kind == kNeraiSyageki) {
            // Example: a reach of 3 adds the straight-ahead cells of columns y - 2 and y - 1. The
            // second of these was already marked by the call above and is not counted again.
            const int reach = Nendai_Kubun_Get(sys.year);
            for (int d = 1; d <= reach - 1; ++d)
                Mark_Rows(y - d, x, x, count);
        }
    }
    if (count == 1) {
        // With a count of 1 exactly one mark is 1, so the first match is the target's index.
        const int16_t* t = std::find(std::begin(siji_sagyou.nerai_mark), std::end(siji_sagyou.nerai_mark), 1);
        Kaisi(unit, static_cast<int>(t - std::begin(siji_sagyou.nerai_mark)), kind);
    } else if (count > 1) {
        // The marks are kept for Yasen_KougekiTaisyou_Click.
        sys_joutai.meirei_bangou = kYasenStepNeraiClick;
    } else {
        // Nothing to strike (a charge with no enemy straight ahead): no order, the phase goes on.
        sys_joutai.sub_state = sys_joutai.battle_step;
        sys_joutai.meirei_bangou = kYasenStepKaisi;
        kassen.sentaku_butai = kKassenNasi;
        siji_sagyou.yasen_sentaku = -1;
        kassen.gamen_button[YASEN_BTN_MENU].pressed = 0;
        kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed = 0;
    }
}

int Yasen_KougekiTaisyou_Click(int16_t x, int16_t y) {
    // No second target can be taken while an order is being carried out.
    if (sys_joutai.sub_state == kYasenSubJikkou)
        return 0;
    const int a = siji_sagyou.yasen_sentaku;
    if (Kassen_Butai_Get(0, a) == nullptr)
        return 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& e = kassen.side[1].butai[i];
        if (siji_sagyou.nerai_mark[i] != 1)
            continue;
        // The box spans gamen_x to gamen_x + 64 and gamen_y to gamen_y + 40, ends included. Where
        // boxes overlap, the lowest marked index wins.
        if (x >= e.gamen_x && x <= e.gamen_x + kNeraiHaba && y >= e.gamen_y &&
            y <= e.gamen_y + kNeraiTakasa) {
            Kaisi(a, i, siji_sagyou.nerai_kind);
            return 1;
        }
    }
    return 0;
}
