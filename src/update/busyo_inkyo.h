// Retirement (step 12, sub-step 3): old and able generals ask to retire. A computer house keeps one
// with a raise or lets him go, silently; the player is asked, and told the raise it takes when he
// wants to keep him. A general who goes leaves play, and a relative may take his place.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The traditional age from which a general may ask.
constexpr uint8_t INKYO_NENREI = 40;
// An able general: one helped ability reaching this, and the four adding up to more than the next.
constexpr uint8_t INKYO_NOURYOKU = 90;
constexpr int INKYO_NOURYOKU_GOUKEI = 300;
// Busyo_Inkyo_Handan's decisions.
constexpr uint8_t INKYO_HIKITOME = 1;  // kept with a raise
constexpr uint8_t INKYO_YURUSU = 2;    // let go

// Whether the general of house h asks to retire this turn (the draw made only when the other tests
// pass).
bool Busyo_InkyoKibou_Check(int8_t house, int16_t general);
// The generals of the house who ask, in id order (-1 after the last); the number listed.
int16_t Daimyouk_InkyoKibouList_Make(int8_t house, busho_span list);
// The generals of every house but the given one (the player's) who ask, in id order.
int16_t Take_InkyoKibouList_Make(int8_t player_house, busho_span list);
// The computer houses decide for each of theirs who asks; nothing is shown.
void Take_Inkyo_Exec();
// A computer house's decision: keep him when it is short of generals, when he is above its
// average, or when he has not outlived his span; else let him go.
uint8_t Busyo_Inkyo_Handan(int16_t general);
// The raise that keeps him: half his stipend (5,000 from a stipend of 25,000 on), rounded up to
// a thousand.
uint32_t Busyo_InkyoKazou_Get(int16_t general);
// Carries out the decision: kept, the raise paid and his loyalty raised; let go, he leaves play.
// True when a relative took his place.
bool Busyo_Inkyo_Exec(int16_t general, uint8_t decision, uint32_t raise);
