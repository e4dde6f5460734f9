/*
 * Drives side 0's deployment dialogue: a starting slot layout, the formation's slots with some
 * left out to match the unit count, the ambush chance, resets, and the Yes/No handler. Every step
 * lives in sys_joutai.meirei_bangou and the phase in sys_joutai.sub_state; the handler switches on
 * the dialogue kind, moves the step, and once the sub-state becomes turn start it runs
 * Yasen_Haichi_Kaisi, which places side 1, sorts the units and clears every unit's turn_joutai.
 */
#include "battle_rules/yasen_jinkei.h"

#include <algorithm>

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_siya.h"
#include "core/gamen_work.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"
#include "platform/random.h"

namespace {

constexpr int8_t kWakuNasi = -1;
constexpr uint8_t kHaichiRetuInit = 9;
constexpr int kFukuheiRansuu = 101;
constexpr int kFukuheiWari = 100;
constexpr int16_t kItiranThumbTop = 396;

// The slots a size class leaves out for a number of side 0 units, one bit per slot.
struct hikinuki {
    uint8_t kibo;
    uint8_t kazu;
    uint8_t waku;
};
constexpr hikinuki kHikinuki[] = {
    {0, 1, 0b101},     {0, 2, 0b010},     {1, 2, 0b1010},    {1, 3, 0b0001},    {2, 2, 0b10101},
    {2, 3, 0b01010},   {2, 4, 0b00100},   {3, 3, 0b101010},  {3, 4, 0b010010},  {3, 5, 0b001000},
    {4, 3, 0b1010101}, {4, 4, 0b0101010}, {4, 5, 0b0100010}, {4, 6, 0b0001000},
};

int Waku_Count() {
    return std::min<int>(kassen.kibo + 3, kJinkeiWakuCount);
}

// A pair with no entry gives 0, so every slot stays offered.
uint8_t Hikinuki_Get(int kibo, int kazu) {
    for (const hikinuki& h : kHikinuki)
        if (h.kibo == kibo && h.kazu == kazu)
            return h.waku;
    return 0;
}

bool Mihaiti_Ari() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
        if (kassen.side[0].butai[i].turn_joutai == 0)
            return true;
    return false;
}

void Kaisi() {
    sys_joutai.sub_state = kYasenSubTurnKaisi;
}

}  // namespace

// Slot i goes to row i + 1, column 9 (x 560). Each unit takes that screen position but is left
// with both grid fields kKassenNasi, so none counts as on the field.
void Yasen_HaichiWaku_Init() {
    kassen.jinkei[0] = 0;
    for (int i = 0; i < Waku_Count(); ++i) {
        const auto row = static_cast<uint8_t>(i + 1);
        kassen_butai* u = Kassen_Butai_Get(0, i);
        if (u != nullptr) {
            u->map_x = row;
            u->map_y = kHaichiRetuInit;
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, row, kHaichiRetuInit, 0);
            u->map_x = kKassenNasi;
            u->map_y = kKassenNasi;
        }
        haichi_waku[i] = haichi_waku_rec{static_cast<int8_t>(row), static_cast<int8_t>(kHaichiRetuInit)};
    }
}

// An out-of-range formation or size class returns with the slots untouched. A left-out slot has
// both its slot and its spot set to -1, which every hit test skips; an offered slot's spot takes
// the slot's screen position.
void Yasen_HaichiWaku_Keisan() {
    const int f = kassen.jinkei[0];
    const int s = kassen.kibo;
    if (f >= kJinkeiCount || s >= kKiboCount)
        return;
    const uint8_t out = Hikinuki_Get(s, Kassen_ButaiKazu_Get(0));
    for (int j = 0; j < Waku_Count(); ++j) {
        if ((out >> j) & 1) {
            haichi_waku[j] = haichi_waku_rec{kWakuNasi, kWakuNasi};
            haichi_ten[j] = haichi_ten_rec{-1, -1};
            continue;
        }
        const int8_t row = jinkei_table[f][s][j].row;
        const auto column = static_cast<int8_t>(Yasen_JinkeiWaku_Retu(f, s, j));
        haichi_waku[j] = haichi_waku_rec{row, column};
        Yasen_Butai_Iti_Set(static_cast<uint8_t>(j), static_cast<uint8_t>(s), static_cast<uint8_t>(row),
                            static_cast<uint8_t>(column), 2);
    }
}

// Gives 0 unless the dialogue is at the confirmation step and some side 0 unit is unplaced. Count
// is (r + mean of the two intelligence values) / 100, r from 0 to 100: with 80 and 60 the mean is
// 70, so r 30 or more gives 1. The stored limit is capped; the return uses the uncapped count.
int Yasen_Fukuhei_Kanou() {
    if (sys_joutai.meirei_bangou != kYasenStepHaichiKakunin || !Mihaiti_Ari())
        return 0;
    const int a = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, kassen.soudaisyou[2]);
    const int b = Busyo_NouryokuYoriki_Get(NOURYOKU_TIBOU, kassen.soudaisyou[0]);
    const int r = plat::rand_next() % kFukuheiRansuu;
    const int kazu = (r + (a + b) / 2) / kFukuheiWari;
    kassen.betudou_jougen = static_cast<uint8_t>(std::min<int>(kazu, kBetudouJougen));
    return kazu != 0 ? 1 : 0;
}

