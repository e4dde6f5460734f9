#include "update_rules/busyo_rank.h"

#include "core/busho.h"
#include "core/id_check.h"
#include "data/suiteiti.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kKakusi = 255;  // the grade that hides the ability

// A grade drawn regardless of the value: 18 % each for grades 0 to 3, 19 % for 4, 9 % for 5.
uint8_t Random_Rank() {
    const int d = plat::rand_next() % 100;
    return d < 18 ? 0 : d < 36 ? 1 : d < 54 ? 2 : d < 72 ? 3 : d < 91 ? 4 : 5;
}

}  // namespace

void Busyo_NouryokuRank_Hyouka(int16_t general, uint8_t* grade, uint8_t value) {
    if (grade == nullptr || !Busho_Check(general, "Busyo_NouryokuRank_Hyouka"))
        return;
    if (*grade == kKakusi)
        return;
    if (plat::rand_next() % 100 < busho_table[general].hidden_grade_chance) {
        *grade = kKakusi;
        return;
    }
    if (Suiteiti_Humei_Check(general)) {
        *grade = Random_Rank();
        return;
    }
    // By bands of 20, one draw deciding where two grades meet: the start-of-game grading.
    Suiteiti_Rank_Calc(0, grade, value);
}
