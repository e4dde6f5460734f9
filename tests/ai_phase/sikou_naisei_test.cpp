// The politics turn of a computer house: the order of its development commands by mode, its
// castle and general choices, its grouping and payment, its planned levy and tax, and what it
// hands on to the personnel decisions and from them to diplomacy and armaments.
#include "ai_phase/sikou_naisei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_phase.h"
#include "ai_plan/sikou_senryaku.h"
#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_world.h"
#include "core/debug_hook.h"
#include "core/sys.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

// What the recorder saw of one execution: the command, the general at the chosen row, the castle
// list's chosen castle and the castle set.
struct Kiroku {
    int command;
    int16_t general;
    int16_t castle;
    std::vector<int16_t> castles;
};
std::vector<Kiroku> kiroku;

template <int N>
void Record() {
    Kiroku k{N, Naisei_SentakuBusyo_Get(), SIRO_NONE, {}};
    if (N == 1 || N == 5)
        k.castle = Naisei_SentakuSiro_Get();
    for (int i = 0; i < siji_sagyou.castle_count2; ++i)
        k.castles.push_back(siji_sagyou.castle_list2[i]);
    kiroku.push_back(k);
}

void Recorder_Install() {
    kiroku.clear();
    sikou_calls.naisei_honjou_idou = Record<1>;
    sikou_calls.naisei_kaikon = Record<2>;
    sikou_calls.naisei_rakuiti = Record<3>;
    sikou_calls.naisei_kouzan = Record<4>;
    sikou_calls.naisei_tikkou = Record<5>;
    sikou_calls.naisei_heinou = Record<6>;
    sikou_calls.naisei_yasen = Record<7>;
    sikou_calls.naisei_munabetu = Record<8>;
}

// The commands recorded, a run of one command counted once.
std::vector<int> Commands() {
    std::vector<int> out;
    for (const Kiroku& k : kiroku) {
        if (out.empty() || out.back() != k.command)
            out.push_back(k.command);
    }
    return out;
}

class SikouNaiseiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Naisei_World(RANK_SENGOKU_DAIMYOU, 1000000, 200);
        Fixture_Keikaku(kIe, 100, 0, 0, 0, 1000000);
        sys.stage = 0;
        Recorder_Install();
    }
    void TearDown() override { Sikou_Calls_Reset(); }
};

// A castle and a general for every development command: mine at 11, land at 12, port at 13,
// town at 14; the separation runs at the main castle with the head.
void Every_Command() {
    Fixture_Mine(11, 0, 1000);
    siro_table[12].development = 6000;
    siro_table[13].port_level = 10;
    siro_table[14].town = 100;
    siro_table[14].max_town = 1000;
    Naisei_Busyo(201, 11, 200);
    Naisei_Busyo(202, 12, 200);
    Naisei_Busyo(203, 13, 200);
    Naisei_Busyo(204, 14, 200);
}

// The mode and the order of the development commands it runs, with no draw of its own.
TEST_F(SikouNaiseiTest, OrderByMode) {
    const struct {
        int8_t stage;
        bool bloc;
        int mode;
        std::vector<int> order;
    } cases[] = {
        {0, false, 0, {4, 6, 2, 3, 5}}, {0, true, 1, {4, 6, 5, 2, 3}}, {1, false, 1, {4, 6, 5, 2, 3}},
        {2, false, 2, {6, 5, 2, 3}},    {2, true, 2, {6, 5, 2, 3}},
    };
    for (const auto& c : cases) {
        SetUp();
        Every_Command();
        sys.stage = c.stage;
        if (c.bloc)
            daimyouk_table[kIe].keikaku.bloc_leader[7] = 7;
        EXPECT_EQ(Sikou_Naisei_Mode_Get(kIe), c.mode) << int{c.stage} << c.bloc;
        const uint32_t before = plat::rand_state();
        Sikou_Naisei_Kaihatu(kIe);
        EXPECT_EQ(Commands(), c.order) << int{c.stage} << c.bloc;
        // The choices draw nothing: every draw of the turn is an executor's.
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    }
}

