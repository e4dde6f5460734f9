// The politics turn of a computer house: its planned levy, tax and main-castle move, then its
// development commands, each issued through the player's executors and paid from the shares of its
// planning block, then its personnel decisions.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// Development modes: the order of the development commands and how many castles 3 and 6 take.
constexpr int NAISEI_MODE_HEIWA = 0;    // at peace
constexpr int NAISEI_MODE_KYOUI = 1;    // threatened
constexpr int NAISEI_MODE_SYUUBAN = 2;  // late game
constexpr int NAISEI_MODE_MAX = 3;
constexpr int NAISEI_JUNBAN_MAX = 5;  // development commands a mode runs
// The development commands by mode, in the order they run (0 ends a shorter row).
extern const uint8_t sikou_naisei_junban[NAISEI_MODE_MAX][NAISEI_JUNBAN_MAX];

// The planned castles of the levy and the tax, and the planned castle of the main castle's move.
void Sikou_Naisei_Keikaku_Jikkou(int8_t house);
// The development commands in the order of the mode, then the rest of the development share to
// the personnel share (cap 255).
void Sikou_Naisei_Kaihatu(int8_t house);
// 2 at game stage 2; 1 at stage 1, or at stage 0 when the house has a hostile bloc; else 0.
int Sikou_Naisei_Mode_Get(int8_t house);

// The command routines (7, 8, 1, 4, 6, 2, 3, 5).
void Sikou_Yasen_Jikkou(int8_t house);
void Sikou_Munabetu_Jikkou(int8_t house);
void Sikou_HonjouIdou_Jikkou(int8_t house);
void Sikou_Kouzan_Jikkou(int8_t house);
void Sikou_Heinou_Jikkou(int8_t house);
void Sikou_Kaikon_Jikkou(int8_t house);
void Sikou_Rakuiti_Jikkou(int8_t house);
void Sikou_Tikkou_Jikkou(int8_t house);

// Castle choices, -1 when none fits. `chosen` holds the castles already picked for the command in
// this phase (-1 after the last).
int16_t Sikou_KouzanSiro_Select(int8_t house);
int16_t Sikou_KaikonSiro_Select(int8_t house);
int16_t Sikou_TikkouSiro_Select(int8_t house);
int16_t Sikou_HeinouSiro_Select(int8_t house, siro_view chosen);
int16_t Sikou_RakuitiSiro_Select(int8_t house, siro_view chosen);

// The house's castles all of whose road links lead to its own castles; the count.
int16_t Sikou_NaibuSiro_List(int8_t house, siro_span out);
// The house's castles all of whose road links lead to its own or its friends' castles (an unowned
// neighbour is foreign); the count.
int16_t Sikou_AnzenSiro_List(int8_t house, siro_span out);

// Moves the first castle of the list and every further castle among its first `capacity` cells
// in the same province into the group (the group's first `capacity` cells; the list closes up);
// the number moved.
int16_t Sikou_KuniSiro_Split(kuni_siro_span group, siro_span list, int capacity);
// The same, when the house can pay the group (its CP of the turn and money), else its first castle
// alone when the shares pay one castle; 0 (the list left as it was) when they do not.
int16_t Sikou_KuniSiroCost_Split(int8_t house, kuni_siro_span group, siro_span list, int capacity,
                                 int command);
// Whether one of the first three castles of the list is a target of the command.
bool Sikou_NaiseiKeikaku_Check(int8_t house, siro_view list, int command);

// Selection modes of the executing general.
constexpr int NAISEI_SENTAKU_SIRO = 0;  // by the first castle of the group
constexpr int NAISEI_SENTAKU_KUNI = 1;  // by the group's province
// The executing general of the command over the castles, -1 when none; a mode other than 0 and 1
// is a fault (debug hook) and finds none.
int16_t Naisei_JikkkouBusyo_Select(int command, int8_t house,
                                   std::span<const int16_t, KUNI_SIRO_LIST_MAX> castles, int mode);
// Among the candidates standing at the castle, or at the main castle when the castle is its road
// or sea neighbour.
int16_t Sikou_JikkouBusyo_SiroSelect(int command, int8_t house, int16_t castle);
// Among the candidates who reach the castles' province.
int16_t Sikou_JikkouBusyo_KuniSelect(int command, int8_t house,
                                     std::span<const int16_t, KUNI_SIRO_LIST_MAX> castles);

// The command's executing general and target in the work record: the castle list (commands 1 and
// 5), a castle set of one castle (2 and 4), the castle set from the group's first `capacity` cells
// (3, 6, 7 and 8).
void Sikou_NaiseiTaisyou_Set(int16_t general, int16_t castle);
void Sikou_NaiseiTaisyou_Set2(int16_t general, int16_t castle);
void Sikou_NaiseiTaisyouList_Set(int16_t general, std::span<const int16_t, KUNI_SIRO_LIST_MAX> group,
                                 int capacity);
// Executes the command set up in the work record and pays its CP from the development share and
// its money from the money share, each when asked; the general is marked as having acted.
void Sikou_Naisei_Jikkou(int8_t house, int command, bool cp, bool money);
