// The own-province list of the command screen.
#include "cmdscreen_rules/jikoku_list_make.h"

#include <cstring>

#include "core/daimyouk_types.h"
#include "core/jikoku_list.h"
#include "core/kuni_types.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"

void Jikoku_List_Make() {
    jikoku_list.count = 0;
    // Every province cell is freed, the last one too, so no stale province follows the list.
    std::memset(jikoku_list.kuni, 255, sizeof jikoku_list.kuni);
    const int8_t house = sys_joutai.player_house;
    // Before a game there is no player's house: castles without an owner are nobody's province.
    if (!Daimyouk_Id_Valid(house))
        return;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(p, &first, &end);
        for (int16_t c = first; c < end; ++c) {
            if (siro_table[c].house == house) {
                jikoku_list.kuni[jikoku_list.count++] = static_cast<uint8_t>(p);
                break;
            }
        }
    }
}

int Jikoku_Kuni_Check(int8_t province) {
    const int count = jikoku_list.count < kJikokuListSize ? jikoku_list.count : kJikokuListSize;
    for (int i = 0; i < count; ++i) {
        if (jikoku_list.kuni[i] == static_cast<uint8_t>(province))
            return 1;
    }
    return 0;
}
