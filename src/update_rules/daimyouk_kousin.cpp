// The houses' rules of the update phase's last step that the final-battle set-up and the end of the
// game share: relation countdowns and marriages, the shown kokudaka, and whether a house is ruined.
#include "update_rules/daimyouk_kousin.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kMarriagesMax = 9;

uint8_t Down(uint8_t v) {
    return v > 0 ? static_cast<uint8_t>(v - 1) : 0;
}

}  // namespace

void Daimyouk_KankeiCount_Kousin() {
    for (int8_t i = 0; i < DAIMYOUK_SYOUGUN + 1; ++i) {
        if (!Daimyouk_InPlay(i))
            continue;
        for (int k = i + 1; k < DAIMYOUK_MAX; ++k) {
            daimyouk_kankei& ik = daimyouk_table[i].kankei[k];
            if (ik.truce < 1)
                continue;
            ik.truce = Down(ik.truce);
            daimyouk_kankei& ki = daimyouk_table[k].kankei[i];
            ki.truce = Down(ki.truce);
        }
    }
}

void Daimyouk_KonninKazu_Hendou() {
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        const int a = plat::rand_next() % 100;
        const int b = plat::rand_next() % 100;
        uint8_t& m = daimyouk_table[house].marriages;
        if (a < 2 && b != 0)
            m = std::min<uint8_t>(static_cast<uint8_t>(m + 1), kMarriagesMax);
        else if (b == 0 && a >= 2)
            m = Down(m);
    }
}

void Daimyouk_HyoujiKokudaka_Set() {
    for (int house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(house)))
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
