// Whole turns on the demo scenarios: the states a turn passes through, the houses acting in the
// drawn order, the update phase's timing and bookkeeping, the wait before the next turn, and the
// clean-ups of every phase switch as the records show them.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/kougeki_siro.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "core/teban_junban.h"
#include "data/query_siro_list.h"
#include "flow/kassen_machi.h"
#include "flow/turn_fixture.h"
#include "support/fixture_world.h"
#include "update/kousin_fuon.h"
#include "update/kousin_jiken.h"

namespace {

using States = std::vector<int>;

const States kTurn = {4, 5, 6, 7, 8, 20, 10, 11, 105, 4};
// A turn in which an army took a castle and its victors march on: a second strategy phase and a
// second battle phase follow the first.
const States kTurnSecondStrategy = {4, 5, 6, 7, 8, 20, 10, 11, 8, 20, 10, 11, 105, 4};

// The states seen with the battles the computer houses' armies fight left out: each goes from the
// launch state to a battle state and back.
States Without_Battles(const States& seen) {
    States out;
    for (int s : seen) {
        if (s == GAME_STATE_YASEN || s == GAME_STATE_KOUJOUSEN || (!out.empty() && out.back() == s))
            continue;
        out.push_back(s);
    }
    return out;
}

std::vector<int8_t> Order_Houses() {
    std::vector<int8_t> houses;
    for (const teban_pair& p : teban_junban) {
        if (p.house == -1) {
            break;
        }
        houses.push_back(p.house);
    }
    return houses;
}

bool Takes_Part(int h) {
    return daimyouk_table[h].extinct == 0 && daimyouk_table[h].fall_count == 0;
}

// One house's stretch of frames as the acting house.
struct Stretch {
    int8_t house;
    int frames;
    bool operator==(const Stretch&) const = default;
};

class TurnGame : public TurnGameTest {
protected:
    // An active general without a stipend, which the repair run gives 1000, and a province map in
    // the main view, which every phase switch's common end replaces with the whole country.
    static void Repair_Marks() {
        for (busho& b : busho_table) {
            if (b.appeared == 1 && b.dead == 0) {
                b.stipend = 0;
                break;
            }
        }
        map_gamen.view_kind = 0;
    }
    static bool Repaired() {
        for (const busho& b : busho_table) {
            if (b.appeared == 1 && b.dead == 0 && b.stipend == 0) {
                return false;
            }
        }
        return map_gamen.view_kind == 1;
    }

