// The turn-end routines over the generals.
#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk_types.h"
#include "core/sys_joutai.h"
#include "flow/end_check.h"
#include "platform/random.h"

namespace {

// The stipend a general gets per step of his rank, and the standing below which he gets it.
constexpr int32_t kStipendPerRank = 1000;
constexpr int8_t kStipendMibunBelow = 5;
// Kept as the game tests it: the fill is for generals whose dead flag is this (those who left
// play), so a general in play keeps a stipend of 0; the repair run gives living ones theirs.
constexpr uint8_t kStipendDeadFlag = 1;
// Loyalty grows only up to this, by a draw of 0 to a thirtieth of it, and stops at the cap.
constexpr uint8_t kLoyaltyGrowsTo = 100;
constexpr int kLoyaltyStep = 30;
constexpr int kLoyaltyCap = 250;

// A general of a computer house; in the all-computer mode the player's generals count too.
bool Computer_General(const busho& b) {
    if (!Daimyouk_Id_Valid(b.house))
        return false;
    return b.house != sys_joutai.player_house || auto_mode_flag != 0;
}

}  // namespace

void Busyo_Atai_Init() {
    for (busho& b : busho_table) {
        if (b.stipend == 0 && b.mibun < kStipendMibunBelow && b.absent == 0 && b.dead == kStipendDeadFlag)
            b.stipend = kStipendPerRank * b.rank;
    }
}

void Busyo_Random_Henka() {
    for (busho& b : busho_table) {
        if (!Computer_General(b) || b.loyalty > kLoyaltyGrowsTo)
            continue;
        const int gain = plat::rand_next() % (b.loyalty / kLoyaltyStep + 1);
        const int loyalty = b.loyalty + gain;
        b.loyalty = static_cast<uint8_t>(loyalty < kLoyaltyCap ? loyalty : kLoyaltyCap);
    }
}

void Busyo_Atai_Hangen() {
    for (busho& b : busho_table) {
        if (Computer_General(b) && b.illness != 0)
            b.illness = static_cast<uint8_t>(b.illness / 2);
    }
}
