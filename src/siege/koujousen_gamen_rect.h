// Every rectangle the siege screen cuts from its pictures, in one table: the frame kit (work
// surface 0), the side panel (surface 8), the list window (surface 9) and the pressed buttons of
// the list window (surface 10). A button has two looks stacked: normal, pressed 20 rows lower.
#pragma once

#include <cstdint>

#include "core/gazou_ryouiki.h"

// The work surfaces of the siege screen.
constexpr uint8_t kKoujouKitSurface = 0;
constexpr uint8_t kKoujouHaikeiSurface = 1;
constexpr uint8_t kKoujouSokuPanelSurface = 8;
constexpr uint8_t kKoujouListSurface = 9;
constexpr uint8_t kKoujouListButtonSurface = 10;

enum koujou_rect_id : uint8_t {
    KOUJOU_RECT_TOP_BAR,      // top bar with the castle header's and the costs' labels
    KOUJOU_RECT_BUTTON_BAND,  // band under the five action buttons
    KOUJOU_RECT_MES_BAND,     // message band with its Yes and No
    KOUJOU_RECT_KYOUSYUU,     // action buttons: normal, pressed 20 rows lower
    KOUJOU_RECT_HOUI,
    KOUJOU_RECT_KEIRYAKU,
    KOUJOU_RECT_TUKEJIRO,
    KOUJOU_RECT_TAIKYAKU,
    KOUJOU_RECT_PANEL_HEAD,  // unit panel: column labels, one row, bottom edge (keyed)
    KOUJOU_RECT_PANEL_ROW,
    KOUJOU_RECT_PANEL_FOOT,
    KOUJOU_RECT_HAI_OSI,        // Yes pressed (question, prompt)
    KOUJOU_RECT_IIE_OSI,        // No pressed
    KOUJOU_RECT_HAI_OSI_F,      // Yes pressed (relief notice: two rows shorter)
    KOUJOU_RECT_IIE_OSI_F,      // No pressed (relief notice)
    KOUJOU_RECT_BLOCK_SENTAKU,  // bottom-right blocks: both greyed (action choice, at x 738)
    KOUJOU_RECT_BLOCK_MAMORI,   //   the disabled pair (the player defends, at x 738)
    KOUJOU_RECT_BLOCK_KAKUSI,   //   both hidden (at x 740)
    KOUJOU_RECT_IIE_KAKUSI,     //   No hidden (entering, at x 770)
    KOUJOU_RECT_SOKU_PANEL,     // side panel of the recruit list
    KOUJOU_RECT_LIST_WINDOW,    // list window with its column labels and select-all, clear-all
    KOUJOU_RECT_ZEN_OSI,        // select-all pressed
    KOUJOU_RECT_KAIJO_OSI,      // clear-all pressed
    KOUJOU_RECT_OK_OSI,         // OK pressed
    KOUJOU_RECT_COUNT,
};

// One piece: its surface, keyed (1: black transparent), its region of the pictures (with its
// looks) and what it is.
struct koujou_rect {
    uint8_t surface;
    uint8_t keyed;
    gazou_ryouiki_id ryouiki;
    const char* purpose;
};

extern const koujou_rect koujou_rects[KOUJOU_RECT_COUNT];

constexpr uint8_t kKoujouLookNormal = 0;
constexpr uint8_t kKoujouLookPressed = 1;

// The action buttons as drawn (and as the clicks take them): button k (0 assault, 1 encirclement,
// 2 stratagem, 3 siege fort, 4 retreat) at x 8 + 86 k, y 576, 80 by 20.
constexpr int kKoujouButtonCount = 5;
constexpr int16_t kKoujouButtonX = 8;
constexpr int16_t kKoujouButtonPitch = 86;
constexpr int16_t kKoujouButtonY = 576;
constexpr int16_t kKoujouButtonHaba = 80;
constexpr int16_t kKoujouButtonTakasa = 20;
constexpr int16_t Koujousen_ButtonX_Get(int k) {
    return static_cast<int16_t>(kKoujouButtonX + kKoujouButtonPitch * k);
}
// The picture of action button k (0..4).
koujou_rect_id Koujousen_ButtonRect_Get(int k);

// The rectangle of look `look` of a piece; look 0 for a look out of range, the first piece for an
// id out of range.
gazou_rect Koujousen_Rect_Get(koujou_rect_id id, int look);
// Copies look `look` of a piece to (x, y) of the back buffer, keyed as the table says.
void Koujousen_Rect_Blt(koujou_rect_id id, int look, int x, int y);
