// The armaments turn of a computer house: the posture, the order of its sub-decisions, what the
// temple sect and a house without money do, and the work records every sub-decision leaves as
// it found them.
#include "ai_phase/sikou_gunbi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "ai_phase/sikou_gunsen.h"
#include "ai_phase/sikou_huon.h"
#include "ai_phase/sikou_husin.h"
#include "ai_phase/sikou_naiou.h"
#include "ai_phase/sikou_phase.h"
#include "ai_phase/sikou_teppou.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"

namespace {

class SikouGunbiTest : public GunbiSekaiTest {
protected:
    // Castles 0 (main) and 1 of the house in province 0, castle 2 of house 2 and castle 3 of
    // house 3 in province 1; castle 1 borders castle 2.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 4);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Castle(2, 1, kTeki);
        Fixture_Castle(3, 1, kTasya);
        Fixture_Link(0, 1);
        Fixture_Link(1, 2);
        Fixture_Rinkoku(0, 1);
    }
};

// No bloc, a bloc that borders by class, a bloc that borders nowhere, a bloc at the main castle;
// the map's cells name the hostile houses (a cell of another house naming house 2 counts).
TEST_F(SikouGunbiTest, PostureByBlocAndClass) {
    const struct {
        const char* name;
        int8_t cell_house;  // -1 no cell set
        uint8_t cell_value;
        uint8_t situation;
        bool main_link;
        uint8_t sisei;
    } cases[] = {
        {"no hostile bloc", -1, 0, 2, false, 0},
        {"bordering, superior", kTeki, kTeki, 0, false, 1},
        {"bordering, balanced", kTeki, kTeki, 1, false, 2},
        {"bordering, inferior", kTeki, kTeki, 2, false, 3},
        {"bordering, class out of range", kTeki, kTeki, 3, false, 0},
        {"bloc that borders no castle, inferior", kTasya + 5, kTasya, 2, false, 0},
        {"cell of another house naming the neighbour", 40, kTeki, 0, false, 1},
        {"at the main castle, superior", kTeki, kTeki, 0, true, 4},
        {"at the main castle, class out of range", kTeki, kTeki, 7, true, 4},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.cell_house >= 0)
            Keikaku().bloc_leader[c.cell_house] = c.cell_value;
        Keikaku().situation = c.situation;
        if (c.main_link)
            Fixture_Link(0, 2);
        EXPECT_EQ(Sikou_GunbiSisei_Get(kJike), c.sisei) << c.name;
        TearDown();
    }
}

// The order of every posture: works first but for the main castle's stationing in posture 4;
// betrayal work before ships in postures 0 and 1, after them in 2; recruiting, stationing and
// unrest only in 3 and 4, free ships only in 0 to 2.
TEST_F(SikouGunbiTest, OrderOfEveryPosture) {
    const std::vector<sikou_gunbi_step> expected[GUNBI_SISEI_MAX] = {
        {Sikou_Husin_Hyourou, Sikou_SiroBouryaku, Sikou_Tyouryaku, Sikou_Naiou, Sikou_Gunsen_Kenzou,
         Sikou_Gunsen_Kyuuyo},
        {Sikou_Husin_Hyourou, Sikou_SiroBouryaku, Sikou_Tyouryaku, Sikou_Naiou, Sikou_Gunsen_Kenzou,
         Sikou_Gunsen_Kyuuyo},
        {Sikou_Husin_Hyourou, Sikou_Tyouryaku, Sikou_SiroBouryaku, Sikou_Gunsen_Kenzou, Sikou_Gunsen_Kyuuyo,
         Sikou_Naiou},
        {Sikou_Husin_Hyourou, Sikou_Bosyuu, Sikou_Naiou, Sikou_Tyouryaku, Sikou_SiroBouryaku,
         Sikou_Tyuuryuu_Bouei, Sikou_Gunsen_Kenzou, Sikou_Huon},
        {Sikou_Tyuuryuu_Honjou, Sikou_Bosyuu, Sikou_Husin_Hyourou, Sikou_Gunsen_Kenzou, Sikou_Naiou,
         Sikou_Tyouryaku, Sikou_SiroBouryaku, Sikou_Huon},
    };
    for (int s = 0; s < GUNBI_SISEI_MAX; ++s) {
        std::vector<sikou_gunbi_step> got;
        for (const sikou_gunbi_step* step = gunbi_sisei_junban[s]; *step != nullptr; ++step)
            got.push_back(*step);
        EXPECT_EQ(got, expected[s]) << "posture " << s;
    }
}

