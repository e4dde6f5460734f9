// The aftermath of a lost rebellion on small worlds: the new house and its enmity, the castle
// split by road neighbours and by province, the clans that go over, the heir's succession and
// the ruin of the beaten house.
#include "update/muhon_haiboku.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

class MuhonHaibokuTest : public ::testing::Test {
protected:
    // House 1 (head 11, heir 12) with main castle 300 and the new house 99 (head 201) beside it.
    void SetUp() override {
        plat::headless::reset();
        Fixture_World_Reset(1570);
        for (siro& s : siro_table)
            s.province = KUNI_NONE;
        Fixture_Province(30, 300, 306);
        Fixture_Province(31, 310, 312);
        Fixture_House(1, 11, 300);
        Fixture_General(11, 1, BUSHOG_NONE, MIBUN_TOUSYU).residence = 300;
        Fixture_Heir(1, 11);
        Fixture_General(12, 1, BUSHOG_NONE, MIBUN_YOTUGI);
        Fixture_Heir(1, 12);
        Fixture_Castle(300, 30, 1, 11).holder_code = 0;
        Fixture_House(99, 201, 302);
        Fixture_General(201, 99, BUSHOG_NONE, MIBUN_TOUSYU).residence = 302;
    }
    void TearDown() override { plat::headless::reset(); }

    static siro& Castle(int16_t c, int8_t p, int8_t house, int16_t lord, int32_t value) {
        siro& s = Fixture_Castle(c, p, house, lord);
        s.holder_code = lord == 11 || lord == 201 ? 0 : 1;
        Fixture_Strength(c, value);
        return s;
    }
};

