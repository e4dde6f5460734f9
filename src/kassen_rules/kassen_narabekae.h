// The operations that rearrange the two unit arrays of the battle record as a whole: the orders
// the deployment and the turns need, the removal of the castle garrison units before a relief
// battle, and the temporary units' merges, take-backs and dissolving.
#pragma once

#include <cstdint>

// The kinds of Kassen_Butai_Narabekae.
enum narabekae_kind : uint8_t {
    NARABEKAE_HEISUU = 0,         // side 0 by soldiers, descending; every unit taken off the field
    NARABEKAE_MIHAITI = 1,        // side 0: unplaced first, then the placed by descending row
    NARABEKAE_HAITI = 2,          // side 0: deployment kinds rebuilt from the rows, then ordered
    NARABEKAE_SYUBI0 = 3,         // side 0's castle garrison unit removed
    NARABEKAE_SYUBI1 = 4,         // side 1's
    NARABEKAE_HAITI_MARK = 5,     // as 2, then both sides' acted marks refreshed
    NARABEKAE_HAITI1 = 6,         // side 1: deployment kinds rebuilt and ordered; acted marks
    NARABEKAE_MIHAITI2 = 25,      // side 0: the units off the field first, the others after
    NARABEKAE_RINJI0 = 26,        // the player's temporary unit: the current group merged in
    NARABEKAE_RINJI1 = 27,        // the computer's temporary unit
    NARABEKAE_RINJI_SAI = 28,     // a formed group merged again after the units were formed anew
    NARABEKAE_RINJI_MODOSI = 29,  // the members' soldiers taken back out of a group's leader
    NARABEKAE_RINJI_KAISAN = 30,  // every group dissolved: the saved members return to side 0
};

// A merged member keeps his own guns while the same guns are added to his leader's; the end of a
// battle settles them.
constexpr bool kRinjiTeppouMemberNokosu = true;
constexpr uint16_t kBusyoTeppouJougen = 9999;

// Rearranges the units by kind. Returns 1 when the common ending ran (the commanders found again
// by general, the unit lists back at their first rows with their scroll thumbs worked out afresh);
// 0 when it did not (kind 6 refused a rebuilt order that lost a unit).
int Kassen_Butai_Narabekae(uint8_t kind);
