// House restoration on a small world: the edge cases as one table (the head taken past a dead heir,
// the wait of a candidate that found no castle, the leader at a restored group's main castle, the
// stipend of a lord driven out), the set-up of the castles and generals of both kinds, and the
// order of the key draws of the main castle and the residence choice.
#include "update_rules/oie_saikou.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

#include "core/kousin_sinkou.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "update_rules/oie_saikou_kouho.h"
#include "update_rules/oie_saikou_seiri.h"

namespace {

constexpr int8_t kProvince = 2;
constexpr int8_t kRuler = 1;  // the house holding the castles now
constexpr int16_t kRulerHead = 1;
constexpr int16_t kRulerSeat = 29;
constexpr int8_t kFallen = 5;    // the ruined house
constexpr int16_t kRemnant = 7;  // a ruined house's remnant group

std::array<int16_t, SIRO_LIST_MAX> Castles(std::initializer_list<int16_t> ids) {
    std::array<int16_t, SIRO_LIST_MAX> list;
    list.fill(SIRO_NONE);
    int i = 0;
    for (int16_t c : ids)
        list[i++] = c;
    return list;
}

// A general who has appeared, is absent and is alive (or dead), pledged to nobody yet.
busho& Absent(int16_t id, bool dead = false) {
    busho& b = Fixture_General(id, DAIMYOUK_NONE);
    b.absent = 1;
    b.dead = dead ? 1 : 0;
    return b;
}

class OieSaikou : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Kousin_Sinkou_StartValues_Set();
        Fixture_Province(kProvince, 20, 30);
        Fixture_House(kRuler, kRulerHead, kRulerSeat);
        Fixture_General(kRulerHead, kRuler, BUSHOG_NONE, MIBUN_TOUSYU).residence = kRulerSeat;
        for (int16_t c = 20; c < 30; ++c) {
            siro& s = Fixture_Castle(c, kProvince, kRuler, kRulerHead);
            s.holder_code = 0;
            s.level = 3;
            s.kokudaka = 10000 + 1000 * c;
            s.support = 40;
            s.public_order = 50;
            s.harvest_rate = 100;
        }
        // The ruined house: not extinct, castle-less, with its claim on castle 20.
        daimyouk& d = Fixture_House(kFallen, BUSHO_NONE, BUSHO_NONE);
        d.fall_count = 0;
        kousin_sinkou.siro_nasi_list[0] = kFallen;
        plat::rand_seed(11);
    }
};

struct EdgeCase {
    const char* name;
    std::function<void()> setup;
    std::function<void()> run;
    std::function<void()> check;
};

