/*
 * Carries out a field battle unit's order and books what follows. Yasen_Meirei_Kouka dispatches on
 * the acting unit's meirei to the combat and movement rules. Yasen_Meirei_Kiroku then reads that
 * order before clearing it. It withdraws an ambush or detached unit that attacked, re-sorts the
 * unit arrays, clears the selection and menus, and picks the next sub-state: the report lines, the
 * phase kept in battle_step, a follow-up attack menu or the reserve question. The sprite helpers
 * map the four order roles to a side and unit through the same kassen fields.
 */
#include "battle_rules/yasen_meirei.h"

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_idou.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_sentou.h"
#include "battle_rules/yasen_siya.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"

namespace {

// haiti_kind values for an ambush and a detached unit; Betudou is true for either.
constexpr uint8_t kHaitiFukuhei = 2;
constexpr uint8_t kHaitiBetudou = 3;

// Passes the unit's map position and the size class on, so the screen position follows a move.
void Iti_Set(int side, int unit) {
    const kassen_butai& b = kassen.side[side].butai[unit];
    Yasen_Butai_Iti_Set(static_cast<uint8_t>(unit), kassen.kibo, b.map_x, b.map_y,
                        static_cast<uint8_t>(side));
}

bool Betudou(uint8_t kind) {
    return kind == kHaitiFukuhei || kind == kHaitiBetudou;
}

// Gone means off the field, routed or fallen; a null unit counts as not gone.
bool Kieta(const kassen_butai* u) {
    return u != nullptr && (u->map_x == kKassenNasi || u->haisou == 1 || u->zenmetu == 1);
}

// The unit of the role, and its side.
int Role_Side(uint8_t role) {
    // The role's low bit is the side: roles 0 and 2 are side 0, 1 and 3 side 1.
    return role & 1;
}

int Role_Unit(uint8_t role) {
    // Roles 0 and 1 read the acting unit, 2 and 3 the target.
    return role < MEIREI_ROLE_TAISYOU0 ? kassen.koudou_butai : kassen.taisyou_butai;
}

void Menu_Close() {
    kassen.gamen_button[YASEN_BTN_MENU].pressed = 0;
    kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed = 0;
}

int Betudou_Kazu() {
    int n = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
        n += kassen.side[0].butai[i].haiti_kind == kHaitiBetudou ? 1 : 0;
    return n;
}

// False when any side 0 unit stands on row 0, column 10.
bool Yobi_Tou_Masu_Aki() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.map_x == kYobiTouGyou && b.map_y == kYobiTouRetu)
            return false;
    }
    return true;
}

// After a return to camp the reserve question comes when a reserve could take the field.
bool Yobi_Tou() {
    // The reserve question needs every test to pass; the pass terrain always refuses, and detached
    // units must number fewer than the offered limit.
    return Yasen_JinkeiAki_Check() == 1 && Yasen_YobiButai_Check() == 1 && kassen.tikei != kTikeiTouge &&
           Betudou_Kazu() < kassen.betudou_jougen && Yasen_TaikiButai_Check() == 1 && Yobi_Tou_Masu_Aki();
}

}  // namespace

bool Yasen_Meirei_Kouka(int side, int a, int b, bool siya) {
    kassen_butai* u = Kassen_Butai_Get(side, a);
    if (u == nullptr)
        return false;
    switch (u->meirei) {
        case MEIREI_KOUGEKI:
            Yasen_Kougeki(a, b, side);
            return true;
        case MEIREI_TOTUGEKI:
            Yasen_Totugeki(a, b, side);
            return true;
        case MEIREI_SYAGEKI:
            Yasen_Syageki(a, b, side);
            return true;
        case MEIREI_ZENSIN:
        case MEIREI_KYUUZEN:
            // Advance and charge-forward share the case so both refresh the position and side 0's
            // sight after moving.
            if (u->meirei == MEIREI_ZENSIN)
                Yasen_Zensin(a, side);
            else
                Yasen_Kyuuzen(a, side);
            Iti_Set(side, a);
            // Side 0's sight after its move, swept from unit 0.
            if (side == 0 && siya)
                for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
                    Yasen_Siya_Kousin(kassen.tenkou, static_cast<int8_t>(i), 0);
            return true;
        case MEIREI_KOUTAI:
            // Side 0 rests as it falls back; side 1 does not.
            Yasen_Koutai(a, side, side);
            Iti_Set(side, a);
            return true;
        case MEIREI_KIJIN:
            Yasen_Kijin(side, a);
            return true;
        default:
            return false;
    }
}

