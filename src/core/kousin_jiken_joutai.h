// The event state of the update steps that show what they decided: per step, its sub-step, the
// list of entries it walks and the timer of the message on screen, and the one text buffer the
// steps format their messages into. Memory only; each record's start value is that of a step that
// has not run yet.
#pragma once

#include <cstdint>

constexpr int KOUSIN_JIKEN_KUNI_MAX = 65;
constexpr int KOUSIN_JIKEN_HOUSE_MAX = 102;
// Room for one entry per general, the longest list a step walks.
constexpr int KOUSIN_JIKEN_LIST_MAX = 3000;

// The timer of one message stream.
struct kousin_mes_timer {
    uint32_t start_ms = 0;    // the millisecond timer when the current message began
    uint16_t display_ms = 0;  // its display time at the last call
};

struct kousin_jiken_rec {
    uint8_t sub_step;                        // the step's current sub-step, 0 when the step begins
    uint8_t result;                          // 1 when the last call finished the sub-step (also at the start)
    uint8_t first;                           // 1: the next message call restarts the message's time
    uint8_t answer;                          // the answer code of the entry shown (mes_kotae_code), 0 none
    int16_t choice;                          // the item chosen in a choice window, -1 none
    int16_t index;                           // the entry being shown
    int16_t count;                           // entries in the list
    uint8_t kuni_count;                      // provinces in kuni
    uint8_t kuni[KOUSIN_JIKEN_KUNI_MAX];     // the provinces concerned, 255 after the last
    uint8_t houses[KOUSIN_JIKEN_HOUSE_MAX];  // the houses concerned, 255 after the last
    int16_t list[KOUSIN_JIKEN_LIST_MAX];     // the entries walked (ids of the step's choosing)
    kousin_mes_timer timer;                  // the time of the message on screen
};

// The state of a step that has not run yet: sub-step 0, its result 1, empty lists (255 and -1 in
// every slot). Written at run time: built as a constant, the 3,000-entry list costs the compiler
// minutes in every file that assigns it.
void Kousin_Jiken_Reset(kousin_jiken_rec& j);
// The same start value, for the initialiser of a step's record.
kousin_jiken_rec Kousin_Jiken_StartValue();

// The event state of each step, written by the step (update/):
extern kousin_jiken_rec gaikou_jiken;  // step 6, relations and coalitions
extern kousin_jiken_rec tozama_jiken;  // step 7, outside vassals and local clans
extern kousin_jiken_rec tenkou_jiken;  // step 8, weather and disasters: one sub-step per kind
// Step 9, incidents: its sub-step is the incident; kuni holds the touched provinces, houses the
// new taikou.
extern kousin_jiken_rec jiken_joutai;
extern kousin_jiken_rec seiji_joutai;  // step 10, its sub-step the political event
extern kousin_jiken_rec busyo_jiken;   // step 12, generals' lives, sub-steps one after another
extern kousin_jiken_rec bushog_jiken;  // step 13, the general groups
extern kousin_jiken_rec fuon_jiken;    // step 14, unrest inside the houses
// Step 15, the houses: its sub-steps 1, 3 and 5 show the player's share.
extern kousin_jiken_rec daimyouk_jiken;

// Bytes of text the buffer holds; a longer text is cut where a character ends.
constexpr int KOUSIN_MES_MAX = 256;
// The text of the message being shown, NUL-terminated; written only by Kousin_Mes_Format.
extern char kousin_mes[KOUSIN_MES_MAX + 1];
