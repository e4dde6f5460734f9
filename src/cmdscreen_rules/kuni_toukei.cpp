// The statistics of the top bar and the houses' kokudaka.
#include "cmdscreen_rules/kuni_toukei.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/kuni_jouhou.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "update_rules/daimyouk_syuusi.h"
#include "update_rules/kuni_sihai.h"

namespace {

// The choice list of the new game holds twelve houses.
constexpr int kChoiceMax = static_cast<int>(sizeof gamen_kirikae.choice_house);
// Houses 100 and 101 are never offered for play.
constexpr int kChoiceHouseEnd = 100;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Koku to the nearest 10,000, half up, in units of 10,000.
int64_t Man_Koku(uint64_t koku) {
    return static_cast<int64_t>((koku + 5000) / 10000);
}

// A general of the house: active and of the house by his own house byte.
bool Jike_Busyo(const busho& b, int8_t house) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.house == house;
}

// With the house: his own house, or (having none) a group of state 1 to 3 of the house, and in
// both cases serving the house.
bool Busyo_Jike_Check(int16_t general, int8_t house) {
    const busho& b = busho_table[general];
    bool with = b.house == house;
    if (!with && b.house == DAIMYOUK_NONE && Bushog_Id_Valid(b.group)) {
        const bushog& g = bushog_table[b.group];
        with = g.state >= 1 && g.state <= 3 && g.house == house;
    }
    return with && Busyo_SyozokuDaimyou_Get(general) == house;
}

bool Siro_In(int16_t castle, int16_t first, int16_t end) {
    return castle >= first && castle < end;
}

void Kuni_Jouhou_Work(int8_t h, int8_t p) {
    Kuni_Toukei_Calc(h, p);
    Daimyouk_Kokudaka_Set(h);
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(p, &first, &end);
    int castles = 0;
    for (int16_t c = first; c < end; ++c) {
        if (siro_table[c].house == h)
            ++castles;
    }
    kuni_jouhou.castles = static_cast<int8_t>(std::min(castles, 127));
    int others = 0;
    int here = 0;
    int64_t here_soldiers = 0;
    int all = 0;
    int64_t all_soldiers = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.appeared != 1 || b.dead != 0 || b.absent != 0)
            continue;
        const bool in_province = Siro_In(Busyo_Siro_Get(g), first, end);
        if (in_province && !Busyo_Jike_Check(g, h))
            ++others;
        if (!Jike_Busyo(b, h))
            continue;
        ++all;
        all_soldiers += b.soldiers;
        if (in_province) {
            ++here;
            here_soldiers += b.soldiers;
        }
    }
    kuni_jouhou.other_generals = static_cast<int16_t>(others);
    kuni_jouhou.house_generals = static_cast<int16_t>(all);
    kuni_jouhou.house_soldiers = Clamp32(all_soldiers);
    int provinces = 0;
    for (const kuni& k : kuni_table) {
        if (k.dominant_house == h)
            ++provinces;
    }
    kuni_jouhou.provinces = static_cast<int8_t>(provinces);
    kuni_jouhou.generals = static_cast<int16_t>(here);
    kuni_jouhou.soldiers = Clamp32(here_soldiers);
}

// The statistics as last worked out, kept with every field they were worked out from and every
// field they wrote, as all stood afterwards: while none of it has changed, working them out again
// would only write the same values over themselves (the figures, the house's shown kokudaka, the
// provinces' ruling houses and governors), so it is not done. Any change of one of those fields,
// of the player's or the acting house or of the map's province works them out again. A cache,
// not game state: a new game or a load changes what it compares.
// What the statistics were worked out from and wrote, one word a field group.
struct keisan_key {
    // The player's house, the acting house, the province and the head; the house's shown
    // kokudaka; the figures; each province; up to four for each castle and three for each
    // general.
    static constexpr size_t kMax =
        2 + (sizeof(kuni_jouhou_rec) + 7) / 8 + KUNI_MAX + 4 * size_t{SIRO_MAX} + 3 * size_t{BUSHO_MAX};
    std::vector<uint64_t> words = std::vector<uint64_t>(kMax);
    size_t used = 0;
    bool operator==(const keisan_key& o) const {
        return used == o.used && std::memcmp(words.data(), o.words.data(), used * sizeof(uint64_t)) == 0;
    }
};

