// What the screens show at once, piece by piece from the regions' table: every piece starts on the
// screen, and two pieces of one moment lie apart except where the later one is meant to cover the
// other (the covers are listed, each one a moment shows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gazou_ryouiki.h"

namespace {

// A look of a region where a screen puts it.
struct Placed {
    // The region whose rectangle gives the piece its size. It is also the key that the covers are
    // matched by, so every piece of one region shares the same entries in kCovers, whichever
    // moment or position it appears in.
    gazou_ryouiki_id id;
    // Which look of the region to measure, passed with the id to Gazou_Ryouiki. Panel and
    // Siege_Panels pass 0 for every piece; some moments pick 1, 2 or 3, and each look may have its
    // own size, so a cover that holds for one look need not hold for another.
    int look;
    // Screen column of the piece's top-left corner. On_Screen adds the region's width to it to
    // find the right edge, so the look's rectangle, not this value, decides how far the piece
    // reaches.
    int x;
    // Screen row of the top-left corner. With the region's height it gives the bottom edge: a
    // piece at y 572 whose region is h rows high ends at 572 + h, the edge it must stay above to
    // lie apart from a piece below it.
    int y;
};

// One moment of a screen and the pieces it shows then, in drawing order.
struct Moment {
    // A label only, put into SCOPED_TRACE so that a failed expectation names the moment it came
    // from.
    const char* what;
    // The order is the drawing order, and it matters: the test checks each piece only against the
    // pieces before it, so an overlap passes only when kCovers lists the later piece as over and
    // the earlier as under.
    std::vector<Placed> pieces;
};

// A piece drawn over another on purpose.
struct Cover {
    // The piece drawn later in a moment; Covered compares it with the later piece of an
    // overlapping pair.
    gazou_ryouiki_id over;
    // The piece drawn earlier that the over piece may lie on. Pairs are matched in this order
    // only, so an overlap where the two are drawn the other way round needs an entry of its own.
    gazou_ryouiki_id under;
    // Text for the reader; neither Covered nor the test reads it.
    const char* why;
};

// The right-hand panel of the command screen with a title band (28 rows, or 24 for the lists).
std::vector<Placed> Panel(gazou_ryouiki_id title, int title_x, int rows, int bottom_y) {
    // The top band sits at (480, 92) and the title at row 100 in column title_x, so the title is
    // drawn over the top band; kCovers lists both titles that callers pass as lying over WAKU_TOP.
    std::vector<Placed> p = {{RYOUIKI_KIT_WAKU_TOP, 0, 480, 92}, {title, 0, title_x, 100}};
    // Rows step down 16 from row 116. With 28 rows the last is at 116 + 16 * 27 = 548, the same
    // bottom_y the command screen passes; with 24 rows the last is at 484 and the list frame's
    // bottom_y of 500 follows it. A row band that reaches into the next is allowed by the WAKU_ROW
    // over WAKU_ROW cover.
    for (int i = 0; i < rows; ++i)
        p.push_back({RYOUIKI_KIT_WAKU_ROW, 0, 480, 116 + 16 * i});
    // The bottom band is pushed after all the rows, so wherever it meets the last row it is the
    // later piece and the BOTTOM over ROW cover is the one checked.
    p.push_back({RYOUIKI_KIT_WAKU_BOTTOM, 0, 480, bottom_y});
    // The narrow band at row 112 comes after the top band, the title and every row, so each of
    // those it overlaps must appear in kCovers with WAKU_NARROW as the over piece.
    p.push_back({RYOUIKI_KIT_WAKU_NARROW, 0, 480, 112});
    // A second narrow band at the bottom band's row. Drawn last, it is checked against every
    // earlier piece of the panel, the bottom band among them, which the NARROW over BOTTOM cover
    // allows.
    p.push_back({RYOUIKI_KIT_WAKU_NARROW, 0, 480, bottom_y});
    // Callers place this vector inside a moment with Join, so a piece joined after it is checked
    // against every panel piece as the later one.
    return p;
}

// Takes a by value and appends to that copy, so the caller's vectors stay as they were. The pieces
// of b come after those of a, and in any overlap between the two parts b's piece is the later,
// over one.
std::vector<Placed> Join(std::vector<Placed> a, const std::vector<Placed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    // Nested calls such as Join(Join(x, Panel(...)), y) keep x, then the panel, then y in that
    // drawing order.
    return a;
}

// The siege's two unit panels, 13 rows each.
std::vector<Placed> Siege_Panels() {
    // Two heads of one region: the left panel at column 16, row 254, and the right at column 476,
    // row 108, so the right panel stands 460 columns across and 146 rows higher.
    std::vector<Placed> p = {{RYOUIKI_KOUJOU_PANEL_HEAD, 0, 16, 254},
                             {RYOUIKI_KOUJOU_PANEL_HEAD, 0, 476, 108}};
    // Each pass adds one row to the left panel and one to the right, 20 rows apart and starting 24
    // below each head: the left rows run from 278 to 278 + 20 * 12 = 518, the right from 132 to
    // 372.
    for (int i = 0; i < 13; ++i) {
        // Left and right rows are interleaved in drawing order, so any overlap between the two
        // panels would be checked with whichever came later as the over piece.
        p.push_back({RYOUIKI_KOUJOU_PANEL_ROW, 0, 16, 278 + 20 * i});
        p.push_back({RYOUIKI_KOUJOU_PANEL_ROW, 0, 476, 132 + 20 * i});
    }
    // Each foot sits one step below its panel's last row: 518 + 20 = 538 on the left and 372 + 20
    // = 392 on the right.
    p.push_back({RYOUIKI_KOUJOU_PANEL_FOOT, 0, 16, 538});
    p.push_back({RYOUIKI_KOUJOU_PANEL_FOOT, 0, 476, 392});
    // Joined after the siege's bar pieces, so the panel pieces are the later ones when checked
    // against the siege view, which the PANEL over SIEGE_VIEW covers allow.
    return p;
}

// A function-local static, built on the first call and returned by reference afterwards, so the
// large table is built once however often the test asks for it.
const std::vector<Moment>& Moments() {
    // Each entry is a label and its pieces in drawing order. A kind of piece shown in several
    // moments is judged by the same covers each time, so one entry in kCovers may be used by many
    // moments.
    static const std::vector<Moment> out = {
        {"command bar, end of phase held",
         {{RYOUIKI_KIT_COMMAND_BAR, 0, 0, 572},
          {RYOUIKI_KIT_END_HELD, 0, 770, 574},
          {RYOUIKI_KIT_SLOT_COVER, 0, 738, 572}}},
        {"command bar, the battle prompt's pair, sally held",
         {{RYOUIKI_KIT_COMMAND_BAR, 0, 0, 572},
          {RYOUIKI_KIT_SLOT_COVER, 0, 738, 572},
          {RYOUIKI_KIT_SALLY_PAIR, 0, 738, 572},
          {RYOUIKI_KIT_SALLY_HELD, 0, 740, 574}}},
        {"command bar, the battle prompt's pair, hold held",
         {{RYOUIKI_KIT_COMMAND_BAR, 0, 0, 572},
          {RYOUIKI_KIT_SLOT_COVER, 0, 738, 572},
          {RYOUIKI_KIT_SALLY_PAIR, 0, 738, 572},
          {RYOUIKI_KIT_HOLD_HELD, 0, 770, 574}}},
        {"question bar, Yes held",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572}, {RYOUIKI_KIT_YES_HELD, 0, 740, 574}}},
        {"question bar, No held", {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572}, {RYOUIKI_KIT_NO_HELD, 0, 770, 574}}},
        {"question bar, the pair covered",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572}, {RYOUIKI_KIT_PAIR_COVER, 0, 738, 572}}},
        {"question bar, Yes greyed",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_YES_COVER, 0, 738, 572},
          {RYOUIKI_KIT_NO_HELD, 0, 770, 574}}},
        {"armaments' bar, No greyed",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572}, {RYOUIKI_KIT_NO_COVER, 0, 768, 572}}},
        {"strategy's bar, both greyed",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_YES_COVER2, 0, 738, 573},
          {RYOUIKI_KIT_NO_COVER2, 0, 768, 573}}},
        {"politics' question, province greyed, castle held",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_KOTAE_PAIR, 0, 738, 572},
          {RYOUIKI_KIT_KOTAE_KUNI_COVER, 0, 738, 572},
          {RYOUIKI_KIT_KOTAE_SIRO_HELD, 0, 770, 574}}},
        {"politics' question, castle greyed, province held",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_KOTAE_PAIR, 0, 738, 572},
          {RYOUIKI_KIT_KOTAE_SIRO_COVER, 0, 768, 572},
          {RYOUIKI_KIT_KOTAE_KUNI_HELD, 0, 740, 574}}},
        {"the notices of the battle states",
         {{RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572}, {RYOUIKI_YASEN_KAKUSI_618, 0, 738, 572}}},
        {"the command screen's top bar and the right-hand panel",
         Join(Join({{RYOUIKI_KIT_TOP_BAR, 0, 0, 0}, {RYOUIKI_KIT_TAB_NAISEI, 0, 269, 4}},
                   Panel(RYOUIKI_KIT_TITLE_2, 480, 28, 548)),
              {{RYOUIKI_KIT_THUMB, 0, 778, 530}})},
        {"the list frame with its slider",
         Join(Panel(RYOUIKI_KIT_LIST_TITLE_3, 488, 24, 500),
              {{RYOUIKI_E_SLIDER, 0, 480, 524}, {RYOUIKI_E_SLIDER_BAR, 0, 496, 536}})},
        {"a details strip under the top bar",
         {{RYOUIKI_KIT_TOP_BAR, 0, 0, 0}, {RYOUIKI_KIT_STRIP_BUSYO, 0, 0, 60}}},
        {"the field battle, the player's order phase, end of phase held",
         {{RYOUIKI_YASEN_STATUS_BAR, 0, 0, 0},
          {RYOUIKI_KIT_TAB_KOUJOU, 0, 414, 4},
          {RYOUIKI_YASEN_LOWER_PANEL, 0, 0, 385},
          {RYOUIKI_YASEN_ICONS, 1, 16, 430},
          {RYOUIKI_YASEN_ICONS, 3, 416, 430},
          {RYOUIKI_YASEN_THUMB, 0, 770, 434},
          {RYOUIKI_YASEN_BLOCK_TEBAN, 0, 738, 572},
          {RYOUIKI_YASEN_BAR_TUGI, 0, 6, 576},
          {RYOUIKI_YASEN_BAR_YOBI, 1, 92, 576},
          {RYOUIKI_YASEN_BAR_BETUDOU, 0, 178, 576},
          {RYOUIKI_YASEN_BAR_TAIKYAKU, 0, 264, 576},
          {RYOUIKI_YASEN_END_HELD, 0, 770, 574}}},
        {"the field battle's formation choice",
         {{RYOUIKI_YASEN_LOWER_PANEL, 0, 0, 385},
          {RYOUIKI_YASEN_BLOCK_JINKEI, 0, 738, 572},
          {RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_YASEN_KAKUSI_620, 0, 740, 572},
          {RYOUIKI_YASEN_MENU_TOP, 0, 712, 292},
          {RYOUIKI_YASEN_JINKEI_0, 0, 714, 300},
          {RYOUIKI_YASEN_JINKEI_1, 1, 714, 316},
          {RYOUIKI_YASEN_JINKEI_2, 0, 714, 332},
          {RYOUIKI_YASEN_JINKEI_3, 0, 714, 348},
          {RYOUIKI_YASEN_JINKEI_4, 0, 714, 364},
          {RYOUIKI_YASEN_MENU_BOTTOM, 0, 712, 380}}},
        {"the field battle's question, Yes held",
         {{RYOUIKI_YASEN_LOWER_PANEL, 0, 0, 385},
          {RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_YASEN_YES_HELD, 0, 740, 574}}},
        {"the field battle's message",
         {{RYOUIKI_YASEN_LOWER_PANEL, 0, 0, 385},
          {RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_YASEN_KAKUSI_618, 0, 738, 572}}},
        {"the field battle's members' pick, Yes hidden",
         {{RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_YASEN_KAKUSI_HAI, 0, 740, 572},
          {RYOUIKI_YASEN_NO_HELD, 0, 770, 574}}},
        {"the field battle's order menu",
         {{RYOUIKI_YASEN_MENU_TOP, 0, 300, 200},
          {RYOUIKI_YASEN_MENU_KOUGEKI, 1, 302, 208},
          {RYOUIKI_YASEN_MENU_TOTUGEKI, 0, 302, 224},
          {RYOUIKI_YASEN_MENU_SYAGEKI, 2, 302, 240},
          {RYOUIKI_YASEN_MENU_BOTTOM, 0, 300, 256}}},
        {"the siege's action choice", Join({{RYOUIKI_KOUJOU_TOP_BAR, 0, 0, 0},
                                            {RYOUIKI_KIT_TAB_KOUJOU, 0, 411, 4},
                                            {RYOUIKI_SIEGE_VIEW, 0, 0, 62},
                                            {RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
                                            {RYOUIKI_KOUJOU_KYOUSYUU, 1, 8, 576},
                                            {RYOUIKI_KOUJOU_HOUI, 0, 94, 576},
                                            {RYOUIKI_KOUJOU_KEIRYAKU, 0, 180, 576},
                                            {RYOUIKI_KOUJOU_TUKEJIRO, 0, 266, 576},
                                            {RYOUIKI_YASEN_BAR_TAIKYAKU, 0, 352, 576},
                                            {RYOUIKI_YASEN_KAKUSI_618, 0, 738, 572},
                                            {RYOUIKI_YASEN_BLOCK_KAKUSI, 0, 738, 572}},
                                           Siege_Panels())},
        {"the siege's message, the defender",
         {{RYOUIKI_SIEGE_VIEW, 0, 0, 62},
          {RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_YASEN_KAKUSI_618, 0, 738, 572},
          {RYOUIKI_YASEN_KAKUSI_620, 0, 740, 572}}},
        {"the siege's relief notice, No held",
         {{RYOUIKI_YASEN_MES_BAND, 0, 0, 572}, {RYOUIKI_KOUJOU_NO_HELD_F, 0, 770, 574}}},
        {"the siege's stationing list",
         {{RYOUIKI_SIEGE_VIEW, 0, 0, 62},
          {RYOUIKI_F_KOUJOU_LIST, 0, 188, 160},
          {RYOUIKI_E_SOKU_PANEL, 0, 524, 160},
          {RYOUIKI_G_ZENSENTAKU_HELD, 0, 436, 446},
          {RYOUIKI_YASEN_MES_BAND, 0, 0, 572},
          {RYOUIKI_KOUJOU_NO_KAKUSI, 0, 770, 572}}},
        {"the camp choice",
         {{RYOUIKI_KESSEN_TOP_BAR, 0, 0, 0},
          {RYOUIKI_KESSEN_BAR_LEFT, 0, 0, 573},
          {RYOUIKI_KESSEN_BAR_RIGHT, 0, 400, 573},
          {RYOUIKI_KESSEN_TOUGUN, 0, 624, 26},
          {RYOUIKI_KESSEN_YES_GREY, 0, 740, 575},
          {RYOUIKI_KESSEN_NO, 0, 770, 575}}},
        {"the slot screen's question, Yes held",
         {{RYOUIKI_SHEET_SLOT_FRAME, 1, 104, 92},
          {RYOUIKI_BAR_LEFT, 0, 0, 572},
          {RYOUIKI_BAR_RIGHT, 0, 400, 572},
          {RYOUIKI_BAR_YES_HELD, 0, 740, 574}}},
        {"the house choice",
         {{RYOUIKI_KIT_TOP_BAR, 0, 0, 0},
          {RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_YES_HELD, 0, 740, 574},
          {RYOUIKI_KIT_CHOICE_NO_COVER, 0, 772, 574},
          {RYOUIKI_SHEET_HOUSE_LEFT, 0, 96, 112},
          {RYOUIKI_SHEET_HOUSE_RIGHT, 0, 400, 112},
          {RYOUIKI_SHEET_ROW_BAR, 0, 104, 146},
          {RYOUIKI_SHEET_ROW_BAR_END, 0, 358, 146}}},
        {"the peace answer",
         {{RYOUIKI_E_WAGI_WINDOW, 0, 240, 262},
          {RYOUIKI_E_WAGI_WINDOW_LOW, 0, 240, 350},
          {RYOUIKI_G_WAGI_JUDAKU, 1, 290, 325},
          {RYOUIKI_G_WAGI_JUUZOKU, 0, 420, 325},
          {RYOUIKI_G_WAGI_KONIN, 2, 290, 355},
          {RYOUIKI_G_WAGI_KYOHI, 0, 420, 355},
          {RYOUIKI_KIT_PASSIVE_BAR, 0, 0, 572},
          {RYOUIKI_KIT_PAIR_COVER, 0, 738, 572}}},
        {"the fief change's question",
         {{RYOUIKI_PIECE2_KUNIGAE, 0, 280, 252},
          {RYOUIKI_PIECE2_YES, 1, 330, 310},
          {RYOUIKI_PIECE2_NO, 0, 410, 310}}},
        {"the three-button window",
         {{RYOUIKI_F_MES_WINDOW, 0, 240, 252},
          {RYOUIKI_G_MES_FIRST, 0, 252, 320},
          {RYOUIKI_G_MES_SECOND, 1, 404, 320},
          {RYOUIKI_G_MES_THIRD, 0, 328, 354}}},
        {"the fief transfer",
         {{RYOUIKI_E_TENPU_PANEL, 0, 480, 92},
          {RYOUIKI_G_IDOU_SITA, 1, 488, 320},
          {RYOUIKI_G_ZENBU, 0, 560, 320},
          {RYOUIKI_G_KUNI, 2, 656, 320},
          {RYOUIKI_G_KYOJOU, 0, 728, 320}}},
        {"the fief change's panel",
         {{RYOUIKI_F_KUNIGAE_TOP, 0, 416, 92},
          {RYOUIKI_F_KUNIGAE_ROW, 0, 416, 142},
          {RYOUIKI_F_KUNIGAE_BOTTOM, 0, 416, 462},
          {RYOUIKI_E_KUNIGAE_SIRO, 0, 632, 99},
          {RYOUIKI_E_KUNIGAE_KUNI, 0, 672, 99},
          {RYOUIKI_E_KUNIGAE_KOKUDAKA, 0, 710, 99},
          {RYOUIKI_G_IDOU_UE, 0, 720, 532}}},
        {"the march set-up panel",
         {{RYOUIKI_F_SETTEI_PANEL, 0, 480, 306},
          {RYOUIKI_G_WARIAI_ZEN, 1, 732, 366},
          {RYOUIKI_G_WARIAI_KARA, 0, 732, 388},
          {RYOUIKI_G_NOUHEI, 2, 492, 508},
          {RYOUIKI_G_HATAMOTO, 0, 644, 508},
          {RYOUIKI_G_TYOKUZOKU, 1, 492, 540},
          {RYOUIKI_G_KOTEI, 0, 644, 540}}},
        {"the history's battle panel",
         {{RYOUIKI_KIT_TOP_BAR, 0, 0, 0},
          {RYOUIKI_KASEN_PANEL, 0, 96, 112},
          {RYOUIKI_KASEN_YASEN, 0, 101, 117}}},
        {"the title's options",
         {{RYOUIKI_SHEET_TITLE_FRAME, 1, 88, 172},
          {RYOUIKI_SHEET_OPTION_A, 0, 570, 180},
          {RYOUIKI_SHEET_OPTION_B, 1, 570, 202},
          {RYOUIKI_SHEET_OPTION_C, 0, 570, 224},
          {RYOUIKI_SHEET_SLOT_FRAME, 1, 88, 412},
          {RYOUIKI_SHEET_KETTEI, 1, 328, 420}}},
    };
    // The reference stays valid after return because the static lives to the program's end.
    return out;
}

