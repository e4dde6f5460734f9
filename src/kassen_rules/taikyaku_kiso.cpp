/*
 * Keeps the links between generals, their superiors, houses and groups consistent when a general
 * moves or leaves. Each list is a fixed array of id slots with -1 for empty. A removal empties
 * every slot holding the id and then packs the list, so the filled slots always come first in
 * their old order. A general's defending unit is found through the battle's participant list and
 * withdrawn with Kassen_Butai_Taijin, which books its losses.
 */
#include "kassen_rules/taikyaku_kiso.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "kassen_rules/kassen_syuuryou.h"

namespace {

// Filled slots to the front in their order, -1 behind; the number filled.
template <typename T, size_t N>
int Slots_Pack(T (&slots)[N]) {
    // Compacts in place, which works because the write index never passes the read index: {5, -1,
    // 7, -1} becomes {5, 7, -1, -1} and returns 2.
    int n = 0;
    for (size_t i = 0; i < N; ++i) {
        if (slots[i] != -1)
            slots[n++] = slots[i];
    }
    std::fill(slots + n, slots + N, static_cast<T>(-1));
    return n;
}

template <typename T, size_t N>
void Slots_Remove(T (&slots)[N], int16_t general) {
    // Every copy of the id is cleared, not only the first. Passing -1 replaces empty slots with
    // -1, so the list is only packed.
    std::replace(slots, slots + N, static_cast<T>(general), static_cast<T>(-1));
    Slots_Pack(slots);
}

}  // namespace

void Busyo_Tyuuryuu_Clear(int16_t general) {
    if (!Busho_Check(general, "Busyo_Tyuuryuu_Clear"))
        return;
    // Both fields are reset, so a general is never left stationed at no castle.
    busho_table[general].stationed = 0;
    busho_table[general].stationed_castle = SIRO_NONE;
}

void Busyo_YorikiAll_Release(int16_t general) {
    if (!Busho_Set_Check(general, "Busyo_YorikiAll_Release"))
        return;
    // Only a general who still names him as superior is released. A slot pointing at someone
    // attached elsewhere is emptied, and that general keeps his own superior.
    for (int16_t& j : busho_table[general].attached) {
        if (Busho_Set_Check(j, "Busyo_YorikiAll_Release") && busho_table[j].attached_to == general) {
            busho_table[j].attached_to = BUSHO_NONE;
            Busyo_Tyuuryuu_Clear(j);
        }
        j = BUSHO_NONE;
    }
}

void Busyo_Yoriki_Leave(int16_t general) {
    if (!Busho_Set_Check(general, "Busyo_Yoriki_Leave"))
        return;
    busho& b = busho_table[general];
    // Without a superior he keeps his stationing and no list is touched.
    if (!Busho_Set_Check(b.attached_to, "Busyo_Yoriki_Leave"))
        return;
    // The slot is removed before attached_to is cleared, because that field is what finds the
    // superior's list.
    Slots_Remove(busho_table[b.attached_to].attached, general);
    b.attached_to = BUSHO_NONE;
    Busyo_Tyuuryuu_Clear(general);
}

int Busyo_YorikiList_Pack(int16_t general) {
    if (!Busho_Check(general, "Busyo_YorikiList_Pack"))
        return 0;
    return Slots_Pack(busho_table[general].attached);
}

void Busyo_Yoriki_Follow(int16_t general) {
    if (!Busho_Set_Check(general, "Busyo_Yoriki_Follow"))
        return;
    const busho& b = busho_table[general];
    // busho.residence is the castle he holds, busho.serving_castle the one he lives in.
    const bool holds = b.residence != SIRO_NONE;
    // Every slot is moved, including a general who names another superior. In the held case, that
    // general is then made to name this one.
    for (const int16_t j : b.attached) {
        if (!Busho_Set_Check(j, "Busyo_Yoriki_Follow"))
            continue;
        busho& y = busho_table[j];
        y.residence = SIRO_NONE;
        if (holds) {
            y.serving_castle = b.residence;
            y.stationed = b.stationed;
            y.stationed_castle = b.stationed_castle;
            y.attached_to = general;
        } else {
            y.serving_castle = b.serving_castle;
            Busyo_Tyuuryuu_Clear(j);
        }
    }
    // The release comes after the loop, because releasing empties the slots the loop reads.
    if (!holds)
        Busyo_YorikiAll_Release(general);
}

void Busyo_YorikiRounin_Set(int16_t general) {
    if (!Busho_Set_Check(general, "Busyo_YorikiRounin_Set"))
        return;
    for (int16_t& j : busho_table[general].attached) {
        // A slot whose general names someone else is only emptied. That general keeps his house,
        // castle and rank.
        if (Busho_Set_Check(j, "Busyo_YorikiRounin_Set") && busho_table[j].attached_to == general) {
            busho& y = busho_table[j];
            y.mibun = MIBUN_RONIN;
            y.residence = SIRO_NONE;
            y.serving_castle = SIRO_NONE;
            y.absent = 1;
            y.attached_to = BUSHO_NONE;
            Busyo_Tyuuryuu_Clear(j);
            y.house = DAIMYOUK_NONE;
            y.group = BUSHOG_NONE;
        }
        j = BUSHO_NONE;
    }
}

void Daimyouk_Yotugi_Remove(int8_t house, int16_t general) {
    if (!Daimyouk_Set_Check(house, "Daimyouk_Yotugi_Remove"))
        return;
    Slots_Remove(daimyouk_table[house].heirs, general);
}

int Daimyouk_YotugiList_Pack(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_YotugiList_Pack"))
        return 0;
    return Slots_Pack(daimyouk_table[house].heirs);
}

void Bushog_Member_Remove(int16_t group, int16_t general) {
    if (!Bushog_Set_Check(group, "Bushog_Member_Remove"))
        return;
    Slots_Remove(bushog_table[group].members, general);
}

int Bushog_MemberList_Pack(int16_t group) {
    if (!Bushog_Check(group, "Bushog_MemberList_Pack"))
        return 0;
    return Slots_Pack(bushog_table[group].members);
}

int Busyo_BougyoButai_Get(uint8_t s, int16_t general) {
    // A stored count outside 0 to kSankasyaMax is clamped, so the search never reads past the
    // participant array.
    const int n = std::clamp<int>(kassen_sankasya.sankasya_kazu, 0, kSankasyaMax);
    const int16_t* end = kassen_sankasya.sankasya_busyo + n;
    const int16_t* at = std::find(static_cast<const int16_t*>(kassen_sankasya.sankasya_busyo), end, general);
    // The general must be listed and must have a nonzero unit entry. When he is listed twice, only
    // the first entry is checked.
    if (general == BUSHO_NONE || at == end ||
        kassen_sankasya.sankasya_butai[at - kassen_sankasya.sankasya_busyo] == 0)
        return -1;
    // Side code 0: the defenders are side 1; 1: they are side 0.
    const kassen_side& side = kassen.side[s == 0 ? 1 : 0];
    // The unit count is capped at the array size, so an oversized stored count cannot overrun the
    // side's units.
    const int units = std::min<int>(kassen.butai_kazu[s == 0 ? 1 : 0], kKassenButaiCount);
    for (int u = 0; u < units; ++u) {
        if (side.butai[u].busyo == general)
            return u;
    }
    return -1;
}

void Busyo_Butai_Withdraw(uint8_t s, int16_t general) {
    const int u = Busyo_BougyoButai_Get(s, general);
    // Nothing is booked when he leads no defending unit, so a general who did not fight can be
    // passed safely.
    if (u >= 0)
        Kassen_Butai_Taijin(s, u);
}
