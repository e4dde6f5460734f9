/*
 * Builds and orders the candidate lists of the command dialogs. The narrowing functions derive
 * castles from generals and provinces from castles, then filter back by the chosen province or
 * castle. The setters copy a list into the siji_sagyou screen fields up to its first free cell,
 * sort it by the command's rule, reset the top row and lay out the scroll stops in gamen_work.
 * Most orders fill sort_key_table with one row per entry between Sort_Kaisi and a Sort_ call, so
 * those three steps must run in that order with no other sort between them; mode 0 of
 * BusyoList_Nouryoku_Sort sorts locally with Pass_Sort_Desc instead.
 */
#include "commands/kouho_list.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sort_key.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/sort.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"

namespace {

// A signed figure as an unsigned sort key that keeps its order (a castle without a port or a mine
// ranks lowest, not highest).
uint32_t Signed_Key(int32_t v) {
    // Flipping the top bit maps -1 to 0x7FFFFFFF, 0 to 0x80000000 and 5 to 0x80000005, so unsigned
    // comparison keeps the signed order.
    return static_cast<uint32_t>(v) ^ 0x80000000u;
}

// The exchange sort in passes over rows of up to four keys, as the sort facility makes it: pass p
// exchanges rows i and j only when they are equal in the keys before p and key p puts row j first;
// a pass runs only when the one before it met rows equal in every key so far.
struct nouryoku_row {
    int16_t id;
    std::array<uint8_t, 4> keys;
};
// Sorts descending on each key. Example: keys (5,3) and (5,7) tie in pass 0, so pass 1 runs and
// puts (5,7) first.
void Pass_Sort_Desc(std::span<nouryoku_row> rows) {
    const size_t n = rows.size();
    for (size_t p = 0; p < 4; ++p) {
        bool tie = false;
        for (size_t i = 0; i + 1 < n; ++i) {
            for (size_t j = i + 1; j < n; ++j) {
                bool earlier_equal = true;
                for (size_t k = 0; k < p && earlier_equal; ++k)
                    earlier_equal = rows[i].keys[k] == rows[j].keys[k];
                if (!earlier_equal)
                    continue;
                if (rows[j].keys[p] > rows[i].keys[p])
                    std::swap(rows[i], rows[j]);
                else if (rows[j].keys[p] == rows[i].keys[p])
                    tie = true;
            }
        }
        // Without a tie, no pair is equal through key p, so no later pass could compare any pair.
        if (!tie)
            break;
    }
}

}  // namespace

// ---- Shared by the screen-list setters ----

void Kouho_Stops_Set(int count) {
    // Short lists keep whatever stops are already there.
    if (count <= KOUHO_STOP_ROWS)
        return;
    constexpr int kStops = sizeof gamen_work.row_position / sizeof gamen_work.row_position[0];
    // Example: 10 rows give a step of 122 / 5 = 24, so the stops are 320, 344, … 536; no more
    // stops are written than gamen_work holds.
    const int step = 122 / (count - 5);
    for (int i = 0; i < count && i < kStops; ++i)
        gamen_work.row_position[i] = static_cast<int16_t>(320 + i * step);
}

int16_t Kouho_Copy(std::span<int16_t> target, std::span<const int16_t> source) {
    // Clearing first means stale entries past the new count never show; copying ends at the
    // source's first free cell or at the end of the shorter span.
    std::fill(target.begin(), target.end(), LIST_AKI);
    const size_t n = std::min(target.size(), source.size());
    int16_t count = 0;
    for (size_t i = 0; i < n && source[i] != LIST_AKI; ++i)
        target[count++] = source[i];
    return count;
}

// ---- Narrowing ----

void Busyo_SiroList_Make(busho_view generals, siro_span castles) {
    // Each castle appears once, in the order its first general is met; a general with no current
    // castle adds none. The scan ends at the first free cell.
    std::fill(castles.begin(), castles.end(), SIRO_NONE);
    std::array<bool, SIRO_MAX> seen{};
    int count = 0;
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int16_t c = Busyo_Genzaiti_Raw(generals[i]);
        if (c == SIRO_NONE || seen[c])
            continue;
        seen[c] = true;
        castles[count++] = c;
    }
}

