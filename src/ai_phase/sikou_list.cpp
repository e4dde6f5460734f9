// The planning lists of the computer houses.
#include "ai_phase/sikou_list.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_kaijou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"

namespace {

// Ids of the reserved general records: uprising leaders, and among them the temple followers'.
constexpr int16_t IKKI_BUSHO_FIRST = 2959;
// The temple-follower leaders are the last 21 reserved records, 2979 to 2999, inside the 41
// uprising records that start at 2959; Reserved_Sum starts at one first id or the other and always
// runs up to IKKI_BUSHO_LAST.
constexpr int16_t MONTO_BUSHO_FIRST = 2979;
constexpr int16_t IKKI_BUSHO_LAST = 2999;
// Upper bound of Siro_Suigun_Hyouka2: the largest value an int16_t holds.
constexpr int32_t SUIGUN_HYOUKA_MAX = INT16_MAX;

// Searches only the first n entries, so anything past the count never counts as present.
bool In_List(daimyouk_view list, int n, uint8_t h) {
    const auto used = list.first(static_cast<size_t>(n));
    return std::ranges::find(used, h) != used.end();
}

// Appends the house unless it is there already or the list is full.
void Add_House(daimyouk_span list, int& n, uint8_t h) {
    // Keeping duplicates out matters because Daimyouk_Mikata_List can reach the same house both
    // directly and behind a partner.
    if (n < DAIMYOUK_LIST_MAX && !In_List(list, n, h))
        list[n++] = h;
}

bool Bloc_House(const daimyouk& d, int8_t house) {
    // The id is checked before it indexes bloc_leader, so an invalid or unowned house is never a
    // bloc house.
    return Daimyouk_Id_Valid(house) && d.keikaku.bloc_leader[house] != KEIKAKU_HOUSE_NONE;
}

template <typename Test>
int16_t Castles_Owned_By(Test test, siro_span out) {
    // Castles are scanned by id, so the output is in ascending castle order; an unowned castle is
    // dropped before test runs, which lets test index arrays by owner.
    std::ranges::fill(out, SIRO_NONE);
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t owner = siro_table[c].house;
        if (Daimyouk_Id_Valid(owner) && test(owner))
            out[n++] = c;
    }
    return n;
}

// Sums a field of the active reserved generals from `first` to the last who stand at the castle.
template <typename Field>
uint32_t Reserved_Sum(int16_t castle, int16_t first, Field field) {
    uint32_t sum = 0;
    for (int16_t g = first; g <= IKKI_BUSHO_LAST; ++g) {
        // A general who stands nowhere gathers at no castle.
        if (Busyo_IsKatudou(g) == 1 && Busyo_Genzaiti_Raw(g) == castle)
            sum += field(busho_table[g]);
    }
    return sum;
}

}  // namespace

uint8_t Daimyouk_Mikata_List(int8_t house, daimyouk_span out) {
    // The output is cleared before the house check, so an invalid house leaves an empty list and a
    // count of 0.
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Daimyouk_Mikata_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    int n = 0;
    for (int y = 0; y < DAIMYOUK_MAX; ++y) {
        const int8_t kind = d.kankei[y].kind;
        // Skipping y == house keeps the house off its own list on the direct path.
        if (y == house || kind < KANKEI_FUSEN || kind > KANKEI_SYUSUJI)
            continue;
        Add_House(out, n, static_cast<uint8_t>(y));
        if (kind != KANKEI_FUSEN && kind != KANKEI_DOUMEI)
            continue;
        // The houses a pact or alliance partner leads are friends too.
        for (int z = 0; z < DAIMYOUK_MAX; ++z) {
            // This reads z's relation toward the partner y, not the house's own. Example: house 3
            // is allied with 5, and house 8 stands as KANKEI_MEISYU toward 5, so 8 is added after
            // 5. The z != house test keeps the house out even when it stands so itself.
            if (z != house && daimyouk_table[z].kankei[y].kind == KANKEI_MEISYU)
                Add_House(out, n, static_cast<uint8_t>(z));
        }
    }
    return static_cast<uint8_t>(n);
}

