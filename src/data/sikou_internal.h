// Small castle tests shared by the computer houses' territory lists and castle ratings.
#pragma once

#include <cstdint>

#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/suiiki.h"

namespace sikou_siro {

inline bool Riyou(int16_t castle) {
    return Siro_Id_Valid(castle);
}

inline int8_t Owner(int16_t castle) {
    return siro_table[castle].house;
}

// A free-passage castle: routes pass through it freely.
inline bool Tuuka(int16_t castle) {
    return siro_table[castle].abandoned == 1;
}

// The house may use the sea area (areas of 24 or more are none).
inline bool Has_Right(int8_t house, int area) {
    return Suiiki_Id_Valid(area) && Daimyouk_Id_Valid(house) && suiiki_table[area].command[house] == 1;
}

}  // namespace sikou_siro