void Yasen_Meirei_Sokuji(int8_t unit, int8_t /*target*/, uint8_t side) {
    // A side above 1 runs no order, but the jikkou flag is cleared in every case; Kouka's result
    // is dropped.
    if (side <= 1)
        Yasen_Meirei_Kouka(side, unit, kassen.taisyou_butai);
    kassen.jikkou_zumi = 0;
}

void Yasen_KoudouButai_Hosei(uint8_t side) {
    if (side > 1)
        return;
    // A number that still names a unit with soldiers is kept; otherwise it is read as a lane and
    // replaced by a unit whose map_x equals it, e.g. acting number 4 with 0 soldiers becomes unit
    // 2 when unit 2 stands at map_x 4.
    auto hosei = [](int s, uint8_t& number) {
        const kassen_butai* u = Kassen_Butai_Get(s, number);
        if (u != nullptr && u->heisuu > 0)
            return;
        for (int i = 0; i < Kassen_ButaiKazu_Get(s); ++i)
            if (kassen.side[s].butai[i].map_x == number)
                number = static_cast<uint8_t>(i);
    };
    hosei(side, kassen.koudou_butai);
    // The target is searched on the other side.
    hosei(1 - side, kassen.taisyou_butai);
}

int8_t Yasen_Sprite_Syurui_Get(uint8_t role) {
    const int side = Role_Side(role);
    // A side with a split unit has its commander first or second.
    int soudaisyou = kassen.soudaisyou_butai[side];
    // With a split unit (-1 meaning none), the commander is taken as unit 1 when the split index
    // is 0, else unit 0.
    if (kassen.rinji_butai[side] != -1)
        soudaisyou = kassen.rinji_butai[side] == 0 ? 1 : 0;
    return Role_Unit(role) == soudaisyou ? kSpriteSoudaisyou : 0;
}

int8_t Yasen_Sprite_Muki_Get(uint8_t role, int16_t row0, int16_t row1) {
    const int side = Role_Side(role);
    // Unlike the strip kind, the facing uses the commander's unit number with no split adjustment;
    // e.g. the commander with rows 4 and 5 gives 13 + 2 = 15.
    int8_t m = Role_Unit(role) == kassen.soudaisyou_butai[side] ? kSpriteSoudaisyou : 0;
    if (row0 == row1)
        m = static_cast<int8_t>(m + 1);
    else if (row0 + 1 == row1)
        m = static_cast<int8_t>(m + 2);
    return m;
}

void Yasen_Betudou_Tettai(kassen_butai& u, uint8_t side) {
    u.map_x = kKassenNasi;
    // Side 1 goes back to row 0, as in the opening; haiti_kind 1 and turn_joutai 1 leave it an
    // acted unit outside the ambush kinds.
    u.map_y = side == 0 ? kKassenNasi : 0;
    u.haiti_kind = 1;
    u.turn_joutai = 1;
    u.gamen_x = 0;
    u.gamen_y = 0;
}

void Yasen_Soudaisyou_Kousin() {
    // The loop does not stop at the first match, so a later matching unit wins; the split unit is
    // skipped.
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
        if (kassen.side[1].butai[i].busyo == kassen.soudaisyou[1] && i != kassen.rinji_butai[1])
            kassen.soudaisyou_butai[1] = static_cast<uint8_t>(i);
}