// Castle 301 (the beaten house's direct castle) touches the new house's 302 and the beaten
// house's 303 (held by its heir): it waits for its province, which the side of greater value
// takes, a tie staying with the beaten house. 304 touches only the new side, 305 only the old.
TEST_F(MuhonHaibokuTest, TheCastleSplit) {
    struct bunkatu_case {
        int32_t new_value, old_value;
        std::vector<int16_t> want;
    };
    for (const bunkatu_case& c :
         {bunkatu_case{5'000, 5'000, {302, 304}}, bunkatu_case{6'000, 5'000, {301, 302, 304}}}) {
        SCOPED_TRACE(c.new_value);
        Castle(301, 30, 1, 11, 1'000);
        Castle(302, 30, 99, 201, c.new_value);
        Castle(303, 30, 1, 12, c.old_value);
        Castle(304, 30, 1, 11, 100);
        Castle(305, 30, 1, 11, 100);
        Fixture_Link(301, 302);
        Fixture_Link(301, 303);
        Fixture_Link(304, 302);
        Fixture_Link(305, 303);
        int16_t castles[SIRO_LIST_MAX];
        const int16_t n = Muhon_SiroBunkatu_List(1, 99, castles);
        EXPECT_EQ(std::vector<int16_t>(castles, castles + n), c.want);
        EXPECT_EQ(muhon_haiboku.siro_bunrui[300], MUHON_SIRO_KANKEI_NASI);
        EXPECT_EQ(muhon_haiboku.siro_bunrui[303], MUHON_SIRO_NOKORI);
        EXPECT_EQ(muhon_haiboku.siro_bunrui[305], MUHON_SIRO_ZANRYUU);
        for (int16_t a : {301, 302, 303, 304, 305})
            for (siro_rinsetu& r : siro_table[a].rinsetu)
                r.neighbour = SIRO_NONE;
    }
    // The main castle goes to the new house even when the province stays with the beaten house;
    // the rule there falls to 70 %.
    Fixture_Strength(302, 100);
    siro_table[300].support = 50;
    Muhon_SiroBunkatu_Exec(1, 99, 0);
    EXPECT_EQ(siro_table[301].house, 1);
    EXPECT_EQ(siro_table[300].house, 99);
    EXPECT_EQ(siro_table[300].lord, 201);
    EXPECT_EQ(siro_table[300].support, 35);
    EXPECT_EQ(siro_table[300].former_house, 1);
    EXPECT_EQ(siro_table[300].former_countdown, 35);
}

// The new house and the beaten one become sworn enemies; toward every other house in play the new
// house's goodwill, both ways, is 100 less the beaten house's (at least 0).
TEST_F(MuhonHaibokuTest, TheNewHouse) {
    Fixture_Group(20, BUSHOG_LORD, 1, 202);
    Fixture_General(202, 1, 20, MIBUN_KAROU).residence = 306;
    Fixture_Castle(306, 30, 1, 202, 20);
    busho_table[202].court_title = 40;
    for (int8_t x : {2, 3})
        Fixture_House(x, -1, -1);
    Fixture_KankeiPair(1, 2, 30);
    Fixture_KankeiPair(1, 3, 120);
    daimyouk_table[99].extinct = 1;
    Muhon_Daimyouka_Exec(1, 20, 99);
    EXPECT_EQ(daimyouk_table[99].head, 202);
    EXPECT_EQ(daimyouk_table[99].court_title, 40);
    EXPECT_EQ(siro_table[306].house, 99);
    for (const auto& [a, b] : {std::pair{1, 99}, std::pair{99, 1}}) {
        EXPECT_EQ(daimyouk_table[a].kankei[b].kind, KANKEI_SYUKUTEKI);
        EXPECT_EQ(daimyouk_table[a].kankei[b].value, 0);
        EXPECT_EQ(daimyouk_table[a].kankei[b].act_counter, 100);
    }
    EXPECT_EQ(daimyouk_table[99].kankei[2].value, 70);
    EXPECT_EQ(daimyouk_table[2].kankei[99].value, 70);
    EXPECT_EQ(daimyouk_table[99].kankei[3].value, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[99].value, 0);
}

// Clan 30 has a kin-flagged general and stays with a surviving house without a draw; clan 31 goes
// over on its draw; with a ruined house both go over without drawing.
TEST_F(MuhonHaibokuTest, WhichClansGoOver) {
    for (uint8_t ruined : {0, 1}) {
        SetUp();
        SCOPED_TRACE(int{ruined});
        bushog& kin = Fixture_Group(30, BUSHOG_LORD, 1, 301);
        kin.loyalty = 90;
        Fixture_General(301, 1, 30, MIBUN_KAROU).army_leader = 1;
        bushog& other = Fixture_Group(31, BUSHOG_LORD, 1, 311);
        other.loyalty = 100;
        other.loyalty_ceiling = 3;
        Fixture_GroupSlot(31, 1, BUSHOG_KANKEI_SERVED, 10, 250);
        Fixture_General(311, 1, 31, MIBUN_KAROU).army_leader = 1;
        busho_table[311].illness = 0;
        Fixture_General(312, 1, 31).army_leader = 0;
        Fixture_Member(31, 312);
        busho_table[311].army_leader = 0;
        Castle(310, 31, 1, 311, 1000).group = 31;
        siro_table[310].public_order = 3;
        // T = 60 (the new head's politics) + 2 x (0 - 0) + 100 - 100: a draw below 60 takes clan
        // 31 over.
        busho_table[201].politics = 60;
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 1000 < 10; });
        plat::rand_set_state(state);
        Muhon_Negaeri_Exec(1, 99, ruined);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), ruined == 1 ? 0 : 1);
        EXPECT_EQ(kin.house, ruined == 1 ? 99 : 1);
        EXPECT_EQ(other.house, 99);
        EXPECT_EQ(siro_table[310].house, 99);
        EXPECT_EQ(siro_table[310].public_order, 0);
        EXPECT_EQ(busho_table[312].house, 99);
        EXPECT_EQ(other.loyalty, 70);
        EXPECT_EQ(other.loyalty_ceiling, 0);
        EXPECT_EQ(other.house_slots[0].kind, 0);
        EXPECT_EQ(other.house_slots[0].value1, 0);
        EXPECT_EQ(other.house_slots[0].value2, 255);  // the grudge stops at its byte's end
        EXPECT_EQ(other.house_slots[1].house, 99);
        EXPECT_EQ(other.house_slots[1].kind, BUSHOG_KANKEI_SERVED);
        EXPECT_EQ(other.house_slots[1].value1, 50);
    }
}

// Ruined without an active heir, or with nothing left to hold; else the first active heir.
TEST_F(MuhonHaibokuTest, RuinedOrNot) {
    busho_table[11].dead = 1;  // the head fell at his castle
    int16_t heir = 0;
    EXPECT_TRUE(Muhon_Metsubou_Hantei(1, &heir));  // no castle but the main castle
    Castle(304, 30, 1, 12, 100);
    EXPECT_FALSE(Muhon_Metsubou_Hantei(1, &heir));  // the heir holds a castle
    EXPECT_EQ(heir, 12);
    busho_table[12].dead = 1;
    Castle(305, 30, 1, 11, 100);
    EXPECT_TRUE(Muhon_Metsubou_Hantei(1, &heir));
    EXPECT_EQ(heir, -1);
}