// What the development share allows: none at 0; commands 4, 2 and 5 still run once it is spent
// (they are tested against the house's CP of the turn), while 6 and 3 need the share.
TEST_F(SikouNaiseiTest, DevelopmentShare) {
    const struct {
        uint8_t share;
        std::vector<int> order;
    } cases[] = {
        {0, {}},
        {3, {4, 2, 5}},
    };
    for (const auto& c : cases) {
        SetUp();
        Every_Command();
        daimyouk_keikaku& k = daimyouk_table[kIe].keikaku;
        k.cp_development = c.share;
        k.cp_personnel = 9;
        Sikou_Naisei_Kaihatu(kIe);
        EXPECT_EQ(Commands(), c.order) << int{c.share};
        EXPECT_EQ(k.cp_development, 0);
        EXPECT_EQ(k.cp_personnel, 9);
    }
}

// The development remainder goes to the personnel share (cap 255); the personnel turn hands half
// of its share, rounded down, to diplomacy and to armaments (each cap 255), none when it is 0.
TEST_F(SikouNaiseiTest, SharesHandedOn) {
    const struct {
        uint8_t development, personnel;
        uint8_t personnel_after;
    } kaihatu[] = {{10, 250, 255}, {5, 3, 8}, {0, 7, 7}};
    for (const auto& c : kaihatu) {
        Fixture_World_Reset();
        Fixture_House(kIe, BUSHO_NONE, SIRO_NONE);
        daimyouk_keikaku& k = Fixture_Keikaku(kIe, c.development, c.personnel);
        Sikou_Naisei_Kaihatu(kIe);
        EXPECT_EQ(k.cp_personnel, c.personnel_after) << int{c.development} << " " << int{c.personnel};
    }
    const struct {
        uint8_t personnel, diplomacy, armaments;
        uint8_t diplomacy_after, armaments_after;
    } jinji[] = {{7, 0, 0, 3, 3}, {1, 5, 6, 5, 6}, {10, 254, 0, 255, 5}, {0, 10, 10, 10, 10}};
    for (const auto& c : jinji) {
        daimyouk_keikaku& k = Fixture_Keikaku(kIe, 0, c.personnel, c.diplomacy, c.armaments);
        Sikou_Jinji_Main(kIe);
        EXPECT_EQ(k.cp_diplomacy, c.diplomacy_after) << int{c.personnel};
        EXPECT_EQ(k.cp_armaments, c.armaments_after) << int{c.personnel};
        EXPECT_EQ(k.cp_personnel, c.personnel);
    }
}

