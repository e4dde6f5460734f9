// The history screen of the ending.
#include "flow/history_screen.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "flow/ayumi_yomi.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/koyomi_draw.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "platform/cp932.h"
#include "ui/hit_rect.h"
#include "ui/keyboard_timing.h"

namespace {

// The pictures: the top band and the frame kit in surface 0, the map in 1, the house list in 8,
// the battle panel and the buttons in 9.
constexpr int kKitSurface = 0;
constexpr int kMapSurface = 1;
constexpr int kListSurface = 8;
constexpr int kPanelSurface = 9;
constexpr int kMapY = 92;

// The panel and the house list, their top-left corner.
constexpr int kPanelX = 96;
constexpr int kPanelY = 112;
constexpr int kListRows = 7;
constexpr int kListRowH = 18;

// The button row and the three buttons (press and release columns).
constexpr int kButtonY = 482;
constexpr int kButtonY1 = 498;
constexpr int kLeftX = 672;
constexpr int kMiddleX = 692;
constexpr int kRightX = 712;
// These press codes are stored in siji_sentaku.button_code while a button is held. A release acts
// on a button only when the stored code is that button's own.
constexpr int8_t kCodeLeft = 20;
constexpr int8_t kCodeMiddle = 21;
constexpr int8_t kCodeRight = 22;

// The province that the middle button opens the house list of when none was chosen.
constexpr int8_t kListKuni = 14;
// The chosen_row value meaning no house of the list is chosen.
constexpr int16_t kNoHouse = -1;

int8_t Mode() {
    return siji_sagyou.siji_step;
}
// A nonzero kassen.turn means a battle panel is on screen; the value 1 draws the field-battle
// picture and any other value the siege picture.
bool Panel() {
    return kassen.turn != 0;
}
// The left button shows while an entry lies before the one on screen, the right one while one
// lies after it.
bool Left_Shown() {
    return ayumi_sagyou.battle_pos != AYUMI_KASSEN_ENTRY_BYTES;
}
bool Right_Shown() {
    return ayumi_sagyou.battle_pos != ayumi_joutai.battle_file_end;
}
// The press code of the bottom-right buttons is at rest as 0 or -1.
bool Code_Free() {
    return siji_sentaku.button_code == 0 || siji_sentaku.button_code == -1;
}
// The button row covers y 482..498, both ends included.
bool On_Row(int y) {
    return y >= kButtonY && y <= kButtonY1;
}
// A button latches only if it is not already pressed and no other code is held. For example, after
// the middle press sets code 21, a left press is ignored while the code stays 21.
void Button_Press(uint8_t& flag, int8_t code) {
    if (flag == 0 && Code_Free()) {
        flag = 1;
        siji_sentaku.button_code = code;
    }
}

// Records the province, builds its house list and clears the choice. In list mode, Provinces_Draw
// therefore draws no pieces until a row is picked.
void Kuni_List_Open(int8_t province) {
    map_gamen.chosen_province = province;
    Ayumi_KuniDaimyouk_List(province);
    siji_sagyou.chosen_row = kNoHouse;
}

// Scenarios 1 and 2 have their own first years; any other number gives 1537.
int Start_Year() {
    switch (sys_joutai.scenario_no) {
        case 1:
            return 1582;
        case 2:
            return 1557;
        default:
            return 1537;
    }
}

// A text centred by its byte length: drawn only for the lengths the table lists.
struct centred {
    // The length counts bytes as strlen does, not characters.
    int length;
    int x;
};
template <size_t N>
void Centred_Draw(const char* text, int y, const centred (&table)[N]) {
    const int length = static_cast<int>(std::strlen(text));
    for (const centred& c : table) {
        if (c.length == length) {
            Moji_Text_Out(text, c.x, y, 2, 0, 0, 0);
            return;
        }
    }
}

// A side's name, at most 14 bytes, cut where a character ends.
struct side_text {
    // Sixteen zero-filled bytes, room for the 14-byte cut and its end.
    char text[16] = {};
};
side_text Side(const char (&field)[AYUMI_SIDE_NAME_LEN]) {
    side_text s;
    Namae_Field_Copy(s.text, field, 14);
    return s;
}

// In play and battle modes the player's house is shown; in list mode the chosen house is shown,
// and nothing is drawn while none is chosen. Each province whose flags entry for that house is 1
// gets a piece.
void Provinces_Draw() {
    const int8_t player = sys_joutai.player_house;
    int16_t shown = player;
    if (Mode() == AYUMI_MODE_LIST) {
        const int16_t selected = siji_sagyou.chosen_row;
        if (!Daimyouk_Id_Valid(selected))
            return;
        shown = selected;
    }
    if (!Daimyouk_Id_Valid(shown))
        return;
    const bool player_view = shown == player;
    for (int p = 0; p < AYUMI_KUNI_MAX; ++p) {
        if (ayumi_sagyou.flags[shown][p] != 1)
            continue;
        // The player's view shows the provinces his house does not dominate in the third column.
        const int version = player_view && ayumi_sagyou.dominant[p] != player ? 2 : 1;
        Map_KuniPiece_Draw(p, version);
    }
}

// Each button is a 20-pixel-wide column of the battle-buttons area, starting at left; pressed == 1
// takes the area's variant 1. The right button, for example, reads columns 70..90.
void Button_Draw(int x, int left, uint8_t pressed) {
    const gazou_rect row = Gazou_Ryouiki(RYOUIKI_KASEN_BUTTONS, pressed == 1 ? 1 : 0);
    Gamen_Surface_Blt(x, kButtonY, kPanelSurface, left, row.top, left + 20, row.bottom, 0);
}

void Buttons_Draw() {
    // The middle button's picture starts at column 46 while playing and at 24 otherwise. The side
    // buttons appear only with a battle panel.
    Button_Draw(kMiddleX, Mode() == AYUMI_MODE_SAISEI ? 46 : 24, ayumi_joutai.middle_pressed);
    if (!Panel())
        return;
    if (Left_Shown())
        Button_Draw(kLeftX, 0, ayumi_joutai.left_pressed);
    if (Right_Shown())
        Button_Draw(kRightX, 70, ayumi_joutai.right_pressed);
}

// Runs only in play mode, at 2000 ms per step with a panel and 500 ms without. The check's first
// argument is 1 exactly when the previous check passed.
void Playback() {
    if (Mode() != AYUMI_MODE_SAISEI)
        return;
    const int ms = Panel() ? AYUMI_KASSEN_MS : AYUMI_TURN_MS;
    const bool passed = Jikan_Keika_Check(ayumi_sagyou.timer_restart == 1 ? 1 : 0, ms);
    ayumi_sagyou.timer_restart = passed ? 1 : 0;
    // A held middle button pauses the playback.
    if (!passed || ayumi_joutai.middle_pressed == 1)
        return;
    // Each step first tries the next battle. Only when Ayumi_Kassen_Read returns something other
    // than 1 does the turn advance, and a turn read of 0 requests the title page.
    if (Ayumi_Kassen_Read() == 1)
        return;
    if (Ayumi_Turn_Read() == 0)
        Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
}

}  // namespace

