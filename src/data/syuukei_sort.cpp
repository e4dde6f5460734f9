// Rankings of castle, general, group and house lists: fillers of the sort facility's rows, and the
// few exchange sorts of their own.
#include "data/syuukei_sort.h"

#include <memory>
#include <utility>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/sort.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

// A signed figure as an unsigned sort key that keeps its order (a negative castle value or an
// unset relative power of -1 ranks lowest, not highest).
uint32_t Signed_Key(int32_t v) {
    return static_cast<uint32_t>(v) ^ 0x80000000u;
}

// Opens a ranking context over a castle or general list and fills one row per entry with the keys
// the caller computes, in list order; returns the number of rows.
template <typename KeyFn>
int32_t Fill_Rows(int16_t* list, int16_t n, KeyFn keys) {
    const int32_t rows = Sort_Kaisi(list, n);
    for (int32_t i = 0; i < rows; ++i) {
        const int16_t id = list[i];
        sort_key row{id, 0, 0, 0, 0};
        keys(id, row);
        sort_key_table[i] = row;
    }
    return rows;
}

template <typename KeyFn>
void Siro_Rank(siro_span castles, int order, int kind, KeyFn keys) {
    Fill_Rows(castles.data(), SIRO_LIST_MAX, [&](int16_t c, sort_key& row) {
        if (Siro_Check(c, "Siro_Sort"))
            keys(siro_table[c], c, row);
    });
    Sort_Jikkou(order, kind, castles.data());
}

template <typename KeyFn>
void Busyo_Rank(busho_span generals, int order, int kind, KeyFn keys) {
    Fill_Rows(generals.data(), BUSHO_LIST_MAX, [&](int16_t g, sort_key& row) {
        if (Busho_Check(g, "Busyo_Sort"))
            keys(g, row);
    });
    Sort_Jikkou(order, kind, generals.data());
}

int Order(int order) {
    return order == 0 ? SORT_KOUJUN : SORT_SYOUJUN;
}

// An exchange sort of the first n entries by keys worked out once per entry: for every i and every
// j after it the two are exchanged when out of order; equal keys never exchange.
template <typename Id, typename Key>
void Exchange_Sort(Id* ids, Key* keys, int n, bool descending) {
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (descending ? keys[j] > keys[i] : keys[j] < keys[i]) {
                std::swap(ids[i], ids[j]);
                std::swap(keys[i], keys[j]);
            }
        }
    }
}

// The strength score of a general: 40 x guns + 2 x soldiers (his and his attached generals'),
// plus the garrisons of his residence castle and of at most two other castles he holds.
uint32_t Senryoku_Get(int16_t g, const jousyu_siro_ichiran& jousyu) {
    const busho& b = busho_table[g];
    uint32_t soldiers = b.soldiers;
    uint32_t guns = b.guns;
    for (int16_t a : b.attached) {
        if (a == BUSHO_NONE)
            break;
        if (!Busho_Check(a, "Busyo_Senryoku_Sort"))
            continue;
        soldiers += busho_table[a].soldiers;
        guns += busho_table[a].guns;
    }
    uint32_t garrison = 0;
    if (Siro_Set_Check(b.residence, "Busyo_Senryoku_Sort")) {
        garrison = siro_table[b.residence].garrison;
        int16_t held[SIRO_LIST_MAX];
        jousyu.List(g, held);
        List_Sakujo(held, b.residence, SIRO_LIST_MAX);
        if (List_Kazu(held, SIRO_LIST_MAX) >= 3)
            Siro_Heisuu_Sort(held);
        for (int i = 0; i < 2 && held[i] != SIRO_NONE; ++i) {
            if (Siro_Check(held[i], "Busyo_Senryoku_Sort"))
                garrison += siro_table[held[i]].garrison;
        }
    }
    return 40 * guns + 2 * soldiers + garrison;
}

}  // namespace

void Siro_Kokudaka_Sort(siro_span castles) {
    Siro_Rank(castles, SORT_SYOUJUN, 1,
              [](const siro& s, int16_t, sort_key& row) { row.key1 = Signed_Key(s.kokudaka); });
}

void Siro_Kokudaka_SortDesc(siro_span castles) {
    Siro_Rank(castles, SORT_KOUJUN, 1,
              [](const siro& s, int16_t, sort_key& row) { row.key1 = Signed_Key(s.kokudaka); });
}

void Siro_KokudakaJoukaku_Sort(siro_span castles) {
    Siro_Rank(castles, SORT_KOUJUN, 2, [](const siro& s, int16_t, sort_key& row) {
        row.key1 = Signed_Key(s.kokudaka);
        row.key2 = s.level;
    });
}

void Siro_Kati_Sort(siro_span castles, int order) {
    Siro_Rank(castles, Order(order), 1,
              [](const siro&, int16_t c, sort_key& row) { row.key1 = Signed_Key(Siro_Kati_Get(c)); });
}

void Siro_KatiRandom_Sort(siro_span castles) {
    Siro_Rank(castles, SORT_KOUJUN, 3, [](const siro& s, int16_t c, sort_key& row) {
        row.key1 = Signed_Key(Siro_Kati_Get(c));
        row.key2 = s.level;
        row.key3 = static_cast<uint32_t>(plat::rand_next() % 100);
    });
}

