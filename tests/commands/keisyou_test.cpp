// The succession commands: their menu, lists and effects on the heir list, the loyalties and the
// groups.
#include "commands/keisyou.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "commands/consistency.h"
#include "commands/naisei_world.h"
#include "core/bushog.h"
#include "core/siji_sentaku.h"
#include "support/hook_expect.h"

namespace {

constexpr int16_t kX1 = 101;
constexpr int16_t kX2 = 102;
constexpr int16_t kX3 = 103;

std::vector<int16_t> Heirs() {
    const daimyouk& d = daimyouk_table[kIe];
    return std::vector<int16_t>(d.heirs, d.heirs + 5);
}

// House 1 of rank 2 with heirs X1 to X3 at the main castle, each of loyalty 100 and target 100.
daimyouk& Keisyou_World(int heirs = 3) {
    daimyouk& d = Naisei_World(RANK_SYUGODAI, 10000, 50);
    for (int i = 0; i < heirs; ++i) {
        const auto g = static_cast<int16_t>(kX1 + i);
        busho& b = Naisei_Busyo(g, kHonjou);
        b.mibun = MIBUN_YOTUGI;
        b.loyalty = b.loyalty_ceiling = 100;
        Fixture_Heir(kIe, g);
    }
    return d;
}

void Choose(int n, int16_t general) {
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    Sentaku_Busyo_Set(general);
}

std::vector<int> Menu() {
    Keisyou_Menu_Set();
    return std::vector<int>(siji_sentaku.item_state, siji_sentaku.item_state + 3);
}

TEST(Keisyou, HeirChange) {
    struct {
        int16_t chosen;
        std::vector<int16_t> heirs;
        std::vector<int> losses;  // of X1, X2, X3
    } cases[] = {
        {kX3, {kTousyu, kX3, kX1, kX2, BUSHO_NONE}, {20, 10, 0}},
        {kX2, {kTousyu, kX2, kX1, kX3, BUSHO_NONE}, {10, 0, 0}},
        {kX1, {kTousyu, kX1, kX2, kX3, BUSHO_NONE}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        daimyouk& d = Keisyou_World();
        Choose(KEISYOU_YOTUGI, c.chosen);
        Keisyou_Exec();
        EXPECT_EQ(Heirs(), c.heirs);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(busho_table[kX1 + i].loyalty, 100 - c.losses[i]);
            EXPECT_EQ(busho_table[kX1 + i].loyalty_ceiling, 100 - c.losses[i]);
        }
        // The full price, also for the first heir who changes nothing.
        EXPECT_EQ(d.keikaku.command_points, 40);
        EXPECT_EQ(d.money, 7000);
        EXPECT_EQ(Consistency_Check(), "");
    }
}

TEST(Keisyou, Handover) {
    daimyouk& d = Keisyou_World(2);
    Keisyou_TaisyouList_Make(KEISYOU_KATOKU);  // the prompt is not 21 yet: nothing
    sys_joutai.meirei_bangou = KEISYOU_KATOKU;
    Keisyou_TaisyouList_Make(0);
    EXPECT_EQ(siji_sagyou.chosen_row, kX1);
    Keisyou_Exec();
    EXPECT_EQ(d.head, kX1);
    EXPECT_EQ(Heirs(), (std::vector<int16_t>{kX1, kTousyu, kX2, BUSHO_NONE, BUSHO_NONE}));
    EXPECT_EQ(busho_table[kX1].mibun, MIBUN_TOUSYU);
    EXPECT_EQ(busho_table[kX1].residence, kHonjou);
    EXPECT_EQ(busho_table[kTousyu].mibun, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[kTousyu].stipend, 1000);
    EXPECT_EQ(siro_table[kHonjou].lord, kX1);
    EXPECT_EQ(d.keikaku.command_points, 30);
    EXPECT_EQ(d.money, 8500);
    EXPECT_EQ(Consistency_Check(), "");
}

// The successor is the first heir after the head who has appeared, is not absent and is not dead.
TEST(Keisyou, HandoverSkipsHeirsNotAtHand) {
    Keisyou_World();
    busho_table[kX1].dead = 1;
    busho_table[kX2].appeared = 0;
    EXPECT_EQ(Keisyou_Katoku_Kouho_Get(kIe), kX3);
    busho_table[kX3].absent = 1;
    EXPECT_EQ(Keisyou_Katoku_Kouho_Get(kIe), BUSHO_NONE);
    EXPECT_EQ(Menu()[1], 2);
}

// Offered only when the successor search finds somebody: an heir listed before the head is no
// successor, and a choice of nobody changes and costs nothing.
TEST(Keisyou, HandoverWithoutSuccessor) {
    daimyouk& d = Keisyou_World(1);
    d.heirs[0] = kX1;
    d.heirs[1] = kTousyu;
    EXPECT_EQ(Menu()[1], 2);
    sys_joutai.meirei_bangou = KEISYOU_KATOKU;
    Keisyou_TaisyouList_Make(0);
    EXPECT_EQ(siji_sagyou.chosen_row, BUSHO_NONE);
    Keisyou_Exec();
    EXPECT_EQ(d.head, kTousyu);
    EXPECT_EQ(Heirs(), (std::vector<int16_t>{kX1, kTousyu, BUSHO_NONE, BUSHO_NONE, BUSHO_NONE}));
    EXPECT_EQ(d.keikaku.command_points, 50);
    EXPECT_EQ(d.money, 10000);
}

TEST(Keisyou, MenuStates) {
    struct {
        int heirs;
        uint8_t cp;
        std::vector<int> items;
    } cases[] = {
        {3, 50, {0, 0, 2}},  // no kin general to promote
        {1, 50, {2, 0, 2}},  // one heir: nobody to put first
        {3, 19, {0, 2, 2}},  // 家督譲渡 costs 20
        {0, 50, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heirs * 100 + c.cp);
        Keisyou_World(c.heirs).keikaku.command_points = c.cp;
        EXPECT_EQ(Menu(), c.items);
    }
    // Kept on purpose: another number answers what the last test answered.
    Keisyou_World(3);
    EXPECT_EQ(Keisyou_Kanou_Check(KEISYOU_YOTUGI), 1);
    EXPECT_EQ(Keisyou_Kanou_Check(19), 1);
    EXPECT_EQ(Keisyou_Kanou_Check(KEISYOU_SYOUKAKU), 0);
    EXPECT_EQ(Keisyou_Kanou_Check(23), 0);
    EXPECT_EQ(Keisyou_MenuIndex_Get(KEISYOU_YOTUGI), 9);
    EXPECT_EQ(Keisyou_MenuIndex_Get(KEISYOU_SYOUKAKU), 11);
}

// 世継昇格's candidates: kin generals of rank 6 and up, by rank, then ability.
TEST(Keisyou, PromotionLists) {
    Keisyou_World(1);
    const struct {
        int16_t g;
        int16_t castle;
        uint8_t rank;
        uint8_t kin;
    } generals[] = {{200, 11, 7, 1}, {201, 11, 6, 1}, {202, 11, 9, 0}, {203, 16, 6, 1}, {204, 11, 5, 1}};
    for (const auto& x : generals) {
        busho& b = Naisei_Busyo(x.g, x.castle);
        b.rank = x.rank;
        b.army_leader = x.kin;
    }
    EXPECT_EQ(Menu()[2], 0);
    sys_joutai.meirei_bangou = KEISYOU_SYOUKAKU;
    Keisyou_TaisyouList_Make(0);
    EXPECT_EQ(siji_sagyou.province_count, 2);
    siji_sagyou.chosen_province = 1;
    Keisyou_TaisyouList_Make(1);
    ASSERT_EQ(siji_sagyou.castle_count, 1);
    siji_sagyou.chosen_castle = 0;
    Keisyou_TaisyouList_Make(2);
    EXPECT_EQ(std::vector<int16_t>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + 3),
              (std::vector<int16_t>{201, 200, BUSHO_NONE}));
}

