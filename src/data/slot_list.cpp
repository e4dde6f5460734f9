/*
 * Adding, removing and searching on three kinds of slot list: a group's house-relation slots, its
 * group-relation slots and a house's betrayal-work entries. Adding fills the first free entry.
 * Removing moves later entries up one place until the first free one. Searching answers the first
 * matching index. Slot_Tuika, Slot_Sakujo and Slot_Kensaku also store their answer in
 * last_index.i8 through Result8; the others only return it.
 */
#include "data/slot_list.h"

#include "core/bushog.h"
#include "core/debug_hook.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/syuukei.h"

namespace {

// A negative index becomes LIST_INDEX_NONE8, and the answer is both stored and returned, so a
// caller may read either.
uint8_t Result8(int index) {
    last_index.i8 = index < 0 ? LIST_INDEX_NONE8 : static_cast<uint8_t>(index);
    return last_index.i8;
}

}  // namespace

uint8_t Slot_Tuika(bushog_kankei_daimyou* slots, int8_t key) {
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (slots[i].house == -1) {
            slots[i].house = key;
            return Result8(i);
        }
    }
    return Result8(-1);
}

uint8_t Slot_Sakujo(bushog_kankei_daimyou* slots, int8_t key) {
    // A key of -1 marks a free entry, so it is never looked up; otherwise removing it would find
    // and shift a free slot.
    const uint8_t i = key == -1 ? LIST_INDEX_NONE8 : Slot_Kensaku(slots, key);
    if (i == LIST_INDEX_NONE8)
        return Result8(-1);
    // Example: houses 3, 5, 7, -1 with 5 removed (i = 1): j = 1 takes 7, j = 2 takes the free
    // entry, j = 3 is free and stops the loop, leaving 3, 7, -1, -1. Entries behind a gap are not
    // moved.
    for (int j = i; j < BUSHOG_HOUSE_SLOT_MAX; ++j) {
        if (slots[j].house == -1)
            break;
        slots[j] = j < BUSHOG_HOUSE_SLOT_MAX - 1 ? slots[j + 1] : bushog_kankei_daimyou{-1, 0, 0, 0};
    }
    return Result8(i);
}

// With key -1 this answers 1 whenever any slot is free.
int Slot_Exists(const bushog_kankei_daimyou* slots, int8_t key) {
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (slots[i].house == key)
            return 1;
    }
    return 0;
}

uint8_t Slot_Kensaku(const bushog_kankei_daimyou* slots, int8_t key) {
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (slots[i].house == key)
            return Result8(i);
    }
    return Result8(-1);
}

// Free entries are counted wherever they lie, gaps included.
uint8_t Slot_Aki_Kazu(const bushog_kankei_daimyou* slots) {
    uint8_t free = 0;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        free += slots[i].house == -1 ? 1 : 0;
    return free;
}

int16_t Slot16_Tuika(bushog_kankei_bushog* slots, int16_t key) {
    for (int i = 0; i < BUSHOG_GROUP_SLOT_MAX; ++i) {
        if (slots[i].group == -1) {
            slots[i].group = key;
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

int16_t Slot16_Sakujo(bushog_kankei_bushog* slots, int16_t key) {
    // The same rule as Slot_Sakujo: -1 is never looked up, and the shift stops at the first free
    // entry.
    const int16_t i = key == -1 ? int16_t{-1} : Slot16_Kensaku(slots, key);
    if (i < 0)
        return -1;
    for (int j = i; j < BUSHOG_GROUP_SLOT_MAX; ++j) {
        if (slots[j].group == -1)
            break;
        slots[j] = j < BUSHOG_GROUP_SLOT_MAX - 1 ? slots[j + 1] : bushog_kankei_bushog{-1, 0, 0};
    }
    return i;
}

int Slot16_Exists(const bushog_kankei_bushog* slots, int16_t key) {
    // Slot16_Kensaku leaves last_index untouched, so this test does too.
    return Slot16_Kensaku(slots, key) >= 0;
}

int16_t Slot16_Kensaku(const bushog_kankei_bushog* slots, int16_t key) {
    for (int i = 0; i < BUSHOG_GROUP_SLOT_MAX; ++i) {
        if (slots[i].group == key)
            return static_cast<int16_t>(i);
    }
    return -1;
}

// An out-of-range index is logged and changes nothing; an index at a free entry ends the loop at
// once.
void Slot30_IndexSakujo(daimyouk_naiou* slots, int index) {
    if (index < 0 || index >= DAIMYOUK_NAIOU_MAX) {
        Debug_Mes_Out("Slot30_IndexSakujo: 位置が範囲外です");
        return;
    }
    // The fourth byte of every entry stays where it is.
    for (int j = index; j < DAIMYOUK_NAIOU_MAX; ++j) {
        if (slots[j].general == -1)
            break;
        if (j < DAIMYOUK_NAIOU_MAX - 1) {
            slots[j].general = slots[j + 1].general;
            slots[j].turns = slots[j + 1].turns;
        } else {
            slots[j].general = -1;
            slots[j].turns = 0;
        }
    }
}

void Slot30_Kigen_Gensan(daimyouk_naiou* slots) {
    // Every entry is visited, so a list that came with a gap in it is closed up too. The places
    // the kept entries leave become free with no countdown, as an entry that ran out is; free
    // places behind them keep what they hold. The fourth byte stays in place.
    int kept = 0;
    int used_end = 0;
    for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
        if (slots[i].general == -1)
            continue;
        used_end = i + 1;
        uint8_t turns = slots[i].turns;
        Atai_Gensan(&turns, 1);
        if (turns == 0)
            continue;
        slots[kept].general = slots[i].general;
        slots[kept].turns = turns;
        ++kept;
    }
    // Example: A with 2 turns, B with 1, C with 3, then free. B drops to 0 and goes; A (1) moves
    // to place 0 and C (2) to place 1; used_end is 3, so place 2 is cleared.
    for (int i = kept; i < used_end; ++i) {
        slots[i].general = -1;
        slots[i].turns = 0;
    }
}

uint8_t Slot30_Kensaku(const daimyouk_naiou* slots, int16_t key) {
    for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
        // The free check means a key of -1 never matches.
        if (slots[i].general != -1 && slots[i].general == key)
            return static_cast<uint8_t>(i);
    }
    return LIST_INDEX_NONE8;
}

// An invalid group is logged and answers -1. The pick starts at slot 0's house as it stands; only
// slots 1 onward skip free entries and the given house. The strict comparison keeps the earlier
// house on a tie. last_index.i8 receives the house itself, not a slot index.
int8_t Bushog_KankeiSaisyou_Get(int16_t group, int8_t house) {
    if (!Bushog_Id_Valid(group)) {
        Debug_Mes_Out("Bushog_KankeiSaisyou_Get: 武将団番号が不正です");
        return -1;
    }
    const bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    int8_t best = slots[0].house;
    uint32_t best_value = Siro_KatiGoukei_Calc(0, best);
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        const int8_t h = slots[i].house;
        if (h == -1 || h == house)
            continue;
        const uint32_t value = Siro_KatiGoukei_Calc(0, h);
        if (value < best_value) {
            best = h;
            best_value = value;
        }
    }
    last_index.i8 = static_cast<uint8_t>(best);
    return best;
}