void Busyo_SiroList_Filter(busho_view generals, int16_t castle, busho_span out) {
    std::fill(out.begin(), out.end(), BUSHO_NONE);
    // An invalid castle leaves the already-cleared list empty.
    if (!Siro_Set_Check(castle, "Busyo_SiroList_Filter"))
        return;
    int count = 0;
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        if (Busyo_Genzaiti_Raw(generals[i]) == castle)
            out[count++] = generals[i];
    }
}

void BusyoList_Siro_Filter(busho_span generals, int16_t castle) {
    // Filters in place: count never passes i, so a write never overtakes a read. An invalid castle
    // drops every entry, bad ids and repeats are dropped too, and the tail is cleared.
    const bool valid = Siro_Set_Check(castle, "BusyoList_Siro_Filter");
    std::array<bool, BUSHO_MAX> seen{};
    int count = 0;
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int16_t g = generals[i];
        if (!valid || !Busho_Id_Valid(g) || seen[g] || Busyo_Genzaiti_Raw(g) != castle)
            continue;
        seen[g] = true;
        generals[count++] = g;
    }
    std::fill(generals.begin() + count, generals.end(), BUSHO_NONE);
}

void Siro_KuniList_Make(siro_view castles, kuni_span provinces) {
    std::fill(provinces.begin(), provinces.end(), LIST8_AKI);
    std::array<bool, KUNI_MAX> seen{};
    int count = 0;
    // Castles and provinces that fail their checks are reported and skipped; each province appears
    // once, in first-seen order.
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE; ++i) {
        if (!Siro_Check(castles[i], "Siro_KuniList_Make"))
            continue;
        const int8_t p = siro_table[castles[i]].province;
        if (!Kuni_Check(p, "Siro_KuniList_Make") || seen[p])
            continue;
        seen[p] = true;
        provinces[count++] = static_cast<uint8_t>(p);
    }
}

uint8_t Siro_KuniList_Filter(siro_view castles, int8_t province, kuni_siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    if (!Kuni_Id_Valid(province))
        return 0;
    uint8_t count = 0;
    // At most KUNI_SIRO_LIST_MAX castles are kept; the result is that count, or 0 for an invalid
    // province.
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE && count < KUNI_SIRO_LIST_MAX; ++i) {
        if (Siro_Check(castles[i], "Siro_KuniList_Filter") && siro_table[castles[i]].province == province)
            out[count++] = castles[i];
    }
    return count;
}

// ---- Screen-list setters ----

void Kouho_KuniList_Set(std::span<const uint8_t> provinces) {
    auto* list = reinterpret_cast<uint8_t*>(siji_sagyou.province_list);
    std::fill(list, list + KUNI_MAX, LIST8_AKI);
    const size_t n = std::min(static_cast<size_t>(KUNI_MAX), provinces.size());
    int count = 0;
    for (size_t i = 0; i < n && provinces[i] != LIST8_AKI; ++i)
        list[count++] = provinces[i];
    // Provinces are shown in ascending id order.
    std::sort(list, list + count);
    siji_sagyou.province_count = static_cast<int8_t>(count);
    siji_sagyou.province_top = 0;
    Kouho_Stops_Set(count);
}

void Kouho_BusyoList_Set(std::span<const int16_t> castles) {
    siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, castles);
    Siro_Kokudaka_SortDesc(siji_sagyou.castle_list);
    siji_sagyou.castle_top = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count);
}

void Kouho_NaiseiSiroList_Set(std::span<const int16_t> castles) {
    siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, castles);
    // The order follows the issued command's number; a number outside 1 to 9 keeps copy order.
    SiroList_Naisei_Sort(sys_joutai.meirei_bangou, siji_sagyou.castle_list);
    siji_sagyou.castle_top = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count);
}

