/*
 * Holds one table of every piece the siege screen cuts from its pictures, indexed by
 * koujou_rect_id, and three lookups over it: the picture of an action button, the rectangle of a
 * piece's look, and a copy of that look to the back buffer. The entries must stay in the enum's
 * order, because an id is used directly as the index. An id past the end falls back to the first
 * entry, the top bar.
 */
#include "siege/koujousen_gamen_rect.h"

#include "gfx/gamen_device.h"

// clang-format off
const koujou_rect koujou_rects[KOUJOU_RECT_COUNT] = {
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_TOP_BAR, "top bar"},
    {kKoujouKitSurface, 0, RYOUIKI_KIT_PASSIVE_BAR, "button band"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_MES_BAND, "message band"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_KYOUSYUU, "assault"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_HOUI, "encirclement"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_KEIRYAKU, "stratagem"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_TUKEJIRO, "siege fort"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_BAR_TAIKYAKU, "retreat"},
    {kKoujouKitSurface, 1, RYOUIKI_KOUJOU_PANEL_HEAD, "unit panel: column labels"},
    {kKoujouKitSurface, 1, RYOUIKI_KOUJOU_PANEL_ROW, "unit panel: row"},
    {kKoujouKitSurface, 1, RYOUIKI_KOUJOU_PANEL_FOOT, "unit panel: bottom edge"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_YES_HELD, "Yes pressed"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_NO_HELD, "No pressed"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_YES_HELD_F, "Yes pressed (relief notice)"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_NO_HELD_F, "No pressed (relief notice)"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_BLOCK_KAKUSI, "block: both greyed"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_KAKUSI_618, "block: the disabled pair"},
    {kKoujouKitSurface, 0, RYOUIKI_YASEN_KAKUSI_620, "cover: both hidden"},
    {kKoujouKitSurface, 0, RYOUIKI_KOUJOU_NO_KAKUSI, "cover: No hidden"},
    {kKoujouSokuPanelSurface, 0, RYOUIKI_E_SOKU_PANEL, "side panel"},
    {kKoujouListSurface, 0, RYOUIKI_F_KOUJOU_LIST, "list window"},
    {kKoujouListButtonSurface, 0, RYOUIKI_G_ZENSENTAKU_HELD, "select-all pressed"},
    {kKoujouListButtonSurface, 0, RYOUIKI_G_ZENKAIJO_HELD, "clear-all pressed"},
    {kKoujouListButtonSurface, 0, RYOUIKI_G_OK_HELD, "OK pressed"},
};
// clang-format on

koujou_rect_id Koujousen_ButtonRect_Get(int k) {
    // Button k's picture by its place in the row, from 0 for assault to 4 for retreat.
    static constexpr koujou_rect_id kButton[kKoujouButtonCount] = {
        KOUJOU_RECT_KYOUSYUU, KOUJOU_RECT_HOUI,     KOUJOU_RECT_KEIRYAKU,
        KOUJOU_RECT_TUKEJIRO, KOUJOU_RECT_TAIKYAKU,
    };
    // A k outside 0..4 gets the assault picture rather than reading past the table.
    return k >= 0 && k < kKoujouButtonCount ? kButton[k] : KOUJOU_RECT_KYOUSYUU;
}

gazou_rect Koujousen_Rect_Get(koujou_rect_id id, int look) {
    return Gazou_Ryouiki(koujou_rects[id < KOUJOU_RECT_COUNT ? id : 0].ryouiki, look);
}

void Koujousen_Rect_Blt(koujou_rect_id id, int look, int x, int y) {
    const koujou_rect& r = koujou_rects[id < KOUJOU_RECT_COUNT ? id : 0];
    // The table's keyed column decides transparency, and only the three unit-panel pieces have it
    // set.
    Gamen_Ryouiki_Blt(x, y, r.surface, r.ryouiki, look, r.keyed);
}
