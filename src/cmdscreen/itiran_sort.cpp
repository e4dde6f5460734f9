// The information lists' sorts: the column pickers of the header rows, the dispatchers, and the
// sort of each column with its key, direction, tie-break and direction toggle.
#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <vector>

#include "cmdscreen/itiran.h"
#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gunji_gamen_joutai.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "ui/hit_rect.h"

namespace {

// The byte count of the per-row mark cells. Rows at or past it have no mark, so Rank_Sort reads 0
// for them and never writes their mark back.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);

// A sort key: up to eight character codes of a name, or one figure in the first cell.
using sort_key = std::array<int64_t, 8>;

// One list row during a sort: its id, its mark byte captured before the sort, and its key.
struct sort_gyou {
    int16_t id;
    uint8_t mark;
    sort_key key;
};

// The tie-break applied when two keys compare equal.
enum class Yuusen : uint8_t {
    Jun,  // equal keys keep their order in the list
    Id,   // equal keys go by id, smaller first
};
// Whether a row's mark travels with the row through the sort.
enum class Mark : uint8_t {
    Nokoru,  // the marks stay on their rows' places
    Ugoku,   // the marks move with their rows
};

// The ranking: each row goes to the place of the rows that come before it, in the direction asked,
// ties broken the same way in both directions. A stable sort on the key and the tie-break gives
// exactly that ranking.
template <typename KeyFn>
void Rank_Sort(KeyFn key_of, bool descending, Yuusen yuusen, Mark mark) {
    // The store is always sized BUSHO_MAX. The count is clamped to 0..BUSHO_MAX, so a negative or
    // oversized busyo_kazu can never index past it.
    std::vector<sort_gyou> gyou_store(BUSHO_MAX);
    sort_gyou* const gyou = gyou_store.data();
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
    for (int i = 0; i < n; ++i) {
        const int16_t id = siji_sagyou.busyo_list[i];
        gyou[i] = {id, i < kMarkCells ? siji_sagyou.gyou_sentaku[i] : uint8_t{0}, key_of(id)};
    }
    // The arrays compare cell by cell from cell 0. Descending swaps only the key operands, not the
    // id test, so with Yuusen::Id equal keys go smaller id first both ways. Example, descending:
    // keys 5, 5, 3 with ids 9, 2, 4 give ids 2, 9, 4. With Jun the tie returns false both ways,
    // and stable_sort keeps the list order.
    std::stable_sort(gyou, gyou + n, [&](const sort_gyou& a, const sort_gyou& b) {
        if (a.key != b.key)
            return descending ? b.key < a.key : a.key < b.key;
        return yuusen == Yuusen::Id && a.id < b.id;
    });
    // With Mark::Nokoru gyou_sentaku is left untouched, so mark i stays on row i whatever general
    // now sits there.
    for (int i = 0; i < n; ++i) {
        siji_sagyou.busyo_list[i] = gyou[i].id;
        if (mark == Mark::Ugoku && i < kMarkCells)
            siji_sagyou.gyou_sentaku[i] = gyou[i].mark;
    }
}

// The direction of a column's next sort: true the first direction; the toggle turns.
bool Muki(itiran_muki_kou kou) {
    // Reads and flips the column's flag. A stored 0 returns true and stores 1; the next call
    // returns false and stores 0. Grade, income, rank, level and loyalty use the result as
    // descending, so their first click sorts descending. Name, main castle, age and standing
    // negate it, so their first click sorts ascending.
    const bool first = itiran_sort_muki[kou] == 0;
    itiran_sort_muki[kou] = first ? 1 : 0;
    return first;
}

// Only cell 0 carries the figure. The other cells are equal for every figure key, so the
// comparison is decided by cell 0.
sort_key Value(int64_t v) {
    return {v, 0, 0, 0, 0, 0, 0, 0};
}

// The codes of a name field's two-byte cells, from cell `at` of the key on.
void Namae_Codes(const char* field, int bytes, sort_key& key, int at) {
    // Stops before a lone trailing byte (i + 1 < bytes) and once all eight cells are filled. A
    // byte pair that is not a two-byte code gives 0.
    for (int i = 0; i + 1 < bytes && at < static_cast<int>(key.size()); i += 2, ++at)
        key[at] = Moji_JisCode_Get(static_cast<uint8_t>(field[i]), static_cast<uint8_t>(field[i + 1]));
}

sort_key Daimyouk_Namae(int16_t h) {
    sort_key k{};
    if (Daimyouk_Check(h, "Itiran_DaimyouNamae_Sort"))
        Namae_Codes(daimyouk_table[h].name, DAIMYOUK_NAME_LEN, k, 0);
    return k;
}

sort_key Bushog_Namae(int16_t g) {
    sort_key k{};
    if (Bushog_Check(g, "Itiran_BushogNamae_Sort"))
        Namae_Codes(bushog_table[g].name, BUSHOG_NAME_LEN, k, 0);
    return k;
}

// The given name is written from cell 4 on. Any family-name cells from 4 that it reaches are
// replaced, and a family name of four cells or fewer never overlaps it.
sort_key Busyo_Namae(int16_t g) {
    sort_key k{};
    if (Busho_Check(g, "Itiran_BusyoNamae_Sort")) {
        Namae_Codes(busho_table[g].family_name, BUSHO_NAME_LEN, k, 0);
        Namae_Codes(busho_table[g].given_name, BUSHO_NAME_LEN, k, 4);
    }
    return k;
}

// A general's field, -1 for a bad id (reported).
template <typename Get>
sort_key Busyo_Key(int16_t g, Get get) {
    // `get` gets both the record and the id because some keys, such as the grade rank and the
    // loyalty's player check, need the id.
    return Value(Busho_Check(g, "Itiran_Busyo_Sort") ? static_cast<int64_t>(get(busho_table[g], g)) : -1);
}

// The shared sort of the four grade columns. The key is the grade's rank, the first click sorts
// descending, ties keep list order and marks stay put.
void Nouryoku_Sort(nouryoku_kind kind, itiran_muki_kou kou) {
    const bool descending = Muki(kou);
    Rank_Sort(
        [&](int16_t g) {
            return Busyo_Key(g, [&](const busho&, int16_t id) { return Busyo_NouryokuRank_Get(kind, id); });
        },
        descending, Yuusen::Jun, Mark::Nokoru);
}

// ---- The sort table: list, column code, sort ----

enum class Itiran : uint8_t { Daimyou, Bushog, Busyo };
// Maps a list and a column code to a sort that takes no argument. Sorts that take an argument go
// through the wrappers below.
struct sort_row {
    Itiran itiran;
    uint8_t retu;
    void (*sort)();
};

// Passes 0, not -1, so the direction flag is not reset and the toggle keeps turning.
void Daimyou_Kokudaka() {
    Itiran_DaimyouKokudaka_Sort(0);
}
void Bushog_Kokudaka() {
    Itiran_BushogKokudaka_Sort(0);
}
void Busyo_Mibun() {
    // Any kind other than 0 toggles. Kind 0 would pin the flag and always sort ascending.
    Itiran_BusyoMibun_Sort(255);
}
void Busyo_Lv() {
    Itiran_BusyoLv_Sort(0);
}

// Column codes with no row here, such as Daimyou 2 or Busyo 9 and 10, have no sort, and Dispatch
// does nothing for them.
constexpr sort_row kSorts[] = {
    {Itiran::Daimyou, 0, Itiran_DaimyouNamae_Sort},
    {Itiran::Daimyou, 1, Daimyou_Kokudaka},
    {Itiran::Daimyou, 3, Itiran_DaimyouRank_Sort},
    {Itiran::Bushog, 0, Itiran_BushogNamae_Sort},
    {Itiran::Bushog, 1, Bushog_Kokudaka},
    {Itiran::Bushog, 2, Itiran_BushogHonjou_Sort},
    {Itiran::Busyo, 0, Itiran_BusyoNamae_Sort},
    {Itiran::Busyo, 1, Itiran_BusyoNenrei_Sort},
    {Itiran::Busyo, 2, Itiran_BusyoSiro_Sort},
    {Itiran::Busyo, 3, Busyo_Mibun},
    {Itiran::Busyo, 4, Itiran_BusyoBuyuu_Sort},
    {Itiran::Busyo, 5, Itiran_BusyoTouritu_Sort},
    {Itiran::Busyo, 6, Itiran_BusyoTibou_Sort},
    {Itiran::Busyo, 7, Itiran_BusyoSeiji_Sort},
    {Itiran::Busyo, 8, Busyo_Lv},
    {Itiran::Busyo, 11, Itiran_BusyoTyuusei_Sort},
};

// A linear scan in which the first matching row runs. A pair with no row does nothing.
void Dispatch(Itiran itiran, uint8_t retu) {
    for (const sort_row& r : kSorts) {
        if (r.itiran == itiran && r.retu == retu) {
            r.sort();
            return;
        }
    }
}

// ---- The column pickers: bands of x (both ends included), the first that holds x wins ----

struct retu_band {
    int16_t left;
    int16_t right;
    uint8_t retu;
};
// Neighbouring bands share their end x, and the earlier band wins it. Example: x 668 picks column
// 0 and x 669 picks column 1. An x outside 488..776 gives ITIRAN_RETU_NASI.
constexpr retu_band kDaimyouBands[] = {{488, 668, 0}, {668, 718, 1}, {718, 776, 3}};
constexpr retu_band kBushogBands[] = {{488, 672, 0}, {672, 726, 1}, {726, 776, 2}};
// The bands follow the screen's left-to-right column order: name, standing (3), age (1), the four
// grades, level, loyalty. So the codes are not in rising order.
constexpr retu_band kBusyoBands[] = {{488, 600, 0}, {600, 650, 3}, {650, 668, 1},
                                     {668, 686, 4}, {686, 704, 5}, {704, 722, 6},
                                     {722, 740, 7}, {740, 758, 8}, {758, 776, 11}};

template <size_t N>
uint8_t Retu(const retu_band (&bands)[N], int16_t x) {
    for (const retu_band& b : bands) {
        if (In_Range(x, b.left, b.right))
            return b.retu;
    }
    return ITIRAN_RETU_NASI;
}

}  // namespace

