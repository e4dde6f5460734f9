// The target slots on a small map with roads and ports: the castle score, the sea staging castle,
// the slot of the castles no house holds, the exposed provinces and the fillers of the three
// situation classes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ai_phase/sikou_kaijou.h"
#include "ai_plan/sikou_jiin.h"
#include "ai_plan/sikou_mokuhyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/sikou_keikaku_memo.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/sikou_rinsetu.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

namespace {

// House 1 holds castles 10 (main) and 11 in province 1; house 2 heads a hostile bloc and holds
// castles 20, 21 and 22 of province 2, house 3 (a member of that bloc, not its head) castle 23.
// Every castle of province 2 lies on a road from castle 10.
class SikouWakuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fixture_Rinkoku(1, 2);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_House(2, BUSHO_NONE, 20);
        Fixture_House(3, BUSHO_NONE, 23);
        Fixture_Castle(10, 1, 1);
        Fixture_Castle(11, 1, 1);
        Fixture_Strength(10, 50000);
        Fixture_Link(10, 11, 1);
        for (int16_t c : {20, 21, 22, 23}) {
            Fixture_Castle(c, 2, c == 23 ? 3 : 2);
            Fixture_Strength(c, 1000 * c);
            Fixture_Link(10, c, 2);
        }
        Fixture_Kankei(1, 2, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(1, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
        daimyouk_keikaku& k = K();
        for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p)
            k.importance[p] = k.target_provinces[p] = {255, {}, 0};
        k.bloc_leader[2] = 2;
        k.bloc_leader[3] = 2;
        k.importance[1] = {0, {}, 100};
        k.importance[2] = {1, {}, 50};
        k.target_provinces[2] = {0, {}, 10};
        Daimyouk_Ryouchi_List_Make(1);
    }
    void TearDown() override { Fixture_Tables_Restore(); }
    static daimyouk_keikaku& K() { return daimyouk_table[1].keikaku; }
    static void Slots(std::initializer_list<int16_t> targets) {
        std::copy(targets.begin(), targets.end(), K().target_castles);
        std::ranges::fill(K().rally_castles, int16_t{-1});
    }
    static std::vector<int16_t> Targets() {
        return {std::begin(K().target_castles), std::end(K().target_castles)};
    }
};

// Value 100,000, no guns, bonus 20, by land, draw 20, level 3, kind 1, 1,000 soldiers: 346,000.
TEST_F(SikouWakuTest, CastleScore) {
    siro& s = siro_table[20];
    Fixture_Strength(20, 100000);
    s.gun_production = 0;
    s.level = 3;
    s.kind = 1;
    Fixture_General(300, 2).residence = 20;
    busho_table[300].soldiers = 1000;
    ScriptedDraws draws{20};
    EXPECT_EQ(Sikou_Siro_Score(1, 20), 346000);
}

// The further slots of path 1 and 2: the bloc head's castles only, by the class.
TEST_F(SikouWakuTest, ClassFillers) {
    const int16_t F = -1;
    const int16_t C = 999;
    // Balanced, slots 3 to 5 closed: only 1 and 2 take castles.
    Slots({F, F, F, C, C, C, F});
    Sikou_Mokuhyou_Kinkou_Set(1);
    std::vector<int16_t> t = Targets();
    EXPECT_NE(t[1], -1);
    EXPECT_NE(t[2], -1);
    EXPECT_NE(t[1], 23);
    EXPECT_NE(t[2], 23);
    EXPECT_EQ(t[3], 999);
    EXPECT_EQ(K().rally_castles[1], 10);
    // Superior with three candidates and five free slots: none kept.
    Slots({F, F, F, F, C, C, F});
    Sikou_Mokuhyou_Yuusei_Set(1);
    t = Targets();
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(t[s], -1) << s;
    // Inferior: slots 2 to 6 closed, slot 0 takes the first candidate, with a rally castle.
    Slots({F, F, F, F, F, F, F});
    Sikou_Mokuhyou_Ressei_Set(1);
    t = Targets();
    EXPECT_TRUE(t[0] >= 20 && t[0] <= 22) << t[0];
    EXPECT_EQ(K().rally_castles[0], 10);
    EXPECT_EQ(t[1], -1);
    for (int s = 2; s <= 6; ++s)
        EXPECT_EQ(t[s], 999) << s;
    // No free slot: nothing but the missing rally castles (inferior still closes 2 to 6).
    Slots({21, 20, 22, 21, 20, 22, F});
    Sikou_Mokuhyou_Ressei_Set(1);
    t = Targets();
    EXPECT_EQ(t[0], 21);
    EXPECT_EQ(t[1], 20);
    EXPECT_EQ(K().rally_castles[1], 10);
    EXPECT_EQ(t[6], 999);
}

