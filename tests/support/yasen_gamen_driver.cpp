/*
 * Scripts both sides of an on-screen field battle for the tests, working only through the shared
 * globals kassen and sys_joutai. Yasen_Script_Sikou_Set puts three handlers into kassen_calls: a
 * placement handler (Sikou_Haichi), an empty handler, and a turn handler (Sikou_Turn) that gives
 * one side 1 unit its order on each call and hands the turn over once no unit is left.
 * Yasen_Script_Taikyaku is called before a frame. It reads sys_joutai.sub_state and meirei_bangou,
 * sets the yes/no buttons, and runs the confirmation routine itself, so the screen never waits for
 * input.
 */
#include "support/yasen_gamen_driver.h"

#include "battle/kassen_calls.h"
#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_teban.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

// The formation index that both Sikou_Haichi and Yasen_Script_Sikou_Waku read, so placement and
// the mirrored slot lookup agree.
constexpr int kSikouJinkei = 1;

// Exactly one of the two buttons is left pressed, so the confirmation routine never sees both or
// neither.
void Hai(bool yes) {
    kassen.gamen_button[YASEN_BTN_HAI].pressed = yes ? 1 : 0;
    kassen.gamen_button[YASEN_BTN_IIE].pressed = yes ? 0 : 1;
}

// Only mode 1 places units; any other mode leaves side 1 untouched. Units below index kibo + 3 get
// a formation slot and haiti_kind 0, and the rest go off the field with kind 1. With kibo 2, units
// 0 to 4 are placed and unit 5 onward is held back.
void Sikou_Haichi(uint8_t mode) {
    if (mode != 1)
        return;
    const int n = Kassen_ButaiKazu_Get(1);
    for (int i = 0; i < n; ++i) {
        kassen_butai& b = kassen.side[1].butai[i];
        if (i < kassen.kibo + 3) {
            Yasen_Script_Sikou_Waku(i, b.map_x, b.map_y);
            b.haiti_kind = 0;
        } else {
            b.map_x = kKassenNasi;
            b.map_y = 0;
            b.haiti_kind = 1;
        }
    }
}

// Linear search of side 0 by exact cell, comparing row with map_x and column with map_y; the first
// match wins, and nullptr means the cell is empty.
const kassen_butai* Mikata_At(int row, int column) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.map_x == row && b.map_y == column)
            return &b;
    }
    return nullptr;
}

// Pointer difference, so b must point into side[0].butai, as Mikata_At's result does.
int Mikata_Index(const kassen_butai* b) {
    return static_cast<int>(b - kassen.side[0].butai);
}

// Each call handles only the first side 1 unit that has not acted, stands on the field (map_x
// neither kKassenNasi nor 0) and has haisou other than 1. It marks that unit as acted, which keeps
// a later call from picking it again. It then sets the unit as koudou_butai and switches to the
// execution sub-state. Only when no unit qualifies does it hand over.
void Sikou_Turn() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        kassen_butai& b = kassen.side[1].butai[i];
        if (b.turn_joutai == 1 || b.map_x == kKassenNasi || b.map_x == 0 || b.haisou == 1)
            continue;
        b.turn_joutai = 1;
        kassen.koudou_butai = static_cast<uint8_t>(i);
        sys_joutai.battle_step = kYasenSubCpu;
        sys_joutai.sub_state = kYasenSubJikkou;
        // For side 1, the cell ahead is map_y + 1. A side 0 unit there is attacked and given the
        // receiving order; with no unit there, the order is to advance with no target.
        if (const kassen_butai* t = Mikata_At(b.map_x, b.map_y + 1)) {
            b.meirei = MEIREI_KOUGEKI;
            kassen.taisyou_butai = static_cast<uint8_t>(Mikata_Index(t));
            kassen.side[0].butai[kassen.taisyou_butai].meirei = MEIREI_UKE_KOUGEKI;
        } else {
            b.meirei = MEIREI_ZENSIN;
            kassen.taisyou_butai = kKassenNasi;
        }
        return;
    }
    Yasen_Teban_Koutai(kassen.sente, 1);
}

}  // namespace

// An out-of-range kibo falls back to size class 0 so the table index stays in bounds. The column
// is mirrored, so a formation column of 3 becomes 8.
void Yasen_Script_Sikou_Waku(int slot, uint8_t& row, uint8_t& column) {
    const int s = kassen.kibo < kKiboCount ? kassen.kibo : 0;
    row = static_cast<uint8_t>(jinkei_table[kSikouJinkei][s][slot].row);
    column = static_cast<uint8_t>(11 - Yasen_JinkeiWaku_Retu(kSikouJinkei, s, slot));
}

void Yasen_Script_Sikou_Set() {
    kassen_calls.yasen_sikou_haichi = Sikou_Haichi;
    kassen_calls.rinji_sikou_hensei = [] {};
    kassen_calls.yasen_sikou_turn = Sikou_Turn;
}

// Returns false outside the field battle state and in sub-states it does not answer, leaving that
// frame to run unchanged. step is read once, so the haichi branch still tests the old value after
// overwriting meirei_bangou.
bool Yasen_Script_Taikyaku() {
    if (sys_joutai.game_state != GAME_STATE_YASEN)
        return false;
    const int8_t step = sys_joutai.meirei_bangou;
    switch (sys_joutai.sub_state) {
        case kYasenSubJinkei:
            Hai(true);
            Yasen_HaichiKakunin_Run(HAICHI_KAKUNIN_JINKEI);
            return true;
        case kYasenSubHaichi:
            if (step == kYasenStepHaichi) {
                // The generals in unit order onto the offered slots.
                int unit = 0;
                // Units are handed out in index order. Slots with row -1 and slots at or past kibo
                // + 3 are skipped, and the loop stops once every side 0 unit is placed. With kibo
                // 1, only slots 0 to 3 can take a unit.
                for (int j = 0; j < kJinkeiWakuCount && unit < Kassen_ButaiKazu_Get(0); ++j) {
                    if (haichi_waku[j].row == -1 || j >= kassen.kibo + 3)
                        continue;
                    kassen.sentaku_butai = static_cast<uint8_t>(unit++);
                    kassen.haiti_masu = static_cast<int8_t>(j);
                    Yasen_HaichiWaku_Set();
                }
                // The selection is cleared before the step moves on to confirmation, so no unit
                // stays selected when the placement is accepted.
                kassen.sentaku_butai = kKassenNasi;
                sys_joutai.meirei_bangou = kYasenStepHaichiKakunin;
                Hai(true);
                Yasen_HaichiKakunin_Run(HAICHI_KAKUNIN_HAICHI);
            } else if (step == kYasenStepFukuheiTou || step == kYasenStepBetudouTou) {
                Hai(false);
                Yasen_HaichiKakunin_Run(step == kYasenStepFukuheiTou ? HAICHI_KAKUNIN_FUKUHEI_TOU
                                                                     : HAICHI_KAKUNIN_BETUDOU_TOU);
            }
            return true;
        case kYasenSubRinji:
            // Only the question step jumps straight to the recovery sub-state; any other step in
            // this sub-state is left to the frame.
            if (step == kYasenStepRinjiSitumon) {
                sys_joutai.sub_state = kYasenSubKaihuku;
                return true;
            }
            return false;
        // Every time the player's phase comes up, it switches to the retreat sub-state and answers
        // yes before running the check.
        case kYasenSubPlayer:
            sys_joutai.sub_state = kYasenSubTaikyaku;
            Hai(true);
            Yasen_Taikyaku_Check();
            return true;
        default:
            return false;
    }
}
