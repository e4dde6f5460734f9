/*
 * Runs the field battle one frame at a time. Yasen_Step_Run switches on sys_joutai.sub_state and
 * hands the frame to a handler, which does its work, waits on a timer or a click, or moves
 * sub_state and the step number (sys_joutai.meirei_bangou) on for the next frame. The deployment
 * dialogue goes from the opening to the formation and then to the placing, driven by the map, list
 * and Yes/No clicks handled here. During the battle the turn passes through morale, weather, the
 * temporary-unit offer, recovery, the first mover and the two sides' phases, with report,
 * detached-force and reserve interludes. The timed message waits and the morale line shown live in
 * `joutai`, and Yasen_Step_Reset (called from Hensei) puts them back to idle.
 */
#include "battle/yasen_step.h"

#include <algorithm>
#include <iterator>

#include "battle/kassen_calls.h"
#include "battle/kassen_youkyuu_jikkou.h"
#include "battle/yasen_gamen.h"
#include "battle/yasen_gamen_draw.h"
#include "battle/yasen_map.h"
#include "battle/yasen_meirei_gamen.h"
#include "battle/yasen_mes.h"
#include "battle/yasen_mouse.h"
#include "battle/yasen_syuuryou.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/ayumi_kassen_kiroku.h"
#include "battle_rules/kassen_rinji.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kaisen.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_sikiage.h"
#include "battle_rules/yasen_taisyou.h"
#include "battle_rules/yasen_tenkou.h"
#include "battle_rules/yasen_yobi.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/yasen_gamen_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "kassen_rules/kassen_narabekae.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"

namespace {

// Each timed message (the opening, each report line, each morale line) is held this long through
// Time_Wait.
constexpr int kMesWaitMs = 2000;
// A wait byte at this value is idle; Wait turns it into a running wait on its first call.
constexpr uint8_t kWaitNasi = 255;
// The siege's next turn, where its temporary-unit offer ends.
constexpr int8_t kKoujousenTurnNext = '=';
// Side 0's list and the map's placing area.
constexpr int16_t kMapTop = 26;
constexpr int16_t kMapBottom = 384;
constexpr int16_t kListLeft = 440;
constexpr int16_t kListRight = 764;
constexpr int16_t kListTop = 430;
constexpr int16_t kListBottom = 566;
// Arguments for List_ScrollThumb_Keisan: the thumb of side 0's list runs in column x 770 between y
// 434 and 546.
constexpr uint8_t kMikataListKind = 11;
constexpr int16_t kMikataThumbX = 770;
constexpr int16_t kThumbTop = 434;
constexpr int16_t kThumbBottom = 546;
// Cursor kinds passed to Yasen_Cursor_Draw: the detached force's spot and the reserve candidates.
constexpr uint8_t kCursorBetudou = 1;
constexpr uint8_t kCursorKouho = 2;
// Spot 0 moves 20 px down per step of kassen.kibo, for example kibo 2 gives (688, 310).
constexpr int16_t kBetudouTenX = 688;
constexpr int16_t kBetudouTenY = 270;
constexpr int16_t kBetudouTenDy = 20;

// The waits of the opening, the report lines and the morale lines, and the morale line shown.
constexpr yasen_step_joutai& joutai = yasen_gamen_joutai.step;

// Time_Wait on a wait byte: idle (255) starts it; true once the wait is over.
bool Wait(uint8_t& wait) {
    if (wait == kWaitNasi)
        wait = 1;
    // The byte keeps Time_Wait's last answer, 1 once the wait is over and 0 while it runs; callers
    // put it back to 255 themselves when they want the next message to start a new wait.
    wait = Time_Wait(wait, kMesWaitMs) ? 1 : 0;
    return wait == 1;
}

// The sub-state and its step are always set together, so the new handler never reads a step left
// over from the one before.
void Sub(int8_t sub, int8_t step) {
    sys_joutai.sub_state = sub;
    sys_joutai.meirei_bangou = step;
}

// The reserve position below the grid's last row is spot 0 while the detached force is placed.
void BetudouTen_Draw() {
    // Spot 0 is written again on every draw, so it follows any change of kibo.
    haichi_ten[0] =
        haichi_ten_rec{kBetudouTenX, static_cast<int16_t>(kBetudouTenY + kBetudouTenDy * kassen.kibo)};
    Yasen_Cursor_Draw(kassen.kibo, kCursorBetudou);
}

// Side 1's placed units put on their cells.
void Teki_Iti_Set() {
    // Units whose map_x is kKassenNasi have not been placed and get no cell.
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& b = kassen.side[1].butai[i];
        if (b.map_x != kKassenNasi)
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, b.map_x, b.map_y, 1);
    }
}

