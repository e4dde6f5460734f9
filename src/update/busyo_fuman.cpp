// Step 12's discontent sub-step: every active general's loyalty drifts toward its target, which his
// stipend pushes, and the player is told of his discontented generals.
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_step_joutai.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update/kousin_busyo.h"
#include "update_rules/busyo_seityou.h"

namespace {

constexpr uint8_t kLoyaltyMax = 255;
constexpr uint32_t kKokudakaTani = 10'000;
constexpr int kFumanKijun = 900;  // loyalty x 10 below this plus a draw of 0..100: discontented

// Whose stipend weighs on his loyalty: a captain of no group and no family link, or a member of a
// group serving without castles; never an outside vassal.
bool Houroku_Taisyou(int16_t g) {
    const busho& b = busho_table[g];
    bool eligible = false;
    if (b.group == BUSHOG_NONE)
        eligible = b.related_general == BUSHO_NONE && b.mibun == MIBUN_SAMURAI;
    else if (Bushog_Id_Valid(b.group))
        eligible = bushog_table[b.group].state == BUSHOG_INSIDE;
    return eligible && Busyo_TozamaSyozoku_Check(g) != 1;
}

busyo_fuman_rec& fuman = busyo_kousin.fuman;

void Fuman_Kettei() {
    kousin_jiken_rec& j = busyo_jiken;
    j.count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) != 1)
            continue;
        if (b.loyalty > b.loyalty_ceiling)
            --b.loyalty;
        else if (b.loyalty < b.loyalty_ceiling)
            b.loyalty = static_cast<uint8_t>(std::min(b.loyalty + 1, int{kLoyaltyMax}));
    }
    // Loyalty moves no castle: each house's kokudaka is summed at its first general and kept.
    std::array<uint32_t, DAIMYOUK_MAX> koku;
    std::array<bool, DAIMYOUK_MAX> summed{};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) != 1 || !Daimyouk_Id_Valid(b.house) || !Houroku_Taisyou(g))
            continue;
        if (!summed[b.house]) {
            koku[b.house] = Siro_KokudakaGoukei_Calc(SYUUKEI_HITOZAMA, b.house) / kKokudakaTani;
            summed[b.house] = true;
        }
        const uint32_t k = koku[b.house];
        const busyo_houroku_kijun kijun = Busyo_Houroku_Kijun(b.experience, k);
        const int64_t stipend = b.stipend;
        if (stipend < kijun.low)
            b.loyalty_ceiling = static_cast<uint8_t>(std::max(b.loyalty_ceiling - 1, 0));
        else if (stipend >= kijun.high)
            b.loyalty_ceiling = static_cast<uint8_t>(std::min(b.loyalty_ceiling + 1, int{kLoyaltyMax}));
        if (b.house != sys_joutai.player_house)
            continue;
        const int d = plat::rand_next() % 101;
        if (b.loyalty * 10 < kFumanKijun + d)
            Kousin_Jiken_Tuika(j, g);
    }
    for (busho& b : busho_table) {
        if (b.stationed == 1)
            b.loyalty = static_cast<uint8_t>(std::max(b.loyalty - 1, 0));
    }
}

int Fuman_Kuni(int /*index*/) {
    return fuman.kuni;
}

}  // namespace

uint8_t Kousin_Busyo_Fuman_Run() {
    if (Kousin_Jiken_Junbi()) {
        fuman = busyo_fuman_rec{};
        Fuman_Kettei();
    }
    kousin_show s;
    s.entry = [](int) {
        const int8_t house = sys_joutai.player_house;
        fuman.kuni = Daimyouk_Id_Valid(house) && Siro_Id_Valid(daimyouk_table[house].main_castle)
                         ? Siro_Kuni_Get2(daimyouk_table[house].main_castle)
                         : KUNI_NONE;
        return uint8_t{KOUSIN_ENTRY_MES};
    };
    s.province = Fuman_Kuni;
    s.message = [](int index, uint8_t, uint8_t first) {
        return Busyo_Mes_Disp(BUSYO_MES_FUMAN, 0, first, busyo_jiken.list[index], 0, "");
    };
    return Kousin_Jiken_Show(busyo_jiken, s);
}
