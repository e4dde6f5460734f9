/*
 * Plays one unit's order as a short animation over many calls and carries the order out at its
 * strike. Yasen_Meirei_Jikkou is called each frame. The first call, made while douga is idle,
 * plays the order's sound and fixes the two rows that set the sprites' facing. Each call moves
 * kassen.douga_tick on by 4, picks a stage and draws side 0's or side 1's sprites; at stage 4 the
 * order takes effect. When the timer or the skip flag ends it, an order not yet struck is carried
 * out at once, the state is cleared and the order is recorded. Yasen_Meirei_Reset must set douga
 * idle before the first call.
 */
#include "battle/yasen_meirei_gamen.h"

#include "battle/yasen_gamen_rect.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_meirei.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/system_popup.h"
#include "core/yasen_gamen_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "sound/ongaku.h"
#include "ui/keyboard_timing.h"

namespace {

constexpr int8_t kDougaNasi = -1;
constexpr int kDougaStep = 4;
constexpr int kStageHaba = 10;
constexpr int kStageStrike = 4;
constexpr int kStageLast = 3;
constexpr int kIdouHaba = 16;
constexpr uint8_t kHaitiFukuhei = 2;

// The animation state lives in the shared screen state, so Reset and Jikkou work on the same
// record.
constexpr yasen_douga_joutai& douga = yasen_gamen_joutai.douga;

// The effect sound of an order; 0 none.
int Oto(uint8_t order, uint8_t haiti_kind) {
    switch (order) {
        case MEIREI_KOUGEKI:
            // An attack by a unit of placement kind 2 plays sound 12 instead of 5.
            return haiti_kind == kHaitiFukuhei ? 12 : 5;
        case MEIREI_TOTUGEKI:
            return 6;
        case MEIREI_SYAGEKI:
            return 7;
        case MEIREI_ZENSIN:
            return 8;
        case MEIREI_KYUUZEN:
            return 9;
        case MEIREI_KOUTAI:
            return 10;
        case MEIREI_KIJIN:
            return 11;
        default:
            return 0;
    }
}

// Return to camp is left out, so it never strikes mid-animation and is carried out only when the
// animation ends.
bool Strike_Ari(uint8_t order) {
    return order == MEIREI_KOUGEKI || order == MEIREI_TOTUGEKI || order == MEIREI_SYAGEKI ||
           order == MEIREI_ZENSIN || order == MEIREI_KYUUZEN || order == MEIREI_KOUTAI;
}

// Ticks go 4, 8, 12 and so on: 4 and 8 are stage 0, 12 to 20 stage 1, 24 and 28 stage 2, 32 to 40
// stage 3, and 44, on the 11th call, is stage 4.
int Stage(int tick) {
    return tick <= kStageHaba       ? 0
           : tick <= 2 * kStageHaba ? 1
           : tick <= 3 * kStageHaba ? 2
           : tick <= 4 * kStageHaba ? 3
                                    : 4;
}

// The sprite kind of a role, added to a strip's first index to pick the strip.
int K(uint8_t role) {
    return Yasen_Sprite_Syurui_Get(role);
}

// The facing of a role, worked out from the two rows fixed when the animation opened.
int M(uint8_t role) {
    return Yasen_Sprite_Muki_Get(role, douga.row0, douga.row1);
}

// The guns a target shows under fire: none for a garrison or no general.
bool Teppou_Nasi(const kassen_butai& t, bool rinji_hitotu) {
    const uint16_t guns = busho_table[t.busyo].guns;
    // For example, a general with one gun shows none when rinji_hitotu is set; with two guns he
    // shows the firing strip.
    return guns == 0 || (rinji_hitotu && guns == 1);
}

// Draws frame d of the strips for side 0's order. Each strip index is a base per order plus K or
// M. While the strike is pending, a moving unit is drawn 16 pixels further per frame from where it
// stands: an advance at d 2 is at x − 32, a rapid advance at x − 64 and a fall back at x + 32.
void Side0_Draw(const kassen_butai& a, const kassen_butai* t, uint8_t order, int d, bool pending) {
    const int x = a.gamen_x;
    const int y = a.gamen_y;
    switch (order) {
        case MEIREI_KOUGEKI:
            if (t == nullptr)
                break;
            // A unit of placement kind 0 draws both the acting and the target strips; any other
            // kind draws only the target's.
            if (a.haiti_kind == 0) {
                Yasen_Strip_Draw(3 + M(MEIREI_ROLE_KOUDOU0), d, x, y);
                Yasen_Strip_Draw(29 + M(MEIREI_ROLE_TAISYOU1), d, t->gamen_x, t->gamen_y);
            } else {
                Yasen_Strip_Draw(9 + K(MEIREI_ROLE_TAISYOU1), d, t->gamen_x, t->gamen_y);
            }
            break;
        case MEIREI_TOTUGEKI:
            if (t != nullptr)
                Yasen_Strip_Draw(9 + K(MEIREI_ROLE_KOUDOU0), d, x - (x - t->gamen_x) / 2, y);
            break;
        case MEIREI_SYAGEKI:
            Yasen_Strip_Draw(6 + M(MEIREI_ROLE_KOUDOU0), d, x, y);
            if (t != nullptr && Kassen_Busyo_Valid(t->busyo)) {
                // A target without guns shows frame 0 of its still strip, not the animated firing
                // strip.
                if (Teppou_Nasi(*t, false))
                    Yasen_Strip_Draw(26 + K(MEIREI_ROLE_TAISYOU1), 0, t->gamen_x, t->gamen_y);
                else
                    Yasen_Strip_Draw(32 + M(MEIREI_ROLE_TAISYOU1), d, t->gamen_x, t->gamen_y);
            }
            break;
        case MEIREI_ZENSIN:
            Yasen_Strip_Draw(0 + K(MEIREI_ROLE_KOUDOU0), d, pending ? x - kIdouHaba * d : x, y);
            break;
        case MEIREI_KYUUZEN:
            Yasen_Strip_Draw(2 + K(MEIREI_ROLE_KOUDOU0), d, pending ? x - 2 * kIdouHaba * d : x, y);
            break;
        case MEIREI_KOUTAI:
            Yasen_Strip_Draw(10 + K(MEIREI_ROLE_KOUDOU0), d, pending ? x + kIdouHaba * d : x, y);
            break;
        default:
            break;
    }
}

// Mirrors Side0_Draw for side 1: its moves go the other way (an advance goes to x + 16·d), and its
// moves and return to camp are drawn only when butai_33 is 1. Attack, charge and fire are drawn
// whatever butai_33 holds.
void Side1_Draw(const kassen_butai& a, const kassen_butai* t, int8_t target, uint8_t order, int d,
                bool pending) {
    const int x = a.gamen_x;
    const int y = a.gamen_y;
    const bool mieru = a.butai_33 == 1;
    const bool honjin = a.haiti_kind == 0;
    switch (order) {
        case MEIREI_KOUGEKI:
            if (t == nullptr)
                break;
            if (honjin) {
                Yasen_Strip_Draw(29 + M(MEIREI_ROLE_KOUDOU1), d, x, y);
                Yasen_Strip_Draw(3 + M(MEIREI_ROLE_TAISYOU0), d, t->gamen_x, t->gamen_y);
            } else {
                Yasen_Strip_Draw(35 + K(MEIREI_ROLE_TAISYOU0), d, t->gamen_x, t->gamen_y);
            }
            break;
        case MEIREI_TOTUGEKI:
            if (t != nullptr)
                Yasen_Strip_Draw(35 + K(MEIREI_ROLE_KOUDOU1), d, x - (x - t->gamen_x) / 2, y);
            break;
        case MEIREI_SYAGEKI:
            Yasen_Strip_Draw(32 + M(MEIREI_ROLE_KOUDOU1), d, x, y);
            if (t != nullptr && Kassen_Busyo_Valid(t->busyo)) {
                // The split half of side 0 shares its general's guns: a single gun stays with the other.
                if (Teppou_Nasi(*t, kassen.rinji_butai[0] == target))
                    Yasen_Strip_Draw(0 + K(MEIREI_ROLE_TAISYOU0), 0, t->gamen_x, t->gamen_y);
                else
                    Yasen_Strip_Draw(6 + M(MEIREI_ROLE_TAISYOU0), d, t->gamen_x, t->gamen_y);
            }
            break;
        case MEIREI_ZENSIN:
            if (honjin && mieru)
                Yasen_Strip_Draw(26 + K(MEIREI_ROLE_KOUDOU1), d, pending ? x + kIdouHaba * d : x, y);
            break;
        case MEIREI_KYUUZEN:
            if (mieru)
                Yasen_Strip_Draw(28 + K(MEIREI_ROLE_KOUDOU1), d, pending ? x + 2 * kIdouHaba * d : x, y);
            break;
        case MEIREI_KOUTAI:
            if (honjin && mieru)
                Yasen_Strip_Draw(36 + K(MEIREI_ROLE_KOUDOU1), d, pending ? x - kIdouHaba * d : x, y);
            break;
        case MEIREI_KIJIN:
            // Unlike side 0, side 1's return to camp is drawn only before the strike and sets no
            // position.
            if (pending && honjin && mieru)
                Yasen_Strip_Draw(37 + K(MEIREI_ROLE_KOUDOU1), d, x - kIdouHaba * d, y);
            break;
        default:
            break;
    }
}

// Carries the order out at its strike: the acting and target numbers are found again for it and
// kept as they were.
void Strike(uint8_t side, uint8_t order, uint8_t haiti_kind) {
    if (!Strike_Ari(order))
        return;
    // Yasen_KoudouButai_Hosei and Yasen_Meirei_Kouka may change the acting and target numbers, so
    // they are saved here and put back afterwards.
    const uint8_t koudou = kassen.koudou_butai;
    const uint8_t taisyou = kassen.taisyou_butai;
    // Only attack, charge and fire have the acting number corrected before the effect.
    if (order == MEIREI_KOUGEKI || order == MEIREI_TOTUGEKI || order == MEIREI_SYAGEKI)
        Yasen_KoudouButai_Hosei(side);
    Yasen_Meirei_Kouka(side, kassen.koudou_butai, kassen.taisyou_butai, haiti_kind == 0);
    kassen.koudou_butai = koudou;
    kassen.taisyou_butai = taisyou;
    // Marking the order done stops a second strike on later calls and skips the carrying-out at
    // the end.
    kassen.jikkou_zumi = 1;
}

}  // namespace

