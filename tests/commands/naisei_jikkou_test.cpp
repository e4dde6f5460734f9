// The effects of the politics commands, their draws, the result figures, the payment and the
// per-turn marks.
#include "commands/naisei_jikkou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "commands/consistency.h"
#include "commands/naisei_world.h"
#include "core/naisei_kekka.h"
#include "core/rule_settei.h"
#include "core/siji_kouho.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

// Every draw count in this file is measured from this one start state of the shared source.
constexpr uint32_t kSeed = 4242;

// The draws of the shared source from the seed on, each taken modulo its n.
std::vector<int> Draws(uint32_t seed, std::initializer_list<int> mods) {
    // Reseeding first makes the list match what an operation seeded with the same value will draw;
    // the tests below search seeds with it for draws that force a chosen branch.
    plat::rand_seed(seed);
    std::vector<int> out;
    for (int n : mods)
        out.push_back(plat::rand_next() % n);
    return out;
}

// How many draws an operation took.
int Draw_Count(uint32_t seed, const std::function<void()>& op) {
    // The operation runs once from the seed and its end state is kept; the source is then replayed
    // from the same seed one draw at a time until that state comes back. An operation that draws
    // nothing gives 0, one that runs past 1000 draws gives -1, and the source is left where the
    // operation left it.
    plat::rand_seed(seed);
    op();
    const uint32_t after = plat::rand_state();
    plat::rand_seed(seed);
    for (int n = 0; n < 1000; ++n) {
        if (plat::rand_state() == after)
            return n;
        plat::rand_next();
    }
    return -1;
}

// The executing general 200 (政治力 100) at castle 11, chosen; the player's dialog of command n.
daimyouk& Jikkou_World(int n) {
    // The house starts with 1,000,000 in money and 200 CP, so every case can pay and the checks
    // can count what was spent.
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 1000000, 200);
    Naisei_Busyo(200, 11, 100);
    Sentaku_Busyo_Set(200);
    // The command number picks which effect Naisei_Jikkou runs and which dialog lists the castles.
    sys_joutai.meirei_bangou = static_cast<int8_t>(n);
    return d;
}

// One row per effect: the command number, the world changes before it runs, the checks after, and
// how many draws it must take from kSeed.
struct EffectCase {
    const char* name;
    int n;
    std::function<void(daimyouk&)> setup;
    std::function<void(const daimyouk&)> check;
    int draws;
};

