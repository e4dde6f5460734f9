// The residence changes of a computer house: a main-force general moved toward the targets, a
// rear general moved into the most important front province.
#include "ai_phase/sikou_kyojou.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/sikou_haiti_world.h"

namespace {

constexpr int16_t SYURYOKU = 310;  // main force: residence 20, castles 21 and 22
constexpr int16_t KOUHOU = 311;    // second line: residence 30, castles 40 and 50
constexpr int16_t T1 = 90;
constexpr int16_t T2 = 91;

class SikouKyojouTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Haiti_World_End(); }
    // House 1 of rank 5 with target 90. The main-force general lives 35 from it and holds castles
    // 25 and 28 from it; the second-line general lives in province 3 and holds a castle in front
    // province 4 (unranked, value 20000) and one in front province 5 (rank 6, value 5000).
    static void Fresh() {
        Haiti_World();
        Haiti_Recorder_Install();
        Haiti_Mokuhyou({T1});
        Haiti_Busyo(SYURYOKU, MIBUN_SYUKUSYOU, 1);
        for (int16_t c : {20, 21, 22})
            Haiti_Siro(c, SYURYOKU);
        Haiti_Ryouchi(SYURYOKU, {20, 21, 22});
        Haiti_Kyori(T1, 20, 35);
        Haiti_Kyori(T1, 21, 25);
        Haiti_Kyori(T1, 22, 28);
        Haiti_Busyo(KOUHOU, MIBUN_SYUKUSYOU, 2);
        Haiti_Siro(30, KOUHOU);
        Haiti_Siro(40, KOUHOU, 20000);
        Haiti_Siro(50, KOUHOU, 5000);
        Haiti_Ryouchi(KOUHOU, {30, 40, 50});
        daimyouk_keikaku& k = daimyouk_table[HAITI_IE].keikaku;
        for (auto& row : k.importance)
            row.rank = 255;
        k.importance[5].rank = 6;
        k.exposed[4] = 1;
        k.exposed[5] = 1;
    }
};

struct Ido {
    int16_t general;
    int16_t castle;
};

std::vector<Ido> Moves() {
    std::vector<Ido> out;
    for (const haiti_kiroku& k : haiti_kiroku_list) {
        EXPECT_EQ(k.command, 12);
        out.push_back({k.general, k.list1.empty() ? int16_t{-1} : k.list1[0]});
    }
    return out;
}

bool operator==(const Ido& a, const Ido& b) {
    return a.general == b.general && a.castle == b.castle;
}

// Toward the targets: who moves and where.
TEST_F(SikouKyojouTest, TowardTheTargets) {
    const struct {
        const char* name;
        std::function<void()> world;
        int16_t castle;  // -1: no move
    } cases[] = {
        {"living 35 away with castles 25 and 28 away: the nearest", [] {}, 21},
        {"living exactly 30 away", [] { Haiti_Kyori(T1, 20, 30); }, -1},
        {"rank 1", [] { daimyouk_table[HAITI_IE].rank = 1; }, -1},
        {"rank 2", [] { daimyouk_table[HAITI_IE].rank = 2; }, 21},
        {"his nearest castle exactly 30 away",
         [] {
             Haiti_Kyori(T1, 21, 30);
             Haiti_Kyori(T1, 22, 30);
         },
         -1},
        {"equal cost: the greater value",
         [] {
             Haiti_Kyori(T1, 22, 25);
             siro_table[22].kokudaka = 12000;
         },
         22},
        {"a castle 29 from a second target qualifies him and is chosen over one 30 from the first",
         [] {
             Haiti_Mokuhyou({T1, T2});
             Haiti_Kyori(T1, 21, 30);
             Haiti_Kyori(T1, 22, 40);
             Haiti_Kyori(T2, 22, 29);
         },
         22},
        {"second line", [] { busho_table[SYURYOKU].sikou_busyo_kubun = 2; }, -1},
        {"no target", [] { Haiti_Mokuhyou({}); }, -1},
        {"no CP share", [] { daimyouk_table[HAITI_IE].keikaku.cp_personnel = 0; }, -1},
        {"money share below 300", [] { daimyouk_table[HAITI_IE].keikaku.armaments_budget = 299; }, -1},
    };
    for (const auto& c : cases) {
        Fresh();
        c.world();
        Sikou_Kyojou_Kettei(HAITI_IE);
        const std::vector<Ido> want =
            c.castle == -1 ? std::vector<Ido>{} : std::vector<Ido>{{SYURYOKU, c.castle}};
        EXPECT_TRUE(Moves() == want) << c.name;
    }
}

