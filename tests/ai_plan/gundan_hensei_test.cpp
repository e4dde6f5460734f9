// A computer house's strategy turn: the group castles from its target slots, the generals of its
// groups, the troops they raise, and the marches filed into its army slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "ai_plan/gundan_busyo.h"
#include "ai_plan/gundan_heiryoku.h"
#include "ai_plan/gundan_syutujin.h"
#include "ai_plan/sikou_senryaku.h"
#include "ai_plan/sikou_syutujin.h"
#include "battle_rules/kassen_check.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/sikou_gundan.h"
#include "core/siro_mark.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kHouse = 1;  // the computer house whose turn it is
constexpr int8_t kEnemy = 2;
constexpr int8_t kOther = 3;
constexpr int8_t kPlayer = 4;
constexpr int16_t kHead = 100;

// Province 0 holds castles 0 to 9, province 1 castles 10 to 19. The house holds 0 (main castle,
// its head lord there) and 1; the enemy 2, 3 and 4. Roads 0-1 (2 days), 1-2 (3), 2-3 (2), 1-4 (4).
class Gundan : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fixture_House(kHouse, kHead, 0);
        Fixture_House(kEnemy, 200, 2);
        Fixture_House(kOther, BUSHO_NONE, -1);
        Fixture_House(kPlayer, BUSHO_NONE, -1);
        sys_joutai.player_house = kPlayer;
        Fixture_Castle(0, 0, kHouse, kHead);
        Fixture_Castle(1, 0, kHouse);
        for (int16_t c : {2, 3, 4})
            Fixture_Castle(c, 0, kEnemy);
        Fixture_Link(0, 1, 2);
        Fixture_Link(1, 2, 3);
        Fixture_Link(2, 3, 2);
        Fixture_Link(1, 4, 4);
        General(kHead, kHouse, 0, 1000).mibun = MIBUN_TOUSYU;
        for (int16_t& t : daimyouk_table[kHouse].keikaku.target_castles)
            t = SIRO_NONE;
        for (int16_t& r : daimyouk_table[kHouse].keikaku.rally_castles)
            r = SIRO_NONE;
        sys.turn = 2;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    static busho& General(int16_t g, int8_t house, int16_t castle, uint16_t soldiers) {
        busho& b = Fixture_General(g, house);
        b.residence = castle;
        b.soldiers = soldiers;
        b.rank = 10;
        b.heisuu_fine = 10000;
        return b;
    }
    static void Slot(int i, int16_t target, int16_t rally) {
        daimyouk_table[kHouse].keikaku.target_castles[i] = target;
        daimyouk_table[kHouse].keikaku.rally_castles[i] = rally;
    }
    static void Group(int g, int16_t target, int16_t rally, std::initializer_list<int16_t> members,
                      double required) {
        sikou_gundan_rec& r = sikou_gundan[g];
        r.target_castle = target;
        r.rally_castle = rally;
        r.count = 0;
        for (int16_t m : members)
            r.generals[r.count++] = m;
        r.required = required;
    }
    using Pairs = std::vector<std::pair<int16_t, int16_t>>;
    static Pairs Groups(int n) {
        Pairs out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(sikou_gundan[i].target_castle, sikou_gundan[i].rally_castle);
        return out;
    }
    static int Slots_Used(int8_t house) {
        int n = 0;
        for (int s = 0; s < kGunSlotPlanCount; ++s)
            n += gun_slot_table[house].slot[s].state == 1 ? 1 : 0;
        return n;
    }
};

// ---- The turn ----

TEST_F(Gundan, SecondStrategyPhaseLeavesEveryTableAlone) {
    Slot(0, 2, 1);
    General(101, kHouse, 1, 5000);
    sys_joutai.second_strategy = 1;
    const std::vector<char> busho_before(reinterpret_cast<char*>(busho_table),
                                         reinterpret_cast<char*>(busho_table) + sizeof busho_table);
    const std::vector<char> house_before(reinterpret_cast<char*>(daimyouk_table),
                                         reinterpret_cast<char*>(daimyouk_table) + sizeof daimyouk_table);
    const std::vector<char> slots_before(reinterpret_cast<char*>(gun_slot_table),
                                         reinterpret_cast<char*>(gun_slot_table) + sizeof gun_slot_table);
    EXPECT_EQ(Sikou_Syutujin_Main(kHouse), 1);
    EXPECT_EQ(std::memcmp(busho_before.data(), busho_table, sizeof busho_table), 0);
    EXPECT_EQ(std::memcmp(house_before.data(), daimyouk_table, sizeof daimyouk_table), 0);
    EXPECT_EQ(std::memcmp(slots_before.data(), gun_slot_table, sizeof gun_slot_table), 0);
}

