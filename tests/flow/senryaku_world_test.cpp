// The strategy phase over whole games: fifty turns of every demo scenario through the real loop,
// the player ending each of his turns at once and answering No to every battle announced; the
// army slots and sortie records read each time the loop enters game state 20, before the launch,
// and again once the next strategy phase has emptied them. One seed gives one world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sentaku.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/busho_rules.h"
#include "flow/turn_fixture.h"
#include "support/koujousen_driver.h"

namespace {

constexpr int kTurns = 50;
// The sanitizer build runs a game of 25 turns within a test's time limit: each scenario's fifty
// turns are two tests, the second starting from the tables the first left after turn 25.
constexpr int kHalf = 25;
constexpr int kDeterminismTurns = 6;

struct Figures {
    int groups = 0;
    int slots = 0;
    int members = 0;
    long money = 0;
    int requests = 0;    // the player's house asked
    int agreements = 0;  // reinforcement records filled
    int follow_ups = 0;
    int temple_sorties = 0;
    int group_sorties = 0;
    int rally_not_own = 0;
    std::string Text(int scenario, int from, int to) const {
        char line[400];
        std::snprintf(
            line, sizeof line,
            "scenario %d turns %d-%d: groups %d, army slots %d, members %d, march money %ld, "
            "requests to the player %d, agreements %d, follow-up marches %d, temple-sect sorties %d, "
            "group sorties %d, rally castles not owned %d\n",
            scenario, from, to, groups, slots, members, money, requests, agreements, follow_ups,
            temple_sorties, group_sorties, rally_not_own);
        return line;
    }
};

bool Slot_Empty(const gun_slot& s) {
    if (s.state != kGunSlotEmpty || s.player_flag != 0 || s.target_castle != -1 || s.rally_castle != -1 ||
        s.member_count != 0)
        return false;
    return std::all_of(std::begin(s.members), std::end(s.members), [](int16_t m) { return m == 0; });
}

bool Active(int16_t g) {
    if (!Busho_Id_Valid(g))
        return false;
    const busho& b = busho_table[g];
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0;
}

// Where the first half leaves its tables for the second, in the build folder.
std::filesystem::path Half_File(int scenario) {
    return std::filesystem::path(HADOU4_BINARY_DIR) /
           ("senryaku-world-" + std::to_string(scenario) + "-turn25.bin");
}

class SenryakuWorld : public TurnGameTest {
protected:
    Figures f;
    // At the strategy phase's start: every house's money and its march budget.
    std::vector<long> money_before = std::vector<long>(DAIMYOUK_MAX, 0);
    std::vector<long> budget = std::vector<long>(DAIMYOUK_MAX, 0);
    std::vector<int> follow_up = std::vector<int>(DAIMYOUK_MAX, 0);
    bool first_phase = false;
    bool prompt_seen = false;

    static bool Computer(int8_t h) { return Daimyouk_Id_Valid(h) && h != sys_joutai.player_house; }

    // Every army slot of houses 0 to 101 and every sortie record as the clear leaves them.
    static void Expect_Cleared() {
        for (int h = 0; h < kGunSlotHouseCount; ++h)
            for (int s = 0; s < kGunSlotCount; ++s)
                ASSERT_TRUE(Slot_Empty(gun_slot_table[h].slot[s])) << "house " << h << " slot " << s;
        for (int r = 0; r < kSyutujinCount; ++r) {
            ASSERT_TRUE(Slot_Empty(syutujin_table[r].attack)) << "sortie " << r;
            ASSERT_TRUE(Slot_Empty(syutujin_table[r].defence)) << "sortie " << r;
        }
    }

    void Phase_Start() {
        Expect_Cleared();
        first_phase = sys_joutai.second_strategy == 0;
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const daimyouk& d = daimyouk_table[h];
            money_before[h] = d.money;
            budget[h] = static_cast<long>(d.keikaku.sortie_budget) + d.keikaku.armaments_budget;
            follow_up[h] = 0;
        }
    }

