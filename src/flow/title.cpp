// The title menu (continue, the three scenarios, options), the options screen with its rule
// switches, and the right button of the save slots and the house choice.
#include "flow/title.h"

#include <iterator>

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/syscmt.h"
#include "flow/save_file.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "ui/hit_rect.h"

namespace {

// Work surfaces of the title screens: the button sheet and the background.
constexpr int kSheet = 0;
constexpr int kBack = 4;
constexpr int kFont = 1;

// The lit looks of the sheet's two-look pieces.
constexpr int kLit = 1;

void Sheet_Blt(int x, int y, gazou_ryouiki_id id, int look = 0) {
    Gamen_Ryouiki_Blt(x, y, kSheet, id, look);
}

void Text(const char* text, int x, int y, bool lit) {
    const int c = lit ? 255 : 128;
    Moji_Text_Out(text, x, y, kFont, c, c, c);
}

// A comment slot may fill its width without a terminator.
template <size_t N>
void Field_Text(const char (&field)[N], int x, int y, bool lit) {
    char text[N + 1];
    Namae_Field_Copy(text, field, N);
    Text(text, x, y, lit);
}

// ---- the title menu ----

// The items' numbers are the scene-change codes they request.
constexpr int8_t kItemContinue = 0;
constexpr int8_t kItemScenario1 = 1;
constexpr int8_t kItemOption = 4;
constexpr int kMenuX = 104;
constexpr int kMenuItemY[] = {168, 252, 332, 412, 496};
constexpr int kMenuHitX0 = 104;
constexpr int kMenuHitX1 = 696;
// The hover bands by item; the gaps between them hover nothing.
struct Band {
    int top;
    int bottom;
};
constexpr Band kMenuBand[] = {{169, 248}, {253, 332}, {333, 412}, {413, 492}, {497, 572}};
// A press counts within these bounds, by the number of scenarios offered.
constexpr int kClickX0 = 88;
constexpr int kClickX1 = 712;

bool Menu_Click_Live() {
    if (!In_Range(mouse_joutai.x, kClickX0, kClickX1))
        return false;
    switch (siji_sagyou.gyou_sentaku[0]) {
        case 3:
            return In_Range(mouse_joutai.y, 21, 580);
        case 2:  // no scenario pack offers two
            return In_Range(mouse_joutai.y, 81, 460);
        default:
            return false;
    }
}

// ---- the options screen ----

constexpr int8_t kOptionOk = 8;
constexpr int kOptionX0 = 88;
constexpr int kOptionX1 = 680;
constexpr Hit_Rect kOkArea = {329, 420, 472, 448};

struct ChoiceButton {
    uint8_t value;
    int y;
    gazou_ryouiki_id button;  // unselected, then selected
};

// A switch row: its hover code (the switch byte and help entry), its band and its buttons.
struct OptionRow {
    int8_t code;
    int top;
    int bottom;
    uint8_t rule_settei_rec::*value;
    ChoiceButton buttons[3];
    int button_count;
};

const OptionRow kOptionRows[] = {
    {3,
     173,
     252,
     &rule_settei_rec::successor,
     {{0, 180, RYOUIKI_SHEET_OPTION_A}, {1, 202, RYOUIKI_SHEET_OPTION_B}, {2, 224, RYOUIKI_SHEET_OPTION_C}},
     3},
    {4,
     253,
     332,
     &rule_settei_rec::successor_name,
     {{1, 268, RYOUIKI_SHEET_OPTION_D}, {0, 300, RYOUIKI_SHEET_OPTION_E}},
     2},
    {6,
     333,
     412,
     &rule_settei_rec::random_houses,
     {{1, 348, RYOUIKI_SHEET_OPTION_F}, {0, 380, RYOUIKI_SHEET_OPTION_G}},
     2},
};
constexpr int kChoiceX = 570;
constexpr int kChoiceW = 88;
constexpr int kChoiceH = 20;

const OptionRow* Option_Row(int8_t code) {
    for (const OptionRow& r : kOptionRows) {
        if (r.code == code)
            return &r;
    }
    return nullptr;
}

bool In_Row(const OptionRow& r) {
    return In_Range(mouse_joutai.x, kOptionX0, kOptionX1) && In_Range(mouse_joutai.y, r.top, r.bottom);
}

bool In_Ok() {
    return kOkArea.In(mouse_joutai.x, mouse_joutai.y);
}

// The release in a row: a click in the row steps its switch, and a click on a button then sets
// the button's value, so a button selects itself whatever the switch held.
void Option_Row_Release(const OptionRow& r) {
    uint8_t& value = rule_settei.*r.value;
    if (In_Row(r)) {
        if (r.button_count == 3)
            value = value >= 2 ? 0 : static_cast<uint8_t>(value + 1);
        else
            value = value == 0 ? 1 : 0;
    }
    for (int i = 0; i < r.button_count; ++i) {
        const ChoiceButton& b = r.buttons[i];
        if (In_Range(mouse_joutai.x, kChoiceX, kChoiceX + kChoiceW) &&
            In_Range(mouse_joutai.y, b.y, b.y + kChoiceH))
            value = b.value;
    }
}

}  // namespace

