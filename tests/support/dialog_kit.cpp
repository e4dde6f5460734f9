// The dialog test kit.
#include "support/dialog_kit.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_menu.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/bitmap_load.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "platform/cp932.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "screens_military/gunbi_gamen.h"
#include "shell/service_calls.h"
#include "shell/winmain.h"

namespace kit {

namespace {

// Each event is handed straight to Sys_WndProc in one call; value carries the wheel amount and is
// 0 for button and move events.
void Send(plat::EventKind kind, int x, int y, int value = 0) {
    Sys_WndProc(plat::Event{kind, x, y, value});
}

// The menus: bar button g at x 8 + 86g to 88 + 86g on rows 576 to 596, the menu of group g at
// x 6 + 86g, its risen rows 16 pixels high ending at y 566.
constexpr int kBarY = 586;
constexpr int kMenuBottom = 566;
constexpr int kRowHeight = 16;

// The hit test's answer at a point, the pointer put back as it was.
// The province hit test also notes whether the inset of province 0 was hit: a probe leaves that
// as it was too, so a game looked at by the kit plays on as one played by its input alone.
template <typename Hit>
auto Probe(int x, int y, Hit hit) {
    // Saved before the hit test runs with the pointer at (x, y). Restoring the pointer and
    // bunkatu_bubun afterwards keeps a probe from changing what the next real click hits.
    const int16_t sx = mouse_joutai.x;
    const int16_t sy = mouse_joutai.y;
    const uint8_t inset = bunkatu_bubun;
    mouse_joutai.x = static_cast<int16_t>(x);
    mouse_joutai.y = static_cast<int16_t>(y);
    auto r = hit();
    mouse_joutai.x = sx;
    mouse_joutai.y = sy;
    bunkatu_bubun = inset;
    return r;
}

// The slot of sys_joutai.font that holds the logged font id, 0 to 5; -1 when the id is none of the
// six.
int Font_Index(uint32_t id) {
    for (int i = 0; i < 6; ++i) {
        if (sys_joutai.font[i] == id)
            return i;
    }
    return -1;
}

}  // namespace

void Move(int x, int y) {
    Send(plat::EventKind::MouseMove, x, y);
}
void Press(int x, int y) {
    Send(plat::EventKind::LDown, x, y);
}
void Release(int x, int y) {
    Send(plat::EventKind::LUp, x, y);
}
// The move comes first, so the window procedure sees the pointer at the point before the button
// goes down.
void Click(int x, int y) {
    Move(x, y);
    Press(x, y);
    Release(x, y);
}
// Intermediate points use integer division: from (0,0) to (10,0) in 4 steps, the moves go to x 2,
// 5, 7 and 10. With steps 0, only the press at the first point and the release at the second are
// sent.
void Drag(int x0, int y0, int x1, int y1, int steps) {
    Move(x0, y0);
    Press(x0, y0);
    for (int i = 1; i <= steps; ++i)
        Move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    Release(x1, y1);
}
// After the move, only the right button's down event is sent.
void Right_Click(int x, int y) {
    Move(x, y);
    Send(plat::EventKind::RDown, x, y);
}
// The value sent is 120 per notch: 2 notches send 240 and -1 sends -120, always at point (0,0).
void Wheel(int notches) {
    Send(plat::EventKind::Wheel, 0, 0, 120 * notches);
}

// x 48 + 86g is the middle of button g's span, 8 + 86g to 88 + 86g, so group 2 is clicked at (220,
// 586).
point Bar_Point(int group) {
    return {48 + 86 * group, kBarY};
}

// Reads siji_sentaku.item_count, so the point is right only once the group's menu is open. The
// rows end at y 566: with 5 items, row 0's middle is 566 - 80 + 8 = 494 and row 4's is 558.
point Menu_Row_Point(int group, int row) {
    const int rows = siji_sentaku.item_count;
    return {48 + 86 * group, kMenuBottom - kRowHeight * rows + kRowHeight * row + 8};
}

// Rows are 16 pixels high from y 118, so row 2 is clicked at (600, 157).
point Row_Point(int row) {
    return {600, 118 + 16 * row + 7};
}

// Scans the province piece's box, shifted down by MAP_VIEW_TOP, row by row from its top left. It
// returns the first point the province hit test gives to the province, and to that part when part
// is 0 or 1.
std::optional<point> Kuni_Point(int province, int part) {
    if (province < 0 || province >= KUNI_PIECE_COUNT)
        return std::nullopt;
    const auto hit = [&] { return Map_Kuni_HitTest() == province && (part < 0 || bunkatu_bubun == part); };
    const kuni_piece_row& r = Kuni_Piece_Rows()[province];
    for (int y = r.y + MAP_VIEW_TOP; y <= r.y + MAP_VIEW_TOP + (r.bottom - r.top); ++y) {
        for (int x = r.x; x <= r.x + (r.right - r.left); ++x) {
            if (Probe(x, y, hit))
                return point{x, y};
        }
    }
    // The inset of province 0 lies outside its piece's box.
    for (int y = MAP_VIEW_TOP; province == 0 && part != 0 && y < 575; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (Probe(x, y, hit))
                return point{x, y};
        }
    }
    return std::nullopt;
}