struct keisan_kept_rec {
    keisan_key kept;   // as the last working-out left everything
    keisan_key fresh;  // as everything stands now
    bool valid = false;
};
keisan_kept_rec keisan_kept;

uint64_t U8(int v) {
    return static_cast<uint8_t>(v);
}
uint64_t U16(int v) {
    return static_cast<uint16_t>(v);
}
uint64_t U32(int64_t v) {
    return static_cast<uint32_t>(v);
}

// Everything the statistics of house h and province p read and write, into `out`. False when a
// damaged record would have the working-out report it (a castle of no province, a general of a
// group out of range, a province's castle range out of order): those are worked out, and
// reported, every time.
bool Keisan_Key(keisan_key& out, int8_t h, int8_t p) {
    const map_range r = kuni_siro_range[p];
    if (!(r.first == -1 && r.end == -1) && (r.first < 0 || r.end < r.first || r.end > SIRO_MAX))
        return false;
    uint64_t* w = out.words.data();
    *w++ = U8(h) | U8(sys_joutai.acting_house) << 8 | U8(p) << 16 | U16(daimyouk_table[h].head) << 32;
    *w++ = U32(daimyouk_table[h].kokudaka_shown);
    uint64_t figures[(sizeof kuni_jouhou + 7) / 8] = {};
    std::memcpy(figures, &kuni_jouhou, sizeof kuni_jouhou);
    w = std::copy(std::begin(figures), std::end(figures), w);
    for (int k = 0; k < KUNI_MAX; ++k) {
        *w++ = U8(kuni_table[k].dominant_house) | U16(kuni_table[k].governor) << 8 |
               U16(kuni_siro_range[k].first) << 24 | U16(kuni_siro_range[k].end) << 40;
    }
    // A castle's support counts in its own province, its yield only for a castle of the house's
    // head: the other castles' are not read (they lie further into the record).
    const int16_t head = daimyouk_table[h].head;
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (!Kuni_Id_Valid(s.province))
            return false;
        *w++ = U8(s.province) | U8(s.house) << 8 | U16(s.lord) << 16 | U32(s.kokudaka) << 32;
        *w++ = U16(s.town);
        if (c >= r.first && c < r.end)
            *w++ = U8(s.support);
        if (s.house == h && head != BUSHO_NONE && s.lord == head)
            *w++ = U8(s.public_order) | U8(s.harvest_rate) << 8 | U32(s.economy_value) << 16;
    }
    for (const busho& b : busho_table) {
        *w++ = U8(b.appeared) | U8(b.dead) << 8 | U8(b.absent) << 16 | U8(b.house) << 24 | U16(b.group) << 32;
        *w++ = U8(b.stationed) | U16(b.stationed_castle) << 16 | U16(b.serving_castle) << 32 |
               U16(b.residence) << 48;
        // Soldiers count only for the house's own active generals.
        if (b.house == h && b.appeared == 1 && b.dead == 0 && b.absent == 0)
            *w++ = U16(b.soldiers);
        // A masterless general is with a house through his group.
        if (b.group != BUSHOG_NONE && b.house == DAIMYOUK_NONE) {
            if (!Bushog_Id_Valid(b.group))
                return false;
            *w++ = U8(bushog_table[b.group].state) | U8(bushog_table[b.group].house) << 8;
        }
    }
    out.used = static_cast<size_t>(w - out.words.data());
    return true;
}

}  // namespace