uint8_t Itiran_DaimyouColumn_Get(int16_t x) {
    return Retu(kDaimyouBands, x);
}
uint8_t Itiran_BusyogColumn_Get(int16_t x) {
    return Retu(kBushogBands, x);
}
uint8_t Itiran_BusyoColumn_Get(int16_t x) {
    return Retu(kBusyoBands, x);
}

void Itiran_Daimyou_Sort(uint8_t column) {
    Dispatch(Itiran::Daimyou, column);
}
void Itiran_Busyog_Sort(uint8_t column) {
    Dispatch(Itiran::Bushog, column);
}
void Itiran_Busyo_Sort(uint8_t column) {
    Dispatch(Itiran::Busyo, column);
}

void Itiran_DaimyouNamae_Sort() {
    Rank_Sort(Daimyouk_Namae, !Muki(MUKI_DAIMYOU_NAMAE), Yuusen::Jun, Mark::Nokoru);
}

// A reset of -1 clears the flag, so this call always sorts descending. Any other value just
// toggles.
void Itiran_DaimyouKokudaka_Sort(int reset) {
    if (reset == -1)
        itiran_sort_muki[MUKI_DAIMYOU_KOKUDAKA] = 0;
    const bool descending = Muki(MUKI_DAIMYOU_KOKUDAKA);
    Rank_Sort(
        [](int16_t h) {
            // The value is read as unsigned 32-bit before widening, so every valid house's key is
            // at least 0 and a bad id's -1 sorts below all of them.
            return Value(Daimyouk_Check(h, "Itiran_DaimyouKokudaka_Sort")
                             ? static_cast<int64_t>(static_cast<uint32_t>(daimyouk_table[h].kokudaka_shown))
                             : -1);
        },
        descending, Yuusen::Id, Mark::Ugoku);
}