    // After a computer house's turn: its groups, and whether a follow-up march went out.
    void House_Turn_End(int8_t h, const std::vector<bool>& in_use_before) {
        const gun_slot_block& b = gun_slot_table[h];
        bool any = false;
        for (int s = 0; s < kGunSlotPlanCount; ++s)
            any = any || (b.slot[s].state != kGunSlotEmpty && !in_use_before[s]);
        for (const sikou_gundan_rec& g : sikou_gundan)
            if (g.rally_castle != -1)
                ++f.groups;
        // A follow-up march is the only march filed in a campaign turn whose first army stands
        // before a castle under siege.
        const gun_slot& first = b.slot[0];
        if (any && (sys.turn == 2 || sys.turn == 4 || sys.turn == 5) && first.state == 1 &&
            Siro_Id_Valid(first.target_castle) && siro_table[first.target_castle].siege_fort_level != 0) {
            follow_up[h] = 1;
            ++f.follow_ups;
        }
    }

    // The army slots and sorties as the launch finds them.
    void Phase_End() {
        if (!first_phase)
            return;
        std::map<int16_t, int8_t> listed;
        for (int8_t h = 0; h < kGunSlotHouseCount; ++h) {
            SCOPED_TRACE("house " + std::to_string(h));
            const engun_haken_rec& e = engun_haken[h];
            EXPECT_LE(e.count, 6);
            if (e.count > 0)
                ++f.agreements;
            long guard_used = 0;
            for (int s = 0; s < kGunSlotPlanCount; ++s) {
                const gun_slot& slot = gun_slot_table[h].slot[s];
                if (slot.state == kGunSlotEmpty)
                    continue;
                SCOPED_TRACE("slot " + std::to_string(s));
                ++f.slots;
                EXPECT_EQ(slot.state, 1);
                EXPECT_GE(slot.member_count, 1);
                EXPECT_LE(slot.member_count, 12);
                ASSERT_TRUE(Siro_Id_Valid(slot.target_castle));
                ASSERT_TRUE(Siro_Id_Valid(slot.rally_castle));
                EXPECT_NE(siro_table[slot.target_castle].house, h);
                if (siro_table[slot.rally_castle].house != h)
                    ++f.rally_not_own;
                for (int m = 0; m < slot.member_count && m < 12; ++m) {
                    const int16_t g = slot.members[m];
                    if (g == -1)
                        continue;
                    ++f.members;
                    const auto [at, fresh] = listed.emplace(g, h);
                    EXPECT_TRUE(fresh) << "general " << g << " in the armies of houses " << int{at->second}
                                       << " and " << int{h};
                    ASSERT_TRUE(Active(g)) << g;
                    const busho& b = busho_table[g];
                    EXPECT_EQ(b.acted, 1) << g;
                    if (h != DAIMYOUK_JISYA) {
                        EXPECT_EQ(b.engaged, 1) << g;
                    }
                    const bool lent = std::find(e.generals, e.generals + std::min<int>(e.count, 6), g) !=
                                      e.generals + std::min<int>(e.count, 6);
                    EXPECT_TRUE(Busyo_SyozokuDaimyou_Get(g) == h || lent) << g;
                    guard_used += b.troop_sources[4].soldiers;
                }
            }
            if (!Computer(h) || daimyouk_table[h].extinct != 0)
                continue;
            const daimyouk& d = daimyouk_table[h];
            // The march money: within the march budget, spent only on armies that were filed, and
            // paid by every house that filed one (the temple sect pays nothing). A committed group
            // may still take on the generals of groups released after it, unpaid, so its cost
            // at the end of the turn is not what was paid.
            const long paid = money_before[h] - d.money;
            f.money += paid;
            EXPECT_GE(paid, 0);
            EXPECT_LE(paid, budget[h]);
            const bool filed = std::any_of(gun_slot_table[h].slot, gun_slot_table[h].slot + kGunSlotPlanCount,
                                           [](const gun_slot& s) { return s.state == 1; });
            if (paid > 0) {
                EXPECT_TRUE(filed) << "paid " << paid << " for no army";
            }
            if (filed && h != DAIMYOUK_JISYA && money_before[h] > 0) {
                EXPECT_GT(paid, 0);
            }
            // The guard pool is worked on a copy: its armies hold no more of it than left the copy
            // or stands allotted to the generals a committed group took on after its commit. (A
            // member without soldiers of his own is filed as an empty entry, so what he drew is not
            // seen in the slots: the copy may have lost more.)
            if (h != DAIMYOUK_JISYA && follow_up[h] == 0) {
                EXPECT_LE(static_cast<long>(d.keikaku.guard_pool_work) -
                              static_cast<long>(d.keikaku.guard_allotted),
                          static_cast<long>(d.keikaku.guard_pool) - guard_used);
            }
        }
        // A levy mark lies on a castle of the head of a house that marched with its levy.
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].reinforcement_lent == 0)
                continue;
            bool found = false;
            for (int8_t h = 0; h < kGunSlotHouseCount && !found; ++h) {
                if (siro_table[c].lord != daimyouk_table[h].head)
                    continue;
                for (int s = 0; s < kGunSlotPlanCount && !found; ++s) {
                    const gun_slot& slot = gun_slot_table[h].slot[s];
                    for (int m = 0; slot.state == 1 && m < slot.member_count && m < 12 && !found; ++m)
                        found = Busho_Id_Valid(slot.members[m]) &&
                                busho_table[slot.members[m]].troop_sources[5].castle == c;
                }
            }
            EXPECT_TRUE(found) << "levy mark on castle " << c;
        }
        f.temple_sorties += sys_joutai.sortie_count1;
        f.group_sorties += sys_joutai.sortie_count2;
    }

    // Frames until the next turn's politics phase, with the checks of the strategy phase.
    void Turn() {
        bool left = false;
        int8_t last_sub = -1;
        int8_t last_step = -1;
        for (int i = 0; i < 40000; ++i) {
            int8_t state = sys_joutai.game_state;
            if (left && state == GAME_STATE_NAISEI)
                return;
            left = left || state != GAME_STATE_NAISEI;
            // The player ends his turns at once; a request for reinforcements he answers is ended by
            // the strategy screen itself. When his turn was the last of the armaments phase, the
            // strategy phase starts here, before its first house acts in the next frame.
            if (Player_Acts() && !(state == GAME_STATE_SENRYAKU && sys_joutai.turn_hold == 1)) {
                Teban_Next();
                if (sys_joutai.game_state == GAME_STATE_SENRYAKU && state != GAME_STATE_SENRYAKU) {
                    Phase_Start();
                    state = GAME_STATE_SENRYAKU;
                }
            }
            if (state == GAME_STATE_SENRYAKU && sys_joutai.meirei_bangou == 10 && !prompt_seen) {
                ++f.requests;
                prompt_seen = true;
            }
            if (sys_joutai.meirei_bangou != 10)
                prompt_seen = false;
            if ((state == 10 || state == 11) && sys_joutai.sub_state == SUB_KASSEN_HAPPYOU &&
                sys_joutai.meirei_bangou == 1 && gamen_kirikae.pending == 0 &&
                (last_sub != SUB_KASSEN_HAPPYOU || last_step != 1))
                Click_Queue(785, 587);  // No
            last_sub = sys_joutai.sub_state;
            last_step = sys_joutai.meirei_bangou;
            Update_Questions_Answer();
            // A siege of his castle is played on its screen, the script answering.
            Koujousen_Script_Answer();
            const int8_t acting = sys_joutai.acting_house;
            const bool computer_turn = state == GAME_STATE_SENRYAKU && first_phase && Computer(acting);
            std::vector<bool> in_use(kGunSlotPlanCount, false);
            if (computer_turn)
                for (int s = 0; s < kGunSlotPlanCount; ++s)
                    in_use[s] = gun_slot_table[acting].slot[s].state != kGunSlotEmpty;
            Loop_Frame();
            const int8_t now = sys_joutai.game_state;
            if (computer_turn &&
                !(sys_joutai.acting_house == sys_joutai.player_house && sys_joutai.turn_hold == 1))
                House_Turn_End(acting, in_use);
            if (now == GAME_STATE_SENRYAKU && state != GAME_STATE_SENRYAKU)
                Phase_Start();
            if (now == GAME_STATE_SENRYAKU_GO && state == GAME_STATE_SENRYAKU)
                Phase_End();
            if (::testing::Test::HasFatalFailure())
                return;
        }
        FAIL() << "the turn did not end";
    }

    void Turns(int scenario, int from, int to) {
        for (int turn = from; turn < to; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn + 1));
            Turn();
            if (::testing::Test::HasFatalFailure())
                return;
        }
        const std::string text = f.Text(scenario, from + 1, to);
        ::testing::Test::RecordProperty("figures", text);
        std::printf("%s", text.c_str());
    }

