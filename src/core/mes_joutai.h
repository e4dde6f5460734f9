// The answer state of the event questions of the update phase and of the final battle's window:
// which window is open, which button is pressed or slid off, the answer given, and the item
// pointed at and chosen in a choice window. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

// mes_joutai.dialog_kind: what a choice window offers.
enum mes_sentaku_kind : uint8_t {
    MES_SENTAKU_KUNI = 0,      // a province on the map
    MES_SENTAKU_SIRO = 1,      // a castle on the map of the marked province
    MES_SENTAKU_BUSYO = 2,     // a row of the general list
    MES_SENTAKU_KAIKYUU = 3,   // a row of the court-rank list
    MES_SENTAKU_KANSYOKU = 4,  // a row of the court-title list
};

// mes_joutai.answer.
enum mes_kotae_code : uint8_t {
    MES_KOTAE_NASI = 0,    // not answered yet
    MES_KOTAE_HAI = 1,     // Yes, or the first button
    MES_KOTAE_IIE = 2,     // No, or the second button
    MES_KOTAE_DAI3 = 3,    // the third button
    MES_KOTAE_TOUGUN = 4,  // the final battle's second choice
    MES_KOTAE_SEIGUN = 5,  // the final battle's first choice
};

struct mes_joutai_rec {
    uint8_t dialog_kind;   // mes_sentaku_kind, set by the asker
    uint8_t list_press;    // 1 from a press in a list window to its release
    uint8_t first_slid;    // 1 when the pointer left the pressed first button (Yes)
    uint8_t second_slid;   // the same for the second button (No)
    uint8_t spare_4;       // cleared by the reset, never read
    uint8_t choice_press;  // 1 from a press in a choice window to its release
    uint8_t spare_6;       // never set
    uint8_t third_slid;    // the same for the third button
    uint8_t spare_8;       // cleared by the reset and the final battle's window, never read
    uint8_t button_lock;   // 1 locks Yes and No (the second of three buttons; Yes in state 15)
    uint8_t answer;        // mes_kotae_code
    uint8_t pressed_row;   // the list row (0 to 27) of the last press in a list window
};

static_assert(sizeof(mes_joutai_rec) == 12);
static_assert(offsetof(mes_joutai_rec, choice_press) == 5);
static_assert(offsetof(mes_joutai_rec, button_lock) == 9);
static_assert(offsetof(mes_joutai_rec, answer) == 10);
static_assert(offsetof(mes_joutai_rec, pressed_row) == 11);

// The answer state; written by the message windows' mouse handlers and the askers.
extern mes_joutai_rec mes_joutai;
// The index into the work list of the province, castle or row under the last press, -1 none.
extern int16_t mes_pointed_item;
// The pointed item copied at a release that confirmed it, -1 none.
extern int16_t mes_chosen_item;
// The asker sets it to 1 before a question, so that the question's text is formatted once.
extern uint8_t mes_format_flag;

// The UI step of sys_joutai (meirei_bangou) while an event question of the update phase is up,
// which the mouse handlers of game state 4 go by; each comes in two values.
enum mes_ui_step : int8_t {
    MES_STEP_JIKAN = 4,     // 4, 5: a timed message
    MES_STEP_YESNO = 6,     // 6, 7: a Yes/No question
    MES_STEP_BUTTON3 = 8,   // 8, 9: the three-button window
    MES_STEP_SENTAKU = 10,  // 10, 11: a choice window
};
// The UI step of game state 15 while the final battle's window takes the mouse.
constexpr int8_t MES_STEP_KESSEN = 3;