// The castle choices of the development commands.
TEST_F(SikouNaiseiTest, CastleChoices) {
    const auto none_chosen = [] {
        static std::array<int16_t, SIRO_LIST_MAX> chosen;
        chosen.fill(SIRO_NONE);
        return chosen;
    };
    const auto chosen_all_but = [](int16_t keep) {
        static std::array<int16_t, SIRO_LIST_MAX> chosen;
        chosen.fill(SIRO_NONE);
        int n = 0;
        for (int16_t c = 10; c < 25; ++c) {
            if (c != keep)
                chosen[n++] = c;
        }
        return chosen;
    };
    const auto rates = [](uint8_t rate) {
        for (int16_t c = 10; c < 25; ++c)
            siro_table[c].separation_rate = rate;
    };
    const auto role1_lord = [](int16_t general, std::initializer_list<int16_t> castles) {
        Naisei_Busyo(general, castles.begin()[0]).sikou_busyo_kubun = 1;
        for (int16_t c : castles)
            siro_table[c].lord = general;
    };
    const struct {
        const char* name;
        std::function<void()> setup;
        std::function<int16_t()> choose;
        int16_t expected;
    } cases[] = {
        {"mine at 95% of its maximum", [] { Fixture_Mine(11, 950, 1000); },
         [] { return Sikou_KouzanSiro_Select(kIe); }, 11},
        {"mine above 95%", [] { Fixture_Mine(11, 951, 1000); }, [] { return Sikou_KouzanSiro_Select(kIe); },
         SIRO_NONE},
        {"greatest mine maximum",
         [] {
             Fixture_Mine(11, 0, 1000);
             Fixture_Mine(15, 0, 2000);
         },
         [] { return Sikou_KouzanSiro_Select(kIe); }, 15},
        {"mine tie to the lowest id",
         [] {
             Fixture_Mine(16, 0, 2000);
             Fixture_Mine(15, 0, 2000);
         },
         [] { return Sikou_KouzanSiro_Select(kIe); }, 15},
        {"developable 5000", [] { siro_table[12].development = 5000; },
         [] { return Sikou_KaikonSiro_Select(kIe); }, 12},
        {"developable 4999", [] { siro_table[12].development = 4999; },
         [] { return Sikou_KaikonSiro_Select(kIe); }, SIRO_NONE},
        {"greatest developable",
         [] {
             siro_table[12].development = 5000;
             siro_table[20].development = 7000;
         },
         [] { return Sikou_KaikonSiro_Select(kIe); }, 20},
        {"port level 0", [] { siro_table[13].port_level = 0; }, [] { return Sikou_TikkouSiro_Select(kIe); },
         13},
        {"port level 199", [] { siro_table[13].port_level = 199; },
         [] { return Sikou_TikkouSiro_Select(kIe); }, 13},
        {"port level 200", [] { siro_table[13].port_level = 200; },
         [] { return Sikou_TikkouSiro_Select(kIe); }, SIRO_NONE},
        {"no port", [] {}, [] { return Sikou_TikkouSiro_Select(kIe); }, SIRO_NONE},
        {"single remaining castle untested",
         [] {
             siro_table[14].town = 1000;
             siro_table[14].max_town = 1000;
         },
         [&] { return Sikou_RakuitiSiro_Select(kIe, chosen_all_but(14)); }, 14},
        {"town below its maximum less 10%",
         [] {
             siro_table[13].town = 900;
             siro_table[13].max_town = 1000;
             siro_table[14].town = 899;
             siro_table[14].max_town = 1000;
         },
         [&] { return Sikou_RakuitiSiro_Select(kIe, none_chosen()); }, 14},
        {"separation at rank x 15 + 10 kept",
         [&] {
             daimyouk_table[kIe].rank = RANK_SYUGODAI;
             rates(41);
             siro_table[17].separation_rate = 40;
         },
         [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); }, 17},
        {"separation above rank x 15 + 10 dropped",
         [&] {
             daimyouk_table[kIe].rank = RANK_SYUGODAI;
             rates(41);
         },
         [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); }, SIRO_NONE},
        {"the main castle first", [] {}, [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); },
         kHonjou},
        {"the main-force lords' castles by rate",
         [&] {
             rates(10);
             role1_lord(205, {15, 20});
             siro_table[20].separation_rate = 30;
             siro_table[15].separation_rate = 45;
             siro_table[kHonjou].separation_step = -1;
         },
         [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); }, 15},
        {"the head's castles below 50",
         [&] {
             rates(55);
             siro_table[18].separation_rate = 45;
             siro_table[kHonjou].separation_step = -1;
         },
         [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); }, 18},
        {"the head's castles below 80",
         [&] {
             rates(55);
             siro_table[19].separation_rate = 58;
             siro_table[kHonjou].separation_step = -1;
         },
         [&] { return Sikou_HeinouSiro_Select(kIe, none_chosen()); }, 19},
    };
    for (const auto& c : cases) {
        SetUp();
        c.setup();
        EXPECT_EQ(c.choose(), c.expected) << c.name;
    }
}