// Side 1's computer placement (codes 1 and 3), then its units on the map. It runs before
// deployment when sente is 1 (Yasen_Haichi_Begin) and otherwise at the first turn's start
// (Turn_Kaisi).
void Sikou_Haichi() {
    kassen_calls.yasen_sikou_haichi(1);
    kassen_calls.yasen_sikou_haichi(3);
    Teki_Iti_Set();
}

void Hensei() {
    // The step state is cleared before forming, so a new battle never inherits a running wait or
    // an order mark.
    Yasen_Step_Reset();
    const bool player = sys_joutai.acting_house == sys_joutai.player_house;
    Kassen_Butai_Hensei(player ? sys_joutai.player_army_slot : sys_joutai.slot_cursor);
    Ayumi_Kassen_Kiroku(0);
    Yasen_SenjouGamen_Kettei();
    sys_joutai.sub_state = kYasenSubKaisen;
    kassen_calls.rinji_sikou_hensei();
}

// Sets step kYasenStepKaisi, which Yasen_Haichi_Begin looks for on the next frame at
// kYasenSubKaisenMes.
void Kaisen() {
    Yasen_Kaisen();
    Yasen_KaisenGamen_Set();
    Sub(kYasenSubKaisenMes, kYasenStepKaisi);
    Yasen_Tenkou_Kettei();
    Yasen_Youkyuu_Jikkou();
}

void Turn_Kaisi() {
    // Pairs with Yasen_Haichi_Begin, so side 1 is placed exactly once: here only when side 0 moves
    // first on turn 0.
    if (kassen.turn == 0 && kassen.sente == 0)
        Sikou_Haichi();
    Yasen_Turn_Kasan();
    sys_joutai.sub_state = kYasenSubSikiageKeisan;
}

void Tenkou() {
    // A zero result leaves sub_state unchanged, so the weather is run again on the next frame.
    const int tuzuku = Yasen_Tenkou_Kettei();
    Yasen_Youkyuu_Jikkou();
    if (tuzuku == 0)
        return;
    // Only turn 1 offers temporary units, and that path sorts the units and moves on to recovery
    // itself when no unit can be formed.
    if (kassen.turn == 1) {
        Sub(kYasenSubRinji, kYasenStepRinjiTou);
        return;
    }
    sys_joutai.sub_state = kYasenSubKaihuku;
    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
    Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
}

void Sente() {
    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
    Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
    Yasen_Sente_Kettei();
    Yasen_BarButton_Set();
    // sente 1 gives the player's phase. battle_step keeps the phase so that Jikkou and the end of
    // the report lines return to it.
    const int8_t phase = kassen.sente == 1 ? kYasenSubPlayer : kYasenSubCpu;
    Sub(phase, kYasenStepTebanKaisi);
    sys_joutai.battle_step = phase;
}

void Jikkou() {
    const int8_t phase = sys_joutai.battle_step;
    // Orders are carried out only from one of the two phases; the last argument is 0 for the
    // player and 1 for the computer.
    if (phase != kYasenSubPlayer && phase != kYasenSubCpu)
        return;
    Yasen_Meirei_Jikkou(static_cast<int8_t>(kassen.koudou_butai), static_cast<int8_t>(kassen.taisyou_butai),
                        phase == kYasenSubPlayer ? 0 : 1);
}

void Nerai() {
    // At the click step the target candidates are drawn; at any other step the chosen unit and
    // nerai_kind settle the target.
    if (sys_joutai.meirei_bangou == kYasenStepNeraiClick)
        Yasen_TaisyouKouho_Draw();
    else
        Yasen_KougekiTaisyou_Kettei(static_cast<int8_t>(siji_sagyou.yasen_sentaku), siji_sagyou.nerai_kind);
}

