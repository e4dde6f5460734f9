// The update-phase soak: on each demo scenario a new game, 100 update phases driven directly with
// the answerer playing the player, the invariants of the raw tables checked after every phase
// before and after the repair run, and the first repair run's passes called singly (passes 1, 2,
// 10 and 19 must find nothing; what the others change is written to the log). Then the same soak
// twice with one seed gives the same tables and history file, and another seed other tables within
// its first phases.
#include "support/kousin_soak.h"

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "platform/files.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/kousin_soak_busyo.h"
#include "support/platform_fixture.h"
#include "update/jiken_step.h"
#include "update/kousin_fuon.h"
#include "update/muhon.h"
#include "update_rules/ikki.h"

namespace {

// Base seed for the soak: scenario n plays its game with kSeed + n and its answerer with kSeed *
// 31 + n, so each scenario's run is repeatable and differs from the other scenarios' runs.
constexpr uint32_t kSeed = 20250;

// Wall-clock seconds, for the log (<chrono> does not compile with the game's character set).
double Seconds_Now() {
    timespec t{};
    // CLOCK_MONOTONIC does not jump when the system clock is set, so the duration printed at the
    // end stays right even for a long soak.
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Whole seconds plus nanoseconds as a fraction: tv_sec 12 with tv_nsec 500000000 gives 12.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// A game on a fresh copy of the demo folder, ended with the test.
class SoakGame {
public:
    // Returns false without touching the data root when the demo folder is absent or cannot be
    // copied; otherwise the game reads from the copy under the temp folder, which is also where
    // History looks for the history folder.
    bool Start(int scenario, uint32_t seed) {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo) || !Soak_Demo_Copy(demo, folder_.path() / "data"))
            return false;
        plat::set_data_root(folder_.path() / "data");
        return Soak_Game_Start(scenario, seed);
    }
    // Runs on every path, including a skip, a failed Start or an assertion that returns early, so
    // the game is ended and the registered tables are reset before the next test.
    ~SoakGame() {
        Soak_Game_End();
        Table_Registry_ResetAll();
    }
    // Every file the game wrote into its history folder, name and bytes.
    std::string History() const { return Soak_History(folder_.path() / "data" / "rhist"); }

private:
    // Holds the copied data folder; as a member it is destroyed only after the destructor body has
    // ended the game.
    plat_test::TempFolder folder_;
};

// What the relations and outside-groups steps did in a phase, read from the tables before and
// after it: coalitions formed and ended, alliances broken, outside vassals gone over to another
// house or broken away, local clans taken on.
struct GaikouZu {
    // The update's coalition slots as copied; Add reads 255 as an empty slot.
    std::array<uint8_t, SYS_REGION_MAX> haou{};
    // A DAIMYOUK_MAX by DAIMYOUK_MAX matrix flattened row by row: entry h * DAIMYOUK_MAX + k is
    // true when house h is standing and its relation to k is an alliance.
    std::vector<bool> doumei;
    std::vector<std::pair<uint8_t, int8_t>> groups;  // state and house
    // Called right before and right after a phase; Add compares the two snapshots but reads
    // extinction live from daimyouk_table, so it must run after the second Take.
    void Take() {
        std::copy(std::begin(kousin_sinkou.haou_table), std::end(kousin_sinkou.haou_table), haou.begin());
        doumei.assign(DAIMYOUK_MAX * DAIMYOUK_MAX, false);
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            for (int k = 0; k < DAIMYOUK_MAX; ++k)
                doumei[h * DAIMYOUK_MAX + k] =
                    daimyouk_table[h].extinct == 0 && daimyouk_table[h].kankei[k].kind == KANKEI_DOUMEI;
        }
        groups.clear();
        // One pair per group in table order, so the two snapshots line up index by index; a free
        // group is recorded with state 0 whatever its table state holds.
        for (const bushog& g : bushog_table)
            groups.emplace_back(g.free == 1 ? uint8_t{0} : g.state, g.house);
    }
};
struct GaikouKazu {
    int formed = 0, ended = 0, broken = 0, defected = 0, broke_away = 0, taken_on = 0;
    // A changed slot counts as formed if it now holds a house and as ended if it held one before:
    // 255 to 4 gives one formed, while 4 to 7 gives one formed and one ended.
    void Add(const GaikouZu& before, const GaikouZu& after) {
        for (int slot = 0; slot < SYS_REGION_MAX; ++slot) {
            if (before.haou[slot] != after.haou[slot]) {
                formed += after.haou[slot] != 255 ? 1 : 0;
                ended += before.haou[slot] != 255 ? 1 : 0;
            }
        }
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            // Only pairs with k above h are walked, so each alliance counts once; a break counts
            // only when both houses still stand after the phase, leaving out alliances lost to
            // extinction.
            for (int k = h + 1; k < DAIMYOUK_MAX; ++k)
                broken += before.doumei[h * DAIMYOUK_MAX + k] && !after.doumei[h * DAIMYOUK_MAX + k] &&
                                  daimyouk_table[h].extinct == 0 && daimyouk_table[k].extinct == 0
                              ? 1
                              : 0;
        }
        // Relies on both snapshots holding one entry per group in the same order, so index g names
        // the same group before and after.
        for (size_t g = 0; g < before.groups.size(); ++g) {
            const auto [state0, house0] = before.groups[g];
            const auto [state1, house1] = after.groups[g];
            // A defection keeps the group an outside vassal but under another house; breaking away
            // and being taken on are the two moves between outside vassal and local clan.
            defected += state0 == BUSHOG_TOZAMA && state1 == BUSHOG_TOZAMA && house0 != house1 ? 1 : 0;
            broke_away += state0 == BUSHOG_TOZAMA && state1 == BUSHOG_GOUZOKU ? 1 : 0;
            taken_on += state0 == BUSHOG_GOUZOKU && state1 == BUSHOG_TOZAMA ? 1 : 0;
        }
    }
};