// The heir succeeds at the castle he holds; the house's relations cool; a castle already led by
// the heir comes under his direct command, those of the old head pass to him.
TEST_F(MuhonHaibokuTest, TheHeirSucceeds) {
    Castle(304, 30, 1, 12, 100);
    Castle(305, 30, 1, 11, 100);
    siro_table[300].house = 99;
    for (int8_t x : {2, 3})
        Fixture_House(x, -1, -1);
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(1, 3, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_KankeiPair(1, 2, 100);
    daimyouk_table[1].standing = 3;
    EXPECT_FALSE(Muhon_Keisyou_Exec(1, 99, 12));
    const daimyouk& h = daimyouk_table[1];
    EXPECT_EQ(h.head, 12);
    EXPECT_EQ(h.standing, 0);
    EXPECT_EQ(busho_table[12].mibun, MIBUN_TOUSYU);
    EXPECT_EQ(busho_table[12].residence, h.main_castle);
    EXPECT_EQ(siro_table[305].lord, 12);
    EXPECT_EQ(siro_table[304].holder_code, 0);
    EXPECT_EQ(h.kankei[2].kind, KANKEI_FUSEN);
    EXPECT_EQ(daimyouk_table[2].kankei[1].kind, KANKEI_FUSEN);
    EXPECT_EQ(daimyouk_table[2].kankei[1].value, 70);
    EXPECT_EQ(h.kankei[3].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[3].kankei[1].kind, KANKEI_NASI);
}

// Choosing the new main castle: the first test some castles pass decides; among several the
// highest level (the maximum level when every neighbour is the house's own), then kind, and a
// draw only for the weaker tests.
TEST_F(MuhonHaibokuTest, TheNewMainCastle) {
    Castle(301, 30, 1, 11, 100).max_level = 50;
    Castle(302, 30, 1, 11, 100).max_level = 60;
    Castle(303, 30, 1, 11, 100).level = 90;
    Castle(310, 31, 2, -1, 100);
    Fixture_House(2, -1, 310);
    Fixture_Link(301, 300);
    Fixture_Link(302, 300);
    Fixture_Link(303, 310);
    const int16_t castles[SIRO_LIST_MAX] = {301, 302, 303, -1};
    uint32_t before = plat::rand_state();
    EXPECT_EQ(Honjou_Kouho_Select(1, castles), 302);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    // No castle touches its own house: every listed castle is weighed, with a draw each.
    const int16_t far[SIRO_LIST_MAX] = {303, 310, -1};
    Castle(311, 31, 2, -1, 100);
    siro_table[310].house = 1;
    siro_table[310].level = 90;
    siro_table[303].rinsetu[0].neighbour = 311;
    siro_table[310].rinsetu[0].neighbour = 311;
    before = plat::rand_state();
    Honjou_Kouho_Select(1, far);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 2);
}

// The beaten house ruined: no main castle, a tenth of its money, restoration in 20 turns; sworn
// enmity with the new house, pacts with others dropped; its captains join the new house, its
// heirs scatter.
TEST_F(MuhonHaibokuTest, TheRuin) {
    daimyouk& h = daimyouk_table[1];
    h.money = 1000;
    h.standing = 1;
    Fixture_House(2, -1, -1);
    Fixture_House(3, -1, -1);
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(1, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    daimyouk_table[1].kankei[2].truce = 4;
    Fixture_General(13, 1).serving_castle = 300;
    busho_table[12].experience = 65'530;
    Muhon_Metsubou_Exec(1, 99);
    EXPECT_EQ(h.main_castle, -1);
    EXPECT_EQ(h.money, 100);
    EXPECT_EQ(h.standing, 0);
    EXPECT_EQ(h.fall_count, 20);
    EXPECT_EQ(h.kankei[99].kind, KANKEI_SYUKUTEKI);
    EXPECT_EQ(h.kankei[99].act_counter, 100);
    EXPECT_EQ(daimyouk_table[2].kankei[1].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[2].kankei[1].truce, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[1].kind, KANKEI_KOUSEN);
    EXPECT_EQ(busho_table[13].house, 99);
    EXPECT_EQ(busho_table[13].serving_castle, 302);
    for (int16_t g : {11, 12}) {
        const busho& b = busho_table[g];
        EXPECT_EQ(b.house, -1) << g;
        EXPECT_EQ(b.absent, 1) << g;
        EXPECT_GE(b.wait_count, 5) << g;
        EXPECT_LE(b.wait_count, 20) << g;
    }
    EXPECT_EQ(busho_table[12].experience, 65'535);
}

}  // namespace
