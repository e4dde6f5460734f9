// Writers of scenario and map files for the loading tests: the tables are filled in memory with
// a recognisable pattern and a few meaningful fields, then written in their file layouts.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "data/data_kensa.h"

// One record of "map\dccf.dll" as the map tool writes it.
struct Fixture_DccfEntry {
    int16_t id = -1;
    int16_t x = 0;
    int16_t y = 0;
};
struct Fixture_DccfRec {
    uint8_t skipped[4] = {};
    int16_t genten[2] = {};
    int16_t siro_range[2] = {};
    int16_t mark_range[3][2] = {};
    int16_t list1_siro[30];
    Fixture_DccfEntry own_siro[30];
    Fixture_DccfEntry list1[30];
    Fixture_DccfEntry list2[16];
    Fixture_DccfEntry list3[16];
    Fixture_DccfRec() { std::memset(list1_siro, 0xFF, sizeof list1_siro); }
};
static_assert(sizeof(Fixture_DccfRec) == 636);

// The castles of province k in the fixture world: 9 each, the last province taking the rest.
inline int Fixture_SiroFirst(int k) {
    return k * 9;
}
inline int Fixture_SiroEnd(int k) {
    return k == KUNI_MAX - 1 ? SIRO_MAX : (k + 1) * 9;
}

// Fills the bytes of a table from a small generator, so that a load that misses or shifts a
// record shows.
template <typename T>
void Fixture_Pattern(T& table, uint32_t seed) {
    auto* bytes = reinterpret_cast<uint8_t*>(&table);
    uint32_t s = seed;
    for (size_t i = 0; i < sizeof table; ++i) {
        s = s * 1103515245u + 12345u;
        bytes[i] = static_cast<uint8_t>(s >> 16);
    }
}

// A world in the scenario tables: patterned bytes with the date, the time limit, the castles'
// provinces and a few names set.
inline void Fixture_World_Fill(uint32_t seed) {
    Fixture_Pattern(sys, seed + 1);
    Fixture_Pattern(kuni_table, seed + 2);
    Fixture_Pattern(siro_table, seed + 3);
    Fixture_Pattern(daimyouk_table, seed + 4);
    Fixture_Pattern(bushog_table, seed + 5);
    Fixture_Pattern(busho_table, seed + 6);
    Fixture_Pattern(kans_table, seed + 7);
    Fixture_Pattern(suiiki_table, seed + 8);
    sys.year = 1560;
    sys.turn = 2;
    sys.limit_year = 1600;
    sys.limit_turn = 5;
    for (int k = 0; k < KUNI_MAX; ++k) {
        kuni_table[k].id = static_cast<uint8_t>(k);
        for (int c = Fixture_SiroFirst(k); c < Fixture_SiroEnd(k); ++c) {
            siro_table[c].id = static_cast<int16_t>(c);
            siro_table[c].province = static_cast<int8_t>(k);
        }
    }
    std::memset(daimyouk_table[7].name, 0, sizeof daimyouk_table[7].name);
    std::memcpy(daimyouk_table[7].name, "織田", 4);
    std::memcpy(siro_table[123].name, "清洲城\0", 8);
}

// Every value of the records that the load's value check reads brought into its range (the
// record's number for its own id, the range's low end for any other), the rest left as it is.
inline void Fixture_Kensa_Mend(const kensa_record& k, void* table, int count) {
    auto* bytes = static_cast<uint8_t*>(table);
    for (int r = 0; r < count; ++r) {
        uint8_t* record = bytes + static_cast<size_t>(r) * k.bytes;
        kensa_kekka kekka;
        while (!DataKensa_Records(k, record, 1, r, &kekka)) {
            const kensa_field& f = *kekka.field;
            const int32_t v = f.key ? r : f.low;
            uint8_t* p = record + f.offset + static_cast<size_t>(kekka.element / f.inner) * f.stride +
                         static_cast<size_t>(kekka.element % f.inner) * f.width;
            std::memcpy(p, &v, f.width);
        }
    }
}

// The fixture world in values every rule can read: Fixture_World_Fill, then mended where the
// value check would refuse it.
inline void Fixture_World_Valid(uint32_t seed) {
    Fixture_World_Fill(seed);
    Fixture_Kensa_Mend(kensa_sys, &sys, 1);
    Fixture_Kensa_Mend(kensa_kuni, kuni_table, KUNI_MAX);
    Fixture_Kensa_Mend(kensa_siro, siro_table, SIRO_MAX);
    Fixture_Kensa_Mend(kensa_daimyouk, daimyouk_table, DAIMYOUK_MAX);
    Fixture_Kensa_Mend(kensa_bushog, bushog_table, BUSHOG_MAX);
    Fixture_Kensa_Mend(kensa_busho, busho_table, BUSHO_MAX);
    Fixture_Kensa_Mend(kensa_kans, kans_table, KANS_MAX);
    Fixture_Kensa_Mend(kensa_suiiki, suiiki_table, SUIIKI_MAX);
    Fixture_Kensa_Mend(kensa_kaisr, kaisr_table, KAISR_MAX);
    Fixture_Kensa_Mend(kensa_kaibs, kaibs_table, KAIBS_MAX);
}

// A dccf file whose castle ranges are the fixture world's, with one castle mark per castle.
inline std::vector<Fixture_DccfRec> Fixture_Dccf() {
    std::vector<Fixture_DccfRec> recs(KUNI_MAX);
    for (int k = 0; k < KUNI_MAX; ++k) {
        Fixture_DccfRec& r = recs[k];
        r.genten[0] = static_cast<int16_t>(10 * k);
        r.genten[1] = static_cast<int16_t>(20 * k);
        r.siro_range[0] = static_cast<int16_t>(Fixture_SiroFirst(k));
        r.siro_range[1] = static_cast<int16_t>(Fixture_SiroEnd(k));
        int i = 0;
        for (int c = Fixture_SiroFirst(k); c < Fixture_SiroEnd(k) && i < 30; ++c, ++i)
            r.own_siro[i] = {static_cast<int16_t>(c), static_cast<int16_t>(c),
                             static_cast<int16_t>(c + 1000)};
    }
    return recs;
}