uint8_t Sikou_RinsetuDaimyouk_List(int8_t house, daimyouk_span out) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_RinsetuDaimyouk_List"))
        return 0;
    // Marks neighbour castles already handled, since two own castles may share a neighbour and a
    // passed-through castle must not be expanded twice.
    std::array<bool, SIRO_MAX> seen{};
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house)
            continue;
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            const int16_t x = link.neighbour;
            if (x == SIRO_NONE)
                break;
            if (!Siro_Id_Valid(x) || seen[x])
                continue;
            seen[x] = true;
            // Siro_Keiyu_Daimyouk_List writes straight into out, so n is recomputed from the first
            // free slot instead of being counted here.
            if (siro_table[x].abandoned == 1) {
                Siro_Keiyu_Daimyouk_List(house, x, out);
                n = static_cast<int>(std::ranges::find(out, LIST8_AKI) - out.begin());
                continue;
            }
            const int8_t owner = siro_table[x].house;
            // Unowned neighbours and the house's own castles add nothing on this path.
            if (Daimyouk_Id_Valid(owner) && owner != house)
                Add_House(out, n, static_cast<uint8_t>(owner));
        }
    }
    // The house itself never counts as its own neighbour.
    const auto kept = std::remove(out.begin(), out.begin() + n, static_cast<uint8_t>(house));
    // Only the passed-through path can bring the house in; the removal keeps the order of the
    // rest, and the freed tail is reset to LIST8_AKI so that the final count stops at the first
    // free slot.
    std::fill(kept, out.begin() + n, LIST8_AKI);
    return static_cast<uint8_t>(std::ranges::find(out, LIST8_AKI) - out.begin());
}

bool Sikou_Teki_Rinsetu_List(int8_t house, daimyouk_span out) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_Teki_Rinsetu_List"))
        return false;
    const daimyouk& d = daimyouk_table[house];
    int n = 0;
    for (int k = 0; k < DAIMYOUK_MAX; ++k) {
        // Every house with a bloc leader entry is collected in id order; Sikou_Rinsetu_Filter then
        // narrows the list in place, and its count decides the result.
        if (Bloc_House(d, static_cast<int8_t>(k)))
            out[n++] = static_cast<uint8_t>(k);
    }
    if (n == 0)
        return false;
    return Sikou_Rinsetu_Filter(house, out) > 0;
}

uint8_t Sikou_Anzen_Kuni_List(int8_t house, kuni_span out) {
    std::array<uint8_t, KUNI_LIST_MAX> near{};
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_Anzen_Kuni_List"))
        return 0;
    std::array<bool, KUNI_MAX> marked{};
    // Only provinces that Daimyouk_RinsetuKuni_List returns are marked, and entries at or past
    // KUNI_MAX are ignored.
    Daimyouk_RinsetuKuni_List(house, near);
    for (uint8_t p : near) {
        if (p < KUNI_MAX)
            marked[p] = true;
    }
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends{};
    const uint8_t f = Daimyouk_Mikata_List(house, friends);
    // The house goes right after its friends, and is_friend searches those f + 1 entries, so the
    // house's own castles count as friendly.
    friends[f] = static_cast<uint8_t>(house);
    const auto is_friend = [&](int8_t owner) {
        return Daimyouk_Id_Valid(owner) &&
               std::find(friends.begin(), friends.begin() + f + 1, owner) != friends.begin() + f + 1;
    };
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (!marked[p])
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(p), &first, &end);
        // A nearby province without castles holds no outsider: it is safe.
        bool all_friends = true;
        // The castle range is clamped to 0 and SIRO_MAX before indexing. Example: near provinces
        // are 4 and 7; every castle of 4 belongs to a friend, and 7 holds one outsider's castle.
        // Province 4 is unmarked, and the output is every province except 7.
        for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c)
            all_friends = all_friends && is_friend(siro_table[c].house);
        if (all_friends)
            marked[p] = false;
    }
    uint8_t n = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (!marked[p])
            out[n++] = static_cast<uint8_t>(p);
    }
    return n;
}

