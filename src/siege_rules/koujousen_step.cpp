/*
 * Decides the siege state machine's next sub-state in sys_joutai.sub_state at the points between
 * turns. Koujousen_Kaisi_Kettei picks the opening step. Koujousen_Koudou_Sentaku moves to the
 * action step once an action stands. Koujousen_TugiStep_Kettei settles what follows an action:
 * another turn, a relief notice, or the move to the field step. Koujousen_Kyousyuu_Kettei may loop
 * back into the action choice. In TugiStep, later checks overwrite earlier ones, so their order
 * decides which outcome wins.
 */
#include "siege_rules/koujousen_step.h"

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_engun.h"
#include "kassen_rules/koujousen_gawa.h"
#include "platform/random.h"
#include "siege_rules/koujousen_calls.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_turn.h"

namespace {

// Indexed by koujousen_koudou: actions 1 to 3 give effect slots 17 to 19, while 4 and 5 give 0.
// Index 0 is never read, because action 0 returns earlier.
constexpr int kKoudouOto[6] = {0, 17, 18, 19, 0, 0};

int8_t& Sub() {
    return sys_joutai.sub_state;
}

// The relief army's notice opens with its pages and answers cleared.
void Engun_Hyouji() {
    Sub() = SUB_KOUJOUSEN_JIDOU;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    kassen.hyouji_step = 0;
    gamen_work.dialog_phase = 0;
}

}  // namespace

void Koujousen_Kaisi_Kettei() {
    // With player_house -1, the temporary-unit step is never chosen.
    if (sys_joutai.player_house != -1 && Kassen_KougekiKe_Get() == sys_joutai.player_house) {
        Sub() = SUB_KOUJOUSEN_RINJI;
        sys_joutai.meirei_bangou = KOUJOU_STEP_RINJI_HANTEI;
    } else {
        Sub() = SUB_KOUJOUSEN_TURN;
    }
}

int Koujousen_Koudou_Sentaku() {
    if (gamen_kirikae.pending == 1)
        return 0;
    if (kassen.sikou_kougeki == 1) {
        koujousen_calls.koujousen_sikou();
        // Finding the state KYOUSYUU after the call forces action 1, and action 1 clears both unit
        // selections.
        if (Sub() == SUB_KOUJOUSEN_KYOUSYUU)
            kassen.koujousen_koudou = 1;
        if (kassen.koujousen_koudou == 1)
            siji_sagyou.kougeki_butai = siji_sagyou.bougyo_butai = 0;
    }
    const uint8_t koudou = kassen.koujousen_koudou;
    if (koudou == 0)
        return 0;
    Sub() = SUB_KOUJOUSEN_KOUDOU;
    siji_sagyou.siji_step = 0;
    return koudou < 6 ? kKoudouOto[koudou] : 0;
}

void Koujousen_TugiStep_Kettei() {
    const uint8_t s = kassen.sikou_kougeki;
    // A holds when s is 0 and the battle is not at a siege fort; only then is a subordination
    // offer or a relief call considered.
    const bool A = s == 0 && kassen.tukejiro_sen == 0;
    bool offer = false;
    if (A) {
        const siro* c = Koujousen_JinSiro(1);
        // When that castle has house -1, only the end check applies; otherwise a subordination
        // offer is checked first.
        if (c != nullptr && c->house == -1) {
            offer = Koujousen_Syuuryou_Check(s) == 1;
        } else {
            offer = Koujousen_JuuzokuMousikomi_Check(0) == 1;
            if (!offer)
                offer = Koujousen_Syuuryou_Check(s) == 1;
        }
    }
    // The relief decision comes only on turn 2 of a battle with kassen_kigen set to
    // KASSEN_KIGEN_SLOT, and only when nothing ended the siege.
    if (kassen.turn == 2 && kassen.kassen_kigen == KASSEN_KIGEN_SLOT && !offer) {
        if (A) {
            if (koujousen_calls.kassen_engun_kettei(Kassen_BougyoKe_Get()) == 1)
                Engun_Hyouji();
            else
                Sub() = SUB_KOUJOUSEN_TURN;
        } else {
            // The relief notice shows only after the candidate list finds some general and side 1
            // has troops.
            Sub() = Koujousen_Syuuryou_Check(s) == 1 ? SUB_KOUJOUSEN_YASEN_GO : SUB_KOUJOUSEN_TURN;
            if (Sub() == SUB_KOUJOUSEN_TURN && kassen.tukejiro_sen == 0) {
                Kassen_EngunKouho_List(s);
                if (siji_sagyou.busyo_kazu != 0 && kassen.heisuu_goukei[1] != 0)
                    Engun_Hyouji();
            }
        }
    } else if (Koujousen_Syuuryou_Check(s) == 1) {
        // The end check leaves an already chosen JIDOU in place.
        if (Sub() != SUB_KOUJOUSEN_JIDOU)
            Sub() = SUB_KOUJOUSEN_YASEN_GO;
    } else {
        Sub() = SUB_KOUJOUSEN_TURN;
    }
    // Action 5 overrides every choice above.
    if (kassen.koujousen_koudou == 5) {
        Sub() = SUB_KOUJOUSEN_YASEN_GO;
        sys_joutai.meirei_bangou = KOUJOU_STEP_MOTIKOTAE;
    }
    // This also covers the kassen_engun_kettei path, which opens the notice without checking the
    // candidate list.
    if (Sub() == SUB_KOUJOUSEN_JIDOU && (siji_sagyou.busyo_kazu == 0 || kassen.heisuu_goukei[1] == 0))
        Sub() = SUB_KOUJOUSEN_TURN;
    // This is the last override, so a gozume battle in totugeki_mode 2 always ends here.
    if (kassen.gozume_sen == 1 && map_gamen.totugeki_mode == 2) {
        Sub() = SUB_KOUJOUSEN_YASEN_GO;
        sys_joutai.meirei_bangou = KOUJOU_STEP_KAIJOU;
    }
}

int Koujousen_Kyousyuu_Kettei() {
    // Only army-slot battles whose coin gives 0 re-enter the choice with action 1; an odd draw
    // leads to YASEN_GO.
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT &&
        Koujousen_Kyousyuu_Hantei(kassen.sikou_kougeki) == 0) {
        kassen.koujousen_koudou = 1;
        return Koujousen_Koudou_Sentaku();
    }
    Sub() = SUB_KOUJOUSEN_YASEN_GO;
    return 0;
}

int Koujousen_Kyousyuu_Hantei(uint8_t /*unused*/) {
    // Takes the draw's parity: 7 gives 1 and 8 gives 0.
    return plat::rand_next() % 2 == 1 ? 1 : 0;
}
