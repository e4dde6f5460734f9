// 出陣: the march set-up screen of the player's house (target province, target castle, rally
// castle, members, each member's troop sources) and the set-up panel of one member; the step-back
// rows of the set-up. 援軍要請 shares the province, list and Yes handlers.
#pragma once

#include <cstdint>

#include "screens_military/senryaku_gamen.h"

// The steps of 出陣.
enum syutujin_step : int8_t {
    SYUTUJIN_STEP_KUNI = 0,
    SYUTUJIN_STEP_KOUGEKI = 1,
    SYUTUJIN_STEP_SYUUKETU = 2,
    SYUTUJIN_STEP_BUSYO = 3,
    SYUTUJIN_STEP_MEMBER = 4,
    SYUTUJIN_STEP_PANEL = 5,
    SYUTUJIN_STEP_TYOKUZOKU = 6,
    SYUTUJIN_STEP_NOUHEI = 7,
    SYUTUJIN_STEP_HATAMOTO = 8,
    SYUTUJIN_STEP_KAKUNIN = 9,
};
// 援軍要請's house list, and its two result lines.
constexpr int8_t ENGUN_IRAI_STEP_DAIMYOU = 3;
constexpr int8_t ENGUN_IRAI_STEP_SYOUDAKU = 20;
constexpr int8_t ENGUN_IRAI_STEP_KOTOWARI = 21;

// The castle-mark modes of the map: the target step lights the other houses' castles of the target
// list (the strategy phase's mode), the rally step the house's own castles of the rally list.
constexpr uint8_t SYUTUJIN_SIRO_MARK_KOUGEKI = 2;
constexpr uint8_t SYUTUJIN_SIRO_MARK_SYUUKETU = 0;

// The scroll-bar kinds of the set-up's lists: the general list, the source castles, the rally
// castles.
constexpr uint8_t SYUTUJIN_LIST_BUSYO = 0;
constexpr uint8_t SYUTUJIN_LIST_GENSIRO = 35;
constexpr uint8_t SYUTUJIN_LIST_SYUUKETU = 50;

// The set-up panel's hit areas: the share button of source k (1, 2, 3 and 5) spans x 732 to 788,
// y 366 + 22k to 386 + 22k; the three source buttons; the slider band of the house guard.
constexpr int16_t SYUTUJIN_WARIAI_X0 = 732;
constexpr int16_t SYUTUJIN_WARIAI_X1 = 788;
constexpr int16_t SYUTUJIN_WARIAI_Y0 = 366;
constexpr int16_t SYUTUJIN_WARIAI_H = 20;
constexpr int16_t SYUTUJIN_GEN_PITCH = 22;
constexpr Hit_Rect SYUTUJIN_NOUHEI_BUTTON = {492, 508, 636, 532};
constexpr Hit_Rect SYUTUJIN_TYOKUZOKU_BUTTON = {492, 540, 636, 564};
constexpr Hit_Rect SYUTUJIN_HATAMOTO_BUTTON = {644, 508, 776, 532};
constexpr Hit_Rect SYUTUJIN_PANEL_HAI = {742, 576, 768, 598};
constexpr Hit_Rect SYUTUJIN_SLIDER_BAND = {494, 538, 704, 554};

// Per frame while 出陣 is open, and its texts and lists (step 4's member list also under the
// panel).
void Senryaku_Syutujin_Draw(int8_t step);
void Senryaku_Syutujin_Text(int8_t step);
// The warning of step 9 by the relation class of the target's owner (the house, or the group of
// an outside general's castle).
void Senryaku_KougekiKakunin_Text(uint8_t kind, int8_t house, int16_t group);

// The clicks of the steps, routed by Senryaku_Gamen_Click: the province (0; 援軍要請's too), the
// target (1), the rally castle (2), the general list (3; 援軍要請's house list), the warning (9);
// the Yes button of steps 3 and 4 (援軍要請's at 3).
void Senryaku_Kuni_Click();
void Senryaku_KougekiSiro_Click();
void Senryaku_SyuuketuSiro_Click();
void Senryaku_BusyoList_Click();
void Senryaku_KougekiKakunin_Click();
void Senryaku_Kettei_Click();

// The set-up panel of one member: his row at step 4, the share buttons (5), the house-direct (6)
// and peasant (7) castle lists, the house-guard slider (8), the panel's source buttons and Yes,
// and the panel's buttons drawn.
void Senryaku_SyutujinList_Click();
void Senryaku_Wariai_Click();
void Senryaku_TyokuzokuSiro_Click();
void Senryaku_NouheiSiro_Click();
void Senryaku_Hatamoto_Drag();
void Senryaku_SetteiButton_Click();
void Senryaku_SetteiPanel_Draw();
// Yes at step 8: the house guard of the slider handed to the panel's general, back to step 5.
void Senryaku_Hatamoto_Kettei();

// One step back of 出陣 (or its closing), by its return marker.
void Senryaku_Syutujin_Modoru(int8_t step);

// The scroll thumb of a list kind recomputed for a list of `count` rows.
void Senryaku_ListThumb_Set(uint8_t kind, int16_t count);
