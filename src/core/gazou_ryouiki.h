// The regions the screens cut from the pictures of the data folder: every button, bar, band,
// panel and mark a screen copies from the frame kits, the button sheet and the other sheets, with
// the pictures it is cut from. One table serves the screens, which copy from it, and the demo data
// writer, which paints each region where the screens take it.
#pragma once

#include <cstdint>

// A rectangle of a picture: left, top, right, bottom (right and bottom exclusive).
struct gazou_rect {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

// The pictures a region is cut from, as bits of a set. A frame kit is "kfz\kit_0N?.bmp" for every
// rank N; which letter a screen finds on its work surface follows the game state (a in the update
// phase and politics, b in diplomacy, c in armaments, strategy and the battle states between the
// battles, d in the field battle, the siege and the final battle's camp choice; e, f and g beside
// them).
enum gazou_file : uint32_t {
    GAZOU_SHEET = 1u << 0,  // kfz\Pk_btn_sel.bmp: the title's, the slots' and the house choice's
    GAZOU_KIT_A = 1u << 1,  // the frame kits
    GAZOU_KIT_B = 1u << 2,
    GAZOU_KIT_C = 1u << 3,
    GAZOU_KIT_D = 1u << 4,
    GAZOU_KIT_E = 1u << 5,
    GAZOU_KIT_F = 1u << 6,
    GAZOU_KIT_G = 1u << 7,
    GAZOU_GENERAL = 1u << 8,    // kfz\general.bmp: the field battle's unit marks and order sprites
    GAZOU_OKA = 1u << 9,        // Battlemap\oka_parts_all.bmp: hill tiles and the cursor frame
    GAZOU_KASEN = 1u << 10,     // movie\kasen.bmp: the history's battle panel and buttons
    GAZOU_PIECE2 = 1u << 11,    // map\Zenkuni02.bmp and zenkuni04.bmp: the second piece pictures
    GAZOU_MAP_MARK = 1u << 12,  // map\map_mark.bmp: the castle marks and markers
    GAZOU_ZMAP = 1u << 13,      // map\zmap.bmp and zmap2.bmp: the whole-country maps
    GAZOU_SIEGE = 1u << 14,     // the siege backgrounds by terrain, side and damage
    GAZOU_WALL = 1u << 15,      // map\wall0N.bmp: the house wall around the province map, by rank
};
constexpr uint32_t GAZOU_KIT_ABC = GAZOU_KIT_A | GAZOU_KIT_B | GAZOU_KIT_C;

enum gazou_ryouiki_id : uint16_t {
    // --- The button sheet ---
    RYOUIKI_SHEET_TITLE_FRAME,  // a title menu item's frame: unlit, lit 80 rows lower
    RYOUIKI_SHEET_SLOT_FRAME,   // a save slot's and the options' OK row: unlit, lit 52 lower
    RYOUIKI_SHEET_LOGO,         // the game's name over the title menu
    RYOUIKI_SHEET_WAIT_LOGO,    // the game's name under the start-of-game estimates' progress
    RYOUIKI_SHEET_KETTEI,       // the options' OK button: normal, pressed 28 lower
    RYOUIKI_SHEET_OPTION_A,     // the options' switches: unselected, selected 20 lower
    RYOUIKI_SHEET_OPTION_B,
    RYOUIKI_SHEET_OPTION_C,
    RYOUIKI_SHEET_OPTION_D,
    RYOUIKI_SHEET_OPTION_E,
    RYOUIKI_SHEET_OPTION_F,
    RYOUIKI_SHEET_OPTION_G,
    RYOUIKI_SHEET_HOUSE_PANEL,   // the house list panel (the history's list)
    RYOUIKI_SHEET_HOUSE_LEFT,    //   its left part, its middle column (stretched) and its right end
    RYOUIKI_SHEET_HOUSE_MIDDLE,  //   (the house choice's panel)
    RYOUIKI_SHEET_HOUSE_RIGHT,
    RYOUIKI_SHEET_ROW_BAR,  // the chosen house's row bar, its right end, its shorter form
    RYOUIKI_SHEET_ROW_BAR_END,
    RYOUIKI_SHEET_ROW_BAR_SHORT,