uint8_t Sikou_Hyoutekikoku_List(int8_t house, kuni_span out) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Sikou_Hyoutekikoku_List"))
        return 0;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t n = 0;
    // Ranks are taken from 0 upward, and for each rank only the lowest-numbered province holding
    // it is listed. Example: province ranks 0 = 1, 2 = 0, 5 = 2 and 6 = 0 give [2, 0, 5] with a
    // count of 3; province 6 is passed over, and the loop stops because no province holds rank 3.
    for (int r = 0; r < KEIKAKU_PROVINCE_MAX; ++r) {
        int found = -1;
        for (int p = 0; p < KEIKAKU_PROVINCE_MAX && found < 0; ++p) {
            if (k.target_provinces[p].rank == r)
                found = p;
        }
        if (found < 0)
            break;
        out[n++] = static_cast<uint8_t>(found);
    }
    return n;
}

int16_t Sikou_Zensen_Siro_List(int8_t house, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_Zensen_Siro_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house)
            continue;
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            const int16_t x = link.neighbour;
            // Each castle's neighbour list ends at its first SIRO_NONE.
            if (x == SIRO_NONE)
                break;
            if (!Siro_Id_Valid(x))
                continue;
            const int8_t owner = siro_table[x].house;
            if (owner != house && Bloc_House(d, owner)) {
                out[n++] = c;
                // The break lists each castle once, at its first hostile-bloc neighbour.
                break;
            }
        }
    }
    return n;
}

int16_t Sikou_TekiSiro_List(int8_t house, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_TekiSiro_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    return Castles_Owned_By(
        [&d](int8_t owner) {
            return Bloc_House(d, owner) && static_cast<uint8_t>(owner) != d.keikaku.bloc_target1;
        },
        out);
}

int16_t Sikou_Taihaou_Siro_List(int8_t house, siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_Taihaou_Siro_List"))
        return 0;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> hostile{};
    const uint8_t nh = Daimyouk_KankeiList_Make(house, KANKEI_SENTAKU_TEKITAI, hostile);
    std::array<bool, DAIMYOUK_MAX> kept{};
    for (const daimyouk_taikou& t : daimyouk_table[house].taikou) {
        // A hegemon counts only when it is also in the hostile list, and kept is indexed by house
        // id, so a hegemon named by several entries is marked once.
        if (Daimyouk_Id_Valid(t.hegemon) && In_List(hostile, nh, static_cast<uint8_t>(t.hegemon)))
            kept[t.hegemon] = true;
    }
    // Castles_Owned_By checks the owner id before this test, so kept is never indexed by an
    // invalid id.
    return Castles_Owned_By([&kept](int8_t owner) { return kept[owner]; }, out);
}

bool Sikou_Kuni_MikataSihai_Check(int8_t house, int8_t province) {
    if (!Daimyouk_Check(house, "Sikou_Kuni_MikataSihai_Check"))
        return false;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends{};
    const uint8_t f = Daimyouk_Mikata_List(house, friends);
    // The count is capped so that the house can be written after the friends without leaving the
    // array; the search then covers the friends plus the house.
    const int n = std::min<int>(f, DAIMYOUK_LIST_MAX - 1);
    friends[n] = static_cast<uint8_t>(house);
    const auto used = std::span(friends).first(static_cast<size_t>(n) + 1);
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
        const int8_t owner = siro_table[c].house;
        // The first castle that is unowned, or that belongs to neither the house nor a friend,
        // returns false, and the remaining castles are not looked at.
        if (!Daimyouk_Id_Valid(owner) || std::ranges::find(used, static_cast<uint8_t>(owner)) == used.end())
            return false;
    }
    return true;
}

namespace {

// True at the first listed castle the house reaches by sea or by land.
bool Reaches_One(int8_t house, std::span<const int16_t, KUNI_SIRO_LIST_MAX> castles) {
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        const uint8_t reach = Sikou_Siro_Tonari(house, c);
        // Only results 1 and 2 of Sikou_Siro_Tonari count; any other value means the castle is not
        // reached.
        if (reach == 1 || reach == 2)
            return true;
    }
    return false;
}

}  // namespace

