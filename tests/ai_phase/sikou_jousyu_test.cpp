// The castle lords a computer house appoints: the head's direct castles it must keep, the castle
// found near its targets, the gates of the new lord, the further castle and the heir's castle, and
// what the reward link answers and pays.
#include "ai_phase/sikou_jousyu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "core/bushog.h"
#include "support/fixture_world.h"
#include "support/sikou_haiti_world.h"

namespace {

constexpr int16_t KAPITAN = 301;  // a captain
constexpr int16_t OYA = 302;      // the general he is attached to
constexpr int16_t LORD = 303;     // a lord of castle 20
constexpr int16_t T1 = 90;
constexpr int16_t T2 = 91;

class SikouJousyuTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Haiti_World_End(); }
    // House 1 of rank 5 (a lord costs 1 CP and 300): the main castle and head-held castles 10 to 13
    // of kokudaka 10000 at 5, 6, 7 and 8 from target 90; a captain attached to another general; a
    // lord of castle 20, 15 from target 90, short of troops.
    static void Fresh() {
        Haiti_World();
        Haiti_Recorder_Install();
        Haiti_Mokuhyou({T1});
        for (int16_t c = 10; c <= 13; ++c) {
            Haiti_Siro(c);
            Haiti_Kyori(T1, c, static_cast<uint8_t>(c - 5));
        }
        busho& k = Haiti_Busyo(KAPITAN, MIBUN_SAMURAI, 4);
        k.rank = 5;
        Haiti_Busyo(OYA, MIBUN_SYUKUSYOU, 1);
        Fixture_Attach(OYA, KAPITAN);
        Haiti_Busyo(LORD, MIBUN_SYUKUSYOU, 3, 60).rank = 5;
        busho_table[LORD].army_leader = 1;
        Haiti_Siro(20, LORD);
        Haiti_Ryouchi(LORD, {20});
        Haiti_Kyori(T1, 20, 15);
    }
};

void No_Free_Group() {
    for (bushog& g : bushog_table)
        g.free = 0;
}

// The head must keep more direct castles than a tenth of the house's castles plus one (2 under
// ten castles); the main castle does not count.
TEST_F(SikouJousyuTest, DirectCastlesTheHeadKeeps) {
    const struct {
        int owned;
        int direct;
        bool may;
    } cases[] = {
        {25, 3, false}, {25, 4, true}, {9, 2, false}, {9, 3, true}, {10, 2, false}, {10, 3, true},
    };
    for (const auto& c : cases) {
        Haiti_World();
        int16_t castle = 1;
        for (int i = 0; i < c.direct; ++i)
            Haiti_Siro(castle++);
        for (int i = 1 + c.direct; i < c.owned; ++i)
            Haiti_Siro(castle++, LORD);
        EXPECT_EQ(Sikou_TyokkatuSiro_Check(HAITI_IE), c.may) << c.owned << " " << c.direct;
    }
}

// The castle a general is given: near his own castles when he is a lord, else near any target;
// the later target's castle over the earlier's; the nearest, then the smaller value, then the
// lower id.
TEST_F(SikouJousyuTest, CastleFoundNearTheTargets) {
    const struct {
        const char* name;
        std::function<void()> world;
        int16_t general;
        int16_t castle;
    } cases[] = {
        {"a lord within 20 of a target takes a castle within 30 of it over one within 10 of another",
         [] {
             Haiti_Mokuhyou({T1, T2});
             for (int16_t c = 10; c <= 13; ++c)
                 siro_table[c].lord = OYA;
             Haiti_Siro(30);
             Haiti_Kyori(T1, 30, 25);
             Haiti_Siro(31);
             Haiti_Kyori(T2, 31, 5);
         },
         LORD, 30},
        {"a general of no castle: the later target's castle",
         [] {
             Haiti_Mokuhyou({T1, T2});
             Haiti_Siro(31);
             Haiti_Kyori(T2, 31, 9);
         },
         KAPITAN, 31},
        {"a lord far from every target falls back on the targets' castles",
         [] {
             Haiti_Siro(21, LORD);
             Haiti_Ryouchi(LORD, {21});
             siro_table[20].lord = HAITI_TOUSYU;
             siro_table[20].house = HAITI_IE;
         },
         LORD, 10},
        {"equal cost: the smaller value",
         [] {
             Haiti_Siro(14, HAITI_TOUSYU, 9000);
             Haiti_Kyori(T1, 14, 5);
         },
         KAPITAN, 14},
        {"equal cost and value: the lower id",
         [] {
             Haiti_Siro(9);
             Haiti_Kyori(T1, 9, 5);
         },
         KAPITAN, 9},
        {"nothing below 30 of a target",
         [] {
             for (int16_t c = 10; c <= 13; ++c)
                 siro_table[c].lord = LORD;
             Haiti_Siro(14);
             Haiti_Kyori(T1, 14, 30);
         },
         KAPITAN, -1},
        {"no target", [] { Haiti_Mokuhyou({}); }, KAPITAN, -1},
    };
    for (const auto& c : cases) {
        Fresh();
        c.world();
        EXPECT_EQ(Sikou_JousyuSiro_Select(HAITI_IE, c.general), c.castle) << c.name;
    }
}