int Taitoru_Menu_Draw() {
    sys_joutai.final_battle_mode = 0;
    sys_joutai.second_strategy = 0;
    const uint8_t view = map_gamen.view_kind;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    Gamen_Surface_Blt(0, 0, kBack, 0, 0, 800, 600, 0);
    Sheet_Blt(kMenuX, 24, RYOUIKI_SHEET_LOGO);
    const int8_t hovered = gamen_kirikae.target_code;
    for (int item = 0; item < static_cast<int>(std::size(kMenuItemY)); ++item)
        Sheet_Blt(kMenuX, kMenuItemY[item], RYOUIKI_SHEET_TITLE_FRAME, hovered == item ? kLit : 0);
    const bool saved = Save_SlotSiyou_Kept() == 1;
    Moji_Byouga_Begin();
    Text("継続", 132, 186, hovered == kItemContinue);
    Text(saved ? "以前にセーブしたシナリオを継続してプレイできます。"
               : "セーブしたシナリオデータが存在しません。",
         148, 204, hovered == kItemContinue);
    for (int n = 0; n < SCENARIO_OFFERED; ++n) {
        const bool lit = hovered == kItemScenario1 + n;
        Field_Text(syscmt.title[n], 132, 264 + 80 * n, lit);
        Field_Text(syscmt.setumei[n][0], 148, 282 + 80 * n, lit);
        Field_Text(syscmt.setumei[n][1], 148, 300 + 80 * n, lit);
    }
    Text("オプション", 132, 514, hovered == kItemOption);
    Text("後継武将、後継武将名、ランダム昇格大名", 148, 532, hovered == kItemOption);
    Text("上記のルールを、取り入れることができます。", 148, 550, hovered == kItemOption);
    Moji_Byouga_End();
    map_gamen.view_kind = view;
    return 1;
}

void Taitoru_Menu_Move() {
    gamen_kirikae.target_code = KIRIKAE_NASI;
    if (!In_Range(mouse_joutai.x, kMenuHitX0, kMenuHitX1))
        return;
    for (int item = 0; item < static_cast<int>(std::size(kMenuBand)); ++item) {
        if (!In_Range(mouse_joutai.y, kMenuBand[item].top, kMenuBand[item].bottom))
            continue;
        // Without a saved game there is nothing to continue.
        if (item == kItemContinue && Save_SlotSiyou_Kept() == 0)
            return;
        if (item >= kItemScenario1 && item < kItemScenario1 + SCENARIO_OFFERED)
            siji_sagyou.busyo_list[0] = static_cast<int16_t>(item);
        gamen_kirikae.target_code = static_cast<int8_t>(item);
        return;
    }
}

void Taitoru_Menu_LButtonDown() {
    if (gamen_kirikae.target_code != KIRIKAE_NASI && Menu_Click_Live())
        click_oto_flag = 1;
}

void Taitoru_Menu_LButtonUp() {
    if (gamen_kirikae.target_code == KIRIKAE_NASI || !Menu_Click_Live())
        return;
    siji_sagyou.siji_step = 0;
    // The item under the pointer now, not the one hovered last: a release in a gap between two
    // items starts nothing.
    Taitoru_Menu_Move();
    if (gamen_kirikae.target_code != KIRIKAE_NASI)
        gamen_kirikae.pending = 1;
}

