// The kokudaka and castle-value totals by selection kind, and the value of one castle.
#include "data/syuukei.h"

#include <algorithm>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/query_list.h"

namespace {

// Which total is asked: over the realm or one province, of kokudaka or of castle value.
enum class Goukei { kSiroKokudaka, kKuniKokudaka, kSiroKati, kKuniKati };

// These kinds take a house id as their key, so Goukei_Calc checks that key as a house before it
// weighs any castle.
bool Is_Key_House(int kind) {
    return kind == SYUUKEI_DAIMYOUK || kind == SYUUKEI_HITOZAMA || kind == SYUUKEI_HONJOU ||
           kind == SYUUKEI_TEKI || kind == SYUUKEI_TYOKKATU;
}

// Whether the kind counts anything in this total (the kind table).
bool Kind_Counts(int kind, Goukei form) {
    switch (kind) {
        case SYUUKEI_DAIMYOUK:
        case SYUUKEI_HITOZAMA:
        case SYUUKEI_BUSHOG:
        case SYUUKEI_JOUSYU:
            return true;
        case SYUUKEI_HONJOU:
            // Kind 5 counts for the province kokudaka (every castle in the province) and for the
            // realm value (the main castle and its neighbours). Its realm kokudaka and province
            // value give 0.
            return form == Goukei::kKuniKokudaka || form == Goukei::kSiroKati;
        case SYUUKEI_TEKI:
            return form == Goukei::kSiroKati;
        case SYUUKEI_TYOKKATU:
            return form == Goukei::kSiroKokudaka || form == Goukei::kKuniKokudaka;
        // Kind 8 has only a realm kokudaka. Every other form of it gives 0.
        case SYUUKEI_BUSHOG_JOUSYU:
            return form == Goukei::kSiroKokudaka;
        // Kind 3 and any unknown kind count nothing, so every total of them is 0.
        default:
            return false;
    }
}

// Whether castle c counts for kind and key; group is the key general's group for kind 8.
bool Siro_Counts(int kind, int16_t key, int16_t c, bool province_form, int16_t group) {
    // c comes only from Goukei_Calc's loop, which keeps it inside 0..SIRO_MAX, so the castle id is
    // not checked here.
    const siro& s = siro_table[c];
    switch (kind) {
        case SYUUKEI_DAIMYOUK:
            return s.house == key;
        case SYUUKEI_HITOZAMA:
            if (s.house != key)
                return false;
            // A castle in no group counts. A castle in a group counts unless that group's state is
            // BUSHOG_TOZAMA. A bad group id is reported and the castle does not count.
            if (s.group == BUSHOG_NONE)
                return true;
            return Bushog_Check(s.group, "Syuukei_Siro_Counts") &&
                   bushog_table[s.group].state != BUSHOG_TOZAMA;
        case SYUUKEI_BUSHOG:
            return s.group == key;
        case SYUUKEI_JOUSYU:
            return s.lord == key;
        case SYUUKEI_HONJOU:
            return true;  // the province form; the value form is worked out on its own
        case SYUUKEI_TEKI: {
            // An unowned castle is never an enemy. The key was already checked as a house, so only
            // the owner is checked before the relation is looked up.
            if (s.house == DAIMYOUK_NONE || !Daimyouk_Check(s.house, "Syuukei_Siro_Counts"))
                return false;
            const int8_t rel = daimyouk_table[key].kankei[s.house].kind;
            return rel == KANKEI_KOUSEN || rel == KANKEI_SYUKUTEKI;
        }
        case SYUUKEI_TYOKKATU: {
            const daimyouk& d = daimyouk_table[key];
            if (s.house != key || s.lord != d.head || s.group != BUSHOG_NONE)
                return false;
            // The realm kokudaka keeps the main castle and the province kokudaka leaves it out.
            // With a main castle of 600 and two other direct castles of 200 in one province, the
            // realm total is 1000 and the province total is 400.
            return !province_form || c != d.main_castle;
        }
        case SYUUKEI_BUSHOG_JOUSYU:
            return group != BUSHOG_NONE && s.group == group && s.lord == key;
        default:
            return false;
    }
}

// The value of a castle as a total adds it: a sum of signed values held inside 0..2^32-1.
uint32_t Total_Clamp(int64_t sum) {
    // Example: -5 gives 0, and 5,000,000,000 gives UINT32_MAX.
    if (sum < 0)
        return 0;
    return sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
}

// Kind 5 of the value total: the main castle, then each road neighbour in link order (up to the
// first -1) that the house owns, that no group rules and whose lord is the head.
uint32_t Honjou_Kati_Calc(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    // A house with no main castle is reported, and its value is 0.
    if (!Siro_Set_Check(d.main_castle, "Siro_KatiGoukei_Calc"))
        return 0;
    // The main castle counts whoever owns or rules it. Only the neighbours are tested for owner,
    // group and lord.
    int64_t sum = Siro_Kati_Get(d.main_castle);
    for (const siro_rinsetu& link : siro_table[d.main_castle].rinsetu) {
        if (link.neighbour == SIRO_NONE)
            break;
        // A bad neighbour id is reported and skipped, and the walk goes on to the next link.
        if (!Siro_Check(link.neighbour, "Siro_KatiGoukei_Calc"))
            continue;
        const siro& n = siro_table[link.neighbour];
        if (n.house == house && n.group == BUSHOG_NONE && n.lord == d.head)
            sum += Siro_Kati_Get(link.neighbour);
    }
    return Total_Clamp(sum);
}

uint32_t Goukei_Calc(Goukei form, int kind, int8_t province, int16_t key) {
    if (!Kind_Counts(kind, form))
        return 0;
    // Kind 5's province form counts every castle whatever the key, so its key is not checked.
    // Every other house-keyed kind gives 0 for a bad house.
    if (Is_Key_House(kind) && !(kind == SYUUKEI_HONJOU && form == Goukei::kKuniKokudaka) &&
        !Daimyouk_Check(key, "Syuukei_Goukei_Calc"))
        return 0;
    if (kind == SYUUKEI_HONJOU && form == Goukei::kSiroKati)
        return Honjou_Kati_Calc(static_cast<int8_t>(key));
    int16_t group = BUSHOG_NONE;
    // Kind 8's key is a general. A bad general, or one in no group, gives 0.
    if (kind == SYUUKEI_BUSHOG_JOUSYU) {
        if (!Busho_Check(key, "Syuukei_Goukei_Calc"))
            return 0;
        group = busho_table[key].group;
        if (group == BUSHOG_NONE)
            return 0;
    }
    const bool province_form = form == Goukei::kKuniKokudaka || form == Goukei::kKuniKati;
    int16_t first = 0, end = SIRO_MAX;
    if (province_form) {
        if (!Kuni_Check(province, "Syuukei_Goukei_Calc"))
            return 0;
        Kuni_SiroRange_Get(province, &first, &end);
        // The province's range is clipped to the table, so the loop never indexes outside
        // siro_table.
        if (first < 0)
            first = 0;
        if (end > SIRO_MAX)
            end = SIRO_MAX;
    }
    const bool kati = form == Goukei::kSiroKati || form == Goukei::kKuniKati;
    int64_t sum = 0;
    for (int16_t c = first; c < end; ++c) {
        if (Siro_Counts(kind, key, c, province_form, group))
            sum += kati ? Siro_Kati_Get(c) : siro_table[c].kokudaka;
    }
    return Total_Clamp(sum);
}

}  // namespace

