// The deciders and workers of the random incidents.
#include "update_rules/jiken_hantei.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "platform/random.h"

// Only membership in this table is tested, so its order carries no meaning; a province outside it
// never sees trade and its castles are never weighed for it.
const int8_t jiken_nanban_kuni[JIKEN_NANBAN_KUNI_KAZU] = {5,  9,  10, 11, 12, 13, 14, 16, 34, 49, 50,
                                                          54, 55, 56, 58, 57, 60, 61, 62, 63, 64};

namespace {

// Marks an empty slot in the province marks and the taikou list.
constexpr uint8_t kNone8 = 255;

// The trade provinces by group: 1 the busiest ports, 2 the others of the south and west, 3 the
// rest.
constexpr int8_t kNanbanGroup1[] = {34, 58, 57, 60, 64};
// Any trade province in neither group falls into group 3.
constexpr int8_t kNanbanGroup2[] = {16, 54, 49, 50, 55, 56, 61, 62, 63};
// The chance in percent by year band (up to 1539, then five years a band, 1585 on) and group.
constexpr int8_t kNanbanKakuritu[11][3] = {
    {0, 0, 0},   {5, 0, 0},   {10, 5, 0},  {20, 10, 0}, {30, 15, 5}, {40, 20, 5},
    {50, 25, 5}, {60, 30, 5}, {70, 35, 5}, {80, 40, 5}, {90, 45, 5},
};

// A mine or its maximum that passes kKouzanOver after a find is set to this cap.
constexpr int kKouzanCap = 65'000;
constexpr int kKouzanOver = 65'001;
// Caps on a castle's port level and gun production and on a house's money when trade adds to them.
constexpr int16_t kPortMax = 250;
constexpr int16_t kGunMax = 999;
constexpr int32_t kMoneyMax = 10'000'000;
// The castle a random incident picks is a draw modulo this, over every castle index whether held
// or not.
constexpr int kSiroKazu = SIRO_MAX;
constexpr int8_t kTaikouTitle = 2;  // the court title that may rise to taikou
constexpr int8_t kTaikou = 1;

template <size_t N>
bool In(const int8_t (&list)[N], int8_t v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// A field after the shock, at least the floor.
int32_t Scaled(int32_t value, int factor, int32_t floor) {
    // The factor is per mille: a value of 80 at factor 850 gives 68, and the floor then lifts
    // anything smaller.
    const int64_t v = Jiken_Bairitu(value, factor);
    return static_cast<int32_t>(std::max<int64_t>(v, floor));
}

// A port level or a mine after the shock: -1 (none) stays, below 1 becomes 1.
template <typename T>
T Scaled_Or_None(T value, int factor) {
    // -1 means the castle has none, and no damage may create one.
    if (value == -1)
        return value;
    const int64_t v = Jiken_Bairitu(value, factor);
    // A damaged port or mine never drops to 0 or below.
    return static_cast<T>(v < 1 ? 1 : v);
}

// One castle of a struck province, shaken by the draw x (a neighbour) or y (the epicentre).
void Jisin_Siro(int16_t c, bool epicentre, int x, int y) {
    siro& s = siro_table[c];
    // The epicentre's factors run 100 lower than a neighbour's, and it takes the larger draw.
    const int base = epicentre ? 900 : 1000;
    const int w = epicentre ? y : x;
    // Saved before kokudaka changes so that the economy value and troop support shrink by the same
    // ratio.
    const int32_t old_koku = s.kokudaka;
    s.level = static_cast<uint8_t>(Scaled(s.level, base - w, 1));
    s.provisions = Scaled(s.provisions, base - 100 - w, 1);
    s.kokudaka = Scaled(s.kokudaka, base - w, 1);
    s.town = static_cast<uint16_t>(Scaled(s.town, base - 100 - w, 1));
    s.port_level = Scaled_Or_None<int16_t>(s.port_level, base - 100 - w);
    s.mine = Scaled_Or_None<int32_t>(s.mine, base - 100 - w);
    s.public_order = static_cast<uint8_t>(Scaled(s.public_order, base - 200 - w, 1));
    s.harvest_rate = static_cast<uint8_t>(Scaled(s.harvest_rate, base - 200 - w, 1));
    Jiken_Syuueki_Hosei(c, old_koku);
}

// The castle a visit picks: a draw modulo 600.
int16_t Houmon_Siro() {
    return static_cast<int16_t>(plat::rand_next() % kSiroKazu);
}

// Each active general standing at the castle gains through `gain`, in general order; the
// province is marked when anyone did.
template <typename Gain>
void Houmon_Exec(int16_t castle, Gain gain) {
    if (!Siro_Check(castle, "Jiken_Houmon"))
        return;
    bool gained = false;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        // Only generals that count as active and stand at the castle gain.
        if (Busyo_IsKatudou(g) != 1 || Busyo_Genzaiti_Get(g) != castle)
            continue;
        gain(busho_table[g]);
        gained = true;
    }
    // A visit with nobody present leaves the province unmarked, so it is not listed.
    if (gained)
        Jiken_Kuni_Mark(siro_table[castle].province);
}

// An ability lesson: the ability +1..6 (up to 255), then experience +10..40.
void Ability_Gain(uint8_t& ability, busho& b) {
    Atai_Kasan(&ability, static_cast<uint8_t>(1 + plat::rand_next() % 6), 255);
    // Experience is capped at 65,535.
    Atai_Kasan_Word(&b.experience, static_cast<uint16_t>(10 + plat::rand_next() % 31), 65'535);
}

}  // namespace

// Resets the province marks, the taikou list and the chosen castle, so nothing from an earlier
// incident is listed.
void Jiken_Kekka_Clear() {
    std::fill(std::begin(jiken_kekka.kuni_mark), std::end(jiken_kekka.kuni_mark), kNone8);
    std::fill(std::begin(jiken_kekka.taikou), std::end(jiken_kekka.taikou), kNone8);
    jiken_kekka.siro = SIRO_NONE;
}

void Jiken_Kuni_Mark(int8_t province) {
    // An invalid province is refused by the check and nothing is marked.
    if (Kuni_Check(province, "Jiken_Kuni_Mark"))
        jiken_kekka.kuni_mark[province] = 1;
}

uint8_t Jiken_KuniList_Make(uint8_t incident, std::span<uint8_t, KUNI_MAX> list) {
    std::fill(list.begin(), list.end(), kNone8);
    uint8_t n = 0;
    // For the taikou incident the list stays all 255 and only the count is returned; the houses
    // themselves are read from jiken_kekka.taikou.
    if (incident == JIKEN_TAIKOU) {
        for (uint8_t h : jiken_kekka.taikou) {
            if (h == kNone8)
                break;
            ++n;
        }
        return n;
    }
    // Provinces are listed in ascending number, whatever order they were marked in.
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (jiken_kekka.kuni_mark[p] != kNone8 && jiken_kekka.kuni_mark[p] >= 1)
            list[n++] = static_cast<uint8_t>(p);
    }
    return n;
}

