#include "update_rules/bushog_kankei.h"

#include "core/bushog.h"
#include "data/query_bushog_list.h"

void Bushog_Kankei_Clear(int16_t group) {
    // No group (-1) is no one to clear, not a bad id.
    if (group != -1)
        BushogSlot_Doumei_Clear(group);
}

void Bushog_Kankei_Set(int8_t house, int16_t group) {
    Bushog_Kankei_Clear(group);
    const uint8_t slot = BushogSlot_Get(group, house);
    if (slot < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
}