void Yasen_Meirei_Reset() {
    douga = {kDougaNasi, 0, 0};
}

void Yasen_Meirei_Jikkou(int8_t unit, int8_t target, uint8_t side) {
    // A side above 1 returns before any state is touched.
    if (side > 1)
        return;
    kassen_butai* a = Kassen_Butai_Get(side, unit);
    // The target is looked up on the other side, 1 − side.
    const kassen_butai* t = Kassen_Butai_Get(1 - side, target);
    const uint8_t order = a != nullptr ? a->meirei : uint8_t{MEIREI_NASI};
    const uint8_t haiti_kind = a != nullptr ? a->haiti_kind : 0;
    // Only the call that opens the animation resets the tick and the done flag and plays the
    // sound.
    if (douga.joutai == kDougaNasi) {
        douga.joutai = 1;
        kassen.douga_tick = 0;
        kassen.jikkou_zumi = 0;
        if (const int slot = Oto(order, haiti_kind); slot != 0)
            EffectSound_Play(1, slot);
        const int16_t own = a != nullptr ? a->map_x : 0;
        const int16_t other = t != nullptr ? t->map_x : 0;
        // row0 always takes side 0's row and row1 side 1's, whichever side acts; a missing unit
        // counts as row 0.
        douga.row0 = side == 0 ? own : other;
        douga.row1 = side == 0 ? other : own;
    }
    // The tick is kept in a byte, so it wraps after 252.
    kassen.douga_tick = static_cast<uint8_t>(kassen.douga_tick + kDougaStep);
    const int stage = Stage(kassen.douga_tick);
    if (kassen.jikkou_zumi == 0 && stage == kStageStrike)
        Strike(side, order, haiti_kind);
    // Once struck, or past stage 3, the drawing stays on the last frame, 3.
    const int d = kassen.jikkou_zumi == 1 || stage > kStageLast ? kStageLast : stage;
    const bool pending = kassen.jikkou_zumi == 0;
    if (a != nullptr) {
        // Side 0's return to camp slides 16 pixels right per frame until frame 3. At frame 3 its
        // screen position becomes −1, −1, and no later frame draws it while it stays there.
        if (side == 0 && order == MEIREI_KIJIN) {
            if (d < kStageLast) {
                if (pending && a->gamen_x != -1)
                    Yasen_Strip_Draw(11 + K(MEIREI_ROLE_KOUDOU0), d, a->gamen_x + kIdouHaba * d, a->gamen_y);
            } else {
                a->gamen_x = -1;
                a->gamen_y = -1;
            }
        } else if (side == 0) {
            Side0_Draw(*a, t, order, d, pending);
        } else {
            Side1_Draw(*a, t, target, order, d, pending);
        }
    }
    // The first argument is 1 only on the call that opened the animation; a true result ends the
    // animation.
    const bool owari = Jikan_Keika_Check(douga.joutai == 1 ? 1 : 0, kDougaMs);
    douga.joutai = static_cast<int8_t>(owari ? 1 : 0);
    // The skip flag ends the animation on this same call.
    if (kassen_skip_flag == 1)
        douga.joutai = 1;
    if (douga.joutai == 0)
        return;
    // Back to idle, so the next call starts a new animation.
    douga.joutai = kDougaNasi;
    // An order that never struck (return to camp, or one cut short) is carried out now with
    // Yasen_Meirei_Sokuji, with the acting and target numbers saved and put back as in Strike.
    if (kassen.jikkou_zumi == 0) {
        const uint8_t koudou = kassen.koudou_butai;
        const uint8_t taisyou = kassen.taisyou_butai;
        Yasen_KoudouButai_Hosei(side);
        Yasen_Meirei_Sokuji(static_cast<int8_t>(kassen.koudou_butai),
                            static_cast<int8_t>(kassen.taisyou_butai), side);
        kassen.koudou_butai = koudou;
        kassen.taisyou_butai = taisyou;
    }
    // Every ending clears the done flag and the tick and then records the order.
    kassen.jikkou_zumi = 0;
    kassen.douga_tick = 0;
    Yasen_Meirei_Kiroku(unit, target, side);
}