int64_t Jiken_Bairitu(int64_t value, int factor) {
    // Integer division truncates toward zero: 1,234 at factor 900 gives 1,110.
    return value * factor / 1000;
}

void Jiken_Syuueki_Hosei(int16_t castle, int32_t old_kokudaka) {
    if (!Siro_Check(castle, "Jiken_Syuueki_Hosei"))
        return;
    siro& s = siro_table[castle];
    // The ratio is a whole percent: kokudaka falling from 1,000 to 850 gives 85, turning an
    // economy value of 2,000 into 1,700. An old kokudaka of 0 gives a ratio of 0 and zeroes both
    // fields.
    const int64_t ratio = old_kokudaka == 0 ? 0 : int64_t{s.kokudaka} * 100 / old_kokudaka;
    s.economy_value = static_cast<int32_t>(int64_t{s.economy_value} * ratio / 100);
    s.troop_support = static_cast<int32_t>(int64_t{s.troop_support} * ratio / 100);
}

// ---- Incident 0: earthquake ----

void Jiken_Jisin_Hantei() {
    // A 2 percent chance each time, then a province drawn over all of them.
    if (Kakuritu_Hantei(2) != 1)
        return;
    Jiken_Jisin_Exec(static_cast<int8_t>(plat::rand_next() % KUNI_MAX));
}

void Jiken_Jisin_Exec(int8_t province) {
    if (!Kuni_Check(province, "Jiken_Jisin_Exec"))
        return;
    // The epicentre goes first so that index 0 alone is treated as the epicentre; its neighbours
    // follow until KUNI_NONE.
    int8_t struck[1 + KUNI_RINGOKU_MAX];
    int n = 0;
    struck[n++] = province;
    for (int8_t p : kuni_table[province].neighbours1) {
        if (p == KUNI_NONE)
            break;
        if (Kuni_Check(p, "Jiken_Jisin_Exec"))
            struck[n++] = p;
    }
    for (int i = 0; i < n; ++i) {
        const int8_t p = struck[i];
        Jiken_Kuni_Mark(p);
        // Every struck province is closed, the epicentre and each neighbour alike.
        kuni_table[p].closed = 1;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].province != p)
                continue;
            // Both draws are taken for every castle, though only one of them is used.
            const int x = plat::rand_next() % 101;
            const int y = plat::rand_next() % 201;
            Jisin_Siro(c, i == 0, x, y);
        }
    }
}

