/*
 * Prepares a shown siege in one pass over the battle record. It marks a siege-fort fight, forms
 * the units when nothing formed them, fills each unit's fighting strength and writes the opening
 * history record. It then forms the defenders, the garrison, the turn count and both commanders
 * through the siege rules. The sub-state it sets is the temporary-unit offer or the pre-siege
 * step, and an abandoned castle may then replace it with the relief notice or the end of the
 * siege.
 */
#include "siege/koujousen_junbi.h"

#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_engun.h"
#include "kassen_rules/kassen_hensei.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_calls.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_turn.h"

namespace {

// Switches to the relief notice with both Yes and No cleared.
void Engun_Hyouji() {
    sys_joutai.sub_state = SUB_KOUJOUSEN_JIDOU;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
}

}  // namespace

void Koujousen_Junbi_Run() {
    const uint8_t s = kassen.sikou_kougeki;
    Koujousen_Sentaku_Clear();
    map_gamen.totugeki_mode = 0;
    const siro* c = Siro_Id_Valid(kassen.kassen_siro) ? &siro_table[kassen.kassen_siro] : nullptr;
    const int8_t kougeki = Kassen_KougekiKe_Get();
    // A siege-fort fight is one where the battle castle belongs to the attacking house and has a
    // siege fort level above 0.
    if (kougeki != -1 && c != nullptr && c->house == kougeki && c->siege_fort_level > 0)
        kassen.tukejiro_sen = 1;
    // Units are formed here only outside a relief battle and only when side 0's first unit has no
    // starting soldiers. The player's army slot is used when he attacks, else the low byte of the
    // slot cursor.
    if (kassen.gozume_sen != 1 && kassen.side[0].butai[0].heisuu_kaisi == 0) {
        Kassen_Butai_Hensei(s == 0 ? int16_t{sys_joutai.player_army_slot}
                                   : static_cast<int16_t>(sys_joutai.slot_cursor & 0xFF));
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    }
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            // A unit with no fighting strength yet starts from its starting soldiers.
            if (b.sentou_heisuu == 0)
                b.sentou_heisuu = b.heisuu_kaisi;
        }
    }
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_KAISI);
    koujousen_calls.kassen_rinjibutai_sikouhensei();
    // At a siege-fort fight the defenders are not formed again.
    if (kassen.tukejiro_sen != 1)
        Koujousen_Syubigun_Hensei(s == 1 ? 1 : 0);
    Koujousen_Butai_SeiretsuAll();
    Koujousen_Syubihei_Hensei();
    Koujousen_TurnSuu_Kettei();
    kassen.tenkou_ransuu = 0;
    Kassen_Soudaisyou_Sentei(0);
    Kassen_Soudaisyou_Sentei(1);
    Kassen_SoudaisyouBusyo_Set();
    // The player's house defending, or a siege-fort fight, opens the temporary-unit offer;
    // otherwise the siege goes to step 'D'.
    if ((sys_joutai.player_house != -1 && Kassen_BougyoKe_Get() == sys_joutai.player_house) ||
        kassen.tukejiro_sen == 1) {
        sys_joutai.sub_state = SUB_KOUJOUSEN_RINJI;
        sys_joutai.meirei_bangou = KOUJOU_STEP_RINJI_HANTEI;
    } else {
        sys_joutai.sub_state = SUB_KOUJOUSEN_MAE;
    }
    if (c == nullptr || c->abandoned != 1)
        return;
    // When the player attacks, the defending house may send relief. Without relief, a finished
    // siege goes straight to the fall with dialog 16 and the final-charge mode 2.
    if (s == 0) {
        if (koujousen_calls.kassen_engun_kettei(Kassen_BougyoKe_Get()) == 1) {
            Engun_Hyouji();
        } else if (Koujousen_Syuuryou_Check(s) == 1) {
            sys_joutai.sub_state = SUB_KOUJOUSEN_YASEN_GO;
            gamen_work.dialog_phase = 16;
            kassen.gozume_sen = 0;
            sys_joutai.meirei_bangou = KOUJOU_STEP_KAIJOU;
            map_gamen.totugeki_mode = 2;
        }
        return;
    }
    Kassen_EngunKouho_List(s);
    // When the player defends, relief is shown only when there are candidate generals and side 1
    // still has soldiers.
    if (siji_sagyou.busyo_kazu != 0 && kassen.heisuu_goukei[1] != 0)
        Engun_Hyouji();
    else if (Koujousen_Syuuryou_Check(s) == 1)
        sys_joutai.sub_state = SUB_KOUJOUSEN_YASEN_GO;
}