TEST(NaiseiJikkou, Effects) {
    const EffectCase cases[] = {
        {"first 矢銭", 7,
         [](daimyouk& d) {
             // A first levy on a town of 1,000 brings in 3,000, sets the strain to 6 and leaves
             // the town as it was.
             d.money = 5000;
             siro_table[11].town = 1000;
             Taisyou_Set({11});
         },
         [](const daimyouk& d) {
             EXPECT_EQ(d.money, 8000);
             EXPECT_EQ(naisei_kekka.income, 3000);
             EXPECT_EQ(siro_table[11].levy_strain, 6);
             EXPECT_EQ(siro_table[11].town, 1000);
         },
         2},
        {"first 矢銭 on no town", 7,
         [](daimyouk& d) {
             d.money = 5000;
             Taisyou_Set({11});
         },
         [](const daimyouk& d) { EXPECT_EQ(d.money, 5000); }, 2},
        {"矢銭 again", 7,
         [](daimyouk& d) {
             d.money = 5000;
             siro_table[11].town = 1000;
             // With a strain of 5 already, the levy brings in only 1,800, the strain rises to 11,
             // and the town may lose up to 100; this path takes 5 draws instead of 2.
             siro_table[11].levy_strain = 5;
             Taisyou_Set({11});
         },
         [](const daimyouk& d) {
             EXPECT_EQ(d.money, 6800);
             EXPECT_EQ(siro_table[11].levy_strain, 11);
             EXPECT_GE(siro_table[11].town, 900);
             EXPECT_LE(siro_table[11].town, 1000);
         },
         5},
        {"棟別銭 on a small castle", 8,
         [](daimyouk& d) {
             d.money = 5000;
             // A castle of 50 koku still yields 1 from the levy.
             siro_table[11].kokudaka = 50;
             Taisyou_Set({11});
         },
         [](const daimyouk& d) { EXPECT_EQ(d.money, 5001); }, 2},
        {"levies stop at 10,000,000", 7,
         [](daimyouk& d) {
             // The two towns together would take 9,999,000 past the cap, so the treasury stops at
             // NAISEI_KANE_MAX.
             d.money = 9999000;
             siro_table[11].town = 50000;
             siro_table[12].town = 50000;
             Taisyou_Set({11, 12});
         },
         [](const daimyouk& d) { EXPECT_EQ(d.money, NAISEI_KANE_MAX); }, 2},
        {"開墾 beyond the open land", 2,
         [](daimyouk&) {
             // The 7 of open land moves into the kokudaka, 1,000 to 1,007, and leaves no
             // development behind.
             siro_table[11].development = 7;
             siro_table[11].kokudaka = 1000;
             Taisyou_Set({11});
         },
         [](const daimyouk&) {
             EXPECT_EQ(siro_table[11].kokudaka, 1007);
             EXPECT_EQ(siro_table[11].max_kokudaka, 7);
             EXPECT_EQ(siro_table[11].development, 0);
         },
         4},
        {"兵農分離 reports the average rate", 6,
         [](daimyouk&) {
             // The rates go 10 to 15 and 98 to a capped 100. The report holds the integer
             // averages: (10 + 98) / 2 = 54 before, (15 + 100) / 2 = 57 after, and no single
             // castle, since two were worked.
             siro_table[11].separation_rate = 10;
             siro_table[11].separation_step = 5;
             siro_table[12].separation_rate = 98;
             siro_table[12].separation_step = 5;
             Taisyou_Set({11, 12});
         },
         [](const daimyouk&) {
             EXPECT_EQ(siro_table[11].separation_rate, 15);
             EXPECT_EQ(siro_table[12].separation_rate, 100);
             EXPECT_EQ(naisei_kekka.before, 54);
             EXPECT_EQ(naisei_kekka.after, 57);
             EXPECT_EQ(naisei_kekka.castle, SIRO_NONE);
         },
         4},
        {"築港 at 250", 5,
         [](daimyouk&) {
             // A port already at 250 stays there: the result names castle 11 with a change of 0.
             siro_table[11].port_level = 250;
             Sentaku_Siro_Set(11);
         },
         [](const daimyouk&) {
             EXPECT_EQ(siro_table[11].port_level, 250);
             EXPECT_EQ(naisei_kekka.changed, 0);
             EXPECT_EQ(naisei_kekka.castle, 11);
         },
         4},
        {"鉱山開発 of a great mine", 4,
         [](daimyouk&) {
             // Mine 0 under a maximum of 20,000,000, with 政治力 200; the product of these is too
             // large for a signed 32-bit value.
             Fixture_Mine(11, 0, 20000000);
             busho_table[200].politics = 200;
             Taisyou_Set({11});
         },
         [](const daimyouk&) {
             EXPECT_GE(siro_table[11].mine, 200010);  // (400,000 + 20) x 50 to 150 %
             EXPECT_LE(siro_table[11].mine, 600030);
         },
         3},
        {"道普請", 9,
         [](daimyouk& d) {
             // The link costs 2, so a general of 政治力 100 pays 200 for the works, and both
             // directions of the road lose their cost.
             d.money = 5000;
             Fixture_Link(11, 12, 2);
             siji_sagyou.value_word = 11;
             Sentaku_Siro_Set(12);
         },
         [](const daimyouk& d) {
             for (int16_t c : {11, 12}) {
                 EXPECT_EQ(siro_table[c].rinsetu[0].travel_cost, 0);
                 EXPECT_EQ(siro_table[c].rinsetu[0].road_works, 1);
             }
             EXPECT_EQ(d.money, 4800);  // priced before the road got cheaper
             EXPECT_EQ(siji_kouho.result_general, 11);
             EXPECT_EQ(siji_kouho.result_target, 12);
         },
         6},
    };
    // Each case builds a fresh world, and Draw_Count runs the command exactly once, so the checks
    // see the state after one execution.
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        daimyouk& d = Jikkou_World(c.n);
        c.setup(d);
        EXPECT_EQ(Draw_Count(kSeed, [] { Naisei_Jikkou(); }), c.draws);
        c.check(d);
        EXPECT_EQ(Consistency_Check(), "");
    }
}