// ---- Incidents 3 and 4: mines ----

void Jiken_KouzanHakken_Hantei() {
    // The chosen castle is kept in jiken_kekka.siro before the find is tried.
    jiken_kekka.siro = static_cast<int16_t>(plat::rand_next() % kSiroKazu);
    Jiken_KouzanHakken_Exec(jiken_kekka.siro);
}

void Jiken_KouzanHakken_Exec(int16_t castle) {
    if (!Siro_Check(castle, "Jiken_KouzanHakken_Exec"))
        return;
    siro& s = siro_table[castle];
    // A castle that has never had a mine finds one only half the time; a maximum of -1 means none
    // can be found there.
    if (s.mine == 0 && s.max_mine == 0) {
        // The chance coming true means the prospectors found nothing.
        if (Kakuritu_Hantei(50) == 1)
            return;
    } else if (s.max_mine == -1) {
        return;
    }
    // The amount is 25 to 75: a draw of 60 gives (60 + 50) / 2 = 55.
    const int d = (plat::rand_next() % 101 + 50) / 2;
    const auto add = [d](int32_t v) {
        const int64_t r = int64_t{v} + d;
        return static_cast<int32_t>(r > kKouzanOver ? kKouzanCap : r);
    };
    s.mine = add(s.mine);
    s.max_mine = add(s.max_mine);
    Jiken_Kuni_Mark(s.province);
}

void Jiken_Haikou_Hantei() {
    jiken_kekka.siro = static_cast<int16_t>(plat::rand_next() % kSiroKazu);
    Jiken_Haikou_Exec(jiken_kekka.siro);
}

void Jiken_Haikou_Exec(int16_t castle) {
    if (!Siro_Check(castle, "Jiken_Haikou_Exec"))
        return;
    siro& s = siro_table[castle];
    // Only a castle with a working mine can lose it.
    if (s.mine <= 0)
        return;
    const int d = (plat::rand_next() % 101 + 50) / 2;
    Atai_Gensan_Long(&s.mine, d);
    Atai_Gensan_Long(&s.max_mine, d);
    Jiken_Kuni_Mark(s.province);
}

// ---- Incident 5: Nanban trade ----

int8_t Jiken_Nanban_Kakuritu(uint16_t year, int8_t province) {
    if (!In(jiken_nanban_kuni, province))
        return 0;
    // Bands start at 1540 and run five years each: 1563 gives 1 + 23 / 5 = 5, the row {40, 20, 5};
    // 1585 and later stay in band 10.
    const int band = year < 1540 ? 0 : std::min(1 + (year - 1540) / 5, 10);
    const int group = In(kNanbanGroup1, province) ? 0 : In(kNanbanGroup2, province) ? 1 : 2;
    return kNanbanKakuritu[band][group];
}

void Jiken_NanbanBoueki_Hantei() {
    // Trade needs the firearms flag set.
    if (sys.firearms != 1)
        return;
    const int16_t castle = Jiken_NanbanSiro_Select();
    if (castle == SIRO_NONE)
        return;
    jiken_kekka.siro = castle;
    Jiken_NanbanBoueki_Exec(castle);
}

int16_t Jiken_NanbanSiro_Select() {
    // The weights are summed in 32 bits and the draw walks the running sum. A draw never passes
    // 32,767, so castles beyond that running sum are never visited; kept as the draws give it.
    uint32_t sum = 0;
    for (const siro& s : siro_table) {
        if (s.port_level > 0 && In(jiken_nanban_kuni, s.province))
            sum += static_cast<uint32_t>(s.port_level);
    }
    if (sum == 0)
        return SIRO_NONE;
    // The walk picks the first castle whose running sum passes the draw: ports of 3 and 5 with a
    // draw of 4 pick the second. The castle found then still needs its province's chance by year.
    const uint32_t r = static_cast<uint32_t>(plat::rand_next()) % sum;
    uint32_t running = 0;
    int16_t castle = SIRO_NONE;
    for (int16_t c = 0; c < SIRO_MAX && castle == SIRO_NONE; ++c) {
        const siro& s = siro_table[c];
        if (s.port_level <= 0 || !In(jiken_nanban_kuni, s.province))
            continue;
        running += static_cast<uint32_t>(s.port_level);
        if (r < running)
            castle = c;
    }
    if (castle == SIRO_NONE)
        return SIRO_NONE;
    return Kakuritu_Hantei(Jiken_Nanban_Kakuritu(sys.year, siro_table[castle].province)) == 1 ? castle
                                                                                              : SIRO_NONE;
}