void Siro_Heisuu_Sort(siro_span castles) {
    Siro_Rank(castles, SORT_KOUJUN, 1, [](const siro& s, int16_t, sort_key& row) { row.key1 = s.garrison; });
}

void Busyo_Heisuu_Sort(busho_span generals) {
    Busyo_Rank(generals, SORT_KOUJUN, 1,
               [](int16_t g, sort_key& row) { row.key1 = busho_table[g].soldiers; });
}

void Busyo_Nouryoku_Sort(busho_span generals, int no_random) {
    // The draw is made for every row, in row order, while the rows are filled.
    Fill_Rows(generals.data(), BUSHO_LIST_MAX, [&](int16_t g, sort_key& row) {
        row.key1 = Busyo_NouryokuGoukei_Get(g);
        if (no_random == 0)
            row.key2 = static_cast<uint32_t>(plat::rand_next() % 3000);
    });
    Sort_Jikkou(SORT_KOUJUN, no_random == 0 ? 2 : 1, generals.data());
}

void Busyo_NouryokuHouroku_Sort(busho_span generals, int flag) {
    const int32_t rows = Fill_Rows(generals.data(), BUSHO_LIST_MAX, [&](int16_t g, sort_key& row) {
        row.key1 = Busyo_NouryokuGoukei_Get(g);
        if (flag == 1 && Busho_Id_Valid(g))
            row.key2 = Signed_Key(busho_table[g].stipend);
    });
    if (flag == 1)
        Sort_Syoujun_Jikkou(rows, generals.data());
    else
        Sort_Jikkou(SORT_SYOUJUN, 1, generals.data());
}

void Busyo_GunjiNouryoku_Sort(busho_span generals) {
    Busyo_Rank(generals, SORT_KOUJUN, 1,
               [](int16_t g, sort_key& row) { row.key1 = Busyo_GunjiNouryoku_Get(g); });
}

void Busyo_Senryoku_Sort(busho_span generals, int order) {
    // Weighing moves no castle: the castles of every lord are listed in one pass.
    const auto jousyu = std::make_unique<jousyu_siro_ichiran>();
    jousyu->Make();
    Busyo_Rank(generals, Order(order), 1,
               [&jousyu](int16_t g, sort_key& row) { row.key1 = Senryoku_Get(g, *jousyu); });
}

void Daimyouk_Atai1462_Sort(daimyouk_span houses, int order) {
    const int32_t rows = Sort8_Kaisi(houses.data(), DAIMYOUK_LIST_MAX);
    for (int32_t i = 0; i < rows; ++i) {
        const int8_t h = static_cast<int8_t>(houses[i]);
        sort_key row{h, 0, 0, 0, 0};
        if (Daimyouk_Check(h, "Daimyouk_Atai1462_Sort"))
            row.key1 = Signed_Key(daimyouk_table[h].keikaku.relative_power);
        sort_key_table[i] = row;
    }
    Sort_Jikkou8(Order(order), 1, houses.data());
}

void Daimyouk_HonjouKokudaka_Sort(daimyouk_span houses) {
    const int n = List8_Kazu(houses.data(), DAIMYOUK_LIST_MAX);
    int64_t keys[DAIMYOUK_LIST_MAX];
    for (int i = 0; i < n; ++i) {
        const int8_t h = static_cast<int8_t>(houses[i]);
        // A house without a main castle is not expected here; it ranks below every castle.
        keys[i] = -1;
        if (Daimyouk_Check(h, "Daimyouk_HonjouKokudaka_Sort") &&
            Siro_Set_Check(daimyouk_table[h].main_castle, "Daimyouk_HonjouKokudaka_Sort"))
            keys[i] = siro_table[daimyouk_table[h].main_castle].kokudaka;
    }
    Exchange_Sort(houses.data(), keys, n, true);
}

uint8_t Daimyouk_Kati_Sort(daimyouk_span houses, int order) {
    const int n = List8_Sort(houses.data(), DAIMYOUK_LIST_MAX);
    uint32_t keys[DAIMYOUK_LIST_MAX];
    for (int i = 0; i < n; ++i)
        keys[i] = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int8_t>(houses[i]));
    Exchange_Sort(houses.data(), keys, n, order == 0);
    return static_cast<uint8_t>(n);
}

void Bushog_Kati_Sort(bushog_span groups, int order, const kati_ichiran* kati) {
    const int n = List_Sort(groups.data(), BUSHOG_LIST_MAX);
    uint32_t keys[BUSHOG_LIST_MAX];
    for (int i = 0; i < n; ++i)
        keys[i] = kati != nullptr ? kati->Group(groups[i]) : Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, groups[i]);
    Exchange_Sort(groups.data(), keys, n, order == 0);
}

void Busyo_Seiji_Sort(busho_span generals) {
    const int n = List_Kazu(generals.data(), BUSHO_LIST_MAX);
    uint8_t keys[BUSHO_LIST_MAX];
    for (int i = 0; i < n; ++i) {
        keys[i] = Busho_Check(generals[i], "Busyo_Seiji_Sort")
                      ? Busyo_NouryokuYoriki_Get2(generals[i], NOURYOKU2_SEIJI)
                      : uint8_t{0};
    }
    Exchange_Sort(generals.data(), keys, n, true);
}
