// The menu bar and the rising menu panel.
#include "cmdscreen/siji_menu_panel.h"

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"

namespace {

// Short aliases of the four command phase states; every entry of kButtons, kMenus and kSubmenus is
// keyed by one of them.
constexpr int8_t N = GAME_STATE_NAISEI;
constexpr int8_t G = GAME_STATE_GAIKOU;
constexpr int8_t B = GAME_STATE_GUNBI;
constexpr int8_t S = GAME_STATE_SENRYAKU;

// One entry per phase: the count of group buttons and, for each button k, the left edge of its
// look in the group buttons' region. Siji_MenuButton_Draw places button k at x 8 + 86 x k, so
// naisei's five buttons span x 8 to 352.
constexpr siji_button_def kButtons[] = {
    {N, 5, {160, 240, 320, 0, 80}},
    {G, 8, {240, 320, 400, 560, 160, 480, 0, 80}},
    {B, 5, {160, 240, 320, 0, 80}},
    {S, 3, {400, 0, 80}},
};

// The information and system menus are alike in every phase: only their kind differs.
#define SIJI_ITIRAN_CELLS                  \
    {                                      \
        {0, 316}, {84, 316}, {168, 316}, { \
            252, 316                       \
        }                                  \
    }
#define SIJI_SYSTEM_CELLS \
    {                     \
        {336, 316}, {     \
            420, 316      \
        }                 \
    }

// Each panel is keyed by phase and kind (9 + group): naisei and armaments run kinds 9 to 13,
// diplomacy 9 to 16 and strategy 9 to 11, matching each phase's button count. Only the first
// `rows` cells are drawn, and unused cells of the ten stay {0, 0}.
constexpr siji_menu_def kMenus[] = {
    {N,
     9,
     9,
     {{336, 332},
      {420, 332},
      {504, 332},
      {588, 332},
      {672, 332},
      {0, 348},
      {84, 348},
      {168, 348},
      {252, 348}}},
    {N,
     10,
     10,
     {{336, 348},
      {420, 348},
      {504, 348},
      {588, 348},
      {672, 348},
      {0, 364},
      {84, 364},
      {168, 364},
      {252, 364},
      {336, 364}}},
    {N, 11, 3, {{420, 364}, {504, 364}, {588, 364}}},
    {N, 12, 4, SIJI_ITIRAN_CELLS},
    {N, 13, 2, SIJI_SYSTEM_CELLS},
    {G,
     9,
     9,
     {{252, 348},
      {336, 332},
      {420, 332},
      {504, 332},
      {588, 332},
      {672, 332},
      {0, 348},
      {84, 348},
      {168, 348}}},
    {G, 10, 4, {{84, 364}, {336, 348}, {0, 380}, {84, 380}}},
    {G, 11, 3, {{336, 348}, {168, 380}, {420, 364}}},
    {G, 12, 5, {{336, 348}, {420, 348}, {84, 364}, {504, 332}, {0, 364}}},
    {G, 13, 4, {{252, 380}, {252, 364}, {336, 380}, {420, 380}}},
    {G, 14, 3, {{252, 380}, {504, 380}, {588, 380}}},
    {G, 15, 4, SIJI_ITIRAN_CELLS},
    {G, 16, 2, SIJI_SYSTEM_CELLS},
    {B, 9, 4, {{336, 332}, {420, 332}, {504, 332}, {588, 332}}},
    {B, 10, 4, {{672, 332}, {0, 348}, {84, 348}, {168, 348}}},
    {B, 11, 6, {{252, 348}, {336, 348}, {420, 348}, {504, 348}, {588, 348}, {672, 348}}},
    {B, 12, 4, SIJI_ITIRAN_CELLS},
    {B, 13, 2, SIJI_SYSTEM_CELLS},
    {S, 9, 3, {{0, 380}, {84, 380}, {168, 380}}},
    {S, 10, 4, SIJI_ITIRAN_CELLS},
    {S, 11, 2, SIJI_SYSTEM_CELLS},
};

#undef SIJI_ITIRAN_CELLS
#undef SIJI_SYSTEM_CELLS

// A submenu that rises with the panel: its top cap T and first row F below the panel's first row,
// the bottom cap right under its last row.
constexpr siji_submenu_def Rising(int8_t state, int8_t kind, int8_t parent, int8_t code, int16_t cap_x,
                                  uint8_t rows, int16_t t, int16_t f,
                                  std::initializer_list<siji_menu_cell> cells) {
    // row_x stands two pixels right of the cap, the bottom cap sits right under the last row, and
    // k_first 0 with k_end rows draws every row. For example, rows 5 and f 16 put the bottom cap
    // at 16 + 80 = 96 below the panel's first row.
    siji_submenu_def d{state,  kind,
                       parent, code,
                       cap_x,  static_cast<int16_t>(cap_x + 2),
                       true,   t,
                       f,      static_cast<int16_t>(f + kSijiItemH * rows),
                       0,      rows,
                       {}};
    // Cells are copied in order into cell[6], so the list may hold at most six, and slots past the
    // list stay {0, 0}.
    int k = 0;
    for (const siji_menu_cell& c : cells)
        d.cell[k++] = c;
    return d;
}

// The system submenus stand at fixed heights: under the first parent the game entries, whose
// first row (新規開始) is never drawn during a game, under the second the settings.
constexpr siji_submenu_def System1(int8_t state, int8_t kind, int16_t cap_x) {
    // k_first 1 skips cell 0, so rows 1 to 4 are drawn at screen y 488 + 16 x k (504 to 552) and
    // read item bytes 11 to 14.
    return {state,
            kind,
            0,
            -1,
            cap_x,
            static_cast<int16_t>(cap_x + 2),
            false,
            498,
            488,
            566,
            1,
            5,
            {{0, 0}, {588, 316}, {672, 316}, {0, 332}, {84, 332}}};
}
// Parent 1, no availability code, fixed rows 0 and 1 at screen y 536 and 552, read from item bytes
// 10 and 11.
constexpr siji_submenu_def System2(int8_t state, int8_t kind, int16_t cap_x) {
    return {state, kind, 1,   -1, cap_x, static_cast<int16_t>(cap_x + 2), false,
            526,   536,  566, 0,  2,     {{168, 332}, {252, 332}}};
}

// These caps stand just right of the panels of group 0 (x 4, rows ending at 90) and group 2 (x
// 176, rows ending at 262). In the same way, the system caps 436, 696 and 264 follow the panels of
// kinds 13, 16 and 11.
constexpr int16_t kRelationCapX = 94;
constexpr int16_t kPlotsCapX = 266;

// Submenu_Find takes the first entry matching phase, kind and parent. Diplomacy kind 9 has one
// relation submenu for each of its nine rows. For a rising entry, parent j's row sits at the
// panel's base + 16 x j, so parent 1's submenu starts level with it at 16, with its cap at 10.
constexpr siji_submenu_def kSubmenus[] = {
    // The relation submenus of the diplomacy houses menu.
    Rising(G, 9, 0, -1, kRelationCapX, 2, -8, 0, {{84, 364}, {168, 364}}),
    Rising(G, 9, 1, -1, kRelationCapX, 5, 10, 16,
           {{336, 348}, {420, 348}, {420, 332}, {504, 348}, {588, 348}}),
    Rising(G, 9, 2, -1, kRelationCapX, 6, 26, 32,
           {{336, 348}, {420, 348}, {504, 332}, {504, 348}, {588, 348}, {0, 364}}),
    Rising(G, 9, 3, -1, kRelationCapX, 5, 42, 48, {{336, 348}, {420, 348}, {504, 348}, {588, 348}, {0, 364}}),
    Rising(G, 9, 4, -1, kRelationCapX, 3, 58, 64, {{336, 348}, {420, 348}, {336, 364}}),
    Rising(G, 9, 5, -1, kRelationCapX, 4, 74, 80, {{336, 348}, {420, 348}, {672, 348}, {504, 364}}),
    Rising(G, 9, 6, -1, kRelationCapX, 4, 74, 80, {{336, 348}, {420, 348}, {588, 364}, {672, 348}}),
    Rising(G, 9, 7, -1, kRelationCapX, 3, 90, 96, {{336, 348}, {420, 348}, {672, 348}}),
    Rising(G, 9, 8, -1, kRelationCapX, 2, 106, 112, {{336, 348}, {672, 364}}),
    // Armaments: ships and stationing; betrayal and subversion.
    Rising(B, 9, 2, 11, kRelationCapX, 3, 8, 16, {{0, 364}, {84, 364}, {168, 364}}),
    Rising(B, 9, 3, 12, kRelationCapX, 2, 24, 32, {{252, 364}, {336, 364}}),
    Rising(B, 11, 3, 13, kPlotsCapX, 2, 40, 48, {{420, 364}, {504, 364}}),
    Rising(B, 11, 4, 14, kPlotsCapX, 2, 56, 64, {{588, 364}, {672, 364}}),
    // The system menus.
    System1(N, 13, 436),
    System2(N, 13, 436),
    System1(B, 13, 436),
    System2(B, 13, 436),
    System1(G, 16, 696),
    System2(G, 16, 696),
    System1(S, 11, 264),
    System2(S, 11, 264),
};

// The panel's bottom: its last row ends there whatever the rows risen so far.
constexpr int kPanelBottom = 566;
// The panel's top cap is drawn 8 pixels above its first row.
constexpr int kTopCapAbove = 8;
constexpr int kBarX0 = 8;
// Group buttons lie at x 8 + 86 x k on y 576, and the panel of group k at x 4 + 86 x k, 4 pixels
// left of its button.
constexpr int kBarPitch = 86;
constexpr int kBarY = 576;
constexpr int kPanelX0 = 4;
// Item states: 0 normal, 1 lit (its submenu shown); any other draws greyed.
constexpr int8_t kItemNormal = 0;
constexpr int8_t kItemLit = 1;
constexpr int kSubItemFirst = 10;  // item byte of submenu row k: 10 + k

// Relies on naisei through senryaku being a contiguous range of state numbers.
bool Command_Phase(int8_t state) {
    return state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU;
}

// Look 0 is normal and 1 is lit; any other state byte draws look 2, greyed.
void Item_Draw(int x, int y, const siji_menu_cell& c, int8_t item_state) {
    Siji_Kit_Blt(x, y, Siji_MenuCell_Rect(c, item_state == kItemNormal ? 0 : item_state == kItemLit ? 1 : 2));
}

// Linear scan; nullptr when the lit row has no submenu, and then nothing beside it is drawn.
const siji_submenu_def* Submenu_Find(int8_t state, int8_t kind, int parent) {
    for (const siji_submenu_def& d : kSubmenus) {
        if (d.game_state == state && d.kind == kind && d.parent == parent)
            return &d;
    }
    return nullptr;
}

// An armaments submenu calls siji_commandkanou_set with its code each time it is drawn, before its
// rows read their item bytes 10 + k.
void Submenu_Draw(const siji_submenu_def& d, int base) {
    if (d.kanou_code >= 0)
        siji_calls.siji_commandkanou_set(d.game_state, d.kanou_code, 0);
    // Rising submenus follow the panel's current first row; fixed ones use screen y directly.
    const int origin = d.rising ? base : 0;
    Siji_Kit_Blt(d.cap_x, origin + d.top_cap_y, RYOUIKI_KIT_CAP_TOP, 0, true);
    Siji_Kit_Blt(d.cap_x, origin + d.bottom_cap_y, RYOUIKI_KIT_CAP_BOTTOM, 0, true);
    for (int k = d.k_first; k < d.k_end; ++k)
        Item_Draw(d.row_x, origin + d.row0_y + kSijiItemH * k, d.cell[k],
                  siji_sentaku.item_state[kSubItemFirst + k]);
}

}  // namespace