// The title line at y 70 shows the span from the scenario's first year to ayumi_joutai.end_year,
// the end turn's two-month label, and the player's house name.
void Ayumi_TurnBar_Draw() {
    static constexpr const char* kMonths[] = {" 1, 2月", " 3, 4月", " 5, 6月",
                                              " 7, 8月", " 9,10月", "11,12月"};
    char text[64];
    std::snprintf(text, sizeof text, "%4d年 1, 2月～%4d年", Start_Year(), ayumi_joutai.end_year);
    Moji_Text_Out(text, 264, 70, 2, 255, 255, 255);
    const uint8_t turn = ayumi_joutai.end_turn;
    // end_turn indexes the six two-month labels; a value of 6 or more prints only the space.
    std::snprintf(text, sizeof text, " %s", turn < std::size(kMonths) ? kMonths[turn] : "");
    Moji_Text_Out(text, 386, 70, 2, 255, 255, 255);
    const int8_t player = sys_joutai.player_house;
    // The name stays empty when the player's house id is invalid, so the line then shows only the
    // suffix.
    char name[DAIMYOUK_NAME_LEN + 1] = {};
    if (Daimyouk_Id_Valid(player))
        Namae_Field_Copy(name, daimyouk_table[player].name, DAIMYOUK_NAME_LEN);
    std::snprintf(text, sizeof text, "%s家歩み", name);
    Moji_Text_Out(text, 456, 70, 2, 255, 255, 255);
}