// The report lines are over: the phase kept goes on, judged unless the battle is decided.
void Houkoku_Owari() {
    // battle_step may hold kYasenPhaseKettei, and then the battle is left decided without another
    // judgement.
    sys_joutai.sub_state = sys_joutai.battle_step;
    if (sys_joutai.battle_step != kYasenPhaseKettei)
        Yasen_Kekka_Hantei();
}

}  // namespace

void Yasen_Step_Reset() {
    // The three waits go idle and the morale line shown goes back to 0; the order and player-phase
    // state are reset with them.
    joutai = {kWaitNasi, kWaitNasi, kWaitNasi, 0};
    Yasen_Meirei_Reset();
    Yasen_PlayerTeban_Reset();
}

void Yasen_Step_Run() {
    switch (sys_joutai.sub_state) {
        case kYasenSubHensei:
            Hensei();
            break;
        case kYasenSubKaisen:
            Kaisen();
            break;
        case kYasenSubKaisenMes:
            Yasen_Haichi_Begin();
            Yasen_KaisenMes_Draw(kassen.sente);
            // No player phase during the opening.
            kassen.player_teban = 0;
            break;
        case kYasenSubJinkei:
            Yasen_Jinkei_Draw();
            Yasen_Jinkei_Step();
            break;
        case kYasenSubHaichi:
            Yasen_Jinkei_Draw();
            Yasen_Haichi_Step(sys_joutai.meirei_bangou);
            Yasen_MikataMark_Draw();
            break;
        case kYasenSubTurnKaisi:
            Turn_Kaisi();
            break;
        case kYasenSubSikiageKeisan:
            Yasen_Sikiage_Run();
            break;
        case kYasenSubSikiage:
            Yasen_SikiMes_Step();
            break;
        case kYasenSubTenkou:
            Tenkou();
            break;
        case kYasenSubRinji:
            Kassen_RinjiButai_Run(0);
            break;
        case kYasenSubKaihuku:
            Yasen_Butai_Kaihuku();
            // Recovery takes a single frame and passes straight on to the first-mover choice.
            sys_joutai.sub_state = kYasenSubSente;
            break;
        case kYasenSubSente:
            Sente();
            break;
        case kYasenSubPlayer:
            kassen.player_teban = 1;
            Yasen_PlayerTeban_Draw();
            break;
        case kYasenSubCpu:
            kassen.player_teban = 0;
            // The computer's thinking runs on every frame of its phase.
            kassen_calls.yasen_sikou_turn();
            // The banner's wait over, the computer's phase goes on to its stance.
            if (Yasen_Youkyuu_Jikkou())
                Yasen_Sikou_Banner_Owari();
            break;
        case kYasenSubNerai:
            Nerai();
            break;
        case kYasenSubJikkou:
            Jikkou();
            break;
        case kYasenSubTurnOwari:
            Yasen_Nitibotu_Check();
            break;
        case kYasenSubBetudou:
            Yasen_Betudou_Step();
            break;
        case kYasenSubHoukoku:
            Yasen_Houkoku_Step();
            break;
        case kYasenSubYobi:
            Yasen_Yobi_Step();
            break;
        case kYasenSubTaikyaku:
            Yasen_HaitiKakunin_Draw(HAITI_MES_TAIKYAKU);
            break;
        case kYasenSubSyuuryou:
            Yasen_Syuuryou_Run();
            break;
        default:
            // Sub-state 34's pending screen change is served by the frame handler.
            break;
    }
}

void Yasen_Haichi_Begin() {
    // On the first frame the computer places (code 0) and the step moves to the wait; when sente
    // is 1 side 1 is placed now and the placing frames are computed with its units in place.
    if (sys_joutai.meirei_bangou == kYasenStepKaisi) {
        kassen_calls.yasen_sikou_haichi(0);
        sys_joutai.meirei_bangou = kYasenStepKaisenWait;
        if (kassen.sente == 1) {
            Sikou_Haichi();
            Yasen_HaichiWaku_Keisan();
        }
        return;
    }
    // Short-circuit: the wait is started only at the waiting step, and the formation comes after
    // the 2000 ms.
    if (sys_joutai.meirei_bangou != kYasenStepKaisenWait || !Wait(joutai.kaisen_wait))
        return;
    joutai.kaisen_wait = kWaitNasi;
    // jinkei[0] is set to 0 here, so the formation step's negative-value return is passed on the
    // formation's first frame.
    kassen.jinkei[0] = 0;
    Yasen_HaichiWaku_Keisan();
    Yasen_HaichiWaku_Init();
    Sub(kYasenSubJinkei, kYasenStepNasi);
}