void Kouho_TaisyouSiroList_Set(std::span<const int16_t> castles) {
    // Fills the second castle list and its count, but resets castle_top and lays out the stops by
    // the second count.
    siji_sagyou.castle_count2 = Kouho_Copy(siji_sagyou.castle_list2, castles);
    SiroList_Naisei_Sort(sys_joutai.meirei_bangou, siji_sagyou.castle_list2);
    siji_sagyou.castle_top = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count2);
}

void Kouho_SiroList_Set(std::span<const int16_t> castles) {
    siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, castles);
    List_Sort(siji_sagyou.castle_list, SIRO_LIST_MAX);
    siji_sagyou.castle_top = 0;
    Kouho_Stops_Set(siji_sagyou.castle_count);
}

void Kouho_NaiseiBusyoList_Set(std::span<const int16_t> generals, int mode) {
    siji_sagyou.busyo_kazu = Kouho_Copy(siji_sagyou.busyo_list, generals);
    // Mode 0 sorts by politics through Busyo_Seiji_Sort, and mode 2 sorts by rank and ability only
    // for command 22; every other case keeps copy order, which is how 世継変更 keeps heir order.
    if (mode == 0)
        Busyo_Seiji_Sort(siji_sagyou.busyo_list);
    else if (mode == 2 && sys_joutai.meirei_bangou == 22)
        BusyoList_RankNouryoku_Sort(siji_sagyou.busyo_list);
    siji_sagyou.busyo_top = 0;
    Kouho_Stops_Set(siji_sagyou.busyo_kazu);
}

void Kouho_JinjiBusyoList_Set(std::span<const int16_t> generals, int code) {
    siji_sagyou.busyo_kazu = Kouho_Copy(siji_sagyou.busyo_list, generals);
    // Codes 10 to 16 sort by ability, and 18 and 19 by ability and stipend with flags 1 and 0; any
    // other code keeps copy order.
    if (code >= 10 && code <= 16)
        Busyo_Nouryoku_Sort(siji_sagyou.busyo_list, 1);
    else if (code == 18)
        Busyo_NouryokuHouroku_Sort(siji_sagyou.busyo_list, 1);
    else if (code == 19)
        Busyo_NouryokuHouroku_Sort(siji_sagyou.busyo_list, 0);
    siji_sagyou.busyo_top = 0;
    Kouho_Stops_Set(siji_sagyou.busyo_kazu);
}

void Kouho_List_Set(std::span<const int16_t> list, int kind) {
    // Unlike the setters above, these kinds reset no top row and lay out no stops; kind 1 runs the
    // castle list through mode 1 of the general sort.
    switch (kind) {
        case 0:
            siji_sagyou.busyo_kazu = Kouho_Copy(siji_sagyou.busyo_list, list);
            BusyoList_Nouryoku_Sort(siji_sagyou.busyo_list, 0);
            return;
        case 1:
            siji_sagyou.castle_count = Kouho_Copy(siji_sagyou.castle_list, list);
            BusyoList_Nouryoku_Sort(siji_sagyou.castle_list, 1);
            return;
        case 2: {
            const std::span<int16_t> second(siji_sagyou.busyo_list2, KOUHO_BUSYO2_MAX);
            siji_sagyou.busyo_kazu2 = Kouho_Copy(second, list);
            BusyoList_Nouryoku_Sort(second, 0);
            return;
        }
        default:
            return;
    }
}

// ---- Orders ----

