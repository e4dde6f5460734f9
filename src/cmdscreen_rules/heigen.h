// The troop sources of a march of the player's house: each member brings his own soldiers and
// his attached generals' (source 0), the peasant soldiers of up to three castles he holds
// (sources 1 to 3), the house guard from the house's pool (source 4) and a castle held directly
// by the house head (source 5). A castle's levy share (none, half, all) says how much of its
// garrison goes; its in-use mark keeps two generals of one set-up from drawing on it.
#pragma once

#include <cstdint>

// The buttons of the set-up panel (gamen_work.button_pressed[4 + button - 1] holds the state of
// buttons 1 to 3): the peasant castles, the castle held by the head, the house guard; 4 its Yes.
enum heigen_button : uint8_t {
    HEIGEN_BUTTON_NOUHEI = 1,
    HEIGEN_BUTTON_TYOKUZOKU = 2,
    HEIGEN_BUTTON_HATAMOTO = 3,
    HEIGEN_BUTTON_KETTEI = 4,
};
// Button states: available, pressed, not available.
constexpr uint8_t HEIGEN_BUTTON_KANOU = 0;
constexpr uint8_t HEIGEN_BUTTON_OSARE = 1;
constexpr uint8_t HEIGEN_BUTTON_FUKA = 2;
// The march total stops here, and so does every sum of sources.
constexpr uint16_t HEIGEN_GOUKEI_MAX = 60000;
// The house guard is handed out in hundreds, at most 100 per level of the general.
constexpr uint32_t HEIGEN_HATAMOTO_MIN = 100;

// The default sources of the general, measured to the rally castle (to the battle castle while
// the set-up serves a battle): the first three usable castles he holds with their shares set to 0,
// his own soldiers, no house guard, no direct castle. Nothing changes while he is the selected
// and marked row of the general list.
void Busyo_Heigen_Init(int16_t general);
// The same, whatever row is selected.
void Busyo_Heigen_Reset(int16_t general);
// The soldiers the general brings from source kind 0 to 5, measured to the castle given.
uint16_t Busyo_HeigenHeisuu_Get(int kind, int16_t general, int16_t castle);
// The soldiers a castle gives as a troop source at its levy share, measured to the rally castle,
// in tens.
uint16_t Siro_HeisiTeikyou_Get(int16_t castle);
// The general's march total with every source rounded up to a hundred (at most 60,000); then the
// payment flag, the confirm buttons, step 4 and the command cost.
void Busyo_SyutujinHeisuu_Keisan(int16_t general);

// The three button states of the panel's general (none for a stationed general).
void Senryaku_SetteiButton_Check();
// 1 when the button is available, else 0. The peasant test counts without touching the lists.
int Senryaku_NouheiButton_Check(int16_t general);
int Senryaku_TyokuzokuButton_Check();
int Senryaku_TyokuzokuButton_Check(int8_t house);
// The house-guard test: while the general holds no guard, sets the slider maximum.
int Senryaku_HatamotoButton_Check(int16_t general);

// The castle list behind the peasant button; with more than three castles held and one usable,
// opens it at step 7 (the screen then sets the list's scroll thumb).
void Senryaku_NouheiSiroList_Make(int16_t general);
// The castles held by the house head (of the player's house, or of the house given) behind the
// house-direct button; when any, step 6 (the screen sets the thumb).
void Senryaku_TyokuzokuSiroList_Make();
void Senryaku_TyokuzokuSiroList_Make(int8_t house);
// Marks in use the direct castles that lent or battling candidates already draw on; 1 when the
// castle is still free after that, else 0.
int Siro_TyokuzokuAki_Check(int16_t castle);

// What a release on one of the panel's buttons does (the screen tests the press and the place):
// the peasant or house-direct list, the house guard given back to the pool for the slider (step
// 8), or the panel's Yes recomputing the march total. Every pressed button returns to available.
void Senryaku_SetteiButton_Exec(heigen_button button);