// "Below the radius" in every search: castles 10 to 13 lie 5 to 8 from the target, the lord's
// castle 15 from it.
TEST_F(SikouJousyuTest, BelowTheRadius) {
    std::array<int16_t, SIRO_LIST_MAX> list;
    list.fill(-1);
    list[0] = 20;
    EXPECT_FALSE(Sikou_MokuhyouKinrin_Check(HAITI_IE, siro_view(list), T1, 15));
    EXPECT_TRUE(Sikou_MokuhyouKinrin_Check(HAITI_IE, siro_view(list), T1, 16));
    EXPECT_EQ(Sikou_JousyuSiro_Search(HAITI_IE, LORD, 15), -1);
    EXPECT_EQ(Sikou_JousyuSiro_Search(HAITI_IE, LORD, 16), 10);
    std::ranges::copy(std::array<int16_t, 4>{10, 11, 12, 13}, list.begin());
    Sikou_SiroKyori_Filter(HAITI_IE, siro_span(list), T1, 8);
    EXPECT_EQ((std::vector<int16_t>(list.begin(), list.begin() + 4)), (std::vector<int16_t>{10, 11, 12, -1}));
    EXPECT_EQ(Sikou_JousyuSiro_Search2(HAITI_IE, 5), -1);
    EXPECT_EQ(Sikou_JousyuSiro_Search2(HAITI_IE, 6), 10);
    // The routes of a house without a head answer 255: no route, below no radius.
    daimyouk_table[HAITI_IE].head = BUSHO_NONE;
    list.fill(-1);
    list[0] = 20;
    EXPECT_FALSE(Sikou_MokuhyouKinrin_Check(HAITI_IE, siro_view(list), T1, 41));
    list[1] = 10;
    Sikou_SiroKyori_Filter(HAITI_IE, siro_span(list), T1, 41);
    EXPECT_EQ(list[0], -1);
}

