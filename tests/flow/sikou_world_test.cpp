// The planning pass over whole games: fifty turns of every demo scenario, the player ending each
// of his turns at once, with the plan of every house checked after every update phase; and one
// seed giving one world turn by turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "ai_phase/sikou_kaijou.h"
#include "ai_plan/sikou_busyo_kubun.h"
#include "core/busho.h"
#include "core/kousin_sinkou.h"
#include "core/ryouchi_list.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"
#include "data/syuukei.h"
#include "flow/turn_fixture.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {

// Fifty turns a game, checked in two halves, each a test of its own so that each stays within the
// sanitizer build's time limit of a test; the second goes on from the game the first left.
constexpr int kTurns = 50;
constexpr int kHalf = 25;
constexpr int kDeterminismTurns = 10;

// The shares of free points by situation type, as the budget step splits them.
constexpr uint8_t kWariai[5][4] = {
    {20, 30, 10, 40}, {20, 20, 10, 50}, {10, 20, 10, 60}, {40, 20, 10, 30}, {0, 10, 10, 80},
};

bool House_Id(uint8_t h) {
    return h == 255 || h < DAIMYOUK_MAX;
}
bool Slot(int16_t c) {
    return c == -1 || c == 999 || (c >= 0 && c < SIRO_MAX);
}
bool Castle_Or_None(int16_t c) {
    return c == -1 || (c >= 0 && c < SIRO_MAX);
}

// Ranks of the 65 records: 255 for a zero value, the others 0..n-1 each once.
void Ranks_Dense(const keikaku_kuni_hyouka* records, const char* what, int h) {
    std::vector<int> ranks;
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        if (records[p].rank == 255)
            continue;
        EXPECT_NE(records[p].value, 0u) << what << " house " << h << " province " << p;
        ranks.push_back(records[p].rank);
    }
    std::ranges::sort(ranks);
    for (size_t i = 0; i < ranks.size(); ++i)
        ASSERT_EQ(ranks[i], static_cast<int>(i)) << what << " house " << h;
}

struct Figures {
    int military = 0;
    int with_target = 0;
    int without_rally = 0;
};