TEST_F(Gundan, GroupCastlesFromTheTargetSlots) {
    struct Case {
        const char* name;
        std::function<void()> set;
        Pairs groups;
    };
    const std::vector<Case> cases = {
        {"reserved slot", [] { Slot(0, KEIKAKU_SLOT_CLOSED, 1); }, {}},
        {"slot beyond the castles", [] { Slot(0, 600, 1); }, {}},
        {"two slots, one target: the later slot's rally",
         [] {
             Fixture_Castle(5, 0, kHouse);
             Fixture_Link(5, 2, 1);
             Slot(1, 2, 1);
             Slot(4, 2, 5);
         },
         {{2, 5}}},
        {"rally castle now the target owner's",
         [] {
             Slot(0, 2, 1);
             siro_table[1].house = kEnemy;
         },
         {}},
        {"target province closed",
         [] {
             Fixture_Castle(10, 1, kEnemy);
             Fixture_Link(1, 10, 2);
             Slot(0, 10, 1);
             Fixture_Disaster(1);
         },
         {}},
        {"rally province closed",
         [] {
             Fixture_Castle(10, 1, kHouse);
             Fixture_Link(10, 2, 2);
             Slot(0, 2, 10);
             Fixture_Disaster(1);
         },
         {}},
        {"no rally castle: one is chosen and kept",
         [] {
             Slot(0, 3, SIRO_NONE);
             Slot(1, 2, SIRO_NONE);
         },
         {{2, 1}}},
        {"ports without the sea right",
         [] {
             Slot(0, 2, 1);
             Fixture_Port(1, 1, 3);
             Fixture_Port(2, 1, 3);
         },
         {}},
        {"ports with the sea right",
         [] {
             Slot(0, 2, 1);
             Fixture_Port(1, 1, 3);
             Fixture_Port(2, 1, 3);
             Fixture_SeaAccess(3, kHouse);
         },
         {{2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.set();
        const int n = Sikou_Gundan_Siro_Set(kHouse);
        EXPECT_EQ(Groups(n), c.groups);
        EXPECT_EQ(Groups(kSikouGundanCount).size(), 7u);
        TearDown();
    }
    SetUp();
    Slot(0, 600, 1);
    Sikou_Gundan_Siro_Set(kHouse);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.target_castles[0], SIRO_NONE);
    Slot(0, 3, SIRO_NONE);
    Sikou_Gundan_Siro_Set(kHouse);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.target_castles[0], 3);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.rally_castles[0], SIRO_NONE);  // no castle of his borders 3
}

// Seven targets, each with its own besieged rally castle: groups 0 and 6 stay.
TEST_F(Gundan, BesiegedRallyCastlesDropGroupsOneToFive) {
    for (int i = 0; i < 7; ++i) {
        const auto rally = static_cast<int16_t>(10 + i);
        const auto target = static_cast<int16_t>(5 + (i < 5 ? i : i + 12));
        Fixture_Castle(rally, 1, kHouse).siege_fort_level = 3;
        Fixture_Castle(target, target < 10 ? 0 : 1, kEnemy);
        Fixture_Link(rally, target, 1);
        Slot(i, target, rally);
    }
    const int n = Sikou_Gundan_Siro_Set(kHouse);
    EXPECT_EQ(Groups(n), (Pairs{{5, 10}, {23, 16}}));
}

TEST_F(Gundan, FollowUpMarchesOnlyInCampaignTurnsWithNoArmyFiled) {
    Slot(0, 2, 1);
    for (int turn = 0; turn < 6; ++turn) {
        sys.turn = static_cast<uint8_t>(turn);
        EXPECT_EQ(Sikou_Syutujin_Kanou(kHouse), turn == 2 || turn == 4 || turn == 5 ? 1 : 0) << turn;
    }
    sys.turn = 4;
    Fixture_GunSlot(kHouse, 31, {kHead});
    EXPECT_EQ(Sikou_Syutujin_Kanou(kHouse), 0);
    Fixture_GunSlot_Empty();
    Slot(0, 2, SIRO_NONE);
    EXPECT_EQ(Sikou_Syutujin_Kanou(kHouse), 0);
}