public:
    void First_Half(int scenario) {
        std::filesystem::remove(Half_File(scenario));
        Game_Start(scenario, 4242);
        Turns(scenario, 0, kHalf);
        if (::testing::Test::HasFailure())
            return;
        SoakSnapshot s;
        s.Take();
        s.Write(Half_File(scenario));
        EXPECT_GT(f.slots, 0) << "no army slot written";
    }
    // From the tables the first half left; without them (the first half has not run) the first
    // half is played again here, unchecked.
    void Second_Half(int scenario) {
        Game_Start(scenario, 4242);
        SoakSnapshot s;
        if (s.Read(Half_File(scenario))) {
            s.Restore();
            std::filesystem::remove(Half_File(scenario));
        } else {
            Turns(scenario, 0, kHalf);
            f = Figures{};
        }
        Turns(scenario, kHalf, kTurns);
        EXPECT_GT(f.group_sorties, 0) << "no group sortie in fifty turns";
    }
};

class SenryakuWorld1 : public SenryakuWorld {};
class SenryakuWorld2 : public SenryakuWorld {};
class SenryakuWorld3 : public SenryakuWorld {};
class SenryakuWorld1Late : public SenryakuWorld {};
class SenryakuWorld2Late : public SenryakuWorld {};
class SenryakuWorld3Late : public SenryakuWorld {};