void Yasen_Meirei_Kiroku(int8_t a, int8_t b, uint8_t side) {
    if (side > 1)
        return;
    kassen_butai* u = Kassen_Butai_Get(side, a);
    kassen_butai* t = Kassen_Butai_Get(1 - side, b);
    const uint8_t order = u != nullptr ? u->meirei : uint8_t{MEIREI_NASI};
    // The kind is read before any withdrawal resets it to 1, so the later Betudou(k) tests still
    // see the ambush or detached kind.
    const uint8_t k = u != nullptr ? u->haiti_kind : 0;
    const bool tettai =
        Betudou(k) && (order == MEIREI_KOUGEKI || order == MEIREI_SYAGEKI || order == MEIREI_KIJIN);
    if (tettai)
        Yasen_Betudou_Tettai(*u, side);
    // A withdrawn side 0 unit is off the field, so Kieta holds and the arrays are re-sorted with
    // the mark.
    if (side == 0 && Betudou(k) && Kieta(u))
        Kassen_Butai_Narabekae(NARABEKAE_HAITI_MARK);
    // For side 1's ambush or detached acting unit, a lost side 0 target re-sorts with the mark
    // first; the side 1 order re-sort runs in every such case.
    if (side == 1 && Betudou(k)) {
        if (Kieta(t))
            Kassen_Butai_Narabekae(NARABEKAE_HAITI_MARK);
        Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
    }
    kassen.sentaku_butai = kKassenNasi;
    Menu_Close();
    const bool kieta = !Betudou(k) && Kieta(u);
    // Pending report lines take over: sub-state 40 shows them, the orders are cleared, and the
    // judgement is skipped here.
    if (kassen.houkoku_kazu > 0) {
        if (side == 0 && kieta)
            Kassen_Butai_Narabekae(NARABEKAE_HAITI_MARK);
        sys_joutai.sub_state = kYasenSubHoukoku;
        if (u != nullptr)
            u->meirei = MEIREI_NASI;
        if (t != nullptr)
            t->meirei = MEIREI_NASI;
        Yasen_Soudaisyou_Kousin();
        return;
    }
    // Without report lines the battle returns to the sub-state kept in the phase byte.
    sys_joutai.sub_state = sys_joutai.battle_step;
    if (side == 1) {
        Yasen_Kekka_Hantei();
        if (t != nullptr)
            t->meirei = MEIREI_NASI;
        if (u != nullptr)
            u->meirei = MEIREI_NASI;
        Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
        Yasen_Soudaisyou_Kousin();
        return;
    }
    // Only a regular unit (kind 0) that advanced is tested for the follow-up attack.
    if (order == MEIREI_ZENSIN && k == 0 && u != nullptr) {
        if (Yasen_TuigekiKanou_Check(a) == 1) {
            // A bold general attacks at once: his menu offers the attack only.
            Yasen_Command_Kanou(a);
            for (int e = YASEN_BTN_TOTUGEKI; e <= YASEN_BTN_KIJIN; ++e)
                kassen.gamen_button[e].state = 0;
            sys_joutai.sub_state = kYasenSubPlayer;
            kassen.sentaku_butai = static_cast<uint8_t>(a);
            kassen.gamen_button[YASEN_BTN_MENU].pressed = 1;
            siji_sagyou.yasen_sentaku = a;
        } else {
            // The roll may have opened the menu: it closes with nothing to follow.
            kassen.sentaku_butai = kKassenNasi;
            Menu_Close();
        }
    } else if (order == MEIREI_KIJIN) {
        // The charge-forward order may lead to the reserve question: sub-state 41 at step ';'.
        if (Yobi_Tou()) {
            sys_joutai.sub_state = kYasenSubYobi;
            sys_joutai.meirei_bangou = kYasenStepYobiTou;
        }
    }
    // The judgement runs after the next sub-state is chosen; a decided battle overwrites it with
    // the report (40) and close (33).
    Yasen_Kekka_Hantei();
    // A withdrawn unit keeps the state its withdrawal set; any other acting unit is marked as
    // acted.
    if (u != nullptr && !tettai) {
        u->meirei = MEIREI_NASI;
        u->turn_joutai = 1;
    }
    if (t != nullptr)
        t->meirei = MEIREI_NASI;
    // A regular unit that left the field is re-sorted out with the mark.
    if (kieta)
        Kassen_Butai_Narabekae(NARABEKAE_HAITI_MARK);
    Yasen_Soudaisyou_Kousin();
}
