// The generals' lives decided each turn: deaths by illness or old age, sudden deaths, illness, and
// the generals who enter play. Step 12 shows them; the final-battle set-up runs them silently.
#include "update_rules/busyo_sibou.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kTurnNenmatu = 0;  // the first turn of a year
constexpr uint8_t kSaikouNenrei = 99;
constexpr int kByousiRisk = 4;  // percent a year past the life span
constexpr int8_t kKyuusiKakuritu = 10;
constexpr int kByoukiBunbo = 10'000;
constexpr int kByoukiSaidai = 6;      // turns of illness at most
constexpr uint8_t kByoukiKihon = 16;  // an illness is stored as this plus its turns

// Illness turns stored with their mark.
uint8_t Byouki_Turns(uint8_t value) {
    return value >= kByoukiKihon ? static_cast<uint8_t>(value - kByoukiKihon) : value;
}

}  // namespace

bool Busyo_Byousi_Hantei(int16_t general) {
    if (!Busho_Id_Valid(general) || Busyo_IsKatudou(general) != 1 || busho_table[general].fixed_class >= 0)
        return false;
    const int age = Busyo_Nenrei_Get(general);
    const int life = busho_table[general].life_span;
    const int d = plat::rand_next() % 100;
    if (age == kSaikouNenrei)
        return true;
    return age > life && d < kByousiRisk * (age - life);
}

bool Busyo_Kyuusi_Hantei(int16_t general) {
    if (!Busho_Id_Valid(general) || Busyo_IsKatudou(general) != 1 || busho_table[general].fixed_class >= 0)
        return false;
    const busho& b = busho_table[general];
    // The first term is taken modulo 100,000, so it is the draw itself.
    const int r1 = plat::rand_next() % 100'000;
    const int r2 = plat::rand_next() % 10;
    const int r = r1 + r2 + 15;
    const int x =
        (static_cast<int>(sys.year) - b.birth_year + 100 - b.life_span) * (Byouki_Turns(b.illness) + 1);
    return r < x && Kakuritu_Hantei(kKyuusiKakuritu) == 1;
}

bool Busyo_Byouki_Hantei(int16_t general) {
    if (!Busho_Id_Valid(general) || Busyo_IsKatudou(general) != 1 || busho_table[general].fixed_class >= 0)
        return false;
    const int chance = Busyo_Nenrei_Get(general) + 50 - busho_table[general].life_span;
    return plat::rand_next() % kByoukiBunbo < chance;
}

void Busyo_Byouki_Exec(int16_t general) {
    if (!Busho_Check(general, "Busyo_Byouki_Exec"))
        return;
    busho& b = busho_table[general];
    const int loss = plat::rand_next() % 2;
    b.life_span = static_cast<uint8_t>(std::max(b.life_span - loss, 0));
    const int d1 = plat::rand_next() % 2;
    const int d2 = plat::rand_next() % 2;
    const int v = std::min(Byouki_Turns(b.illness) + 1 + d1 + d2, kByoukiSaidai);
    b.illness = static_cast<uint8_t>(kByoukiKihon + v);
}

void Busyo_Toujou_Check() {
    if (sys.turn != kTurnNenmatu)
        return;
    for (int16_t g = 0; g <= BUSYO_TOUJOU_SAIGO; ++g) {
        busho& b = busho_table[g];
        if (b.dead != 0 || sys.year < b.appear_year)
            continue;
        b.appeared = 1;
        if (b.residence == SIRO_NONE && b.serving_castle == SIRO_NONE)
            b.absent = 1;
    }
}
