// Ships and stationing of a computer house's armaments turn: the strongest ship it can afford at
// its emptiest dock, free ships for the great houses, and generals stationed toward the front or at
// the main castle.
#pragma once

#include <cstdint>

#include "core/siro_types.h"

void Sikou_Gunsen_Kenzou(int8_t house);
bool Sikou_Suigun_Hituyou_Check(int8_t house);
int16_t Sikou_ZousenSiro_Select(int8_t house);
// One kind of ship at the castle, the strongest the money share's quarter and the dock allow.
void Sikou_Gunsen_Jikkou(int8_t house, int16_t general, int16_t castle);
void Sikou_Gunsen_Kyuuyo(int8_t house);
// Stationings at castles that no longer call for one end, without a command.
void Sikou_Tyuuryuu_Kaijo(int8_t house);
// Keeps, at the front of the list, the castles that are no stationing candidates; their count.
int Sikou_TyuuryuuKouho_Filter(int8_t house, int16_t* castles, int count);
// Whether the castle of the house's castle list calls for a stationed general.
bool Sikou_TyuuryuuKouho_Check(int8_t house, int16_t castle);
int16_t Sikou_TyuuryuuSiro_Select(int8_t house);
int16_t Sikou_TyuuryuuBusyo_Select(int8_t house, int mode);
void Sikou_Tyuuryuu_Bouei(int8_t house);
void Sikou_Tyuuryuu_Honjou(int8_t house);

// The need for ships also holds on a test whose meaning the house never settled; taken as met.
constexpr bool SUIGUN_HITUYOU_DAISAN = true;
// Free ships stop here, as the ship commands do.
constexpr int16_t SIKOU_KYUUYO_JOUGEN = 999;