    // Runs frames, the player ending his turns at once, until the game state is `state` and the
    // acting house is the last of the order (whose turn's end switches the phase).
    void Run_To_Last_House(int state) {
        int8_t last_sub = -1;
        int8_t last_step = -1;
        for (int i = 0; i < 60000; ++i) {
            const std::vector<int8_t> order = Order_Houses();
            if (sys_joutai.game_state == state && !order.empty() && sys_joutai.acting_house == order.back()) {
                return;
            }
            if (Player_Acts()) {
                Teban_Next();
            }
            Others_Answer(last_sub, last_step);
            Frame();
        }
        FAIL() << "state " << state << " not reached";
    }
    // The last house's turn ends: the player's by the button, a computer house's in its frames.
    // A computer house's diplomacy takes a frame for each of its acts, and what it puts to the
    // player is answered first, so the frames run until the phase moves on.
    void End_Last_Turn() {
        const int state = sys_joutai.game_state;
        for (int i = 0; i < 2000 && sys_joutai.game_state == state; ++i) {
            if (Player_Acts())
                Teban_Next();
            else
                Frame();
        }
    }
};

// A turn runs 4, 5, 6, 7, 8, 20, 10, 11, 105, 4 (with a second strategy phase when armies stand
// beside an enemy castle after the battles). In each command phase every house of the drawn
// order acts in turn, a computer house for one frame, the player's house until Teban_Next; the
// jingle starts in the frame in which another house hands the turn to the player's house. A
// computer house's diplomacy takes a frame for each of its acts and waits on what it puts to the
// player, so here it is one that finishes at once: the order is what is checked.
TEST_F(TurnGame, OneTurnActsTheDrawnOrderPhaseByPhase) {
    Game_Start(1, 11);
    teban_calls.sikou_gaikou = [](int8_t) -> uint8_t { return 1; };
    constexpr int kPlayerFrames = 3;
    States seen{sys_joutai.game_state};
    std::vector<Stretch> acted;
    std::vector<std::vector<Stretch>> acted_phases;
    std::vector<std::vector<Stretch>> expected_phases;
    int player_frames = 0;
    int jingles = 0;
    int jingles_expected = 0;
    const auto state_changed = [&] {
        const int state = sys_joutai.game_state;
        if (state == seen.back()) {
            return;
        }
        if (seen.back() >= 5 && seen.back() <= 8) {
            acted_phases.push_back(acted);
            acted.clear();
        }
        if (state >= 5 && state <= 8) {
            std::vector<Stretch> phase;
            const std::vector<int8_t> order = Order_Houses();
            for (size_t k = 0; k < order.size(); ++k) {
                const bool player = order[k] == sys_joutai.player_house;
                phase.push_back({order[k], player ? kPlayerFrames : 1});
                jingles_expected += player && k > 0 ? 1 : 0;
            }
            expected_phases.push_back(phase);
        }
        seen.push_back(state);
    };
    Jingle_Started();
    int8_t last_sub = -1;
    int8_t last_step = -1;
    for (int i = 0; i < 60000 && !(seen.size() > 1 && seen.back() == 4); ++i) {
        if (Player_Acts() && player_frames == kPlayerFrames) {
            player_frames = 0;
            Teban_Next();
            state_changed();
        }
        const int state = sys_joutai.game_state;
        if (state >= 5 && state <= 8) {
            if (acted.empty() || acted.back().house != sys_joutai.acting_house) {
                acted.push_back({sys_joutai.acting_house, 0});
            }
            ++acted.back().frames;
            player_frames += Player_Acts() ? 1 : 0;
        }
        Others_Answer(last_sub, last_step);
        Frame();
        if (Jingle_Started()) {
            ++jingles;
            EXPECT_TRUE(Player_Acts()) << "a jingle in state " << int{sys_joutai.game_state};
        }
        state_changed();
    }
    // Armies left beside an enemy castle after the battles give their houses a second strategy phase.
    const States turn = Without_Battles(seen);
    ASSERT_TRUE(turn == kTurn || turn == kTurnSecondStrategy) << ::testing::PrintToString(turn);
    ASSERT_EQ(acted_phases.size(), turn == kTurn ? 4u : 5u);
    EXPECT_EQ(acted_phases, expected_phases);
    // The seed puts the player's house behind another house in some phase, so the jingle sounds.
    EXPECT_GT(jingles_expected, 0);
    EXPECT_EQ(jingles, jingles_expected);
}

// A general of a computer house stationed beside another house's castle after the battles gives
// his house a second strategy phase; its battles end the turn whatever stands.
TEST_F(TurnGame, ArmiesBesideAnEnemyCastleGiveASecondStrategyPhase) {
    Game_Start(1, 5);
    States seen = Run_Until_State(11);
    ASSERT_EQ(Without_Battles(seen), (States{4, 5, 6, 7, 8, 20, 10, 11}));
    // A general of a computer house at one of its castles with a road to a castle it does not own.
    int16_t general = -1;
    int8_t house = -1;
    for (int16_t c = 0; c < SIRO_MAX && general < 0; ++c) {
        const siro& s = siro_table[c];
        if (s.house < 0 || s.house == sys_joutai.player_house || Teban_KassenMachi_Sub(s.house, c) != 1) {
            continue;
        }
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            const busho& b = busho_table[g];
            if (b.house == s.house && b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0 &&
                b.attached_to == -1 && b.mibun >= 0 && b.mibun <= 3) {
                general = g;
                house = s.house;
                busho_table[g].engaged = 1;
                busho_table[g].stationed = 1;
                busho_table[g].stationed_castle = c;
                break;
            }
        }
    }
    ASSERT_GE(general, 0);
    ASSERT_EQ(Teban_KassenMachi_Exist(), 1);

