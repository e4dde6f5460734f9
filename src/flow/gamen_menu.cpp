// The menu bar and the menus of the main game screen.
#include "flow/gamen_menu.h"

#include <cstring>

#include "cmdscreen/siji_menu.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "commands/bakufu.h"
#include "commands/gaikou_menu.h"
#include "commands/gouzoku.h"
#include "commands/jiin.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_rules.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/meirei_kioku.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "flow/gamen_button.h"
#include "flow/gamen_panel.h"
#include "flow/mouse_dispatch.h"
#include "ui/hit_rect.h"

namespace {

// The battle prompt's step.
constexpr int8_t kStepKassenKakunin = 1;

// The menu bar: button i spans x 8 + 86i to 88 + 86i on rows 576 to 596.
constexpr int kBarY0 = 576;
constexpr int kBarY1 = 596;
constexpr int kBarX0 = 8;
constexpr int kBarPitch = 86;
constexpr int kBarWidth = 80;
// A menu of kind k stands at x 6 + 86(k - 9), 84 wide; its row r at y 566 - 16c + 16r to 16
// further, c being the rows risen so far.
constexpr int kMenuX0 = 6;
constexpr int kMenuWidth = 84;
constexpr int kMenuY0 = 566;
constexpr int kRowHeight = 16;
// The item bytes: the menu's own rows use the first ten, an open submenu's entries the rest.
constexpr int kItemRows = 10;
constexpr int kEntryFirst = 10;
constexpr int kItemBytes = 16;
constexpr int8_t kGreyed = 2;
constexpr int8_t kLit = 1;
constexpr int8_t kPressedNone = -1;
constexpr int8_t kMenuNone = -1;

// Court titles 0 to 2, the three highest: in final-battle mode their holder may not ask the court
// for the fourth row of its menu.
constexpr int8_t kKansTopEnd = 3;

// A submenu: the menu group and the item that opens it, its entries' rows and columns, and the
// item numbers its entries are chosen as.
struct submenu_row {
    int8_t state;
    int8_t group;
    int8_t opener;
    uint8_t count;
    int16_t y0;
    int16_t x0;
    int16_t x1;
    int8_t item_base;
    // The armaments submenus light their entries at rows 2 pixels lower, and in the plots menu 4
    // pixels further right, than the rows a click takes; the drawing decides which it shows.
    int8_t hover_dy;
    int8_t hover_dx;
    // The availability the armaments submenus recompute while they are lit (-1 none).
    int8_t kanou_code;
};

constexpr submenu_row kSubmenus[] = {
    // The system menus: the game entries (the first, 新規開始, is never lit) and the settings.
    {GAME_STATE_NAISEI, 4, 0, 5, 488, 434, 524, 0, 0, 0, -1},
    {GAME_STATE_NAISEI, 4, 1, 2, 536, 434, 524, 0, 0, 0, -1},
    {GAME_STATE_GUNBI, 4, 0, 5, 488, 434, 524, 0, 0, 0, -1},
    {GAME_STATE_GUNBI, 4, 1, 2, 536, 434, 524, 0, 0, 0, -1},
    {GAME_STATE_GAIKOU, 7, 0, 5, 488, 694, 780, 0, 0, 0, -1},
    {GAME_STATE_GAIKOU, 7, 1, 2, 536, 694, 780, 0, 0, 0, -1},
    {GAME_STATE_SENRYAKU, 2, 0, 5, 488, 260, 346, 0, 0, 0, -1},
    {GAME_STATE_SENRYAKU, 2, 1, 2, 536, 260, 346, 0, 0, 0, -1},
    // The nine relation submenus of the diplomacy houses menu.
    {GAME_STATE_GAIKOU, 0, 0, 2, 422, 90, 178, 9, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 1, 5, 438, 90, 178, 11, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 2, 6, 454, 90, 178, 16, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 3, 5, 470, 90, 178, 22, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 4, 3, 486, 90, 178, 27, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 5, 4, 502, 90, 178, 30, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 6, 4, 502, 90, 178, 34, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 7, 3, 518, 90, 178, 38, 0, 0, -1},
    {GAME_STATE_GAIKOU, 0, 8, 2, 534, 90, 178, 41, 0, 0, -1},
    // Armaments: ships and stationing; betrayal and subversion.
    {GAME_STATE_GUNBI, 0, 2, 3, 518, 90, 178, 2, 2, 0, 11},
    {GAME_STATE_GUNBI, 0, 3, 2, 534, 90, 178, 5, 2, 0, 12},
    {GAME_STATE_GUNBI, 2, 3, 2, 518, 260, 348, 3, 2, 4, 13},
    {GAME_STATE_GUNBI, 2, 4, 2, 534, 260, 348, 5, 2, 4, 14},
};

const siji_bar_row* Bar() {
    return Siji_Bar_Get(sys_joutai.game_state);
}

int Bar_Count() {
    const siji_bar_row* bar = Bar();
    return bar != nullptr ? bar->bar_count : 0;
}

bool On_Bar(int i, int x, int y) {
    const int x0 = kBarX0 + kBarPitch * i;
    return In_Range(y, kBarY0, kBarY1) && In_Range(x, x0, x0 + kBarWidth);
}

// Bar button 0 takes the position before the press as well: a release there opens its menu only
// when the press was made on it (the idle pressed-button byte is 0, not none).
bool On_Bar0_Before() {
    return On_Bar(0, mouse_joutai.prev_x, mouse_joutai.prev_y);
}

// The row of the open menu of the group under the pointer, -1 none.
int Menu_Row(int group) {
    const int x0 = kMenuX0 + kBarPitch * group;
    if (!In_Range(mouse_joutai.x, x0, x0 + kMenuWidth))
        return -1;
    const int top = kMenuY0 - kRowHeight * siji_sentaku.menu_opening;
    const int count = siji_sentaku.item_count < kItemRows ? siji_sentaku.item_count : kItemRows;
    for (int r = 0; r < count; ++r) {
        if (In_Range(mouse_joutai.y, top + kRowHeight * r, top + kRowHeight * (r + 1)))
            return r;
    }
    return -1;
}

// The menus whose rows only open submenus: the system menus and the diplomacy houses menu.
bool Opener_Menu(int group) {
    const siji_bar_row* bar = Bar();
    if (bar == nullptr)
        return false;
    return group == bar->system_group || (sys_joutai.game_state == GAME_STATE_GAIKOU && group == 0);
}

// The open menu's group, -1 when no menu panel is open.
int Open_Group() {
    const int kind = siji_sentaku.open_menu;
    if (kind < SIJI_MENU_KIND_FIRST || kind - SIJI_MENU_KIND_FIRST >= Bar_Count())
        return -1;
    return kind - SIJI_MENU_KIND_FIRST;
}

// The submenu of the open menu whose opener is lit, or nullptr.
const submenu_row* Open_Submenu() {
    const int group = Open_Group();
    if (group < 0)
        return nullptr;
    for (const submenu_row& s : kSubmenus) {
        if (s.state == sys_joutai.game_state && s.group == group && siji_sentaku.item_state[s.opener] == kLit)
            return &s;
    }
    return nullptr;
}

// The submenu entry under the pointer, -1 none; `hover` takes the lighting rows.
int Entry_Row(const submenu_row& s, bool hover) {
    const int dy = hover ? s.hover_dy : 0;
    const int dx = hover ? s.hover_dx : 0;
    if (!In_Range(mouse_joutai.x, s.x0 + dx, s.x1 + dx))
        return -1;
    for (int e = 0; e < s.count; ++e) {
        const int top = s.y0 + dy + kRowHeight * e;
        if (In_Range(mouse_joutai.y, top, top + kRowHeight))
            return e;
    }
    return -1;
}

// The first entry of the game submenu (新規開始) belongs to no game in progress.
bool Never_Lit(const submenu_row& s, int entry) {
    const siji_bar_row* bar = Bar();
    return bar != nullptr && s.group == bar->system_group && s.opener == 0 && entry == 0;
}

// Clears every item byte from `first` on that is not greyed, then lights `lit` (-1 none) when it
// is not greyed.
void Light(int first, int lit) {
    for (int i = first; i < kItemBytes; ++i) {
        if (siji_sentaku.item_state[i] != kGreyed)
            siji_sentaku.item_state[i] = 0;
    }
    if (lit >= 0 && siji_sentaku.item_state[lit] != kGreyed)
        siji_sentaku.item_state[lit] = kLit;
}

void Items_Clear() {
    Light(0, -1);
}

void Gaikou_Daimyouk_Kanou() {
    Gamen_Sentaku_Hozon(0);
    Gaikou_DaimyoukMenu_Set();
    Gamen_Sentaku_Hozon(1);
}

// Opens the menu of bar button i: its kind, its rows and their availability.
void Menu_Open(int i) {
    siji_sentaku.open_menu = static_cast<int8_t>(SIJI_MENU_KIND_FIRST + i);
    siji_sentaku.bar_open[i] = 1;
    siji_sentaku.menu_opening = 0;
    siji_sentaku.menu_tick = 0;
    siji_sentaku.item_count = static_cast<int8_t>(Bar()->item_count[i]);
    const siji_bar_row& bar = *Bar();
    if (i == bar.itiran_group || i == bar.system_group) {
        Siji_MenuFlag_Clear();
        return;
    }
    const int8_t state = sys_joutai.game_state;
    if (state == GAME_STATE_NAISEI) {
        if (i == 0)
            Naisei_Menu_Set();
        else if (i == 1)
            Jinji_Menu_Set();
        else if (i == 2)
            Keisyou_Menu_Set();
    } else if (state == GAME_STATE_GAIKOU) {
        switch (i) {
            case 0: {
                siji_sentaku.item_state[0] = 0;
                Gaikou_Daimyouk_Kanou();
                // In final-battle mode the fourth relation row stays greyed.
                if (sys_joutai.final_battle_mode == 1)
                    siji_sentaku.item_state[3] = kGreyed;
                break;
            }
            case 1:
                Gaikou_GouzokuMenu_Set();
                break;
            case 2:
                Gaikou_TozamaMenu_Set();
                break;
            case 3:
                Gaikou_JiinMenu_Set();
                break;
            case 4: {
                Gaikou_TyouteiMenu_Set();
                const int8_t house = sys_joutai.player_house;
                if (sys_joutai.final_battle_mode == 1 && Daimyouk_Id_Valid(house)) {
                    const int8_t title = daimyouk_table[house].court_title;
                    if (title >= 0 && title < kKansTopEnd)
                        siji_sentaku.item_state[3] = kGreyed;
                }
                break;
            }
            case 5:
                Gaikou_BakufuMenu_Set();
                break;
            default:
                break;
        }
    } else {
        // Armaments and strategy: the availability of the menu's own rows.
        Siji_CommandKanou_Set(state, i, 0);
    }
}

// The hover pass over a fully risen menu: at most one item or entry lit.
void Hover_Pass() {
    const int group = Open_Group();
    if (group < 0)
        return;
    const bool gaikou = sys_joutai.game_state == GAME_STATE_GAIKOU;
    const submenu_row* sub = Open_Submenu();
    if (sub != nullptr) {
        if (gaikou && group == 0)
            Gaikou_Daimyouk_Kanou();
        if (sub->kanou_code >= 0 && siji_sentaku.dialog_open == 0)
            Siji_CommandKanou_Set(sys_joutai.game_state, sub->kanou_code, 0);
        const int e = Entry_Row(*sub, true);
        if (e >= 0) {
            Light(kEntryFirst, Never_Lit(*sub, e) ? -1 : kEntryFirst + e);
            return;
        }
        const int r = Menu_Row(group);
        if (r < 0) {
            // Off the menu the opener is lit again, so the submenu stays open.
            Light(0, sub->opener);
            return;
        }
        Light(0, r);
        if (gaikou && group == 0)
            Gaikou_Daimyouk_Kanou();
        return;
    }
    const int r = Menu_Row(group);
    Light(0, r);
    if (gaikou && r >= 0 && group != Bar()->system_group && siji_sentaku.item_state[r] == kLit)
        Gaikou_Daimyouk_Kanou();
}

bool Kassen_Kakunin() {
    const int8_t state = sys_joutai.game_state;
    return (state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT) &&
           sys_joutai.sub_state == SUB_KASSEN_HAPPYOU && sys_joutai.meirei_bangou == kStepKassenKakunin;
}

bool Map_Turn() {
    const int8_t state = sys_joutai.game_state;
    return state != GAME_STATE_KASSEN_SYUTUJIN && state != GAME_STATE_KASSEN_GUNSLOT &&
           sys_joutai.acting_house == sys_joutai.player_house;
}

}  // namespace

