// The candidate lists of a house's command turn (siji_kouho): the provinces the house rules and
// holds, its castles, the castles next to them by road and by sea, the generals it may order, and
// in the armaments phase the generals of other houses a plot may aim at. Built once when the turn
// begins; every command of the turn draws from them.
#pragma once

#include <cstdint>

// Builds every list for the house in the current phase: ruled provinces, own castles with their
// provinces, road neighbours, castles by sea, the reserved list, candidate generals, plot-target
// marks, and in the strategy phase the strategy lists.
void Siji_Kouho_Make(int8_t house);

// The single builders, each clearing its own list first. Those without a house work from the own
// castles already listed.
void Siji_KouhoKuni_Make(int8_t house);  // the ruled provinces
void Siji_KouhoSiro_Make(int8_t house);  // own castles and the provinces holding them
void Siji_KouhoRinsetu_Make();           // road neighbours
// Castles by sea from the own ports whose sea area the house may use; those a road also reaches
// stay among the road neighbours.
void Siji_KouhoKaijou_Make();
void Siji_KouhoBusyo_Make(int8_t house);      // candidate generals
void Siji_KouhoTyouryaku_Make(int8_t house);  // plot-target marks

// 1 when the general belongs to no general group or his group is not of outside vassals, else 0.
int Busyo_TozamaIgai_Check(int16_t general);
// 0 when the general is a member of one of the house's 64 army slots in use, else 1.
int Gun_Slot_BusyoFree_Check(int8_t house, int16_t general);
// 1 when the general's castle is one of the castles the player's armies attack this turn, else 0.
int Busyo_KassenSiro_Check(int16_t general);