class SikouWorld : public TurnGameTest {
protected:
    // Whether the target is within the house's reach: by road, by sea or beyond free-passage
    // castles, or from a sea strike base. The check leaves the lists and the random source as the
    // game had them.
    static bool Near(int8_t h, int16_t target) {
        const ryouchi_list_rec lists = ryouchi_list;
        const uint32_t random = plat::rand_state();
        Daimyouk_Ryouchi_List_Make(h);
        const bool near = Sikou_Siro_Tonari(h, target) != 0 || Sikou_Rinsetu_Kubun_Get(h, target) != 0 ||
                          Sikou_Kaijou_SyuuketuSiro_Kettei(h, target) != -1;
        ryouchi_list = lists;
        plat::rand_set_state(random);
        return near;
    }

public:
    void Start(int scenario) { Game_Start(scenario, 4141); }
    void Run(int state) { Run_Until_State(state); }
    int Frames() const { return frames_; }
    Figures Check_Plans(int8_t& stage) {
        Figures f;
        EXPECT_GE(sys.stage, stage);
        stage = sys.stage;
        // Places: a permutation in descending castle value.
        uint8_t in_play[DAIMYOUK_LIST_MAX];
        const int n = Daimyouk_KatudouList_Make(in_play);
        std::vector<uint32_t> by_place(n, 0);
        std::vector<int> seen(n, 0);
        for (int i = 0; i < n; ++i) {
            const int8_t place = daimyouk_table[in_play[i]].keikaku.place;
            EXPECT_TRUE(place >= 0 && place < n) << "house " << int{in_play[i]};
            if (place < 0 || place >= n)
                continue;
            ++seen[place];
            by_place[place] = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, in_play[i]);
        }
        for (int p = 0; p < n; ++p) {
            EXPECT_EQ(seen[p], 1) << "place " << p;
            if (p > 0) {
                EXPECT_GE(by_place[p - 1], by_place[p]) << "place " << p;
            }
        }
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const uint8_t lord = Daimyouk_Kankei_Find(static_cast<int8_t>(h), KANKEI_MEISYU);
            EXPECT_EQ(sys.independent[h], lord == 255 ? 1 : 0) << h;
            EXPECT_EQ(sys.top_lord[h], lord == 255 ? h : lord) << h;
        }
        for (int i = 0; i < n; ++i) {
            const int8_t h = static_cast<int8_t>(in_play[i]);
            const daimyouk& d = daimyouk_table[h];
            const daimyouk_keikaku& k = d.keikaku;
            SCOPED_TRACE("house " + std::to_string(h));
            if (n > 0 && by_place[0] != 0) {
                const double v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, h) * (10000.0 / by_place[0]);
                EXPECT_EQ(k.relative_power, static_cast<int16_t>(std::min(v, 10000.0)));
            }
            for (uint8_t id : {k.ally_targets[0], k.ally_targets[1], k.pact_targets[0], k.pact_targets[1],
                               k.vassal_targets[0], k.vassal_targets[1], k.neutral_targets[0],
                               k.neutral_targets[1], k.border_targets[0], k.border_targets[1], k.bloc_target1,
                               k.bloc_target2, k.target_house, k.propose_vassal, k.propose_subordinate,
                               k.propose_pact, k.propose_alliance, k.propose_lord_line, k.enemy_house})
                EXPECT_TRUE(House_Id(id)) << int{id};
            EXPECT_EQ(k.propose_subordinate2, 255);
            for (int16_t g : k.tozama_targets)
                EXPECT_TRUE(g >= -1 && g < 1000);
            for (int16_t g : k.group_targets)
                EXPECT_TRUE(g >= -1 && g < 1000);
            EXPECT_TRUE(k.gouzoku_target >= -1 && k.gouzoku_target < 1000);
            EXPECT_TRUE(k.slot0_province == 255 || k.slot0_province < 65);
            EXPECT_LE(k.enclosed, 1);
            EXPECT_LE(k.military_plan, 1);
            EXPECT_LE(k.enemy_slots_turned, 1);
            EXPECT_LE(k.temple_step, 1);
            EXPECT_LE(k.friendship_mode, 2);
            EXPECT_LE(k.shogun_step, 2);
            EXPECT_LE(k.situation, 2);
            for (int16_t r : k.bloc_ratio)
                EXPECT_TRUE(r == -1 || (r >= 0 && r <= 9999)) << r;
            Ranks_Dense(k.importance, "importance", h);
            Ranks_Dense(k.target_provinces, "target provinces", h);
            bool real = false;
            for (int s = 0; s < KEIKAKU_TARGET_SLOT_MAX; ++s) {
                const int16_t t = k.target_castles[s];
                const int16_t r = k.rally_castles[s];
                EXPECT_TRUE(Slot(t)) << t;
                EXPECT_TRUE(Castle_Or_None(r)) << r;
                if (r >= 0 && r < SIRO_MAX) {
                    EXPECT_EQ(siro_table[r].house, h) << "rally " << r;
                }
                if (t >= 0 && t < SIRO_MAX) {
                    EXPECT_NE(siro_table[t].house, h) << "target " << t;
                    EXPECT_TRUE(Near(h, t)) << "target " << t;
                    if (r >= 0)
                        real = true;
                    else
                        ++f.without_rally;
                }
            }
            f.military += k.military_plan;
            if (real && h != sys_joutai.player_house)
                ++f.with_target;
            for (const busho& b : busho_table)
                if (b.house == h && b.appeared == 1 && b.dead == 0) {
                    EXPECT_TRUE(b.sikou_busyo_kubun >= 0 && b.sikou_busyo_kubun <= 4);
                }
            // The player's house and the temple sect get no budget.
            if (h == sys_joutai.player_house || h == DAIMYOUK_JISYA)
                continue;
            const int free_cp = std::max(0, k.command_points - k.reserved_cp);
            bool row = false;
            for (const auto& w : kWariai)
                row = row ||
                      (k.cp_development == free_cp * w[0] / 100 && k.cp_personnel == free_cp * w[1] / 100 &&
                       k.cp_diplomacy == free_cp * w[2] / 100 && k.cp_armaments == free_cp * w[3] / 100);
            EXPECT_TRUE(row) << "shares of " << free_cp;
            EXPECT_LE(k.sortie_budget, k.war_budget / 2);
            if (k.war_budget < 9999999) {
                EXPECT_EQ(k.sortie_budget + k.armaments_budget, k.war_budget);
            }
            for (int16_t c :
                 {k.naisei7_castles[0], k.naisei7_castles[1], k.naisei7_castles[2], k.naisei8_castles[0],
                  k.naisei8_castles[1], k.naisei8_castles[2], k.gun_castles[0], k.gun_castles[1],
                  k.gun_castles[2], k.gun_castles[3], k.gun_castles[4], k.move_castle})
                EXPECT_TRUE(c == -1 || (c >= 0 && c < SIRO_MAX && siro_table[c].house == h)) << c;
        }
        return f;
    }
};

// Each scenario a test of its own.
class SikouWorld1 : public SikouWorld {};
class SikouWorld2 : public SikouWorld {};
class SikouWorld3 : public SikouWorld {};

