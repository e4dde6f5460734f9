// The units of the battle record as the battle rules read them: the unit of a side, the general
// of a unit or commander cell, a general's name, and the battlefield cell of a grid position. No
// reader indexes outside a table: a unit at or beyond its side's count is no unit, a garrison
// unit and a missing unit have no general (-1), and a cell off the battlefield is 0.
#pragma once

#include <cstdint>

#include "core/kassen.h"

constexpr int kKassenSideCount = 2;
constexpr int kSenjouRetu = 11;  // battlefield columns 0 to 10 of the cell table
constexpr int kSenjouGyou = 9;   // rows 0 to 8
constexpr uint8_t kKassenNasi = 255;

// The side's unit count, at most 13 (0 for a side other than 0 and 1).
int Kassen_ButaiKazu_Get(int side);
// The unit, or null when the side has no such unit.
kassen_butai* Kassen_Butai_Get(int side, int unit);
// The unit's general, -1 for a garrison unit and for no unit.
int16_t Kassen_ButaiBusyo_Get(int side, int unit);
// The general of a commander cell (0 commander of side 0, 1 of side 1, 2 and 3 the second
// generals), -1 for the garrison and for none.
int16_t Kassen_SoudaisyouBusyo_Get(int cell);
// A general's family and given names, each copied by its 8 bytes into a zeroed buffer of 9; both
// empty for -1 (reported for any other bad id).
void Kassen_BusyoMei_Get(int16_t general, char (&family)[9], char (&given)[9]);
// The battlefield cell of (column, row) from the record's cell table: 0 outside columns 0 to 10
// and rows 0 to 8.
uint8_t Kassen_Masu_Get(int column, int row);
// The same cell for writing; null outside the table.
uint8_t* Kassen_Masu_Ptr(int column, int row);
// 1 when the general is a real general of the busho table (not -1, not the garrison marker).
bool Kassen_Busyo_Valid(int16_t general);