    // --- The command screen's kit (a, b, c) ---
    RYOUIKI_KIT_TOP_BAR,     // the top bar with the figures' headings
    RYOUIKI_KIT_NAME_PLATE,  // the command title's plate (in the top bar), the castle label
    RYOUIKI_KIT_TAB_KOUSIN,  // the phase tabs
    RYOUIKI_KIT_TAB_NAISEI,
    RYOUIKI_KIT_TAB_GAIKOU,
    RYOUIKI_KIT_TAB_GUNBI,
    RYOUIKI_KIT_TAB_SENRYAKU,
    RYOUIKI_KIT_TAB_KASSEN,
    RYOUIKI_KIT_TAB_KOUJOU,  // the siege's tab, also the field battle's emblem (kit d)
    RYOUIKI_KIT_WAKU_TOP,    // the right-hand panel: top band, row band, its narrow left part,
    RYOUIKI_KIT_WAKU_ROW,    //   bottom band
    RYOUIKI_KIT_WAKU_NARROW,
    RYOUIKI_KIT_WAKU_BOTTOM,
    RYOUIKI_KIT_TITLE_1,  // the panel's title bands by kind
    RYOUIKI_KIT_TITLE_2,
    RYOUIKI_KIT_TITLE_3,
    RYOUIKI_KIT_TITLE_4,
    RYOUIKI_KIT_TITLE_5,
    RYOUIKI_KIT_TITLE_6_HEAD,
    RYOUIKI_KIT_TITLE_6,
    RYOUIKI_KIT_TITLE_10_HEAD,
    RYOUIKI_KIT_TITLE_10,
    RYOUIKI_KIT_TITLE_12,
    RYOUIKI_KIT_TITLE_15,
    RYOUIKI_KIT_LIST_TITLE_3,  // the shorter list frame's title bands
    RYOUIKI_KIT_LIST_TITLE_99,
    RYOUIKI_KIT_COMMAND_BAR,  // the bottom bar of the player's turn (end of phase at x 770..796)
    RYOUIKI_KIT_PASSIVE_BAR,  // the bottom bar with the question pair (x 742..768, 772..798)
    RYOUIKI_KIT_END_HELD,     // the pressed end of phase, Yes and No
    RYOUIKI_KIT_YES_HELD,
    RYOUIKI_KIT_NO_HELD,
    RYOUIKI_KIT_SALLY_PAIR,  // the battle prompt's pair (sally out, hold the castle)
    RYOUIKI_KIT_SALLY_HELD,  //   and its pressed halves
    RYOUIKI_KIT_HOLD_HELD,
    RYOUIKI_KIT_SLOT_COVER,  // the cover of the end of phase's left neighbour
    RYOUIKI_KIT_PAIR_COVER,  // the question pair where it does not act
    RYOUIKI_KIT_YES_COVER,   //   its halves: Yes alone, No alone
    RYOUIKI_KIT_NO_COVER,
    RYOUIKI_KIT_YES_COVER2,  //   the strategy screens' halves, a row shorter
    RYOUIKI_KIT_NO_COVER2,
    RYOUIKI_KIT_CAP_TOP,  // the menu caps, keyed
    RYOUIKI_KIT_CAP_BOTTOM,
    RYOUIKI_KIT_GROUP_BUTTONS,  // the menu bar's group buttons, 80 by 20: normal, pressed 20 lower
    RYOUIKI_KIT_MENU_CELLS,     // the menus' items, 84 by 16: normal, lit 80 lower, greyed 160 lower
    RYOUIKI_KIT_THUMB,          // the list thumb with its end caps
    RYOUIKI_KIT_UP_HELD,        // the lists' pressed arrows
    RYOUIKI_KIT_DOWN_HELD,
    RYOUIKI_KIT_STRIP_BUSYO,      // the general details strip
    RYOUIKI_KIT_STRIP_DAIMYOUK,   // the details strips: house, group, relation (32 rows apart)
    RYOUIKI_KIT_KOTAE_PAIR,       // politics' province-or-castle question (kit a), its pressed halves
    RYOUIKI_KIT_KOTAE_KUNI_HELD,  // and the covers that grey the answer not allowed
    RYOUIKI_KIT_KOTAE_SIRO_HELD,
    RYOUIKI_KIT_KOTAE_KUNI_COVER,
    RYOUIKI_KIT_KOTAE_SIRO_COVER,
    RYOUIKI_KIT_CHOICE_NO_HELD,     // the house choice's pressed No (kit a)
    RYOUIKI_KIT_CHOICE_PAIR_COVER,  // the house choice's covers: the pair, No alone
    RYOUIKI_KIT_CHOICE_NO_COVER,