// 鉱山開発 multiplies in 64 bits: maximum 20,000,000, mine 0, skill 200 and a draw of 50 give 400,020.
TEST(NaiseiJikkou, GreatMineGain) {
    // A first draw of 50 out of 101 is the middle of the 50 to 150 % range, so the gain equals its
    // base.
    uint32_t seed = 0;
    while (Draws(seed, {101})[0] != 50)
        ++seed;
    Jikkou_World(4);
    Fixture_Mine(11, 0, 20000000);
    busho_table[200].politics = 200;
    Taisyou_Set({11});
    plat::rand_seed(seed);
    Naisei_Kouzan_Exec();
    EXPECT_EQ(siro_table[11].mine, 400020);
}

// The executing general draws for 政治力 before his attached general, then both for experience.
TEST(NaiseiJikkou, GrowthDrawOrder) {
    // 9 out of 10 on the first draw grows the executing general; a miss on the second leaves the
    // attached general at 50. The two experience draws must differ so that each check can tell
    // which general got which.
    uint32_t seed = 0;
    std::vector<int> d;
    for (;; ++seed) {
        d = Draws(seed, {10, 10, 4, 4});
        if (d[0] == 9 && d[1] != 9 && d[2] != d[3])
            break;
    }
    Jikkou_World(7);
    Naisei_Busyo(201, 11, 50);
    Fixture_Attach(200, 201);
    plat::rand_seed(seed);
    Naisei_BusyoSeityou_Exec(200);
    EXPECT_EQ(busho_table[200].politics, 101);
    EXPECT_EQ(busho_table[201].politics, 50);
    EXPECT_EQ(busho_table[200].experience, d[2]);
    EXPECT_EQ(busho_table[201].experience, d[3]);
}

TEST(NaiseiJikkou, MainCastleMove) {
    daimyouk& d = Jikkou_World(1);
    // The executing general serves at the main castle, so the command is open to him. Castle 13
    // sits at level 97 above its maximum of 95, and the checks need both to end at 99.
    busho_table[200].serving_castle = kHonjou;
    siro_table[kHonjou].level = 4;
    siro_table[13].level = 97;
    siro_table[13].max_level = 95;
    // General 201 serves at the old main castle and is stationed at 13; general 202 lives at the
    // old main castle and serves at 14. After the move, both must follow the house to castle 13.
    busho& homed = Naisei_Busyo(201, kHonjou);
    homed.stationed = 1;
    homed.stationed_castle = 13;
    busho& lord = Naisei_Busyo(202, 14);
    lord.residence = kHonjou;
    Sentaku_Siro_Set(13);
    // The price is kept as the product the command must take from the treasury, 24,300.
    const int32_t price = static_cast<int32_t>(3 * 10 * (1000 - 100 - 90));
    const int32_t money = d.money;
    Naisei_Jikkou();
    EXPECT_EQ(d.main_castle, 13);
    EXPECT_EQ(siro_table[13].level, 99);
    EXPECT_EQ(siro_table[13].max_level, 99);
    EXPECT_EQ(siro_table[kHonjou].level, 1);
    EXPECT_EQ(homed.serving_castle, 13);
    EXPECT_EQ(homed.stationed, 0);
    EXPECT_EQ(homed.stationed_castle, SIRO_NONE);
    EXPECT_EQ(lord.residence, 13);
    EXPECT_EQ(busho_table[kTousyu].residence, 13);
    EXPECT_EQ(siji_sagyou.target2, kHonjou);
    EXPECT_EQ(siji_kouho.result_general, kHonjou);
    EXPECT_EQ(siji_kouho.result_target, 13);
    EXPECT_EQ(d.money, money - price);
    // 10 CP are paid out of 200.
    EXPECT_EQ(d.keikaku.command_points, 190);
    EXPECT_EQ(rule_settei.command_mark[1], 1);
    EXPECT_EQ(busho_table[200].acted, 1);
    EXPECT_EQ(Consistency_Check(), "");
}