void Itiran_DaimyouRank_Sort() {
    const bool descending = Muki(MUKI_DAIMYOU_RANK);
    Rank_Sort(
        [](int16_t h) {
            return Value(Daimyouk_Check(h, "Itiran_DaimyouRank_Sort") ? daimyouk_table[h].rank : -1);
        },
        descending, Yuusen::Jun, Mark::Nokoru);
}

void Itiran_BushogNamae_Sort() {
    Rank_Sort(Bushog_Namae, !Muki(MUKI_BUSHOG_NAMAE), Yuusen::Jun, Mark::Nokoru);
}

void Itiran_BushogKokudaka_Sort(int reset) {
    if (reset == -1)
        itiran_sort_muki[MUKI_BUSHOG_KOKUDAKA] = 0;
    const bool descending = Muki(MUKI_BUSHOG_KOKUDAKA);
    // Only when sorting descending, every listed group whose money is 0 is rewritten in
    // bushog_table to ITIRAN_BUSHOG_KOKUDAKA_SAITEI before keys are read. An ascending sort leaves
    // those zeros as they are.
    if (descending) {
        const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
        for (int i = 0; i < n; ++i) {
            const int16_t g = siji_sagyou.busyo_list[i];
            if (Bushog_Check(g, "Itiran_BushogKokudaka_Sort") && bushog_table[g].money == 0)
                bushog_table[g].money = ITIRAN_BUSHOG_KOKUDAKA_SAITEI;
        }
    }
    Rank_Sort(
        [](int16_t g) {
            return Value(Bushog_Check(g, "Itiran_BushogKokudaka_Sort")
                             ? static_cast<int64_t>(static_cast<uint32_t>(bushog_table[g].money))
                             : -1);
        },
        descending, Yuusen::Id, Mark::Ugoku);
}