// 世継昇格 of a rank-10 general: 10 loyalty and 5 of its target from every other general of the
// house outside the vassal clans, and from every vassal clan.
TEST(Keisyou, Promotion) {
    daimyouk& d = Keisyou_World(1);
    busho& g = Naisei_Busyo(200, 12);
    g.rank = 10;
    g.army_leader = 1;
    g.loyalty = 100;
    std::memcpy(busho_table[kTousyu].family_name, "Oda", 4);
    Naisei_Busyo(201, 12).loyalty = 100;
    busho& clan_man = Naisei_Busyo(202, 13);
    clan_man.loyalty = 100;
    bushog& clan = Fixture_Group(5, BUSHOG_LORD, kIe, 202);
    clan.loyalty = clan.loyalty_ceiling = 80;
    siro_table[13].group = 5;
    siro_table[13].lord = 202;
    clan.main_castle = 13;
    clan_man.residence = 13;
    clan_man.serving_castle = SIRO_NONE;
    siro_table[12].lord = 200;
    Choose(KEISYOU_SYOUKAKU, 200);
    Keisyou_Exec();
    EXPECT_EQ(Heirs(), (std::vector<int16_t>{kTousyu, kX1, 200, BUSHO_NONE, BUSHO_NONE}));
    EXPECT_EQ(g.mibun, MIBUN_YOTUGI);
    EXPECT_STREQ(g.family_name, "Oda");
    EXPECT_EQ(g.loyalty, 140);
    EXPECT_EQ(g.rename_pending, -1);
    EXPECT_EQ(siro_table[12].holder_code, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[201].loyalty, 90);
    EXPECT_EQ(busho_table[201].loyalty_ceiling, 0);  // from 0: floored
    EXPECT_EQ(busho_table[kX1].loyalty, 90);
    EXPECT_EQ(busho_table[kX1].loyalty_ceiling, 95);
    EXPECT_EQ(clan_man.loyalty, 100);
    EXPECT_EQ(clan.loyalty, 70);
    EXPECT_EQ(clan.loyalty_ceiling, 75);
    EXPECT_EQ(d.keikaku.command_points, 40);
    EXPECT_EQ(d.money, 10000 - 2400);
    EXPECT_EQ(Consistency_Check(), "");
}

