#include "core/gun_slot.h"

gun_slot_block gun_slot_table[kGunSlotBlockCount]{};
syutujin syutujin_table[kSyutujinCount]{};
