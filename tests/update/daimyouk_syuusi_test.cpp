// House finances: income, the yearly expenses of a computer house and of the player's, relief,
// and the stationing upkeep of the player's generals.
#include "update_rules/daimyouk_syuusi.h"

#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kPlayer = 1;
constexpr int8_t kCpu = 2;
constexpr int16_t kPlayerHead = 11;
constexpr int16_t kCpuHead = 21;

class DaimyoukSyuusiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 20);
        for (int8_t house : {kPlayer, kCpu}) {
            const int16_t head = house == kPlayer ? kPlayerHead : kCpuHead;
            Fixture_House(house, head, -1);
            Fixture_General(head, house, BUSHOG_NONE, MIBUN_TOUSYU);
            Fixture_Heir(house, head);
            daimyouk_table[house].money = 100'000;
        }
        sys_joutai.player_house = kPlayer;
        sys.turn = SYUUSI_NENKAN_TURN;
        plat::rand_seed(11);
    }
    // A castle of the house held by its head as lord, yielding no rice unless given kokudaka.
    static siro& Castle(int16_t castle, int8_t house, uint8_t level = 0, uint8_t kind = 0) {
        siro& s = Fixture_Castle(castle, 0, house, daimyouk_table[house].head);
        s.level = level;
        s.kind = kind;
        return s;
    }
    static busho& Captain(int16_t id, int8_t house, int32_t stipend, int16_t group = BUSHOG_NONE) {
        busho& b = Fixture_General(id, house, group, MIBUN_SAMURAI);
        b.stipend = stipend;
        return b;
    }
};

// Kept on purpose: a computer house's rice income is raised by a fifth; the money income comes
// from castle town and mine (a mine below 0 counts as none) of the head's castles only.
TEST_F(DaimyoukSyuusiTest, IncomeOfTheHeadsCastles) {
    for (int8_t house : {kPlayer, kCpu}) {
        siro& s = Castle(house, house);
        s.kokudaka = 10'000;
        s.harvest_rate = 100;
        s.public_order = 100;
        s.town = 100;
        Fixture_Mine(house, 50, 50);
    }
    Castle(5, kCpu).lord = 99;  // not the head's: counts for nothing
    siro_table[5].kokudaka = 50'000;
    siro_table[5].harvest_rate = 100;
    EXPECT_EQ(SYUUNYUU_CPU_BUNSI, 12u);
    EXPECT_EQ(SYUUNYUU_CPU_BUNBO, 10u);
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 8'000u);
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kCpu), 9'600u);
    EXPECT_EQ(Daimyouk_TurnSyuunyuu_Keisan(kPlayer), 150u);
    Fixture_Mine(kPlayer, -1, -1);
    siro_table[kPlayer].public_order = 0;
    EXPECT_EQ(Daimyouk_TurnSyuunyuu_Keisan(kPlayer), 80u);

    // The harvest turn brings both; funds end at 10,000,000 at most.
    daimyouk_table[kPlayer].money = 1'000;
    daimyouk_table[kCpu].money = 9'999'000;
    Daimyouk_Syuusi_Kousin();
    EXPECT_EQ(daimyouk_table[kPlayer].money, 1'000 + 6'400 + 80);  // order 0 now: 10,000 x 0.8 x 400 / 500
    EXPECT_EQ(daimyouk_table[kCpu].money, 10'000'000);
    sys.turn = 3;
    Daimyouk_Syuusi_Kousin();
    EXPECT_EQ(daimyouk_table[kPlayer].money, 7'480 + 80);
}

