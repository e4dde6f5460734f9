/*
 * Holds the army slot and sortie tables and empties them: Gun_Slot_Empty resets one slot, and the
 * two start-value functions run it over every house's slots and over both halves of every sortie
 * record. Until one of them runs, the zeroed tables read as state 0 rather than empty.
 */
#include "core/gun_slot.h"

#include <cstring>

gun_slot_block gun_slot_table[kGunSlotBlockCount]{};
syutujin syutujin_table[kSyutujinCount]{};

void Gun_Slot_Empty(gun_slot& slot) {
    // Read before the memset zeroes the whole slot.
    const uint8_t spare_3 = slot.spare_3;
    const uint8_t spare_9 = slot.spare_9;
    std::memset(&slot, 0, sizeof slot);
    slot.state = kGunSlotEmpty;
    slot.target_castle = -1;
    slot.rally_castle = -1;
    // The two bytes the clear never writes keep what they held.
    slot.spare_3 = spare_3;
    slot.spare_9 = spare_9;
}

void Gun_Slot_StartValues_Set() {
    for (int h = 0; h < kGunSlotHouseCount; ++h) {
        for (gun_slot& s : gun_slot_table[h].slot)
            Gun_Slot_Empty(s);
        gun_slot_table[h].spare_2340 = 0;
    }
}

void Syutujin_StartValues_Set() {
    for (syutujin& r : syutujin_table) {
        Gun_Slot_Empty(r.attack);
        Gun_Slot_Empty(r.defence);
        r.spare_72 = 0;
    }
}