// A group of one general strong enough on guard troops or lent garrisons alike: the campaign form
// tries the lent garrisons first, the off-season form the guard troops.
TEST_F(Gundan, TheSeasonDecidesTheOrderOfTheMethods) {
    for (const uint8_t turn : {3, 4}) {
        SCOPED_TRACE(turn);
        SetUp();
        sys.turn = turn;
        Slot(0, 2, 1);
        siro_table[2].garrison = 400;
        siro_table[1].garrison = 2000;
        General(101, kHouse, 1, 500);
        busho_table[kHead].soldiers = 0;
        daimyouk_table[kHouse].keikaku.guard_pool = 1000;
        daimyouk_table[kHouse].keikaku.sortie_budget = 100000;
        Sikou_Gundan_Hensei(kHouse);
        ASSERT_EQ(Slots_Used(kHouse), 1);
        const busho& b = busho_table[101];
        EXPECT_EQ(b.troop_sources[1].castle, turn == 4 ? 1 : SIRO_NONE);
        EXPECT_EQ(b.troop_sources[4].castle, turn == 3 ? 0 : SIRO_NONE);
        TearDown();
    }
}

// ---- The generals of the groups ----

TEST_F(Gundan, TravelDaysAndDefence) {
    General(101, kHouse, 2, 100);  // standing at the target itself
    EXPECT_EQ(Siro_Idou_Nissuu(1, 2, 101, kHouse), 3);
    EXPECT_EQ(Siro_Idou_Nissuu(0, 2, 101, kHouse), 5);  // no road from 0 to 2
    // A road of 38 days to a castle with no link of its own: 38 + 5 is out of reach.
    Fixture_Castle(10, 1, kHouse);
    Fixture_Castle(11, 1, kHouse);
    Fixture_Castle(12, 1, kEnemy);
    Fixture_Link(10, 11, 19);
    Fixture_Link(11, 12, 19);
    EXPECT_EQ(Siro_Idou_Nissuu(10, 12, BUSHO_NONE, kHouse), kIdouNissuuNasi);
    siro_table[11].rinsetu[1].travel_cost = 16;
    EXPECT_EQ(Siro_Idou_Nissuu(10, 12, BUSHO_NONE, kHouse), 40);

    // An owned castle: its garrison and generals, half of what its owner holds next to it.
    siro_table[2].garrison = 1000;
    General(201, kEnemy, 2, 500);
    siro_table[3].garrison = 600;
    siro_table[1].garrison = 9000;                               // another owner's neighbour adds nothing
    EXPECT_DOUBLE_EQ(Siro_Bouei_Senryoku(2), 1000 + 500 + 300);  // half the neighbour
    // An unowned castle without a group: garrison and every general standing there.
    Fixture_Castle(5, 0, DAIMYOUK_NONE).garrison = 300;
    General(202, kEnemy, 5, 40);
    General(203, DAIMYOUK_NONE, 5, 2);
    EXPECT_DOUBLE_EQ(Siro_Bouei_Senryoku(5), 342);
    // A group's castle: its castles of the province and its neighbours, nothing halved.
    Fixture_Group(7, 3, DAIMYOUK_NONE, 300);
    Fixture_Castle(6, 0, DAIMYOUK_NONE, 300, 7).garrison = 100;
    Fixture_Castle(7, 0, DAIMYOUK_NONE, BUSHO_NONE, 7).garrison = 10;
    Fixture_Castle(13, 1, DAIMYOUK_NONE, BUSHO_NONE, 7).garrison = 1000;
    Fixture_Castle(14, 1, DAIMYOUK_NONE, BUSHO_NONE, 7).garrison = 5000;  // neither in 0 nor next
    Fixture_Link(6, 13, 1);
    General(300, DAIMYOUK_NONE, 6, 50).group = 7;
    EXPECT_DOUBLE_EQ(Siro_Bouei_Senryoku(6), 100 + 10 + 50 + 1000);
}

TEST_F(Gundan, Candidates) {
    Slot(0, 2, 1);
    // Soldiers only through an attached general and a commanded castle: 100 + 150.
    General(101, kHouse, 1, 0).mibun = MIBUN_KAROU;
    General(102, kHouse, 1, 100);
    Fixture_Attach(101, 102);
    Fixture_Castle(5, 0, kHouse, 101).garrison = 150;
    // 249 of his own: not enough.
    General(103, kHouse, 1, 249);
    // At a besieged castle, and one already marching: never taken.
    Fixture_Castle(6, 0, kHouse).siege_fort_level = 1;
    Fixture_Link(6, 1, 1);
    General(104, kHouse, 6, 5000);
    General(105, kHouse, 1, 5000).engaged = 1;
    busho_table[kHead].soldiers = 0;
    const int n = Sikou_Gundan_Siro_Set(kHouse);
    ASSERT_EQ(n, 1);
    Gundan_Kouho_Make(kHouse, 1);
    EXPECT_EQ(Busyo_Heisuu_Goukei(101), 250);
    ASSERT_EQ(gundan_kouho.count, 1);
    EXPECT_EQ(gundan_kouho.generals[0], 101);
}

