// The one-booking marks of a battle's unit. A battle's end work reaches a unit through several
// passes (a unit withdrawn by the retreats, the capture's growth of the defenders, the aftermath's
// losses, growth and wounds, the fates of the fallen); each mark says which of them have already
// been booked for it in this battle, so a loss is charged to its sources once, a routed general
// is wounded once and a fallen general's fate is applied once. The marks live in the second of the
// unit's two spare bytes; the first is the battle AI's arrival mark and is never touched here.
// A unit is formed zero-filled, so every mark starts clear.
#pragma once

#include <cstdint>

#include "core/kassen.h"

enum kassen_kiroku_mark_bit : uint8_t {
    KIROKU_TAIJIN = 1,  // withdrawn: losses, supplying castles' training, growth and wound booked
    KIROKU_FUSYOU = 2,  // its routed general wounded by the close of a siege that held
    KIROKU_UNMEI = 4,   // the fate of its fallen general applied
};

// The one accessor of the marks byte.
inline uint8_t& Kassen_Kiroku_Mark(kassen_butai& b) {
    return b.reserved_31[1];
}
inline uint8_t Kassen_Kiroku_Mark(const kassen_butai& b) {
    return b.reserved_31[1];
}

inline bool Kassen_Kiroku_Mark_Check(const kassen_butai& b, uint8_t bits) {
    return (Kassen_Kiroku_Mark(b) & bits) != 0;
}
inline void Kassen_Kiroku_Mark_Set(kassen_butai& b, uint8_t bits) {
    Kassen_Kiroku_Mark(b) = static_cast<uint8_t>(Kassen_Kiroku_Mark(b) | bits);
}