void Ayumi_KassenList_Draw() {
    static constexpr centred kSiro[] = {{2, 269}, {4, 265}, {6, 261}, {8, 257}, {10, 253}};
    static constexpr centred kName0[] = {{2, 208}, {4, 202}, {6, 196}, {8, 190}, {10, 184}, {12, 180}};
    static constexpr centred kName1[] = {{2, 338}, {4, 332}, {6, 326}, {8, 320}, {10, 314}, {12, 308}};
    static constexpr centred kResult[] = {{6, 262}, {8, 256}, {10, 250}, {12, 244}, {14, 238}, {16, 232}};
    const ayumi_kassen_rec& r = ayumi_kassen;
    char text[64];
    char castle[SIRO_NAME_LEN + 1] = {};
    if (Siro_Id_Valid(r.castle))
        Namae_Field_Copy(castle, siro_table[r.castle].name, SIRO_NAME_LEN);
    std::snprintf(text, sizeof text, "%s城", castle);
    Centred_Draw(text, 151, kSiro);
    const side_text name0 = Side(r.name0);
    const side_text name1 = Side(r.name1);
    Centred_Draw(name0.text, 190, kName0);
    Centred_Draw(name1.text, 190, kName1);
    // Soldier counts are shown 2000 above the stored values; gun counts are shown as stored.
    std::snprintf(text, sizeof text, "%8ld人", static_cast<long>(r.soldiers0) + 2000);
    Moji_Text_Out(text, 180, 219, 2, 0, 0, 0);
    std::snprintf(text, sizeof text, "%8ld人", static_cast<long>(r.soldiers1) + 2000);
    Moji_Text_Out(text, 310, 219, 2, 0, 0, 0);
    std::snprintf(text, sizeof text, "%8ld丁", static_cast<long>(r.guns0));
    Moji_Text_Out(text, 180, 249, 2, 0, 0, 0);
    std::snprintf(text, sizeof text, "%8ld丁", static_cast<long>(r.guns1));
    Moji_Text_Out(text, 310, 249, 2, 0, 0, 0);
    // A result of 1 names side 0 the winner and 2 names side 1; any other value is a draw. The
    // text is centred through kResult, whose lengths start at 6 bytes.
    if (r.result == 1)
        std::snprintf(text, sizeof text, "%s勝利", name0.text);
    else if (r.result == 2)
        std::snprintf(text, sizeof text, "%s勝利", name1.text);
    else
        std::snprintf(text, sizeof text, "%s", "引き分け");
    Centred_Draw(text, 288, kResult);
}

