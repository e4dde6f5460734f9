#include "update/kousin_daimyouk.h"

#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// A house takes part in the world while it is not extinct and not on the castle-less list.
bool Daimyouk_Ingame(int house) {
    if (daimyouk_table[house].extinct == 1)
        return false;
    for (uint8_t h : kousin_sinkou.siro_nasi_list) {
        if (h == 255)
            break;
        if (h == house)
            return false;
    }
    return true;
}

}  // namespace

void Daimyouk_HyoujiKokudaka_Set() {
    for (int house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_Ingame(house))
            continue;
        const int64_t koku = Siro_KokudakaGoukei_Calc(0, static_cast<int16_t>(house));
        // The draw is taken for every house, the player's too: the order of draws is the game's.
        const int64_t r = plat::rand_next() % 201;
        int64_t shown;
        if (house == sys_joutai.player_house)
            shown = (koku + 5'000) / 10'000;  // to the nearest 10,000 koku
        else
            shown = (koku * (900 + r) + 9'000'000) / 10'000'000;  // up once the fraction reaches 0.1
        daimyouk_table[house].kokudaka_shown = static_cast<int32_t>(shown);
    }
}

int Daimyouk_Metubou_Hantei(int8_t house) {
    return Daimyouk_SiroNasi_Check(house) == 1 || Daimyouk_KoukeisyaZenmetu_Check(house) == 1 ? 1 : 0;
}

int Daimyouk_SiroNasi_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_SiroNasi_Check"))
        return 1;
    for (const siro& s : siro_table) {
        if (s.abandoned == 0 && (s.house == house || s.former_house == house))
            return 0;
    }
    return 1;
}

int Daimyouk_KoukeisyaZenmetu_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_KoukeisyaZenmetu_Check"))
        return 1;
    for (int16_t heir : daimyouk_table[house].heirs) {
        // A slot naming no general of the table holds nobody alive.
        if (Busho_Id_Valid(heir) && busho_table[heir].dead == 0)
            return 0;
    }
    return 1;
}
