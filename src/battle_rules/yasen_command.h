// The command menus of the field battle's units: which orders a unit of side 0 may give from
// where it stands, laid out in the battle screens' button table, what a chosen entry sets up for
// the order, and the four buttons of the bottom bar with the side tests behind them.
#pragma once

#include <cstdint>

// The entries of the battle screens' button table.
enum yasen_button_code : uint8_t {
    YASEN_BTN_TUGI = 0,      // bar: next unit
    YASEN_BTN_YOBI = 1,      // bar: reserve
    YASEN_BTN_BETUDOU = 2,   // bar: detached force
    YASEN_BTN_TAIKYAKU = 3,  // bar: retreat
    YASEN_BTN_MENU = 6,      // field menu frame (pressed: open)
    YASEN_BTN_KOUGEKI = 7,   // field menu: attack, charge, gun fire, advance, rapid advance,
    YASEN_BTN_TOTUGEKI = 8,  //   fall back, return to camp
    YASEN_BTN_SYAGEKI = 9,
    YASEN_BTN_ZENSIN = 10,
    YASEN_BTN_KYUUZEN = 11,
    YASEN_BTN_KOUTAI = 12,
    YASEN_BTN_KIJIN = 13,
    YASEN_BTN_LANE_MENU = 14,     // flank menu frame (pressed: open)
    YASEN_BTN_LANE_KOUGEKI = 15,  // flank menu: attack, gun fire, move up, move down, return
    YASEN_BTN_LANE_SYAGEKI = 16,
    YASEN_BTN_LANE_UE = 17,
    YASEN_BTN_LANE_SITA = 18,
    YASEN_BTN_LANE_KIJIN = 19,
    YASEN_BTN_HAI = 21,  // the Yes and No buttons
    YASEN_BTN_IIE = 22,
};

// The orders of a unit (kassen_butai.meirei).
enum yasen_meirei_code : uint8_t {
    MEIREI_NASI = 0,
    MEIREI_KOUGEKI = 1,
    MEIREI_TOTUGEKI = 2,
    MEIREI_SYAGEKI = 3,
    MEIREI_UKE_KOUGEKI = 4,  // the target's side of an attack, a charge, a gun fire
    MEIREI_UKE_TOTUGEKI = 5,
    MEIREI_UKE_SYAGEKI = 6,
    MEIREI_ZENSIN = 7,
    MEIREI_KYUUZEN = 8,
    MEIREI_KOUTAI = 9,
    MEIREI_KIJIN = 10,
};

// Opens the command menu of side 0's unit beside it and fills its entries' availability.
void Yasen_Command_Kanou(int8_t unit);
// Fills the availability of the open menu's entries for side 0's unit (also Yasen_CommandKanou_Keisan).
void Yasen_CommandKanou_Check(int8_t unit);
// Carries out a menu entry for the selected unit: the targeting step for attack, charge and gun
// fire, the order itself for the moves. 1.
int Yasen_CommandMenu_Select(uint8_t entry);
// The states of the four bar buttons.
void Yasen_BarButton_Set();
// The availability of one bar button (1 for any button above 2).
uint8_t Yasen_BarButton_Kanou(uint8_t button);
// Side 0's tests: every unit on the field has acted; room in the formation for a reserve; a free
// reserve unit; a free unit off the field.
int Yasen_ZenbuKoudou_Check();
int Yasen_JinkeiAki_Check();
int Yasen_YobiButai_Check();
int Yasen_TaikiButai_Check();