// A computer house pays what it has and loses nothing; it is then relieved.
TEST_F(DaimyoukSyuusiTest, AComputerHouseShortOfMoneyLosesNothing) {
    daimyouk_table[kCpu].money = 100;
    busho& head = busho_table[kCpuHead];
    head.soldiers = 4'000;
    head.troop_quality = 80;
    busho& captain = Captain(22, kCpu, 50'000);
    captain.loyalty = 70;
    captain.soldier_limit = 3'000;
    captain.troop_quality = 60;
    Castle(3, kCpu, 6, 2);

    const uint32_t state = plat::rand_state();
    const int first = plat::rand_next() % 5001;
    const int second = plat::rand_next() % 5001;
    plat::rand_set_state(state);
    Daimyouk_Sisyutu_Kousin();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
    EXPECT_EQ(daimyouk_table[kCpu].money, first + second);
    EXPECT_EQ(head.soldiers, 4'000);
    EXPECT_EQ(head.troop_quality, 80);
    EXPECT_EQ(captain.loyalty, 70);
    EXPECT_EQ(captain.soldier_limit, 3'000);
    EXPECT_EQ(captain.troop_quality, 60);
    EXPECT_EQ(captain.limit_lock, 0);
    EXPECT_EQ(siro_table[3].level, 6);
}

// The head's army costs 10 a soldier; the player's head keeps what the funds pay for, at least
// half, and his training likewise.
TEST_F(DaimyoukSyuusiTest, ThePlayersHeadKeepsWhatIsPaidAtLeastHalf) {
    struct gun_case {
        int32_t funds;
        uint16_t soldiers;
        uint8_t training;
        int32_t funds_after;
    };
    for (const gun_case& c :
         {gun_case{0, 2'000, 40, 0}, gun_case{30'000, 3'000, 60, 0}, gun_case{50'000, 4'000, 80, 10'000}}) {
        busho& head = busho_table[kPlayerHead];
        head.soldiers = 4'000;
        head.troop_quality = 80;
        daimyouk_table[kPlayer].money = c.funds;
        Daimyouk_Sisyutu_Kousin();
        EXPECT_EQ(head.soldiers, c.soldiers) << c.funds;
        EXPECT_EQ(head.troop_quality, c.training) << c.funds;
        EXPECT_EQ(daimyouk_table[kPlayer].money, c.funds_after) << c.funds;
    }
}

// Captains' stipends cost four tenths; paid at 80 % or more nothing is lost, below it the captains
// paid above 1,000 (outside vassals never, those of a lord group too) lose training, soldier limit
// and loyalty by the share paid.
TEST_F(DaimyoukSyuusiTest, StipendsShortOfEightTenths) {
    struct houroku_case {
        int32_t funds;
        uint8_t training;
        uint16_t limit;
        uint8_t loyalty;
        uint16_t lock;
    };
    Fixture_Group(5, BUSHOG_TOZAMA, kPlayer, 40);
    Fixture_Group(6, BUSHOG_LORD, kPlayer, 41);
    for (const houroku_case& c :
         {houroku_case{9'000, 90, 1'000, 80, 0}, houroku_case{7'000, 63, 700, 56, 1}}) {
        SCOPED_TRACE(c.funds);
        busho* penalised[] = {&Captain(30, kPlayer, 24'000), &Captain(41, kPlayer, 10'000, 6)};
        busho* kept[] = {&Captain(31, kPlayer, 1'000), &Captain(40, kPlayer, 50'000, 5)};
        for (busho* b : {penalised[0], penalised[1], kept[0], kept[1]}) {
            b->troop_quality = 90;
            b->soldier_limit = 1'000;
            b->loyalty = 80;
            b->limit_lock = 0;
        }
        daimyouk_table[kPlayer].money = c.funds;
        Daimyouk_Sisyutu_Kousin();
        EXPECT_EQ(daimyouk_table[kPlayer].money, 0);
        for (busho* b : penalised) {
            EXPECT_EQ(b->troop_quality, c.training);
            EXPECT_EQ(b->soldier_limit, c.limit);
            EXPECT_EQ(b->loyalty, c.loyalty);
            EXPECT_EQ(b->limit_lock, c.lock);
        }
        for (busho* b : kept) {
            EXPECT_EQ(b->troop_quality, 90);
            EXPECT_EQ(b->loyalty, 80);
            EXPECT_EQ(b->limit_lock, 0);
        }
    }
}

// Castle upkeep (level x 10 + kind x 5): the player's castles lose levels by half the share left
// unpaid, truncated, never below level 1; the house pays all it has.
TEST_F(DaimyoukSyuusiTest, CastlesLoseLevelsByTheUnpaidShare) {
    struct iji_case {
        uint8_t level;
        uint8_t kind;
        int32_t funds;
        uint8_t want;
        int32_t funds_after;
    };
    for (const iji_case& c :
         {iji_case{6, 0, 30, 5, 0}, iji_case{6, 0, 0, 4, 0}, iji_case{1, 0, 0, 1, 0},
          iji_case{3, 2, 40, 3, 0}, iji_case{3, 2, 100, 3, 60}, iji_case{99, 0, 0, 50, 0}}) {
        Castle(3, kPlayer, c.level, c.kind);
        daimyouk_table[kPlayer].money = c.funds;
        Daimyouk_Sisyutu_Kousin();
        EXPECT_EQ(siro_table[3].level, c.want) << int{c.level} << " " << c.funds;
        EXPECT_EQ(daimyouk_table[kPlayer].money, c.funds_after) << int{c.level} << " " << c.funds;
    }
}

// Relief: only a computer house below 5,000, two draws each, the houses in order; every turn.
TEST_F(DaimyoukSyuusiTest, ReliefBelowFiveThousand) {
    sys.turn = 1;
    Fixture_House(3, 31, -1);
    Fixture_General(31, 3, BUSHOG_NONE, MIBUN_TOUSYU);
    Fixture_Heir(3, 31);
    struct kyuusai_case {
        int32_t cpu, third, player;
        int draws;
    };
    for (const kyuusai_case& c :
         {kyuusai_case{4'999, 0, 0, 4}, kyuusai_case{5'000, 0, 0, 2}, kyuusai_case{5'000, 5'000, 0, 0}}) {
        daimyouk_table[kCpu].money = c.cpu;
        daimyouk_table[3].money = c.third;
        daimyouk_table[kPlayer].money = c.player;
        const uint32_t state = plat::rand_state();
        int d[4];
        for (int& v : d)
            v = plat::rand_next() % 5001;
        plat::rand_set_state(state);
        Daimyouk_Sisyutu_Kousin();
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
        EXPECT_EQ(daimyouk_table[kPlayer].money, 0);
        if (c.cpu < 5'000) {
            EXPECT_EQ(daimyouk_table[kCpu].money, c.cpu + d[0] + d[1]);
            EXPECT_EQ(daimyouk_table[3].money, c.third + d[2] + d[3]);
        } else if (c.third < 5'000) {
            EXPECT_EQ(daimyouk_table[kCpu].money, c.cpu);
            EXPECT_EQ(daimyouk_table[3].money, c.third + d[0] + d[1]);
        }
        EXPECT_LE(daimyouk_table[3].money, c.third + 10'000);
    }
}

// Stationing upkeep at rank 2: a stationed captain with 1,000 soldiers costs 315, his attached
// general with as many 1,050, the head (not a captain) with 500 soldiers 180. The others pay in
// order of soldiers; one the funds cannot cover pays nothing and loses soldiers by his leadership.
TEST_F(DaimyoukSyuusiTest, StationingUpkeepInPayingOrder) {
    daimyouk_table[kPlayer].rank = 2;
    busho& head = busho_table[kPlayerHead];
    head.stationed = 1;
    head.soldiers = 500;
    busho& captain = Captain(30, kPlayer, 0);
    captain.stationed = 1;
    captain.soldiers = 1'000;
    busho& attached = Captain(50, kPlayer, 0);
    attached.stationed = 1;
    attached.soldiers = 1'000;
    Fixture_Attach(30, 50);
    busho& unstationed = Captain(31, kPlayer, 0);
    unstationed.soldiers = 1'000;
    busho& fixed = Captain(32, kPlayer, 0);
    fixed.stationed = 1;
    fixed.soldiers = 1'000;
    fixed.fixed_class = 2;  // a general of a class of his own is not paid for
    sys.turn = 1;
    daimyouk_table[kPlayer].money = 10'000;
    Daimyouk_Tyuuryuu_Hi();
    EXPECT_EQ(daimyouk_table[kPlayer].money, 10'000 - 180 - 315 - 1'050);

    // The larger army pays first: 615 leaves 85, too little for the smaller's 165.
    head.stationed = 0;
    captain.soldiers = 500;
    captain.leadership = 60;
    captain.loyalty = 50;
    captain.loyalty_ceiling = 60;
    captain.attached[0] = BUSHO_NONE;
    attached.attached_to = BUSHO_NONE;
    attached.stationed = 0;
    busho& larger = Captain(60, kPlayer, 0);
    larger.stationed = 1;
    larger.soldiers = 2'000;
    daimyouk_table[kPlayer].money = 700;
    Daimyouk_Tyuuryuu_Hi();
    EXPECT_EQ(daimyouk_table[kPlayer].money, 85);
    EXPECT_EQ(larger.soldiers, 2'000);
    // Paid 500 x 85 / 165 = 257 soldiers' worth; of the other 243, 243 x 240 / 300 = 194 are lost.
    EXPECT_EQ(captain.soldiers, 500 - 194);
    EXPECT_EQ(captain.loyalty, 30);
    EXPECT_EQ(captain.loyalty_ceiling, 50);
}

}  // namespace
