/*
 * Builds side 0's command menu on the field-battle screen and turns a pick from it into the next
 * step. Yasen_Command_Kanou places the field or flank menu beside the chosen unit and enables its
 * entries from the enemies around it. Yasen_CommandMenu_Select then either enters targeting
 * (attack, charge, fire) or stores the order and switches to execution. The bar-button checks
 * count side 0's units to enable Next, Reserve and Detached. In map_x, 0 is the flank and 1 to
 * kibo+3 are the field lanes; the cells ahead lie at smaller map_y.
 */
#include "battle_rules/yasen_command.h"

#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_sentou.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kMenuKoumoku = 7;      // entries of the field menu
constexpr int kLaneMenuKoumoku = 5;  // entries of the flank menu (its last two are Yes and No)
constexpr int16_t kMenuHaba = 88;    // the menu opens this far beside the unit
constexpr int16_t kMenuTakasa = 36;
constexpr int kLaneUe = 2;  // the flank rows run from 2 to 11
constexpr int kLaneSita = 11;
constexpr int kKyuuzenSaisyouRetu = 4;  // a rapid advance needs this column or more
constexpr uint8_t kUkeTenkou = 3;       // weather from which guns cannot fire

kassen_button& Button(int entry) {
    return kassen.gamen_button[entry];
}

// An enemy: a side-1 unit on a field lane, at (lane, column).
bool Teki_Ari(int lane, int column) {
    // Lanes outside 1..kibo+3 never hold an enemy. This excludes flank lane 0 and any out-of-range
    // neighbours that Teki_Mae3 asks about.
    if (lane <= 0 || lane >= kassen.kibo + 4)
        return false;
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& e = kassen.side[1].butai[i];
        if (e.map_x == lane && e.map_y == column)
            return true;
    }
    return false;
}

// An enemy in one of the three cells of the column.
bool Teki_Mae3(int lane, int column) {
    return Teki_Ari(lane - 1, column) || Teki_Ari(lane, column) || Teki_Ari(lane + 1, column);
}

bool Lane_Mikata(int column) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.map_x == 0 && b.map_y == column)
            return true;
    }
    return false;
}

uint8_t Kanou(bool b) {
    return b ? 1 : 0;
}

uint16_t Teppou(int16_t general) {
    return Kassen_Busyo_Valid(general) ? busho_table[general].guns : 0;
}

void Lane_Kanou(const kassen_butai& u) {
    const int y = u.map_y;
    bool kougeki = false;
    // A flank unit may attack when any field lane holds an enemy at its own map_y.
    for (int lane = 1; lane < kassen.kibo + 4; ++lane)
        kougeki = kougeki || Teki_Ari(lane, y);
    Button(YASEN_BTN_LANE_KOUGEKI).state = Kanou(kougeki);
    Button(YASEN_BTN_LANE_SYAGEKI).state =
        Kanou(kougeki && Teppou(u.busyo) != 0 && kassen.tenkou < kUkeTenkou && sys.firearms != 0);
    // Moving up or down needs the edge row (2 or 11) not yet reached and no side-0 flank unit in
    // the next row.
    Button(YASEN_BTN_LANE_UE).state = Kanou(y != kLaneUe && !Lane_Mikata(y - 1));
    Button(YASEN_BTN_LANE_SITA).state = Kanou(y != kLaneSita && !Lane_Mikata(y + 1));
    Button(YASEN_BTN_LANE_KIJIN).state = 1;
}

// Gun fire's targets: the three cells ahead, marked as candidates, then straight ahead as far as
// the era's guns reach (the farthest stays the target). The count of targets.
int Syageki_Kouho(int x, int y) {
    // Every mark is cleared first, so marks left from an earlier unit do not linger.
    for (int16_t& mark : siji_sagyou.nerai_mark)
        mark = 0;
    int count = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        const kassen_butai& e = kassen.side[1].butai[i];
        if (e.map_x != 0 && e.map_y == y - 1 && e.map_x >= x - 1 && e.map_x <= x + 1 &&
            e.map_x < kassen.kibo + 4) {
            siji_sagyou.nerai_mark[i] = 1;
            ++count;
        }
    }
    // Example: if Nendai_Kubun_Get gives 3, k runs 1 and 2. The cell at k 1 was already marked if
    // it held an enemy, so only an enemy at (x, y-2) adds a count and becomes taisyou_butai.
    // Larger k is checked later, so the farthest one found stays.
    const int reach = Nendai_Kubun_Get(sys.year);
    for (int k = 1; k <= reach - 1; ++k) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
            const kassen_butai& e = kassen.side[1].butai[i];
            if (siji_sagyou.nerai_mark[i] == 0 && e.map_x != 0 && e.map_x == x && e.map_y == y - k) {
                ++count;
                kassen.taisyou_butai = static_cast<uint8_t>(i);
            }
        }
    }
    return count;
}