std::optional<point> Siro_Point(int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return std::nullopt;
    // The castle hit test is asked about map_gamen.current_province, the province the map is
    // showing.
    const int kuni = map_gamen.current_province;
    // The centre of the mark first, then every point of the mark's square.
    const map_zahyou at = siro_mark_zahyou[castle];
    // The mark's stored coordinates are offset by 16 on both axes and moved down by MAP_VIEW_TOP
    // into screen rows; that point is tried first.
    const int cx = at.x + 16;
    const int cy = at.y + MAP_VIEW_TOP + 16;
    if (Probe(cx, cy, [&] { return Map_Siro_HitTest(cx, cy, kuni); }) == castle)
        return point{cx, cy};
    // If the centre fails, every point of the map view, 1 to MAP_VIEW_SIDE on each axis, is tried
    // row by row.
    for (int y = MAP_VIEW_TOP + 1; y <= MAP_VIEW_TOP + MAP_VIEW_SIDE; ++y) {
        for (int x = 1; x <= MAP_VIEW_SIDE; ++x) {
            if (Probe(x, y, [&] { return Map_Siro_HitTest(x, y, kuni); }) == castle)
                return point{x, y};
        }
    }
    return std::nullopt;
}

// The answer depends on siji_sagyou.siji_step, the armaments table's row for
// sys_joutai.meirei_bangou, and dialog_phase as the pass. An empty candidate list, or a point the
// hit test never gives, leads to No (kIie).
std::optional<input> Gunbi_Next_Input() {
    if (siji_sentaku.dialog_open != 1)
        return std::nullopt;
    const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
    if (row == nullptr)
        return std::nullopt;
    const uint8_t pass = gamen_work.dialog_phase;
    const bool slider_list = row->syurui == GUNBI_SYURUI_BOSYUU || row->syurui == GUNBI_SYURUI_TEPPOU;
    switch (siji_sagyou.siji_step) {
        case 0: {
            if (siji_sagyou.province_count <= 0)
                return input{false, kIie};
            const std::optional<point> p = Kuni_Point(siji_sagyou.province_list[0]);
            return p ? input{false, *p} : input{false, kIie};
        }
        case 1: {
            if (row->syurui == GUNBI_SYURUI_HUSIN)
                return input{false, Row_Point(0)};
            // On pass 0, the plot commands take a target castle from the second castle list; other
            // commands, and later passes, use the first list.
            const bool taisyou =
                pass == 0 && (row->syurui == GUNBI_SYURUI_SIRO_BOURYAKU ||
                              row->syurui == GUNBI_SYURUI_NAIOU || row->syurui == GUNBI_SYURUI_TYOURYAKU);
            const int16_t count = taisyou ? siji_sagyou.castle_count2 : siji_sagyou.castle_count;
            if (count <= 0)
                return input{false, kIie};
            const std::optional<point> p =
                Siro_Point(taisyou ? siji_sagyou.castle_list2[0] : siji_sagyou.castle_list[0]);
            return p ? input{false, *p} : input{false, kIie};
        }
        case 2:
            // Recruitment and guns, on the first pass with no amount set yet: the slider end is
            // clicked while slider_pos is below 200. Once slider_pos is 200 or more and the amount
            // is still 0, the walk gives No.
            if (slider_list && pass == 0 && gamen_work.slider_amount == 0)
                return input{false, gamen_work.slider_pos >= 200 ? kIie : kSliderEnd};
            return input{false, Row_Point(0)};
        case 3:
            return input{false, kHai};
        case 4:
            // Step 4 also pushes the slider to its end first, then confirms with Yes only if that
            // gave a non-zero amount.
            if (gamen_work.slider_pos < 200)
                return input{false, kSliderEnd};
            return input{false, gamen_work.slider_amount != 0 ? kHai : kIie};
        default:
            return std::nullopt;
    }
}

