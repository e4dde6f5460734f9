/*
 * Releases the attachment of each general on the group's attached list who is not himself a
 * member, and has him serve at the house's main castle, or at none when the house check fails.
 */
#include "commands/kessen_bushog.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro_types.h"
#include "data/haichi.h"
#include "data/query_busyo_list.h"

void Bushog_BusyoKyojou_Set(int16_t group) {
    if (!Bushog_Check(group, "Bushog_BusyoKyojou_Set"))
        return;
    const int8_t house = bushog_table[group].house;
    const int16_t honjou =
        Daimyouk_Set_Check(house, "Bushog_BusyoKyojou_Set") ? daimyouk_table[house].main_castle : SIRO_NONE;
    int16_t list[BUSHO_LIST_MAX];
    Busyo_GroupYorikiList_Make(group, list);
    for (int i = 0; i < BUSHO_LIST_MAX && list[i] != BUSHO_NONE; ++i) {
        busho& b = busho_table[list[i]];
        // Members keep their attachments.
        if (b.group == group)
            continue;
        Busyo_Yoriki_Kaijo2(list[i]);
        b.serving_castle = honjou;
    }
}