void Itiran_BushogHonjou_Sort() {
    // Negated, so the first click sorts ascending.
    const bool descending = !Muki(MUKI_BUSHOG_HONJOU);
    Rank_Sort(
        [](int16_t g) {
            return Value(Bushog_Check(g, "Itiran_BushogHonjou_Sort") ? bushog_table[g].main_castle : -1);
        },
        descending, Yuusen::Jun, Mark::Nokoru);
}

void Itiran_BusyoNamae_Sort() {
    Rank_Sort(Busyo_Namae, !Muki(MUKI_BUSYO_NAMAE), Yuusen::Jun, Mark::Nokoru);
}

void Itiran_BusyoNenrei_Sort() {
    const bool descending = !Muki(MUKI_BUSYO_NENREI);
    // The age as a byte: one not yet born counts as a large age.
    Rank_Sort(
        [](int16_t g) {
            // year - birth_year + 1 is narrowed to a byte. A birth year two past the current year
            // gives -1, which becomes 255, and ages above 255 wrap.
            return Busyo_Key(
                g, [](const busho& b, int16_t) { return static_cast<uint8_t>(sys.year - b.birth_year + 1); });
        },
        descending, Yuusen::Jun, Mark::Nokoru);
}

// No Muki call is made, so this column is always ascending and no direction flag is read or
// written.
void Itiran_BusyoSiro_Sort() {
    // The stationed castle counts whenever it is set, whatever the stationed flag.
    Rank_Sort(
        [](int16_t g) {
            return Busyo_Key(g, [](const busho& b, int16_t) {
                // The first castle that is set wins: stationed, then serving, then residence.
                return b.stationed_castle != SIRO_NONE ? b.stationed_castle
                       : b.serving_castle != SIRO_NONE ? b.serving_castle
                                                       : b.residence;
            });
        },
        false, Yuusen::Jun, Mark::Nokoru);
}

// Kind 0 stores 1 and sorts ascending without toggling. The next call of any other kind then gets
// false from Muki, which negates to descending.
void Itiran_BusyoMibun_Sort(int kind) {
    bool descending = false;
    if (kind == 0)
        itiran_sort_muki[MUKI_BUSYO_MIBUN] = 1;
    else
        descending = !Muki(MUKI_BUSYO_MIBUN);
    // The standing is narrowed to int8_t, so 255 becomes -1. Unlisted, absent or dead generals
    // therefore come before standing 0 in an ascending sort.
    Rank_Sort([](int16_t g) { return Value(static_cast<int8_t>(Busyo_ItiranMibun_Get(g))); }, descending,
              Yuusen::Jun, Mark::Nokoru);
}

void Itiran_BusyoBuyuu_Sort() {
    Nouryoku_Sort(NOURYOKU_BUYUU, MUKI_BUSYO_BUYUU);
}
void Itiran_BusyoTouritu_Sort() {
    Nouryoku_Sort(NOURYOKU_TOUSOTU, MUKI_BUSYO_TOURITU);
}
void Itiran_BusyoTibou_Sort() {
    Nouryoku_Sort(NOURYOKU_TIBOU, MUKI_BUSYO_TIBOU);
}
void Itiran_BusyoSeiji_Sort() {
    Nouryoku_Sort(NOURYOKU_SEIJI, MUKI_BUSYO_SEIJI);
}

