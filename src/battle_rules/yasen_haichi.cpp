/*
 * Turns clicks on the deployment screen into grid, slot, spot or unit indices and moves side 0's
 * selected unit accordingly; map_x holds a unit's row and map_y its column throughout. The hit
 * tests leave their result in kassen.haiti_masu or kassen.sentaku_butai, and the Set functions
 * read it back, so a hit test must run before its Set. Placing on a slot ends with the completion
 * check, which moves the dialogue to step 41; the ambush and detached placements set their own
 * confirmation step. The formation preview rewrites haichi_waku from jinkei_table and leaves no
 * side 0 unit on the field.
 */
#include "battle_rules/yasen_haichi.h"

#include <algorithm>

#include "battle_rules/yasen_command.h"
#include "core/debug_hook.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kMasuW = 64;
constexpr int kMasuH = 40;
constexpr int kRetuMax = 12;  // the grid's last column
constexpr uint8_t kOffField = 255;
constexpr int kListTop = 430;
constexpr int kListPitch = 17;
constexpr int kListRows = 8;
constexpr int kMenuTop = 300;
constexpr int kMenuPitch = 16;
constexpr int8_t kHitBetudou = 9;

// Column 0 starts at x -16 and column 12 at x 752.
int Retu_X(int column) {
    return kMasuW * column - 16;
}

// Example: at size class 2, row 3 starts at y 70 + 120 = 190.
int Gyou_Y(int row) {
    return Yasen_Masu_Top(kassen.kibo) + kMasuH * row;
}

// Both edges count, so neighbouring boxes share a border pixel and the first box tested wins
// there.
bool In_Box(int x, int y, int left, int top) {
    return x >= left && x <= left + kMasuW && y >= top && y <= top + kMasuH;
}

// The slots a size class offers: 0 to size class + 2.
int Waku_Count() {
    return std::min<int>(kassen.kibo + 3, kJinkeiWakuCount);
}

// One spot more than slots, capped at the spot table's size: 6 spots at size class 2.
int Ten_Count() {
    return std::min<int>(kassen.kibo + 4, kHaichiTenCount);
}

kassen_butai* Sentaku() {
    return Kassen_Butai_Get(0, kassen.sentaku_butai);
}

// Spots are tested in index order, so with overlapping boxes the lowest index is stored.
int Ten_Hit(int16_t x, int16_t y, int count) {
    for (int i = 0; i < count; ++i) {
        const haichi_ten_rec& t = haichi_ten[i];
        // An unused spot (-1) is no box.
        if (t.x == -1)
            continue;
        if (In_Box(x, y, t.x, t.y)) {
            kassen.haiti_masu = static_cast<int8_t>(i);
            return 1;
        }
    }
    return 0;
}

// With no unit selected nothing changes, the dialogue step included. Otherwise the unit stands at
// row 0, column 11 with spot 0's screen position, counts as placed (turn_joutai 1) and keeps the
// kind: 2 ambush, 3 detached.
void Betudou_Place(uint8_t kind, int8_t step) {
    kassen_butai* u = Sentaku();
    if (u == nullptr)
        return;
    u->map_x = 0;
    u->map_y = kHaitiRetuBetudou;
    u->gamen_x = haichi_ten[0].x;
    u->gamen_y = haichi_ten[0].y;
    u->turn_joutai = 1;
    u->haiti_kind = kind;
    sys_joutai.meirei_bangou = step;
}

// Only ever refuses in the reserve sub-state.
bool Yobi_Refused(const kassen_butai& u) {
    return sys_joutai.sub_state == kYasenSubYobi &&
           (u.map_y == kHaitiRetuBetudou || u.map_x == 0 || u.turn_joutai == 1);
}

}  // namespace

int Yasen_Masu_Top(int kibo) {
    static constexpr int kTop[] = {110, 90, 70, 50, 30};
    return kibo >= 0 && kibo <= 4 ? kTop[kibo] : 0;
}

