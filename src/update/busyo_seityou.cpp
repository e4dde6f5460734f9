// Growth and ageing, loyalty and discontent (sub-step 5 of step 12), the senior generals' pay.
#include "update/busyo_seityou.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni_types.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update/kousin_busyo.h"

namespace {

constexpr uint8_t kAbilityMax = 255;
constexpr uint8_t kLoyaltyMax = 255;
constexpr int kLevelKeiken = 100;  // experience a level needs, per level
constexpr int kSeityouYoyuu = 10;  // years short of his life span a general still grows
constexpr uint32_t kKokudakaTani = 10'000;
constexpr uint64_t kLowBunbo = 20'000;
constexpr uint64_t kHighBunbo = 10'000;
constexpr uint32_t kLowMin = 1'000;
constexpr uint32_t kHighMin = 2'000;
constexpr int kFumanKijun = 900;  // loyalty x 10 below this plus a draw of 0..100: discontented

int Y_Of(const busho& b) {
    return static_cast<int>(sys.year) - static_cast<int>(b.birth_year);
}

void Abilities_Add(busho& b, int delta) {
    for (uint8_t* a : {&b.valour, &b.leadership, &b.strategy, &b.politics})
        *a = static_cast<uint8_t>(std::clamp<int>(*a + delta, 0, kAbilityMax));
}

// Whether the turn's decline row holds (A the traditional age, D the decline age, L the years left
// of the life span as an unsigned 16-bit number, so a general past his span never meets the L rows).
bool Rouka_Check(uint8_t turn, int a, int d, uint16_t l) {
    switch (turn) {
        case 0:
            return a > d;
        case 1:
            return l < 15;
        case 2:
            return a > d + 5;
        case 3:
            return l < 10;
        case 4:
            return a > d + 10;
        case 5:
            return l < 5;
        default:
            return false;
    }
}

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

uint8_t Busyo_LevelJougen_Get(int y, uint8_t decline_age) {
    if (y <= decline_age + 3)
        return BUSYO_LEVEL_MAX;
    return static_cast<uint8_t>(std::max(BUSYO_LEVEL_MAX - (y - decline_age) / 3, 1));
}

void Busyo_Seityou_Rouka() {
    for (busho& b : busho_table) {
        if (b.appeared == 1 && b.dead == 0)
            b.experience = static_cast<uint16_t>(
                std::min<int>(b.experience + (b.absent == 1 ? 2 : 3), BUSYO_KEIKEN_MAX));
    }
    for (busho& b : busho_table) {
        if (b.dead == 0 && b.experience > kLevelKeiken * b.rank)
            b.rank = static_cast<uint8_t>(std::min<int>(b.rank + 1, BUSYO_LEVEL_MAX));
    }
    for (busho& b : busho_table) {
        if (b.dead != 0 || b.fixed_class >= 0)
            continue;
        b.rank = std::min(b.rank, Busyo_LevelJougen_Get(Y_Of(b), b.decline_age));
    }
    if (sys.turn == 0) {
        for (busho& b : busho_table) {
            if (b.fixed_class >= 0 || b.dead != 0 || b.appeared != 1)
                continue;
            if (b.absent == 1 || b.life_span > Y_Of(b) + kSeityouYoyuu)
                Abilities_Add(b, 1);
        }
    }
    for (busho& b : busho_table) {
        if (b.fixed_class >= 0 || b.dead != 0 || b.appeared != 1 || b.absent == 1)
            continue;
        const int y = Y_Of(b);
        if (Rouka_Check(sys.turn, y + 1, b.decline_age, static_cast<uint16_t>(b.life_span - y)))
            Abilities_Add(b, -1);
    }
}

busyo_houroku_kijun Busyo_Houroku_Kijun(uint16_t experience, uint32_t kokudaka_man) {
    // Taken at full width: e x e x K passes 32 bits once experience is high.
    const uint64_t base = static_cast<uint64_t>(experience) * experience * kokudaka_man;
    busyo_houroku_kijun k;
    k.low = static_cast<uint32_t>(std::clamp<uint64_t>(base / kLowBunbo, kLowMin, BUSYO_HOUROKU_MAX));
    k.high = static_cast<uint32_t>(std::clamp<uint64_t>(base / kHighBunbo, kHighMin, BUSYO_HOUROKU_MAX));
    return k;
}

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

void Busyo_SamuraiDaisyou_Houroku_Set() {
    // Stipends move no castle: every lord's kokudaka is summed in one pass.
    static std::array<uint32_t, BUSHO_MAX> koku;
    Siro_KokudakaJousyu_Ichiran(koku);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) != 1 || b.mibun != MIBUN_SYUKUSYOU)
            continue;
        const uint32_t k = koku[g];
        b.stipend = static_cast<int32_t>(std::min<uint32_t>(k / 1000 * 1000, BUSYO_HOUROKU_MAX));
    }
}
