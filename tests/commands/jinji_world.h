// The small world of the personnel tests: the politics world (house 1, head 100 at main castle 10,
// castles 10 to 24 in provinces 1 to 3 held directly by the head) with the helpers the personnel
// dialogs and effects need.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "commands/naisei_world.h"
#include "core/bushog.h"
#include "core/kans.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "platform/random.h"

// A captain of the house serving at the castle, rank byte and stipend given.
inline busho& Jinji_Busyo(int16_t general, int16_t castle, uint8_t rank = 5, int32_t stipend = 1000) {
    busho& b = Fixture_General(general, kIe);
    b.serving_castle = castle;
    b.rank = rank;
    b.stipend = stipend;
    return b;
}

// A group of the house in the state given, led by the general (who joins it).
inline bushog& Jinji_Group(int16_t group, uint8_t state, int16_t leader, int16_t main_castle = SIRO_NONE) {
    bushog& g = Fixture_Group(group, state, kIe, leader);
    g.main_castle = main_castle;
    return g;
}

// The general is lord of the castle (and it is no longer the head's).
inline void Jinji_Lord(int16_t general, int16_t castle, int16_t group = BUSHOG_NONE) {
    siro_table[castle].lord = general;
    siro_table[castle].group = group;
    siro_table[castle].holder_code = busho_table[general].mibun;
}

// The price of every court title of the class.
inline void Kaikyuu_Price(int kaikyuu, int32_t price) {
    for (kans& t : kans_table) {
        if (t.kaikyuu == kaikyuu)
            t.price = price;
    }
}

// The first court title of the class in the fixture's title table.
inline int8_t Kaikyuu_First_Id(int kaikyuu) {
    for (int t = 19; t < KANS_MAX; ++t) {
        if (kans_table[t].kaikyuu == kaikyuu)
            return static_cast<int8_t>(t);
    }
    return KANS_NONE;
}

// A report line of the battle record (CP932, as the test's own literals are).
inline std::string Houkoku(int line) {
    return kassen.houkoku[line];
}

// Names the general: family and given name, CP932.
inline void Namae_Set(int16_t general, const char* family, const char* given) {
    busho& b = busho_table[general];
    std::memset(b.family_name, 0, sizeof b.family_name);
    std::memset(b.given_name, 0, sizeof b.given_name);
    std::memcpy(b.family_name, family, std::min(std::strlen(family), sizeof b.family_name));
    std::memcpy(b.given_name, given, std::min(std::strlen(given), sizeof b.given_name));
}

// The list up to its first -1, as a vector of ints.
template <typename T, size_t N>
std::vector<int> Ids(const T (&list)[N], int count = static_cast<int>(N)) {
    std::vector<int> out;
    for (int i = 0; i < count && i < static_cast<int>(N) && list[i] != static_cast<T>(-1); ++i)
        out.push_back(list[i]);
    return out;
}

// The candidate province list of the work record, up to its count.
inline std::vector<int> Kuni_Ids() {
    std::vector<int> out;
    for (int i = 0; i < siji_sagyou.province_count && i < KUNI_MAX; ++i)
        out.push_back(static_cast<uint8_t>(siji_sagyou.province_list[i]));
    return out;
}