TEST_F(SikouWakuTest, NoBlocNoCandidates) {
    std::ranges::fill(K().bloc_leader, uint8_t{255});
    const int16_t F = -1;
    Slots({F, F, F, 999, F, F, F});
    Sikou_Mokuhyou_Yuusei_Set(1);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(K().target_castles[s], -1) << s;
    Slots({F, F, F, 999, F, F, F});
    Sikou_Mokuhyou_Kinkou_Set(1);
    EXPECT_EQ(K().target_castles[3], 999);
    EXPECT_EQ(K().target_castles[1], -1);
    Slots({20, F, F, F, F, F, F});
    Sikou_Mokuhyou_Ressei_Set(1);
    EXPECT_EQ(K().target_castles[0], 20);
}

// Castles of the hostile blocs on the front without a target or rally castle in their province.
TEST_F(SikouWakuTest, ExposedProvinces) {
    Slots({-1, -1, -1, -1, -1, -1, -1});
    Sikou_Kyoui_Kuni_Set(1);
    EXPECT_EQ(K().exposed[1], 1);
    EXPECT_EQ(K().exposed[2], 0);
    K().exposed[1] = 0;
    K().target_castles[0] = 20;
    K().rally_castles[0] = 11;
    Sikou_Kyoui_Kuni_Set(1);
    EXPECT_EQ(K().exposed[1], 0);
}

// Slot 6: a castle where a reserved general of kind 0 stands in a target province, else one where
// a local clan's general stands, else kind 1, else closed.
TEST_F(SikouWakuTest, CastleNoHouseHolds) {
    Fixture_Castle(24, 2, -1);
    Fixture_Link(10, 24, 2);
    Daimyouk_Ryouchi_List_Make(1);
    Sikou_MusyozokuSiro_Mokuhyou_Set(1);
    EXPECT_EQ(K().target_castles[6], 999);
    busho& kind1 = Fixture_General(2995, -1);
    kind1.fixed_class = 1;
    kind1.residence = 24;
    Sikou_MusyozokuSiro_Mokuhyou_Set(1);
    EXPECT_EQ(K().target_castles[6], 24);
    EXPECT_EQ(K().rally_castles[6], 10);
    kind1.fixed_class = 2;
    Sikou_MusyozokuSiro_Mokuhyou_Set(1);
    EXPECT_EQ(K().target_castles[6], 999);
    Fixture_Group(400, BUSHOG_GOUZOKU, -1, 401);
    busho& clan = Fixture_General(401, -1, 400);
    clan.residence = 24;
    Sikou_MusyozokuSiro_Mokuhyou_Set(1);
    EXPECT_EQ(K().target_castles[6], 24);
}