    // The switch into the second strategy phase, and the one out of its battles, return before
    // the common end of a switch: no repair run, no whole-country map.
    States after{11};
    Repair_Marks();
    for (int i = 0; i < 20000 && after.back() != 105; ++i) {
        if (Player_Acts()) {
            Teban_Next();
        }
        Frame();
        if (sys_joutai.game_state != after.back()) {
            const int from = after.back();
            after.push_back(sys_joutai.game_state);
            if (after.back() == 8) {
                EXPECT_EQ(sys_joutai.second_strategy, 1);
                // The house of the general stationed here acts, besides any whose armies this turn's
                // battles left beside an enemy castle.
                const std::vector<int8_t> order = Order_Houses();
                EXPECT_NE(std::find(order.begin(), order.end(), house), order.end());
                ASSERT_FALSE(order.empty());
                EXPECT_EQ(sys_joutai.acting_house, order.front());
            }
            if (from != 20) {
                EXPECT_EQ(Repaired(), from == 8) << from << " to " << after.back();
            }
            Repair_Marks();
        }
    }
    EXPECT_EQ(Without_Battles(after), (States{11, 8, 20, 10, 11, 105}));
    EXPECT_EQ(sys_joutai.second_strategy, 0);
}

// The first update phase of a run waits until 1000 ms after the driver's first frame, then takes
// its frames besides those its messages are shown in; every later one takes as many and copies the
// typhoon paths no more. Each moves the calendar one turn on and draws the politics order of every
// house taking part. With nothing to show a step takes a frame, the relations' step one per
// sub-step (11) and one more, the outside groups' step one per sub-step (6), the weather's one per
// kind (9), the incidents' step one per incident (12), the political events' step one per event
// (9), the generals' step one per sub-step (6), the general groups' step one per sub-step (4), the
// unrest step one per sub-step (11), the houses' step one per sub-step (7) and the planning step one
// per house in play besides its set-up frame.
TEST_F(TurnGame, UpdatePhaseTimingCalendarAndPoliticsOrder) {
    constexpr int8_t kNavalStep = 5;
    constexpr int8_t kUnrestStep = 14;
    constexpr int kNavalFramesAtLeast = 49;
    constexpr int kStepFrames =
        17 + 11 + (6 - 1) + (9 - 1) + (12 - 1) + (9 - 1) + (6 - 1) + (4 - 1) + (11 - 1) + (7 - 1);
    Game_Start(1, 3);
    sys.turn = 5;
    int frames = 0;
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        const uint8_t era = sys.nengou;
        const uint8_t era_year = sys.nengou_year;
        const uint8_t month = sys.turn;
        const uint16_t year = sys.year;
        frames = 0;
        int shown = 0;
        int naval = 0;
        int8_t step = kousin_sinkou.step;
        while (sys_joutai.game_state == 4 && frames < 5000) {
            // The driver clears the Yes-No flag and sets the message wait between steps, but
            // entering steps 8 and 9 keeps the wait.
            kakunin_flag = 1;
            sys_joutai.news_pause = 7;
            Update_Questions_Answer();
            // A frame that takes an entry, shows its message or waits for its answer.
            const int8_t ui = sys_joutai.meirei_bangou;
            // An overthrow's battle and its outcome in the unrest step count as shown.
            if (ui == KOUSIN_UI_TUGI || (ui >= MES_STEP_JIKAN && ui <= MES_STEP_SENTAKU + 1) ||
                (kousin_sinkou.step == kUnrestStep && (ui == FUON_UI_KASSEN || ui == FUON_UI_SYOBUN)))
                ++shown;
            else if (kousin_sinkou.step == kNavalStep)
                ++naval;
            Frame();
            ++frames;
            if (sys_joutai.game_state == 4 && kousin_sinkou.step != step) {
                const int8_t now = kousin_sinkou.step;
                if (now >= 2) {
                    EXPECT_EQ(kakunin_flag, 0) << "step " << int{now};
                    EXPECT_EQ(sys_joutai.news_pause, now == 8 || now == 9 ? 7 : 1) << "step " << int{now};
                }
                step = now;
            }
        }
        // The first: frames 0 to 32 wait (32 x 32 ms is the first to reach 1000 ms), then the steps.
        uint8_t planned[DAIMYOUK_LIST_MAX];
        const int houses = Daimyouk_KatudouList_Make(planned);
        // The naval step goes over every sea area whatever is fought (its own tests count its frames):
        // here it stands for one frame like the other steps.
        EXPECT_GE(naval, kNavalFramesAtLeast);
        EXPECT_EQ(frames - shown - naval + 1, (turn == 0 ? 33 : 0) + kStepFrames + houses);
        EXPECT_LT(frames, 5000);
        EXPECT_EQ(sys_joutai.game_state, 5);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(sys.turn, (month + 1) % 6);
        EXPECT_EQ(sys.year, month == 5 ? year + 1 : year);
        EXPECT_EQ(sys.nengou_year, month == 5 ? era_year + 1 : era_year);
        if (turn > 0) {
            EXPECT_EQ(sys.nengou, era);
            // Not copied again.
            EXPECT_EQ(kousin_sinkou.taifuu_keiro[0][0], 99);
        }
        std::vector<int8_t> order = Order_Houses();
        std::sort(order.begin(), order.end());
        std::vector<int8_t> taking_part;
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (Takes_Part(h)) {
                taking_part.push_back(static_cast<int8_t>(h));
            }
        }
        EXPECT_EQ(order, taking_part);
        kousin_sinkou.taifuu_keiro[0][0] = 99;
        Run_Until_State(4);
    }
}