// Same reset rule as the income sorts. Equal levels go by id and marks move with their rows.
void Itiran_BusyoLv_Sort(int reset) {
    if (reset == -1)
        itiran_sort_muki[MUKI_BUSYO_LV] = 0;
    const bool descending = Muki(MUKI_BUSYO_LV);
    Rank_Sort([](int16_t g) { return Busyo_Key(g, [](const busho& b, int16_t) { return b.rank; }); },
              descending, Yuusen::Id, Mark::Ugoku);
}

void Itiran_BusyoTyuusei_Sort() {
    const bool descending = Muki(MUKI_BUSYO_TYUUSEI);
    Rank_Sort(
        [](int16_t g) {
            // A general with no group scores -1 if he heads the player's house, otherwise his own
            // grade_loyalty. A general in a group whose state is BUSHOG_LORD takes the rank of the
            // group's loyalty. Every other general uses his grade_loyalty.
            return Busyo_Key(g, [](const busho& b, int16_t id) -> int {
                if (b.group == BUSHOG_NONE)
                    return Busyo_PlayerTousyu_Check(id) ? -1 : b.grade_loyalty;
                if (Bushog_Check(b.group, "Itiran_BusyoTyuusei_Sort") &&
                    bushog_table[b.group].state == BUSHOG_LORD)
                    return Nouryoku_Rank_Get(bushog_table[b.group].loyalty);
                return b.grade_loyalty;
            });
        },
        descending, Yuusen::Jun, Mark::Nokoru);
}

// The checks run in order and the first match wins. 255 for a bad, absent, dead or unappeared
// general; 0 for the head of his house; 1 for an heir; 2 for any province's governor; 3 or 4 for a
// resident of a group, by the group's state; 4 for an unattached member of a BUSHOG_TOZAMA group;
// then 5 for unattached and 6 for attached.
uint8_t Busyo_ItiranMibun_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_ItiranMibun_Get"))
        return 255;
    const busho& b = busho_table[general];
    if (b.absent != 0 || b.dead != 0 || b.appeared != 1)
        return 255;
    if (Daimyouk_Id_Valid(b.house)) {
        const daimyouk& d = daimyouk_table[b.house];
        if (d.head == general)
            return 0;
        if (std::find(std::begin(d.heirs), std::end(d.heirs), general) != std::end(d.heirs))
            return 1;
    }
    for (const kuni& k : kuni_table) {
        if (k.governor == general)
            return 2;
    }
    const bool group = Bushog_Id_Valid(b.group);
    if (b.residence != SIRO_NONE && group)
        return bushog_table[b.group].state == BUSHOG_LORD ? 3 : 4;
    if (group && b.attached_to == BUSHO_NONE && bushog_table[b.group].state == BUSHOG_TOZAMA)
        return 4;
    return b.attached_to == BUSHO_NONE ? 5 : 6;
}

// Converts a two-byte Shift_JIS code to its JIS row and cell. Example: 0x81 0x40 gives j1 = 33 and
// j2 = 33, so 0x2121. 0x88 0x9F gives j1 = 47 + 1 and j2 = 33, so 0x3021. A lead byte outside the
// two ranges, or a trail byte of 0x7F or outside the ranges, gives 0.
uint16_t Moji_JisCode_Get(uint8_t first, uint8_t second) {
    if (!((first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xEF)))
        return 0;
    // The -353 closes the gap left by the skipped lead bytes 0xA0..0xDF. 0x9F gives 93, or 94 with
    // a high trail byte, and 0xE0 continues at 95.
    int j1 = first <= 0x9F ? 2 * first - 225 : 2 * first - 353;
    int j2 = 0;
    if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0x9E)) {
        // Trail bytes from 0x80 lose one more because 0x7F is not used.
        j2 = second - 31 - (second >= 0x80 ? 1 : 0);
    } else if (second >= 0x9F && second <= 0xFC) {
        j1 += 1;
        j2 = second - 126;
    } else {
        return 0;
    }
    return static_cast<uint16_t>(j1 * 256 + j2);
}

// True only when the player's house id is valid and its head is this general.
bool Busyo_PlayerTousyu_Check(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    return Daimyouk_Id_Valid(house) && daimyouk_table[house].head == general;
}