    // --- The battle kit (d): the field battle, the siege, the camp choice, the slot screen ---
    RYOUIKI_YASEN_STATUS_BAR,
    RYOUIKI_YASEN_LOWER_PANEL,  // the two unit lists' panel; its last 28 rows are the bottom bar
    RYOUIKI_YASEN_MES_BAND,     // the message band with its Yes and No
    RYOUIKI_YASEN_BAR_TUGI,     // the bar buttons: normal, pointed 20 lower
    RYOUIKI_YASEN_BAR_YOBI,
    RYOUIKI_YASEN_BAR_BETUDOU,
    RYOUIKI_YASEN_BAR_TAIKYAKU,
    RYOUIKI_YASEN_JINKEI_0,  // the formations: normal, chosen 32 lower
    RYOUIKI_YASEN_JINKEI_1,
    RYOUIKI_YASEN_JINKEI_2,
    RYOUIKI_YASEN_JINKEI_3,
    RYOUIKI_YASEN_JINKEI_4,
    RYOUIKI_YASEN_MENU_KOUGEKI,  // the order menu's entries: available, lit 32 lower, unavailable 64
    RYOUIKI_YASEN_MENU_TOTUGEKI,
    RYOUIKI_YASEN_MENU_SYAGEKI,
    RYOUIKI_YASEN_MENU_ZENSIN,
    RYOUIKI_YASEN_MENU_KYUUZEN,
    RYOUIKI_YASEN_MENU_KOUTAI,
    RYOUIKI_YASEN_MENU_KIJIN,
    RYOUIKI_YASEN_END_HELD,  // the bottom bar's pressed end of phase, Yes and No
    RYOUIKI_YASEN_YES_HELD,
    RYOUIKI_YASEN_NO_HELD,
    RYOUIKI_YASEN_MENU_TOP,  // the order menu's edges, keyed
    RYOUIKI_YASEN_MENU_BOTTOM,
    RYOUIKI_YASEN_ICONS,         // the unit lists' row icons, 20 by 18, eleven side by side
    RYOUIKI_YASEN_BLOCK_TEBAN,   // the bottom-right blocks: the player's phase (end of phase open)
    RYOUIKI_YASEN_BLOCK_KAKUSI,  //   both buttons hidden
    RYOUIKI_YASEN_BLOCK_JINKEI,  //   the formation choice
    RYOUIKI_YASEN_KAKUSI_618,    //   both greyed (the notices of the battle states, the siege's
                                 //   defender)
    RYOUIKI_YASEN_KAKUSI_620,    //   both hidden, two columns on
    RYOUIKI_YASEN_KAKUSI_HAI,    //   Yes hidden
    RYOUIKI_YASEN_THUMB,         // the unit lists' thumb with its end caps
    RYOUIKI_YASEN_UP_HELD,       // the unit lists' pressed arrows
    RYOUIKI_YASEN_DOWN_HELD,
    RYOUIKI_YASEN_FLASH,      // the shake's flash pixel
    RYOUIKI_KOUJOU_TOP_BAR,   // the siege: the top bar with the castle's and the costs' headings
    RYOUIKI_KOUJOU_KYOUSYUU,  // the action buttons: normal, pressed 20 lower
    RYOUIKI_KOUJOU_HOUI,
    RYOUIKI_KOUJOU_KEIRYAKU,
    RYOUIKI_KOUJOU_TUKEJIRO,
    RYOUIKI_KOUJOU_PANEL_HEAD,  // the unit panels (keyed): column headings, one row, bottom edge
    RYOUIKI_KOUJOU_PANEL_ROW,
    RYOUIKI_KOUJOU_PANEL_FOOT,
    RYOUIKI_KOUJOU_NO_HELD,     // the pressed No, a column narrower than the field battle's
    RYOUIKI_KOUJOU_YES_HELD_F,  // the relief notice's pressed Yes and No, two rows shorter
    RYOUIKI_KOUJOU_NO_HELD_F,
    RYOUIKI_KOUJOU_NO_KAKUSI,  // No hidden
    RYOUIKI_KESSEN_TOP_BAR,    // the camp choice: its top bar, the bottom bar's halves, the camps'
    RYOUIKI_KESSEN_BAR_LEFT,   //   pressed buttons, the greyed Yes, the pressed Yes, No
    RYOUIKI_KESSEN_BAR_RIGHT,
    RYOUIKI_KESSEN_SEIGUN,
    RYOUIKI_KESSEN_TOUGUN,
    RYOUIKI_KESSEN_YES_GREY,
    RYOUIKI_KESSEN_NO,
    RYOUIKI_BAR_LEFT,  // the question bar in two halves (the slot screen)
    RYOUIKI_BAR_RIGHT,
    RYOUIKI_BAR_YES_HELD,  // its pressed Yes and No
    RYOUIKI_BAR_NO_HELD,