int Kuni_Jouhou_Keisan() {
    const int8_t h = sys_joutai.player_house;
    if (sys_joutai.acting_house != h || !Daimyouk_Id_Valid(h))
        return 1;
    const int8_t p = static_cast<int8_t>(map_gamen.current_province);
    if (!Kuni_Check(p, "Kuni_Jouhou_Keisan"))
        return 1;
    keisan_kept_rec& k = keisan_kept;
    if (k.valid && Keisan_Key(k.fresh, h, p) && k.fresh == k.kept)
        return 1;
    Kuni_Jouhou_Work(h, p);
    k.valid = Keisan_Key(k.kept, h, p);
    return 1;
}

void Kuni_Jouhou_Kept_Clear() {
    keisan_kept.valid = false;
}

void Kuni_Jouhou_PlayerCalc(int8_t province) {
    const int8_t acting = sys_joutai.acting_house;
    const uint8_t shown = map_gamen.current_province;
    sys_joutai.acting_house = sys_joutai.player_house;
    map_gamen.current_province = static_cast<uint8_t>(province);
    Kuni_Jouhou_Keisan();
    sys_joutai.acting_house = acting;
    map_gamen.current_province = shown;
}

void Kuni_Toukei_Calc(int8_t house, int8_t province) {
    if (!Kuni_Check(province, "Kuni_Toukei_Calc"))
        return;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    uint64_t total = 0;
    uint64_t own = 0;
    int64_t town = 0;
    int64_t support = 0;
    int own_castles = 0;
    for (int16_t c = first; c < end; ++c) {
        const siro& s = siro_table[c];
        // A negative kokudaka in a damaged record counts as none rather than wrapping the sums.
        const uint64_t koku = s.kokudaka > 0 ? static_cast<uint64_t>(s.kokudaka) : 0;
        total += koku;
        support += s.support;
        if (s.house == house) {
            own += koku;
            town += s.town;
            ++own_castles;
        }
    }
    kuni_jouhou.revenue = Clamp32(Daimyouk_Syuunyuu_Keisan(house));
    kuni_jouhou.kokudaka = Clamp32(Man_Koku(own) * 10000);
    Kuni_Sihai_Saikeisan();
    kuni_jouhou.dominant_house = kuni_table[province].dominant_house;
    kuni_jouhou.share = static_cast<int8_t>(total == 0 ? 0 : own * 100 / total);
    kuni_jouhou.town = Clamp32(town);
    const int count = end - first;
    kuni_jouhou.support = static_cast<int16_t>(support / (count == 0 ? 1 : count));
    kuni_jouhou.castles = static_cast<int8_t>(std::min(own_castles, 127));
}

void Daimyouk_Kokudaka_Set(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kokudaka_Set"))
        return;
    daimyouk_table[house].kokudaka_shown =
        Clamp32(Man_Koku(Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house)));
}

uint8_t Daimyouk_Kokudaka_Juni(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kokudaka_Juni"))
        return 0;
    const auto own = static_cast<uint32_t>(daimyouk_table[house].kokudaka_shown);
    int rank = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == house)
            continue;
        const auto other = static_cast<uint32_t>(daimyouk_table[h].kokudaka_shown);
        if (other > own || (other == own && h < house))
            ++rank;
    }
    return static_cast<uint8_t>(rank);
}

void Kuni_Daimyouk_List_Make(int8_t province) {
    gamen_kirikae.choice_count = 0;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    for (int h = 0; h < kChoiceHouseEnd; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct == 1 || !Siro_In(d.main_castle, first, end))
            continue;
        // The list holds twelve: a province with more such houses offers the first twelve.
        if (gamen_kirikae.choice_count >= kChoiceMax)
            break;
        gamen_kirikae.choice_house[gamen_kirikae.choice_count] = static_cast<int8_t>(h);
        sys_joutai.player_house = static_cast<int8_t>(h);
        sys_joutai.acting_house = static_cast<int8_t>(h);
        Kuni_Jouhou_Keisan();
        sys_joutai.player_house = DAIMYOUK_NONE;
        sys_joutai.acting_house = DAIMYOUK_NONE;
        ++gamen_kirikae.choice_count;
    }
    gamen_kirikae.choice_top = 0;
    gamen_kirikae.choice_row = -1;
}
