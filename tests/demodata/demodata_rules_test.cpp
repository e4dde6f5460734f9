// The demo scenarios seen through the game's own rules: each castle's holder code is the standing
// code the rules give its lord, every active general stands at a castle by both of the rules that
// place him, and the update phase's dominance pass and generals' pay and troops find the world as
// it is.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "demo_folder.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/busyo_seityou.h"
#include "update_rules/kuni_sihai.h"

namespace demo_test {
namespace {

class DemoRules : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const ScenarioFiles s = Scenario_Read(GetParam());
        ASSERT_EQ(s.generals.size(), size_t{BUSHO_MAX});
        ASSERT_EQ(s.castles.size(), size_t{SIRO_MAX});
        Table_Registry_ResetAll();
        std::memcpy(busho_table, s.generals.data(), sizeof busho_table);
        std::memcpy(bushog_table, s.groups.data(), sizeof bushog_table);
        std::memcpy(siro_table, s.castles.data(), sizeof siro_table);
        std::memcpy(daimyouk_table, s.houses.data(), sizeof daimyouk_table);
        ASSERT_EQ(s.provinces.size(), size_t{KUNI_MAX});
        std::memcpy(kuni_table, s.provinces.data(), sizeof kuni_table);
    }
};

// Every province's ruler is the one the dominance rule gives, its governor (if any) a chief
// retainer of that house, and no chief retainer governs nothing: the full pass changes nothing.
TEST_P(DemoRules, DominancePassChangesNothing) {
    std::vector<kuni> provinces(std::begin(kuni_table), std::end(kuni_table));
    std::vector<busho> generals(std::begin(busho_table), std::end(busho_table));
    std::vector<siro> castles(std::begin(siro_table), std::end(siro_table));
    int governed = 0;
    for (const kuni& k : kuni_table) {
        if (k.governor != BUSHO_NONE) {
            ++governed;
            ASSERT_TRUE(Busho_Id_Valid(k.governor));
            EXPECT_EQ(busho_table[k.governor].house, k.dominant_house);
            EXPECT_EQ(busho_table[k.governor].mibun, MIBUN_KAROU);
        }
    }
    EXPECT_GT(governed, 0);
    Kuni_Sihai_Keisan();
    for (int p = 0; p < KUNI_MAX; ++p) {
        EXPECT_EQ(kuni_table[p].dominant_house, provinces[p].dominant_house) << "province " << p;
        EXPECT_EQ(kuni_table[p].governor, provinces[p].governor) << "province " << p;
    }
    for (int g = 0; g < BUSHO_MAX; ++g) {
        EXPECT_EQ(busho_table[g].mibun, generals[g].mibun) << "general " << g;
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        EXPECT_EQ(siro_table[c].holder_code, castles[c].holder_code) << "castle " << c;
    }
}

TEST_P(DemoRules, HolderCodesAreTheLordsStandingCodes) {
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = siro_table[c];
        ASSERT_TRUE(Busho_Id_Valid(castle.lord)) << "castle " << c;
        EXPECT_EQ(static_cast<uint8_t>(castle.holder_code), Busyo_Mibun_Get(castle.lord)) << "castle " << c;
    }
}

TEST_P(DemoRules, ActiveGeneralsStandAtTheCastleBothPlacementRulesGive) {
    for (int g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(static_cast<int16_t>(g))) {
            continue;
        }
        const int16_t castle = Busyo_Siro_Get(static_cast<int16_t>(g));
        EXPECT_TRUE(Siro_Id_Valid(castle)) << "general " << g;
        EXPECT_EQ(Busyo_Genzaiti_Get(static_cast<int16_t>(g)), castle) << "general " << g;
    }
}

// The generals start as the turn's generals' step leaves them: every captain is paid at least the
// pay floor (the least stipend that keeps a new man's loyalty target from falling), and the step run
// on the written tables pays no senior general otherwise, gives every active general the soldier
// maximum he already has and cuts no one's soldiers.
TEST_P(DemoRules, GeneralsStartAsTheGeneralsStepLeavesThem) {
    const int32_t floor = static_cast<int32_t>(Busyo_Houroku_Kijun(0, 0).low);
    const std::vector<busho> written(std::begin(busho_table), std::end(busho_table));
    Busyo_SamuraiDaisyou_Houroku_Set();
    Busyo_Heisuu_Kousin();
    // Each fault counted by kind, the first of each named.
    struct fault {
        const char* what;
        int count = 0;
        std::string first;
    };
    fault faults[] = {{"captains paid below the floor", 0, ""},
                      {"stipends the step changes", 0, ""},
                      {"soldier maximums the step changes", 0, ""},
                      {"soldiers above the maximum", 0, ""}};
    int captains = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g)) {
            continue;
        }
        const busho& was = written[static_cast<size_t>(g)];
        const busho& now = busho_table[g];
        captains += was.mibun == MIBUN_SAMURAI;
        const bool underpaid = was.mibun == MIBUN_SAMURAI && was.stipend < floor;
        const bool over = was.soldiers > now.soldier_limit;
        const bool found[] = {underpaid, now.stipend != was.stipend, now.soldier_limit != was.soldier_limit,
                              over};
        for (size_t k = 0; k < std::size(faults); ++k) {
            if (found[k] && faults[k].count++ == 0) {
                faults[k].first = "general " + std::to_string(g) + " of standing " +
                                  std::to_string(was.mibun) + ": stipend " + std::to_string(was.stipend) +
                                  ", soldiers " + std::to_string(was.soldiers) + " of " +
                                  std::to_string(was.soldier_limit) + ", the step's maximum " +
                                  std::to_string(now.soldier_limit);
            }
        }
    }
    EXPECT_GT(captains, 0);
    for (const fault& f : faults) {
        EXPECT_EQ(f.count, 0) << f.what << ", the first " << f.first;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DemoRules, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "rhgs" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace demo_test