    // --- Kit e ---
    RYOUIKI_E_SLIDER,  // the amount slider: its frame with the track, and the bar
    RYOUIKI_E_SLIDER_BAR,
    RYOUIKI_E_WAGI_WINDOW,  // the peace answer window, and its lower part drawn again
    RYOUIKI_E_WAGI_WINDOW_LOW,
    RYOUIKI_E_TENPU_PANEL,      // the fief-transfer panel
    RYOUIKI_E_YORIKI_LEFT_TOP,  // the attached generals' two windows: top, row, bottom
    RYOUIKI_E_YORIKI_LEFT_ROW,
    RYOUIKI_E_YORIKI_LEFT_BOTTOM,
    RYOUIKI_E_YORIKI_RIGHT_TOP,
    RYOUIKI_E_YORIKI_RIGHT_TOP9,  // the right one's top while the attached list is shown
    RYOUIKI_E_YORIKI_RIGHT_ROW,
    RYOUIKI_E_YORIKI_RIGHT_BOTTOM,
    RYOUIKI_E_KUNIGAE_SIRO,  // the fief change's column headings
    RYOUIKI_E_KUNIGAE_KUNI,
    RYOUIKI_E_KUNIGAE_KOKUDAKA,
    RYOUIKI_E_SOKU_PANEL,  // the siege's side panel of the recruit list

    // --- Kit f ---
    RYOUIKI_F_MES_WINDOW,   // the three-button window's frame
    RYOUIKI_F_KUNIGAE_TOP,  // the fief change's panel: top, row, bottom
    RYOUIKI_F_KUNIGAE_ROW,
    RYOUIKI_F_KUNIGAE_BOTTOM,
    RYOUIKI_F_LIST_HEAD,  // the strategy screens' 28-row list: headings, row, footer, inner strip
    RYOUIKI_F_LIST_ROW,
    RYOUIKI_F_LIST_FOOT,
    RYOUIKI_F_LIST_INNER,
    RYOUIKI_F_SETTEI_PANEL,  // the march set-up panel of one general
    RYOUIKI_F_KOUJOU_LIST,   // the siege's list window with its select-all and clear-all