// Out-of-range arguments are traced and give column 0. Example: depth 2 gives column 9 in
// formations 0 to 2; in formation 3 at size class 2, slot 1 with depth 2 gives 2 + 7 - 1 = 8.
int Yasen_JinkeiWaku_Retu(int formation, int kibo, int slot) {
    if (formation < 0 || formation >= kJinkeiCount || kibo < 0 || kibo >= kKiboCount || slot < 0 ||
        slot >= kJinkeiWakuCount) {
        Debug_Trace_Out("Yasen_JinkeiWaku_Retu", formation, kibo);
        return 0;
    }
    const int depth = jinkei_table[formation][kibo][slot].depth;
    if (formation <= 2)
        return 11 - depth;
    const bool step_back =
        (kibo == 2 && (slot == 1 || slot == 3)) || (kibo == 4 && (slot == 1 || slot == 3 || slot == 5));
    return depth + 7 - (step_back ? 1 : 0);
}

// The size class argument is unused; Gyou_Y reads kassen.kibo. For kind 0 a unit with haiti_kind
// other than 0 keeps its y, so a unit on a spot stays at the spot's height. Kinds above 2 change
// nothing.
void Yasen_Butai_Iti_Set(uint8_t unit, uint8_t /*kibo*/, uint8_t row, uint8_t column, uint8_t kind) {
    const auto x = static_cast<int16_t>(Retu_X(column));
    const auto y = static_cast<int16_t>(Gyou_Y(row));
    if (kind == 0 || kind == 1) {
        kassen_butai* u = Kassen_Butai_Get(kind, unit);
        if (u == nullptr)
            return;
        u->gamen_x = x;
        if (kind == 1 || u->haiti_kind == 0)
            u->gamen_y = y;
    } else if (kind == 2) {
        if (unit >= kHaichiTenCount) {
            Debug_Trace_Out("Yasen_Butai_Iti_Set", unit, kind);
            return;
        }
        haichi_ten[unit] = haichi_ten_rec{x, y};
    }
}

// Columns are scanned outermost, then rows, then slots, so a slot whose row lies past size class +
// 3 can never be hit, and two slots on one cell resolve to the lower index.
int Yasen_HaichiWaku_Hit(int16_t x, int16_t y) {
    const int slots = Waku_Count();
    for (int c = 0; c <= kRetuMax; ++c) {
        for (int r = 0; r <= kassen.kibo + 3; ++r) {
            for (int k = 0; k < slots; ++k) {
                const haichi_waku_rec& w = haichi_waku[k];
                if (w.row == -1 || w.column == -1 || w.row != r || w.column != c)
                    continue;
                if (In_Box(x, y, Retu_X(c), Gyou_Y(r))) {
                    kassen.haiti_masu = static_cast<int8_t>(k);
                    return 1;
                }
            }
        }
    }
    return 0;
}

int Yasen_HaichiTen_Hit(int16_t x, int16_t y) {
    return Ten_Hit(x, y, Ten_Count());
}

// Tests the same spots as Yasen_HaichiTen_Hit.
int Yasen_FukuheiTen_Hit(int16_t x, int16_t y) {
    return Ten_Hit(x, y, Ten_Count());
}

int Yasen_BetsudouTen_Hit(int16_t x, int16_t y) {
    const haichi_ten_rec& t = haichi_ten[0];
    if (t.x == -1 || !In_Box(x, y, t.x, t.y))
        return 0;
    // The detached spot reports 9, not its index 0.
    kassen.haiti_masu = kHitBetudou;
    return 1;
}

// Needs a prior slot hit in kassen.haiti_masu; a slot left out (row -1) is traced and ignored.
void Yasen_HaichiWaku_Set() {
    const int k = kassen.haiti_masu;
    if (k < 0 || k >= kJinkeiWakuCount || haichi_waku[k].row == -1) {
        Debug_Trace_Out("Yasen_HaichiWaku_Set", k, 0);
        return;
    }
    const haichi_waku_rec w = haichi_waku[k];
    const int n = Kassen_ButaiKazu_Get(0);
    // Only the first placed unit already on the slot's row is sent off the field; the column is
    // not compared. That unit may be the selected one, which is then placed again below.
    for (int i = 0; i < n; ++i) {
        kassen_butai& u = kassen.side[0].butai[i];
        if (u.turn_joutai == 1 && u.map_x == static_cast<uint8_t>(w.row)) {
            u.map_x = kOffField;
            u.map_y = 0;
            u.gamen_x = 0;
            u.gamen_y = 0;
            u.turn_joutai = 0;
            u.haiti_kind = 0;
            break;
        }
    }
    kassen_butai* u = Sentaku();
    if (u != nullptr) {
        u->map_x = static_cast<uint8_t>(w.row);
        u->map_y = static_cast<uint8_t>(w.column);
        u->gamen_x = static_cast<int16_t>(Retu_X(w.column));
        u->gamen_y = static_cast<int16_t>(Gyou_Y(w.row));
        u->turn_joutai = 1;
        u->haiti_kind = 0;
    }
    // Runs even when no unit is selected.
    Yasen_HaichiKanryou_Check();
}