// After the end-of-turn checks the next update phase starts once more than 2000 ms have passed:
// on the 63rd frame after the first call, or on the next frame while the button is held.
TEST_F(TurnGame, NextTurnStartsAfterItsWait) {
    Game_Start(1, 9);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        Run_Until_State(105);
        ASSERT_EQ(sys_joutai.game_state, 105);
        map_gamen.event_province = 3;
        map_gamen.highlight_count = 5;
        siji_sentaku.button_held = held ? 1 : 0;
        int frames = 0;
        while (sys_joutai.game_state == 105 && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, held ? 2 : 64);
        EXPECT_EQ(sys_joutai.game_state, 4);
        EXPECT_EQ(sys_joutai.sub_state, 0);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(map_gamen.event_province, 255);
        EXPECT_EQ(map_gamen.highlight_count, 0);
        siji_sentaku.button_held = 0;
    }
}

// Each update phase closes with one entry of the turn history: the date and, house by house, the
// provinces where the house holds a castle.
TEST_F(TurnGame, EveryUpdatePhaseAppendsATurnEntry) {
    Game_Start(1, 5);
    const std::filesystem::path file = folder_.path() / "rhist" / "ayud.dat";
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        Run_Until_State(5);
        ASSERT_EQ(sys_joutai.game_state, 5);
        ASSERT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(n * AYUMI_TURN_ENTRY_BYTES));
    }
    std::ifstream in(file, std::ios::binary);
    in.seekg(AYUMI_TURN_ENTRY_BYTES);
    std::vector<char> e(AYUMI_TURN_ENTRY_BYTES);
    in.read(e.data(), AYUMI_TURN_ENTRY_BYTES);
    uint16_t year = 0;
    std::memcpy(&year, e.data(), 2);
    EXPECT_EQ(year, sys.year);
    EXPECT_EQ(e[2], sys.turn);
    const int8_t player = sys_joutai.player_house;
    std::set<int> held;
    for (const siro& s : siro_table) {
        if (s.house == player)
            held.insert(s.province);
    }
    ASSERT_FALSE(held.empty());
    for (int p = 0; p < AYUMI_KUNI_MAX; ++p)
        EXPECT_EQ(e[AYUMI_TURN_FLAGS_AT + player * AYUMI_KUNI_MAX + p], held.count(p) ? 1 : 0) << p;
}

