// The rules of generals, castles, groups and houses, the totals, the estimates and the court titles
// run over every house, castle, group and general of each demo scenario, and of tables filled with
// arbitrary bytes, under the sanitizers: whatever the records hold, no rule reads or writes outside
// a table. The demo scenarios are skipped while the demo data folder has not been written
// (scripts/demo writes build/demo).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kaibs.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "data/kansyoku.h"
#include "data/koyomi.h"
#include "data/namae_text.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/sort.h"
#include "data/suiteiti.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/demo_dir.h"
#include "support/hook_expect.h"

namespace {

class RulesDemoWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Table_Registry_ResetAll();
        Map_Dccf_Load();
        ASSERT_EQ(Scenario_Files_Read(GetParam()), 1);
        plat::rand_seed(1);
    }
};

void Every_Rule_Run() {
    char name[NAME_BUF_LEN];
    char text[NAMAE_TEXT_LEN];
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        Busyo_Siro_Get(g);
        Busyo_Syozoku_Get(-1, g);
        Busyo_Mibun_Get(g);
        Busyo_Kizoku_Get(3, g);
        Busyo_Kizoku_Get(0, g);
        Busyo_TaikyakuBunrui_Get(g);
        Busyo_TaikyakuBunrui2_Get(g);
        for (nouryoku_kind k : {NOURYOKU_BUYUU, NOURYOKU_SEIJI, NOURYOKU_TIBOU, NOURYOKU_TOUSOTU}) {
            EXPECT_GE(Busyo_Nouryoku_Keisan(k, g), Busyo_NouryokuYoriki_Get(k, g));
            Busyo_NouryokuRank_Get(k, g);
        }
        Busyo_YorikiHeisuu_Get(g);
        Busyo_TeppouJougen_Check(g);
        Busyo_FullName_Make(name, g);
        EXPECT_LE(std::strlen(name), 16u);
        for (int kind : {NAMAE_BUSHO, NAMAE_BUSHO_TUMERU}) {
            Namae_Text_Get(kind, g, text);
            EXPECT_LT(std::strlen(text), static_cast<size_t>(NAMAE_TEXT_LEN));
        }
        const uint8_t age = Busyo_Nenrei_Get(g);
        EXPECT_GE(age, 1);
        EXPECT_LE(age, 99);
        Busyo_NouryokuGoukei_Get(g);
        Busyo_GunjiNouryoku_Get(g);
        Busyo_NouryokuHyouka_Get(g);
        Busyo_Yakusyoku_Get(g);
        Busyo_Tousyu_Check(g);
        Siro_BuyuuMax_Get(g);
        Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, g);
        Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG_JOUSYU, g);
        // Court titles are asked for a house's generals only.
        if (busho_table[g].house != DAIMYOUK_NONE) {
            uint8_t classes[KANSYOKU_KAIKYUU_LIST_LEN];
            Kansyoku_KaikyuuList_Make(classes, g);
        }
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        Siro_Kati_Get(c);
        Siro_Name_Get(name, c);
        Namae_Text_Get(NAMAE_SIRO, c, text);
    }
    for (int16_t grp = 0; grp < BUSHOG_MAX; ++grp) {
        Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, grp);
        Namae_Text_Get(NAMAE_BUSHOG, grp, text);
        for (int8_t h = 0; h < DAIMYOUK_MAX; h += 7)
            Bushog_DaimyoukRinsetu_Check(h, grp);
    }
    for (int8_t h = 0; h < DAIMYOUK_MAX; ++h) {
        for (int kind = 0; kind <= 9; ++kind) {
            Siro_KokudakaGoukei_Calc(kind, h);
            Siro_KatiGoukei_Calc(kind, h);
            for (int8_t p = 0; p < KUNI_MAX; p += 8) {
                Kuni_KokudakaGoukei_Calc(kind, p, h);
                Kuni_KatiGoukei_Calc(kind, p, h);
            }
        }
        Daimyouk_Siro_Exists(h);
        Daimyouk_Busyo_Exists(h);
        Daimyouk_Saikyou_Busyo_Get(h);
        Daimyouk_TibouMax_Get(h, -1);
        Daimyouk_HonjouBuyuuMax_Get(h);
        Daimyouk_Kakaku_Check(h);
        Namae_Text_Get(NAMAE_DAIMYOUK, h, text);
        // ... and for a house with a head.
        if (daimyouk_table[h].head != BUSHO_NONE) {
            int16_t list[BUSHO_MAX];
            Kansyoku_KouhoList_Make(h, list);
            if (Kansyoku_Kanou_Check(h)) {
                EXPECT_NE(list[0], -1) << int(h);
            }
            Kansyoku_Sikou_Exec(h);
        }
        Map_KuniList_Make(0, h, 1);
    }
    Daimyouk_Top_Get();

    int16_t castles[SIRO_MAX], generals[BUSHO_MAX];
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        castles[c] = c;
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        generals[g] = g;
    Siro_KatiRandom_Sort(castles);
    Siro_KokudakaJoukaku_Sort(castles);
    Busyo_Senryoku_Sort(generals, 0);
    Busyo_Nouryoku_Sort(generals, 0);
    Busyo_NouryokuHouroku_Sort(generals, 1);
    Busyo_Seiji_Sort(generals);
    EXPECT_EQ(sort_kazu, -1);

    while (Suiteiti_Syokika_Run() == 0) {
    }
    Suiteiti_Kousin();
    for (const busho& b : busho_table) {
        if (b.dead == 1)
            continue;
        EXPECT_EQ(b.heisuu_coarse % 100, 0);
        EXPECT_GE(b.heisuu_fine, 100);
    }
    Koyomi_Nengou_Set(sys.year, sys.turn);
}

TEST_P(RulesDemoWorld, EveryRuleOverEveryRecord) {
    Every_Rule_Run();
}

TEST(RulesOverArbitraryRecords, NoRuleLeavesItsTables) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    for (uint32_t seed : {1u}) {
        Table_Registry_ResetAll();
        Fixture_Pattern(busho_table, seed);
        Fixture_Pattern(bushog_table, seed + 10);
        Fixture_Pattern(siro_table, seed + 20);
        Fixture_Pattern(kuni_table, seed + 30);
        Fixture_Pattern(daimyouk_table, seed + 40);
        Fixture_Pattern(kans_table, seed + 50);
        Fixture_Pattern(kaibs_table, seed + 60);
        Fixture_Pattern(sys, seed + 70);
        Fixture_Pattern(kuni_siro_range, seed + 80);
        // Two or more attached generals make every ability query open a ranking of its own inside
        // the rankings of all generals; a few such generals keep the test quick.
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (g % 64 != 0)
                busho_table[g].attached[1] = -1;
        }
        plat::rand_seed(seed);
        Every_Rule_Run();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RulesDemoWorld, ::testing::Values(1, 2, 3));

}  // namespace
