// Lists of groups and the group relation slots.
#include "data/query_bushog_list.h"

#include <algorithm>

#include "core/bushog.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "data/id_list.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

// Hands Id_List_Fill the range 0..BUSHOG_MAX-1, so the list is cleared to -1 and then filled in id
// order with the groups whose record passes the test, up to the list's capacity. The count of
// groups written is returned.
template <typename Test>
int16_t Bushog_List(bushog_span list, Test test) {
    return Id_List_Fill(list, 0, BUSHOG_MAX, [&](int g) { return test(bushog_table[g]); });
}

// A fresh slot: no relation, first value 50, second 0.
void Slot_Syokika(bushog_kankei_daimyou& slot) {
    slot.kind = 0;
    slot.value1 = 50;
    slot.value2 = 0;
}

}  // namespace

int16_t Bushog_JoutaiList_Make(uint8_t state, bushog_span list) {
    // A record whose free field is 1 is left out, even when its state matches.
    return Bushog_List(list, [state](const bushog& g) { return g.state == state && g.free != 1; });
}

int16_t Daimyouk_BushogJoutaiList_Make(int8_t house, uint8_t state, bushog_span list) {
    return Bushog_List(list,
                       [=](const bushog& g) { return g.state == state && g.house == house && g.free != 1; });
}

// Only the state and the house are tested here. Unlike the two builders above, this one does not
// look at free.
int16_t Daimyouk_TozamaList_Make(int8_t house, bushog_span list) {
    return Bushog_List(list,
                       [house](const bushog& g) { return g.state == BUSHOG_TOZAMA && g.house == house; });
}

// The walk covers castles first..end-1 as given by Kuni_SiroRange_Get. A province that fails its
// check, or one with no castles, gives 0..0, and then nothing is appended. A castle whose group
// fails Bushog_Set_Check, such as -1, is skipped.
void Kuni_BushogList_Make(int8_t province, bushog_span groups) {
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    for (int16_t c = first; c < end; ++c) {
        const int16_t group = siro_table[c].group;
        if (!Bushog_Set_Check(group, "Kuni_BushogList_Make"))
            continue;
        const uint8_t state = bushog_table[group].state;
        if (state == BUSHOG_TOZAMA || state == BUSHOG_GOUZOKU)
            List_TuikaUniq(groups.data(), group, BUSHOG_LIST_MAX);
    }
}

uint8_t BushogSlot_Get(int16_t group, int8_t house) {
    // The -1 ids are answered before any check runs.
    if (group == -1 || house == -1)
        return LIST_INDEX_NONE8;
    if (!Bushog_Check(group, "BushogSlot_Get") || !Daimyouk_Check(house, "BushogSlot_Get"))
        return LIST_INDEX_NONE8;
    bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    // A slot already held for the house is returned unchanged, with its kind and values kept.
    const uint8_t found = Slot_Kensaku(slots, house);
    if (found != LIST_INDEX_NONE8)
        return found;
    // BushogSlot_Add resets the slot it takes but never writes its house. The house must therefore
    // be written here, after the reset.
    const uint8_t taken = BushogSlot_Add(group);
    if (taken != LIST_INDEX_NONE8)
        slots[taken].house = house;
    return taken;
}

uint8_t BushogSlot_Add(int16_t group) {
    if (!Bushog_Check(group, "BushogSlot_Add"))
        return LIST_INDEX_NONE8;
    bushog& g = bushog_table[group];
    bushog_kankei_daimyou* slots = g.house_slots;
    // The first choice is a slot whose house is -1.
    uint8_t index = Slot_Kensaku(slots, -1);
    if (index == LIST_INDEX_NONE8) {
        // A slot naming no house the table holds is taken like a free one.
        for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX && index == LIST_INDEX_NONE8; ++i) {
            if (!Daimyouk_Check(slots[i].house, "BushogSlot_Add"))
                index = static_cast<uint8_t>(i);
        }
    }
    if (index == LIST_INDEX_NONE8) {
        // All eight in use: the house of least castle value gives up its slot, but an outside
        // vassal group keeps the slot of the house it serves and gives up the next one instead.
        uint8_t houses[DAIMYOUK_LIST_MAX];
        // The cells past the eight slots are filled with LIST8_AKI, so the sort sees only the
        // houses now in slots.
        Byte_Ume(houses, LIST8_AKI, DAIMYOUK_LIST_MAX);
        for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
            houses[i] = static_cast<uint8_t>(slots[i].house);
        Daimyouk_Kati_Sort(houses, 1);
        int8_t victim = static_cast<int8_t>(houses[0]);
        // Example: an outside vassal group serving house 7, whose slots hold 7, 3, …, and the sort
        // puts 7 first. The victim then becomes houses[1] instead of 7.
        if (g.state == BUSHOG_TOZAMA && victim == g.house)
            victim = static_cast<int8_t>(houses[1]);
        index = Slot_Kensaku(slots, victim);
        // If no slot holds the chosen house, nothing is changed and none is returned.
        if (index == LIST_INDEX_NONE8)
            return LIST_INDEX_NONE8;
    }
    // Every path ends with the same reset: kind 0, values 50 and 0. The old house field is left in
    // place for the caller to overwrite.
    Slot_Syokika(slots[index]);
    return index;
}

void BushogSlot_Doumei_Clear(int16_t group) {
    if (!Bushog_Check(group, "BushogSlot_Doumei_Clear"))
        return;
    // Only slots whose kind is BUSHOG_KANKEI_SERVED are set back to 0. Their house and both values
    // stay as they are.
    for (bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.kind == BUSHOG_KANKEI_SERVED)
            slot.kind = 0;
    }
}

// Only groups of the house whose state is BUSHOG_LORD are touched. Example: loyalty 80 at percent
// 25 gives a loss of 20, leaving 60. At percent 150 the loss is 120, which is at least 80, so
// loyalty becomes 0.
void Daimyouk_Bushog2_Gensan(int8_t house, uint8_t percent, uint8_t amount) {
    for (bushog& g : bushog_table) {
        if (g.state != BUSHOG_LORD || g.house != house)
            continue;
        // A percentage above 100 would take more than the whole loyalty: it is held at 0.
        const int loss = g.loyalty * percent / 100;
        g.loyalty = static_cast<uint8_t>(loss >= g.loyalty ? 0 : g.loyalty - loss);
        Atai_Gensan(&g.loyalty_ceiling, amount);
    }
}

void Daimyouk_Bushog3_Kaihou(int8_t house) {
    int16_t groups[BUSHOG_LIST_MAX];
    // The list ends at the first -1. Each group in it is released in list order, and
    // BusyoHaichi_Syuusei runs once, after every release.
    Daimyouk_TozamaList_Make(house, groups);
    for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != -1; ++i)
        BushoG_Kaihou(groups[i]);
    BusyoHaichi_Syuusei();
}