// The player's path marks the castles worked and the general; the per-turn clear undoes it all.
TEST(NaiseiJikkou, MarksAndTheirClear) {
    // Command 3 marks slot 3 - 2 of each castle it worked, with 1 CP a castle: 2 castles take 200
    // to 198, and the general's acted byte becomes the command number.
    daimyouk& d = Jikkou_World(3);
    siro_table[11].max_town = 500;
    siro_table[12].max_town = 500;
    Taisyou_Set({11, 12});
    busho_table[200].acted = 2;
    Naisei_Jikkou();
    EXPECT_EQ(siro_table[11].naisei_done[3 - 2], 1);
    EXPECT_EQ(siro_table[12].naisei_done[3 - 2], 1);
    EXPECT_EQ(siro_table[13].naisei_done[3 - 2], 0);
    EXPECT_EQ(busho_table[200].acted, 3);
    EXPECT_EQ(d.keikaku.command_points, 198);
    EXPECT_EQ(naisei_kekka.castle, SIRO_NONE);

    // Every mark is set by hand so that the clear has to reset each of them. reserved_34 is set
    // too, and must come through untouched.
    for (busho& b : busho_table)
        b.acted = 3;
    for (siro& s : siro_table)
        std::fill(std::begin(s.naisei_done), std::end(s.naisei_done), uint8_t{1});
    std::fill(std::begin(rule_settei.command_mark), std::end(rule_settei.command_mark), uint8_t{1});
    rule_settei.reserved_34[0] = 7;
    Naisei_Flag_Clear();
    EXPECT_TRUE(std::all_of(std::begin(busho_table), std::end(busho_table),
                            [](const busho& b) { return b.acted == 0; }));
    EXPECT_TRUE(std::all_of(std::begin(siro_table), std::end(siro_table), [](const siro& s) {
        return std::all_of(std::begin(s.naisei_done), std::end(s.naisei_done),
                           [](uint8_t m) { return m == 0; });
    }));
    EXPECT_TRUE(std::all_of(std::begin(rule_settei.command_mark), std::end(rule_settei.command_mark),
                            [](uint8_t m) { return m == 0; }));
    EXPECT_EQ(rule_settei.reserved_34[0], 7);
}

// The computer houses call the effects themselves: no castle is marked, nothing is paid.
TEST(NaiseiJikkou, EffectsAloneMarkNothing) {
    // The effect is called directly, without Naisei_Jikkou: the town grows, but no mark, acted
    // byte or CP change follows.
    daimyouk& d = Jikkou_World(3);
    siro_table[11].max_town = 500;
    Taisyou_Set({11});
    Naisei_Rakuiti_Exec();
    EXPECT_GT(siro_table[11].town, 0);
    EXPECT_EQ(siro_table[11].naisei_done[3 - 2], 0);
    EXPECT_EQ(busho_table[200].acted, 0);
    EXPECT_EQ(d.keikaku.command_points, 200);
}

// Kept on purpose: an empty list B still pays and grows the general, and marks nothing.
TEST(NaiseiJikkou, EmptyTargetListStillPays) {
    // Command 2 over an empty list B.
    daimyouk& d = Jikkou_World(2);
    Taisyou_Set({});
    const int32_t money = d.money;
    EXPECT_EQ(Draw_Count(kSeed, [] { Naisei_Jikkou(); }), 2);
    EXPECT_EQ(d.money, money);  // 2 CP and 1,000 a castle, over no castle
    EXPECT_EQ(busho_table[200].acted, 1);
}

// A chosen general outside the list changes nothing and pays nothing.
TEST(NaiseiJikkou, NoGeneralNoCommand) {
    // Row 1 lies outside the list of generals, so both hooks must fire. The treasury, the CP and
    // the levy strain stay as Jikkou_World and the setup left them.
    daimyouk& d = Jikkou_World(7);
    siro_table[11].town = 1000;
    Taisyou_Set({11});
    siji_sagyou.chosen_row = 1;
    Expect_Hook("Naisei_SentakuBusyo_Get");
    Expect_Hook("Naisei_Jikkou");
    Naisei_Jikkou();
    EXPECT_EQ(d.money, 1000000);
    EXPECT_EQ(d.keikaku.command_points, 200);
    EXPECT_EQ(siro_table[11].levy_strain, 0);
}

}  // namespace
