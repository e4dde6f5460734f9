// The execution of the politics commands 1 to 9: the effect on the castles and the house, the
// growth of the executing general, the figures of the result line, the payment and the per-turn
// marks, and the clearing of those marks once a turn. Inputs are read from the command work
// records: the general at the chosen row, castle list B and its count (the castles acted on), the
// chosen castle of list A, and for 道普請 the start castle.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// The player's confirmation: executes the current prompt number for the acting house, sets the
// result figures, pays, and sets the marks. An executing general or chosen castle that is no id
// changes nothing and pays nothing.
void Naisei_Jikkou();

// The effects; the computer houses call 1 to 8 directly after filling the work records.
void Naisei_HonjouIdou_Exec();
void Naisei_Kaikon_Exec();
void Naisei_Rakuiti_Exec();
void Naisei_Kouzan_Exec();
void Naisei_Tikkou_Exec();
void Naisei_Heinou_Exec();
void Naisei_Yasen_Exec();
void Naisei_Munabetu_Exec();
void Naisei_Mitibusin_Exec();
// One castle of 開墾 and of 楽市楽座, worked with the executing general's skill.
void Siro_Kaikon_Exec(int16_t castle, uint8_t skill);
void Siro_Rakuiti_Exec(int16_t castle, uint8_t skill);

// The castles command n acted on (-1 filled); returns their count.
int16_t Naisei_TaisyouSiro_Get(int n, siro_span out);
// The figure before the command, and after it with the income and the castle named.
void Naisei_KekkaMae_Set(int n);
void Naisei_Kekka_Set(int n, int32_t money_before);
// The politics marks of the castles command n acted on (the player's path only).
void Naisei_SiroFlag_Set(int n);
void Siro_NaiseiFlag_Set(int n, int16_t castle);

// Growth of a general and his attached generals: 政治力 (+1 on a draw of 9 in 0..9), experience
// (+0 to 3).
void Naisei_SeijiSeityou_Exec(int16_t general);
void Naisei_KeikenSeityou_Exec(int16_t general);
void Naisei_BusyoSeityou_Exec(int16_t general);

// The per-turn clear at the end of the update phase: the rule record's command marks, every
// general's acted mark and every castle's politics marks.
void Naisei_Flag_Clear();

constexpr int32_t NAISEI_KANE_MAX = 10000000;  // the treasury the levies fill up to