// Where the first half leaves its game for the second, in the build folder.
std::filesystem::path Half_File(int scenario) {
    return std::filesystem::path(HADOU4_BINARY_DIR) /
           ("sikou-world-" + std::to_string(scenario) + "-turn" + std::to_string(kHalf) + ".bin");
}

// What the game goes on from besides the tables and the random source: the virtual clock, which
// the stamps of the game's timers count on, and the answers to the postings, whose draws go on.
struct half_rest {
    uint32_t ms;
    SoakGaikouKotae kotae;
};
static_assert(std::is_trivially_copyable_v<half_rest>);

// Turns first to last (from 1) of a game of the scenario, each checked after its update phase. A
// later half goes on from the game the half before it left (CTest runs that one first); without
// it the turns before are played here unchecked: the checks leave the tables and the random source
// as they found them, so the same seed brings the game to the same first turn.
void Plan_Turns(SikouWorld& t, int scenario, int first, int last) {
    t.Start(scenario);
    SoakSnapshot kept;
    half_rest rest{0, Posting_Kotae()};
    if (first == 1) {
        std::filesystem::remove(Half_File(scenario));
    } else if (kept.Read(Half_File(scenario), {reinterpret_cast<unsigned char*>(&rest), sizeof rest})) {
        kept.Restore();
        plat::headless::set_ms(rest.ms);
        Posting_Kotae() = rest.kotae;
        std::filesystem::remove(Half_File(scenario));
    } else {
        for (int turn = 1; turn < first; ++turn) {
            t.Run(5);
            ASSERT_EQ(sys_joutai.game_state, 5) << "turn " << turn;
        }
    }
    int8_t stage = sys.stage;
    std::string figures;
    for (int turn = first; turn <= last; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        const int before = t.Frames();
        t.Run(5);
        ASSERT_EQ(sys_joutai.game_state, 5) << "after " << t.Frames() - before << " frames";
        const Figures f = t.Check_Plans(stage);
        EXPECT_GT(f.with_target, 0) << "no computer house holds a target with its rally castle";
        char line[128];
        std::snprintf(line, sizeof line,
                      "turn %d: military %d, target+rally %d, no rally %d, stage %d, %d frames\n", turn,
                      f.military, f.with_target, f.without_rally, sys.stage, t.Frames() - before);
        figures += line;
        if (::testing::Test::HasFatalFailure())
            break;
    }
    ::testing::Test::RecordProperty("figures", figures);
    std::printf("%s", figures.c_str());
    if (last < kTurns && !::testing::Test::HasFailure()) {
        kept.Take();
        rest = half_rest{plat::ms_now(), Posting_Kotae()};
        kept.Write(Half_File(scenario), {reinterpret_cast<const unsigned char*>(&rest), sizeof rest});
    }
}

TEST_F(SikouWorld1, PlanTurnsFirstHalf) {
    Plan_Turns(*this, 1, 1, kHalf);
}
TEST_F(SikouWorld1, PlanTurnsSecondHalf) {
    Plan_Turns(*this, 1, kHalf + 1, kTurns);
}
TEST_F(SikouWorld2, PlanTurnsFirstHalf) {
    Plan_Turns(*this, 2, 1, kHalf);
}
TEST_F(SikouWorld2, PlanTurnsSecondHalf) {
    Plan_Turns(*this, 2, kHalf + 1, kTurns);
}
TEST_F(SikouWorld3, PlanTurnsFirstHalf) {
    Plan_Turns(*this, 3, 1, kHalf);
}
TEST_F(SikouWorld3, PlanTurnsSecondHalf) {
    Plan_Turns(*this, 3, kHalf + 1, kTurns);
}

// One seed, one world: two runs of a scenario, each in a fresh game folder, give the same tables
// after every turn. Each scenario a suite of its own, its first run kept for its second.
class SikouWorldDeterminism : public TurnDeterminismTest {
protected:
    SikouWorldDeterminism() : TurnDeterminismTest(777, kDeterminismTurns, 5) {}
};

class SikouWorldDeterminism1 : public SikouWorldDeterminism {};
class SikouWorldDeterminism2 : public SikouWorldDeterminism {};
class SikouWorldDeterminism3 : public SikouWorldDeterminism {};
TEST_F(SikouWorldDeterminism1, FirstRun) {
    First(1);
}
TEST_F(SikouWorldDeterminism1, SecondRunTheSame) {
    Second(1);
}
TEST_F(SikouWorldDeterminism2, FirstRun) {
    First(2);
}
TEST_F(SikouWorldDeterminism2, SecondRunTheSame) {
    Second(2);
}
TEST_F(SikouWorldDeterminism3, FirstRun) {
    First(3);
}
TEST_F(SikouWorldDeterminism3, SecondRunTheSame) {
    Second(3);
}

}  // namespace