// Kind 0 takes every side 0 unit off the grid (map_y kept) and returns to the placing step. Any
// other kind clears only the selected unit and the selection; kind 1 goes back to the ambush step,
// every other kind to the detached question.
void Yasen_Haichi_Reset(uint8_t kind) {
    if (kind == 0) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
            kassen.side[0].butai[i].map_x = kKassenNasi;
            kassen.side[0].butai[i].turn_joutai = 0;
        }
        sys_joutai.meirei_bangou = kYasenStepHaichi;
        return;
    }
    if (kassen_butai* u = Kassen_Butai_Get(0, kassen.sentaku_butai)) {
        u->map_x = kKassenNasi;
        u->map_y = 0;
        u->gamen_x = 0;
        u->gamen_y = 0;
        u->turn_joutai = 0;
        u->haiti_kind = 1;
    }
    kassen.sentaku_butai = kKassenNasi;
    sys_joutai.meirei_bangou = kind == 1 ? kYasenStepFukuhei : kYasenStepBetudouTou;
}

// Yes is tested before No; with neither pressed the step stays. Returns 1 only when the sub-state
// is turn start after the branch, after Yasen_Haichi_Kaisi has run.
int Yasen_HaichiKakunin_Kettei(uint8_t kind) {
    kassen_button& hai = kassen.gamen_button[YASEN_BTN_HAI];
    kassen_button& iie = kassen.gamen_button[YASEN_BTN_IIE];
    const bool yes = hai.pressed != 0;
    const bool no = iie.pressed != 0;
    const bool touge = kassen.tikei == kTikeiTouge;
    int8_t& step = sys_joutai.meirei_bangou;
    switch (kind) {
        case HAICHI_KAKUNIN_HAICHI:
            if (yes) {
                if (Yasen_Fukuhei_Kanou() == 1) {
                    step = touge ? kYasenStepFukuheiTou : kYasenStepBetudouTou;
                    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
                    if (!touge)
                        gamen_work.dialog_phase = 1;
                    // Units still unplaced get haiti_kind 1, the same kind a reset gives.
                    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
                        if (kassen.side[0].butai[i].turn_joutai == 0)
                            kassen.side[0].butai[i].haiti_kind = 1;
                } else {
                    Kaisi();
                }
            } else if (no) {
                step = kYasenStepHaichiReset;
            }
            break;
        case HAICHI_KAKUNIN_FUKUHEI_TOU:
            if (yes) {
                Kassen_Butai_Narabekae(NARABEKAE_MIHAITI);
                step = kYasenStepFukuhei;
            } else if (no) {
                if (touge)
                    Kaisi();
                else
                    step = kYasenStepBetudouTou;
            }
            break;
        case HAICHI_KAKUNIN_FUKUHEI:
            if (yes) {
                Kaisi();
                kassen.sentaku_butai = kKassenNasi;
            } else if (no) {
                step = kYasenStepFukuheiReset;
            }
            break;
        case HAICHI_KAKUNIN_BETUDOU_TOU:
            if (yes)
                step = kYasenStepBetudou;
            else if (no)
                Kaisi();
            break;
        case HAICHI_KAKUNIN_BETUDOU:
            if (yes) {
                Kaisi();
                Kassen_Butai_Narabekae(NARABEKAE_HAITI);
            } else if (no) {
                step = kYasenStepBetudouReset;
            }
            break;
        case HAICHI_KAKUNIN_JINKEI:
            if (yes) {
                sys_joutai.sub_state = kYasenSubHaichi;
                step = kYasenStepHaichi;
                Kassen_Butai_Narabekae(NARABEKAE_HEISUU);
                Yasen_HaichiWaku_Keisan();
            } else if (no) {
                step = kYasenStepJinkeiKetu;
            }
            break;
        // An unknown kind only clears the other button's pressed flag and returns 0.
        default:
            if (yes)
                iie.pressed = 0;
            else if (no)
                hai.pressed = 0;
            return 0;
    }
    if (sys_joutai.sub_state != kYasenSubTurnKaisi)
        return 0;
    Yasen_Haichi_Kaisi();
    return 1;
}

void Yasen_Haichi_Kaisi() {
    // The sight update for side 0's units runs only when kassen.sente is 1.
    if (kassen.sente == 1)
        for (int u = 0; u < Kassen_ButaiKazu_Get(0); ++u)
            Yasen_Siya_Kousin(kassen.tenkou, static_cast<int8_t>(u), 0);
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& b = kassen.side[1].butai[i];
        if (b.map_x != kKassenNasi)
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, b.map_x, b.map_y, 1);
    }
    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
    // Every record of both sides is cleared, not only the counted units, so the placed marks of
    // deployment do not carry into the turn.
    for (auto& side : kassen.side)
        for (kassen_butai& b : side.butai)
            b.turn_joutai = 0;
    kassen.unit_list_thumb = kItiranThumbTop;
    kassen.itiran_top = 0;
    kassen.sentaku_butai = kKassenNasi;
}
