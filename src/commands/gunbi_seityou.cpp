#include "commands/gunbi_seityou.h"

#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/id_check.h"
#include "data/kakuritu.h"

namespace {

constexpr int kKeikenRange = 4;
constexpr int kNouryokuRange = 10;
constexpr int kNouryokuAtari = 9;  // the remainder that gains a point
constexpr int kTaikiBase = 4;
constexpr int kTaikiRange = 7;
constexpr uint16_t kKeikenMax = 65535;

// The general, then each attached general in slot order: one draw each. An attached slot naming no
// general still takes its draw, so the count of draws stays one plus the filled slots.
template <typename Grow>
void Yoriki_Tomo(int16_t general, const char* where, Grow grow) {
    if (!Busho_Check(general, where))
        return;
    grow(busho_table[general], Ransuu);
    for (int16_t a : busho_table[general].attached) {
        if (a == BUSHO_NONE)
            continue;
        if (!Busho_Check(a, where)) {
            Ransuu(1);
            continue;
        }
        grow(busho_table[a], Ransuu);
    }
}

void Keiken(busho& b, int (*draw)(int)) {
    const int v = b.experience + draw(kKeikenRange);
    b.experience = static_cast<uint16_t>(v > kKeikenMax ? kKeikenMax : v);
}

void Nouryoku(uint8_t& value, int (*draw)(int)) {
    const int v = value + (draw(kNouryokuRange) == kNouryokuAtari ? 1 : 0);
    value = static_cast<uint8_t>(v >= NOURYOKU_ZOUKA_JOUGEN ? NOURYOKU_ZOUKA_JOUGEN : v);
}

}  // namespace

void Busyo_Keiken_Zouka(int16_t general) {
    Yoriki_Tomo(general, "Busyo_Keiken_Zouka", Keiken);
}

void Busyo_Nouryoku1_Zouka(int16_t general) {
    Yoriki_Tomo(general, "Busyo_Nouryoku1_Zouka",
                [](busho& b, int (*draw)(int)) { Nouryoku(b.politics, draw); });
}

void Busyo_Nouryoku2_Zouka(int16_t general) {
    Yoriki_Tomo(general, "Busyo_Nouryoku2_Zouka",
                [](busho& b, int (*draw)(int)) { Nouryoku(b.strategy, draw); });
}

void Busyo_Taiki_Kasan(int16_t general) {
    if (!Busho_Check(general, "Busyo_Taiki_Kasan"))
        return;
    busho& b = busho_table[general];
    const int v = b.exclusion_count + kTaikiBase + Ransuu(kTaikiRange);
    b.exclusion_count = static_cast<uint8_t>(v > TAIKI_JOUGEN ? TAIKI_JOUGEN : v);
}
