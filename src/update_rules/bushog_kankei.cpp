#include "update_rules/bushog_kankei.h"

#include "core/bushog.h"
#include "core/id_check.h"
#include "data/query_bushog_list.h"

void Bushog_Kankei_Clear(int16_t group) {
    if (!Bushog_Set_Check(group, "Bushog_Kankei_Clear"))
        return;
    for (bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.kind == BUSHOG_KANKEI_SERVED)
            slot.kind = 0;
    }
}

void Bushog_Kankei_Set(int8_t house, int16_t group) {
    Bushog_Kankei_Clear(group);
    const uint8_t slot = BushogSlot_Get(group, house);
    if (slot < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
}