void Field_Kanou(int unit, const kassen_butai& u) {
    const int x = u.map_x;
    const int y = u.map_y;
    // A charge needs an enemy in the very cell ahead; an attack also accepts the two diagonal
    // cells.
    const bool totugeki = Teki_Ari(x, y - 1);
    const bool kougeki = totugeki || Teki_Mae3(x, y - 1);
    Button(YASEN_BTN_KOUGEKI).state = Kanou(kougeki);
    Button(YASEN_BTN_TOTUGEKI).state = Kanou(totugeki);
    uint16_t guns = Teppou(u.busyo);
    // The split half shares its general's guns: a single gun stays with the origin.
    if (kassen.rinji_butai[0] == unit && guns == 1)
        guns = 0;
    // Syageki_Kouho runs only when guns and weather allow fire, so the marks and taisyou_butai are
    // refreshed only then. Unlike the flank menu, sys.firearms is not tested here.
    Button(YASEN_BTN_SYAGEKI).state =
        Kanou(guns != 0 && kassen.tenkou < kUkeTenkou && Syageki_Kouho(x, y) != 0);
    Button(YASEN_BTN_ZENSIN).state = Kanou(!kougeki);
    // Rapid advance also needs the three cells two ahead to be empty and map_y of at least 4.
    // Example: a unit at y 5 with no enemy at y 4 or y 3 in lanes x-1..x+1 may use it.
    Button(YASEN_BTN_KYUUZEN).state =
        Kanou(!kougeki && !totugeki && !Teki_Mae3(x, y - 2) && y >= kKyuuzenSaisyouRetu);
    Button(YASEN_BTN_KOUTAI).state = Kanou(y != kLaneSita);
    Button(YASEN_BTN_KIJIN).state = 1;
}

// Side 0's unit in play: neither routed nor fallen; free when it has not acted either.
bool Sentou_Kanou(const kassen_butai& b) {
    return b.haisou != 1 && b.zenmetu != 1;
}

bool Free(const kassen_butai& b) {
    return Sentou_Kanou(b) && b.turn_joutai != 1;
}

}  // namespace

void Yasen_Command_Kanou(int8_t unit) {
    const kassen_butai* u = Kassen_Butai_Get(0, unit);
    if (u == nullptr)
        return;
    // A unit with map_x kKassenNasi also gets the flank menu, but Yasen_CommandKanou_Check returns
    // at once for it, so every entry stays disabled.
    const bool lane = u->map_x == 0 || u->map_x == kKassenNasi;
    const int frame = lane ? YASEN_BTN_LANE_MENU : YASEN_BTN_MENU;
    Button(lane ? YASEN_BTN_MENU : YASEN_BTN_LANE_MENU).pressed = 0;
    // The menu opens right of and below the unit unless the unit is near the right or bottom.
    // Example: a unit at (600, 100) opens the menu at (688, 136), with entries at x 690 and y 144,
    // 160, 176 and so on.
    const int16_t x =
        static_cast<int16_t>(u->gamen_x < 641 ? u->gamen_x + kMenuHaba : u->gamen_x - kMenuHaba);
    const int16_t y =
        static_cast<int16_t>(u->gamen_y < 138 ? u->gamen_y + kMenuTakasa : u->gamen_y - kMenuTakasa);
    Button(frame).x = x;
    Button(frame).y = y;
    Button(frame).pressed = 1;
    // The flank menu's entries stop before the Yes and No buttons.
    const int count = lane ? kLaneMenuKoumoku : kMenuKoumoku;
    for (int i = 0; i < count; ++i) {
        kassen_button& e = Button(frame + 1 + i);
        e.x = static_cast<int16_t>(x + 2);
        e.y = static_cast<int16_t>(y + 8 + 16 * i);
        e.state = 0;
        e.pressed = 0;
    }
    Yasen_CommandKanou_Check(unit);
}

void Yasen_CommandKanou_Check(int8_t unit) {
    const kassen_butai* u = Kassen_Butai_Get(0, unit);
    // A unit off the field has nothing to choose.
    if (u == nullptr || u->map_x == kKassenNasi)
        return;
    if (u->map_x == 0)
        Lane_Kanou(*u);
    else
        Field_Kanou(unit, *u);
}