// A rank byte above 15 costs the others nothing instead of wiping their loyalty.
TEST(Keisyou, PromotionOfAnOutsizedRank) {
    Keisyou_World(1);
    busho& g = Naisei_Busyo(200, 12);
    g.rank = 20;
    g.army_leader = 1;
    Choose(KEISYOU_SYOUKAKU, 200);
    Keisyou_Exec();
    EXPECT_EQ(busho_table[kX1].loyalty, 100);
    EXPECT_EQ(busho_table[kX1].loyalty_ceiling, 100);
}

// A promoted group leader leaves his group; it takes its first active member as head, or sleeps
// while a member lives, or ends.
TEST(Keisyou, PromotedLeaderLeavesHisGroup) {
    struct {
        const char* name;
        bool second_active;
        bool second_alive;
        int16_t leader;
        uint8_t state;
        uint8_t gone;
    } cases[] = {
        {"a member active", true, true, 201, BUSHOG_INSIDE, 0},
        {"a member alive", false, true, BUSHO_NONE, BUSHOG_UNUSED, 0},
        {"no member alive", false, false, BUSHO_NONE, BUSHOG_HOUSE, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keisyou_World(1);
        busho& g = Naisei_Busyo(200, kHonjou);
        g.rank = 8;
        g.army_leader = 1;
        busho& second = Naisei_Busyo(201, kHonjou);
        second.absent = c.second_active ? 0 : 1;
        second.dead = c.second_alive ? 0 : 1;
        Fixture_Group(7, BUSHOG_INSIDE, kIe, 200);
        Fixture_Member(7, 201);
        g.allegiance_group = 7;
        Choose(KEISYOU_SYOUKAKU, 200);
        Keisyou_Exec();
        const bushog& group = bushog_table[7];
        EXPECT_EQ(g.group, BUSHOG_NONE);
        EXPECT_EQ(g.allegiance_group, BUSHOG_NONE);
        EXPECT_EQ(group.members[0], 201);
        EXPECT_EQ(group.leader, c.leader);
        EXPECT_EQ(group.state, c.state);
        EXPECT_EQ(group.free, c.gone);
    }
}

// The choices of 20 and 22 are taken only inside their lists.
TEST(Keisyou, ChoiceOutsideTheListCostsNothing) {
    Expect_Hook("Keisyou_Yotugi_Exec");
    Expect_Hook("Keisyou_Syoukaku_Exec");
    daimyouk& d = Keisyou_World();
    for (int n : {KEISYOU_YOTUGI, KEISYOU_SYOUKAKU}) {
        Choose(n, kX2);
        siji_sagyou.chosen_row = 3;
        const int reported = Hook_Calls();
        Keisyou_Exec();
        EXPECT_GT(Hook_Calls(), reported);
    }
    EXPECT_EQ(Heirs(), (std::vector<int16_t>{kTousyu, kX1, kX2, kX3, BUSHO_NONE}));
    EXPECT_EQ(d.money, 10000);
}

}  // namespace