bool Sikou_KuniSiro_Kougeki_Kanou(int8_t house, int8_t province, int8_t owner) {
    // Zero-filled before the list is made; Reaches_One stops at the first SIRO_NONE.
    std::array<int16_t, KUNI_SIRO_LIST_MAX> castles{};
    Daimyouk_KuniSiroList_Make(owner, province, castles);
    return Reaches_One(house, castles);
}

bool Sikou_KuniBushoG_Kougeki_Kanou(int8_t house, int8_t province, int16_t general) {
    std::array<int16_t, KUNI_SIRO_LIST_MAX> castles{};
    Busyo_KuniJousyuSiro_List(general, province, castles);
    return Reaches_One(house, castles);
}

int16_t Sikou_SyuuketuSiro_Kettei(int8_t house, int16_t castle) {
    // The same reach result picks the gathering castle: 1 goes to the sea-side choice, 2 to the
    // nearest own castle, and anything else gives SIRO_NONE.
    switch (Sikou_Siro_Tonari(house, castle)) {
        case 1:
            return Sikou_Kaijou_SyuuketuSiro_Kettei(house, castle);
        case 2:
            return Sikou_Kinrin_Jisiro_Get(house, castle);
        default:
            return SIRO_NONE;
    }
}

int Sikou_Siro_Iti_Kasan(int8_t house, int16_t castle) {
    return Sikou_Siro_IchiBonus_Get(house, castle);
}

bool Sikou_Mokuhyou_Ari(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Mokuhyou_Ari"))
        return false;
    // Every slot is read without stopping at the first free one, so a target stored after a free
    // or closed slot still counts.
    for (int16_t t : daimyouk_table[house].keikaku.target_castles) {
        if (t != SIRO_NONE && t != KEIKAKU_SLOT_CLOSED)
            return true;
    }
    return false;
}

uint32_t Siro_Busyo_Heisi_Goukei(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Busyo_Heisi_Goukei"))
        return 0;
    uint32_t sum = 0;
    for (const busho& b : busho_table) {
        // A general who matches both tests is added once, because the two tests are joined with
        // or.
        if (b.residence == castle || b.serving_castle == castle)
            sum += b.soldiers;
    }
    return sum;
}

std::array<uint32_t, SIRO_MAX> Siro_Busyo_Heisi_Hyou() {
    std::array<uint32_t, SIRO_MAX> sum{};
    for (const busho& b : busho_table) {
        if (Siro_Id_Valid(b.residence))
            sum[b.residence] += b.soldiers;
        // The serving castle is skipped when it equals the residence, so each castle gets the same
        // total that Siro_Busyo_Heisi_Goukei gives one castle at a time.
        if (b.serving_castle != b.residence && Siro_Id_Valid(b.serving_castle))
            sum[b.serving_castle] += b.soldiers;
    }
    return sum;
}

uint32_t Siro_Ikki_Heisi_Goukei(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Ikki_Heisi_Goukei"))
        return 0;
    // Counting starts at IKKI_BUSHO_FIRST, so the temple-follower leaders are included as well.
    return Reserved_Sum(castle, IKKI_BUSHO_FIRST, [](const busho& b) { return uint32_t{b.soldiers}; });
}

uint32_t Siro_Monto_Teppou_Goukei(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Monto_Teppou_Goukei"))
        return 0;
    return Reserved_Sum(castle, MONTO_BUSHO_FIRST, [](const busho& b) { return uint32_t{b.guns}; });
}

// Example: a rating of 40,000 reads 32,767, and one of -40,000 reads -32,768.
int16_t Siro_Suigun_Hyouka2(int16_t castle) {
    // Summed wide and held at the largest rating, so a great fleet never reads as a weak one.
    return static_cast<int16_t>(
        std::clamp<int32_t>(Siro_Suigun_Hyouka(castle), INT16_MIN, SUIGUN_HYOUKA_MAX));
}