// Slot 6 by local clans in two target provinces: the castle of the first-ranked province wins
// whichever province's generals come first in the table, worked out afresh or from the castles the
// planning step keeps (listed once for every province, so each must land in its own province).
TEST_F(SikouWakuTest, ClanCastleOfTheFirstTargetProvince) {
    Fixture_Province(3, 30, 40);
    Fixture_Castle(24, 2, -1);
    Fixture_Castle(31, 3, -1);
    Fixture_Link(10, 24, 2);
    Fixture_Link(10, 31, 2);
    Daimyouk_Ryouchi_List_Make(1);
    Fixture_Group(400, BUSHOG_GOUZOKU, -1, 401);
    Fixture_General(401, -1, 400).residence = 31;  // the lower general stands in province 3
    Fixture_General(402, -1, 400).residence = 24;
    const struct {
        uint8_t rank2;
        uint8_t rank3;
        uint8_t planning;
        int16_t target;
    } cases[] = {
        {0, 1, 0, 24},
        {1, 0, 0, 31},
        {0, 1, 1, 24},
        {1, 0, 1, 31},
    };
    for (const auto& c : cases) {
        K().target_provinces[2].rank = c.rank2;
        K().target_provinces[3].rank = c.rank3;
        sikou_keikaku_memo.planning = c.planning;
        sikou_keikaku_memo.gouzoku_made = 0;
        Sikou_MusyozokuSiro_Mokuhyou_Set(1);
        EXPECT_EQ(K().target_castles[6], c.target) << int{c.rank2} << " " << int{c.planning};
        EXPECT_EQ(K().rally_castles[6], 10);
    }
    sikou_keikaku_memo.planning = 0;
}

// The sea staging castle: against a hostile target the stronger port (then the higher level);
// against another only a port no stronger than the target; nothing without the right.
TEST_F(SikouWakuTest, SeaStaging) {
    Fixture_Castle(12, 1, 1);
    Fixture_Port(11, 1, 3);
    Fixture_Port(12, 1, 3);
    Fixture_Port(20, 1, 3);
    Fixture_SeaAccess(3, 1);
    siro_table[11].ships[0] = 10;
    siro_table[12].ships[0] = 20;
    EXPECT_EQ(Sikou_Kaijou_SyuuketuSiro_Kettei(1, 20), 12);
    siro_table[11].ships[0] = 20;
    siro_table[11].port_level = 3;
    EXPECT_EQ(Sikou_Kaijou_SyuuketuSiro_Kettei(1, 20), 11);
    Fixture_Kankei(1, 2, KANKEI_NASI, KANKEI_NASI);
    siro_table[20].ships[0] = 19;
    {
        ScriptedDraws draws{1};
        EXPECT_EQ(Sikou_Kaijou_SyuuketuSiro_Kettei(1, 20), -1);
    }
    siro_table[20].ships[0] = 20;
    {
        ScriptedDraws draws{1};
        EXPECT_EQ(Sikou_Kaijou_SyuuketuSiro_Kettei(1, 20), 12);
    }
    Fixture_SeaAccess(3, 1, false);
    EXPECT_EQ(Sikou_Kaijou_SyuuketuSiro_Kettei(1, 20), -1);
}

}  // namespace

// The search's paths: a coalition war fills the further slots from the hegemon's castles and,
// with slot 0 left free, the bloc filler follows in the same search (inferior: 2 to 6 closed, and
// slot 0 stays free while no further slot is).
TEST_F(SikouWakuTest, CoalitionPathThenBlocPath) {
    daimyouk_table[1].taikou[0] = {2, 1};
    K().situation = 2;
    sys.independent[1] = 1;
    Sikou_Mokuhyou_Sagasu(1);
    const std::vector<int16_t> t = Targets();
    EXPECT_EQ(t[0], -1);
    EXPECT_TRUE(t[1] >= 20 && t[1] <= 22) << t[1];
    EXPECT_EQ(K().rally_castles[1], 10);
    for (int s = 2; s <= 6; ++s)
        EXPECT_EQ(t[s], 999) << s;
}

// Enclosed by friends: an independent house runs the diplomacy branch, a subordinate neither it
// nor the province targets.
TEST_F(SikouWakuTest, EnclosedHouses) {
    for (int8_t h : {2, 3})
        Fixture_Kankei(1, h, KANKEI_SINJUU, KANKEI_MEISYU);
    for (int8_t h : {2, 3})
        Fixture_KankeiValues(1, h, 200, 0, 0);
    std::ranges::fill(K().bloc_leader, uint8_t{255});
    K().enclosed = 1;
    K().friendship_mode = 0;
    K().propose_vassal = 255;
    sys.independent[1] = 0;
    Sikou_Mokuhyou_Sagasu(1);
    EXPECT_EQ(K().propose_vassal, 255);
    sys.independent[1] = 1;
    Sikou_Mokuhyou_Sagasu(1);
    EXPECT_EQ(K().propose_vassal, 3);  // the weaker vassal
}

