// Forming the two sides of a launched battle into units, and the choice of each side's
// commander and second general.
#pragma once

#include <cstdint>

// Side 0 of an event's field battle fights with at most this many soldiers.
constexpr uint16_t kJikenHeisuuJougen = 500;
// A unit of the watched forming starts with at least 10 soldiers (10 to 59 when fewer).
constexpr uint16_t kButaiHeisuuSaitei = 10;
// A link's travel cost counts as at most this in the fighting cap.
constexpr uint8_t kRinsetuKyoriMax = 9;

// Forms both sides of a battle shown on the battle screen (and of a siege starting without
// units): `slot` is the player's army slot or the launch's slot cursor, as the caller chooses. 1.
int Kassen_Butai_Hensei(int16_t slot);
// The same for a battle fought without its screen; every member count read is cut to 12 in its
// record. 1.
int Kassen_JidouButai_Hensei(int16_t slot);
// Forms a field battle started by an event: the defending house's slots 0 and 1 are the sides.
void Kassen_JikenButai_Hensei();
// Chooses the side's second-general unit and commander unit (the unit indices only).
void Kassen_Soudaisyou_Sentei(int side);
// The four commander fields from the four commander units: each the unit's general, -1 for a
// unit at or beyond its side's count.
void Kassen_SoudaisyouBusyo_Set();
