/*
 * Turns true figures into what the player is shown: grades from 0 to 5 for abilities and loyalty,
 * and troop estimates rounded up to hundreds. Suiteiti_Syokika_Run moves through the start-of-game
 * stages one call at a time, driven by suiteiti_syokika_dankai. The Kousin functions re-roll the
 * troop estimates later. Every random part comes from Ransuu. Dead generals are skipped in every
 * per-general pass except the reference-general draw.
 */
#include "data/suiteiti.h"

#include "core/busho.h"
#include "core/siro.h"
#include "core/suiteiti_syokika.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"

namespace {

// Draw ranges of the estimates, in percent of the figure.
constexpr int kCoarseBase = 80, kCoarseSpread = 71;  // 80 to 150 %
constexpr int kFineBase = 90, kFineSpread = 31;      // 90 to 120 %

// A general's draw weight is this value minus his reference count, and a raised count is capped at
// it.
constexpr int kReferenceWeightMax = 20;

}  // namespace

uint16_t Suuti_Hyaku_Kiriage(uint32_t value) {
    if (value < 100)
        value = 100;
    // An estimate beyond what the 16-bit field holds is shown as the largest it can hold.
    if (value > SUITEITI_MAX)
        return SUITEITI_MAX;
    // Rounds up to a hundred: 12,345 becomes 12,400. The clamp above keeps the result at or below
    // 65,500.
    return static_cast<uint16_t>((value + 99) / 100 * 100);
}

uint16_t Suiteiti_Keisan(uint16_t figure, int base, int spread) {
    const uint32_t percent = static_cast<uint32_t>(base + Ransuu(spread));
    // A figure of 1,000 with a draw that adds 25 gives 105 %, which is 1,050, shown as 1,100.
    return Suuti_Hyaku_Kiriage(figure * percent / 100);
}

void Suiteiti_Rank_Calc(int random_flag, uint8_t* grade, uint8_t value) {
    if (random_flag) {
        const int x = Ransuu(100);
        *grade = x < 18 ? 5 : x < 36 ? 4 : x < 54 ? 3 : x < 72 ? 2 : x < 91 ? 1 : 0;
        return;
    }
    // Bands of 20: a band of its own gives one grade, a band between two gives either at even odds.
    if (value > 200) {
        *grade = 0;
        return;
    }
    const int band = value <= 20 ? 0 : (value - 1) / 20;  // 0 for 0..20, 1 for 21..40, .. 9 for 181..200
    // Value 70 falls in band 3, so better is 3 and the odd band gives 3 or 4. Value 50 falls in
    // band 2 and gives 4 only.
    const int better = 5 - (band + 1) / 2;
    *grade = static_cast<uint8_t>(band % 2 == 1 ? better + Ransuu(2) : better);
}

void Suiteiti_Rank_Calc2(int random_flag, uint8_t* grade, uint8_t value) {
    Suiteiti_Rank_Calc(random_flag, grade, value);
}

int Suiteiti_Humei_Check(int16_t general) {
    // An inactive general is graded at random one time in ten, whatever his age.
    if (!Busyo_IsKatudou(general))
        return Ransuu(100) < 10 ? 1 : 0;
    const uint8_t age = Busyo_Nenrei_Get(general);
    const int x = Ransuu(100);
    if (age < 25 && x < 10)
        return 1;
    // Below 25 a draw under 10 counts; between 25 and 34 only a draw under 5 counts.
    return age < 35 && x < 5 ? 1 : 0;
}

void Busyo_NouryokuRank_Set() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.dead == 1)
            continue;
        // One flag covers all four abilities, so a general's grades are either all random or all
        // taken from his values.
        const int flag = Suiteiti_Humei_Check(g);
        Suiteiti_Rank_Calc(flag, &b.grade_valour, b.valour);
        Suiteiti_Rank_Calc(flag, &b.grade_leadership, b.leadership);
        Suiteiti_Rank_Calc(flag, &b.grade_strategy, b.strategy);
        Suiteiti_Rank_Calc(flag, &b.grade_politics, b.politics);
    }
}