void Yasen_Fukuhei_Set() {
    Betudou_Place(2, kHaitiStepFukuhei);
}

void Yasen_Betsudou_Set() {
    Betudou_Place(3, kHaitiStepBetudou);
}

// Example: 3 units at size class 2, with two of the 5 slots left out, offer 3 slots; placing all 3
// units meets both tests. When neither holds the step is left as it is.
void Yasen_HaichiKanryou_Check() {
    const int n = Kassen_ButaiKazu_Get(0);
    int placed = 0;
    for (int i = 0; i < n; ++i)
        placed += kassen.side[0].butai[i].turn_joutai == 1 ? 1 : 0;
    // Only the size class's slots count: a larger battle earlier in the game leaves its further
    // slots in the table, and no click can fill them.
    int offered = 0;
    for (int k = 0; k < Waku_Count(); ++k)
        offered += haichi_waku[k].row != -1 && haichi_waku[k].column != -1 ? 1 : 0;
    if (placed == n || placed == offered)
        sys_joutai.meirei_bangou = kHaitiStepKanryou;
}

// Units are tested in index order; a refused unit ends the search with 0 even when a later unit's
// box also holds the point.
int Yasen_Butai_Hit(int16_t x, int16_t y) {
    const int n = Kassen_ButaiKazu_Get(0);
    for (int i = 0; i < n; ++i) {
        const kassen_butai& u = kassen.side[0].butai[i];
        if (u.map_x == kOffField || !In_Box(x, y, u.gamen_x, u.gamen_y))
            continue;
        if (Yobi_Refused(u))
            return 0;
        kassen.sentaku_butai = static_cast<uint8_t>(i);
        return 1;
    }
    return 0;
}

// Row index is (y - 430) / 17: y 464 gives row 2, that is unit itiran_top + 2. Row 8 and below (y
// 566 on) is beyond the list and usually clears the selection; an empty row of a short list (8
// units or fewer) keeps the current selection. A row with no unit record in a longer list returns
// at once.
void Yasen_ButaiList_Click(int16_t y, uint8_t kind) {
    if (y < kListTop)
        return;
    const int row = (y - kListTop) / kListPitch;
    const int n = Kassen_ButaiKazu_Get(0);
    const int unit = kassen.itiran_top + row;
    const bool beyond = row >= kListRows;
    const bool empty = !beyond && n < kListRows + 1 && unit >= n;
    const kassen_butai* u = beyond || empty ? nullptr : Kassen_Butai_Get(0, unit);
    if (!beyond && !empty && u == nullptr)
        return;
    switch (kind) {
        case 0:
            if (u != nullptr)
                kassen.sentaku_butai = static_cast<uint8_t>(unit);
            break;
        // Ambush: only a unit still off the field can be selected; a placed one clears the
        // selection.
        case 1:
            if (beyond)
                kassen.sentaku_butai = kKassenNasi;
            else if (u != nullptr)
                kassen.sentaku_butai = u->map_x == kOffField ? static_cast<uint8_t>(unit) : kKassenNasi;
            break;
        case 2:
            if (beyond || (u != nullptr && u->map_x != kOffField)) {
                kassen.sentaku_butai = kKassenNasi;
            } else if (u != nullptr) {
                kassen.sentaku_butai = static_cast<uint8_t>(unit);
                // A short list places the detached unit at once; a long one waits for the spot.
                if (n < kListRows + 1) {
                    Yasen_Betsudou_Set();
                    kassen.sentaku_butai = kKassenNasi;
                }
            }
            break;
        // Orders: only a unit on the field is kept. An empty row leaves the previous selection,
        // which then goes through the same reserve check and menu test.
        case 3: {
            if (beyond)
                kassen.sentaku_butai = kKassenNasi;
            else if (u != nullptr)
                kassen.sentaku_butai = u->map_x != kOffField ? static_cast<uint8_t>(unit) : kKassenNasi;
            Yasen_YobiSentaku_Check();
            const kassen_butai* s = Sentaku();
            if (s == nullptr)
                break;
            if (s->turn_joutai == 0)
                Yasen_Command_Kanou(static_cast<int8_t>(kassen.sentaku_butai));
            else
                kassen.sentaku_butai = kKassenNasi;
            break;
        }
        default:
            break;
    }
}