// The covers: a piece laid over another where the screens mean it to lie.
constexpr Cover kCovers[] = {
    // The bottom bar's own pieces over the bar, and over one another.
    {RYOUIKI_KIT_END_HELD, RYOUIKI_KIT_COMMAND_BAR, "the pressed end of phase over its button"},
    {RYOUIKI_KIT_SLOT_COVER, RYOUIKI_KIT_COMMAND_BAR, "the end of phase's left neighbour covered"},
    {RYOUIKI_KIT_SALLY_PAIR, RYOUIKI_KIT_COMMAND_BAR, "the battle prompt's pair over the end of phase"},
    {RYOUIKI_KIT_SALLY_PAIR, RYOUIKI_KIT_SLOT_COVER, "the battle prompt's pair over the cover"},
    {RYOUIKI_KIT_SALLY_HELD, RYOUIKI_KIT_COMMAND_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_SALLY_HELD, RYOUIKI_KIT_SLOT_COVER, "a pressed answer over the cover"},
    {RYOUIKI_KIT_SALLY_HELD, RYOUIKI_KIT_SALLY_PAIR, "a pressed answer over its button"},
    {RYOUIKI_KIT_HOLD_HELD, RYOUIKI_KIT_COMMAND_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_HOLD_HELD, RYOUIKI_KIT_SALLY_PAIR, "a pressed answer over its button"},
    {RYOUIKI_KIT_YES_HELD, RYOUIKI_KIT_PASSIVE_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_NO_HELD, RYOUIKI_KIT_PASSIVE_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_PASSIVE_BAR, "the pair greyed where it does not act"},
    {RYOUIKI_KIT_YES_COVER, RYOUIKI_KIT_PASSIVE_BAR, "Yes greyed"},
    {RYOUIKI_KIT_NO_COVER, RYOUIKI_KIT_PASSIVE_BAR, "No greyed"},
    {RYOUIKI_KIT_YES_COVER2, RYOUIKI_KIT_PASSIVE_BAR, "Yes greyed"},
    {RYOUIKI_KIT_NO_COVER2, RYOUIKI_KIT_PASSIVE_BAR, "No greyed"},
    {RYOUIKI_KIT_KOTAE_PAIR, RYOUIKI_KIT_PASSIVE_BAR, "politics' answers over the question pair"},
    {RYOUIKI_KIT_KOTAE_KUNI_COVER, RYOUIKI_KIT_PASSIVE_BAR, "an answer greyed"},
    {RYOUIKI_KIT_KOTAE_KUNI_COVER, RYOUIKI_KIT_KOTAE_PAIR, "an answer greyed"},
    {RYOUIKI_KIT_KOTAE_SIRO_COVER, RYOUIKI_KIT_PASSIVE_BAR, "an answer greyed"},
    {RYOUIKI_KIT_KOTAE_SIRO_COVER, RYOUIKI_KIT_KOTAE_PAIR, "an answer greyed"},
    {RYOUIKI_KIT_KOTAE_KUNI_HELD, RYOUIKI_KIT_PASSIVE_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_KOTAE_KUNI_HELD, RYOUIKI_KIT_KOTAE_PAIR, "a pressed answer over its button"},
    {RYOUIKI_KIT_KOTAE_SIRO_HELD, RYOUIKI_KIT_PASSIVE_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_KOTAE_SIRO_HELD, RYOUIKI_KIT_KOTAE_PAIR, "a pressed answer over its button"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KIT_PASSIVE_BAR, "the pair greyed under a notice"},
    // The command screen's top bar and right-hand panel.
    {RYOUIKI_KIT_TAB_NAISEI, RYOUIKI_KIT_TOP_BAR, "the lit phase tab on the top bar"},
    {RYOUIKI_KIT_TITLE_2, RYOUIKI_KIT_WAKU_TOP, "the title band on the top band"},
    {RYOUIKI_KIT_LIST_TITLE_3, RYOUIKI_KIT_WAKU_TOP, "the title band on the top band"},
    {RYOUIKI_KIT_WAKU_NARROW, RYOUIKI_KIT_LIST_TITLE_3,
     "the narrow band over the list title band's last rows"},
    {RYOUIKI_KIT_WAKU_ROW, RYOUIKI_KIT_WAKU_ROW, "each row band's last row lies under the next band"},
    {RYOUIKI_KIT_WAKU_BOTTOM, RYOUIKI_KIT_WAKU_ROW, "the bottom band over the last row"},
    {RYOUIKI_KIT_WAKU_NARROW, RYOUIKI_KIT_WAKU_ROW, "the narrow band over the first row's top"},
    {RYOUIKI_KIT_WAKU_NARROW, RYOUIKI_KIT_WAKU_TOP, "the narrow band over the top band's last rows"},
    {RYOUIKI_KIT_WAKU_NARROW, RYOUIKI_KIT_WAKU_BOTTOM, "the narrow band over the bottom band's left part"},
    {RYOUIKI_KIT_THUMB, RYOUIKI_KIT_WAKU_ROW, "the thumb in the rows' scroll track"},
    {RYOUIKI_KIT_THUMB, RYOUIKI_KIT_WAKU_BOTTOM, "the thumb in the rows' scroll track"},
    {RYOUIKI_E_SLIDER_BAR, RYOUIKI_E_SLIDER, "the bar in the slider's track"},
    {RYOUIKI_KIT_STRIP_BUSYO, RYOUIKI_KIT_TOP_BAR, "the details strip over the top bar's last rows"},
    // The field battle and the siege.
    {RYOUIKI_KIT_TAB_KOUJOU, RYOUIKI_YASEN_STATUS_BAR, "the emblem on the status bar"},
    {RYOUIKI_KIT_TAB_KOUJOU, RYOUIKI_KOUJOU_TOP_BAR, "the phase tab on the top bar"},
    {RYOUIKI_YASEN_ICONS, RYOUIKI_YASEN_LOWER_PANEL, "the row icons in the lists"},
    {RYOUIKI_YASEN_THUMB, RYOUIKI_YASEN_LOWER_PANEL, "the thumb in the list's track"},
    {RYOUIKI_YASEN_BLOCK_TEBAN, RYOUIKI_YASEN_LOWER_PANEL, "Yes greyed on the bottom bar"},
    {RYOUIKI_YASEN_BLOCK_JINKEI, RYOUIKI_YASEN_LOWER_PANEL, "the pair greyed on the bottom bar"},
    {RYOUIKI_YASEN_BAR_TUGI, RYOUIKI_YASEN_LOWER_PANEL, "the order phase's buttons on the bottom bar"},
    {RYOUIKI_YASEN_BAR_YOBI, RYOUIKI_YASEN_LOWER_PANEL, "the order phase's buttons on the bottom bar"},
    {RYOUIKI_YASEN_BAR_BETUDOU, RYOUIKI_YASEN_LOWER_PANEL, "the order phase's buttons on the bottom bar"},
    {RYOUIKI_YASEN_BAR_TAIKYAKU, RYOUIKI_YASEN_LOWER_PANEL, "the order phase's buttons on the bottom bar"},
    {RYOUIKI_YASEN_END_HELD, RYOUIKI_YASEN_LOWER_PANEL, "the pressed end of phase over its button"},
    {RYOUIKI_YASEN_MES_BAND, RYOUIKI_YASEN_LOWER_PANEL, "the message band over the bottom bar"},
    {RYOUIKI_YASEN_MES_BAND, RYOUIKI_YASEN_BLOCK_JINKEI, "the message band over the bar's block"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_YASEN_MES_BAND, "the pair greyed on the message band"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_YASEN_LOWER_PANEL, "the pair greyed on the bottom bar"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_YASEN_BLOCK_JINKEI, "the pair greyed over the bar's block"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_YASEN_LOWER_PANEL, "the pair greyed on the bottom bar"},
    {RYOUIKI_YASEN_YES_HELD, RYOUIKI_YASEN_LOWER_PANEL, "a pressed answer on the bottom bar"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_SIEGE_VIEW,
     "the bottom bar's pieces over the background's last two rows"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_SIEGE_VIEW,
     "the bottom bar's pieces over the background's last two rows"},
    {RYOUIKI_YASEN_BLOCK_KAKUSI, RYOUIKI_SIEGE_VIEW,
     "the bottom bar's pieces over the background's last two rows"},
    {RYOUIKI_KOUJOU_NO_KAKUSI, RYOUIKI_SIEGE_VIEW,
     "the bottom bar's pieces over the background's last two rows"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_YASEN_MES_BAND, "the pair greyed on the message band"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_YASEN_KAKUSI_618, "the same greyed pair two columns on"},
    {RYOUIKI_YASEN_KAKUSI_HAI, RYOUIKI_YASEN_MES_BAND, "Yes greyed on the message band"},
    {RYOUIKI_YASEN_YES_HELD, RYOUIKI_YASEN_MES_BAND, "a pressed answer over its button"},
    {RYOUIKI_YASEN_NO_HELD, RYOUIKI_YASEN_MES_BAND, "a pressed answer over its button"},
    {RYOUIKI_KOUJOU_NO_HELD_F, RYOUIKI_YASEN_MES_BAND, "a pressed answer over its button"},
    {RYOUIKI_KOUJOU_NO_KAKUSI, RYOUIKI_YASEN_MES_BAND, "No greyed on the message band"},
    {RYOUIKI_KIT_PASSIVE_BAR, RYOUIKI_SIEGE_VIEW, "the bottom bar over the background's last two rows"},
    {RYOUIKI_YASEN_MES_BAND, RYOUIKI_SIEGE_VIEW, "the bottom bar over the background's last two rows"},
    {RYOUIKI_KOUJOU_PANEL_HEAD, RYOUIKI_SIEGE_VIEW, "the unit panels over the background"},
    {RYOUIKI_KOUJOU_PANEL_ROW, RYOUIKI_SIEGE_VIEW, "the unit panels over the background"},
    {RYOUIKI_KOUJOU_PANEL_FOOT, RYOUIKI_SIEGE_VIEW, "the unit panels over the background"},
    {RYOUIKI_KOUJOU_KYOUSYUU, RYOUIKI_KIT_PASSIVE_BAR, "the action buttons on the bottom bar"},
    {RYOUIKI_KOUJOU_HOUI, RYOUIKI_KIT_PASSIVE_BAR, "the action buttons on the bottom bar"},
    {RYOUIKI_KOUJOU_KEIRYAKU, RYOUIKI_KIT_PASSIVE_BAR, "the action buttons on the bottom bar"},
    {RYOUIKI_KOUJOU_TUKEJIRO, RYOUIKI_KIT_PASSIVE_BAR, "the action buttons on the bottom bar"},
    {RYOUIKI_YASEN_BAR_TAIKYAKU, RYOUIKI_KIT_PASSIVE_BAR, "the action buttons on the bottom bar"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KIT_PASSIVE_BAR, "the pair greyed on the bottom bar"},
    {RYOUIKI_YASEN_BLOCK_KAKUSI, RYOUIKI_KIT_PASSIVE_BAR, "the pair greyed on the bottom bar"},
    {RYOUIKI_YASEN_BLOCK_KAKUSI, RYOUIKI_YASEN_KAKUSI_618, "the action choice's block over the defender's"},
    {RYOUIKI_F_KOUJOU_LIST, RYOUIKI_SIEGE_VIEW, "the list window over the background"},
    {RYOUIKI_E_SOKU_PANEL, RYOUIKI_SIEGE_VIEW, "the side panel over the background"},
    {RYOUIKI_E_SOKU_PANEL, RYOUIKI_F_KOUJOU_LIST, "the side panel over the list's last column"},
    {RYOUIKI_G_ZENSENTAKU_HELD, RYOUIKI_F_KOUJOU_LIST, "a pressed button over its button"},
    {RYOUIKI_G_ZENSENTAKU_HELD, RYOUIKI_SIEGE_VIEW, "the list window's button over the background"},
    // The other screens.
    {RYOUIKI_KESSEN_TOUGUN, RYOUIKI_KESSEN_TOP_BAR, "the pressed camp button over its button"},
    {RYOUIKI_KESSEN_YES_GREY, RYOUIKI_KESSEN_BAR_RIGHT, "Yes greyed before a camp is chosen"},
    {RYOUIKI_KESSEN_NO, RYOUIKI_KESSEN_BAR_RIGHT, "No, which never acts there, greyed"},
    {RYOUIKI_BAR_YES_HELD, RYOUIKI_BAR_RIGHT, "a pressed answer over its button"},
    {RYOUIKI_KIT_YES_HELD, RYOUIKI_KIT_PASSIVE_BAR, "a pressed answer over its button"},
    {RYOUIKI_KIT_CHOICE_NO_COVER, RYOUIKI_KIT_PASSIVE_BAR, "No, which never acts there, greyed"},
    {RYOUIKI_SHEET_ROW_BAR, RYOUIKI_SHEET_HOUSE_LEFT, "the chosen row's bar in the house panel"},
    {RYOUIKI_SHEET_ROW_BAR_END, RYOUIKI_SHEET_ROW_BAR, "the bar's end finishes it"},
    {RYOUIKI_SHEET_ROW_BAR_END, RYOUIKI_SHEET_HOUSE_RIGHT, "the chosen row's bar in the house panel"},
    {RYOUIKI_E_WAGI_WINDOW_LOW, RYOUIKI_E_WAGI_WINDOW, "the window's lower part drawn again below it"},
    {RYOUIKI_G_WAGI_JUDAKU, RYOUIKI_E_WAGI_WINDOW, "the answers in the window"},
    {RYOUIKI_G_WAGI_JUUZOKU, RYOUIKI_E_WAGI_WINDOW, "the answers in the window"},
    {RYOUIKI_G_WAGI_KONIN, RYOUIKI_E_WAGI_WINDOW, "the answers in the window"},
    {RYOUIKI_G_WAGI_KONIN, RYOUIKI_E_WAGI_WINDOW_LOW, "the answers in the window"},
    {RYOUIKI_G_WAGI_KYOHI, RYOUIKI_E_WAGI_WINDOW, "the answers in the window"},
    {RYOUIKI_G_WAGI_KYOHI, RYOUIKI_E_WAGI_WINDOW_LOW, "the answers in the window"},
    {RYOUIKI_PIECE2_YES, RYOUIKI_PIECE2_KUNIGAE, "the answers in the window"},
    {RYOUIKI_PIECE2_NO, RYOUIKI_PIECE2_KUNIGAE, "the answers in the window"},
    {RYOUIKI_G_MES_FIRST, RYOUIKI_F_MES_WINDOW, "the buttons in the window"},
    {RYOUIKI_G_MES_SECOND, RYOUIKI_F_MES_WINDOW, "the buttons in the window"},
    {RYOUIKI_G_MES_THIRD, RYOUIKI_F_MES_WINDOW, "the buttons in the window"},
    {RYOUIKI_G_IDOU_SITA, RYOUIKI_E_TENPU_PANEL, "the buttons in the panel"},
    {RYOUIKI_G_ZENBU, RYOUIKI_E_TENPU_PANEL, "the buttons in the panel"},
    {RYOUIKI_G_KUNI, RYOUIKI_E_TENPU_PANEL, "the buttons in the panel"},
    {RYOUIKI_G_KYOJOU, RYOUIKI_E_TENPU_PANEL, "the buttons in the panel"},
    {RYOUIKI_E_KUNIGAE_SIRO, RYOUIKI_F_KUNIGAE_TOP, "the column headings on the panel's top"},
    {RYOUIKI_E_KUNIGAE_KUNI, RYOUIKI_F_KUNIGAE_TOP, "the column headings on the panel's top"},
    {RYOUIKI_E_KUNIGAE_KOKUDAKA, RYOUIKI_F_KUNIGAE_TOP, "the column headings on the panel's top"},
    {RYOUIKI_E_KUNIGAE_KOKUDAKA, RYOUIKI_E_KUNIGAE_KUNI,
     "the castle-weight heading over the province heading's end"},
    {RYOUIKI_G_IDOU_UE, RYOUIKI_F_KUNIGAE_BOTTOM, "the move button on the panel's foot"},
    {RYOUIKI_G_WARIAI_ZEN, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_G_WARIAI_KARA, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_G_NOUHEI, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_G_HATAMOTO, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_G_TYOKUZOKU, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_G_KOTEI, RYOUIKI_F_SETTEI_PANEL, "the panel's buttons"},
    {RYOUIKI_KASEN_YASEN, RYOUIKI_KASEN_PANEL, "the battle's picture in the panel"},
    {RYOUIKI_SHEET_OPTION_A, RYOUIKI_SHEET_TITLE_FRAME, "the switches in their row's frame"},
    {RYOUIKI_SHEET_OPTION_B, RYOUIKI_SHEET_TITLE_FRAME, "the switches in their row's frame"},
    {RYOUIKI_SHEET_OPTION_C, RYOUIKI_SHEET_TITLE_FRAME, "the switches in their row's frame"},
    {RYOUIKI_SHEET_KETTEI, RYOUIKI_SHEET_SLOT_FRAME, "OK in its frame"},
};

