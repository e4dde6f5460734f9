/*
 * Carries out one order immediately and passes the order phase between the sides.
 * Yasen_Teban_Koutai stores the opened phase in both sub_state and battle_step.
 * Yasen_Turn_Jikkou_Sikou returns to battle_step after each order, so play goes back to the phase
 * that gave the order.
 */
#include "battle_rules/yasen_teban.h"

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_idou.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_meirei.h"
#include "battle_rules/yasen_sentou.h"
#include "battle_rules/yasen_siya.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"

void Yasen_Turn_Jikkou_Sikou(int8_t unit, int8_t target, uint8_t side) {
    // The flag is cleared first, so a missing unit or a failed order leaves it at 0.
    kassen.jikkou_zumi = 0;
    // A side number above 1 is handled like a missing unit.
    kassen_butai* a = side <= 1 ? Kassen_Butai_Get(side, unit) : nullptr;
    if (a == nullptr) {
        sys_joutai.sub_state = sys_joutai.battle_step;
        return;
    }
    if (Yasen_Meirei_Kouka(side, unit, target))
        kassen.jikkou_zumi = 1;
    // An ambush or detached unit leaves the field after its order, whatever it was.
    if (a->haiti_kind == 2 || a->haiti_kind == 3)
        Yasen_Betudou_Tettai(*a, side);
    sys_joutai.sub_state = sys_joutai.battle_step;
    // Both units drop the orders that Kaisi set, so neither one still holds an order afterwards.
    a->meirei = MEIREI_NASI;
    if (kassen_butai* b = Kassen_Butai_Get(1 - side, target); b != nullptr)
        b->meirei = MEIREI_NASI;
}

void Yasen_Teban_Koutai(uint8_t first, uint8_t finished) {
    auto teban = [](int8_t phase) {
        sys_joutai.sub_state = phase;
        sys_joutai.battle_step = phase;
        sys_joutai.meirei_bangou = kYasenStepTebanKaisi;
    };
    // If side 1 has not finished, first 1 opens the CPU phase and first 0 ends the turn. If side 1
    // has finished, first 1 marks every side-1 unit as done and ends the turn, while first 0 opens
    // the player phase. Any other value changes no phase, but the re-sort still runs.
    if (finished == 0) {
        if (first == 1)
            teban(kYasenSubCpu);
        else if (first == 0)
            sys_joutai.sub_state = kYasenSubTurnOwari;
    } else if (finished == 1) {
        if (first == 1) {
            for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
                kassen.side[1].butai[i].turn_joutai = 1;
            sys_joutai.sub_state = kYasenSubTurnOwari;
        } else if (first == 0) {
            teban(kYasenSubPlayer);
        }
    }
    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
    Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
}