// The parameter is the demo scenario number, taken from the instantiation below.
class KousinSoak : public ::testing::TestWithParam<int> {};

TEST_P(KousinSoak, HundredPhases) {
    const int scenario = GetParam();
    // Created before the skip check, so its destructor still ends the game and resets the tables
    // when the test skips or an assertion returns.
    SoakGame game;
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    ASSERT_TRUE(game.Start(scenario, kSeed + static_cast<uint32_t>(scenario)));

    const double start = Seconds_Now();
    // The answerer gets its own seed, apart from the game's, so the player's answers repeat from
    // run to run.
    SoakKotae kotae(kSeed * 31 + static_cast<uint32_t>(scenario));
    SoakKiroku kiroku;
    SoakFuhen fuhen;
    // Violations by invariant: how many, and the first.
    std::map<std::string, std::pair<int, std::string>> by_name;
    std::vector<SoakFuhen::Ihan> found;
    // Clears found on each call; three calls that each find "garrison" leave by_name["garrison"]
    // as {3, the first call's text}.
    const auto check = [&](const std::string& when) {
        found.clear();
        fuhen.Check(when, found);
        for (const SoakFuhen::Ihan& v : found) {
            auto& entry = by_name[v.name];
            if (entry.first++ == 0)
                entry.second = v.text;
        }
    };
    // What the weather and the generals' step did, phase by phase and in all.
    SoakBusyoKansoku busyo;
    SoakBusyoKazu busyo_all;
    // Checks the world as started, so a break already in the loaded scenario is told apart from
    // one an update phase made.
    check("start");
    GaikouKazu gaikou;
    GaikouZu before;
    GaikouZu after;
    // The statistics are running totals; this snapshot lets the report below print only what
    // happened during the soak.
    const SoakToukei toukei_before = Soak_Toukei();
    // The unrest step's outcomes over the soak: overthrows, takeovers, coups, successions.
    std::array<int, 4> fuon{};
    // Each phase: snapshot, run to the politics phase, compare, tally unrest, check the
    // invariants, run the repair through Soak_Phase_Switch, then check again.
    for (int p = 1; p <= SOAK_PHASE_KAZU; ++p) {
        before.Take();
        busyo.Reset();
        // A phase that does not reach the politics phase within the frame limit ends the test
        // here, before the per-invariant failures and the report below are written.
        ASSERT_TRUE(Soak_Phase_Run(kotae, kiroku, SOAK_PHASE_FRAME_MAX, &busyo))
            << "phase " << p << " did not reach the politics phase";
        after.Take();
        gaikou.Add(before, after);
        const fuon_sinkou_rec& f = fuon_sinkou;
        // Each house slot that holds something other than 255 after the phase counts one outcome
        // of that kind.
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            fuon[0] += f.gekokujou_houses[h] != 255 ? 1 : 0;
            fuon[1] += f.nottori[h].new_house != 255 ? 1 : 0;
            fuon[2] += f.soudou[h].house != 255 ? 1 : 0;
            fuon[3] += f.katoku[h] != 255 ? 1 : 0;
        }
        std::printf("[soak %d] phase %d: %s\n", scenario, p, busyo.Kazu().Text().c_str());
        busyo_all += busyo.Kazu();
        // Firearms have come by the last turn of 1544 (the calendar moves before the political
        // events, so the phase that ends there has decided it).
        if (scenario == 3 && sys.year * 6 + sys.turn >= 1544 * 6 + 5) {
            EXPECT_EQ(sys.firearms, 1) << "phase " << p << ", " << sys.year << " turn " << int{sys.turn};
        }
        // Checking before and after the repair run files a break the update made and one left
        // after mending under different labels.
        check("phase " + std::to_string(p) + " before the repair run");
        // kiroku is passed in so the repair run's per-pass reports and changed bytes are kept for
        // the summary.
        Soak_Phase_Switch(kiroku);
        check("phase " + std::to_string(p) + " after the repair run");
    }
    const double seconds = Seconds_Now() - start;

    // Violations are reported only once every phase has run, as one failure per invariant.
    for (const auto& [name, entry] : by_name) {
        ADD_FAILURE() << "invariant \"" << name << "\" broken " << entry.first << " times; first "
                      << entry.second;
    }
    // Each entry is a pass expected to find nothing in the first repair run; every entry kiroku
    // holds becomes one failure.
    for (const std::string& q : kiroku.must_be_quiet)
        ADD_FAILURE() << "the first repair run mended something in " << q;

    std::printf("[soak %d] %d phases, %d frames (longest phase %d), %d game overs, %.1f s\n", scenario,
                kiroku.phases, kiroku.frames, kiroku.max_phase_frames, kiroku.game_overs, seconds);
    std::printf("[soak %d] answerer: %d Yes/No, %d three-button, %d choices, %d frames with a message up\n",
                scenario, kotae.yesno, kotae.button3, kotae.sentaku, kotae.mes_frames);
    std::printf(
        "[soak %d] coalitions %d formed, %d ended; %d alliances broken; outside vassals %d gone over, "
        "%d broken away; %d local clans taken on\n",
        scenario, gaikou.formed, gaikou.ended, gaikou.broken, gaikou.defected, gaikou.broke_away,
        gaikou.taken_on);
    std::printf("[soak %d] unrest: %d overthrows, %d takeovers, %d coups, %d successions\n", scenario,
                fuon[0], fuon[1], fuon[2], fuon[3]);
    std::printf("[soak %d] first repair run per pass (runs that mended / bytes changed):", scenario);
    // Passes are printed from 1: index i is pass i + 1.
    for (int i = 0; i < SOAK_SYUUFUKU_PASS_MAX; ++i)
        std::printf(" %d:%d/%ld", i + 1, kiroku.pass_reports[i], kiroku.pass_bytes[i]);
    std::printf("; second run mended in %d phases\n", kiroku.second_run_reports);
    std::printf("[soak %d] incidents by kind over %d turns:", scenario, kiroku.phases);
    // Each kind's count minus its count at the start, so only this soak's incidents are printed.
    for (int k = 0; k < JIKEN_KAZU; ++k)
        std::printf(" %d:%u", k, Soak_Toukei().jiken[k] - toukei_before.jiken[k]);
    std::printf("; provinces struck by uprisings %u, forces raised %u; rebellions %u\n",
                Soak_Toukei().ikki_kuni - toukei_before.ikki_kuni,
                Soak_Toukei().ikki_gunzei - toukei_before.ikki_gunzei,
                Soak_Toukei().muhon - toukei_before.muhon);
    std::printf("[soak %d] in all: %s\n", scenario, busyo_all.Text().c_str());
}

