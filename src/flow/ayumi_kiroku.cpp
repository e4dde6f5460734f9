// The turn history written during play.
#include "flow/ayumi_kiroku.h"

#include <array>
#include <cstring>

#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "sound/ongaku.h"

int Ayumi_Turn_Kiroku() {
    // The entry starts all zero, so a house and province pair with no castle keeps flag 0.
    std::array<uint8_t, AYUMI_TURN_ENTRY_BYTES> entry{};
    // Bytes 0 and 1 hold the year as it lies in memory and byte 2 the turn; Ayumi_Turn_Read copies
    // them back the same way.
    std::memcpy(entry.data(), &sys.year, 2);
    entry[2] = sys.turn;
    for (int p = 0; p < AYUMI_KUNI_MAX; ++p) {
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(p), &first, &end);
        for (int16_t c = first; c < end; ++c) {
            const int8_t h = siro_table[c].house;
            // Flags are house-major, one byte at h * AYUMI_KUNI_MAX + p; several castles of one
            // house set the same byte, and an owner that is not a valid house sets none.
            if (Daimyouk_Id_Valid(h))
                entry[AYUMI_TURN_FLAGS_AT + h * AYUMI_KUNI_MAX + p] = 1;
        }
        entry[AYUMI_TURN_DOMINANT_AT + p] = static_cast<uint8_t>(kuni_table[p].dominant_house);
    }
    for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h)
        std::memcpy(entry.data() + AYUMI_TURN_NAMES_AT + h * AYUMI_NAME_LEN, daimyouk_table[h].name,
                    AYUMI_NAME_LEN);
    Ayumi_Kiroku_Append(AYUMI_TURN_FILE, entry.data(), entry.size());
    Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    return 1;
}
