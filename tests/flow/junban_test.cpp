// The acting order on small worlds with a scripted random source, and the pieces of the house-turn
// loop that work on the tables alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "core/kassen.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/teban_junban.h"
#include "flow/turn_loop.h"
#include "shell/service_calls.h"
#include "support/fixture_world.h"

namespace {

std::deque<int> g_draws;
int g_draws_taken = 0;

int Scripted_Draw() {
    ++g_draws_taken;
    if (g_draws.empty()) {
        ADD_FAILURE() << "a draw more than scripted";
        return 0;
    }
    const int d = g_draws.front();
    g_draws.pop_front();
    return d;
}

// The player's attack-target list: one province.
void Kougeki_One() {
    siji_sagyou.province_count = 1;
}

std::vector<int> Order() {
    std::vector<int> houses;
    for (const teban_pair& p : teban_junban) {
        if (p.house == -1) {
            break;
        }
        houses.push_back(p.house);
        EXPECT_EQ(p.done, 0) << "house " << int{p.house};
    }
    return houses;
}

std::vector<int> Copy_Houses() {
    std::vector<int> houses;
    houses.reserve(teban_junban_senryaku.size());
    for (const teban_pair& p : teban_junban_senryaku) {
        houses.push_back(p.house);
    }
    while (!houses.empty() && houses.back() == -1) {
        houses.pop_back();
    }
    return houses;
}

std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> v;
    for (int h = first; step > 0 ? h <= last : h >= last; h += step) {
        v.push_back(h);
    }
    return v;
}

class JunbanTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        teban_calls.random_draw = Scripted_Draw;
        teban_calls.kougeki_kuni_make = Kougeki_One;
        g_draws.clear();
        g_draws_taken = 0;
        sys_joutai.player_house = 90;
    }
    void TearDown() override { Call_Tables_Reset(); }

    // A general of the house waiting beside another house's castle: the house has a battle
    // pending.
    void Kassen_Pending(int8_t house) {
        const int16_t own = static_cast<int16_t>(300 + 2 * house);
        Fixture_Castle(own, 1, house);
        Fixture_Castle(static_cast<int16_t>(own + 1), 1, DAIMYOUK_NONE);
        Fixture_Link(own, static_cast<int16_t>(own + 1));
        busho& b = Fixture_General(static_cast<int16_t>(1000 + house), house, BUSHOG_NONE, MIBUN_SYUKUSYOU);
        b.engaged = 1;
        b.stationed = 1;
        b.stationed_castle = own;
    }
};

struct OrderCase {
    const char* name;
    int kind;
    std::vector<int> houses;  // houses in play
    std::vector<int> extinct;
    std::vector<int> ruined;
    std::vector<int> draws;
    std::vector<int> order;
    std::vector<int> copy;  // the strategy copy's house bytes after the draw (kind 8)
};