void Yasen_Jinkei_Step() {
    // While jinkei[0] read as signed is negative, the formation step does nothing.
    if (static_cast<int8_t>(kassen.jinkei[0]) < 0)
        return;
    if (sys_joutai.meirei_bangou == kYasenStepJinkeiKakunin)
        Yasen_HaitiKakunin_Draw(HAITI_MES_JINKEI);
    else if (sys_joutai.meirei_bangou == kYasenStepJinkeiKetu)
        sys_joutai.meirei_bangou = kYasenStepNasi;
}

void Yasen_Haichi_Step(int8_t step) {
    switch (step) {
        // Each placing step draws its prompt or question. The reset steps clear their kind's
        // placing (0 formation, 1 ambush, 2 detached) and then show the prompt again.
        case kYasenStepHaichi:
            Yasen_HaitiSiji_Draw(0);
            break;
        case kYasenStepHaichiKakunin:
            Yasen_HaitiKakunin_Draw(HAITI_MES_HAICHI);
            break;
        case kYasenStepHaichiReset:
            Yasen_Haichi_Reset(0);
            Yasen_HaitiSiji_Draw(0);
            break;
        case kYasenStepFukuheiTou:
            Yasen_HaitiKakunin_Draw(HAITI_MES_FUKUHEI_TOU);
            break;
        case kYasenStepFukuhei:
        // The ambush and the detached force share spot 0 and prompt kind 1.
        case kYasenStepBetudou:
            BetudouTen_Draw();
            Yasen_HaitiSiji_Draw(1);
            break;
        case kYasenStepFukuheiKakunin:
            Yasen_HaitiKakunin_Draw(HAITI_MES_FUKUHEI);
            break;
        case kYasenStepFukuheiReset:
            Yasen_Haichi_Reset(1);
            Yasen_HaitiSiji_Draw(1);
            break;
        case kYasenStepBetudouTou:
            Yasen_HaitiKakunin_Draw(HAITI_MES_BETUDOU_TOU);
            break;
        case kYasenStepBetudouKakunin:
            Yasen_HaitiKakunin_Draw(HAITI_MES_BETUDOU);
            break;
        case kYasenStepBetudouReset:
            Yasen_Haichi_Reset(2);
            BetudouTen_Draw();
            Yasen_HaitiSiji_Draw(1);
            break;
        default:
            break;
    }
}

void Yasen_Haichi_Click(uint8_t kind) {
    // Clicks count only when no menu is open (open_menu 0 or -1).
    if (siji_sentaku.open_menu != 0 && siji_sentaku.open_menu != -1)
        return;
    const int16_t x = mouse_joutai.x;
    const int16_t y = mouse_joutai.y;
    // The map band (y 26 to 384) and the list band (y 430 to 566) do not overlap, so a click acts
    // on at most one of them.
    if (y >= kMapTop && y <= kMapBottom && Kassen_Butai_Get(0, kassen.sentaku_butai) != nullptr) {
        bool placed = false;
        if (kind == 0 && Yasen_HaichiWaku_Hit(x, y) == 1) {
            Yasen_HaichiWaku_Set();
            placed = true;
        } else if (kind == 1 && Yasen_FukuheiTen_Hit(x, y) == 1) {
            Yasen_Fukuhei_Set();
            placed = true;
        } else if (kind == 2 && Yasen_BetsudouTen_Hit(x, y) == 1) {
            Yasen_Betsudou_Set();
            placed = true;
        }
        // A successful placing drops the selection. A detached-force click clears the marked cell
        // even when it misses.
        if (placed)
            kassen.sentaku_butai = kKassenNasi;
        if (placed || kind == 2)
            kassen.haiti_masu = -1;
    }
    if (x >= kListLeft && x <= kListRight && y >= kListTop && y <= kListBottom)
        Yasen_ButaiList_Click(y, kind);
}

