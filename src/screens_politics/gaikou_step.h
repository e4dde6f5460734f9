// The diplomacy dialog's steps: the target kinds of the commands, the step and side numbers, the
// step handlers the click entry dispatches to, and the pieces its click, step-back and drawing
// files share.
#pragma once

#include <cstdint>

// The target kind of a diplomacy command, by its number.
enum gaikou_taisyou : uint8_t {
    GAIKOU_TAISYOU_NASI = 0,
    GAIKOU_TAISYOU_DAIMYOUK = 1,  // 1 to 34 but 28: a house
    GAIKOU_TAISYOU_KUNIGAE = 2,   // 28: the fief change of a vassal house
    GAIKOU_TAISYOU_GOUZOKU = 3,   // 35 to 38: a general group
    GAIKOU_TAISYOU_TOZAMA = 4,    // 39 to 41: an outside-vassal group of the house
    GAIKOU_TAISYOU_JIIN = 5,      // 42 to 46: the temple sect
    GAIKOU_TAISYOU_TYOUTEI = 6,   // 47 to 50: the court
    GAIKOU_TAISYOU_BAKUFU = 7,    // 51 to 53: the shogunate
};
gaikou_taisyou Gaikou_Taisyou_Get(int number);

// The dialog steps (siji_sagyou.siji_step).
enum gaikou_step : int8_t {
    GAIKOU_STEP_KUNI = 0,             // a province on the map
    GAIKOU_STEP_SIRO = 1,             // a castle on the map
    GAIKOU_STEP_BUSYO = 2,            // a general in the list, then Yes
    GAIKOU_STEP_DAIMYOUK = 3,         // a house in the list
    GAIKOU_STEP_BUSHOG = 4,           // a group in the list
    GAIKOU_STEP_KANSYOKU = 5,         // a court title in the list (48)
    GAIKOU_STEP_KEKKA = 6,            // the result line, 2 seconds
    GAIKOU_STEP_KAKUNIN = 7,          // a Yes/No question
    GAIKOU_STEP_KONIN = 8,            // a marriage proposal sent, or the fief change cannot be met
    GAIKOU_STEP_KEKKA2 = 9,           // the second result line of 51, 2 seconds
    GAIKOU_STEP_KUNIGAE_KUNI = 10,    // the fief change's provinces
    GAIKOU_STEP_KUNIGAE_SIRO = 11,    // the fief change's two castle lists
    GAIKOU_STEP_KUNIGAE_ZOKKOU = 12,  // whether to go on with the fief change
};

// The dialog's side (gamen_work.dialog_phase): the target is chosen, the envoy is chosen, or the
// fief change's two-list steps with nothing selected.
constexpr uint8_t GAIKOU_SIDE_TAISYOU = 0;
constexpr uint8_t GAIKOU_SIDE_SISYA = 1;
constexpr uint8_t GAIKOU_SIDE_KUNIGAE = 255;

// The commands the dialog treats apart.
constexpr int GAIKOU_NO_WAGI = 1;
constexpr int GAIKOU_NO_KUNIGAE = 28;
constexpr int GAIKOU_NO_KANSYOKU = 48;
constexpr int GAIKOU_NO_TEISEN = 49;
constexpr int GAIKOU_NO_BUKEKIZOKU = 50;
constexpr int GAIKOU_NO_BAKUFU_SISYA = 51;
constexpr int GAIKOU_NO_HOUIMOU = 53;
// The marriage proposals toward a house, which show step 8 before their result.
bool Gaikou_Konin_Bangou(int number);

// The list builder of the number's target kind, with the list code.
void Gaikou_KouhoList_Make(int number, int code);

// The list windows of the dialog and their visible rows.
constexpr uint8_t GAIKOU_LIST_BUSYO = 0;      // the general list
constexpr uint8_t GAIKOU_LIST_KANSYOKU = 50;  // 48's court-title list
constexpr uint8_t GAIKOU_LIST_HIDARI = 3;     // the fief change's granted castles
constexpr uint8_t GAIKOU_LIST_MIGI = 4;       // the fief change's provinces, then its offered castles
constexpr int GAIKOU_LIST_ROWS = 28;
constexpr int GAIKOU_KUNIGAE_ROWS = 22;
// Sets the thumb geometry of the list kind for a list of `count` rows.
void Gaikou_Thumb_Keisan(uint8_t kind, int count);

// Map settings: the whole-country map with province marks, the province map with castle marks.
void Gaikou_KuniSentaku_Mode();
void Gaikou_SiroSentaku_Mode();
// Clears the whole mark area of the current list.
void Gaikou_Marks_Clear();
// 1 when a row among the first `count` of the list is marked.
bool Gaikou_Marked_Any(int count);

// The step handlers of the click entry; Gaikou_Kakunin_Click answers 1 when its release answered
// the question, which the bottom buttons' release then leaves alone.
void Gaikou_Kuni_Click();
void Gaikou_Siro_Click();
void Gaikou_Busyo_Click();
void Gaikou_Daimyouk_Click();
void Gaikou_Bushog_Click();
void Gaikou_Kansyoku_Click();
int Gaikou_Kakunin_Click();
void Gaikou_KunigaeKuni_Click();
void Gaikou_KunigaeSiro_Click();
void Gaikou_YesNo_Click(int answered);
// 1 when a row of the castle list (the offered castles) is marked.
int Gaikou_SiroMark_Check();
// Whether the castles granted so far satisfy the vassal house: the third target 1 when the
// granted castles are at least as many as the house needs and their kokudaka reaches its demand.
void Gaikou_KunigaeZouyo_Check();

// A wait of the dialog and the announcements on the message timer: started the first frame it is
// seen (the held button let go), true once it has passed, and the timer idle again.
bool Gaikou_Wait_Passed(uint8_t& timer, int ms);

// The bottom buttons of the bar.
bool Gaikou_OnYes(int x, int y);
bool Gaikou_OnNo(int x, int y);