TEST_F(OieSaikou, EdgeCases) {
    const EdgeCase cases[] = {
        {"the head is the first living heir, past a dead absent one",
         [] {
             Absent(300, true);
             Fixture_Heir(kFallen, 300);
             Absent(301);
             Fixture_Heir(kFallen, 301);
         },
         [] {
             auto list = Castles({20});
             OieSaikou_Daimyouk_Exec(kFallen, list);
         },
         [] {
             const daimyouk& d = daimyouk_table[kFallen];
             EXPECT_EQ(d.head, 301);
             EXPECT_EQ(d.main_castle, 20);
             const siro& s = siro_table[20];
             EXPECT_EQ(s.house, kFallen);
             EXPECT_EQ(s.lord, 301);
             EXPECT_EQ(s.holder_code, 0);
             const busho& b = busho_table[301];
             EXPECT_EQ(b.absent, 0);
             EXPECT_EQ(b.house, kFallen);
             EXPECT_EQ(b.mibun, MIBUN_TOUSYU);
             EXPECT_EQ(b.residence, 20);
             EXPECT_EQ(busho_table[300].absent, 1);  // the dead stay where they are
         }},
        {"a house that finds no castle waits 6 to 18 turns",
         [] {
             Absent(301);
             Fixture_Heir(kFallen, 301);
         },
         [] {
             std::array<int16_t, SIRO_LIST_MAX> out;
             EXPECT_EQ(OieSaikou_Siro_Kettei(kFallen, SAIKOU_KIND_DAIMYOUK, out), 0);
         },
         [] {
             // No castle is keyed to the house, so the wait is the first draw.
             plat::rand_seed(11);
             EXPECT_EQ(daimyouk_table[kFallen].fall_count, 6 + plat::rand_next() % 13);
         }},
        {"a group that finds no castle waits 6 to 18 turns",
         [] {
             Absent(310);
             Fixture_Group(kRemnant, BUSHOG_HOUSE, DAIMYOUK_NONE, 310);
         },
         [] {
             std::array<int16_t, SIRO_LIST_MAX> out;
             EXPECT_EQ(OieSaikou_Siro_Kettei(kRemnant, SAIKOU_KIND_BUSHOG, out), 0);
         },
         [] {
             plat::rand_seed(11);
             EXPECT_EQ(bushog_table[kRemnant].wait_count, 6 + plat::rand_next() % 13);
             EXPECT_EQ(daimyouk_table[kFallen].fall_count, 0);
         }},
        {"a restored group's main castle gets its leader as lord, abler generals the others",
         [] {
             Absent(310).politics = 10;
             busho& able = Absent(311);
             able.valour = able.leadership = able.strategy = able.politics = 90;
             Fixture_Group(kRemnant, BUSHOG_HOUSE, DAIMYOUK_NONE, 310);
             Fixture_Member(kRemnant, 311);
             bushog_table[kRemnant].main_castle = 21;
             siro_table[21].gun_production = 30;
         },
         [] {
             auto list = Castles({20, 21});
             OieSaikou_BushoG_Exec(kRemnant, list);
         },
         [] {
             const bushog& g = bushog_table[kRemnant];
             EXPECT_EQ(g.main_castle, 21);
             EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
             EXPECT_EQ(g.house, DAIMYOUK_NONE);
             EXPECT_EQ(g.outside_step_mark, 1);
             EXPECT_EQ(siro_table[21].lord, 310);
             EXPECT_EQ(siro_table[20].lord, 311);
             for (int16_t c : {20, 21}) {
                 EXPECT_EQ(siro_table[c].house, DAIMYOUK_NONE);
                 EXPECT_EQ(siro_table[c].group, kRemnant);
                 EXPECT_EQ(siro_table[c].holder_code, STANDING_GOUZOKU);
             }
             const busho& leader = busho_table[310];
             EXPECT_EQ(leader.residence, 21);
             EXPECT_EQ(leader.stipend, 31000);
             EXPECT_EQ(leader.soldiers, 31000 * 500 / 10000 + 100);
             EXPECT_EQ(leader.soldier_limit, 31000 * 250 / 10000);
             EXPECT_EQ(leader.guns, 30);
             EXPECT_EQ(busho_table[311].residence, 20);
             EXPECT_EQ(busho_table[311].mibun, MIBUN_SYUKUSYOU);
         }},
        {"a lord driven out of his only castle keeps half his stipend, rounded up to 1000",
         [] {
             Absent(301);
             Fixture_Heir(kFallen, 301);
             busho& lord = Fixture_General(100, kRuler);
             lord.residence = 22;
             lord.stipend = 5000;
             lord.stationed = 1;
             lord.stationed_castle = 22;
             siro_table[22].lord = 100;
         },
         [] {
             auto list = Castles({22});
             OieSaikou_Daimyouk_Exec(kFallen, list);
         },
         [] {
             const busho& b = busho_table[100];
             EXPECT_EQ(b.stipend, 3000);
             EXPECT_EQ(b.residence, SIRO_NONE);
             EXPECT_EQ(b.serving_castle, kRulerSeat);  // re-seated at his house's main castle
             EXPECT_EQ(b.mibun, MIBUN_SAMURAI);
             EXPECT_EQ(b.stationed, 0);
             EXPECT_EQ(b.soldier_limit, 3000 * 250 / 10000);
         }},
        {"a lord driven out of one of two castles lives in the other on its kokudaka",
         [] {
             Absent(301);
             Fixture_Heir(kFallen, 301);
             busho& lord = Fixture_General(100, kRuler);
             lord.residence = 22;
             lord.stipend = 5000;
             siro_table[22].lord = 100;
             siro_table[23].lord = 100;
         },
         [] {
             auto list = Castles({22});
             OieSaikou_Daimyouk_Exec(kFallen, list);
         },
         [] {
             const busho& b = busho_table[100];
             EXPECT_EQ(b.residence, 23);
             EXPECT_EQ(b.stipend, 33000);
         }},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup();
        c.run();
        c.check();
    }
}