// Group 0 aims at castle 2 (nearest), group 1 at castle 4; each target holds no general, so each
// takes at most 5 candidates.
TEST_F(Gundan, AssignmentFillsTheNearestGroupWithRoom) {
    Group(0, 2, 1, {}, 0);
    Group(1, 4, 1, {}, 0);
    gundan_kouho.count = 0;
    for (int16_t g = 101; g <= 112; ++g) {
        General(g, kHouse, 1, 1000);
        gundan_kouho.generals[gundan_kouho.count++] = g;
    }
    Gundan_Busyo_Haibun(kHouse, 2);
    EXPECT_EQ(sikou_gundan[0].count, 5);
    EXPECT_EQ(sikou_gundan[1].count, 5);
    EXPECT_EQ(sikou_gundan[0].generals[0], 101);
    EXPECT_EQ(sikou_gundan[1].generals[0], 106);

    // A target with 20 generals takes up to 12; the reinforcements stop at 12 too.
    siro_mark[2].free_generals = 20;
    engun_haken[kHouse].castle = 2;
    engun_haken[kHouse].count = 2;
    engun_haken[kHouse].generals[0] = 500;
    engun_haken[kHouse].generals[1] = 501;
    Group(0, 2, 1, {}, 0);
    Group(1, 4, 1, {}, 0);
    gundan_kouho.count = 11;
    Gundan_Busyo_Haibun(kHouse, 2);
    EXPECT_EQ(sikou_gundan[0].count, 12);
    EXPECT_EQ(sikou_gundan[0].generals[11], 500);
    EXPECT_EQ(sikou_gundan[1].count, 0);
}

// The list and the assignment sharing one memo of route days choose as each with its own: the
// same candidates, the same groups in the same order, whoever stands where; a memo of another
// house is not asked. Each answer of a memo is the walk's own, asked once or twice.
TEST_F(Gundan, SharedRouteDaysChooseAsSeparateOnes) {
    struct Case {
        const char* name;
        std::vector<std::pair<int16_t, int16_t>> generals;  // general id, castle
        int8_t memo_house;
    };
    Fixture_Castle(7, 0, kHouse);  // no road: out of reach
    const std::vector<Case> cases = {
        {"all at one castle", {{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}}, kHouse},
        {"spread over castles",
         {{101, 0}, {102, 1}, {103, 7}, {104, 0}, {105, 1}, {106, 7}, {107, 1}},
         kHouse},
        {"a memo of another house", {{101, 0}, {102, 1}, {103, 7}, {104, 1}}, kEnemy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [g, castle] : c.generals)
            General(g, kHouse, castle, 1000);
        const auto run = [&](Nissuu_Memo* memo) {
            Group(0, 2, 1, {}, 0);
            Group(1, 4, 1, {}, 0);
            Gundan_Kouho_Make(kHouse, 2, memo);
            Gundan_Busyo_Haibun(kHouse, 2, memo);
            std::vector<char> out(reinterpret_cast<const char*>(&gundan_kouho),
                                  reinterpret_cast<const char*>(&gundan_kouho) + sizeof gundan_kouho);
            out.insert(out.end(), reinterpret_cast<const char*>(sikou_gundan),
                       reinterpret_cast<const char*>(sikou_gundan) + sizeof sikou_gundan);
            return out;
        };
        const std::vector<char> alone = run(nullptr);
        Nissuu_Memo memo(c.memo_house);
        EXPECT_EQ(run(&memo), alone);
        EXPECT_GT(gundan_kouho.count, 0);
        for (const auto& [g, castle] : c.generals) {
            for (const int16_t to : {2, 4}) {
                const uint8_t walk = Siro_Idou_Nissuu(1, to, g, kHouse);
                Nissuu_Memo m(kHouse);
                EXPECT_EQ(m(1, to, g), walk);
                EXPECT_EQ(m(1, to, g), walk);
            }
        }
    }
}

// ---- Raising the troops ----