namespace {

// The menu rows that open a submenu of commands: where its entries lie (a click takes x0 on, the
// lighting dx further right and 2 lower) and the item its first entry is chosen as.
struct submenu {
    int8_t state;
    int group;
    int row;
    int entries;
    int y0;
    int x0;
    int8_t item_base;
};
// Searched by Command_Menu_Path. An item belongs to an entry when item_base <= item < item_base +
// entries, so diplomacy group 0's row 1 covers items 11 to 15.
constexpr submenu kSubmenus[] = {
    {GAME_STATE_GAIKOU, 0, 0, 2, 422, 90, 9},  {GAME_STATE_GAIKOU, 0, 1, 5, 438, 90, 11},
    {GAME_STATE_GAIKOU, 0, 2, 6, 454, 90, 16}, {GAME_STATE_GAIKOU, 0, 3, 5, 470, 90, 22},
    {GAME_STATE_GAIKOU, 0, 4, 3, 486, 90, 27}, {GAME_STATE_GAIKOU, 0, 5, 4, 502, 90, 30},
    {GAME_STATE_GAIKOU, 0, 6, 4, 502, 90, 34}, {GAME_STATE_GAIKOU, 0, 7, 3, 518, 90, 38},
    {GAME_STATE_GAIKOU, 0, 8, 2, 534, 90, 41}, {GAME_STATE_GUNBI, 0, 2, 3, 518, 90, 2},
    {GAME_STATE_GUNBI, 0, 3, 2, 534, 90, 5},   {GAME_STATE_GUNBI, 2, 3, 2, 518, 260, 3},
    {GAME_STATE_GUNBI, 2, 4, 2, 534, 260, 5},
};
// The armaments plots' row 5 (隣国不穏化) is chosen as item 7.
constexpr int8_t kGunbiHuonRow = 5;
constexpr int8_t kGunbiHuonItem = 7;

}  // namespace

// With no matching submenu, the item number is the row itself. A match replaces it: diplomacy,
// group 0, item 13 falls in the submenu based at 11, giving row 1, entry 2 and a click at (100,
// 438 + 32 + 8 = 478).
menu_path Command_Menu_Path(int8_t state, int group, int item) {
    menu_path out;
    out.row = item;
    for (const submenu& s : kSubmenus) {
        if (s.state == state && s.group == group && item >= s.item_base && item < s.item_base + s.entries) {
            out.row = s.row;
            out.entry = item - s.item_base;
            out.entry_at = {s.x0 + 10, s.y0 + 16 * out.entry + 8};
        }
    }
    // The armaments plots' item 7 is a plain row whose index differs from its item number, so it
    // is mapped on its own.
    if (state == GAME_STATE_GUNBI && group == 2 && item == kGunbiHuonItem)
        out.row = kGunbiHuonRow;
    return out;
}

