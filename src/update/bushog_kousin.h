// The general groups' step (update step 13): groups without living generals are deleted, every
// group's head is settled (the new heads of vassal clans and outside vassals announced), the
// vassal clans' loyalty moves (the player warned of his discontented clans), and the groups outside
// the houses keep their relation slots and funds.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "update/kousin_jiken.h"

// Sub-step 0: every group for which BushoG_Mujin_Check holds is deleted.
void BushoG_MujinSakujo_Run();
// Sub-step 1: the heads; decided for every group in its first call, then shown.
uint8_t Kousin_BushoG_Tousyu_Run();
// Sub-step 2: the vassal clans' loyalty; decided in its first call, then the player's discontented
// clans are shown.
uint8_t Kousin_BushoG_Fuman_Run();

// The decider of sub-step 1: the head of every group not deleted, in group order; the groups whose
// head changed in a group of state 2 or 3 (of any house) are listed. Returns the count.
int16_t BushoG_Tousyu_List(bushog_span list);
// The decider of sub-step 2: every vassal clan (state 2, not deleted) moves its loyalty and its
// loyalty target; those for which BushoG_Fuman_Check holds are listed. Returns the count.
int16_t BushoG_Fuman_List(bushog_span list);
// The loyalty steps 1 toward its target.
void BushoG_Tyuusei_Suii(int16_t group);
// The loyalty target follows the members' stipends against what their experience and their house's
// wealth ask for; 1 when the clan is the player's and its loyalty is low enough to worry (one draw,
// only for the player's clans), else 0.
uint8_t BushoG_Fuman_Check(int16_t group);

// The step's message function: type 0 a discontented clan, type 1 a new head. 1 once the display
// time has passed (a group of -1 is reported and counts as shown).
enum bushog_mes_type : int8_t {
    BUSHOG_MES_FUMAN = 0,
    BUSHOG_MES_KATOKU = 1,
};
uint8_t BushoG_Mes_Disp(int8_t type, int8_t first, int16_t group);

// The event picture and the jingle of a new head.
constexpr int8_t BUSHOG_KATOKU_GAZOU = 50;
constexpr int8_t BUSHOG_KATOKU_ONGAKU = 13;
