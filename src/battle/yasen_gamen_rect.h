// Every rectangle the field-battle screen cuts from its pictures, in one table: the frame kit
// (work surface 0), the unit marks and order sprites (surface 2) and the parts sheet of hills and
// the cursor frame (surface 6). A piece may have several looks side by side or stacked (a button
// normal and pointed, a menu entry available, lit and unavailable, the row icons, the hill tiles).
#pragma once

#include <cstdint>

#include "core/gazou_ryouiki.h"

// The work surfaces of the battle screen.
constexpr uint8_t kYasenKitSurface = 0;
constexpr uint8_t kYasenMapSurface = 1;
constexpr uint8_t kYasenSpriteSurface = 2;
constexpr uint8_t kYasenPartsSurface = 6;

enum yasen_rect_id : uint8_t {
    YASEN_RECT_JOUKYOU,     // status bar
    YASEN_RECT_MONSYOU,     // the emblem on the status bar
    YASEN_RECT_SITA_PANEL,  // lower panel with the two list frames (last 28 rows: bottom bar)
    YASEN_RECT_MES_BAR,     // message band
    YASEN_RECT_BAR_TUGI,    // bar buttons: normal, pointed 20 rows lower
    YASEN_RECT_BAR_YOBI,
    YASEN_RECT_BAR_BETUDOU,
    YASEN_RECT_BAR_TAIKYAKU,
    YASEN_RECT_JINKEI_0,  // formation entries: normal, chosen 32 rows lower
    YASEN_RECT_JINKEI_1,
    YASEN_RECT_JINKEI_2,
    YASEN_RECT_JINKEI_3,
    YASEN_RECT_JINKEI_4,
    YASEN_RECT_MENU_KOUGEKI,  // menu entries: available, lit 32 rows lower, unavailable 64 lower
    YASEN_RECT_MENU_TOTUGEKI,
    YASEN_RECT_MENU_SYAGEKI,
    YASEN_RECT_MENU_ZENSIN,
    YASEN_RECT_MENU_KYUUZEN,
    YASEN_RECT_MENU_KOUTAI,
    YASEN_RECT_MENU_KIJIN,
    YASEN_RECT_OWARI_OSI,     // end of phase pressed
    YASEN_RECT_HAI_OSI,       // Yes pressed
    YASEN_RECT_IIE_OSI,       // No pressed
    YASEN_RECT_MENU_UE,       // menu top edge
    YASEN_RECT_MENU_SITA,     // menu bottom edge
    YASEN_RECT_ICON,          // row icons, 20 x 18: rows 1 to 7, flank or reserve, ambush,
                              // detached force, routed
    YASEN_RECT_BLOCK_TEBAN,   // bottom-right blocks: the player's phase (end of phase left open)
    YASEN_RECT_BLOCK_KAKUSI,  //   both buttons hidden
    YASEN_RECT_BLOCK_JINKEI,  //   the formation choice
    YASEN_RECT_KAKUSI_618,    //   both buttons hidden (messages and banners, at x 738)
    YASEN_RECT_KAKUSI_620,    //   both buttons hidden (at x 740)
    YASEN_RECT_KAKUSI_HAI,    //   Yes hidden (at x 740)
    YASEN_RECT_MARK_MIKATA,   // unit marks: side 0, its commander, side 1, its commander
    YASEN_RECT_MARK_MIKATA_SOU,
    YASEN_RECT_MARK_TEKI,
    YASEN_RECT_MARK_TEKI_SOU,
    YASEN_RECT_OKA,     // hill tiles, 12 to a row
    YASEN_RECT_CURSOR,  // cursor frame
    YASEN_RECT_COUNT,
};

// One piece: its surface, whether it is copied with the colour key (black transparent), its region
// of the pictures (with its looks) and what it is.
struct yasen_rect {
    uint8_t surface;
    uint8_t keyed;
    gazou_ryouiki_id ryouiki;
    const char* purpose;
};

extern const yasen_rect yasen_rects[YASEN_RECT_COUNT];

// The flank menu's attack shows the charge's picture, as the game always has.
constexpr yasen_rect_id kYasenLaneKougekiRect = YASEN_RECT_MENU_TOTUGEKI;

// The looks of a menu entry and a bar button.
constexpr uint8_t kYasenLookNormal = 0;
constexpr uint8_t kYasenLookLit = 1;  // pointed, lit or chosen
constexpr uint8_t kYasenLookOff = 2;  // unavailable

// The rectangle of look `look` of a piece; look 0 for a look out of range.
gazou_rect Yasen_Rect_Get(yasen_rect_id id, int look);
// Copies look `look` of a piece to (x, y) of the back buffer, keyed as the table says.
void Yasen_Rect_Blt(yasen_rect_id id, int look, int x, int y);

// Copies frame `frame` (0 to 3) of order sprite strip `strip` of the unit sheet keyed to (x, y);
// nothing for a strip or frame out of range.
void Yasen_Strip_Draw(int strip, int frame, int x, int y);
