// The scheduled renames of generals and the rebuilds and renames of castles (update step 10,
// sub-steps 1 and 2): each general or castle keeps how many of its rows remain, and its due row
// applies within its year, at the latest on the year's last turn. The start-of-game fast-forward
// runs the deciders silently.
#pragma once

#include <cstdint>

#include "core/kousin_types.h"

// The general's due rename row, or -1: his last row less his pending count, when its year has
// come. A pending count that points before his first row is reported and gives -1.
int16_t Busyo_KaimeiRow_Get(int16_t general);
int16_t Siro_KaimeiRow_Get(int16_t castle);

// Whether a due rename happens this turn: certain on the year's last turn, else one chance in
// the turns left in the year.
bool Kaimei_Jiki_Hantei();

// The catch-up before each turn's renames: rows already overdue while a later row is overdue
// too, and rows whose new name the general already bears, are consumed without a message.
void Busyo_Kaimei_Seiri();

// Renames the general when his row is due and the time has come: his old full name into `old`
// (KAIMEI_NAME_LEN bytes); true when renamed.
bool Busyo_Kaimei_Hantei(int16_t general, char* old);
void Busyo_Kaimei_Exec(int16_t general, int16_t row);
// The same for a castle, whose row may also raise its siege map, kind and maxima: the castle's
// old name into `old` and the row's message kind into `kind`.
bool Siro_Kaimei_Hantei(int16_t castle, char* old, uint8_t* kind);
void Siro_Kaimei_Exec(int16_t castle, int16_t row, uint8_t* kind);