// Makes one HundredPhases test for each of the demo scenarios 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(DemoScenarios, KousinSoak, ::testing::Values(1, 2, 3));

// The first castle owned by a house, and that house.
int16_t Owned_Castle() {
    // Scans castles in index order and returns the first one whose house is a valid id; SIRO_NONE
    // when there is none. The cases below index siro_table with the result, so they depend on the
    // demo world having an owned castle.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Daimyouk_Id_Valid(siro_table[c].house))
            return c;
    }
    return SIRO_NONE;
}

// The invariant checker catches each kind of break it is there for, by its name: one corruption of
// the freshly loaded demo world per case, counted against the same world unbroken.
TEST(KousinSoakChecker, EachBreakIsCaughtByName) {
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    // The data root is the demo folder itself; each case reloads scenario 1 from it.
    plat::set_data_root(Demo_Folder());
    struct Case {
        const char* name;
        std::function<void()> breaks;
        std::function<void()> breaks_again;  // for what must not fall between two checks, or null
    };
    const Case cases[] = {
        {"value check", [] { siro_table[1].province = 65; }, nullptr},
        {"value check", [] { daimyouk_table[0].rank = 7; }, nullptr},
        {"busho ids", [] { busho_table[5].stationed_castle = 600; }, nullptr},
        {"busho ids", [] { busho_table[5].reference_general = -1; }, nullptr},
        {"bushog ids", [] { bushog_table[3].house_slots[2].house = 102; }, nullptr},
        {"siro ids", [] { siro_table[3].holder_code = 6; }, nullptr},
        {"daimyouk ids", [] { daimyouk_table[0].taikou[1].hegemon = 102; }, nullptr},
        {"kuni ids", [] { kuni_table[0].governor = 3000; }, nullptr},
        {"update lists", [] { kousin_sinkou.haou_table[0] = 102; }, nullptr},
        {"relations",
         [] {
             // Sets a house's relation with itself to kind 0.
             const int8_t h = siro_table[Owned_Castle()].house;
             daimyouk_table[h].kankei[h].kind = 0;
         },
         nullptr},
        {"relations",
         [] {
             const int8_t h = siro_table[Owned_Castle()].house;
             // Finds the first standing house with a higher index and sets kind 4 in both
             // directions; a case where no such house exists changes nothing.
             for (int k = h + 1; k < DAIMYOUK_MAX; ++k) {
                 if (daimyouk_table[k].extinct == 0) {
                     daimyouk_table[h].kankei[k].kind = 4;
                     daimyouk_table[k].kankei[h].kind = 4;
                     return;
                 }
             }
         },
         nullptr},
        {"castle of an extinct house", [] { daimyouk_table[siro_table[Owned_Castle()].house].extinct = 1; },
         nullptr},
        {"ruined but not extinct",
         [] {
             // Kills every valid heir while the house stays standing.
             daimyouk& d = daimyouk_table[siro_table[Owned_Castle()].house];
             for (int16_t g : d.heirs) {
                 if (Busho_Id_Valid(g))
                     busho_table[g].dead = 1;
             }
         },
         nullptr},
        {"public order", [] { siro_table[Owned_Castle()].public_order = 201; }, nullptr},
        {"harvest rate", [] { siro_table[Owned_Castle()].harvest_rate = 251; }, nullptr},
        {"castle at most its maximums",
         [] {
             siro& s = siro_table[Owned_Castle()];
             s.town = static_cast<uint16_t>(s.max_town + 1);
             s.troop_support += 15;  // the worth follows the town
         },
         nullptr},
        {"level maximum", [] { siro_table[Owned_Castle()].max_level = 100; }, nullptr},
        {"garrison", [] { ++siro_table[Owned_Castle()].garrison; }, nullptr},
        {"net kokudaka", [] { ++siro_table[Owned_Castle()].economy_value; }, nullptr},
        {"worth", [] { ++siro_table[Owned_Castle()].troop_support; }, nullptr},
        {"provisions", [] { siro_table[Owned_Castle()].provisions = 1000000; }, nullptr},
        {"castle of a gone group",
         [] {
             siro_table[Owned_Castle()].group = 900;
             bushog_table[900].free = 1;
         },
         nullptr},
        {"goodwill, baseline, grudge",
         [] {
             const int8_t h = siro_table[Owned_Castle()].house;
             for (int k = h + 1; k < DAIMYOUK_MAX; ++k) {
                 if (daimyouk_table[k].extinct == 0) {
                     daimyouk_table[h].kankei[k].base_value = 251;
                     return;
                 }
             }
         },
         nullptr},
        {"funds", [] { daimyouk_table[siro_table[Owned_Castle()].house].money = 10000001; }, nullptr},
        {"guard pool", [] { daimyouk_table[siro_table[Owned_Castle()].house].keikaku.guard_pool = 100000; },
         nullptr},
        {"marriages", [] { daimyouk_table[siro_table[Owned_Castle()].house].marriages = 10; }, nullptr},
        {"rank", [] { daimyouk_table[siro_table[Owned_Castle()].house].rank = 7; }, nullptr},
        {"rank", [] { daimyouk_table[siro_table[Owned_Castle()].house].rank = 4; },
         [] { daimyouk_table[siro_table[Owned_Castle()].house].rank = 3; }},
        {"soldiers", [] { busho_table[7].soldiers = 60001; }, nullptr},
        {"guns", [] { busho_table[7].guns = 24601; }, nullptr},
        {"level", [] { busho_table[7].rank = 0; }, nullptr},
        {"coalition slot", [] { sys.coalition_age[3] = 0; }, nullptr},
        {"coalition slot",
         [] {
             const int8_t h = siro_table[Owned_Castle()].house;
             daimyouk_table[h].taikou[4].member = 1;
             daimyouk_table[h].taikou[4].hegemon = h;
         },
         nullptr},
        {"coalition age",
         [] {
             const int8_t h = siro_table[Owned_Castle()].house;
             kousin_sinkou.haou_table[5] = static_cast<uint8_t>(h);
             sys.coalition_age[5] = 101;
             daimyouk_table[h].taikou[5] = {h, 1};
         },
         nullptr},
        {"coalition members name its hegemon",
         [] {
             const int8_t h = siro_table[Owned_Castle()].house;
             kousin_sinkou.haou_table[6] = static_cast<uint8_t>(h);
             sys.coalition_age[6] = 0;
             daimyouk_table[h].taikou[6] = {static_cast<int8_t>(h == 0 ? 1 : 0), 1};
         },
         nullptr},
        {"castle of a local clan",
         [] {
             siro& s = siro_table[Owned_Castle()];
             s.group = 900;
             bushog_table[900].free = 0;
             bushog_table[900].state = BUSHOG_GOUZOKU;
         },
         nullptr},
        {"illness", [] { busho_table[7].illness = 23; }, nullptr},
        {"level for his age",
         [] {
             // 49 years past his decline age: a cap of 1.
             busho& b = busho_table[7];
             // Without a fixed class and alive, the age rule applies to him: born sys.year - 89
             // with a decline age of 40, he is 49 years past it.
             b.fixed_class = -1;
             b.dead = 0;
             b.decline_age = 40;
             b.birth_year = static_cast<uint16_t>(sys.year - 89);
             b.rank = 2;
         },
         nullptr},
        {"rightful head", [] { daimyouk_table[siro_table[Owned_Castle()].house].head = BUSHO_NONE; },
         nullptr},
        {"new house slot", [] { daimyouk_table[99].extinct = 1; }, [] { daimyouk_table[99].extinct = 0; }},
        {"reference use", [] { busho_table[7].reference_count = 21; }, nullptr},
        {"reference use", [] { busho_table[7].reference_count = 5; },
         [] { busho_table[7].reference_count = 4; }},
        {"uprising leaders",
         [] {
             // The bound is inclusive, so IKKI_BUSYO_MAX + 1 generals take the uprising class, all
             // present and living.
             for (int16_t g = 0; g <= IKKI_BUSYO_MAX; ++g) {
                 busho_table[g].fixed_class = IKKI_SYURUI;
                 busho_table[g].absent = 0;
                 busho_table[g].dead = 0;
             }
         },
         nullptr},
        {"uprising castles",
         [] {
             // The castle passes to the uprising holder with no house, while its lord, general 7,
             // is not of the uprising class.
             siro& s = siro_table[Owned_Castle()];
             s.holder_code = IKKI_HOLDER;
             s.house = -1;
             s.lord = 7;
             busho_table[7].fixed_class = -1;
         },
         nullptr},
        {"shogun's protector",
         [] {
             // Stands the shogun's house up and gives it a protector relation to DAIMYOUK_JISYA.
             daimyouk_table[DAIMYOUK_SYOUGUN].extinct = 0;
             daimyouk_table[DAIMYOUK_SYOUGUN].kankei[DAIMYOUK_JISYA].kind = KANKEI_MEISYU;
         },
         nullptr},
        {"shogunate counter", [] { sys.shogunate_counter = 101; }, nullptr},
        {"one rebellion", [] { sys.one_time_event = 1; }, [] { sys.one_time_event = 0; }},
        {"renames only fall", [] { siro_table[3].rename_pending = 0; },
         [] { siro_table[3].rename_pending = 1; }},
        {"renames only fall", [] { busho_table[7].rename_pending = -1; },
         [] { busho_table[7].rename_pending = 0; }},
    };
    // Each case reloads the scenario, so one case's break does not carry into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        Fixture_DemoScenario_Load(1, GAME_STATE_KOUSIN);
        // Counts only the violations filed under this case's name; other invariants a change may
        // also trip do not count.
        const auto count = [&c](SoakFuhen& checker) {
            std::vector<SoakFuhen::Ihan> found;
            checker.Check("test", found);
            int n = 0;
            for (const SoakFuhen::Ihan& v : found)
                n += v.name == c.name ? 1 : 0;
            return n;
        };
        // The baseline comes from the same name in the unbroken world, so an invariant the demo
        // world already trips still needs the break to add at least one violation.
        SoakFuhen unbroken;
        const int base = count(unbroken);
        // In two-step cases the same checker runs twice, so anything it keeps from its first check
        // bears on the second.
        SoakFuhen checker;
        c.breaks();
        if (c.breaks_again) {
            // The first change alone must add nothing; only after breaks_again must the count
            // rise.
            EXPECT_EQ(count(checker), base);
            c.breaks_again();
        }
        EXPECT_GT(count(checker), base);
    }
    // Leaves no demo tables loaded for the tests that follow.
    Table_Registry_ResetAll();
}

