// The regions of the pictures, as the screens cut them.
#include <array>

#include "core/gazou_ryouiki.h"

namespace {

// Pairs a region id with its region, so kEntries can list the regions grouped by sheet in any
// order; Build then files each one under its id.
struct entry {
    // Index into the finished table, so it must be below RYOUIKI_COUNT; each id must appear in
    // exactly one entry.
    gazou_ryouiki_id id;
    // The helpers below fill it in this order: sheet flags, first rectangle, number of looks,
    // looks per row, step across, step down. The rows for RYOUIKI_YASEN_ICONS, RYOUIKI_OKA_TILES
    // and the two RYOUIKI_PIECE2 buttons write it out in full to set a row of looks.
    gazou_ryouiki r;
};

// Short names for the sheet flags so each row fits on one line; a region's flag word may join
// several with |, as A | C and ABC | D do in the table.
constexpr uint32_t S = GAZOU_SHEET;
constexpr uint32_t A = GAZOU_KIT_A;
constexpr uint32_t B = GAZOU_KIT_B;
constexpr uint32_t C = GAZOU_KIT_C;
constexpr uint32_t D = GAZOU_KIT_D;
constexpr uint32_t ABC = GAZOU_KIT_ABC;
constexpr uint32_t E = GAZOU_KIT_E;
constexpr uint32_t F = GAZOU_KIT_F;
constexpr uint32_t G = GAZOU_KIT_G;

// One look; two stacked `dy` apart; three stacked.
constexpr gazou_ryouiki One(uint32_t files, gazou_rect r) {
    // A single look: looks and per_row are 1 and both steps 0, so Gazou_Ryouiki turns any look
    // number into 0 and hands back the rectangle as written.
    return {files, r, 1, 1, 0, 0};
}
// With per_row 1, look % 1 is always 0 and look / 1 is the look itself, so the looks form one
// column and no sideways step is needed.
constexpr gazou_ryouiki Two(uint32_t files, gazou_rect r, int16_t dy) {
    // Example: the sheet's title frame {0, 184, 592, 264} with dy 80 gives look 1 at {0, 264, 592,
    // 344}, starting on the row where look 0 ends.
    return {files, r, 2, 1, 0, dy};
}
// The step may exceed the rectangle's height: RYOUIKI_G_NOUHEI {0, 0, 144, 24} with dy 200 puts
// look 1 at {0, 200, 144, 224} and look 2 at {0, 400, 144, 424}.
constexpr gazou_ryouiki Three(uint32_t files, gazou_rect r, int16_t dy) {
    // Look 2 is moved down 2 * dy: the command kit's menu cells {0, 316, 756, 396} with dy 80 give
    // look 2 at {0, 476, 756, 556}.
    return {files, r, 3, 1, 0, dy};
}

// clang-format off
constexpr entry kEntries[] = {
    // The button sheet.
    {RYOUIKI_SHEET_TITLE_FRAME, Two(S, {0, 184, 592, 264}, 80)},
    {RYOUIKI_SHEET_SLOT_FRAME, Two(S, {0, 344, 592, 396}, 52)},
    {RYOUIKI_SHEET_LOGO, One(S, {0, 448, 592, 566})},
    {RYOUIKI_SHEET_WAIT_LOGO, One(S, {432, 88, 736, 182})},
    {RYOUIKI_SHEET_KETTEI, Two(S, {288, 88, 432, 116}, 28)},
    {RYOUIKI_SHEET_OPTION_A, Two(S, {600, 224, 688, 244}, 20)},
    {RYOUIKI_SHEET_OPTION_B, Two(S, {688, 224, 776, 244}, 20)},
    {RYOUIKI_SHEET_OPTION_C, Two(S, {600, 264, 688, 284}, 20)},
    {RYOUIKI_SHEET_OPTION_D, Two(S, {688, 264, 776, 284}, 20)},
    {RYOUIKI_SHEET_OPTION_E, Two(S, {600, 304, 688, 324}, 20)},
    {RYOUIKI_SHEET_OPTION_F, Two(S, {600, 184, 688, 204}, 20)},
    {RYOUIKI_SHEET_OPTION_G, Two(S, {688, 184, 776, 204}, 20)},
    {RYOUIKI_SHEET_HOUSE_PANEL, One(S, {0, 0, 288, 184})},
    {RYOUIKI_SHEET_HOUSE_LEFT, One(S, {0, 0, 100, 184})},
    {RYOUIKI_SHEET_HOUSE_MIDDLE, One(S, {100, 0, 110, 184})},
    {RYOUIKI_SHEET_HOUSE_RIGHT, One(S, {262, 0, 288, 184})},
    {RYOUIKI_SHEET_ROW_BAR, One(S, {304, 0, 560, 20})},
    {RYOUIKI_SHEET_ROW_BAR_END, One(S, {516, 0, 560, 20})},
    {RYOUIKI_SHEET_ROW_BAR_SHORT, One(S, {304, 0, 560, 18})},

    // The command screen's kit.
    {RYOUIKI_KIT_TOP_BAR, One(ABC, {0, 0, 800, 92})},
    {RYOUIKI_KIT_NAME_PLATE, One(ABC, {690, 2, 798, 22})},
    {RYOUIKI_KIT_TAB_KOUSIN, One(ABC, {0, 556, 32, 572})},
    {RYOUIKI_KIT_TAB_NAISEI, One(ABC, {36, 556, 68, 572})},
    {RYOUIKI_KIT_TAB_GAIKOU, One(ABC, {70, 556, 104, 572})},
    {RYOUIKI_KIT_TAB_GUNBI, One(ABC, {106, 556, 140, 572})},
    {RYOUIKI_KIT_TAB_SENRYAKU, One(ABC, {142, 556, 176, 572})},
    {RYOUIKI_KIT_TAB_KASSEN, One(ABC, {178, 556, 212, 572})},
    {RYOUIKI_KIT_TAB_KOUJOU, One(D, {178, 460, 212, 476})},
    {RYOUIKI_KIT_WAKU_TOP, One(ABC, {480, 124, 800, 148})},
    {RYOUIKI_KIT_WAKU_ROW, One(ABC, {480, 173, 800, 190})},
    {RYOUIKI_KIT_WAKU_NARROW, One(ABC, {480, 173, 776, 190})},
    {RYOUIKI_KIT_WAKU_BOTTOM, One(ABC, {480, 192, 800, 216})},
    {RYOUIKI_KIT_TITLE_1, One(ABC, {480, 146, 776, 160})},
    {RYOUIKI_KIT_TITLE_2, One(ABC, {480, 160, 776, 172})},
    {RYOUIKI_KIT_TITLE_3, One(A, {508, 572, 780, 588})},
    {RYOUIKI_KIT_TITLE_4, One(A, {508, 559, 780, 572})},
    {RYOUIKI_KIT_TITLE_5, One(A | C, {508, 586, 780, 600})},
    {RYOUIKI_KIT_TITLE_6_HEAD, One(C, {536, 572, 548, 588})},
    {RYOUIKI_KIT_TITLE_6, One(C, {512, 558, 786, 572})},
    {RYOUIKI_KIT_TITLE_10_HEAD, One(C, {536, 572, 742, 588})},
    {RYOUIKI_KIT_TITLE_10, One(C, {512, 572, 788, 588})},
    {RYOUIKI_KIT_TITLE_12, One(B, {504, 572, 782, 588})},
    {RYOUIKI_KIT_TITLE_15, One(A, {508, 380, 782, 398})},
    {RYOUIKI_KIT_LIST_TITLE_3, One(A | C, {510, 460, 800, 476})},
    {RYOUIKI_KIT_LIST_TITLE_99, One(C, {510, 380, 800, 396})},
    {RYOUIKI_KIT_COMMAND_BAR, One(ABC, {0, 220, 800, 248})},
    {RYOUIKI_KIT_PASSIVE_BAR, One(ABC | D, {0, 248, 800, 276})},
    {RYOUIKI_KIT_END_HELD, One(ABC, {668, 276, 696, 300})},
    {RYOUIKI_KIT_YES_HELD, One(ABC, {696, 276, 724, 300})},
    {RYOUIKI_KIT_NO_HELD, One(ABC, {724, 276, 752, 300})},
    {RYOUIKI_KIT_SALLY_PAIR, One(C, {504, 276, 568, 302})},
    {RYOUIKI_KIT_SALLY_HELD, One(C, {566, 276, 594, 300})},
    {RYOUIKI_KIT_HOLD_HELD, One(C, {594, 276, 622, 300})},
    {RYOUIKI_KIT_SLOT_COVER, One(ABC, {0, 572, 32, 600})},
    {RYOUIKI_KIT_PAIR_COVER, One(ABC, {62, 572, 124, 600})},
    {RYOUIKI_KIT_YES_COVER, One(ABC, {62, 572, 91, 600})},
    {RYOUIKI_KIT_NO_COVER, One(C, {91, 572, 122, 600})},
    {RYOUIKI_KIT_YES_COVER2, One(C, {62, 573, 91, 600})},
    {RYOUIKI_KIT_NO_COVER2, One(C, {92, 573, 122, 600})},
    {RYOUIKI_KIT_CAP_TOP, One(ABC, {640, 300, 728, 310})},
    {RYOUIKI_KIT_CAP_BOTTOM, One(ABC, {640, 309, 728, 314})},
    {RYOUIKI_KIT_GROUP_BUTTONS, Two(ABC, {0, 276, 640, 296}, 20)},
    {RYOUIKI_KIT_MENU_CELLS, Three(ABC, {0, 316, 756, 396}, 80)},
    {RYOUIKI_KIT_THUMB, One(ABC, {752, 276, 768, 299})},
    {RYOUIKI_KIT_UP_HELD, One(ABC, {768, 276, 784, 292})},
    {RYOUIKI_KIT_DOWN_HELD, One(ABC, {784, 276, 800, 292})},
    {RYOUIKI_KIT_STRIP_BUSYO, One(ABC, {0, 92, 800, 126})},
    {RYOUIKI_KIT_STRIP_DAIMYOUK, Three(ABC, {0, 124, 480, 156}, 32)},
    {RYOUIKI_KIT_KOTAE_PAIR, One(A, {504, 276, 566, 304})},
    {RYOUIKI_KIT_KOTAE_KUNI_HELD, One(A, {566, 276, 594, 304})},
    {RYOUIKI_KIT_KOTAE_SIRO_HELD, One(A, {594, 276, 626, 304})},
    {RYOUIKI_KIT_KOTAE_KUNI_COVER, One(A, {124, 572, 154, 600})},
    {RYOUIKI_KIT_KOTAE_SIRO_COVER, One(A, {154, 572, 184, 600})},
    {RYOUIKI_KIT_CHOICE_NO_HELD, One(A, {300, 276, 328, 300})},
    {RYOUIKI_KIT_CHOICE_PAIR_COVER, One(A, {64, 574, 128, 600})},
    {RYOUIKI_KIT_CHOICE_NO_COVER, One(A, {96, 574, 128, 600})},

    // The battle kit.
    {RYOUIKI_YASEN_STATUS_BAR, One(D, {0, 0, 800, 25})},
    {RYOUIKI_YASEN_LOWER_PANEL, One(D, {0, 61, 800, 276})},
    {RYOUIKI_YASEN_MES_BAND, One(D, {0, 276, 800, 304})},
    {RYOUIKI_YASEN_BAR_TUGI, Two(D, {0, 304, 80, 324}, 20)},
    {RYOUIKI_YASEN_BAR_YOBI, Two(D, {160, 304, 240, 324}, 20)},
    {RYOUIKI_YASEN_BAR_BETUDOU, Two(D, {240, 304, 320, 324}, 20)},
    {RYOUIKI_YASEN_BAR_TAIKYAKU, Two(D, {400, 304, 480, 324}, 20)},
    {RYOUIKI_YASEN_JINKEI_0, Two(D, {0, 344, 84, 360}, 32)},
    {RYOUIKI_YASEN_JINKEI_1, Two(D, {84, 344, 168, 360}, 32)},
    {RYOUIKI_YASEN_JINKEI_2, Two(D, {168, 344, 252, 360}, 32)},
    {RYOUIKI_YASEN_JINKEI_3, Two(D, {252, 344, 336, 360}, 32)},
    {RYOUIKI_YASEN_JINKEI_4, Two(D, {336, 344, 420, 360}, 32)},
    {RYOUIKI_YASEN_MENU_KOUGEKI, Three(D, {420, 344, 504, 360}, 32)},
    {RYOUIKI_YASEN_MENU_TOTUGEKI, Three(D, {0, 360, 84, 376}, 32)},
    {RYOUIKI_YASEN_MENU_SYAGEKI, Three(D, {84, 360, 168, 376}, 32)},
    {RYOUIKI_YASEN_MENU_ZENSIN, Three(D, {168, 360, 252, 376}, 32)},
    {RYOUIKI_YASEN_MENU_KYUUZEN, Three(D, {252, 360, 336, 376}, 32)},
    {RYOUIKI_YASEN_MENU_KOUTAI, Three(D, {336, 360, 420, 376}, 32)},
    {RYOUIKI_YASEN_MENU_KIJIN, Three(D, {420, 360, 504, 376}, 32)},
    {RYOUIKI_YASEN_END_HELD, One(D, {532, 344, 563, 368})},
    {RYOUIKI_YASEN_YES_HELD, One(D, {560, 344, 588, 368})},
    {RYOUIKI_YASEN_NO_HELD, One(D, {588, 344, 616, 368})},
    {RYOUIKI_YASEN_MENU_TOP, One(D, {616, 344, 704, 352})},
    {RYOUIKI_YASEN_MENU_BOTTOM, One(D, {616, 354, 704, 358})},
    {RYOUIKI_YASEN_ICONS, {D, {0, 440, 20, 458}, 11, 11, 20, 0}},
    {RYOUIKI_YASEN_BLOCK_TEBAN, One(D, {556, 480, 587, 506})},
    {RYOUIKI_YASEN_BLOCK_KAKUSI, One(D, {556, 480, 618, 506})},
    {RYOUIKI_YASEN_BLOCK_JINKEI, One(D, {556, 480, 620, 506})},
    {RYOUIKI_YASEN_KAKUSI_618, One(C | D, {618, 480, 680, 506})},
    {RYOUIKI_YASEN_KAKUSI_620, One(D, {620, 480, 680, 506})},
    {RYOUIKI_YASEN_KAKUSI_HAI, One(D, {620, 480, 650, 506})},
    {RYOUIKI_YASEN_THUMB, One(D, {706, 344, 722, 366})},
    {RYOUIKI_YASEN_UP_HELD, One(D, {726, 345, 744, 362})},
    {RYOUIKI_YASEN_DOWN_HELD, One(D, {746, 345, 762, 362})},
    {RYOUIKI_YASEN_FLASH, One(D, {616, 440, 618, 442})},
    {RYOUIKI_KOUJOU_TOP_BAR, One(D, {0, 0, 800, 62})},
    {RYOUIKI_KOUJOU_KYOUSYUU, Two(D, {480, 304, 560, 324}, 20)},
    {RYOUIKI_KOUJOU_HOUI, Two(D, {560, 304, 640, 324}, 20)},
    {RYOUIKI_KOUJOU_KEIRYAKU, Two(D, {640, 304, 720, 324}, 20)},
    {RYOUIKI_KOUJOU_TUKEJIRO, Two(D, {720, 304, 800, 324}, 20)},
    {RYOUIKI_KOUJOU_PANEL_HEAD, One(D, {548, 368, 800, 392})},
    {RYOUIKI_KOUJOU_PANEL_ROW, One(D, {548, 392, 800, 412})},
    {RYOUIKI_KOUJOU_PANEL_FOOT, One(D, {548, 432, 800, 440})},
    {RYOUIKI_KOUJOU_NO_HELD, One(D, {588, 344, 614, 368})},
    {RYOUIKI_KOUJOU_YES_HELD_F, One(D, {560, 344, 588, 366})},
    {RYOUIKI_KOUJOU_NO_HELD_F, One(D, {588, 344, 614, 366})},
    {RYOUIKI_KOUJOU_NO_KAKUSI, One(D, {650, 480, 676, 504})},
    {RYOUIKI_KESSEN_TOP_BAR, One(D, {0, 542, 800, 600})},
    {RYOUIKI_KESSEN_BAR_LEFT, One(D, {0, 476, 400, 503})},
    {RYOUIKI_KESSEN_BAR_RIGHT, One(D, {0, 504, 399, 531})},
    {RYOUIKI_KESSEN_SEIGUN, One(D, {221, 441, 380, 468})},
    {RYOUIKI_KESSEN_TOUGUN, One(D, {381, 441, 540, 468})},
    {RYOUIKI_KESSEN_YES_GREY, One(D, {620, 482, 647, 505})},
    {RYOUIKI_KESSEN_NO, One(D, {650, 482, 677, 505})},
    {RYOUIKI_BAR_LEFT, One(D, {0, 476, 400, 504})},
    {RYOUIKI_BAR_RIGHT, One(D, {0, 504, 400, 532})},
    {RYOUIKI_BAR_YES_HELD, One(D, {504, 368, 532, 392})},
    {RYOUIKI_BAR_NO_HELD, One(D, {504, 392, 532, 416})},

    // Kit e.
    {RYOUIKI_E_SLIDER, One(E, {0, 368, 324, 408})},
    {RYOUIKI_E_SLIDER_BAR, One(E, {0, 408, 324, 424})},
    {RYOUIKI_E_WAGI_WINDOW, One(E, {0, 268, 320, 372})},
    {RYOUIKI_E_WAGI_WINDOW_LOW, One(E, {0, 340, 320, 372})},
    {RYOUIKI_E_TENPU_PANEL, One(E, {360, 0, 680, 480})},
    {RYOUIKI_E_YORIKI_LEFT_TOP, One(E, {0, 48, 288, 93})},
    {RYOUIKI_E_YORIKI_LEFT_ROW, One(E, {0, 93, 288, 109})},
    {RYOUIKI_E_YORIKI_LEFT_BOTTOM, One(E, {0, 109, 288, 170})},
    {RYOUIKI_E_YORIKI_RIGHT_TOP, One(E, {0, 478, 360, 523})},
    {RYOUIKI_E_YORIKI_RIGHT_TOP9, One(E, {0, 424, 360, 448})},
    {RYOUIKI_E_YORIKI_RIGHT_ROW, One(E, {0, 523, 360, 539})},
    {RYOUIKI_E_YORIKI_RIGHT_BOTTOM, One(E, {0, 539, 360, 600})},
    {RYOUIKI_E_KUNIGAE_SIRO, One(E, {20, 456, 60, 470})},
    {RYOUIKI_E_KUNIGAE_KUNI, One(E, {80, 456, 130, 470})},
    {RYOUIKI_E_KUNIGAE_KOKUDAKA, One(E, {130, 456, 200, 470})},
    {RYOUIKI_E_SOKU_PANEL, One(E, {680, 0, 768, 280})},

    // Kit f.
    {RYOUIKI_F_MES_WINDOW, One(F, {0, 424, 320, 560})},
    {RYOUIKI_F_KUNIGAE_TOP, One(F, {320, 0, 704, 50})},
    {RYOUIKI_F_KUNIGAE_ROW, One(F, {320, 50, 704, 66})},
    {RYOUIKI_F_KUNIGAE_BOTTOM, One(F, {320, 114, 704, 216})},
    {RYOUIKI_F_LIST_HEAD, One(F, {320, 536, 760, 558})},
    {RYOUIKI_F_LIST_ROW, One(F, {320, 559, 760, 574})},
    {RYOUIKI_F_LIST_FOOT, One(F, {320, 574, 760, 600})},
    {RYOUIKI_F_LIST_INNER, One(F, {327, 559, 736, 574})},
    {RYOUIKI_F_SETTEI_PANEL, One(F, {0, 0, 318, 266})},
    {RYOUIKI_F_KOUJOU_LIST, One(F, {336, 216, 760, 536})},

    // Kit g.
    {RYOUIKI_G_MES_FIRST, Two(G, {576, 0, 720, 24}, 200)},
    {RYOUIKI_G_MES_SECOND, Two(G, {0, 24, 144, 48}, 200)},
    {RYOUIKI_G_MES_THIRD, Two(G, {144, 24, 288, 48}, 200)},
    {RYOUIKI_G_MES_BLANK, One(G, {0, 424, 144, 448})},
    {RYOUIKI_G_MODORU, Two(G, {244, 168, 324, 188}, 200)},
    {RYOUIKI_G_IDOU, Three(G, {144, 144, 216, 168}, 200)},
    {RYOUIKI_G_IDOU_UE, Two(G, {216, 144, 288, 168}, 200)},
    {RYOUIKI_G_IDOU_SITA, Two(G, {288, 144, 360, 168}, 200)},
    {RYOUIKI_G_ZENBU, Three(G, {96, 48, 192, 72}, 200)},
    {RYOUIKI_G_KUNI, Three(G, {0, 144, 72, 168}, 200)},
    {RYOUIKI_G_KYOJOU, Three(G, {0, 168, 64, 192}, 200)},
    {RYOUIKI_G_WAGI_JUDAKU, Two(G, {672, 48, 768, 72}, 200)},
    {RYOUIKI_G_WAGI_JUUZOKU, Two(G, {96, 72, 192, 96}, 200)},
    {RYOUIKI_G_WAGI_KONIN, Three(G, {192, 72, 288, 96}, 200)},
    {RYOUIKI_G_WAGI_KYOHI, Two(G, {0, 72, 96, 96}, 200)},
    {RYOUIKI_G_WARIAI_NASI, Two(G, {184, 168, 244, 188}, 200)},
    {RYOUIKI_G_WARIAI_HAN, Two(G, {124, 168, 184, 188}, 200)},
    {RYOUIKI_G_WARIAI_ZEN, Two(G, {64, 168, 124, 188}, 200)},
    {RYOUIKI_G_WARIAI_KARA, One(G, {64, 568, 124, 588})},
    {RYOUIKI_G_NOUHEI, Three(G, {0, 0, 144, 24}, 200)},
    {RYOUIKI_G_HATAMOTO, Three(G, {144, 0, 288, 24}, 200)},
    {RYOUIKI_G_TYOKUZOKU, Three(G, {288, 0, 432, 24}, 200)},
    {RYOUIKI_G_KOTEI, One(G, {432, 400, 576, 424})},
    {RYOUIKI_G_ZENSENTAKU_HELD, One(G, {440, 440, 512, 462})},
    {RYOUIKI_G_ZENKAIJO_HELD, One(G, {520, 440, 592, 462})},
    {RYOUIKI_G_OK_HELD, One(G, {600, 440, 628, 464})},
    {RYOUIKI_G_UP_HELD, One(G, {768, 200, 784, 216})},
    {RYOUIKI_G_DOWN_HELD, One(G, {784, 200, 800, 216})},

    // The other sheets.
    {RYOUIKI_GENERAL_MARK_0, One(GAZOU_GENERAL, {0, 0, 64, 40})},
    {RYOUIKI_GENERAL_MARK_0_SOU, One(GAZOU_GENERAL, {512, 120, 576, 160})},
    {RYOUIKI_GENERAL_MARK_1, One(GAZOU_GENERAL, {256, 280, 320, 320})},
    {RYOUIKI_GENERAL_MARK_1_SOU, One(GAZOU_GENERAL, {0, 440, 64, 480})},
    {RYOUIKI_OKA_TILES, {GAZOU_OKA, {0, 0, 64, 40}, 28, 12, 64, 40}},
    {RYOUIKI_OKA_CURSOR, One(GAZOU_OKA, {0, 560, 64, 600})},
    {RYOUIKI_OKA_WIPE, One(GAZOU_OKA, {0, 540, 800, 560})},
    {RYOUIKI_KASEN_PANEL, One(GAZOU_KASEN, {0, 0, 360, 208})},
    {RYOUIKI_KASEN_YASEN, One(GAZOU_KASEN, {0, 208, 350, 408})},
    {RYOUIKI_KASEN_KOUJOU, One(GAZOU_KASEN, {360, 0, 710, 200})},
    {RYOUIKI_KASEN_BUTTONS, Two(GAZOU_KASEN, {0, 420, 90, 436}, 17)},
    {RYOUIKI_PIECE2_KUNIGAE, One(GAZOU_PIECE2, {510, 0, 750, 96})},
    {RYOUIKI_PIECE2_YES, {GAZOU_PIECE2, {511, 104, 575, 136}, 2, 2, 64, 0}},
    {RYOUIKI_PIECE2_NO, {GAZOU_PIECE2, {511, 136, 575, 168}, 2, 2, 64, 0}},
    {RYOUIKI_MARK_TARGET, One(GAZOU_MAP_MARK, {768, 0, 800, 32})},
    {RYOUIKI_MARK_RALLY, One(GAZOU_MAP_MARK, {768, 32, 800, 64})},
    {RYOUIKI_MARK_BATTLE, One(GAZOU_MAP_MARK, {768, 64, 800, 96})},
    {RYOUIKI_ZMAP_SHADE, One(GAZOU_ZMAP, {128, 512, 160, 544})},
    {RYOUIKI_SIEGE_VIEW, One(GAZOU_SIEGE, {0, 62, 800, 574})},
    {RYOUIKI_WALL_VIEW, One(GAZOU_WALL, {0, 92, 800, 572})},
};
// clang-format on

// The table by id; every id is given once.
constexpr std::array<gazou_ryouiki, RYOUIKI_COUNT> Build() {
    // Value-initialised, so an id that no entry names would stay an all-zero region; the count
    // check below keeps such a table from being used.
    std::array<gazou_ryouiki, RYOUIKI_COUNT> t{};
    // How many entries name each id; only a count of exactly 1 is accepted.
    std::array<int, RYOUIKI_COUNT> given{};
    // Entries are filed by id, so their order in kEntries has no effect on the result; each id
    // must be below RYOUIKI_COUNT to index both t and given.
    for (const entry& e : kEntries) {
        // A repeated id overwrites the earlier region here, but its count still reaches 2, so the
        // check below catches it.
        t[e.id] = e.r;
        // Counts every entry for its id, including one whose region was just overwritten.
        ++given[e.id];
    }
    for (const int n : given) {
        // Zero means the id has no region and more than 1 means two rows claim it; either case
        // throws.
        if (n != 1)
            throw "a region is given twice or not at all";
    }
    return t;
}
// Being constexpr, kTable is built while compiling: the throw in Build cannot happen at run time
// and instead stops the build, and the table needs no start-up code.
constexpr std::array<gazou_ryouiki, RYOUIKI_COUNT> kTable = Build();

}  // namespace

