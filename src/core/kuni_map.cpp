/*
 * Defines the per-province map tables and the road-marker records, and reads those records through
 * two bounded getters. Both getters first check the province against KUNI_MAX. A bad province goes
 * to the debug trace and gets 0 before ddccf_table is touched.
 */
#include "core/kuni_map.h"

#include "core/debug_hook.h"

map_zahyou kuni_map_genten[KUNI_MAX];
map_range kuni_siro_range[KUNI_MAX];
map_range map_mark_range1[KUNI_MAX];
map_range map_mark_range2[KUNI_MAX];
map_range map_mark_range3[KUNI_MAX];
map_zahyou siro_mark_zahyou[SIRO_MAX];
map_mark_list<MAP_MARK_LIST1_MAX> map_mark_list1;
map_mark_list<MAP_MARK_LIST2_MAX> map_mark_list2;
map_mark_list<MAP_MARK_LIST3_MAX> map_mark_list3;
ddccf_rec ddccf_table[KUNI_MAX];

int Map_Ddccf_Count_Get(int kuni) {
    if (kuni < 0 || kuni >= KUNI_MAX) {
        Debug_Trace_Out("Map_Ddccf_Count_Get", kuni, 0);
        return 0;
    }
    // The count comes from the file: no record holds more than 49 pairs.
    const int n = ddccf_table[kuni].count;
    // A count byte outside the record is clamped: -3 gives 0 and 60 gives 49, so a caller can loop
    // v from 1 to the count through Map_Ddccf_Pair_Get without leaving pair[].
    return n < 0 ? 0 : n > DDCCF_PAIR_MAX ? DDCCF_PAIR_MAX : n;
}

int Map_Ddccf_Pair_Get(int kuni, int v, ddccf_pair* out) {
    if (kuni < 0 || kuni >= KUNI_MAX) {
        Debug_Trace_Out("Map_Ddccf_Pair_Get", kuni, v);
        return 0;
    }
    // Pairs are numbered from 1, so v = 1 reads pair[0] and v = 49 reads pair[48]; on a 0 answer
    // *out is left as it was.
    if (v < 1 || v > DDCCF_PAIR_MAX)
        return 0;
    *out = ddccf_table[kuni].pair[v - 1];
    return 1;
}