// A piece's edges on the screen, with right and bottom one past the last column and row, so boxes
// that only touch, such as a.left equal to b.right, count as apart.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// Turns a placed piece into its screen box by taking the width and height of the look's rectangle
// and moving them to (x, y). For a rectangle 32 columns wide placed at x 738, the right edge is
// 770.
Box On_Screen(const Placed& p) {
    const gazou_rect r = Gazou_Ryouiki(p.id, p.look);
    // Only the rectangle's size is used; where the rectangle lies in its own sheet does not shift
    // the piece on the screen.
    return {p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
}

// Whether `over`, drawn after `under`, is meant to lie over it.
bool Covered(gazou_ryouiki_id over, gazou_ryouiki_id under) {
    // A linear search over kCovers for the exact ordered pair, returning on the first match. An
    // entry listed twice changes nothing here, though the test's used flags mark both copies.
    for (const Cover& c : kCovers) {
        if (c.over == over && c.under == under)
            return true;
    }
    // No entry names this pair in this order, so the overlap is not meant.
    return false;
}

// For each moment, every piece must start within the 800 by 600 screen, and every overlapping pair
// must be a listed cover with the later piece over the earlier. Afterwards every cover must have
// been matched in some moment, so kCovers cannot hold an entry no moment needs.
TEST(DemoScreenMoments, PiecesLieOnTheScreenAndApartUnlessACoverIsMeant) {
    // One flag per cover, set when an overlapping pair in any moment matches it; a flag still
    // false after all moments fails the last loop.
    std::vector<bool> used(std::size(kCovers), false);
    for (const Moment& m : Moments()) {
        // Every expectation raised inside this pass is reported under the moment's label.
        SCOPED_TRACE(m.what);
        // i runs in drawing order and is compared only with the pieces before it, so each pair is
        // checked once with the later piece in the over position.
        for (size_t i = 0; i < m.pieces.size(); ++i) {
            // Only the top-left corner is checked against the screen below; the right and bottom
            // edges may run past it.
            const Box a = On_Screen(m.pieces[i]);
            // The blits clip a piece at the screen's edge; it starts on the screen.
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.left < 800 && a.top < 600)
                << "piece " << m.pieces[i].id << " is off the screen";
            // Each earlier piece in the moment is a possible under piece for piece i.
            for (size_t j = 0; j < i; ++j) {
                // The earlier piece's box is rebuilt for every i; the moments are small enough
                // that this costs little.
                const Box b = On_Screen(m.pieces[j]);
                // The boxes are apart if one lies wholly left of, right of, above or below the
                // other. A piece at left 770 beside one whose right edge is 770 skips; at left 769
                // the pair overlaps by one column and must be a cover.
                if (a.left >= b.right || b.left >= a.right || a.top >= b.bottom || b.top >= a.bottom)
                    continue;
                // A failure names both region ids; the pair must then be listed in kCovers in this
                // order, or a piece moved so the two lie apart.
                EXPECT_TRUE(Covered(m.pieces[i].id, m.pieces[j].id))
                    << "piece " << m.pieces[i].id << " lies over piece " << m.pieces[j].id;
                // Every kCovers entry equal to this pair is marked, duplicates included. An
                // overlap that is not covered matches no entry and marks nothing.
                for (size_t k = 0; k < std::size(kCovers); ++k)
                    used[k] =
                        used[k] || (kCovers[k].over == m.pieces[i].id && kCovers[k].under == m.pieces[j].id);
            }
        }
    }
    // Every cover listed is one that a moment shows.
    for (size_t k = 0; k < std::size(kCovers); ++k)
        EXPECT_TRUE(used[k]) << "cover " << kCovers[k].over << " over " << kCovers[k].under
                             << " is never shown";
}

}  // namespace