// Turns text logging on and clears the call log so that only the drawing's own calls are read,
// then turns logging off again.
std::vector<text> Texts(const std::function<void()>& draw) {
    plat::headless::log_texts(true);
    plat::headless::clear_call_log();
    draw();
    std::vector<text> out;
    for (const std::string& line : plat::headless::call_log()) {
        // "text FONT X,Y R,G,B <utf8>"
        if (line.rfind("text ", 0) != 0)
            continue;
        text t;
        unsigned long font = 0;
        int used = 0;
        // %n gives the offset just after the colour. A line with fewer than six fields, or with
        // nothing after that offset, is skipped.
        if (std::sscanf(line.c_str(), "text %lu %d,%d %d,%d,%d%n", &font, &t.x, &t.y, &t.r, &t.g, &t.b,
                        &used) < 6 ||
            static_cast<size_t>(used) >= line.size())
            continue;
        t.font = Font_Index(static_cast<uint32_t>(font));
        // The text follows one space; its own leading spaces are part of it.
        t.bytes = plat::utf8_to_cp932(line.substr(static_cast<size_t>(used) + 1));
        out.push_back(t);
    }
    plat::headless::log_texts(false);
    return out;
}

// Same logging steps as Texts; blit lines are kept whole, in call order.
std::vector<std::string> Blits(const std::function<void()>& draw) {
    plat::headless::log_blits(true);
    plat::headless::clear_call_log();
    draw();
    std::vector<std::string> out;
    for (const std::string& line : plat::headless::call_log()) {
        if (line.rfind("blit ", 0) == 0)
            out.push_back(line);
    }
    plat::headless::log_blits(false);
    return out;
}

const text* Text_At(const std::vector<text>& texts, int x, int y) {
    for (const text& t : texts) {
        if (t.x == x && t.y == y)
            return &t;
    }
    return nullptr;
}

std::vector<std::string> Lines(const std::vector<text>& texts) {
    std::vector<std::string> out;
    for (const text& t : texts) {
        if (t.x == 8 && t.y == 580)
            out.push_back(t.bytes);
    }
    return out;
}

// Copies each registered table's bytes in the registry's order. Snapshot_Put and Snapshot_Diff
// rely on that order to match copies back to tables by position.
snapshot Snapshot_Take() {
    snapshot s;
    s.random = plat::rand_state();
    for (const TableEntry& e : Table_Registry()) {
        const auto* p = static_cast<const uint8_t*>(e.data);
        s.tables.emplace_back(p, p + e.bytes);
    }
    return s;
}

// A copy is written back only when the snapshot has an entry at that position and its size still
// matches the table; other tables keep their present bytes.
void Snapshot_Put(const snapshot& s) {
    plat::rand_set_state(s.random);
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        // The system record's first bytes are the running program's window, context and fonts,
        // which a load keeps too.
        const size_t keep = e.data == &sys_joutai ? kSysJoutaiProgramBytes : 0;
        if (i < s.tables.size() && s.tables[i].size() == e.bytes)
            std::memcpy(static_cast<uint8_t*>(e.data) + keep, s.tables[i].data() + keep, e.bytes - keep);
        ++i;
    }
}

// Tables are compared by position; a table beyond either snapshot's length is never named.
std::vector<std::string> Snapshot_Diff(const snapshot& a, const snapshot& b) {
    std::vector<std::string> out;
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        if (i < a.tables.size() && i < b.tables.size() && a.tables[i] != b.tables[i])
            out.emplace_back(e.name);
        ++i;
    }
    return out;
}

}  // namespace kit

// Call_Tables_Reset runs after the base fixture's setup and again before its teardown, so each
// test starts and ends with the call tables reset.
void DialogKitTest::SetUp() {
    TurnGameTest::SetUp();
    Call_Tables_Reset();
}

