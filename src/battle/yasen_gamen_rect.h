// Every rectangle the field-battle screen cuts from its pictures, in one table: the frame kit
// (work surface 0), the unit marks and order sprites (surface 2) and the parts sheet of hills and
// the cursor frame (surface 6). A piece may have several looks side by side or stacked (a button
// normal and pointed, a menu entry available, lit and unavailable, the row icons, the hill tiles).
#pragma once

#include <cstdint>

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

// One piece: its surface, the rectangle of its first look (left, top, right, bottom), how many
// looks it has, how many stand in one row, and the step from one look to the next in the row
// (dx) and from one row of looks to the next (dy).
struct yasen_rect {
    uint8_t surface;
    uint8_t keyed;  // 1 copied with the colour key (black transparent)
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
    uint8_t looks;
    uint8_t per_row;
    int16_t dx;
    int16_t dy;
    const char* purpose;
};

extern const yasen_rect yasen_rects[YASEN_RECT_COUNT];

// The flank menu's attack shows the charge's picture, as the game always has.
constexpr yasen_rect_id kYasenLaneKougekiRect = YASEN_RECT_MENU_TOTUGEKI;

// The looks of a menu entry and a bar button.
constexpr uint8_t kYasenLookNormal = 0;
constexpr uint8_t kYasenLookLit = 1;  // pointed, lit or chosen
constexpr uint8_t kYasenLookOff = 2;  // unavailable

// The rectangle of look `look` of a piece (left, top, right, bottom); look 0 for a look out of
// range.
void Yasen_Rect_Get(yasen_rect_id id, int look, int16_t out[4]);
// Copies look `look` of a piece to (x, y) of the back buffer, keyed as the table says.
void Yasen_Rect_Blt(yasen_rect_id id, int look, int x, int y);

// The order sprites: 52 strips of four 64 x 40 frames side by side on surface 2.
constexpr int kYasenStripCount = 52;
constexpr int kYasenStripFrames = 4;
constexpr int16_t kYasenSpriteHaba = 64;
constexpr int16_t kYasenSpriteTakasa = 40;
struct yasen_strip {
    int16_t x;
    int16_t y;
};
extern const yasen_strip yasen_strips[kYasenStripCount];
// Copies frame `frame` (0 to 3) of strip `strip` keyed to (x, y); nothing for a strip or frame out
// of range.
void Yasen_Strip_Draw(int strip, int frame, int x, int y);