// The look's row offset is the region's top for that look minus its top with no look given, added
// to the cell's own sy. The result is always 84 by 16.
gazou_rect Siji_MenuCell_Rect(siji_menu_cell c, int look) {
    const gazou_rect grid = Gazou_Ryouiki(RYOUIKI_KIT_MENU_CELLS, look);
    const int16_t top = static_cast<int16_t>(grid.top - Gazou_Ryouiki(RYOUIKI_KIT_MENU_CELLS).top + c.sy);
    return {c.sx, top, static_cast<int16_t>(c.sx + kSijiItemW), static_cast<int16_t>(top + kSijiItemH)};
}

// Only the vertical extent depends on the look; the width is always 80 from sx.
gazou_rect Siji_GroupButton_Rect(int16_t sx, int look) {
    const gazou_rect row = Gazou_Ryouiki(RYOUIKI_KIT_GROUP_BUTTONS, look);
    return {sx, row.top, static_cast<int16_t>(sx + kSijiButtonW), row.bottom};
}

std::span<const siji_button_def> Siji_Button_Defs() {
    return kButtons;
}

std::span<const siji_menu_def> Siji_Menu_Defs() {
    return kMenus;
}

std::span<const siji_submenu_def> Siji_Submenu_Defs() {
    return kSubmenus;
}