    // --- Kit g (buttons: normal, then 200 rows lower pressed, 400 lower greyed) ---
    RYOUIKI_G_MES_FIRST,  // the three-button window's buttons, and its blank
    RYOUIKI_G_MES_SECOND,
    RYOUIKI_G_MES_THIRD,
    RYOUIKI_G_MES_BLANK,
    RYOUIKI_G_MODORU,  // the attached generals' return
    RYOUIKI_G_IDOU,    // the fief transfer's move, up, down, all, province, residence
    RYOUIKI_G_IDOU_UE,
    RYOUIKI_G_IDOU_SITA,
    RYOUIKI_G_ZENBU,
    RYOUIKI_G_KUNI,
    RYOUIKI_G_KYOJOU,
    RYOUIKI_G_WAGI_JUDAKU,   // the peace answers: accept, demand subordination, demand
    RYOUIKI_G_WAGI_JUUZOKU,  //   marriage, refuse
    RYOUIKI_G_WAGI_KONIN,
    RYOUIKI_G_WAGI_KYOHI,
    RYOUIKI_G_WARIAI_NASI,  // the levy shares: none, half, all; the piece of no castle
    RYOUIKI_G_WARIAI_HAN,
    RYOUIKI_G_WARIAI_ZEN,
    RYOUIKI_G_WARIAI_KARA,
    RYOUIKI_G_NOUHEI,  // the troop sources: peasants, house guard, house-direct castle
    RYOUIKI_G_HATAMOTO,
    RYOUIKI_G_TYOKUZOKU,
    RYOUIKI_G_KOTEI,            // the fixed piece beside them
    RYOUIKI_G_ZENSENTAKU_HELD,  // the siege list's pressed select-all, clear-all and OK
    RYOUIKI_G_ZENKAIJO_HELD,
    RYOUIKI_G_OK_HELD,
    RYOUIKI_G_UP_HELD,  // the siege list's pressed arrows
    RYOUIKI_G_DOWN_HELD,

    // --- The other sheets ---
    RYOUIKI_GENERAL_MARK_0,  // the unit marks: side 0, its commander, side 1, its commander
    RYOUIKI_GENERAL_MARK_0_SOU,
    RYOUIKI_GENERAL_MARK_1,
    RYOUIKI_GENERAL_MARK_1_SOU,
    RYOUIKI_OKA_TILES,    // the hill tiles, twelve to a row
    RYOUIKI_OKA_CURSOR,   // the cursor frame
    RYOUIKI_OKA_WIPE,     // the empty strip the scene wipe's bands show
    RYOUIKI_KASEN_PANEL,  // the history's battle panel, its field and siege pictures
    RYOUIKI_KASEN_YASEN,
    RYOUIKI_KASEN_KOUJOU,
    RYOUIKI_KASEN_BUTTONS,   // its four buttons, 20 by 16: normal, pressed 17 lower
    RYOUIKI_PIECE2_KUNIGAE,  // the question window of the fief change and the attack warning
    RYOUIKI_PIECE2_YES,      //   its Yes and No: normal, pressed beside it
    RYOUIKI_PIECE2_NO,
    RYOUIKI_MARK_TARGET,  // the markers laid over castles: the target, the rally castle,
    RYOUIKI_MARK_RALLY,   //   the castle fought over
    RYOUIKI_MARK_BATTLE,
    RYOUIKI_ZMAP_SHADE,  // the shade over the castles a dialog does not offer
    RYOUIKI_SIEGE_VIEW,  // the part of a siege background the siege screen shows
    RYOUIKI_WALL_VIEW,   // the part of the house wall the province view shows

    RYOUIKI_COUNT,
};

// A region: the pictures it is cut from, its first look, and its looks: how many, how many
// stand in one row, and the step to the next look in a row (dx) and to the next row (dy).
struct gazou_ryouiki {
    uint32_t files;
    gazou_rect first;
    uint8_t looks;
    uint8_t per_row;
    int16_t dx;
    int16_t dy;
};

// The region of an id (the first region for an id out of range).
const gazou_ryouiki& Gazou_Ryouiki_Get(gazou_ryouiki_id id);

// The order sprites of the unit sheet: 52 strips of four 64 by 40 frames side by side, by strip
// number (0 to 12 side 0, 13 to 25 its commander, 26 to 38 side 1, 39 to 51 its commander); some
// strips share a place, and the strips whose frames run past the sheet's edge are never shown.
constexpr int kGazouStripCount = 52;
constexpr int kGazouStripFrames = 4;
constexpr int16_t kGazouSpriteHaba = 64;
constexpr int16_t kGazouSpriteTakasa = 40;
struct gazou_strip {
    int16_t x;
    int16_t y;
};
extern const gazou_strip gazou_general_strips[kGazouStripCount];

// The rectangle of look `look` of a region (look 0 for a look out of range, the first region for
// an id out of range).
gazou_rect Gazou_Ryouiki(gazou_ryouiki_id id, int look = 0);
// The same rectangle moved by (dx, dy) within its picture: a cell of a region that is a grid.
gazou_rect Gazou_Rect_Move(gazou_rect r, int dx, int dy);
