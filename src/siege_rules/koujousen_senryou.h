// A castle changes hands: the capture itself, the losing house left without generals, and the
// defenders who submit to the winner (a general group as outside vassals, a house as subordinate).
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The castle of the battle taken by the attacking side (s: the battle's sikou_kougeki); a fight at
// the siege fort only clears the fort.
void Kassen_Siro_Senryou(uint8_t s);
// A losing house left without an active general rests, or moves its main castle to its best one.
void Kassen_HaisyaDaimyouk_Seiri(int8_t house, int16_t castle);
// 1 when no active general belongs to the house (directly or through his group), else 0.
int Daimyouk_BusyoNasi_Check(int8_t house);
// The castles the house owns, in id order, written over the caller's list of -1; their number.
int16_t Kassen_HaisyaSiro_List(int8_t house, siro_span list);
// The defending general group becomes the attacking house's outside vassals.
void Kassen_BushogKouhuku_Exec(uint8_t unused);
// The defending house becomes the attacking house's subordinate.
void Kassen_DaimyoukJuuzoku_Exec(uint8_t unused);
// The house's relations other than war and sworn enmity are ended on both sides.
void Daimyouk_Kankei_Kaijo(int8_t house);
