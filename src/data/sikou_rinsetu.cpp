#include "data/sikou_rinsetu.h"

#include <algorithm>

#include "core/id_check.h"
#include "core/siro.h"
#include "data/kaiiki_route.h"

int16_t Siro_Rinsetu_List(int16_t castle, siro_span list) {
    std::fill(list.begin(), list.end(), SIRO_NONE);
    if (!Siro_Check(castle, "Siro_Rinsetu_List"))
        return 0;
    const siro& s = siro_table[castle];
    int16_t count = 0;
    for (const siro_rinsetu& link : s.rinsetu) {
        if (link.neighbour != SIRO_NONE)
            list[count++] = link.neighbour;
    }
    if (s.port_level < 0)
        return count;
    for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
        if (row[0] != castle)
            continue;
        for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
            if (row[i] != KAIIKI_ROUTE_END)
                list[count++] = row[i];
        }
        break;
    }
    return count;
}