// The sect's uprising near home is a target, unless the house is allied with the sect.
TEST_F(SikouWakuTest, TempleSectNearHome) {
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, 12);
    Fixture_Castle(12, 1, DAIMYOUK_JISYA);
    Fixture_Link(10, 12, 1);
    busho& monto = Fixture_General(2980, DAIMYOUK_JISYA);
    monto.fixed_class = 4;
    monto.residence = 12;
    Daimyouk_Ryouchi_List_Make(1);
    Slots({-1, -1, -1, -1, -1, -1, -1});
    Sikou_JiinKuni_Sentei(1);
    EXPECT_EQ(K().target_castles[0], 12);
    EXPECT_EQ(K().rally_castles[0], 10);
    Slots({-1, -1, -1, -1, -1, -1, -1});
    Fixture_Kankei(1, DAIMYOUK_JISYA, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Sikou_JiinKuni_Sentei(1);
    EXPECT_EQ(K().target_castles[0], -1);
}

namespace {

// The temple sect holds castle 10 of province 1; house 2 castle 20 across a road; castle 21 of a
// local clan also lies across a road.
class SikouJiinTest : public ::testing::Test {
protected:
    static constexpr int8_t kSect = DAIMYOUK_JISYA;
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fixture_House(kSect, BUSHO_NONE, 10);
        Fixture_House(2, BUSHO_NONE, 20);
        Fixture_Castle(10, 1, kSect);
        Fixture_Castle(20, 2, 2);
        Fixture_Strength(20, 5000);
        Fixture_Link(10, 20, 2);
        std::ranges::fill(K().bloc_leader, uint8_t{255});
        std::ranges::fill(K().target_castles, int16_t{999});
        std::ranges::fill(K().rally_castles, int16_t{-1});
    }
    void TearDown() override { Fixture_Tables_Restore(); }
    static daimyouk_keikaku& K() { return daimyouk_table[kSect].keikaku; }
    static void Strength(int32_t kokudaka) {
        Fixture_Strength(10, kokudaka);
        Daimyouk_Ryouchi_List_Make(kSect);
    }
};

TEST_F(SikouJiinTest, WeakSectOpensOneSlot) {
    Strength(999000);
    K().enclosed = 1;
    ScriptedDraws none{};
    Sikou_Jiin_Keikaku();
    EXPECT_EQ(K().target_castles[0], -1);
    for (int s = 1; s < 7; ++s)
        EXPECT_EQ(K().target_castles[s], 999) << s;
}

TEST_F(SikouJiinTest, StrongSectAimsAtEveryOpenSlot) {
    Strength(3500000);
    K().enclosed = 0;
    K().bloc_leader[2] = 2;
    Sikou_Jiin_Keikaku();
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(K().target_castles[s], 20) << s;
        EXPECT_EQ(K().rally_castles[s], 10) << s;
    }
    EXPECT_EQ(K().target_castles[4], 999);
    EXPECT_EQ(K().exposed[1], 1);
    // With no hostile house about: slots 0 to 2 closed, slot 3 open and left so when enclosed.
    std::ranges::fill(K().target_castles, int16_t{999});
    std::ranges::fill(K().bloc_leader, uint8_t{255});
    K().enclosed = 1;
    Sikou_Jiin_Keikaku();
    EXPECT_EQ(K().target_castles[2], 999);
    EXPECT_EQ(K().target_castles[3], -1);
}

// Not enclosed and no hostile house: a local clan's castle on the frontier.
TEST_F(SikouJiinTest, LocalClanWhenNotEnclosed) {
    Fixture_Group(400, BUSHOG_GOUZOKU, -1, 401);
    Fixture_Castle(21, 2, -1, BUSHO_NONE, 400);
    Fixture_Strength(21, 3000);
    Fixture_Link(10, 21, 2);
    Strength(100);
    K().enclosed = 0;
    Sikou_Jiin_Keikaku();
    EXPECT_EQ(K().target_castles[0], 21);
    EXPECT_EQ(K().rally_castles[0], 10);
}

}  // namespace
