// The dates and the progress of the final great battle's set-up.
#include "flow_rules/kessen_kigen.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "platform/random.h"

namespace {

// The split lies at least these five years ahead, plus a tenth of what the head's age lacks to
// kFullAge. kFullAge is also the age taken when the house or its head fails its check, so that
// case adds nothing.
constexpr int kSplitYears = 5;
constexpr int kFullAge = 100;
// The new time limit falls this many years after the split date, on the split turn.
constexpr int kTimeLimitYears = 20;
constexpr int kTurns = 6;
// On turns up to 3, each castle's harvest rate gets this step from Atai_Kasan, with kHarvestMax as
// the cap.
constexpr uint8_t kHarvestStep = 25;
constexpr uint8_t kHarvestMax = 250;
constexpr uint8_t kHiddenGradeMax = 100;
// A marriage counter ripens only while it is 1 to 254: 0 is left alone and 255 stops it.
constexpr uint8_t kMarriageMax = 254;

// Five steps a year, as the please-wait line has always counted.
int32_t Sinkou_T(int year, int turn) {
    // For example, year 1560 turn 2 gives 7802. Differences of these values measure the silent
    // run.
    return 5 * year + turn;
}

}  // namespace

// Example: in 1560 a head born 1520 is 41, so the split is 1560 + 5 + 59/10 = 1570. A head aged
// 121 gives -21/10 = -2 (truncated), so the split is 1563. The turn is drawn from 0 to 5.
void Kessen_Hiduke_Keisan(int8_t house, uint16_t* year, uint8_t* turn) {
    const int y = sys.year;
    int age = kFullAge;
    if (Daimyouk_Check(house, "Kessen_Hiduke_Keisan") &&
        Busho_Check(daimyouk_table[house].head, "Kessen_Hiduke_Keisan"))
        age = y - busho_table[daimyouk_table[house].head].birth_year + 1;
    // A head with no birth year (an age past 150) would put the split at or before today and the
    // silent years would never end: the split is at least a year away.
    const int split = std::max(y + kSplitYears + (kFullAge - age) / 10, y + 1);
    *year = static_cast<uint16_t>(std::min(split, static_cast<int>(UINT16_MAX)));
    *turn = static_cast<uint8_t>(plat::rand_next() % kTurns);
}

void Kessen_Kigen_Set(int8_t house_x, int8_t house_y) {
    kessen_settei_rec& k = kessen_settei;
    k.house_x = static_cast<uint8_t>(house_x);
    k.house_y = static_cast<uint8_t>(house_y);
    // The names are zeroed first, so an invalid house leaves an empty name rather than what the
    // record held before.
    std::memset(k.name_x, 0, sizeof k.name_x);
    std::memset(k.name_y, 0, sizeof k.name_y);
    k.head_x = BUSHO_NONE;
    if (Daimyouk_Id_Valid(house_x)) {
        k.head_x = daimyouk_table[house_x].head;
        Namae_Text_Get(NAMAE_BUSHO, k.head_x, k.name_x);
    }
    if (Daimyouk_Id_Valid(house_y))
        Namae_Text_Get(NAMAE_BUSHO, daimyouk_table[house_y].head, k.name_y);
    k.start_year = sys.year;
    k.start_turn = sys.turn;
    Kessen_Hiduke_Keisan(house_x, &k.split_year, &k.split_turn);
    // The limit is held to UINT16_MAX so that a late split year cannot wrap.
    sys.limit_year =
        static_cast<uint16_t>(std::min(k.split_year + kTimeLimitYears, static_cast<int>(UINT16_MAX)));
    sys.limit_turn = k.split_turn;
    k.years = static_cast<uint8_t>(std::min(k.split_year - k.start_year, static_cast<int>(UINT8_MAX)));
}

