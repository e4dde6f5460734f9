/*
 * Answers 1 when a valid general may take orders, 0 when his group is outside vassals or his
 * serving castle is held for an outside group.
 */
#include "data/sirei_kanou.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/id_check.h"
#include "data/busyo_haichi.h"

uint8_t Busyo_Sirei_Kanou(int16_t general) {
    if (!Busho_Check(general, "Busyo_Sirei_Kanou"))
        return 0;
    const int16_t group = busho_table[general].group;
    if (Bushog_Set_Check(group, "Busyo_Sirei_Kanou") && bushog_table[group].state == BUSHOG_TOZAMA)
        return 0;
    // Only a check answer of exactly 1 refuses him; any other value lets him take orders.
    return Busyo_GaibuSiro_Check(general) == 1 ? 0 : 1;
}
