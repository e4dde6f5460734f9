// The whole game of each demo scenario that the planning and strategy soaks share (world_game.h).
#include "flow/world_game.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <type_traits>

#include "ai_phase/sikou_kaijou.h"
#include "ai_plan/sikou_busyo_kubun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/fade_routines.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/ryouchi_list.h"
#include "core/siji_sentaku.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"
#include "data/syuukei.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "support/koujousen_driver.h"

using world_game::Finding;
using world_game::Findings;
using world_game::Half;
using world_game::kHalf;
using world_game::kReplayTurns;
using world_game::kSeed;
using world_game::kTurns;
using world_game::Replay;

namespace {

// ---- The records between the tests, in the build folder ----

std::filesystem::path File(int scenario, const std::string& what) {
    return std::filesystem::path(HADOU4_BINARY_DIR) / ("world-game-" + std::to_string(scenario) + "-" + what);
}

static_assert(std::is_trivially_copyable_v<SoakBuild>);

void Put(std::ofstream& out, uint32_t n) {
    out.write(reinterpret_cast<const char*>(&n), sizeof n);
}
void Put(std::ofstream& out, const std::string& s) {
    Put(out, static_cast<uint32_t>(s.size()));
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}
bool Get(std::ifstream& in, uint32_t& n) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&n), sizeof n));
}
bool Get(std::ifstream& in, std::string& s) {
    uint32_t n = 0;
    if (!Get(in, n) || n > (64u << 20))
        return false;
    s.resize(n);
    return static_cast<bool>(in.read(s.data(), n));
}

std::ofstream Record_Open(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    const SoakBuild id = Soak_This_Build();
    out.write(reinterpret_cast<const char*>(&id), sizeof id);
    return out;
}
bool Record_Open(const std::filesystem::path& path, std::ifstream& in) {
    in.open(path, std::ios::binary);
    SoakBuild id{};
    return in.read(reinterpret_cast<char*>(&id), sizeof id) && id == Soak_This_Build();
}

void Put(std::ofstream& out, const Findings& f) {
    Put(out, f.figures);
    Put(out, static_cast<uint32_t>(f.fatal));
    Put(out, static_cast<uint32_t>(f.failures.size()));
    for (const Finding& x : f.failures) {
        Put(out, x.file);
        Put(out, static_cast<uint32_t>(x.line));
        Put(out, x.message);
    }
}
bool Get(std::ifstream& in, Findings& f) {
    uint32_t fatal = 0;
    uint32_t n = 0;
    if (!Get(in, f.figures) || !Get(in, fatal) || !Get(in, n))
        return false;
    f.fatal = fatal != 0;
    f.failures.assign(n, {});
    for (Finding& x : f.failures) {
        uint32_t line = 0;
        if (!Get(in, x.file) || !Get(in, line) || !Get(in, x.message))
            return false;
        x.line = static_cast<int>(line);
    }
    return true;
}

// Runs one soak's checks with their failures caught into its findings; after a fatal one the soak
// checks no more, as its own test would have stopped there.
void Catch(Findings& into, const std::function<void()>& checks) {
    if (into.fatal)
        return;
    ::testing::TestPartResultArray parts;
    {
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &parts);
        checks();
    }
    for (int i = 0; i < parts.size(); ++i) {
        const ::testing::TestPartResult& p = parts.GetTestPartResult(i);
        if (!p.failed())
            continue;
        into.failures.push_back(Finding{p.file_name() ? p.file_name() : "", p.line_number(), p.message()});
        into.fatal = into.fatal || p.fatally_failed();
    }
}

// What the game goes on from at the second half besides the tables and the random source: the
// virtual clock, which the stamps of the game's timers count on, and the answers to the postings,
// whose draws go on.
struct half_rest {
    SoakBuild id;
    uint32_t ms;
    SoakGaikouKotae kotae;
};
static_assert(std::is_trivially_copyable_v<half_rest>);

std::span<unsigned char> Bytes(auto& x) {
    return {reinterpret_cast<unsigned char*>(&x), sizeof x};
}