TEST_F(Gundan, TroopRules) {
    daimyouk_keikaku& k = daimyouk_table[kHouse].keikaku;
    // Lent garrisons by distance: all at 0 days, a fifth at 40.
    Fixture_Castle(10, 1, kHouse, kHead).garrison = 1000;
    Fixture_Castle(11, 1, kEnemy);
    Fixture_Link(10, 11, 40);
    std::array<kari_siro, kKariSiroMax> list{};
    ASSERT_EQ(Chokkatu_KariSiro_List(kHouse, 11, GUNDAN_KISETU, list), 0);  // 40 + its link's 40
    siro_table[10].rinsetu[0].travel_cost = 20;
    ASSERT_EQ(Chokkatu_KariSiro_List(kHouse, 11, GUNDAN_KISETU, list), 1);
    EXPECT_EQ(list[0].soldiers, 1000 * (100 - 2 * 40) / 100);
    ASSERT_EQ(Chokkatu_KariSiro_List(kHouse, 11, GUNDAN_KISETUGAI, list), 1);
    EXPECT_EQ(list[0].soldiers, 1000 * (100 - 2 * 20) / 200);  // off season: half, days by the walk
    siro_table[10].reinforcement_lent = 1;                     // its levy already promised
    EXPECT_EQ(Chokkatu_KariSiro_List(kHouse, 11, GUNDAN_KISETU, list), 0);

    // The guard allotment.
    struct Guard {
        uint32_t pool, allotted;
        int share;
    };
    for (const Guard& g : {Guard{0, 0, 0}, Guard{300, 0, 100}, Guard{300, 140, 10}, Guard{300, 160, 0}}) {
        k.guard_pool_work = g.pool;
        k.guard_allotted = g.allotted;
        EXPECT_EQ(Daimyouk_Hatamoto_Wariate(kHouse), g.share) << g.pool << " " << g.allotted;
    }

    // The march cost: rank 1, politics 100.
    daimyouk_table[kHouse].rank = 1;
    General(101, kHouse, 1, 0).politics = 100;
    General(102, kHouse, 1, 0).politics = 100;
    busho_table[101].army_work[0].soldiers = 600;
    busho_table[101].army_work[4] = {0, 400};
    busho_table[102].army_work[3] = {5, 500};
    Group(0, 2, 1, {101, 102}, 0);
    EXPECT_EQ(Gundan_Syutujin_Hiyou(kHouse, 0), 80 + 40);
}