// Whole turns with the recorder: the order the commands come in follows the posture, and the
// work records stand after the turn as they stood once the territory lists were built.
TEST_F(SikouGunbiTest, TurnOrderAndWorkRecordsKept) {
    const struct {
        bool bloc;
        uint8_t situation;
        bool main_link;
        std::vector<int> commands;
    } cases[] = {
        // Posture 0: works, then the plot.
        {false, 2, false, {13, 15}},
        // Posture 2: works, then the plot.
        {true, 1, false, {13, 15}},
        // Posture 3: works (13 provisions), recruiting (9), the plot (15) last of these three.
        {true, 2, false, {13, 9, 15}},
        // Posture 4: the main castle's stationing (22), recruiting, works, then the plot.
        {true, 2, true, {22, 9, 13, 15}},
        // Posture 1: works, then the plot; no recruiting.
        {true, 0, false, {13, 15}},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.bloc)
            Hostile(kTeki);
        Keikaku().situation = c.situation;
        if (c.main_link)
            Fixture_Link(0, 2);
        Keikaku().target_castles[0] = 2;
        siro_table[2].level = 1;
        siro_table[0].max_level = siro_table[0].level = 5;
        siro_table[1].max_level = siro_table[1].level = 5;
        siro_table[0].provisions = 100000;
        // Castle 1 short of provisions, its general free to recruit; an agent for the plot.
        busho& worker = General(10, kJike, 1, 90, 120);
        worker.soldiers = 100;
        worker.soldier_limit = 1000;
        busho& spare = General(11, kJike, 0, 10, 10);
        spare.sikou_busyo_kubun = 0;
        spare.soldiers = spare.soldier_limit = 500;
        siro_table[1].kokudaka = 50000;
        siro_table[1].town = 1000;
        Fixture_Gunbi_Kouho({10, 11});
        sys.firearms = 0;
        siji_sagyou.castle_list2[7] = 77;
        gamen_work.slider_max = 4321;
        Lists();
        siji_sagyou_rec before;
        std::memcpy(&before, &siji_sagyou, sizeof before);
        const gamen_work_rec work_before = gamen_work;
        Sikou_Gunbi_Main(kJike);
        EXPECT_EQ(Gunbi_Kiroku_Commands(), c.commands) << "situation " << int(c.situation);
        EXPECT_EQ(std::memcmp(&before, &siji_sagyou, sizeof before), 0);
        EXPECT_EQ(std::memcmp(&work_before, &gamen_work, sizeof work_before), 0);
        TearDown();
    }
}

// A house without money does nothing past its gun purchases, which find no candidate it could
// pay; the temple sect runs only its guns, works and plots and pays nothing for them.
TEST_F(SikouGunbiTest, NoMoneyAndTheTempleSect) {
    Hostile(kTeki);
    Keikaku().situation = 2;
    Keikaku().target_castles[0] = 2;
    siro_table[2].level = 1;
    busho& worker = General(10, kJike, 1, 90, 120);
    worker.soldiers = 100;
    worker.soldier_limit = 1000;
    Fixture_Gunbi_Kouho({10});
    sys.firearms = 1;
    Fixture_Purse(kJike, 50, 0);
    Sikou_Gunbi_Main(kJike);
    EXPECT_EQ(Gunbi_Kiroku_Commands(), (std::vector<int>{}));
    TearDown();

    SetUp();
    sys_joutai.acting_house = DAIMYOUK_JISYA;
    Fixture_House(DAIMYOUK_JISYA, 950, 5);
    Fixture_Province(2, 4, 6);
    Fixture_Group(30, BUSHOG_LORD, DAIMYOUK_JISYA, 950);
    busho& abbot = General(950, DAIMYOUK_JISYA, 5, 50, 150);
    abbot.group = 30;
    abbot.soldiers = abbot.soldier_limit = 5000;
    busho& agent = General(951, DAIMYOUK_JISYA, 5, 50, 150);
    agent.group = 30;
    Fixture_Castle(5, 2, DAIMYOUK_JISYA, 950, 30);
    Fixture_Castle(4, 2, kTeki);
    Fixture_Link(4, 5);
    siro_table[5].gun_production = 30;
    siro_table[5].max_level = 10;
    siro_table[4].level = 2;
    daimyouk_keikaku& k = Keikaku(DAIMYOUK_JISYA);
    std::ranges::fill(k.target_castles, SIRO_NONE);
    std::ranges::fill(k.bloc_leader, KEIKAKU_HOUSE_NONE);
    k.target_castles[0] = 4;
    k.bloc_leader[kTeki] = kTeki;
    k.situation = 2;
    Fixture_Purse(DAIMYOUK_JISYA, 50, 100000);
    sys.firearms = 1;
    Sikou_Gunbi_Main(DAIMYOUK_JISYA);
    // The plot is its only command; the guns and the works went to the tables directly.
    EXPECT_EQ(Gunbi_Kiroku_Commands(), (std::vector<int>{15}));
    EXPECT_EQ(busho_table[950].guns, 20);
    EXPECT_EQ(siro_table[5].level, 1);
    EXPECT_EQ(siro_table[5].provisions, 2000);
    EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].money, 100000);
    EXPECT_EQ(k.armaments_budget, 0u);
    EXPECT_EQ(k.cp_armaments, 0);
}

}  // namespace