int32_t Siro_Kati_Get(int16_t castle) {
    // A bad id is reported and valued 0.
    if (!Siro_Check(castle, "Siro_Kati_Get"))
        return 0;
    return Siro_Kati_Calc(siro_table[castle]);
}

int32_t Siro_Kati_Calc(const siro& s) {
    // Example: kokudaka 1000 and town 10 give 1135 with mine -1, and 1150 with mine 5, because a
    // mine of 1 or more adds nothing.
    const int64_t mine = s.mine < 1 ? s.mine : 0;
    const int64_t v = static_cast<int64_t>(s.kokudaka) + 15 * (static_cast<int64_t>(s.town) + mine);
    if (v > INT32_MAX)
        return INT32_MAX;
    return v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

int64_t Siro_Senryoku_Get(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Senryoku_Get"))
        return 0;
    return Siro_Senryoku_Calc(siro_table[castle]);
}

int64_t Siro_Senryoku_Calc(const siro& s) {
    // This is not clamped. Kokudaka 1000, town 10 and mine 5 give 1225.
    return int64_t{s.kokudaka} + 15 * (int64_t{s.town} + s.mine);
}

void kati_ichiran::Make() {
    // Each slot sums in 64 bits, so many castles cannot overflow before the clamp.
    std::array<int64_t, DAIMYOUK_MAX> houses{};
    std::array<int64_t, BUSHOG_MAX> groups{};
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        const int32_t kati = Siro_Kati_Calc(s);
        // A castle whose house or group id lies outside the tables adds to neither sum.
        if (s.house >= 0 && s.house < DAIMYOUK_MAX)
            houses[s.house] += kati;
        if (s.group >= 0 && s.group < BUSHOG_MAX)
            groups[s.group] += kati;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        house_[h] = Total_Clamp(houses[h]);
    for (int g = 0; g < BUSHOG_MAX; ++g)
        group_[g] = Total_Clamp(groups[g]);
}

void Siro_KokudakaJousyu_Ichiran(std::span<uint32_t, BUSHO_MAX> out) {
    std::vector<int64_t> sums(BUSHO_MAX, 0);
    for (const siro& s : siro_table) {
        if (s.lord >= 0 && s.lord < BUSHO_MAX)
            sums[s.lord] += s.kokudaka;
    }
    for (int g = 0; g < BUSHO_MAX; ++g)
        out[g] = Total_Clamp(sums[g]);
}

uint32_t kati_ichiran::House(int house) const {
    // An id outside the table has no slot, so it is asked of Siro_KatiGoukei_Calc instead.
    if (house < 0 || house >= DAIMYOUK_MAX)
        return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(house));
    return house_[house];
}

