// The event state of an update step and the one show routine of the steps: every step decides for
// all houses first, then walks the player's share one entry at a time (its province marked, under
// an event picture, opened by a jingle), each entry a message or a question whose answer is shown
// and applied. The step keeps one kousin_jiken_rec of its own; nothing here is saved.
#pragma once

#include <cstdint>
#include <span>

#include "core/kousin_jiken_joutai.h"
#include "core/mes_joutai.h"
#include "update/kousin_mes.h"

// The UI steps of sys_joutai (meirei_bangou) the show routine uses besides those of the message
// windows (mes_ui_step: 4 a message on screen, 6 Yes/No, 8 three buttons, 10 a choice, each with
// its pair value): a sub-step starts at 0, where it decides.
enum kousin_ui_step : int8_t {
    KOUSIN_UI_JUNBI = 0,  // set-up: the sub-step decides and fills its list
    KOUSIN_UI_TUGI = 1,   // the next entry is taken
};

// Appends an entry to the list (nothing once it is full); the count grows with it.
void Kousin_Jiken_Tuika(kousin_jiken_rec& j, int16_t entry);

// One sub-step of a step: 1 when it has finished (a silent one always), 0 while it shows.
using kousin_sub_step = uint8_t (*)();

// The step main of a step made of sub-steps, once a frame: when the last call finished a sub-step
// the UI step goes back to 0 (and the map's province highlight list to 255), the current sub-step
// runs, and a finished one gives way to the next. 1 when the last sub-step has finished (the
// sub-step number is then back at 0), else 0.
uint8_t Kousin_Jiken_Main(kousin_jiken_rec& j, std::span<const kousin_sub_step> sub_steps);

// 1 in the sub-step's first call, while the UI step is still at set-up: where it decides.
bool Kousin_Jiken_Junbi();

// The kinds of question an entry may ask.
enum kousin_prompt_kind : uint8_t {
    KOUSIN_PROMPT_NASI = 0,     // messages only
    KOUSIN_PROMPT_YESNO = 1,    // Yes and No (UI step 6)
    KOUSIN_PROMPT_BUTTON3 = 2,  // the three-button window (UI step 8)
    KOUSIN_PROMPT_SENTAKU = 3,  // a choice window (UI step 10)
};
// What the entry hook makes of an entry.
enum kousin_entry_code : uint8_t {
    KOUSIN_ENTRY_TOBASU = 0,  // passed by without showing anything
    KOUSIN_ENTRY_MES = 1,     // its message
    KOUSIN_ENTRY_TOU = 2,     // its question, then the message of the answer
};

// How a sub-step shows its list. Hooks get the entry's index into the list; those left null are
// not called.
struct kousin_show {
    int8_t picture = -1;                  // the event picture (event\eNN.bmp), -1 none
    uint8_t picture_highlight = 255;      // Event_Gazou_Show's highlight value
    int8_t jingle = -1;                   // one-shot track played once when the list is not empty
    uint8_t prompt = KOUSIN_PROMPT_NASI;  // the question of an entry that asks
    int button_form = 3;                  // Mes_Button4_Draw's form (2: no middle button)
    uint8_t sentaku_kind = 0;             // Mes_Sentaku_Frame's kind
    uint8_t apply_before = 0;             // 1: the answer is applied before its message, 0 after
    // The entry's message function: formats and draws the text of the entry and its answer,
    // taking its time from `first`; 1 once its display time has passed.
    uint8_t (*message)(int index, uint8_t answer, uint8_t first) = nullptr;
    // What to do with the entry (KOUSIN_ENTRY_*), when it is taken; may apply what needs no
    // question. Null: every entry asks when there is a prompt, else shows its message.
    uint8_t (*entry)(int index) = nullptr;
    // The province marked on the map while the entry shows, -1 none.
    int (*province)(int index) = nullptr;
    // Draws the entry's highlight every frame, in place of the province mark.
    void (*highlight)(int index) = nullptr;
    // Draws the question every frame while it is open (the prompt text, a choice window's prompt).
    void (*question)(int index) = nullptr;
    // In place of the standard buttons of the prompt: the answer code once given, 0 while open.
    uint8_t (*answered)(int index) = nullptr;
    // Applies the entry's outcome with the answer code (0 for an entry that asked nothing).
    void (*apply)(int index, uint8_t answer) = nullptr;
};

// The show machine of a sub-step, once a frame, walking j.list[0 .. j.count - 1] from the set-up
// (UI step 0): an empty list finishes at once without a picture or a jingle. Otherwise the jingle
// plays once, and each entry, in order, has its picture loaded afresh and its province marked;
// an asking entry opens its question with the message window's state reset (UI step 6, 8 or 10)
// and takes the answer from mes_joutai; then its message stays on screen (UI step 4) until its
// function reports it shown, and the answer is applied. After the last entry the picture is
// closed (sub-state 4), the UI step goes back to 0 and the result is 1; else 0.
uint8_t Kousin_Jiken_Show(kousin_jiken_rec& j, const kousin_show& s);