int Taitoru_Option_Draw() {
    Gamen_Surface_Blt(0, 0, kBack, 0, 0, 800, 600, 0);
    const int8_t hovered = gamen_kirikae.target_code;
    bool lit[std::size(kOptionRows)] = {};
    for (size_t i = 0; i < std::size(kOptionRows); ++i) {
        const OptionRow& r = kOptionRows[i];
        lit[i] = hovered == r.code && gamen_kirikae.pending == 0;
        Sheet_Blt(kOptionX0, 172 + 80 * static_cast<int>(i), RYOUIKI_SHEET_TITLE_FRAME, lit[i] ? kLit : 0);
        const uint8_t value = rule_settei.*r.value;
        for (int b = 0; b < r.button_count; ++b) {
            const ChoiceButton& c = r.buttons[b];
            Sheet_Blt(kChoiceX, c.y, c.button, value == c.value ? kLit : 0);
        }
    }
    Sheet_Blt(kOptionX0, 412, RYOUIKI_SHEET_SLOT_FRAME, hovered == kOptionOk ? kLit : 0);
    const bool pressed = hovered == kOptionOk && siji_sentaku.title_yes_look == 1;
    Sheet_Blt(328, 420, RYOUIKI_SHEET_KETTEI, pressed ? kLit : 0);
    Moji_Byouga_Begin();
    for (size_t i = 0; i < std::size(kOptionRows); ++i) {
        const int y = 186 + 80 * static_cast<int>(i);
        for (int line = 0; line < kRuleSetumeiLines; ++line)
            Field_Text(rule_setumei_table[kOptionRows[i].code][line], 96, y + 20 * line, lit[i]);
    }
    Moji_Byouga_End();
    return 1;
}

void Taitoru_Option_Move() {
    gamen_kirikae.target_code = KIRIKAE_NASI;
    if (!In_Range(mouse_joutai.x, kOptionX0, kOptionX1))
        return;
    for (const OptionRow& r : kOptionRows) {
        if (In_Range(mouse_joutai.y, r.top, r.bottom))
            gamen_kirikae.target_code = r.code;
    }
    if (In_Ok()) {
        gamen_kirikae.target_code = kOptionOk;
        if (siji_sentaku.button_held != 1)
            siji_sentaku.title_yes_look = 0;
    }
}

void Taitoru_Option_LButtonDown() {
    if (!In_Range(mouse_joutai.x, kOptionX0, kOptionX1))
        return;
    const int8_t code = gamen_kirikae.target_code;
    if (code == kOptionOk) {
        siji_sentaku.title_yes_look = 0;
        siji_sentaku.button_held = 1;
        if (In_Ok()) {
            siji_sentaku.title_yes_look = 1;
            click_oto_flag = 1;
        }
    } else if (const OptionRow* r = Option_Row(code)) {
        if (In_Row(*r))
            click_oto_flag = 1;
    }
}

void Taitoru_Option_LButtonUp() {
    if (!In_Range(mouse_joutai.x, kOptionX0, kOptionX1))
        return;
    const int8_t code = gamen_kirikae.target_code;
    if (code == kOptionOk) {
        // Only a press and a release both on OK return to the title menu.
        if (In_Ok() && siji_sentaku.title_yes_look == 1) {
            siji_sentaku.title_yes_look = 0;
            Gamen_Kirikae_Request(KIRIKAE_TAITORU);
        }
    } else if (const OptionRow* r = Option_Row(code)) {
        Option_Row_Release(*r);
    }
}

void Taitoru_RButtonDown() {
    int8_t& question = sys_joutai.meirei_bangou;
    if (siji_sagyou.siji_step == 0) {
        if (question != 0) {
            question = 0;  // the question closes; the screen stays
            return;
        }
        Gamen_Kirikae_Request(sys_joutai.return_scene == 0 ? KIRIKAE_TAITORU : KIRIKAE_GAME_RETURN);
        siji_sagyou.siji_step = 0;
        return;
    }
    if (question == 3) {
        Gamen_Kirikae_Request(KIRIKAE_TAITORU);
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
    } else if (question != 0) {
        question = 0;
    } else if (siji_sagyou.siji_step == 1) {
        Gamen_Kirikae_Request(KIRIKAE_GAME_RETURN);
        siji_sagyou.siji_step = 0;
    } else {
        Gamen_Kirikae_Request(KIRIKAE_TAITORU);
    }
}
