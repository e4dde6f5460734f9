// The sea staging castle of a computer house: the port from which it attacks a castle by sea.
#pragma once

#include <cstdint>

// The house's port castle from which to attack the target castle by sea, or -1: a port in the
// target's sea area or a linked one the house may use; against a hostile target the port of the
// greatest naval rating (then the greatest port level), against any other only a port at least as
// strong at sea as the target (ties drawn at random).
int16_t Sikou_Kaijou_SyuuketuSiro_Kettei(int8_t house, int16_t target);