// Interior castles lead only to the house's own, safe castles to its own or its friends'; an
// unowned neighbour makes a castle neither.
TEST_F(SikouNaiseiTest, InteriorAndSafeCastles) {
    Fixture_Province(4, 30, 32);
    Fixture_Castle(30, 4, DAIMYOUK_NONE);
    Fixture_House(2, BUSHO_NONE, SIRO_NONE);
    Fixture_Castle(31, 4, 2);
    Fixture_Kankei(kIe, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Link(12, 30);
    Fixture_Link(13, 31);
    Fixture_Link(14, 15);
    std::array<int16_t, SIRO_LIST_MAX> naibu;
    std::array<int16_t, SIRO_LIST_MAX> anzen;
    Sikou_NaibuSiro_List(kIe, naibu);
    Sikou_AnzenSiro_List(kIe, anzen);
    const auto has = [](const std::array<int16_t, SIRO_LIST_MAX>& l, int16_t c) {
        return std::find(l.begin(), l.end(), c) != l.end();
    };
    EXPECT_FALSE(has(naibu, 12));
    EXPECT_FALSE(has(anzen, 12));
    EXPECT_FALSE(has(naibu, 13));
    EXPECT_TRUE(has(anzen, 13));
    EXPECT_TRUE(has(naibu, 14));
    EXPECT_TRUE(has(anzen, 14));
}

// The executing general: standing at the castle, or at the main castle when the castle is its
// neighbour; the best politics (the worst for command 6), the lowest id among equals.
TEST_F(SikouNaiseiTest, ExecutingGeneral) {
    const struct {
        const char* name;
        std::function<void()> setup;
        int command;
        int16_t castle;
        int16_t expected;
    } cases[] = {
        {"at the castle", [] { Naisei_Busyo(202, 13, 150); }, 5, 12, 201},
        {"at the main castle next to it",
         [] {
             Fixture_Link(kHonjou, 12);
             Naisei_Busyo(203, kHonjou, 120);
         },
         5, 12, 203},
        {"not next to the main castle", [] { Naisei_Busyo(203, kHonjou, 120); }, 5, 12, 201},
        {"tie to the lowest id", [] { Naisei_Busyo(199, 12, 100); }, 5, 12, 199},
        {"command 6: the worst politics", [] { Naisei_Busyo(206, 12, 40); }, 6, 12, 206},
        {"nobody there", [] {}, 5, 16, BUSHO_NONE},
    };
    for (const auto& c : cases) {
        SetUp();
        Naisei_Busyo(201, 12, 100);
        c.setup();
        std::array<int16_t, KUNI_SIRO_LIST_MAX> group;
        group.fill(SIRO_NONE);
        group[0] = c.castle;
        EXPECT_EQ(Naisei_JikkkouBusyo_Select(c.command, kIe, group, NAISEI_SENTAKU_SIRO), c.expected)
            << c.name;
    }
    Expect_Hook("関数「Naisei_JikkkouBusyo_Select」への引数が間違っています。");
    std::array<int16_t, KUNI_SIRO_LIST_MAX> group;
    group.fill(SIRO_NONE);
    group[0] = 12;
    EXPECT_EQ(Naisei_JikkkouBusyo_Select(5, kIe, group, 2), BUSHO_NONE);
}

// A group of castles of one province when the house can pay it; else its first castle alone when
// the shares pay one; else nothing, the list left as it was.
TEST_F(SikouNaiseiTest, GroupingWithCost) {
    const struct {
        const char* name;
        uint8_t cp_of_turn;
        uint8_t share;
        int16_t size;
        std::vector<int16_t> left;
    } cases[] = {
        {"the whole province", 200, 5, 2, {20}},
        {"the first castle alone", 1, 5, 1, {12, 20}},
        {"nothing paid", 1, 0, 0, {11, 12, 20}},
    };
    for (const auto& c : cases) {
        SetUp();
        daimyouk_table[kIe].keikaku.command_points = c.cp_of_turn;
        daimyouk_table[kIe].keikaku.cp_development = c.share;
        std::array<int16_t, SIRO_LIST_MAX> list;
        list.fill(SIRO_NONE);
        list[0] = 11;
        list[1] = 12;
        list[2] = 20;
        std::array<int16_t, KUNI_SIRO_LIST_MAX> group;
        EXPECT_EQ(Sikou_KuniSiroCost_Split(kIe, group, list, 3, 3), c.size) << c.name;
        std::vector<int16_t> left(list.begin(), std::find(list.begin(), list.end(), SIRO_NONE));
        EXPECT_EQ(left, c.left) << c.name;
    }
}

// How many castles commands 6 and 3 plan from the share: 7 / 4 gives one castle of 6; a share of
// 2 gives two castles of 3, each paid from the share.
TEST_F(SikouNaiseiTest, GroupedCommandsPlanFromTheShare) {
    Naisei_Busyo(201, 14, 100);
    Naisei_Busyo(202, 15, 100);
    daimyouk_table[kIe].keikaku.cp_development = 7;
    Sikou_Heinou_Jikkou(kIe);
    ASSERT_EQ(kiroku.size(), 1u);
    EXPECT_EQ(kiroku[0].castles, (std::vector<int16_t>{kHonjou}));
    EXPECT_EQ(kiroku[0].general, kTousyu);
    EXPECT_EQ(busho_table[kTousyu].acted, 1);

    SetUp();
    Naisei_Busyo(201, 14, 100);
    Naisei_Busyo(202, 15, 100);
    for (int16_t c : {14, 15}) {
        siro_table[c].town = 10;
        siro_table[c].max_town = 100;
    }
    daimyouk_table[kIe].keikaku.cp_development = 2;
    Sikou_Rakuiti_Jikkou(kIe);
    ASSERT_EQ(kiroku.size(), 2u);
    EXPECT_EQ(kiroku[0].castles, (std::vector<int16_t>{14}));
    EXPECT_EQ(kiroku[1].castles, (std::vector<int16_t>{15}));
    EXPECT_EQ(daimyouk_table[kIe].keikaku.cp_development, 0);
}

// The planned levy: one execution a province, each by its own general; nothing when no planned
// castle is a target, all of them when one is (kept on purpose).
TEST_F(SikouNaiseiTest, PlannedLevy) {
    const struct {
        const char* name;
        std::array<int16_t, 3> planned;
        bool strained;  // every castle but 11 past the levy's strain
        std::vector<std::vector<int16_t>> groups;
    } cases[] = {
        {"three provinces", {11, 16, 21}, false, {{11}, {16}, {21}}},
        {"two in one province", {11, 16, 12}, false, {{11, 12}, {16}}},
        {"no valid target", {16, 21, SIRO_NONE}, true, {}},
        {"one valid target levies all", {16, 11, 21}, true, {{16}, {11}, {21}}},
    };
    for (const auto& c : cases) {
        SetUp();
        Naisei_Busyo(201, 11, 100);
        Naisei_Busyo(202, 16, 100);
        Naisei_Busyo(203, 21, 100);
        Naisei_Busyo(204, 12, 100);
        if (c.strained) {
            for (int16_t s = 10; s < 25; ++s)
                siro_table[s].levy_strain = s == 11 ? 0 : 21;
        }
        daimyouk_keikaku& k = daimyouk_table[kIe].keikaku;
        std::copy(c.planned.begin(), c.planned.end(), k.naisei7_castles);
        const uint8_t share = k.cp_development;
        Sikou_Naisei_Keikaku_Jikkou(kIe);
        std::vector<std::vector<int16_t>> groups;
        std::vector<int16_t> generals;
        for (const Kiroku& r : kiroku) {
            EXPECT_EQ(r.command, 7) << c.name;
            groups.push_back(r.castles);
            generals.push_back(r.general);
        }
        EXPECT_EQ(groups, c.groups) << c.name;
        std::ranges::sort(generals);
        EXPECT_EQ(std::ranges::adjacent_find(generals), generals.end()) << c.name;
        EXPECT_EQ(k.cp_development, share) << c.name;
    }
}

// The main castle's move costs no CP and is paid from the money share.
TEST_F(SikouNaiseiTest, MainCastleMove) {
    Naisei_Busyo(201, kHonjou, 100);
    daimyouk_keikaku& k = daimyouk_table[kIe].keikaku;
    k.move_castle = 17;
    Sikou_Naisei_Keikaku_Jikkou(kIe);
    ASSERT_EQ(kiroku.size(), 1u);
    EXPECT_EQ(kiroku[0].command, 1);
    EXPECT_EQ(kiroku[0].castle, 17);
    EXPECT_EQ(kiroku[0].general, 201);
    const uint32_t cost = Naisei_HonjouIdouCost_Calc(201);
    EXPECT_GT(cost, 0u);
    EXPECT_EQ(k.armaments_budget, 1000000 - cost);
    EXPECT_EQ(k.cp_development, 100);
    EXPECT_EQ(k.command_points, 200);
}

// Money the executors of one politics turn change, by command.
int32_t money_moved[9];
template <int N>
void Measured(void (*exec)()) {
    const int32_t before = daimyouk_table[kIe].money;
    exec();
    money_moved[N] += daimyouk_table[kIe].money - before;
}

// A whole politics turn with the real executors: the house's CP of the turn is unchanged, its
// money moved only by the levy and the tax, and the shares only as they are paid and handed on.
// The temple sect takes none of these steps.
TEST_F(SikouNaiseiTest, WholeTurnPaysFromTheShares) {
    Every_Command();
    Naisei_Busyo(205, 16, 100);
    Naisei_Busyo(206, 21, 100);
    std::fill(std::begin(money_moved), std::end(money_moved), 0);
    sikou_calls.naisei_kaikon = [] { Measured<2>(Naisei_Kaikon_Exec); };
    sikou_calls.naisei_rakuiti = [] { Measured<3>(Naisei_Rakuiti_Exec); };
    sikou_calls.naisei_kouzan = [] { Measured<4>(Naisei_Kouzan_Exec); };
    sikou_calls.naisei_tikkou = [] { Measured<5>(Naisei_Tikkou_Exec); };
    sikou_calls.naisei_heinou = [] { Measured<6>(Naisei_Heinou_Exec); };
    sikou_calls.naisei_yasen = [] { Measured<7>(Naisei_Yasen_Exec); };
    sikou_calls.naisei_munabetu = [] { Measured<8>(Naisei_Munabetu_Exec); };
    daimyouk& d = daimyouk_table[kIe];
    daimyouk_keikaku& k = d.keikaku;
    k.naisei7_castles[0] = 16;
    k.naisei8_castles[0] = 21;
    siro_table[16].town = 1000;
    siro_table[21].kokudaka = 100000;
    k.cp_development = 20;
    k.cp_personnel = 4;
    k.armaments_budget = 50000;
    const int32_t money = d.money;
    Sikou_Naisei_Main(kIe);
    EXPECT_EQ(k.command_points, 200);
    for (int n : {2, 3, 4, 5, 6})
        EXPECT_EQ(money_moved[n], 0) << n;
    EXPECT_GT(money_moved[7], 0);
    EXPECT_GT(money_moved[8], 0);
    EXPECT_EQ(d.money, money + money_moved[7] + money_moved[8]);
    EXPECT_LT(k.cp_development, 20);
    EXPECT_LT(k.armaments_budget, 50000u);
    const int personnel = std::min(255, 4 + k.cp_development);
    EXPECT_EQ(k.cp_personnel, personnel);
    EXPECT_EQ(k.cp_diplomacy, personnel / 2);
    EXPECT_EQ(k.cp_armaments, personnel / 2);

    // The temple sect.
    Recorder_Install();
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, SIRO_NONE);
    daimyouk_keikaku& jk = Fixture_Keikaku(DAIMYOUK_JISYA, 30, 30, 0, 0, 5000);
    siro_table[20].house = DAIMYOUK_JISYA;
    jk.naisei7_castles[0] = 20;
    Sikou_Naisei_Main(DAIMYOUK_JISYA);
    EXPECT_TRUE(kiroku.empty());
    EXPECT_EQ(jk.cp_development, 30);
    EXPECT_EQ(jk.cp_personnel, 30);
    EXPECT_EQ(jk.cp_diplomacy, 0);
}

}  // namespace