// Draws up to seven names starting at castle_top. The first row outside castle_count or
// AYUMI_DAIMYOUK_MAX ends the list, while an invalid house id only leaves its row blank. For
// example, castle_top 3 with a count of 5 draws rows 3 and 4 at y 150 and 168.
void Ayumi_Map_Draw() {
    for (int i = 0; i < kListRows; ++i) {
        const int row = siji_sagyou.castle_top + i;
        if (row < 0 || row >= siji_sagyou.castle_count || row >= AYUMI_DAIMYOUK_MAX)
            break;
        const int16_t house = siji_sagyou.castle_list[row];
        if (!Daimyouk_Id_Valid(house))
            continue;
        char name[DAIMYOUK_NAME_LEN + 1];
        Namae_Field_Copy(name, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
        Moji_Text_Out(name, 112, 150 + kListRowH * i, 1, 0, 0, 0);
    }
}

// The parts are drawn in order: top bar, map, date and title line, battle panel, house list,
// province pieces, then buttons. Playback runs last, so a step it takes appears on the next frame.
void Ayumi_Gamen() {
    Gamen_Ryouiki_Blt(0, 0, kKitSurface, RYOUIKI_KIT_TOP_BAR);
    Gamen_Surface_Blt(0, kMapY, kMapSurface, 0, 0, 800, 480, 0);
    Moji_Byouga_Begin();
    Koyomi_KisetsuHiduke_Draw(sys.year, sys.turn, 8, 5);
    Ayumi_TurnBar_Draw();
    Moji_Byouga_End();
    if (Panel()) {
        Gamen_Ryouiki_Blt(kPanelX, kPanelY, kPanelSurface, RYOUIKI_KASEN_PANEL);
        Gamen_Ryouiki_Blt(101, 117, kPanelSurface,
                          kassen.turn == 1 ? RYOUIKI_KASEN_YASEN : RYOUIKI_KASEN_KOUJOU);
        Moji_Byouga_Begin();
        Ayumi_KassenList_Draw();
        Moji_Byouga_End();
    }
    if (Mode() == AYUMI_MODE_LIST) {
        Gamen_Ryouiki_Blt(kPanelX, kPanelY, kListSurface, RYOUIKI_SHEET_HOUSE_PANEL);
        const int16_t selected = siji_sagyou.chosen_row;
        for (int i = 0; i < kListRows; ++i) {
            const int row = siji_sagyou.castle_top + i;
            // The bar at y 148+18i marks the visible row whose house equals the chosen one; no bar
            // is drawn while chosen_row is kNoHouse.
            if (row >= 0 && row < siji_sagyou.castle_count && row < AYUMI_DAIMYOUK_MAX &&
                selected != kNoHouse && siji_sagyou.castle_list[row] == selected)
                Gamen_Ryouiki_Blt(104, 148 + kListRowH * i, kListSurface, RYOUIKI_SHEET_ROW_BAR_SHORT);
        }
        Moji_Byouga_Begin();
        Ayumi_Map_Draw();
        Moji_Byouga_End();
    }
    Provinces_Draw();
    Buttons_Draw();
    Playback();
}

// While playing, a press on a province switches to list mode and opens that province's list; a
// press elsewhere keeps the playback going. This comes before the button-row test, which still
// runs afterwards.
void Ayumi_LButtonDown(int16_t x, int16_t y) {
    if (ayumi_joutai.ending_slides != 0)
        return;
    if (Mode() == AYUMI_MODE_SAISEI) {
        siji_sagyou.siji_step = AYUMI_MODE_LIST;
        const uint8_t province = Map_Kuni_HitTest();
        map_gamen.chosen_province = static_cast<int8_t>(province);
        if (province == MAP_KUNI_NASI)
            siji_sagyou.siji_step = AYUMI_MODE_SAISEI;
        else
            Kuni_List_Open(static_cast<int8_t>(province));
    }
    if (!On_Row(y))
        return;
    // The press columns are 673..692 for left, 693..712 for middle and 713..732 for right; the
    // middle button also answers without a battle panel.
    if (In_Range(x, 693, 712))
        Button_Press(ayumi_joutai.middle_pressed, kCodeMiddle);
    if (!Panel())
        return;
    if (In_Range(x, 673, 692) && Left_Shown())
        Button_Press(ayumi_joutai.left_pressed, kCodeLeft);
    else if (In_Range(x, 713, 732) && Right_Shown())
        Button_Press(ayumi_joutai.right_pressed, kCodeRight);
}

// Whatever branch runs, all three pressed flags and the first up and down flags are cleared at the
// end, so no press outlives its release.
void Ayumi_LButtonUp(int16_t x, int16_t y) {
    if (ayumi_joutai.ending_slides != 0)
        return;
    const int8_t code = siji_sentaku.button_code;
    const bool on_row = On_Row(y);
    if (!Panel()) {
        // The middle release range 692..712 starts one pixel left of the press range 693..712.
        const bool middle =
            on_row && In_Range(x, 692, 712) && ayumi_joutai.middle_pressed == 1 && code == kCodeMiddle;
        if (Mode() == AYUMI_MODE_SAISEI) {
            if (middle) {
                ayumi_joutai.middle_pressed = 0;
                siji_sagyou.siji_step = AYUMI_MODE_LIST;
                Kuni_List_Open(kListKuni);
            }
        } else if (Mode() == AYUMI_MODE_LIST) {
            // The rows are y 150+18i..167+18i on x 120..382. For example, y 170 with castle_top 2
            // is i = 1, which is entry 3, taken only if entry 3 is below castle_count.
            bool picked = false;
            for (int i = 0; i < kListRows && !picked; ++i) {
                const int row = siji_sagyou.castle_top + i;
                if (In_Range(x, 120, 382) && In_Range(y, 150 + kListRowH * i, 167 + kListRowH * i) &&
                    row < siji_sagyou.castle_count && row < AYUMI_DAIMYOUK_MAX) {
                    siji_sagyou.chosen_row = siji_sagyou.castle_list[row];
                    picked = true;
                }
            }
            // A release off the rows may switch the list to another province on the map. The
            // middle button then returns to playing and clears the press code.
            if (!picked) {
                const uint8_t province = Map_Kuni_HitTest();
                if (province != MAP_KUNI_NASI)
                    Kuni_List_Open(static_cast<int8_t>(province));
            }
            if (middle) {
                siji_sagyou.siji_step = AYUMI_MODE_SAISEI;
                ayumi_joutai.middle_pressed = 0;
                siji_sentaku.button_code = 0;
            }
        }
    } else {
        // With a panel, the middle button toggles. From battle browsing, it restores the saved
        // year and turn, recounts the battles and resumes play; from any other mode, it enters
        // browsing.
        if (on_row && In_Range(x, 693, 712) && code == kCodeMiddle) {
            if (Mode() == AYUMI_MODE_KASSEN) {
                ayumi_joutai.middle_pressed = 0;
                sys.year = ayumi_joutai.saved_year;
                sys.turn = ayumi_joutai.saved_turn;
                Ayumi_KassenCount_Get();
                siji_sagyou.siji_step = AYUMI_MODE_SAISEI;
            } else {
                siji_sagyou.siji_step = AYUMI_MODE_KASSEN;
            }
        } else if (on_row && In_Range(x, 673, 692) && Left_Shown() && ayumi_joutai.left_pressed == 1 &&
                   code == kCodeLeft) {
            ayumi_joutai.left_pressed = 0;
            Ayumi_KassenPage_Read(0);
            siji_sagyou.siji_step = AYUMI_MODE_KASSEN;
        } else if (on_row && In_Range(x, 713, 732) && Right_Shown() && ayumi_joutai.right_pressed == 1 &&
                   code == kCodeRight) {
            ayumi_joutai.right_pressed = 0;
            Ayumi_KassenPage_Read(1);
            siji_sagyou.siji_step = AYUMI_MODE_KASSEN;
        }
    }
    ayumi_joutai.left_pressed = 0;
    ayumi_joutai.middle_pressed = 0;
    ayumi_joutai.right_pressed = 0;
    gamen_work.up_pressed[0] = 0;
    gamen_work.down_pressed[0] = 0;
}

void Ayumi_MouseMove(int16_t /*x*/, int16_t /*y*/) {}