void Yasen_HaichiButton_Click() {
    // Both buttons are drawn released first, and then the one under the pointer is pressed.
    kassen.gamen_button[YASEN_BTN_HAI].pressed = 0;
    kassen.gamen_button[YASEN_BTN_IIE].pressed = 0;
    Yasen_YesNo_Hit();
    uint8_t kind = HAICHI_KAKUNIN_SONOTA;
    // Each question step maps to its answer kind; any other step answers as HAICHI_KAKUNIN_SONOTA.
    switch (sys_joutai.meirei_bangou) {
        case kYasenStepHaichiKakunin:
            kind = HAICHI_KAKUNIN_HAICHI;
            break;
        case kYasenStepFukuheiTou:
            kind = HAICHI_KAKUNIN_FUKUHEI_TOU;
            break;
        case kYasenStepFukuheiKakunin:
            kind = HAICHI_KAKUNIN_FUKUHEI;
            break;
        case kYasenStepBetudouTou:
            kind = HAICHI_KAKUNIN_BETUDOU_TOU;
            break;
        case kYasenStepBetudouKakunin:
            kind = HAICHI_KAKUNIN_BETUDOU;
            break;
        default:
            break;
    }
    Yasen_HaichiKakunin_Run(kind);
}

void Yasen_HaichiKakunin_Run(uint8_t kind) {
    // A result of 1 sends side 0's list thumb back to the top for the battle's unit count.
    if (Yasen_HaichiKakunin_Kettei(kind) == 1)
        List_ScrollThumb_Keisan(kMikataListKind, kMikataThumbX, kThumbTop, kThumbBottom,
                                static_cast<int16_t>(Kassen_ButaiKazu_Get(0)));
}

void Yasen_Houkoku_Step() {
    // The count is clamped to the array, so a corrupt count cannot index past it.
    kassen.houkoku_kazu = std::min<uint8_t>(kassen.houkoku_kazu, std::size(kassen.houkoku));
    // An empty line is passed over; with none left the lines are over.
    while (kassen.houkoku_kazu > 0 && kassen.houkoku[kassen.houkoku_kazu - 1][0] == 0)
        --kassen.houkoku_kazu;
    // Lines are taken from the end, so the last line stored is shown first. For example, count 3
    // with houkoku[2] empty drops to 2 and shows houkoku[1].
    if (kassen.houkoku_kazu == 0) {
        joutai.houkoku_wait = kWaitNasi;
        Houkoku_Owari();
        return;
    }
    // The buffer is one byte longer than a line and starts zeroed, so a line that fills its slot
    // is still terminated.
    char line[sizeof kassen.houkoku[0] + 1] = {};
    std::copy(std::begin(kassen.houkoku[kassen.houkoku_kazu - 1]),
              std::end(kassen.houkoku[kassen.houkoku_kazu - 1]), line);
    Yasen_Mes_Draw(line);
    if (!Wait(joutai.houkoku_wait))
        return;
    // The wait byte is left as it is between lines and is reset only when the last line is done.
    --kassen.houkoku_kazu;
    // Clearing the held button and the drag stops a press made during the report from acting
    // afterwards.
    siji_sentaku.button_held = 0;
    siji_sentaku.drag_flag = 0;
    if (kassen.houkoku_kazu == 0) {
        joutai.houkoku_wait = kWaitNasi;
        Houkoku_Owari();
    }
}

void Yasen_SikiMes_Step() {
    // With no morale lines the screen goes straight to the weather.
    if (kassen.siki_mes_kazu == 0) {
        joutai.siki_gyou = 0;
        sys_joutai.sub_state = kYasenSubTenkou;
        return;
    }
    Yasen_SikiMes_Draw(joutai.siki_gyou);
    if (!Wait(joutai.siki_wait))
        return;
    joutai.siki_wait = kWaitNasi;
    if (joutai.siki_gyou + 1 >= kassen.siki_mes_kazu) {
        joutai.siki_gyou = 0;
        sys_joutai.sub_state = kYasenSubTenkou;
    } else {
        ++joutai.siki_gyou;
    }
}