// The tests of the choice one by one: a castle exactly 30 away qualifies as the new residence but
// not its lord; a house whose routes answer 255 (no head) reaches nothing.
TEST_F(SikouKyojouTest, RadiusTestsAndUnreachableAnswers) {
    Haiti_Kyori(T1, 21, 30);
    Haiti_Kyori(T1, 22, 31);
    EXPECT_FALSE(Sikou_KyojouKinrin_Check(HAITI_IE, SYURYOKU, 30));
    EXPECT_TRUE(Sikou_KyojouKinrin_Check(HAITI_IE, SYURYOKU, 31));
    EXPECT_EQ(Sikou_KyojouSiro_Select(HAITI_IE, SYURYOKU), 21);
    EXPECT_TRUE(Sikou_KyojouEnkaku_Check(HAITI_IE, SYURYOKU, 34));
    EXPECT_FALSE(Sikou_KyojouEnkaku_Check(HAITI_IE, SYURYOKU, 35));
    daimyouk_table[HAITI_IE].head = BUSHO_NONE;
    Haiti_Kyori(T1, 21, 5);
    EXPECT_FALSE(Sikou_KyojouKinrin_Check(HAITI_IE, SYURYOKU, 30));
    EXPECT_TRUE(Sikou_KyojouEnkaku_Check(HAITI_IE, SYURYOKU, 30));
    // No castle within reach: the choice reports it and answers none.
    Expect_Hook("チェックミスです！");
    EXPECT_EQ(Sikou_KyojouSiro_Select(HAITI_IE, SYURYOKU), -1);
}

// Into a front province: the most important one, an unranked province last, whatever the value.
TEST_F(SikouKyojouTest, IntoTheFront) {
    const struct {
        const char* name;
        std::function<void()> world;
        int16_t castle;
    } cases[] = {
        {"the ranked province over the unranked one worth more", [] {}, 50},
        {"rank 0 over rank 6", [] { daimyouk_table[HAITI_IE].keikaku.importance[4].rank = 0; }, 40},
        {"equal rank: the greater value", [] { daimyouk_table[HAITI_IE].keikaku.importance[4].rank = 6; },
         40},
        {"no target is needed", [] { Haiti_Mokuhyou({}); }, 50},
        {"living in a front province", [] { daimyouk_table[HAITI_IE].keikaku.exposed[3] = 1; }, -1},
        {"non-combat", [] { busho_table[KOUHOU].sikou_busyo_kubun = 0; }, 50},
        {"main force", [] { busho_table[KOUHOU].sikou_busyo_kubun = 1; }, -1},
        {"no front castle of his",
         [] {
             daimyouk_table[HAITI_IE].keikaku.exposed[4] = 0;
             daimyouk_table[HAITI_IE].keikaku.exposed[5] = 0;
         },
         -1},
        {"rank 1", [] { daimyouk_table[HAITI_IE].rank = 1; }, -1},
    };
    for (const auto& c : cases) {
        Fresh();
        busho_table[SYURYOKU].sikou_busyo_kubun = 4;
        c.world();
        Sikou_Kyojou_Kettei2(HAITI_IE);
        const std::vector<Ido> want =
            c.castle == -1 ? std::vector<Ido>{} : std::vector<Ido>{{KOUHOU, c.castle}};
        EXPECT_TRUE(Moves() == want) << c.name;
    }
}

}  // namespace