void Gamen_Sentaku_Hozon(int restore) {
    // The three cells of the records the houses menu's availability overwrites.
    int8_t& saved_house = meirei_kioku.saved_house;
    uint16_t& saved_cp = meirei_kioku.saved_cp;
    uint32_t& saved_money = meirei_kioku.saved_money;
    if (restore == 0) {
        saved_house = siji_sagyou.target_house;
        saved_cp = siji_sagyou.cp_cost;
        saved_money = gamen_work.slider_amount;
    } else {
        siji_sagyou.target_house = saved_house;
        siji_sagyou.cp_cost = saved_cp;
        gamen_work.slider_amount = saved_money;
    }
}

void Gamen_Menu_LButtonDown() {
    const int n = Bar_Count();
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    int8_t* bar = siji_sentaku.bar_open;
    if (In_Range(y, kBarY0, kBarY1)) {
        const bool press = siji_sentaku.drag_flag == 0 && siji_sentaku.button_held == 1;
        for (int i = 0; i < n; ++i) {
            if (press) {
                if (!On_Bar(i, x, y))
                    continue;
                if (bar[i] != 1) {
                    for (int j = 0; j < n; ++j)
                        bar[j] = 0;
                    bar[i] = 1;
                    siji_sentaku.open_menu = static_cast<int8_t>(i);
                }
                // Pressing the open button drops its menu while the button is held.
                siji_sentaku.pressed_button = static_cast<int8_t>(i);
                siji_sentaku.menu_opening = 0;
                siji_sentaku.item_count = 0;
                Items_Clear();
                click_oto_flag = 1;
                continue;
            }
            if (siji_sentaku.pressed_button != i)
                continue;
            if (bar[i] != 1) {
                const bool on = i == 0 ? On_Bar(0, x, y) && On_Bar0_Before() : On_Bar(i, x, y);
                if (on) {
                    for (int j = 0; j < n; ++j)
                        bar[j] = 0;
                    bar[i] = 1;
                }
            } else {
                bar[i] = On_Bar(i, x, y) ? 1 : 0;
            }
        }
    }
    const int group = Open_Group();
    if (group >= 0 && bar[group] == 1) {
        const int r = Menu_Row(group);
        const bool armaments_ok = sys_joutai.game_state != GAME_STATE_GUNBI || Siji_MenuJoutai_Check() == 1;
        if (r >= 0 && siji_sentaku.item_state[r] != kGreyed && !Opener_Menu(group) && armaments_ok)
            click_oto_flag = 1;
        const submenu_row* sub = Open_Submenu();
        if (sub != nullptr) {
            const int e = Entry_Row(*sub, false);
            if (e >= 0 && siji_sentaku.item_state[kEntryFirst + e] == kLit)
                click_oto_flag = 1;
        }
    }
    Gamen_EndButton_Up();
    if (siji_sentaku.pressed_button == kPressedNone && siji_sentaku.dialog_open == 0) {
        bool any = false;
        for (int i = 0; i < n; ++i)
            any = any || bar[i] == 1;
        if (!any)
            siji_sentaku.open_menu = kMenuNone;
    }
    if (Kassen_Kakunin())
        Gamen_KakuninButton_Click();
    if (Map_Turn())
        Gamen_MapPanel_Down();
}

