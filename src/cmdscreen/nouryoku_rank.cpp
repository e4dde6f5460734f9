// Ability grades.
#include "cmdscreen/nouryoku_rank.h"

#include <cstdio>
#include <cstring>

#include "core/busho.h"
#include "core/id_check.h"

namespace {

// The lower bounds (exclusive) of grades Ａ to Ｅ.
constexpr uint8_t kRankBounds[] = {200, 160, 120, 80, 40};
// Indexed by grade, so the letter of grade g is kRankLetters[g]; the sixth, Ｆ, has no bound and is
// what a value that passes no bound gets.
constexpr const char* kRankLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};
constexpr int8_t kRankLast = 5;

// Kind 0 reads valour, 1 leadership, 2 strategy, and any other kind politics; Nouryoku_Rank_Draw
// rejects kinds of 4 and up before calling.
uint8_t Ability(const busho& b, uint8_t kind) {
    switch (kind) {
        case 0:
            return b.valour;
        case 1:
            return b.leadership;
        case 2:
            return b.strategy;
        default:
            return b.politics;
    }
}

}  // namespace

// Tests the bounds from the highest down and returns the first one the value strictly exceeds,
// e.g. 200 fails 200 but passes 160, so Ｂ (1); 40 passes none, so Ｆ (5).
int8_t Nouryoku_Rank_Get(uint8_t value) {
    for (int8_t r = 0; r < kRankLast; ++r) {
        if (value > kRankBounds[r])
            return r;
    }
    return kRankLast;
}

void Nouryoku_Rank_Draw(char* text, int16_t general, uint8_t kind, int8_t grade) {
    if (grade >= 0 && grade <= kRankLast) {
        // Copies kNouryokuRankTextBytes bytes of the letter's string, not a NUL-terminated copy.
        std::memcpy(text, kRankLetters[grade], kNouryokuRankTextBytes);
        return;
    }
    if (grade != kNouryokuRankSuuji || kind >= kNouryokuKindCount)
        return;
    if (!Busho_Check(general, "Nouryoku_Rank_Draw"))
        return;
    // Three bytes hold two characters and the NUL, enough for 255 / 10 = 25; valour 87 writes "
    // 8".
    std::snprintf(text, kNouryokuRankTextBytes, "%2d", Ability(busho_table[general], kind) / 10);
}
