// How near a general group stands to a house: three tests, tried in this order by the update
// phase's outside-vassal rules and by the banishment of a general. In all three only castles that
// the house owns and that are not held for the group count.
#pragma once

#include <cstdint>

// 1 when a castle held by the group has a road link to such a castle.
uint8_t BushoG_Rinsetu_Check(int16_t group, int8_t house);
// 1 when such a castle lies in a province where the group holds a castle.
uint8_t BushoG_DouKuni_Check(int16_t group, int8_t house);
// 1 when such a castle lies in a neighbouring province (kuni neighbours2) of a province where the
// group holds a castle; the group's own provinces count only when they are such neighbours too.
uint8_t BushoG_RinKuni_Check(int16_t group, int8_t house);