void Gamen_Menu_LButtonUp() {
    const int n = Bar_Count();
    int8_t* bar = siji_sentaku.bar_open;
    const int group = Open_Group();
    if (group >= 0 && bar[group] == 1) {
        const int r = Menu_Row(group);
        if (r >= 0) {
            if (siji_sentaku.item_state[r] == kGreyed || Opener_Menu(group))
                return;
            if (sys_joutai.game_state == GAME_STATE_GUNBI && Siji_MenuJoutai_Check() != 1)
                return;
            Siji_Menu_Select(static_cast<int8_t>(group), static_cast<int8_t>(r));
            return;
        }
    }
    if (const submenu_row* sub = Open_Submenu()) {
        const int e = Entry_Row(*sub, false);
        if (e >= 0 && siji_sentaku.item_state[kEntryFirst + e] == kLit) {
            Siji_Menu_Select(sub->group, static_cast<int8_t>(sub->item_base + e));
            return;
        }
    }
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    for (int i = 0; i < n; ++i) {
        bar[i] = 0;
        const bool on = i == 0 ? On_Bar(0, x, y) && On_Bar0_Before() : On_Bar(i, x, y);
        if (siji_sentaku.pressed_button == i && on)
            Menu_Open(i);
    }
    bool any = false;
    for (int i = 0; i < n; ++i)
        any = any || bar[i] == 1;
    if (!any)
        siji_sentaku.open_menu = kMenuNone;
    Gamen_EndButton_Up();
    if (siji_sentaku.open_menu == kMenuNone)
        siji_sentaku.pressed_button = kPressedNone;
    if (Kassen_Kakunin())
        Gamen_KakuninButton_Click();
    if (Map_Turn())
        Gamen_MapPanel_Up();
}

void Gamen_Menu_Move() {
    Gamen_MapDrag_Run();
    const bool dragged = siji_sentaku.drag_flag == 1;
    if (siji_sentaku.open_menu == kMenuNone) {
        if (siji_sentaku.button_held == 1)
            Gamen_Menu_LButtonDown();
        if (siji_sentaku.dialog_open == 1 && dragged)
            Siji_Gamen_Click();
        return;
    }
    if (siji_sentaku.menu_opening != siji_sentaku.item_count)
        return;
    if (dragged) {
        Gamen_Menu_LButtonDown();
        if (siji_sentaku.dialog_open == 1) {
            Siji_Gamen_Click();
            const siji_bar_row* bar = Bar();
            if (bar != nullptr && siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST + bar->system_group)
                Gamen_EndButton_Hover();
        }
        return;
    }
    Hover_Pass();
}