// A house rising at three castles: the head at the main castle, an heir and a non-heir at the
// others (the non-heir forms a new clan in the first free group record), the castles' claim and
// stability traded, and the returning generals back in the house with their troops.
TEST_F(OieSaikou, HouseAtSeveralCastles) {
    Absent(301).politics = 50;
    Fixture_Heir(kFallen, 301);
    busho& heir = Absent(302);
    heir.valour = heir.leadership = heir.strategy = heir.politics = 80;
    Fixture_Heir(kFallen, 302);
    busho& retainer = Absent(303);
    retainer.politics = 60;
    retainer.allegiance_house = kFallen;
    Absent(304).allegiance_house = 9;  // pledged elsewhere: stays away
    for (int16_t g = 0; g < 3; ++g)
        bushog_table[g].free = 0;  // groups 0 to 2 in use: the new clan is group 3
    siro& seat = siro_table[24];
    seat.level = 5;
    seat.former_countdown = 300;  // a claim above a byte counts as 255
    seat.public_order = 3;
    seat.harvest_rate = 4;
    seat.siege_fort_house = 2;
    seat.siege_fort_level = 1;
    siro_table[20].gun_production = 40;
    siro_table[21].gun_production = 20000;  // the total is held at 9,999 guns

    auto list = Castles({20, 21, 24});
    OieSaikou_Daimyouk_Exec(kFallen, list);

    const daimyouk& d = daimyouk_table[kFallen];
    EXPECT_EQ(d.main_castle, 24);  // the highest castle level
    EXPECT_EQ(d.head, 301);
    EXPECT_EQ(seat.lord, 301);
    EXPECT_EQ(seat.support, 255);
    EXPECT_EQ(seat.former_countdown, 40);
    EXPECT_EQ(seat.public_order, 0);
    EXPECT_EQ(seat.harvest_rate, 0);
    EXPECT_EQ(seat.siege_fort_house, DAIMYOUK_NONE);
    EXPECT_EQ(seat.siege_fort_level, 0);
    // The ablest to the richest castle (21), the next to castle 20.
    EXPECT_EQ(siro_table[21].lord, 302);
    EXPECT_EQ(siro_table[21].holder_code, STANDING_YOTUGI);
    EXPECT_EQ(siro_table[21].group, BUSHOG_NONE);
    EXPECT_EQ(siro_table[20].lord, 303);
    EXPECT_EQ(siro_table[20].holder_code, STANDING_SYUKUSYOU);
    EXPECT_EQ(siro_table[20].group, 3);

    const busho& h = busho_table[301];
    EXPECT_EQ(h.mibun, MIBUN_TOUSYU);
    EXPECT_EQ(h.residence, 24);
    EXPECT_EQ(h.stipend, 34000);
    EXPECT_EQ(h.soldiers, 34000 * 500 / 10000 + 500);
    EXPECT_EQ(h.guns, 9999);
    EXPECT_EQ(busho_table[302].mibun, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[302].residence, 21);
    // The new clan: founded around its lord, a vassal clan of the house.
    const busho& r = busho_table[303];
    EXPECT_EQ(r.house, kFallen);
    EXPECT_EQ(r.group, 3);
    EXPECT_EQ(r.allegiance_house, DAIMYOUK_NONE);
    EXPECT_EQ(r.allegiance_group, BUSHOG_NONE);
    const bushog& clan = bushog_table[3];
    EXPECT_EQ(clan.free, 0);
    EXPECT_EQ(clan.state, BUSHOG_LORD);
    EXPECT_EQ(clan.house, kFallen);
    EXPECT_EQ(clan.leader, 303);
    EXPECT_EQ(clan.members[0], 303);
    EXPECT_EQ(clan.members[1], BUSHO_NONE);
    EXPECT_EQ(clan.main_castle, 20);
    EXPECT_EQ(clan.house_slots[0].house, kFallen);
    EXPECT_EQ(clan.house_slots[0].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(busho_table[304].absent, 1);
}

// A group of the house that returns without a castle becomes a group inside the house, led by its
// ablest active member when its leader is not among them.
TEST_F(OieSaikou, ClanWithoutCastleServesInside) {
    Absent(301);
    Fixture_Heir(kFallen, 301);
    Fixture_Group(8, BUSHOG_HOUSE, DAIMYOUK_NONE, 320);  // its leader 320 does not return
    for (int16_t g : {321, 322}) {
        busho& b = Absent(g);
        b.allegiance_house = kFallen;
        b.allegiance_group = 8;
        b.politics = g == 322 ? 70 : 20;
    }
    bushog_table[8].state = BUSHOG_UNUSED;
    Fixture_GroupSlot(8, 3, 3);  // an alliance slot, cleared

    auto list = Castles({20});
    OieSaikou_Daimyouk_Exec(kFallen, list);

    const bushog& g = bushog_table[8];
    EXPECT_EQ(g.state, BUSHOG_INSIDE);
    EXPECT_EQ(g.house, kFallen);
    EXPECT_EQ(g.main_castle, SIRO_NONE);
    EXPECT_EQ(g.leader, 322);
    EXPECT_EQ(g.house_slots[0].kind, 0);
    EXPECT_EQ(g.house_slots[1].house, kFallen);
    EXPECT_EQ(g.house_slots[1].kind, BUSHOG_KANKEI_SERVED);
    for (int16_t m : {321, 322}) {
        EXPECT_EQ(busho_table[m].group, 8);
        EXPECT_EQ(busho_table[m].house, kFallen);
        EXPECT_EQ(busho_table[m].stipend, 1000);
        EXPECT_EQ(busho_table[m].serving_castle, 20);
    }
}

// Restored at one given castle: no tidy of the lord who lived there.
TEST_F(OieSaikou, HouseAtAGivenCastle) {
    Absent(301);
    Fixture_Heir(kFallen, 301);
    Fixture_General(100, kRuler).residence = 26;
    siro_table[26].lord = 100;
    OieSaikou_Daimyouk_SiroSitei(kFallen, 26);
    EXPECT_EQ(daimyouk_table[kFallen].main_castle, 26);
    EXPECT_EQ(daimyouk_table[kFallen].head, 301);
    EXPECT_EQ(siro_table[26].house, kFallen);
    EXPECT_EQ(siro_table[26].lord, 301);
    EXPECT_EQ(busho_table[301].residence, 26);
    EXPECT_EQ(busho_table[100].residence, 26);
}

// No qualifying head: the debug text, and nothing restored.
TEST_F(OieSaikou, NoHeadRestoresNothing) {
    Absent(300, true);
    Fixture_Heir(kFallen, 300);
    Expect_Hook("御家再興の基本条件を満たしていません！", 2);  // asked here, and by the restoration
    EXPECT_EQ(OieSaikou_Tousyu_Get(SAIKOU_KIND_DAIMYOUK, kFallen), BUSHO_NONE);
    EXPECT_EQ(Hook_Calls(), 1);
    auto list = Castles({20});
    OieSaikou_Daimyouk_Exec(kFallen, list);
    EXPECT_EQ(siro_table[20].house, kRuler);
    EXPECT_EQ(daimyouk_table[kFallen].main_castle, BUSHO_NONE);
}

// The key draws of the main castle and of the residence: one per listed castle, in list order, and
// only when the levels (kokudaka and worth) tie; the highest key wins.
TEST_F(OieSaikou, KeyDrawsOnlyOnATie) {
    struct Case {
        const char* name;
        std::array<uint8_t, 3> levels;
        int draws;
    } cases[] = {
        {"one highest level", {3, 5, 4}, 0},
        {"two tie", {5, 5, 4}, 3},
        {"all tie", {5, 5, 5}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i)
            siro_table[20 + i].level = c.levels[i];
        daimyouk_table[kFallen].main_castle = SIRO_NONE;
        plat::rand_seed(5);
        const uint32_t before = plat::rand_state();
        auto list = Castles({20, 21, 22});
        OieSaikou_Honjou_Set(SAIKOU_KIND_DAIMYOUK, kFallen, list);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.draws);
        // The expected castle: the highest level, then the highest key, then the lower id.
        plat::rand_set_state(before);
        int keys[3] = {};
        if (c.draws > 0) {
            for (int& k : keys)
                k = plat::rand_next() % 100;
        }
        int best = -1;
        for (int i = 0; i < 3; ++i) {
            if (c.levels[i] != *std::max_element(c.levels.begin(), c.levels.end()))
                continue;
            if (best < 0 || keys[i] > keys[best])
                best = i;
        }
        EXPECT_EQ(daimyouk_table[kFallen].main_castle, 20 + best);
    }
    // The old main castle, when listed, stays without a draw.
    daimyouk_table[kFallen].main_castle = 22;
    const uint32_t before = plat::rand_state();
    auto list = Castles({20, 21, 22});
    OieSaikou_Honjou_Set(SAIKOU_KIND_DAIMYOUK, kFallen, list);
    EXPECT_EQ(daimyouk_table[kFallen].main_castle, 22);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);

    // The residence among the castles a general commands: kokudaka, then worth, then the key.
    Fixture_General(100, kRuler);
    for (int16_t c : {20, 21, 22}) {
        siro_table[c].lord = 100;
        siro_table[c].kokudaka = 5000;
        siro_table[c].troop_support = c == 22 ? 900 : 1000;
    }
    plat::rand_seed(9);
    const uint32_t at = plat::rand_state();
    const int16_t chosen = Busyo_Kyojou_Sentaku(100);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(at), 3);
    plat::rand_set_state(at);
    const int k20 = plat::rand_next() % 100;
    const int k21 = plat::rand_next() % 100;
    EXPECT_EQ(chosen, k21 > k20 ? 21 : 20);
    siro_table[21].kokudaka = 6000;
    const uint32_t at2 = plat::rand_state();
    EXPECT_EQ(Busyo_Kyojou_Sentaku(100), 21);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(at2), 0);
}

// Who stood at the castles before they changed hands, and who was stationed there.
TEST_F(OieSaikou, StandersRecorded) {
    Fixture_General(100, kRuler).residence = 20;
    busho& away = Fixture_General(101, kRuler);
    away.residence = 25;
    away.stationed = 1;
    away.stationed_castle = 21;
    Fixture_General(102, kRuler).residence = 25;
    std::array<int16_t, BUSHO_MAX> castle_of;
    std::array<uint8_t, BUSHO_MAX> stationed{};
    castle_of.fill(SIRO_NONE);
    auto list = Castles({20, 21});
    SiroList_ZaijouBusyo_Kiroku(list, castle_of, stationed);
    EXPECT_EQ(castle_of[100], 20);
    EXPECT_EQ(stationed[100], 0);
    EXPECT_EQ(castle_of[101], 21);
    EXPECT_EQ(stationed[101], 1);
    EXPECT_EQ(castle_of[102], SIRO_NONE);
}

}  // namespace
