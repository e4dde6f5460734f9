/*
 * Holds the screen's table of picture pieces and copies them to the back buffer. Each row gives a
 * piece's work surface, whether it is keyed, its picture region and a label. Yasen_Rect_Get and
 * Yasen_Rect_Blt both look a piece up by its id. Yasen_Strip_Draw cuts one frame from an order
 * sprite strip of the unit sheet on surface 2.
 */
#include "battle/yasen_gamen_rect.h"

#include "gfx/gamen_device.h"

// clang-format off
const yasen_rect yasen_rects[YASEN_RECT_COUNT] = {
    {kYasenKitSurface, 0, RYOUIKI_YASEN_STATUS_BAR, "status bar"},
    {kYasenKitSurface, 0, RYOUIKI_KIT_TAB_KOUJOU, "emblem"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_LOWER_PANEL, "lower panel"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_MES_BAND, "message band"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BAR_TUGI, "next unit"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BAR_YOBI, "reserve"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BAR_BETUDOU, "detached force"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BAR_TAIKYAKU, "retreat"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_JINKEI_0, "formation 0"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_JINKEI_1, "formation 1"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_JINKEI_2, "formation 2"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_JINKEI_3, "formation 3"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_JINKEI_4, "formation 4"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_KOUGEKI, "menu: attack"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_TOTUGEKI, "menu: charge"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_SYAGEKI, "menu: gun fire"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_ZENSIN, "menu: advance"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_KYUUZEN, "menu: rapid advance"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_KOUTAI, "menu: fall back"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_KIJIN, "menu: return to camp"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_END_HELD, "end of phase pressed"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_YES_HELD, "Yes pressed"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_NO_HELD, "No pressed"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_TOP, "menu top edge"},
    {kYasenKitSurface, 1, RYOUIKI_YASEN_MENU_BOTTOM, "menu bottom edge"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_ICONS, "row icons"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BLOCK_TEBAN, "block: player's phase"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BLOCK_KAKUSI, "block: buttons hidden"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_BLOCK_JINKEI, "block: formation choice"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_KAKUSI_618, "cover: buttons hidden"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_KAKUSI_620, "cover: buttons hidden"},
    {kYasenKitSurface, 0, RYOUIKI_YASEN_KAKUSI_HAI, "cover: Yes hidden"},
    {kYasenSpriteSurface, 1, RYOUIKI_GENERAL_MARK_0, "mark: side 0"},
    {kYasenSpriteSurface, 1, RYOUIKI_GENERAL_MARK_0_SOU, "mark: side 0's commander"},
    {kYasenSpriteSurface, 1, RYOUIKI_GENERAL_MARK_1, "mark: side 1"},
    {kYasenSpriteSurface, 1, RYOUIKI_GENERAL_MARK_1_SOU, "mark: side 1's commander"},
    {kYasenPartsSurface, 1, RYOUIKI_OKA_TILES, "hill tiles"},
    {kYasenPartsSurface, 1, RYOUIKI_OKA_CURSOR, "cursor frame"},
};
// clang-format on

gazou_rect Yasen_Rect_Get(yasen_rect_id id, int look) {
    // An id at or past YASEN_RECT_COUNT falls back to row 0, the status bar, so a bad id never
    // reads past the table; the look is passed on to Gazou_Ryouiki as given.
    return Gazou_Ryouiki(yasen_rects[id < YASEN_RECT_COUNT ? id : 0].ryouiki, look);
}

void Yasen_Rect_Blt(yasen_rect_id id, int look, int x, int y) {
    // Same fallback as Yasen_Rect_Get: an id out of range copies the status bar.
    const yasen_rect& r = yasen_rects[id < YASEN_RECT_COUNT ? id : 0];
    // The table's surface, region and keyed flag go to the copy, so a piece's transparency is set
    // only in the table and never by the caller.
    Gamen_Ryouiki_Blt(x, y, r.surface, r.ryouiki, look, r.keyed);
}

void Yasen_Strip_Draw(int strip, int frame, int x, int y) {
    // A strip or frame outside its range draws nothing rather than cutting from outside the sheet.
    if (strip < 0 || strip >= kGazouStripCount || frame < 0 || frame >= kGazouStripFrames)
        return;
    const gazou_strip& s = gazou_general_strips[strip];
    // The frames of a strip lie side by side, each kGazouSpriteHaba wide: frame 2 starts at s.x
    // plus two sprite widths.
    const int left = s.x + kGazouSpriteHaba * frame;
    // The source is given as left, top, right and bottom of the one frame; the last argument 1
    // copies it keyed.
    Gamen_Surface_Blt(x, y, kYasenSpriteSurface, left, s.y, left + kGazouSpriteHaba, s.y + kGazouSpriteTakasa,
                      1);
}
