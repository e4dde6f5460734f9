// The aftermath of every battle, once its result is known: losses booked against the generals and
// castles that supplied the soldiers, the supplying castles' harvest and training, the growth of the
// generals who held out, the wounds of the routed, the relations between the two sides, castle
// ownership repaired, and a relief battle's temporary units taken apart.
#pragma once

#include <cstdint>

// Winds up the battle once its result is known.
void Kassen_Atosyori_Run();
// Each side packed to its real units, then every unit's loss booked against its troop sources.
void Kassen_Sonsitu_Syori();
// The supplying castles of the units that held out: harvest lowered, training raised.
void Kassen_HeisiMotoSiro_Syori();
// The harvest of the general's supplying castles that marched this turn, one draw per castle.
void Kassen_Syuukaku_Gensan(int16_t general);
// Experience, abilities, loyalty and troop training of the generals whose units held out.
void Kassen_BusyoSeityou_Run();
// Wounds and life span of the generals of routed units.
void Kassen_HaisouBusyo_Run();
// The relations between the two sides moved by what they were to each other.
void Kassen_Kankei_Henka();
// The relation class of attacking house a toward defending house d and defending group g (the
// attacking group is not read): 0 to 4, 8, 254 (a house missing) or 255 (a local clan defends).
uint8_t Kassen_KankeiBunrui_Get(int8_t a, int8_t d, int16_t attacking_group, int16_t g);