// Placing a house: its drawn slot when free, else the next free slot after it, else the first free
// slot before it; the order is packed in slot order.
TEST_F(JunbanTest, DrawnOrders) {
    std::vector<int> forty_draws;
    forty_draws.reserve(40);
    for (int i = 0; i < 40; ++i) {
        forty_draws.push_back(41 * 3 + 39 - i);  // modulo 41: slots 39 down to 0
    }
    std::vector<int> all_draws(DAIMYOUK_MAX, 103 + 102);  // modulo 103: slot 102, past the last
    const std::vector<OrderCase> cases = {
        {"forty houses draw modulo 41", 5, Range(10, 49), {}, {}, forty_draws, Range(49, 10, -1), {}},
        {"a taken slot sends the house on", 6, {1, 2, 3}, {}, {}, {3, 3, 1}, {3, 1, 2}, {}},
        {"extinct and ruined houses are not placed", 7, {0, 1, 2, 3, 4}, {2}, {3}, {0, 1, 2}, {0, 1, 4}, {}},
        {"past the last slot the house goes below",
         5,
         Range(0, 101),
         {},
         {},
         all_draws,
         Range(101, 0, -1),
         {}},
        {"strategy keeps a copy of the slots", 8, {5, 6, 7}, {}, {}, {2, 0, 1}, {6, 7, 5}, {6, 7, 5}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        sys_joutai.player_house = 90;
        for (int h : c.houses) {
            Fixture_House(static_cast<int8_t>(h), BUSHO_NONE, SIRO_NONE);
        }
        for (int h : c.extinct) {
            daimyouk_table[h].extinct = 1;
        }
        for (int h : c.ruined) {
            daimyouk_table[h].fall_count = 4;
        }
        teban_junban_senryaku[50].house = 33;  // cleared by a strategy draw only
        g_draws.assign(c.draws.begin(), c.draws.end());
        g_draws_taken = 0;
        Daimyouk_Junban_Make(c.kind);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(g_draws_taken, static_cast<int>(c.draws.size()));
        if (c.kind == 8) {
            EXPECT_EQ(Copy_Houses(), c.copy);
        } else {
            EXPECT_EQ(teban_junban_senryaku[50].house, 33);
        }
        EXPECT_EQ(sys_joutai.acting_house, c.order.front());
        EXPECT_EQ(sys_joutai.computer_turn, 1);
        EXPECT_EQ(sys_joutai.partner_house, -1);
    }
}

// After the strategy phase the battles take its order again, without the houses ruined since;
// the last pair is marked done.
TEST_F(JunbanTest, AfterStrategyRepeatsTheStrategyOrder) {
    for (int h : {5, 6, 7, 8}) {
        Fixture_House(static_cast<int8_t>(h), BUSHO_NONE, SIRO_NONE);
    }
    const int8_t copy[] = {6, -1, 7, 5, 8, 101};
    for (size_t i = 0; i < std::size(copy); ++i) {
        teban_junban_senryaku[i].house = copy[i];
    }
    daimyouk_table[7].fall_count = 1;
    daimyouk_table[8].extinct = 1;
    Daimyouk_Junban_Make(20);
    EXPECT_EQ(g_draws_taken, 0);
    EXPECT_EQ(Order(), (std::vector<int>{6, 5}));
    EXPECT_EQ(teban_junban[kTebanLastPair].house, -1);
    EXPECT_EQ(teban_junban[kTebanLastPair].done, 1);
    EXPECT_EQ(sys_joutai.acting_house, 6);
}

// The battles from the army slots: the houses with a battle pending, drawn modulo one more than
// their number; the player's house, when it has one but was not placed, goes last.
TEST_F(JunbanTest, BattleOrderHoldsTheHousesWithABattlePending) {
    struct Case {
        const char* name;
        bool player_ruined;
        std::vector<int> draws;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"the player's house drawn like any other", false, {3, 0, 1}, {4, 6, 3}},
        {"a ruined player's house appended", true, {2, 0}, {6, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        for (int h : {3, 4, 5, 6}) {
            Fixture_House(static_cast<int8_t>(h), BUSHO_NONE, SIRO_NONE);
        }
        sys_joutai.player_house = 3;
        daimyouk_table[3].fall_count = c.player_ruined ? 2 : 0;
        for (int8_t h : {3, 4, 6}) {
            Kassen_Pending(h);
        }
        g_draws.assign(c.draws.begin(), c.draws.end());
        g_draws_taken = 0;
        Daimyouk_Junban_Make(11);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(g_draws_taken, static_cast<int>(c.draws.size()));
    }
}

// The player's house first in the order: his turn, not a computer's.
TEST_F(JunbanTest, PlayerFirstActsAsThePlayer) {
    Fixture_House(90, BUSHO_NONE, SIRO_NONE);
    Fixture_House(91, BUSHO_NONE, SIRO_NONE);
    Fixture_Castle(7, 12, 90);
    Fixture_Castle(8, 3, 90);
    Fixture_Castle(9, 12, 91);
    g_draws = {0, 1};
    Daimyouk_Junban_Make(5);
    EXPECT_EQ(Order(), (std::vector<int>{90, 91}));
    EXPECT_EQ(sys_joutai.acting_house, 90);
    EXPECT_EQ(sys_joutai.computer_turn, 0);
    // The acting house's provinces are highlighted, in province order.
    EXPECT_EQ(map_gamen.highlight_count, 2);
    EXPECT_EQ(map_gamen.highlight[0], 3);
    EXPECT_EQ(map_gamen.highlight[1], 12);
    EXPECT_EQ(map_gamen.highlight[2], -1);
}

// Ending a turn: nothing while the turn is held or a battle runs; else the first house not done is
// marked and the next acts, with the computer houses' fought castles forgotten.
TEST_F(JunbanTest, EndingATurnMovesToTheNextHouse) {
    for (int8_t h : {1, 2, 3}) {
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
    }
    sys_joutai.game_state = 5;
    g_draws = {0, 1, 2};
    Daimyouk_Junban_Make(5);
    ASSERT_EQ(sys_joutai.acting_house, 1);
    kougeki_siro_sikou.fill(44);

    struct Hold {
        int8_t turn_hold;
        uint8_t battle;
    };
    for (const Hold h : {Hold{1, 0}, Hold{0, 1}, Hold{1, 1}}) {
        sys_joutai.turn_hold = h.turn_hold;
        kassen.sentou_tyuu = h.battle;
        Teban_Next();
        EXPECT_EQ(sys_joutai.acting_house, 1);
        EXPECT_EQ(teban_junban[0].done, 0);
        EXPECT_EQ(kougeki_siro_sikou[0], 44);
    }
    sys_joutai.turn_hold = 0;
    kassen.sentou_tyuu = 0;
    siji_sagyou.value_word2 = 77;
    Teban_Next();
    EXPECT_EQ(teban_junban[0].done, 1);
    EXPECT_EQ(teban_junban[1].done, 0);
    EXPECT_EQ(sys_joutai.acting_house, 2);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
    EXPECT_EQ(siji_sagyou.value_word2, -1);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, -1);
    EXPECT_TRUE(
        std::all_of(kougeki_siro_sikou.begin(), kougeki_siro_sikou.end(), [](int16_t c) { return c == -1; }));
}

TEST_F(JunbanTest, PlayerNotYetActed) {
    struct Case {
        std::vector<teban_pair> pairs;
        int8_t player;
        int expected;
    };
    const Case cases[] = {
        {{{1, 1}, {5, 0}, {2, 0}}, 5, 1},  {{{1, 1}, {5, 0}, {2, 0}}, 1, 0},  // acted
        {{{1, 1}, {5, 0}, {2, 0}}, 7, 0},                                     // not in the order
        {{{1, 0}, {-1, 0}, {7, 0}}, 7, 0},                                    // behind the end of the list
        {{{1, 0}, {-1, 0}}, -1, 0},                                           // no player's house
    };
    for (const Case& c : cases) {
        Teban_Junban_StartValues_Set();
        std::copy(c.pairs.begin(), c.pairs.end(), teban_junban.begin());
        sys_joutai.player_house = c.player;
        EXPECT_EQ(Teban_Jike_Mikoudou(), c.expected) << "player " << int{c.player};
    }
}

// A phase's turn for one frame: what it answers without the computer players' handlers.
TEST_F(JunbanTest, PhaseRunAnswers) {
    sys_joutai.player_house = 3;
    struct Case {
        int state;
        int8_t house;
        uint8_t battle;
        int8_t dialog;
        int expected;
    };
    const Case cases[] = {
        {6, 4, 0, 1, 0},   // diplomacy waits while a dialog is open
        {11, 4, 1, 0, 1},  // a computer house's battle runs: its turn is over
        {11, 3, 1, 0, 0},  // the player's battle runs: his turn goes on
        {10, 4, 1, 0, 1},  // sortie battles: one runs
        {9, 4, 0, 0, 0},   // no turn in the battle state itself
        {105, 4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        kassen.sentou_tyuu = c.battle;
        siji_sentaku.dialog_open = c.dialog;
        sys_joutai.acting_house = c.house;
        EXPECT_EQ(Teban_Phase_Run(c.state, c.house), c.expected) << "state " << c.state;
    }
    // The sortie battles run for nobody but the player (a battle in progress, so no pass moves on).
    kassen.sentou_tyuu = 1;
    sys_joutai.acting_house = 4;
    Teban_Phase_Run(10, 0);
    EXPECT_EQ(sys_joutai.acting_house, -1);
    sys_joutai.acting_house = 3;
    Teban_Phase_Run(10, 0);
    EXPECT_EQ(sys_joutai.acting_house, 3);
}

// The player's own turn, one frame: the partner house is forgotten unless his turn is held, or he
// is choosing the defenders of an attacked castle (the attacker the battle goes back to); the relief
// army of a siege and the strategy phase's own march forget it as before, battle or not.
TEST_F(JunbanTest, PlayersFrameKeepsThePartnerOnlyForAHeldTurnOrTheDefenders) {
    struct Case {
        const char* name;
        int8_t hold;
        int8_t resume;
        uint8_t battle;
        int8_t partner;
    };
    const Case cases[] = {
        {"his own turn", 0, SENRYAKU_SAIKAI_NASI, 0, -1},
        {"turn held", 1, SENRYAKU_SAIKAI_NASI, 0, 4},
        {"defenders' set-up", 0, SENRYAKU_SAIKAI_KAKUNIN, 1, 4},
        {"relief army", 0, SENRYAKU_SAIKAI_KIRIKAE, 1, -1},
        {"battle under way", 0, SENRYAKU_SAIKAI_NASI, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        sys_joutai.acting_house = sys_joutai.player_house;
        sys_joutai.partner_house = 4;
        sys_joutai.computer_turn = 1;
        sys_joutai.turn_hold = c.hold;
        sys_joutai.strategy_resume = c.resume;
        kassen.sentou_tyuu = c.battle;
        Teban_Frame();
        EXPECT_EQ(sys_joutai.partner_house, c.partner);
        EXPECT_EQ(sys_joutai.computer_turn, 0);
        EXPECT_EQ(sys_joutai.acting_house, sys_joutai.player_house);
    }
}

// The generals of the strategy sortie entries of the player's castles are stationed there; those
// already stationed away keep their castle.
TEST_F(JunbanTest, SortieGeneralsAreStationedAtTheCastleTaken) {
    sys_joutai.player_house = 2;
    Fixture_Castle(40, 5, 2);
    Fixture_Castle(41, 5, 7);
    Fixture_Castle(42, 5, 2);
    for (int16_t g : {100, 101, 102}) {
        Fixture_General(g, 2);
    }
    busho_table[101].stationed = 1;
    busho_table[101].stationed_castle = 42;
    for (senryaku_syutujin_rec& r : senryaku_syutujin) {
        r.castle = -1;
        std::fill(std::begin(r.generals), std::end(r.generals), int16_t{-1});
    }
    senryaku_syutujin[0] = {40, {100, 101, -1, 5000, -1, -1, -1, -1, -1, -1, -1, -1}};
    senryaku_syutujin[1] = {41, {102, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    senryaku_syutujin[2] = {900, {102, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    Senryaku_Syutujin_Busyo_Mark();
    EXPECT_EQ(busho_table[100].stationed, 1);
    EXPECT_EQ(busho_table[100].stationed_castle, 40);
    EXPECT_EQ(busho_table[101].stationed_castle, 42);
    EXPECT_EQ(busho_table[102].stationed, 0);  // another house's castle, and a castle id past the table
}

TEST_F(JunbanTest, CastleLevelsAreLoweredToTheirMaximum) {
    struct Case {
        uint8_t level;
        uint8_t max_level;
        uint8_t expected;
    };
    const Case cases[] = {{35, 20, 20}, {20, 20, 20}, {5, 20, 5}, {255, 0, 0}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        siro_table[i].level = cases[i].level;
        siro_table[i].max_level = cases[i].max_level;
    }
    Siro_Atai_Clamp();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(siro_table[i].level, cases[i].expected) << i;
    }
}

// Nothing is highlighted for no house, though unowned castles have house -1.
TEST_F(JunbanTest, NoHouseHighlightsNothing) {
    Fixture_Castle(3, 9, DAIMYOUK_NONE);
    map_gamen.highlight_count = 4;
    Map_Ryougoku_Set(-1);
    EXPECT_EQ(map_gamen.highlight_count, 0);
    EXPECT_EQ(map_gamen.highlight[0], -1);
}

}  // namespace
