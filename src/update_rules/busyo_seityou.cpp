// Growth and ageing of the generals, the stipends that set their loyalty targets, the senior
// generals' pay (update step 12; the discontent sub-step is update/busyo_fuman.cpp).
#include "update_rules/busyo_seityou.h"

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

namespace {

constexpr uint8_t kAbilityMax = 255;
constexpr int kLevelKeiken = 100;  // experience a level needs, per level
constexpr int kSeityouYoyuu = 10;  // years short of his life span a general still grows
constexpr uint64_t kLowBunbo = 20'000;
constexpr uint64_t kHighBunbo = 10'000;
constexpr uint32_t kLowMin = 1'000;
constexpr uint32_t kHighMin = 2'000;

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

void Busyo_SamuraiDaisyou_Houroku_Set() {
    // Stipends move no castle: every lord's kokudaka is summed in one pass.
    std::array<uint32_t, BUSHO_MAX> koku{};
    Siro_KokudakaJousyu_Ichiran(koku);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) != 1 || b.mibun != MIBUN_SYUKUSYOU)
            continue;
        const uint32_t k = koku[g];
        b.stipend = static_cast<int32_t>(std::min<uint32_t>(k / 1000 * 1000, BUSYO_HOUROKU_MAX));
    }
}
