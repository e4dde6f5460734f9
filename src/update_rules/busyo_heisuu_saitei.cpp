// The soldier count stored for a general: his soldiers or their maximum.
#include <algorithm>
#include <cstdint>

#include "platform/random.h"
#include "update_rules/busyo_heisuu.h"

namespace {

// Below the floor a count is drawn anew from 10 to 20; no count passes the cap.
constexpr uint32_t kHeisuuSaitei = 10;
constexpr uint32_t kHeisuuJougen = 60'000;

}  // namespace

void Busyo_HeisuuSaitei_Set(uint16_t* field, uint32_t value) {
    if (field == nullptr)
        return;
    if (value < kHeisuuSaitei)
        value = kHeisuuSaitei + static_cast<uint32_t>(plat::rand_next() % 11);
    // Held at the cap, never wrapped through 16 bits.
    *field = static_cast<uint16_t>(std::min(value, kHeisuuJougen));
}