int Yasen_CommandMenu_Select(uint8_t entry) {
    const int s = kassen.sentaku_butai;
    const kassen_butai* u = Kassen_Butai_Get(0, s);
    if (u == nullptr)
        return 1;
    // junbi copies sub_state into battle_step before nerai or meirei overwrite it.
    auto junbi = [s] {
        siji_sagyou.yasen_sentaku = static_cast<int16_t>(s);
        kassen.koudou_butai = static_cast<uint8_t>(s);
        sys_joutai.battle_step = sys_joutai.sub_state;
    };
    auto nerai = [&](int kind) {
        junbi();
        siji_sagyou.nerai_kind = static_cast<int16_t>(kind);
        // nerai_kind 0 is an attack, 1 a charge and 2 fire; the target is picked in the targeting
        // sub-state.
        sys_joutai.sub_state = kYasenSubNerai;
        sys_joutai.meirei_bangou = kYasenStepNerai;
    };
    auto meirei = [&](uint8_t order) {
        junbi();
        kassen.side[0].butai[s].meirei = order;
        sys_joutai.sub_state = kYasenSubJikkou;
    };
    // On the flank, Up stores an advance order and Down a retreat order. An entry that matches
    // nothing changes nothing, and the answer is 1 in every case.
    if (u->map_x == 0) {
        switch (entry) {
            case YASEN_BTN_LANE_KOUGEKI:
                nerai(0);
                break;
            case YASEN_BTN_LANE_SYAGEKI:
                nerai(2);
                break;
            case YASEN_BTN_LANE_UE:
                meirei(MEIREI_ZENSIN);
                break;
            case YASEN_BTN_LANE_SITA:
                meirei(MEIREI_KOUTAI);
                break;
            case YASEN_BTN_LANE_KIJIN:
                meirei(MEIREI_KIJIN);
                break;
            default:
                break;
        }
        return 1;
    }
    switch (entry) {
        case YASEN_BTN_KOUGEKI:
            nerai(0);
            break;
        case YASEN_BTN_TOTUGEKI:
            nerai(1);
            break;
        case YASEN_BTN_SYAGEKI:
            nerai(2);
            break;
        case YASEN_BTN_ZENSIN:
            meirei(MEIREI_ZENSIN);
            break;
        case YASEN_BTN_KYUUZEN:
            meirei(MEIREI_KYUUZEN);
            break;
        case YASEN_BTN_KOUTAI:
            meirei(MEIREI_KOUTAI);
            break;
        case YASEN_BTN_KIJIN:
            meirei(MEIREI_KIJIN);
            break;
        default:
            break;
    }
    return 1;
}

int Yasen_ZenbuKoudou_Check() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        // Units that are off the field (map_x kKassenNasi), routed or fallen do not hold up the
        // end of the turn.
        if (Sentou_Kanou(b) && b.map_x != kKassenNasi && b.turn_joutai != 1)
            return 0;
    }
    return 1;
}

int Yasen_JinkeiAki_Check() {
    // Only formation units (haiti_kind 0) are counted, against the kibo+3 field lanes.
    const int lanes = kassen.kibo + 3;
    int koudou = 0;
    int on_field = 0;
    bool free_away = false;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.haiti_kind != 0)
            continue;
        if (b.turn_joutai == 1)
            ++koudou;
        if (Free(b) && b.map_y != kLaneSita)
            free_away = true;
        if (b.map_x >= 1 && b.map_x <= lanes)
            ++on_field;
    }
    // Example: kibo 2 gives 5 lanes, and 5 units that have acted answer 0. Otherwise a free unit
    // off row 11 answers 1; failing that, the answer is 1 only when the count on the field differs
    // from 5.
    if (koudou == lanes)
        return 0;
    if (free_away)
        return 1;
    return lanes - on_field != 0 ? 1 : 0;
}

int Yasen_YobiButai_Check() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (Free(b) && b.haiti_kind == 1)
            return 1;
    }
    return 0;
}

int Yasen_TaikiButai_Check() {
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (Free(b) && b.map_x == kKassenNasi)
            return 1;
    }
    return 0;
}

uint8_t Yasen_BarButton_Kanou(uint8_t button) {
    switch (button) {
        case YASEN_BTN_TUGI:
            return Kanou(Yasen_ZenbuKoudou_Check() == 0);
        case YASEN_BTN_YOBI:
            return Kanou(Yasen_JinkeiAki_Check() == 1 && Yasen_YobiButai_Check() == 1);
        case YASEN_BTN_BETUDOU: {
            // Detached is disabled on terrain 3, when no free unit is waiting, or when a side-0
            // flank unit holds row 11. It is also disabled once the detached units (haiti_kind 3)
            // reach betudou_jougen.
            if (kassen.tikei == 3 || Yasen_TaikiButai_Check() != 1 || Lane_Mikata(kLaneSita))
                return 0;
            int betudou = 0;
            for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
                if (kassen.side[0].butai[i].haiti_kind == 3)
                    ++betudou;
            return Kanou(betudou < kassen.betudou_jougen);
        }
        default:
            // Buttons not listed here are always enabled.
            return 1;
    }
}

void Yasen_BarButton_Set() {
    // Every button id from TUGI to TAIKYAKU inclusive is set, including those that take the
    // default answer.
    for (uint8_t b = YASEN_BTN_TUGI; b <= YASEN_BTN_TAIKYAKU; ++b)
        Button(b).state = Yasen_BarButton_Kanou(b);
}