// The new lord: which gates stop him, and what becomes of the captain.
TEST_F(SikouJousyuTest, CaptainBecomesLord) {
    const struct {
        const char* name;
        std::function<void()> world;
        bool appointed;
    } cases[] = {
        {"a captain attached to a general", [] {}, true},
        {"no free group slot for a captain without a group", No_Free_Group, false},
        {"no free group slot, but he has a group",
         [] {
             Fixture_Group(5, BUSHOG_LORD, HAITI_IE, KAPITAN);
             No_Free_Group();
         },
         true},
        {"a member of a band inside the house, not its leader",
         [] {
             Fixture_Group(5, BUSHOG_INSIDE, HAITI_IE, OYA);
             Fixture_Member(5, KAPITAN);
         },
         false},
        {"second-line role", [] { busho_table[KAPITAN].sikou_busyo_kubun = 2; }, false},
        {"non-combat role", [] { busho_table[KAPITAN].sikou_busyo_kubun = 0; }, false},
        {"no CP share", [] { daimyouk_table[HAITI_IE].keikaku.cp_personnel = 0; }, false},
        {"money share 299 of 300", [] { daimyouk_table[HAITI_IE].keikaku.armaments_budget = 299; }, false},
        {"money share 300", [] { daimyouk_table[HAITI_IE].keikaku.armaments_budget = 300; }, true},
        {"no target", [] { Haiti_Mokuhyou({}); }, false},
        {"the head keeps only two direct castles",
         [] {
             siro_table[13].lord = LORD;
             siro_table[12].lord = LORD;
         },
         false},
        {"his stipend passes every castle's kokudaka", [] { busho_table[KAPITAN].stipend = 10001; }, false},
        {"his rank allows no castle", [] { busho_table[KAPITAN].rank = 3; }, false},
    };
    for (const auto& c : cases) {
        Fresh();
        c.world();
        Sikou_SinJousyu_Kettei(HAITI_IE);
        ASSERT_EQ(haiti_kiroku_list.size(), c.appointed ? 1u : 0u) << c.name;
        if (!c.appointed) {
            EXPECT_EQ(busho_table[KAPITAN].attached_to, OYA) << c.name;
            continue;
        }
        const haiti_kiroku& k = haiti_kiroku_list[0];
        EXPECT_EQ(k.command, 10) << c.name;
        EXPECT_EQ(k.general, KAPITAN) << c.name;
        EXPECT_EQ(k.list2, std::vector<int16_t>{10}) << c.name;
        // He leaves the general he was attached to, who closes the gap; his role becomes main force.
        EXPECT_EQ(busho_table[KAPITAN].attached_to, BUSHO_NONE) << c.name;
        EXPECT_EQ(busho_table[OYA].attached[0], BUSHO_NONE) << c.name;
        EXPECT_EQ(busho_table[KAPITAN].sikou_busyo_kubun, 1) << c.name;
    }
}

// A refused appointment leaves the captain attached and his role as it was.
TEST_F(SikouJousyuTest, RefusedAppointmentChangesNothing) {
    Haiti_Recorder_Install(false);
    Sikou_SinJousyu_Kettei(HAITI_IE);
    ASSERT_EQ(Haiti_Commands(), std::vector<int>{10});
    EXPECT_EQ(busho_table[KAPITAN].attached_to, OYA);
    EXPECT_EQ(busho_table[OYA].attached[0], KAPITAN);
    EXPECT_EQ(busho_table[KAPITAN].sikou_busyo_kubun, 4);
}

// With the real executor: the captain without a group founds one around his new castle, leaves
// his general, carries the acted mark and is paid for from the shares.
TEST_F(SikouJousyuTest, CaptainFoundsAClan) {
    Sikou_Calls_Reset();
    Haiti_Busyo(304, MIBUN_SAMURAI, 4);
    Fixture_Attach(OYA, 304);
    Sikou_SinJousyu_Kettei(HAITI_IE);
    const busho& k = busho_table[KAPITAN];
    EXPECT_EQ(siro_table[10].lord, KAPITAN);
    ASSERT_TRUE(Bushog_Id_Valid(k.group));
    EXPECT_EQ(bushog_table[k.group].leader, KAPITAN);
    EXPECT_EQ(k.attached_to, BUSHO_NONE);
    EXPECT_EQ(busho_table[OYA].attached[0], 304);
    EXPECT_EQ(busho_table[OYA].attached[1], BUSHO_NONE);
    EXPECT_EQ(k.acted, 3);
    EXPECT_EQ(daimyouk_table[HAITI_IE].keikaku.cp_personnel, 99);
    EXPECT_EQ(daimyouk_table[HAITI_IE].keikaku.armaments_budget, 100000u - 300u);
}