void Yasen_YobiSentaku_Check() {
    if (sys_joutai.sub_state != kYasenSubYobi)
        return;
    const kassen_butai* u = Sentaku();
    if (u != nullptr && Yobi_Refused(*u))
        kassen.sentaku_butai = kKassenNasi;
}

// x is unused; y in band i (300 + 16i up to, not including, 316 + 16i) picks formation i, e.g. y
// 335 picks formation 2. Outside every band the current formation stays.
int Yasen_Jinkei_Preview(int16_t /*x*/, int16_t y) {
    for (int i = 0; i < kJinkeiCount; ++i) {
        if (y >= kMenuTop + kMenuPitch * i && y < kMenuTop + kMenuPitch * (i + 1))
            kassen.jinkei[0] = static_cast<uint8_t>(i);
    }
    const int f = kassen.jinkei[0];
    const int s = kassen.kibo;
    if (f >= kJinkeiCount || s >= kKiboCount) {
        Debug_Trace_Out("Yasen_Jinkei_Preview", f, s);
        return 1;
    }
    // Side 0's units are put on slot j only long enough to take the slot's screen position; their
    // grid fields are set off the field at the end.
    for (int j = 0; j < Waku_Count(); ++j) {
        const int8_t row = jinkei_table[f][s][j].row;
        const auto column = static_cast<int8_t>(Yasen_JinkeiWaku_Retu(f, s, j));
        haichi_waku[j] = haichi_waku_rec{row, column};
        if (kassen_butai* u = Kassen_Butai_Get(0, j)) {
            u->map_x = static_cast<uint8_t>(row);
            u->map_y = static_cast<uint8_t>(column);
        }
        Yasen_Butai_Iti_Set(static_cast<uint8_t>(j), static_cast<uint8_t>(s), static_cast<uint8_t>(row),
                            static_cast<uint8_t>(column), 0);
    }
    const int n1 = std::min(Kassen_ButaiKazu_Get(1), s + 3);
    for (int i = 0; i < n1; ++i) {
        const kassen_butai& u = kassen.side[1].butai[i];
        if (u.map_x != kOffField)
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), static_cast<uint8_t>(s), u.map_x, u.map_y, 1);
    }
    // Yasen_Siya_Clear acts only for unit index 0, so in effect every side 1 seen flag is cleared
    // when side 1's unit 0 stands on a row other than 0 or size class + 4, off-field value 255
    // included.
    if (kassen.sente == 0) {
        const int n = Kassen_ButaiKazu_Get(1);
        for (int i = 0; i < n; ++i) {
            const uint8_t row = kassen.side[1].butai[i].map_x;
            if (row != 0 && row != s + 4)
                Yasen_Siya_Clear(0, static_cast<uint8_t>(i));
        }
    }
    const int n0 = Kassen_ButaiKazu_Get(0);
    for (int i = 0; i < n0; ++i)
        kassen.side[0].butai[i].map_x = kOffField;
    return 1;
}

// The first argument is unused.
void Yasen_Siya_Clear(uint8_t /*ignored*/, uint8_t unit) {
    if (unit != 0)
        return;
    const int n = Kassen_ButaiKazu_Get(1);
    for (int i = 0; i < n; ++i)
        kassen.side[1].butai[i].butai_33 = 0;
}
