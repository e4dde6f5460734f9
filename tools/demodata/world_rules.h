// Rules the demo world is built to that the demo data checks hold its written files to.
#pragma once

#include <cstdint>
#include <span>

#include "world.h"

namespace demo {

// The dominant house of the province: the one house that owns more than three quarters of the
// castle value (Siro_Kati_Calc) of the province's castles among `castles`; DAIMYOUK_NONE when no
// house does.
int8_t DominantHouse(std::span<const siro> castles, int province);

}  // namespace demo