// The soak's tables and history file after `phases` phases of scenario 1 with the seed, and its
// tables after the first `early` phases.
struct SoakKekka {
    // The tables after every phase; history holds the history folder's files; early_tables holds
    // the tables as they stood after kOtherPhases phases.
    SoakSnapshot tables;
    std::string history;
    SoakSnapshot early_tables;
};

// Phases another seed plays: its tables part from the seed's within the first phase's draws.
constexpr int kOtherPhases = 10;

// Uses the plain phase switch, without per-pass reports. A failed ASSERT here returns only from
// Soak_Run, which is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
void Soak_Run(uint32_t seed, int phases, SoakKekka& out) {
    SoakGame game;
    ASSERT_TRUE(game.Start(1, seed));
    SoakKotae kotae(seed * 31 + 1);
    SoakKiroku kiroku;
    for (int p = 1; p <= phases; ++p) {
        ASSERT_TRUE(Soak_Phase_Run(kotae, kiroku)) << "phase " << p;
        Soak_Phase_Switch_Plain();
        // A full run's tables at this phase can then be compared with the final tables of a run
        // that plays only kOtherPhases phases.
        if (p == kOtherPhases)
            out.early_tables.Take();
    }
    out.tables.Take();
    out.history = game.History();
}

TEST(KousinSoakDeterminism, OneSeedOneWorld) {
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    SoakKekka first;
    SoakKekka again;
    SoakKekka other;
    // The three games run one after another, each on its own fresh copy of the demo folder.
    ASSERT_NO_FATAL_FAILURE(Soak_Run(kSeed, SOAK_PHASE_KAZU, first));
    ASSERT_NO_FATAL_FAILURE(Soak_Run(kSeed, SOAK_PHASE_KAZU, again));
    ASSERT_NO_FATAL_FAILURE(Soak_Run(kSeed + 1, kOtherPhases, other));
    // Difference gives an empty string when the snapshots match and otherwise a description, so a
    // failure shows what differs.
    EXPECT_EQ(first.tables.Difference(again.tables), "");
    // The random state must match too, so the next draw would be the same in both runs.
    EXPECT_EQ(first.tables.random, again.tables.random);
    // Non-empty, so the comparison below is between real history files and not between two empty
    // strings.
    EXPECT_FALSE(first.history.empty());
    // Compared with == so that a mismatch prints only the short message, not both files in full.
    EXPECT_TRUE(first.history == again.history) << "the history files differ";
    // Another seed: other tables from the first phases on.
    EXPECT_NE(first.early_tables.Difference(other.tables), "");
}

}  // namespace