// A button shows pressed while its bar_open byte is nonzero. The panel is drawn afterwards in
// every state, so the rise counter advances even outside the command phases.
void Siji_MenuButton_Draw() {
    const int8_t state = sys_joutai.game_state;
    for (const siji_button_def& b : kButtons) {
        if (b.game_state != state)
            continue;
        for (int k = 0; k < b.count; ++k) {
            Siji_Kit_Blt(kBarX0 + kBarPitch * k, kBarY,
                         Siji_GroupButton_Rect(b.sx[k], siji_sentaku.bar_open[k] == 0 ? 0 : 1));
        }
    }
    Siji_MenuPanel_Draw();
}

void Siji_MenuPanel_Draw() {
    // One more row each frame, from the first frame on, until every row is shown.
    if (siji_sentaku.menu_opening != siji_sentaku.item_count) {
        // menu_tick returns to 0 as soon as it reaches 1, so every call while the counts differ
        // raises one row.
        ++siji_sentaku.menu_tick;
        if (siji_sentaku.menu_tick == 1) {
            ++siji_sentaku.menu_opening;
            siji_sentaku.menu_tick = 0;
        }
    }
    // The rise above runs before this check, so it also runs in states with no panel.
    const int8_t state = sys_joutai.game_state;
    if (!Command_Phase(state))
        return;
    const int8_t kind = siji_sentaku.open_menu;
    const siji_menu_def* menu = nullptr;
    // When several entries match, the last one wins. A kind with no entry for the phase, such as
    // no menu open, draws nothing.
    for (const siji_menu_def& m : kMenus) {
        if (m.game_state == state && m.kind == kind)
            menu = &m;
    }
    if (menu == nullptr)
        return;
    // base is the first row's y. For example, with 3 rows risen, base = 566 - 48 = 518: the top
    // cap sits at 510, rows at 518, 534 and 550, and the bottom cap at 566.
    const int c = siji_sentaku.menu_opening;
    // For example, kind 11 gives x = 4 + 86 x 2 = 176.
    const int x = kPanelX0 + kBarPitch * (kind - SIJI_MENU_KIND_FIRST);
    const int base = kPanelBottom - kSijiItemH * c;
    Siji_Kit_Blt(x, base - kTopCapAbove, RYOUIKI_KIT_CAP_TOP, 0, true);
    Siji_Kit_Blt(x, kPanelBottom, RYOUIKI_KIT_CAP_BOTTOM, 0, true);
    // Rows beyond the count stored at the opening, or beyond the menu's own rows, are never drawn.
    const int n = siji_sentaku.item_count < menu->rows ? siji_sentaku.item_count : menu->rows;
    // The bound j < c keeps rows not yet risen hidden.
    for (int j = 0; j < n && j < c; ++j) {
        const int8_t item = siji_sentaku.item_state[j];
        Item_Draw(x + 2, base + kSijiItemH * j, menu->cell[j], item);
        if (item == kItemLit) {
            // The submenu is drawn right after its lit row and receives the same base, so rising
            // submenus move with the panel.
            if (const siji_submenu_def* sub = Submenu_Find(state, kind, j))
                Submenu_Draw(*sub, base);
        }
    }
}