void Yasen_Betudou_Step() {
    BetudouTen_Draw();
    switch (sys_joutai.meirei_bangou) {
        case kYasenStepHaichiKakunin:
            Yasen_HaitiKakunin_Draw(HAITI_MES_BETUDOU_TOU);
            break;
        case kYasenStepHai: {
            // Candidates are side 0's units that are unplaced and have turn_joutai 0.
            int kazu = 0;
            int kouho = -1;
            for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
                const kassen_butai& b = kassen.side[0].butai[i];
                if (b.map_x == kKassenNasi && b.turn_joutai == 0) {
                    ++kazu;
                    kouho = i;
                }
            }
            // With fewer than two candidates there is no choice: a single candidate is placed
            // directly, and the dialogue moves on to the reserves.
            if (kazu < 2) {
                sys_joutai.meirei_bangou = kYasenStepYobiTou;
                if (kouho != -1)
                    Yasen_Betudou_Haiti(static_cast<uint8_t>(kouho));
            } else {
                sys_joutai.meirei_bangou = kYasenStepBetudouSentaku;
                // -1 means that no unit is selected yet.
                siji_sagyou.yasen_sentaku = -1;
            }
            break;
        }
        case kYasenStepBetudouSentaku:
            Yasen_HaitiSiji_Draw(1);
            break;
        default:
            Yasen_HaitiKakunin_Draw(HAITI_MES_BETUDOU);
            Yasen_MikataMark_Draw();
            break;
    }
}

void Yasen_Yobi_Step() {
    // Read before the switch, so the prompt uses the mode set on an earlier frame by the
    // kYasenStepHai case.
    const uint8_t siji = siji_sagyou.yobi_haiti_mode == 0 ? 2 : 3;
    switch (sys_joutai.meirei_bangou) {
        case kYasenStepYobiTou:
            Yasen_HaitiKakunin_Draw(HAITI_MES_YOBI_TOU);
            siji_sagyou.yasen_sentaku = 0;
            break;
        case kYasenStepHai: {
            // No free formation slot leaves a choice among candidates of kind 3. Exactly one goes
            // straight to the decision. Two or more (and a negative count) give a choice among
            // candidates of kind 1.
            const int8_t aki = Yasen_JinkeiAki_Count();
            if (aki == 0) {
                Yasen_YobiKouho_Set(3);
                sys_joutai.meirei_bangou = kYasenStepYobiSentaku;
                siji_sagyou.yobi_haiti_mode = 0;
                siji_sagyou.yasen_sentaku = -1;
            } else if (aki == 1) {
                Yasen_YobiKouho_Set(0);
                sys_joutai.meirei_bangou = kYasenStepYobiKettei;
                siji_sagyou.yobi_haiti_mode = 1;
            } else {
                Yasen_YobiKouho_Set(1);
                sys_joutai.meirei_bangou = kYasenStepYobiSentaku;
                siji_sagyou.yobi_haiti_mode = 1;
                siji_sagyou.yasen_sentaku = -1;
            }
            kassen.sentaku_butai = kKassenNasi;
            break;
        }
        case kYasenStepYobiSentaku:
            Yasen_Cursor_Draw(kassen.kibo, kCursorKouho);
            Yasen_HaitiSiji_Draw(siji);
            Yasen_MikataMark_Draw();
            break;
        case kYasenStepYobiKettei:
            Yasen_Cursor_Draw(kassen.kibo, kCursorKouho);
            Yasen_HaitiSiji_Draw(siji);
            break;
        default:
            break;
    }
}

void Kassen_RinjiButai_Run(uint8_t mode) {
    if (mode != 0)
        return;
    switch (sys_joutai.meirei_bangou) {
        case kYasenStepRinjiTou:
            // A result of 1 means side 0 may form a temporary unit, and the dialogue opens at the
            // question step.
            if (Kassen_RinjiButai_Check(0) == 1) {
                sys_joutai.meirei_bangou = kYasenStepRinjiSitumon;
                Kassen_RinjiHensei_Open();
                break;
            }
            rinji_hensei.rinji_tyuu = 0;
            // In a siege the offer ends at the siege's next turn. Otherwise the units are sorted
            // and recovery follows, as in Tenkou.
            if (sys_joutai.game_state == GAME_STATE_KOUJOUSEN) {
                sys_joutai.sub_state = kKoujousenTurnNext;
            } else {
                sys_joutai.sub_state = kYasenSubKaihuku;
                Kassen_Butai_Narabekae(NARABEKAE_HAITI);
                Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
            }
            break;
        case kYasenStepRinjiSitumon:
        case kYasenStepRinjiDaihyou:
        case kYasenStepRinjiMember:
            Kassen_RinjiMes_Draw();
            break;
        default:
            break;
    }
}