// The further castle goes to a main-force or short-of-troops lord of one or two castles, near his
// castles, and he keeps his general; the heir's castle is the most valuable lordless one, target or
// none.
TEST_F(SikouJousyuTest, FurtherCastleAndHeirsCastle) {
    const struct {
        const char* name;
        std::function<void()> world;
        void (*decision)(int8_t);
        int16_t general;
        int16_t castle;
    } cases[] = {
        {"a lord of one castle, 15 from the target", [] {}, Sikou_ZouJousyu_Kettei, LORD, 10},
        {"a lord of two castles whose rank allows three",
         [] {
             Haiti_Siro(21, LORD);
             busho_table[LORD].rank = 7;
         },
         Sikou_ZouJousyu_Kettei, LORD, 10},
        {"a lord of three castles",
         [] {
             Haiti_Siro(21, LORD);
             Haiti_Siro(22, LORD);
         },
         Sikou_ZouJousyu_Kettei, -1, -1},
        {"a second-line lord", [] { busho_table[LORD].sikou_busyo_kubun = 2; }, Sikou_ZouJousyu_Kettei, -1,
         -1},
        {"an heir without a residence, no target",
         [] {
             Haiti_Mokuhyou({});
             Haiti_Busyo(305, MIBUN_YOTUGI, 0);
             Fixture_Heir(HAITI_IE, 305);
             siro_table[12].kokudaka = 20000;
         },
         Sikou_YotugiJousyu_Kettei, 305, 12},
        {"an heir with a residence",
         [] {
             Haiti_Busyo(305, MIBUN_YOTUGI, 0).residence = 20;
             Fixture_Heir(HAITI_IE, 305);
         },
         Sikou_YotugiJousyu_Kettei, -1, -1},
    };
    for (const auto& c : cases) {
        Fresh();
        Fixture_Attach(OYA, LORD);
        c.world();
        c.decision(HAITI_IE);
        if (c.general == -1) {
            EXPECT_TRUE(haiti_kiroku_list.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(haiti_kiroku_list.size(), 1u) << c.name;
        EXPECT_EQ(haiti_kiroku_list[0].general, c.general) << c.name;
        EXPECT_EQ(haiti_kiroku_list[0].list2, std::vector<int16_t>{c.castle}) << c.name;
        EXPECT_EQ(busho_table[LORD].attached_to, OYA) << c.name;
    }
    // The lord short of troops becomes main force.
    Fresh();
    Sikou_ZouJousyu_Kettei(HAITI_IE);
    EXPECT_EQ(busho_table[LORD].sikou_busyo_kubun, 1);
}

// The reward link: its answer, what it pays from the pass's budget and the shares, and a refused
// appointment that costs nothing.
TEST_F(SikouJousyuTest, RewardLinkAnswersAndPays) {
    const struct {
        const char* name;
        std::function<void()> world;
        uint8_t budget;
        bool acts;
        int answer;
        uint8_t budget_after;
    } cases[] = {
        {"appointed", [] {}, 5, true, 1, 4},
        {"budget 0", [] {}, 0, true, 0, 0},
        {"money share short", [] { daimyouk_table[HAITI_IE].keikaku.armaments_budget = 299; }, 5, true, 0, 5},
        {"a band member",
         [] {
             Fixture_Group(5, BUSHOG_INSIDE, HAITI_IE, OYA);
             Fixture_Member(5, LORD);
         },
         5, true, 2, 5},
        {"no target", [] { Haiti_Mokuhyou({}); }, 5, true, 2, 5},
        {"no lordless castle",
         [] {
             for (int16_t c = 10; c <= 13; ++c)
                 siro_table[c].lord = OYA;
         },
         5, true, 2, 5},
        {"the executor refuses", [] {}, 5, false, 2, 5},
    };
    for (const auto& c : cases) {
        Fresh();
        Haiti_Recorder_Install(c.acts);
        c.world();
        const daimyouk_keikaku before = daimyouk_table[HAITI_IE].keikaku;
        uint8_t budget = c.budget;
        EXPECT_EQ(Sikou_Jousyu_Kettei(HAITI_IE, LORD, budget), c.answer) << c.name;
        EXPECT_EQ(budget, c.budget_after) << c.name;
        const daimyouk_keikaku& k = daimyouk_table[HAITI_IE].keikaku;
        const bool paid = c.answer == 1;
        EXPECT_EQ(k.cp_personnel, before.cp_personnel - (paid ? 1 : 0)) << c.name;
        EXPECT_EQ(k.armaments_budget, before.armaments_budget - (paid ? 300u : 0u)) << c.name;
        EXPECT_EQ(busho_table[LORD].acted, paid ? 3 : 0) << c.name;
        EXPECT_EQ(busho_table[LORD].sikou_busyo_kubun, paid ? 1 : 3) << c.name;
        if (paid) {
            EXPECT_EQ(haiti_kiroku_list.at(0).list2, std::vector<int16_t>{10}) << c.name;
        }
    }
}

}  // namespace
