// Rules the demo world is built to that the demo data checks hold its written files to.
#pragma once

#include <cstdint>
#include <span>

#include "world.h"

namespace demo {

// The dominant house of the province among `castles`, by the update phase's rule
// (Kuni_Sihai_Kettei): the house holding more than three quarters of the province's kokudaka;
// DAIMYOUK_NONE when no house does.
int8_t DominantHouse(std::span<const siro> castles, int province);

}  // namespace demo