TEST_F(SenryakuWorld1, Turns1To25) {
    First_Half(1);
}
TEST_F(SenryakuWorld2, Turns1To25) {
    First_Half(2);
}
TEST_F(SenryakuWorld3, Turns1To25) {
    First_Half(3);
}
TEST_F(SenryakuWorld1Late, Turns26To50) {
    Second_Half(1);
}
TEST_F(SenryakuWorld2Late, Turns26To50) {
    Second_Half(2);
}
TEST_F(SenryakuWorld3Late, Turns26To50) {
    Second_Half(3);
}

// One seed, one world: each scenario played twice from its start gives the same tables after every
// turn, the strategy phase's marches and sorties included. Each scenario a suite of its own, its
// first run kept for its second.
class SenryakuWorldDeterminism : public TurnDeterminismTest {
protected:
    SenryakuWorldDeterminism() : TurnDeterminismTest(99, kDeterminismTurns, GAME_STATE_NAISEI) {}
};

class SenryakuWorldDeterminism1 : public SenryakuWorldDeterminism {};
class SenryakuWorldDeterminism2 : public SenryakuWorldDeterminism {};
class SenryakuWorldDeterminism3 : public SenryakuWorldDeterminism {};
TEST_F(SenryakuWorldDeterminism1, FirstRun) {
    First(1);
}
TEST_F(SenryakuWorldDeterminism1, SecondRunTheSame) {
    Second(1);
}
TEST_F(SenryakuWorldDeterminism2, FirstRun) {
    First(2);
}
TEST_F(SenryakuWorldDeterminism2, SecondRunTheSame) {
    Second(2);
}
TEST_F(SenryakuWorldDeterminism3, FirstRun) {
    First(3);
}
TEST_F(SenryakuWorldDeterminism3, SecondRunTheSame) {
    Second(3);
}

}  // namespace