uint8_t Kessen_Sinkou_Get() {
    const kessen_settei_rec& k = kessen_settei;
    const int32_t start = Sinkou_T(k.start_year, k.start_turn);
    // Held to at least 1 so that a split on the start step cannot divide by zero. Example: start
    // 7802, split 7854 (1570 turn 4) gives 52 steps; 1565 turn 0 is 7825, so 23*100/52 = 44
    // percent.
    const int32_t whole = std::max(Sinkou_T(k.split_year, k.split_turn) - start, 1);
    const int32_t percent = (Sinkou_T(sys.year, sys.turn) - start) * 100 / whole;
    // The clamp gives 0 before the start and 100 past the split.
    return static_cast<uint8_t>(std::clamp(percent, 0, 100));
}

bool Kessen_Bunretu_Toutatu() {
    const kessen_settei_rec& k = kessen_settei;
    return sys.year > k.split_year || (sys.year == k.split_year && sys.turn >= k.split_turn);
}

// Every row of each table is cleared, whether or not its id is in use.
void Kessen_Work_Clear() {
    for (kuni& p : kuni_table) {
        p.heavy_rain = p.typhoon = p.drought = p.fine_weather = 0;
        p.bad_harvest = p.famine = p.epidemic = p.castle_epidemic = 0;
        p.heavy_snow = p.unrest = 0;
        p.closed = 0;
        p.sea_closed = 0;
    }
    for (siro& s : siro_table) {
        s.harvest_rate = 0;
        s.economy_mark = 0;
        s.confusion_mark = 0;
        s.levy_strain = 0;
        s.tax_strain = 0;
        s.uprising_turns = 0;
        s.sect_uprising_turns = 0;
        s.recruited = s.guns_bought = s.ships_built = s.works_done = s.provisions_bought = 0;
        s.plot_done = 0;
    }
    for (busho& b : busho_table) {
        b.illness = 0;
        b.limit_lock = 0;
        b.station_plot_mark = 0;
        b.plot_mark = 0;
    }
    for (bushog& g : bushog_table)
        g.outside_step_mark = 0;
    for (daimyouk& d : daimyouk_table)
        d.fief_change_count = 0;
    sys.encirclement_count = 0;
    sys.shogunate_counter = 0;
}

void Kessen_TurnCount_Kousin() {
    const uint8_t turn = sys.turn;
    // Bad harvest and famine marks last until turn 1 of the next year.
    if (turn == 1) {
        for (kuni& p : kuni_table)
            p.bad_harvest = p.famine = 0;
    }
    for (siro& s : siro_table) {
        if (turn <= 3)
            Atai_Kasan(&s.harvest_rate, kHarvestStep, kHarvestMax);
        else if (turn == 5)
            s.harvest_rate = 0;
    }
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        Atai_Gensan(&b.wait_count, 1);
        Atai_Gensan(&b.exclusion_count, 1);
        // The chance rises only when Busyo_IsKatudou returns exactly 1, and stops at 100.
        if (Busyo_IsKatudou(g) == 1 && b.hidden_grade_chance < kHiddenGradeMax)
            ++b.hidden_grade_chance;
    }
    for (bushog& g : bushog_table) {
        Atai_GensanKagen_Char(&g.wait_count, 1, 0);
        Atai_Gensan(&g.wait_count2, 1);
    }
    for (int j = 0; j < DAIMYOUK_MAX; ++j) {
        daimyouk& d = daimyouk_table[j];
        // Each pair is visited once, with j below k. The forward entry drives the change; the
        // mirrored entry is raised whenever the forward one is, even from 0, and is held at 255.
        for (int k = j + 1; k < DAIMYOUK_MAX; ++k) {
            uint8_t& m = d.kankei[k].marriage;
            if (m >= 1 && m <= kMarriageMax) {
                ++m;
                uint8_t& back = daimyouk_table[k].kankei[j].marriage;
                back = static_cast<uint8_t>(std::min(back + 1, 255));
            }
        }
        Atai_Gensan(&d.fall_count, 1);
        Slot30_Kigen_Gensan(d.naiou);
    }
}