uint32_t kati_ichiran::Group(int group) const {
    if (group < 0 || group >= BUSHOG_MAX)
        return Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, static_cast<int16_t>(group));
    return group_[group];
}

void kati_ichiran::Keep(std::span<uint32_t, DAIMYOUK_MAX> houses,
                        std::span<uint32_t, BUSHOG_MAX> groups) const {
    // Keep and Take copy whole arrays. After Take, House and Group give the taken sums until the
    // next Make.
    std::ranges::copy(house_, houses.begin());
    std::ranges::copy(group_, groups.begin());
}

void kati_ichiran::Take(std::span<const uint32_t, DAIMYOUK_MAX> houses,
                        std::span<const uint32_t, BUSHOG_MAX> groups) {
    std::ranges::copy(houses, house_.begin());
    std::ranges::copy(groups, group_.begin());
}

uint32_t Siro_KokudakaGoukei_Calc(int kind, int16_t key) {
    // The realm forms read no province, so 0 is passed.
    return Goukei_Calc(Goukei::kSiroKokudaka, kind, 0, key);
}

uint32_t Kuni_KokudakaGoukei_Calc(int kind, int8_t province, int16_t key) {
    return Goukei_Calc(Goukei::kKuniKokudaka, kind, province, key);
}

uint32_t Siro_KatiGoukei_Calc(int kind, int16_t key) {
    return Goukei_Calc(Goukei::kSiroKati, kind, 0, key);
}

uint32_t Kuni_KatiGoukei_Calc(int kind, int8_t province, int16_t key) {
    return Goukei_Calc(Goukei::kKuniKati, kind, province, key);
}
