/*
 * Defines the launch-progress record and resets it from one constant, so program start and each
 * reset give the same value.
 */
#include "core/kassen_syutujin_joutai.h"

namespace {
constexpr kassen_syutujin_joutai_rec kStart{0, 0, 255, 255};
}

kassen_syutujin_joutai_rec kassen_syutujin_joutai = kStart;

void Kassen_Syutujin_Joutai_StartValues_Set() {
    kassen_syutujin_joutai = kStart;
}