TEST_F(Gundan, TroopTests) {
    struct Case {
        const char* name;
        uint16_t soldiers;
        double required;
        uint8_t turn;
        std::function<int()> test;
        int passes;
    };
    const std::vector<Case> cases = {
        {"required 0 reads 1", 2, 0, 2, [] { return Gundan_Jihei_Hantei(kHouse, 0); }, 1},
        {"149 %", 149, 100, 2, [] { return Gundan_Jihei_Hantei(kHouse, 0); }, 0},
        {"150 %", 150, 100, 2, [] { return Gundan_Jihei_Hantei(kHouse, 0); }, 1},
        {"guard 100 % in turn 2", 100, 100, 2, [] { return Gundan_Hatamoto_Hantei(kHouse, 0); }, 1},
        {"guard 100 % in turn 0", 100, 100, 0, [] { return Gundan_Hatamoto_Hantei(kHouse, 0); }, 0},
        {"guard 120 % in turn 0", 120, 100, 0, [] { return Gundan_Hatamoto_Hantei(kHouse, 0); }, 1},
        {"half 49 %", 49, 100, 0, [] { return Gundan_Hanbun_Hantei(kHouse, 0); }, 0},
        {"half 50 %", 50, 100, 0, [] { return Gundan_Hanbun_Hantei(kHouse, 0); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        General(101, kHouse, 1, c.soldiers);
        Group(0, 2, 1, {101}, c.required);
        sys.turn = c.turn;
        EXPECT_EQ(c.test(), c.passes);
    }
    EXPECT_EQ(sikou_gundan[0].required, 100);
    Group(0, 2, 1, {101}, 0);
    Gundan_Jihei_Hantei(kHouse, 0);
    EXPECT_EQ(sikou_gundan[0].required, 1.0);

    // Own and attached soldiers stop at 60,000.
    General(101, kHouse, 1, 50000);
    General(102, kHouse, 1, 50000);
    Fixture_Attach(101, 102);
    Group(0, 2, 1, {101}, 1);
    Gundan_Jihei_Hantei(kHouse, 0);
    EXPECT_EQ(busho_table[101].army_work[0].soldiers, 60000);
}

TEST_F(Gundan, Methods) {
    daimyouk_keikaku& k = daimyouk_table[kHouse].keikaku;
    siro_table[1].garrison = 1000;
    // A captain keeps the levy of the head's nearest castle when the lent garrisons hold.
    General(101, kHouse, 1, 500).mibun = MIBUN_SAMURAI;
    Group(0, 2, 1, {101}, 600);
    ASSERT_EQ(Gundan_Karihei_Syutujin(kHouse, 0, GUNDAN_KISETU), 1);  // 500 + 1000 x 94 %
    EXPECT_EQ(busho_table[101].army_work[5].castle, 0);
    EXPECT_EQ(siro_table[0].march_mark, 2);
    // ... and loses it when they fail; the castle's mark stays.
    Group(0, 2, 1, {101}, 5000);
    ASSERT_EQ(Gundan_Karihei_Syutujin(kHouse, 0, GUNDAN_KISETU), 0);
    EXPECT_EQ(busho_table[101].army_work[5].castle, SIRO_NONE);
    EXPECT_EQ(siro_table[0].march_mark, 2);
    sys_joutai.second_strategy = 1;
    Group(0, 2, 1, {101}, 1);
    EXPECT_EQ(Gundan_Karihei_Syutujin(kHouse, 0, GUNDAN_KISETU), 0);
    sys_joutai.second_strategy = 0;

    // Guard troops: an empty pool never gives any; a lent general of another house fails the
    // method when reached before it passed.
    k.guard_pool_work = 0;
    General(101, kHouse, 1, 100);
    Group(0, 2, 1, {101}, 100);
    EXPECT_EQ(Gundan_Hatamoto_Syutujin(kHouse, 0), 0);
    EXPECT_EQ(busho_table[101].army_work[4].soldiers, 0);
    k.guard_pool_work = 1000;
    k.guard_allotted = 0;
    General(102, kOther, 1, 100);
    Group(0, 2, 1, {102, 101}, 100);
    EXPECT_EQ(Gundan_Hatamoto_Syutujin(kHouse, 0), 0);
    Group(0, 2, 1, {101, 102}, 100);
    EXPECT_EQ(Gundan_Hatamoto_Syutujin(kHouse, 0), 1);  // 100 + 100 from the guard
    EXPECT_EQ(busho_table[101].army_work[4].castle, 0);
    EXPECT_EQ(k.guard_allotted, 100u);

    // Commit and release: levy marks, the pool spent once, floors at 0.
    busho_table[101].army_work[5] = {0, 10};
    k.guard_pool_work = 50;
    Gundan_Kakutei(kHouse, 0);
    EXPECT_EQ(siro_table[0].reinforcement_lent, 1);
    EXPECT_EQ(k.guard_pool_work, 0u);
    EXPECT_EQ(k.guard_allotted, 0u);
    EXPECT_EQ(busho_table[101].engaged, 1);
    Gundan_Kaisan(kHouse, 0);
    EXPECT_EQ(siro_table[0].reinforcement_lent, 0);
    EXPECT_EQ(k.guard_allotted, 0u);
    EXPECT_EQ(busho_table[101].army_work[4].castle, SIRO_NONE);
    EXPECT_EQ(busho_table[101].army_work[5].castle, SIRO_NONE);
}

// The hand-on pool holds at most 83 generals.
TEST_F(Gundan, HandOnPool) {
    std::array<uint8_t, kSikouGundanCount> done{};
    std::array<uint8_t, kSikouGundanCount> method{};
    for (int g = 0; g < 7; ++g) {
        Group(g, g < 6 ? SIRO_NONE : 2, 1, {}, 1);
        done[g] = g < 6 ? 1 : 0;
    }
    int16_t id = 1000;
    for (int g = 0; g < 6; ++g) {
        for (int m = 0; m < 12; ++m) {
            General(id, kHouse, 1, 10);
            sikou_gundan[g].generals[sikou_gundan[g].count++] = id++;
        }
    }
    sikou_gundan[6].count = 0;
    Gundan_Busyo_Saihaibun(kHouse, 7, done, method);
    EXPECT_EQ(sikou_gundan[6].count, 12);
    EXPECT_EQ(sikou_gundan[6].generals[0], 1000);
}

// A general listed by several dropped groups, or still held by a group in play, is handed on at
// most once: every general sits in one group in play.
TEST_F(Gundan, HandOnGivesEachGeneralOneGroup) {
    std::array<uint8_t, kSikouGundanCount> done{};
    std::array<uint8_t, kSikouGundanCount> method{};
    for (int16_t g : {101, 102, 103})
        General(g, kHouse, 1, 100);
    Group(0, SIRO_NONE, 1, {101, 102}, 1);  // dropped
    Group(1, SIRO_NONE, 1, {101}, 1);       // dropped, holding 101 again
    Group(2, 2, 1, {}, 1);                  // in play, nearest
    Group(3, 2, 1, {103}, 1);               // in play, holding 103
    Group(4, SIRO_NONE, 1, {103}, 1);       // dropped, holding 103 too
    done[0] = done[1] = done[4] = 1;
    Gundan_Busyo_Saihaibun(kHouse, 5, done, method);
    for (int16_t g : {101, 102, 103}) {
        int seats = 0;
        for (int j : {2, 3})
            seats += static_cast<int>(
                std::count(sikou_gundan[j].generals, sikou_gundan[j].generals + sikou_gundan[j].count, g));
        EXPECT_EQ(seats, 1) << "general " << g;
    }
    EXPECT_EQ(sikou_gundan[2].count, 2);
    EXPECT_EQ(sikou_gundan[3].count, 1);
}

// ---- The marches ----

TEST_F(Gundan, MarchesAreDecidedPaidAndFiled) {
    daimyouk& d = daimyouk_table[kHouse];
    auto two_groups = [&] {
        General(101, kHouse, 1, 3000);
        General(102, kHouse, 1, 300);
        Group(0, 2, 1, {101}, 100);  // dear: 3,000 soldiers
        Group(1, 4, 1, {102}, 100);  // cheap
        busho_table[101].politics = busho_table[102].politics = 100;
        d.rank = 0;
    };
    // The budget pays the cheaper group only; the money falls by its cost.
    two_groups();
    d.money = 1000;
    d.keikaku.sortie_budget = 100;
    d.keikaku.armaments_budget = 0;
    Gundan_Syutujin_Kisetu(kHouse, 2);
    ASSERT_EQ(Slots_Used(kHouse), 1);
    const gun_slot& s = gun_slot_table[kHouse].slot[0];
    EXPECT_EQ(s.target_castle, 4);
    EXPECT_EQ(s.rally_castle, 1);
    EXPECT_EQ(s.member_count, 1);
    EXPECT_EQ(s.members[0], 102);
    EXPECT_EQ(s.player_flag, 0);
    EXPECT_EQ(d.money, 1000 - 18);
    EXPECT_EQ(busho_table[102].acted, 1);
    EXPECT_EQ(busho_table[102].engaged, 1);
    EXPECT_EQ(busho_table[101].engaged, 0);

    // With every slot in use nothing is committed nor paid.
    SetUp();
    two_groups();
    d.money = 1000;
    d.keikaku.sortie_budget = 100000;
    for (int i = 0; i < kGunSlotPlanCount; ++i)
        Fixture_GunSlot(kHouse, i, {kHead});
    Gundan_Syutujin_Kisetu(kHouse, 2);
    EXPECT_EQ(d.money, 1000);
    EXPECT_EQ(busho_table[101].engaged, 0);
    EXPECT_EQ(busho_table[102].engaged, 0);

    // Money floors at 0.
    SetUp();
    two_groups();
    d.money = 5;
    d.keikaku.sortie_budget = 100000;
    Gundan_Syutujin_Kisetugai(kHouse, 2);
    EXPECT_EQ(Slots_Used(kHouse), 2);
    EXPECT_EQ(d.money, 0);

    // The temple sect marches every group with members, pays nothing.
    SetUp();
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, -1).money = 50;
    General(101, DAIMYOUK_JISYA, 1, 1);
    Group(0, 2, 1, {101}, 100000);
    Group(1, 4, 1, {}, 1);
    Gundan_Syutujin_Kisetu(DAIMYOUK_JISYA, 2);
    EXPECT_EQ(Slots_Used(DAIMYOUK_JISYA), 1);
    EXPECT_EQ(daimyouk_table[DAIMYOUK_JISYA].money, 50);
}

TEST_F(Gundan, FilingAGroup) {
    General(101, kHouse, 1, 0);
    Group(0, 2, 1, {101}, 1);
    Gundan_GunSlot_Set(kHouse, 0);  // one member and no soldiers in any pair
    EXPECT_EQ(Slots_Used(kHouse), 0);

    siro_table[2].house = kPlayer;
    General(102, kHouse, 1, 0);
    busho& b = busho_table[102];
    b.army_work[0] = {SIRO_NONE, 700};
    b.army_work[1] = {600, 5};  // no castle: not copied
    b.army_work[2] = {3, 300};
    b.army_work[4] = {SIRO_NONE, 9};  // pairs 0 and 4 are copied whatever they name
    Group(0, 2, 1, {102, 101, 102}, 1);
    Gundan_GunSlot_Set(kHouse, 0);
    ASSERT_EQ(Slots_Used(kHouse), 1);
    const gun_slot& s = gun_slot_table[kHouse].slot[0];
    EXPECT_EQ(s.player_flag, 1);
    EXPECT_EQ(s.member_count, 1);  // the repeated member once; 101 has no soldiers of his own
    EXPECT_EQ(s.members[0], 102);
    EXPECT_EQ(busho_table[101].acted, 1);
    EXPECT_EQ(b.troop_sources[0].soldiers, 700);
    EXPECT_EQ(b.troop_sources[1].castle, SIRO_NONE);
    EXPECT_EQ(b.troop_sources[1].soldiers, 0);
    EXPECT_EQ(b.troop_sources[2].castle, 3);
    EXPECT_EQ(b.troop_sources[4].soldiers, 9);
}

// A member without soldiers of his own stays behind: the army is filed with the others, closed
// up in order, and the battle phase's check lets it march without a report. With nobody who
// brings soldiers there is no army.
TEST_F(Gundan, AMemberWithoutSoldiersOfHisOwnStaysBehind) {
    struct Case {
        const char* what;
        std::vector<int16_t> members;
        std::vector<int16_t> filed;  // empty: no army filed
    } const cases[] = {
        {"the first without", {101, 102, 103}, {102, 103}},
        {"one in the middle", {102, 101, 103}, {102, 103}},
        {"two without", {101, 102, 104, 103}, {102, 103}},
        {"nobody with", {101, 104}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int16_t g : {101, 102, 103, 104}) {
            busho& b = General(g, kHouse, 1, 0);
            b.army_work[0] = {SIRO_NONE, static_cast<uint16_t>(g == 102 || g == 103 ? 500 : 0)};
            b.army_work[1] = {1, 200};  // a lent garrison does not make him one who joins
        }
        sikou_gundan_rec& r = sikou_gundan[0];
        Group(0, 2, 1, {}, 1);
        for (int16_t g : c.members)
            r.generals[r.count++] = g;
        Gundan_GunSlot_Set(kHouse, 0);
        if (c.filed.empty()) {
            EXPECT_EQ(Slots_Used(kHouse), 0);
            for (int16_t g : c.members)
                EXPECT_EQ(busho_table[g].acted, 0) << g;
            TearDown();
            continue;
        }
        ASSERT_EQ(Slots_Used(kHouse), 1);
        const gun_slot& s = gun_slot_table[kHouse].slot[0];
        const int count = std::clamp<int>(s.member_count, 0, kSikouGundanBusyoMax);
        EXPECT_EQ(std::vector<int16_t>(s.members, s.members + count), c.filed);
        EXPECT_TRUE(
            std::all_of(s.members + count, std::end(s.members), [](int16_t m) { return m == BUSHO_NONE; }));
        // Whoever was in the group has acted and carries his troop sources, as filing has it.
        for (int16_t g : c.members) {
            EXPECT_EQ(busho_table[g].acted, 1) << g;
            EXPECT_EQ(busho_table[g].troop_sources[1].soldiers, 200) << g;
        }
        EXPECT_EQ(Kassen_GunSlot_Check(kHouse, 0), 1);
        EXPECT_EQ(s.state, 1);
        EXPECT_EQ(s.member_count, static_cast<int8_t>(c.filed.size()));
        TearDown();
    }
}

TEST_F(Gundan, LordsOfTheHouse) {
    Fixture_Group(5, 3, kHouse, 110);
    Fixture_Group(6, 2, kHouse, 111);
    Fixture_Group(8, 2, kOther, 113);
    struct Case {
        int16_t lord;
        int8_t house;
        int16_t group;
        int answer;
    };
    for (const Case& c : {Case{BUSHO_NONE, kHouse, -1, 0}, Case{110, kHouse, 5, 0}, Case{111, kHouse, 6, 1},
                          Case{112, kHouse, -1, 1}, Case{113, kOther, 8, 0}, Case{114, kOther, -1, 0}}) {
        if (c.lord != BUSHO_NONE)
            General(c.lord, c.house, 1, 1).group = c.group;
        EXPECT_EQ(Siro_Jousyu_Jike_Hantei(kHouse, c.lord), c.answer) << c.lord;
    }
}

// The siege-mark march: an own besieged castle never; another house's besieged castle next to the
// house's lands does.
TEST_F(Gundan, FollowUpMarchOnABesiegedCastle) {
    daimyouk& d = daimyouk_table[kHouse];
    d.keikaku.sortie_budget = 100000;
    d.money = 100000;
    General(101, kHouse, 1, 5000);
    siro_table[1].siege_fort_level = 2;
    Sikou_SonsyouSiro_Syutujin(kHouse);
    EXPECT_EQ(Slots_Used(kHouse), 0);
    siro_table[1].siege_fort_level = 0;
    siro_table[2].siege_fort_level = 2;
    Sikou_SonsyouSiro_Syutujin(kHouse);
    ASSERT_EQ(Slots_Used(kHouse), 1);
    EXPECT_EQ(gun_slot_table[kHouse].slot[0].target_castle, 2);
}

}  // namespace
