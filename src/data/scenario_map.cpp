// The per-province map tables, read once at start-up from "map\dccf.dll" and "map\ddccf.dll".
#include "data/scenario_map.h"

#include <cstring>

#include "core/debug_hook.h"
#include "data/data_kensa.h"
#include "data/scenario_load.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr char kDccfPath[] = "map\\dccf.dll";
constexpr char kDdccfPath[] = "map\\ddccf.dll";

template <typename T, size_t N>
void Fill_Minus1(T (&table)[N]) {
    std::memset(table, 0xFF, sizeof table);
}

// A list gathered over the whole file: the n-th non-empty entry goes to slot n. Entries past the
// table's capacity are dropped.
struct Gather {
    int next = 0;
    int capacity;
    explicit Gather(int cap) : capacity(cap) {}
    int Slot() { return next < capacity ? next++ : -1; }
};

// Every rule walks a province's castles and marks by these ranges: a range is taken only when it
// lies within its table; otherwise it stays -1 and the debug hook hears of it.
void Range_Take(map_range& to, const map_range& from, int capacity, int kuni) {
    if (from.first >= 0 && from.first <= from.end && from.end <= capacity)
        to = from;
    else
        Debug_Trace_Out("Map_Dccf_Load", kuni, from.first);
}

// The start-up stops at a damaged map table, once it is named to the player (whose cursor the
// window hides until then).
int Map_Kowarete(const char* path, const kensa_record& kensa, const kensa_kekka& kekka) {
    plat::cursor_show(true);
    DataKensa_Tuuti(path, kensa, kekka);
    return 0;
}

}  // namespace

int Map_Dccf_Load() {
    Fill_Minus1(kuni_map_genten);
    Fill_Minus1(kuni_siro_range);
    Fill_Minus1(map_mark_range1);
    Fill_Minus1(map_mark_range2);
    Fill_Minus1(map_mark_range3);
    Fill_Minus1(siro_mark_zahyou);
    Fill_Minus1(map_mark_list1.siro);
    Fill_Minus1(map_mark_list1.zahyou);
    Fill_Minus1(map_mark_list2.zahyou);
    Fill_Minus1(map_mark_list3.zahyou);
    // The ids of lists 2 and 3 are not marked empty: their ranges say which slots hold castles.
    std::memset(map_mark_list2.siro, 0, sizeof map_mark_list2.siro);
    std::memset(map_mark_list3.siro, 0, sizeof map_mark_list3.siro);

    plat::File f = plat::open_read(kDccfPath);
    if (f) {
        Gather own(SIRO_MAX);
        Gather ids1(MAP_MARK_LIST1_MAX);
        Gather pos1(MAP_MARK_LIST1_MAX);
        Gather list2(MAP_MARK_LIST2_MAX);
        Gather list3(MAP_MARK_LIST3_MAX);
        dccf_rec r;
        for (int k = 0; k < KUNI_MAX; ++k) {
            // Every province has its record: a file that ends before one is damaged there.
            const bool whole = f.read(&r, sizeof r) == sizeof r;
            kensa_kekka kekka{k, nullptr, 0, 0};
            if (!whole || !DataKensa_Records(kensa_dccf, &r, 1, k, &kekka))
                return Map_Kowarete(kDccfPath, kensa_dccf, kekka);
            kuni_map_genten[k] = r.genten;
            Range_Take(kuni_siro_range[k], r.siro_range, SIRO_MAX, k);
            Range_Take(map_mark_range1[k], r.mark_range1, MAP_MARK_LIST1_MAX, k);
            Range_Take(map_mark_range2[k], r.mark_range2, MAP_MARK_LIST2_MAX, k);
            Range_Take(map_mark_range3[k], r.mark_range3, MAP_MARK_LIST3_MAX, k);
            for (int16_t id : r.list1_siro) {
                if (id == -1)
                    continue;
                if (const int s = ids1.Slot(); s >= 0)
                    map_mark_list1.siro[s] = id;
            }
            for (const dccf_entry& e : r.own_siro) {
                if (e.id == -1)
                    continue;
                if (const int s = own.Slot(); s >= 0)
                    siro_mark_zahyou[s] = {e.x, e.y};
            }
            for (const dccf_entry& e : r.list1) {
                if (e.id == -1)
                    continue;
                if (const int s = pos1.Slot(); s >= 0)
                    map_mark_list1.zahyou[s] = {e.x, e.y};
            }
            for (const dccf_entry& e : r.list2) {
                if (e.id == -1)
                    continue;
                if (const int s = list2.Slot(); s >= 0) {
                    map_mark_list2.siro[s] = e.id;
                    map_mark_list2.zahyou[s] = {e.x, e.y};
                }
            }
            for (const dccf_entry& e : r.list3) {
                if (e.id == -1)
                    continue;
                if (const int s = list3.Slot(); s >= 0) {
                    map_mark_list3.siro[s] = e.id;
                    map_mark_list3.zahyou[s] = {e.x, e.y};
                }
            }
        }
    }

    std::memset(ddccf_table, 0, sizeof ddccf_table);
    if (plat::File d = plat::open_read(kDdccfPath)) {
        const size_t got = d.read(ddccf_table, sizeof ddccf_table);
        const int records = static_cast<int>(got / sizeof(ddccf_rec));
        kensa_kekka kekka{records, nullptr, 0, 0};
        if (!DataKensa_Records(kensa_ddccf, ddccf_table, records, 0, &kekka) || records < KUNI_MAX)
            return Map_Kowarete(kDdccfPath, kensa_ddccf, kekka);
    }
    return 1;
}
