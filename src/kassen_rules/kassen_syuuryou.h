// A battle's results written back for its units and generals: the soldiers lost charged to where
// they came from, the training of the supplying castles, the generals' growth and wounds, the
// besieged castle's damage, the deaths in a fallen castle and the dissolving of a temporary unit.
//
// The routines that act on one unit take a side code: 1 names side 0, 0 names side 1. A unit
// already withdrawn in this battle (Kassen_Kiroku_Mark) is not booked again.
#pragma once

#include <cstdint>

// The close of a siege that did not take the castle (s: the attacking-side byte): the routed
// generals of both sides wounded, the fates of the fallen, the besieged castle's damage.
void Kassen_Syuuryou(uint8_t s);
// One unit (0 to 11) leaves the battle: losses to its sources, the sources' training, the general's
// growth and wound; the unit is then marked withdrawn.
void Kassen_Butai_Taijin(uint8_t side_code, int unit);
// The unit's lost soldiers charged to its general's troop sources, by soldiers x (300 - training).
void Kassen_HeisiMoto_Gensan(uint8_t side_code, int unit);
// The training of the castles among the unit's troop sources raised by its result class.
void Kassen_SiroKunren_Zouka(uint8_t side_code, int unit);
// Experience, abilities, loyalty and troop training of the general of a unit not destroyed.
void Kassen_BusyoSeityou_Exec(uint8_t side_code, int unit);
// Wound and life span of the general of a routed unit.
void Kassen_HaisouBusyo_Syori(uint8_t side_code, int unit);
// Castle town, support, public order and harvest of the besieged castle after a siege.
void Koujousen_SiroHigai_Exec(uint8_t s);
// The death rolls of the defending generals when their castle falls (one draw per general).
void Koujousen_RakujouSibou_Hantei(uint8_t s);
// 1 when the house owns a castle on one of the battle castle's road links; 0 for house -1.
int Kassen_RinsetuSiro_Check(int8_t house);
// The temporary unit of the leader dissolved: the members' soldiers leave its start count and the
// guns are shared back by the battle's loss; 1 when it was one, else 0 (nothing changed).
int Kassen_RinjiButai_Kaisan(uint8_t side_code, int16_t leader, int unit);

// The troop-source entries that name castles (entry 0 is the general's own troops, 4 his house's).
inline constexpr int kHeisiMotoSiro[] = {1, 2, 3, 5};
// A loss of `loss` soldiers charged to the general's troop sources, each by its soldiers x (300 -
// its training): his own troops' share spread over him and his attached generals by their soldiers
// (the whole loss when he has any), the castles' shares taken from their garrisons, the house's
// from his entry of the house's troops. Castle ids off the table weigh nothing; floors at 0.
void Kassen_Sonsitu_Haibun(int16_t general, uint32_t loss);