void SiroList_Naisei_Sort(int n, siro_span castles) {
    // Keys by command: 1 max level, 2 development, 3 town, 4 mine, 5 port level, 6 separation
    // rate, 7 levy strain then town, 8 tax strain then kokudaka, 9 kokudaka. A castle that fails
    // its check keeps zero keys.
    if (n < 1 || n > 9)
        return;
    const int32_t rows = Sort_Kaisi(castles.data(), SIRO_LIST_MAX);
    for (int32_t i = 0; i < rows; ++i) {
        const int16_t c = castles[i];
        sort_key row{c, 0, 0, 0, 0};
        if (Siro_Check(c, "SiroList_Naisei_Sort")) {
            const siro& s = siro_table[c];
            switch (n) {
                case 1:
                    row.key1 = s.max_level;
                    break;
                case 2:
                    row.key1 = static_cast<uint32_t>(s.development);
                    break;
                case 3:
                    row.key1 = s.town;
                    break;
                case 4:
                    row.key1 = Signed_Key(s.mine);
                    break;
                case 5:
                    row.key1 = Signed_Key(s.port_level);
                    break;
                case 6:
                    row.key1 = s.separation_rate;
                    break;
                case 7:
                    row.key1 = s.levy_strain;
                    row.key2 = s.town;
                    break;
                case 8:
                    row.key1 = s.tax_strain;
                    row.key2 = Signed_Key(s.kokudaka);
                    break;
                default:
                    row.key1 = Signed_Key(s.kokudaka);
                    break;
            }
        }
        sort_key_table[i] = row;
    }
    // Command 6 sorts ascending on one key, 7 and 8 on two keys through Sort_Koujun_Jikkou, and
    // the rest descending on one key.
    if (n == 6)
        Sort_Jikkou(SORT_SYOUJUN, 1, castles.data());
    else if (n == 7 || n == 8)
        Sort_Koujun_Jikkou(rows, castles.data());
    else
        Sort_Jikkou(SORT_KOUJUN, 1, castles.data());
}

void BusyoList_RankNouryoku_Sort(std::span<int16_t> generals) {
    // Only the first RANK_NOURYOKU_SORT_MAX entries are ranked, with the rank byte as key 1 and
    // the ability total as key 2, through Sort_Syoujun_Jikkou.
    const auto n = static_cast<int16_t>(std::min<size_t>(generals.size(), RANK_NOURYOKU_SORT_MAX));
    const int32_t rows = Sort_Kaisi(generals.data(), n);
    for (int32_t i = 0; i < rows; ++i) {
        const int16_t g = generals[i];
        sort_key row{g, 0, 0, 0, 0};
        if (Busho_Check(g, "BusyoList_RankNouryoku_Sort")) {
            row.key1 = busho_table[g].rank;
            row.key2 = Busyo_NouryokuGoukei_Get(g);
        }
        sort_key_table[i] = row;
    }
    Sort_Syoujun_Jikkou(rows, generals.data());
}

void BusyoList_Nouryoku_Sort(std::span<int16_t> generals, int mode) {
    const auto capacity = static_cast<int16_t>(std::min<size_t>(generals.size(), BUSHO_LIST_MAX));
    // The count n from List_Sort bounds mode 0. There, valour, leadership, strategy and politics
    // are the keys, highest first, and a general who fails his check gets zero keys and sinks to
    // the end. Any mode other than 0 or 1 does nothing more.
    const int16_t n = List_Sort(generals.data(), capacity);
    if (mode == 0) {
        std::array<nouryoku_row, BUSHO_MAX> rows;
        for (int16_t i = 0; i < n; ++i) {
            const int16_t g = generals[i];
            rows[i] = {g, {0, 0, 0, 0}};
            if (Busho_Check(g, "BusyoList_Nouryoku_Sort")) {
                const busho& b = busho_table[g];
                rows[i].keys = {b.valour, b.leadership, b.strategy, b.politics};
            }
        }
        Pass_Sort_Desc(std::span(rows.data(), static_cast<size_t>(n)));
        for (int16_t i = 0; i < n; ++i)
            generals[i] = rows[i].id;
    } else if (mode == 1) {
        const int32_t count = Sort_Kaisi(generals.data(), capacity);
        for (int32_t i = 0; i < count; ++i) {
            const int16_t g = generals[i];
            sort_key row{g, 0, 0, 0, 0};
            if (Busho_Check(g, "BusyoList_Nouryoku_Sort")) {
                // The held sum: a strong band does not wrap to the bottom of the list.
                row.key1 = Busyo_HeiGoukei_Get(g, 0);
                row.key2 = static_cast<uint32_t>(Busyo_YorikiKazu_Get(g));
            }
            sort_key_table[i] = row;
        }
        // Descending on two keys: the held troop total, then the number of attached generals.
        Sort_Jikkou(SORT_KOUJUN, 2, generals.data());
    }
}