// ---- The planning soak: every house's plan after every update phase ----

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

struct PlanFigures {
    int military = 0;
    int with_target = 0;
    int without_rally = 0;
};

// Whether the target is within the house's reach: by road, by sea or beyond free-passage castles, or
// from a sea strike base. The check leaves the lists and the random source as the game had them.
bool Near(int8_t h, int16_t target) {
    const ryouchi_list_rec lists = ryouchi_list;
    const uint32_t random = plat::rand_state();
    Daimyouk_Ryouchi_List_Make(h);
    const bool near = Sikou_Siro_Tonari(h, target) != 0 || Sikou_Rinsetu_Kubun_Get(h, target) != 0 ||
                      Sikou_Kaijou_SyuuketuSiro_Kettei(h, target) != -1;
    ryouchi_list = lists;
    plat::rand_set_state(random);
    return near;
}

void Check_Plans(int8_t& stage, PlanFigures& f) {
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
        for (uint8_t id :
             {k.ally_targets[0], k.ally_targets[1], k.pact_targets[0], k.pact_targets[1], k.vassal_targets[0],
              k.vassal_targets[1], k.neutral_targets[0], k.neutral_targets[1], k.border_targets[0],
              k.border_targets[1], k.bloc_target1, k.bloc_target2, k.target_house, k.propose_vassal,
              k.propose_subordinate, k.propose_pact, k.propose_alliance, k.propose_lord_line, k.enemy_house})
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
            row =
                row || (k.cp_development == free_cp * w[0] / 100 && k.cp_personnel == free_cp * w[1] / 100 &&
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
}

// ---- The strategy soak: the army slots and sortie records as the phase starts and ends ----

struct StrategyFigures {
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

bool Computer(int8_t h) {
    return Daimyouk_Id_Valid(h) && h != sys_joutai.player_house;
}

class Strategy_Watch {
public:
    StrategyFigures f;
    bool first_phase = false;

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
        first_phase = sys_joutai.second_strategy == 0;
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const daimyouk& d = daimyouk_table[h];
            money_before_[h] = d.money;
            budget_[h] = static_cast<long>(d.keikaku.sortie_budget) + d.keikaku.armaments_budget;
            follow_up_[h] = 0;
        }
        Expect_Cleared();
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
            follow_up_[h] = 1;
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
            // may still take on the generals of groups released after it, unpaid, so its cost at
            // the end of the turn is not what was paid.
            const long paid = money_before_[h] - d.money;
            f.money += paid;
            EXPECT_GE(paid, 0);
            EXPECT_LE(paid, budget_[h]);
            const bool filed = std::any_of(gun_slot_table[h].slot, gun_slot_table[h].slot + kGunSlotPlanCount,
                                           [](const gun_slot& s) { return s.state == 1; });
            if (paid > 0) {
                EXPECT_TRUE(filed) << "paid " << paid << " for no army";
            }
            if (filed && h != DAIMYOUK_JISYA && money_before_[h] > 0) {
                EXPECT_GT(paid, 0);
            }
            // The guard pool is worked on a copy: its armies hold no more of it than left the copy
            // or stands allotted to the generals a committed group took on after its commit. (A
            // member without soldiers of his own is filed as an empty entry, so what he drew is not
            // seen in the slots: the copy may have lost more.)
            if (h != DAIMYOUK_JISYA && follow_up_[h] == 0) {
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

private:
    // At the strategy phase's start: every house's money and its march budget.
    std::vector<long> money_before_ = std::vector<long>(DAIMYOUK_MAX, 0);
    std::vector<long> budget_ = std::vector<long>(DAIMYOUK_MAX, 0);
    std::vector<int> follow_up_ = std::vector<int>(DAIMYOUK_MAX, 0);
};

// Both soaks' checks over the turns of a half.
struct Watch {
    Half found;
    Strategy_Watch strategy;
    bool prompt_seen = false;
    int8_t stage = 0;
};

}  // namespace

void world_game::Findings::Report() const {
    for (const Finding& x : failures)
        ADD_FAILURE_AT(x.file.c_str(), x.line) << x.message;
    ::testing::Test::RecordProperty("figures", figures);
    std::printf("%s", figures.c_str());
}

namespace {

// Frames until the next turn's politics phase through the main loop, with the strategy soak's
// checks as the loop enters and leaves the strategy phase; the frames it took, or -1 when the turn
// did not end.
int Turn(Watch& w) {
    Findings& strategy = w.found.senryaku;
    const auto phase_start = [&] { Catch(strategy, [&] { w.strategy.Phase_Start(); }); };
    bool left = false;
    int8_t last_sub = -1;
    int8_t last_step = -1;
    for (int i = 0; i < 40000; ++i) {
        int8_t state = sys_joutai.game_state;
        if (left && state == GAME_STATE_NAISEI)
            return i;
        left = left || state != GAME_STATE_NAISEI;
        // The player ends his turns at once; a request for reinforcements he answers is ended by the
        // strategy screen itself. When his turn was the last of the armaments phase, the strategy
        // phase starts here, before its first house acts in the next frame.
        const bool player =
            state >= 5 && state <= 8 && sys_joutai.acting_house == sys_joutai.player_house && !Posting_Open();
        if (player && !(state == GAME_STATE_SENRYAKU && sys_joutai.turn_hold == 1)) {
            Teban_Next();
            if (sys_joutai.game_state == GAME_STATE_SENRYAKU && state != GAME_STATE_SENRYAKU) {
                phase_start();
                state = GAME_STATE_SENRYAKU;
            }
        }
        if (state == GAME_STATE_SENRYAKU && sys_joutai.meirei_bangou == 10 && !w.prompt_seen) {
            ++w.strategy.f.requests;
            w.prompt_seen = true;
        }
        if (sys_joutai.meirei_bangou != 10)
            w.prompt_seen = false;
        if ((state == 10 || state == 11) && sys_joutai.sub_state == SUB_KASSEN_HAPPYOU &&
            sys_joutai.meirei_bangou == 1 && gamen_kirikae.pending == 0 &&
            (last_sub != SUB_KASSEN_HAPPYOU || last_step != 1))
            Click_Queue(785, 587);  // No
        last_sub = sys_joutai.sub_state;
        last_step = sys_joutai.meirei_bangou;
        Soak_Kotae_Iie();
        // A siege of his castle is played on its screen, the script answering.
        Koujousen_Script_Answer();
        const int8_t acting = sys_joutai.acting_house;
        const bool computer_turn = state == GAME_STATE_SENRYAKU && w.strategy.first_phase && Computer(acting);
        std::vector<bool> in_use(kGunSlotPlanCount, false);
        if (computer_turn)
            for (int s = 0; s < kGunSlotPlanCount; ++s)
                in_use[s] = gun_slot_table[acting].slot[s].state != kGunSlotEmpty;
        Loop_Frame();
        const int8_t now = sys_joutai.game_state;
        if (computer_turn &&
            !(sys_joutai.acting_house == sys_joutai.player_house && sys_joutai.turn_hold == 1))
            Catch(strategy, [&] { w.strategy.House_Turn_End(acting, in_use); });
        if (now == GAME_STATE_SENRYAKU && state != GAME_STATE_SENRYAKU)
            phase_start();
        if (now == GAME_STATE_SENRYAKU_GO && state == GAME_STATE_SENRYAKU)
            Catch(strategy, [&] { w.strategy.Phase_End(); });
        if (::testing::Test::HasFatalFailure())
            return -1;
    }
    return -1;
}

// Turns first to last (from 1), each checked; `after` runs after each turn's checks. False when a
// turn did not end.
bool Turns(int scenario, int first, int last, Watch& w, const std::function<void(int)>& after = {}) {
    w.stage = sys.stage;
    for (int turn = first; turn <= last; ++turn) {
        int frames = 0;
        {
            SCOPED_TRACE("turn " + std::to_string(turn));
            frames = Turn(w);
        }
        if (frames < 0) {
            ADD_FAILURE() << "turn " << turn << " did not end";
            return false;
        }
        PlanFigures plans;
        Catch(w.found.sikou, [&] {
            SCOPED_TRACE("turn " + std::to_string(turn));
            EXPECT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
            Check_Plans(w.stage, plans);
            EXPECT_GT(plans.with_target, 0) << "no computer house holds a target with its rally castle";
        });
        char line[128];
        std::snprintf(line, sizeof line,
                      "turn %d: military %d, target+rally %d, no rally %d, stage %d, %d frames\n", turn,
                      plans.military, plans.with_target, plans.without_rally, sys.stage, frames);
        w.found.sikou.figures += line;
        if (after)
            after(turn);
    }
    w.found.senryaku.figures = w.strategy.f.Text(scenario, first, last);
    return true;
}

}  // namespace

void WorldGame::Half_Play(int scenario, int half) {
    const std::filesystem::path record = File(scenario, "half" + std::to_string(half) + ".rec");
    const std::filesystem::path kept = File(scenario, "turn" + std::to_string(kHalf) + ".bin");
    std::filesystem::remove(record);
    Game_Start(scenario, kSeed);
    if (HasFatalFailure())
        return;
    half_rest rest{Soak_This_Build(), 0, Posting_Kotae()};
    SoakSnapshot s;
    if (half == 2) {
        // The game as the first half left it, played here first when it has not been.
        if (!s.Read(kept, Bytes(rest)) || !(rest.id == Soak_This_Build())) {
            Half_Play(scenario, 1);
            ASSERT_FALSE(HasFailure());
            ASSERT_TRUE(s.Read(kept, Bytes(rest)));
        }
        s.Restore();
        plat::headless::set_ms(rest.ms);
        Posting_Kotae() = rest.kotae;
    }
    Watch w;
    const int first = half == 1 ? 1 : kHalf + 1;
    const int last = half == 1 ? kHalf : kTurns;
    const bool played = Turns(scenario, first, last, w, [&](int turn) {
        if (turn > kReplayTurns)
            return;
        SoakSnapshot t;
        t.Take();
        const SoakBuild id = Soak_This_Build();
        t.Write(File(scenario, "trace" + std::to_string(turn) + ".bin"),
                {reinterpret_cast<const unsigned char*>(&id), sizeof id});
    });
    if (!played)
        return;
    Catch(w.found.senryaku, [&] {
        if (half == 1) {
            EXPECT_GT(w.strategy.f.slots, 0) << "no army slot written";
        } else {
            EXPECT_GT(w.strategy.f.group_sorties, 0) << "no group sortie in the fifty turns' second half";
        }
    });
    if (half == 1) {
        s.Take();
        rest = half_rest{Soak_This_Build(), plat::ms_now(), Posting_Kotae()};
        s.Write(kept, Bytes(rest));
    }
    std::ofstream out = Record_Open(record);
    Put(out, w.found.sikou);
    Put(out, w.found.senryaku);
    std::printf("%s%s", w.found.sikou.figures.c_str(), w.found.senryaku.figures.c_str());
}

void WorldGame::Warm_Up(int scenario) {
    Game_Start(scenario, kSeed);
    Watch w;
    Turns(scenario, 1, 1, w);
}

namespace {

// The tables of two programs' games that differ, the first differing byte of each, as
// "table byte n: a -> b; ..."; empty when the same. What holds the program's own addresses is left
// out, as they differ from one program to the next: the handles at the head of sys_joutai and the
// installed fade routines (all of their record but the pixel size).
std::string Difference_Between_Programs(const SoakSnapshot& game, const SoakSnapshot& again) {
    std::string found;
    size_t i = 0;
    for (const TableEntry& t : Table_Registry()) {
        std::vector<unsigned char> a = game.tables[i];
        std::vector<unsigned char> b = again.tables[i];
        ++i;
        // The padding of a record the game puts back to its start value holds what the program
        // had there.
        if (t.data == &kyuujutu_youkyuu_list) {
            constexpr size_t kSize = sizeof(kyuujutu_youkyuu);
            constexpr size_t kTail = offsetof(kyuujutu_youkyuu, training) + 1;
            for (size_t r = 0; r + kSize <= a.size(); r += kSize) {
                for (size_t x = r + sizeof(int16_t); x < r + offsetof(kyuujutu_youkyuu, amount); ++x)
                    a[x] = b[x] = 0;
                for (size_t x = r + kTail; x < r + kSize; ++x)
                    a[x] = b[x] = 0;
            }
        }
        size_t from = 0;
        size_t to = a.size();
        if (t.data == &sys_joutai) {
            from = kSysJoutaiProgramBytes;
        } else if (t.data == &fade_routines) {
            // The pixel size alone: the rest is routine addresses and the padding after it.
            from = offsetof(fade_routine_rec, bytes_per_pixel);
            to = from + sizeof fade_routines.bytes_per_pixel;
        }
        const auto end = a.begin() + static_cast<std::ptrdiff_t>(to);
        const auto at = std::mismatch(a.begin() + static_cast<std::ptrdiff_t>(from), end,
                                      b.begin() + static_cast<std::ptrdiff_t>(from));
        if (at.first == end)
            continue;
        found += (found.empty() ? "" : "; ") + std::string(t.name) + " byte " +
                 std::to_string(at.first - a.begin()) + ": " + std::to_string(int{*at.first}) + " -> " +
                 std::to_string(int{*at.second});
    }
    if (game.random != again.random)
        found += (found.empty() ? "" : "; ") + std::string("random source ") + std::to_string(game.random) +
                 " -> " + std::to_string(again.random);
    return found;
}

}  // namespace

void WorldGame::Replay_Play(int scenario) {
    const std::filesystem::path record = File(scenario, "replay.rec");
    std::filesystem::remove(record);
    Game_Start(scenario, kSeed);
    if (HasFatalFailure())
        return;
    Watch w;
    std::vector<std::string> turns;
    const bool played = Turns(scenario, 1, kReplayTurns, w, [&](int turn) {
        SoakSnapshot game;
        SoakBuild id{};
        std::string line;
        if (!game.Read(File(scenario, "trace" + std::to_string(turn) + ".bin"), Bytes(id)) ||
            !(id == Soak_This_Build())) {
            line = "the game's tables of this turn were not kept";
        } else {
            SoakSnapshot again;
            again.Take();
            line = Difference_Between_Programs(game, again);
        }
        turns.push_back(line);
    });
    if (!played)
        return;
    std::ofstream out = Record_Open(record);
    Put(out, static_cast<uint32_t>(turns.size()));
    for (const std::string& t : turns)
        Put(out, t);
}

Half WorldGame::Half_Get(int scenario, int half) {
    const std::filesystem::path record = File(scenario, "half" + std::to_string(half) + ".rec");
    Half found;
    std::ifstream in;
    if (!Record_Open(record, in)) {
        in.close();
        Half_Play(scenario, half);
        if (HasFailure() || !Record_Open(record, in)) {
            ADD_FAILURE() << "the game's half " << half << " was not played";
            return found;
        }
    }
    EXPECT_TRUE(Get(in, found.sikou) && Get(in, found.senryaku)) << "the record " << record << " is damaged";
    return found;
}

Replay WorldGame::Replay_Get(int scenario) {
    const std::filesystem::path record = File(scenario, "replay.rec");
    Replay found;
    std::ifstream in;
    if (!Record_Open(record, in)) {
        in.close();
        SoakSnapshot game;
        SoakBuild id{};
        if (!game.Read(File(scenario, "trace" + std::to_string(kReplayTurns) + ".bin"), Bytes(id)) ||
            !(id == Soak_This_Build()))
            Half_Play(scenario, 1);
        Replay_Play(scenario);
        if (HasFailure() || !Record_Open(record, in)) {
            ADD_FAILURE() << "the replay was not played";
            return found;
        }
    }
    uint32_t n = 0;
    bool read = Get(in, n) && n <= kReplayTurns;
    found.turns.assign(read ? n : 0, {});
    for (std::string& t : found.turns)
        read = read && Get(in, t);
    EXPECT_TRUE(read) << "the record " << record << " is damaged";
    return found;
}

void WorldGame::Determinism_First(int scenario, int turns) {
    const auto kept = [&] {
        for (int t = 1; t <= turns; ++t) {
            SoakSnapshot game;
            SoakBuild id{};
            if (!game.Read(File(scenario, "trace" + std::to_string(t) + ".bin"), Bytes(id)) ||
                !(id == Soak_This_Build()))
                return t;
        }
        return 0;
    };
    if (kept() != 0)
        Half_Play(scenario, 1);
    EXPECT_EQ(kept(), 0) << "the game's tables of this turn were not kept";
}

void WorldGame::Determinism_Second(int scenario, int turns) {
    const Replay replay = Replay_Get(scenario);
    ASSERT_GE(static_cast<int>(replay.turns.size()), turns);
    for (int t = 0; t < turns; ++t)
        EXPECT_EQ(replay.turns[t], "") << "turn " << t + 1;
}

// A soak's failed checks go into its findings, not to the test that plays the game; after a fatal
// one its checks run no more.
TEST(CaughtChecks, GoToTheSoaksFindings) {
    Findings f;
    Catch(f, [] { EXPECT_EQ(1, 2) << "first"; });
    Catch(f, [] { SUCCEED(); });
    EXPECT_FALSE(f.fatal);
    Catch(f, [] {
        SCOPED_TRACE("turn 7");
        ASSERT_TRUE(false) << "second";
    });
    Catch(f, [] { ADD_FAILURE() << "third"; });
    ASSERT_EQ(f.failures.size(), 2u);
    EXPECT_TRUE(f.fatal);
    EXPECT_NE(f.failures[0].message.find("first"), std::string::npos);
    EXPECT_NE(f.failures[1].message.find("second"), std::string::npos);
    EXPECT_NE(f.failures[1].message.find("turn 7"), std::string::npos);
    EXPECT_GT(f.failures[1].line, 0);
}

// The game's halves and its replay, each scenario in tests of its own that the soaks' tests need
// (CTest fixtures): they fail only when the game itself cannot go on.
class WorldGame1 : public WorldGame {};
class WorldGame2 : public WorldGame {};
class WorldGame3 : public WorldGame {};
class WorldGame1Late : public WorldGame {};
class WorldGame2Late : public WorldGame {};
class WorldGame3Late : public WorldGame {};
class WorldGameReplay1 : public WorldGame {};
class WorldGameReplay2 : public WorldGame {};
class WorldGameReplay3 : public WorldGame {};

TEST_F(WorldGame1, Turns1To25) {
    Half_Play(1, 1);
}
TEST_F(WorldGame2, Turns1To25) {
    Half_Play(2, 1);
}
TEST_F(WorldGame3, Turns1To25) {
    Half_Play(3, 1);
}
TEST_F(WorldGame1Late, Turns26To50) {
    Half_Play(1, 2);
}
TEST_F(WorldGame2Late, Turns26To50) {
    Half_Play(2, 2);
}
TEST_F(WorldGame3Late, Turns26To50) {
    Half_Play(3, 2);
}
// A game of a turn first, then the replay in a fresh game folder in the same program.
TEST_F(WorldGameReplay1, FirstGame) {
    Warm_Up(1);
}
TEST_F(WorldGameReplay1, TheSame) {
    Replay_Play(1);
}
TEST_F(WorldGameReplay2, FirstGame) {
    Warm_Up(2);
}
TEST_F(WorldGameReplay2, TheSame) {
    Replay_Play(2);
}
TEST_F(WorldGameReplay3, FirstGame) {
    Warm_Up(3);
}
TEST_F(WorldGameReplay3, TheSame) {
    Replay_Play(3);
}