// The records each phase's end leaves: checked just before the last house's turn ends.
TEST_F(TurnGame, PhaseEndsCleanUpTheirRecords) {
    Game_Start(1, 21);
    // The records are what is checked: the computer houses' diplomacy finishes at once.
    teban_calls.sikou_gaikou = [](int8_t) -> uint8_t { return 1; };
    Run_To_Last_House(5);
    sys_joutai.news_pause = 1;
    Repair_Marks();
    End_Last_Turn();
    EXPECT_EQ(sys_joutai.game_state, 6);
    EXPECT_EQ(sys_joutai.turn_hold, 0);
    EXPECT_EQ(sys_joutai.news_pause, 0);
    EXPECT_TRUE(Repaired());

    Run_To_Last_House(6);
    for (busho& b : busho_table) {
        b.acted = 1;
    }
    Repair_Marks();
    End_Last_Turn();
    EXPECT_EQ(sys_joutai.game_state, 7);
    EXPECT_TRUE(std::all_of(std::begin(busho_table), std::end(busho_table),
                            [](const busho& b) { return b.acted == 0; }));
    EXPECT_TRUE(Repaired());

    Run_To_Last_House(7);
    siro& castle = siro_table[siro_table[0].house >= 0 ? 0 : 1];
    castle.max_level = 20;
    castle.level = 35;
    kougeki_siro_jike.fill(12);
    std::memset(siji_sagyou.province_columns, 0, sizeof siji_sagyou.province_columns);
    Repair_Marks();
    End_Last_Turn();
    EXPECT_EQ(sys_joutai.game_state, 8);
    EXPECT_EQ(castle.level, 20);
    EXPECT_TRUE(
        std::all_of(kougeki_siro_jike.begin(), kougeki_siro_jike.end(), [](int16_t c) { return c == -1; }));
    const uint8_t* columns = &siji_sagyou.province_columns[0][0];
    EXPECT_TRUE(std::all_of(columns, columns + sizeof siji_sagyou.province_columns,
                            [](uint8_t b) { return b == 255; }));
    EXPECT_TRUE(Repaired());

    Run_To_Last_House(8);
    for (senryaku_syutujin_rec& r : senryaku_syutujin) {
        r.castle = 5;
        std::fill(std::begin(r.generals), std::end(r.generals), int16_t{7});
    }
    Repair_Marks();
    End_Last_Turn();
    EXPECT_EQ(sys_joutai.game_state, 20);
    for (const senryaku_syutujin_rec& r : senryaku_syutujin) {
        EXPECT_EQ(r.castle, -1);
        EXPECT_TRUE(
            std::all_of(std::begin(r.generals), std::end(r.generals), [](int16_t g) { return g == -1; }));
    }
    EXPECT_TRUE(Repaired());

    // No army stands before another house's castle: the end of the turn.
    Run_To_Last_House(11);
    Fixture_GunSlot_Empty();
    for (busho& b : busho_table) {
        b.stationed = 0;
    }
    ASSERT_EQ(Teban_KassenMachi_Exist(), 0);
    Repair_Marks();
    End_Last_Turn();
    EXPECT_EQ(sys_joutai.game_state, 105);
    EXPECT_EQ(sys_joutai.sub_state, 105);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_TRUE(Repaired());
}

// Twelve turns on every demo scenario, the player ending each of his turns at once: every turn
// passes the same states, and two years go by.
class TurnGameScenario : public TurnGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnGameScenario, TwelveTurns) {
    Game_Start(GetParam(), 1234);
    const uint16_t year = sys.year;
    const uint8_t month = sys.turn;
    for (int turn = 0; turn < 12; ++turn) {
        const States seen = Without_Battles(Run_Until_State(4));
        ASSERT_TRUE(seen == kTurn || seen == kTurnSecondStrategy)
            << "turn " << turn << ": " << ::testing::PrintToString(seen);
    }
    EXPECT_EQ(sys.year, year + 2);
    EXPECT_EQ(sys.turn, month);
}

INSTANTIATE_TEST_SUITE_P(TurnGameDemo, TurnGameScenario, ::testing::Values(1, 2, 3));

}  // namespace