void Busyo_TyuuseiRank_Set() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.dead == 1)
            continue;
        Suiteiti_Rank_Calc(Suiteiti_Humei_Check(g), &b.grade_loyalty, b.loyalty);
    }
}

void Suiteiti_Gaisan_Set() {
    for (busho& b : busho_table) {
        if (b.dead == 1)
            continue;
        b.heisuu_coarse = Suiteiti_Keisan(b.soldiers, kCoarseBase, kCoarseSpread);
        // At the start both estimates use the coarse range; only the update steps draw the fine
        // one from 90 to 120 %.
        b.heisuu_fine = Suiteiti_Keisan(b.soldiers, kCoarseBase, kCoarseSpread);
    }
    for (siro& s : siro_table) {
        s.heisuu_coarse = Suiteiti_Keisan(s.garrison, kCoarseBase, kCoarseSpread);
        s.heisuu_fine = Suiteiti_Keisan(s.garrison, kCoarseBase, kCoarseSpread);
    }
}

void Busyo_Suiteiti_Kousin() {
    for (busho& b : busho_table) {
        if (b.dead == 1)
            continue;
        b.heisuu_coarse = Suiteiti_Keisan(b.soldiers, kCoarseBase, kCoarseSpread);
        b.heisuu_fine = Suiteiti_Keisan(b.soldiers, kFineBase, kFineSpread);
    }
}

void Siro_Suiteiti_Kousin() {
    for (siro& s : siro_table) {
        s.heisuu_coarse = Suiteiti_Keisan(s.garrison, kCoarseBase, kCoarseSpread);
        s.heisuu_fine = Suiteiti_Keisan(s.garrison, kFineBase, kFineSpread);
    }
}

void Suiteiti_Kousin() {
    Busyo_Suiteiti_Kousin();
    Siro_Suiteiti_Kousin();
}

int Busyo_SansyouBusyo_Haibun() {
    // A count above 20 from the scenario counts as no weight rather than a negative one.
    int weight[BUSHO_MAX];
    int total = 0;
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const int count = busho_table[g].reference_count;
        weight[g] = count < kReferenceWeightMax ? kReferenceWeightMax - count : 0;
        total += weight[g];
    }
    if (total == 0)
        return 0;
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const int r = Ransuu(total);
        int sum = 0;
        int g = 0;
        // A weighted draw: weights 5, 0 and 3 total 8, and a draw of 6 passes the first (sum 5)
        // and lands on the third (sum 8).
        for (; g < BUSHO_MAX; ++g) {
            sum += weight[g];
            if (r < sum)
                break;
        }
        busho_table[i].reference_general = static_cast<int16_t>(g);
        busho& chosen = busho_table[g];
        int raised = chosen.reference_count + Ransuu(5);
        if (raised > kReferenceWeightMax)
            raised = kReferenceWeightMax;
        const int lost = raised - chosen.reference_count;
        chosen.reference_count = static_cast<uint8_t>(raised);
        // The weight drops by the same amount the count rose, so it stays 20 minus the count and
        // later draws favour less-referenced generals.
        weight[g] -= lost;
        total -= lost;
        // With no weight left, the generals after i keep their previous reference general, and the
        // result is 0.
        if (total == 0)
            return 0;
    }
    return 1;
}

int Suiteiti_Syokika_Run() {
    // Stage 0 only advances. Stages 1 to 4 each do one step, and the call after stage 4 resets the
    // counter and returns 1, so a full run takes six calls.
    switch (suiteiti_syokika_dankai) {
        case 0:
            break;
        case 1:
            Busyo_NouryokuRank_Set();
            break;
        case 2:
            Busyo_TyuuseiRank_Set();
            break;
        case 3:
            Busyo_SansyouBusyo_Haibun();
            break;
        case 4:
            Suiteiti_Gaisan_Set();
            break;
        default:
            suiteiti_syokika_dankai = 0;
            return 1;
    }
    ++suiteiti_syokika_dankai;
    // The counter is read after its increment: 20 after stage 0, 100 after stage 4.
    suiteiti_syokika_percent = static_cast<int16_t>(suiteiti_syokika_dankai * 20);
    return 0;
}
