// House finances.
#include "update/daimyouk_syuusi.h"

#include <cstdint>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys_joutai.h"

uint32_t Daimyouk_Syuunyuu_Keisan(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Syuunyuu_Keisan"))
        return 0;
    const int16_t head = daimyouk_table[house].head;
    if (head == BUSHO_NONE)
        return 0;
    // A castle whose net yield exceeds one and a half times its kokudaka gives a negative share;
    // it lowers the sum, and a sum below nothing is no income rather than a wrapped one.
    int64_t sum = 0;
    for (const siro& s : siro_table) {
        if (s.house != house || s.lord != head)
            continue;
        const double base =
            static_cast<double>(s.kokudaka) - 2.0 * static_cast<double>(s.economy_value) / 3.0;
        const double share = base * s.harvest_rate / 100.0 * 0.4 * 2.0 * (s.public_order + 400) / 500.0;
        sum += static_cast<int64_t>(share);
    }
    if (house != sys_joutai.player_house)
        sum = sum * 12 / 10;
    if (sum < 0)
        return 0;
    return sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
}