// Returns a reference into kTable, which lasts for the whole program, so a caller may keep it.
const gazou_ryouiki& Gazou_Ryouiki_Get(gazou_ryouiki_id id) {
    // The index is chosen before the table is read, so an id at or past RYOUIKI_COUNT reads the
    // region stored under id 0 rather than going past the array.
    return kTable[id < RYOUIKI_COUNT ? id : 0];
}

// Moves all four edges by the same offset, so width and height are kept; each sum is taken in int
// and narrowed back to int16_t, so the moved edges must stay within -32768 to 32767.
gazou_rect Gazou_Rect_Move(gazou_rect r, int dx, int dy) {
    // The offsets are added to each edge as given, so a negative dx or dy moves the rectangle left
    // or up.
    return {static_cast<int16_t>(r.left + dx), static_cast<int16_t>(r.top + dy),
            static_cast<int16_t>(r.right + dx), static_cast<int16_t>(r.bottom + dy)};
}

// Gives the rectangle of look number look: looks are laid out row by row from the first rectangle,
// per_row to a row, dx apart across and dy apart down. RYOUIKI_PIECE2_YES has two looks side by
// side 64 apart, so look 1 is {575, 104, 639, 136}, touching look 0.
gazou_rect Gazou_Ryouiki(gazou_ryouiki_id id, int look) {
    // Ids out of range are handled by Gazou_Ryouiki_Get, so r always refers to an entry of kTable.
    const gazou_ryouiki& r = Gazou_Ryouiki_Get(id);
    // A look below 0 or at or past looks falls back to look 0, so a bad look number still yields
    // the region's first rectangle.
    if (look < 0 || look >= r.looks)
        look = 0;
    // Column is look % per_row and row is look / per_row, so per_row must be nonzero; every table
    // entry sets it to at least 1. RYOUIKI_OKA_TILES, 28 looks 12 to a row with steps 64 and 40:
    // look 13 is column 1, row 1, giving {64, 40, 128, 80}; look 27 is column 3, row 2, giving
    // {192, 80, 256, 120}. RYOUIKI_YASEN_ICONS, 11 in one row 20 apart: look 10 gives {200, 440,
    // 220, 458}.
    return Gazou_Rect_Move(r.first, r.dx * (look % r.per_row), r.dy * (look / r.per_row));
}

// clang-format off
const gazou_strip gazou_general_strips[kGazouStripCount] = {
    {0, 0},     {0, 0},     {256, 0},   {512, 0},   {0, 40},    {256, 40},  {512, 40},
    {0, 80},    {256, 80},  {512, 80},  {0, 120},   {256, 120}, {512, 560}, {512, 120},
    {512, 120}, {0, 160},   {256, 160}, {512, 160}, {0, 200},   {256, 200}, {512, 200},
    {0, 240},   {256, 240}, {512, 240}, {0, 280},   {640, 560}, {256, 280}, {256, 280},
    {512, 280}, {0, 320},   {256, 320}, {512, 320}, {0, 360},   {256, 360}, {512, 360},
    {0, 400},   {256, 400}, {512, 400}, {768, 0},   {0, 440},   {0, 440},   {256, 440},
    {512, 440}, {0, 480},   {256, 480}, {512, 480}, {0, 520},   {256, 520}, {512, 520},
    {0, 560},   {256, 560}, {768, 200},
};
// clang-format on
