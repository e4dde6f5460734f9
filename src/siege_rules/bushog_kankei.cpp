/*
 * Resets every SERVED house-slot tie of one group to kind 0; invalid group ids change nothing.
 */
#include "siege_rules/bushog_kankei.h"

#include "core/bushog.h"
#include "core/id_check.h"

void Bushog_Kankei_Clear(int16_t group) {
    if (!Bushog_Set_Check(group, "Bushog_Kankei_Clear"))
        return;
    for (bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.kind == BUSHOG_KANKEI_SERVED)
            slot.kind = 0;
    }
}