void DialogKitTest::TearDown() {
    Call_Tables_Reset();
    TurnGameTest::TearDown();
}

// Answers the update phase's questions first, then runs one frame; Steps(n) repeats this n times.
void DialogKitTest::Step() {
    Update_Questions_Answer();
    Frame();
}

void DialogKitTest::Steps(int n) {
    for (int i = 0; i < n; ++i)
        Step();
}

// The state is checked before each frame, so this returns true without a frame when the player
// already acts in it. When he acts in another phase with no dialog open, the end-of-phase button
// is clicked and then the frame runs.
bool DialogKitTest::Player_Until(int state, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (Player_Acts() && sys_joutai.game_state == state)
            return true;
        if (Player_Acts() && siji_sentaku.dialog_open == 0)
            kit::Click(kit::kOwari);
        Step();
    }
    return false;
}

bool DialogKitTest::Player_Turn(int scenario, uint32_t seed, int8_t house, int state) {
    struct played {
        int scenario;
        uint32_t seed;
        int8_t house;
        int state;
        kit::snapshot tables;
    };
    // Static, so it lasts across every test in the program. Entries are keyed on scenario, seed,
    // house and state, and only the first play of a key is stored.
    static std::vector<played> cache;
    // The pictures the title screen loads, which the game keeps (the castle markers among them).
    if (Gazou_Taitoru_Reload() == 0)
        return false;
    // Game_Start runs even for a cached key; the snapshot is then written over the tables it set
    // up.
    Game_Start(scenario, seed, house);
    for (const played& p : cache) {
        if (p.scenario != scenario || p.seed != seed || p.house != house || p.state != state)
            continue;
        kit::Snapshot_Put(p.tables);
        // The pictures depend on the player house's rank, read from the tables just put back.
        const int rank = daimyouk_table[sys_joutai.player_house].rank;
        if (Gazou_Kit_Load(rank, 0) == 0 || Gazou_Wall_Load(rank) == 0)
            return false;
        Map_Kuni_Load(map_gamen.current_province);
        return true;
    }
    // The first turn's update phase (the naval step shows each sea's result for 2 s) and the
    // computer houses' diplomacy postings before the player's own phase take over 8000 frames in
    // the demo scenarios.
    if (!Player_Until(state, 30000))
        return false;
    cache.push_back({scenario, seed, house, state, kit::Snapshot_Take()});
    return true;
}

// Checks before each frame, so a menu that has already risen returns at once. The menu has risen
// when open_menu names this group and menu_opening has reached a non-zero item_count; false after
// 100 frames.
bool DialogKitTest::Menu_Open(int group) {
    kit::Click(kit::Bar_Point(group));
    for (int i = 0; i < 100; ++i) {
        if (siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST + group &&
            siji_sentaku.menu_opening == siji_sentaku.item_count && siji_sentaku.item_count > 0)
            return true;
        Step();
    }
    return false;
}

bool DialogKitTest::Command_Open(int group, int item) {
    // The path is worked out from the game state as it stands before the menu opens.
    const kit::menu_path m = kit::Command_Menu_Path(sys_joutai.game_state, group, item);
    if (!Menu_Open(group))
        return false;
    const kit::point p = kit::Menu_Row_Point(group, m.row);
    // The pointer goes over the row first; for a submenu, the entry is then pointed at before its
    // state is read.
    kit::Move(p.x, p.y);
    if (m.entry < 0) {
        // A click needs item_state 1; a plain row's state is read at its row index.
        if (siji_sentaku.item_state[m.row] != 1)
            return false;
        kit::Click(p);
        return siji_sentaku.dialog_open == 1;
    }
    kit::Move(m.entry_at.x, m.entry_at.y);
    // Submenu entries' states are read at index 10 + entry.
    if (siji_sentaku.item_state[10 + m.entry] != 1)
        return false;
    kit::Click(m.entry_at);
    return siji_sentaku.dialog_open == 1;
}