void Jiken_NanbanBoueki_Exec(int16_t castle) {
    if (!Siro_Check(castle, "Jiken_NanbanBoueki_Exec"))
        return;
    siro& s = siro_table[castle];
    const int a = plat::rand_next() % 101;
    const int b = plat::rand_next() % 6;
    // The town gains (a + 50) x 10 / 100, that is 5 to 15, up to the castle's own maximum; the
    // owner then earns the grown town value as money.
    Atai_Kasan_Word(&s.town, static_cast<uint16_t>((a + 50) * 10 / 100), s.max_town);
    Atai_Kasan_Short(&s.port_level, static_cast<int16_t>(b), kPortMax);
    Atai_Kasan_Short(&s.gun_production, 1, kGunMax);
    if (s.house != DAIMYOUK_NONE && Daimyouk_Check(s.house, "Jiken_NanbanBoueki_Exec"))
        Atai_Kasan_Long(&daimyouk_table[s.house].money, s.town, kMoneyMax);
    Jiken_Kuni_Mark(s.province);
}

// ---- Incidents 6 to 10: visits and lessons ----

void Jiken_Isya_Houmon() {
    // These two visits pass the castle straight on without storing it in jiken_kekka.siro.
    Jiken_Isya_Exec(Houmon_Siro());
}
void Jiken_Kensei_Houmon() {
    Jiken_Kensei_Exec(Houmon_Siro());
}
void Jiken_Takagari_Hantei() {
    jiken_kekka.siro = Houmon_Siro();
    Jiken_Takagari_Exec(jiken_kekka.siro);
}
void Jiken_Heihousyo_Kougi() {
    Jiken_Heihousyo_Exec(Houmon_Siro());
}
void Jiken_SinTisiki_Hantei() {
    jiken_kekka.siro = Houmon_Siro();
    Jiken_SinTisiki_Exec(jiken_kekka.siro);
}

void Jiken_Isya_Exec(int16_t castle) {
    Houmon_Exec(castle, [](busho& b) {
        // Life span rises 5 to 15 up to 99 and the decline age 3 to 8 up to 70.
        Atai_Kasan(&b.life_span, static_cast<uint8_t>(5 + plat::rand_next() % 11), 99);
        Atai_Kasan(&b.decline_age, static_cast<uint8_t>(3 + plat::rand_next() % 6), 70);
        Atai_Kasan_Word(&b.experience, static_cast<uint16_t>(10 + plat::rand_next() % 31), 65'535);
    });
}
void Jiken_Kensei_Exec(int16_t castle) {
    Houmon_Exec(castle, [](busho& b) { Ability_Gain(b.valour, b); });
}
void Jiken_Takagari_Exec(int16_t castle) {
    Houmon_Exec(castle, [](busho& b) { Ability_Gain(b.leadership, b); });
}
void Jiken_Heihousyo_Exec(int16_t castle) {
    Houmon_Exec(castle, [](busho& b) { Ability_Gain(b.strategy, b); });
}
void Jiken_SinTisiki_Exec(int16_t castle) {
    Houmon_Exec(castle, [](busho& b) { Ability_Gain(b.politics, b); });
}

// ---- Incident 11: taikou ----

void Jiken_Taikou_Hantei() {
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        daimyouk& h = daimyouk_table[house];
        // Only houses holding title 2 qualify, each with its own 5 percent chance, so several may
        // rise in one turn.
        if (h.court_title != kTaikouTitle || Kakuritu_Hantei(5) != 1)
            continue;
        h.court_title = kTaikou;
        // The head's own title changes only when the head record passes the check; the house's
        // title has already changed.
        if (Busho_Set_Check(h.head, "Jiken_Taikou_Hantei"))
            busho_table[h.head].court_title = kTaikou;
        // Houses are listed in house order; the 255 fill from Jiken_Kekka_Clear ends the list
        // after the last one.
        jiken_kekka.taikou[n++] = static_cast<uint8_t>(house);
    }
}
