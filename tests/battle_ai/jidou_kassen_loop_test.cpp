// Whole unwatched battles over a thousand seeded armies on the siege world: every field battle and
// every siege ends within its step cap, and the battle record stays sound all the way: at most 13
// units a side, no two standing units of a side on one battle row, rows and columns in range,
// soldiers never above their start, no general on both sides.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/jidou_kassen.h"
#include "battle_rules/yasen_teban.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/jidou_kassen_joutai.h"
#include "core/kassen.h"
#include "core/kassen_youkyuu.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"
#include "support/koujousen_world.h"

namespace {

constexpr int kSeeds = 1000;
constexpr int kShards = 4;

// What the checks found wrong in the current battle, and where.
std::string g_bad;
// Whether a general may stand on both sides: the siege's end work first lists the castle's
// generals on side 0 for their fates, beside the force that took it, so from the end record on
// the record is checked for everything else.
bool g_both = true;

// The record's soundness at one point of a battle.
void Check(const char* where) {
    auto bad = [where](const std::string& what) { g_bad += std::string(" ") + where + ": " + what; };
    for (int s = 0; s < 2; ++s) {
        if (kassen.butai_kazu[s] > kKassenButaiCount)
            bad("side " + std::to_string(s) + " has " + std::to_string(kassen.butai_kazu[s]) + " units");
        bool rows[256] = {};
        for (int i = 0; i < Kassen_ButaiKazu_Get(s); ++i) {
            const kassen_butai& u = kassen.side[s].butai[i];
            const std::string unit = std::to_string(s) + "/" + std::to_string(i);
            if (u.heisuu > u.heisuu_kaisi)
                bad(unit + " soldiers above the start");
            if (u.map_y != kKassenNasi && u.map_y > 12)
                bad(unit + " column " + std::to_string(u.map_y));
            if (u.map_x != kKassenNasi && u.map_x > kassen.kibo + 3)
                bad(unit + " row " + std::to_string(u.map_x));
            if (u.map_x >= 1 && u.map_x != kKassenNasi && u.haisou == 0 && u.zenmetu == 0) {
                if (rows[u.map_x])
                    bad(unit + " on a row taken");
                rows[u.map_x] = true;
            }
            for (int j = 0; j < Kassen_ButaiKazu_Get(1 - s) && g_both; ++j) {
                if (u.busyo >= 0 && kassen.side[1 - s].butai[j].busyo == u.busyo)
                    bad(unit + " general " + std::to_string(u.busyo) + " on both sides");
            }
        }
    }
}

class JidouKassenLoopTest : public KoujousenWorld, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        battle_ai_calls = battle_ai_calls_start;
        // After every order of the field battle, and at the siege's start and end records.
        battle_ai_calls.yasen_turn_jikkou = [](int8_t unit, int8_t target, uint8_t side) {
            Yasen_Turn_Jikkou_Sikou(unit, target, side);
            Check("order");
        };
        battle_ai_calls.ayumi_kassen_kiroku = [](int kind) {
            if (kind == 3)
                g_both = false;
            Check(kind == 2 ? "siege start" : kind == 3 ? "siege end" : "field record");
            return 0;
        };
        Jidou_Kassen_Joutai_StartValues_Set();
        // The player's house stands aside.
        Fixture_House(kKansen, -1, -1);
        sys_joutai.player_house = kKansen;
    }
    void TearDown() override {
        battle_ai_calls = battle_ai_calls_start;
        KoujousenWorld::TearDown();
    }

    static constexpr int8_t kKansen = 5;
    // Twelve generals a side: the world's own and eight more of each house.
    static std::vector<int16_t> Seme_Kouho() {
        std::vector<int16_t> g = {10, 11, 12, 13};
        for (int16_t i = 30; i < 38; ++i)
            g.push_back(i);
        return g;
    }
    static std::vector<int16_t> Mamori_Kouho() {
        std::vector<int16_t> g = {24, 29, 21, 20, 25, 23};
        for (int16_t i = 40; i < 46; ++i)
            g.push_back(i);
        return g;
    }
    // The armies, castle and purse drawn from the seed; true for a siege without a field battle.
    static bool Armies(uint32_t seed, int8_t& source) {
        std::mt19937 r(seed);
        for (int16_t g = 30; g < 38; ++g)
            Fixture_General(g, kSeme).residence = 0;
        for (int16_t g = 40; g < 46; ++g)
            Fixture_General(g, kMamori).residence = kSiro;
        std::vector<int16_t> seme;
        std::vector<int16_t> mamori;
        const auto pick = [&r](const std::vector<int16_t>& from, std::vector<int16_t>& to) {
            const size_t n = 1 + r() % from.size();
            for (size_t i = 0; i < from.size() && to.size() < n; ++i) {
                if (r() % 4 != 0 || from.size() - i <= n - to.size())
                    to.push_back(from[i]);
            }
        };
        pick(Seme_Kouho(), seme);
        pick(Mamori_Kouho(), mamori);
        for (int16_t g = 10; g < 46; ++g) {
            busho& b = busho_table[g];
            b.appear_year = FIXTURE_YEAR;
            b.soldiers = static_cast<uint16_t>(r() % 8 == 0 ? 20000 + r() % 40000 : 1 + r() % 5000);
            b.guns = static_cast<uint16_t>(r() % 3 == 0 ? r() % 3000 : 0);
            b.valour = static_cast<uint8_t>(1 + r() % 100);
            b.leadership = static_cast<uint8_t>(1 + r() % 100);
            b.strategy = static_cast<uint8_t>(1 + r() % 100);
        }
        // The road's terrain sets the battlefield's size class.
        const auto tikei = static_cast<uint8_t>(r() % 4);
        for (const auto& [from, to] : {std::pair<int16_t, int16_t>{0, kSiro}, {kSiro, 0}}) {
            for (siro_rinsetu& l : siro_table[from].rinsetu) {
                if (l.neighbour == to)
                    l.terrain = tikei;
            }
        }
        siro& c = siro_table[kSiro];
        c.level = static_cast<uint8_t>(r() % 20);
        c.provisions = static_cast<int32_t>(r() % 20000);
        daimyouk_table[kSeme].money = static_cast<int32_t>(r() % 4 == 0 ? 0 : r() % 200000);
        const bool siege = r() % 3 == 0;
        source = r() % 4 == 0 ? BATTLE_SOURCE_SYUTUJIN : BATTLE_SOURCE_GUNSLOT;
        Jidou_Launch(source, siege ? KASSEN_KIND_KOUJOUSEN : KASSEN_KIND_YASEN, seme, mamori);
        return siege;
    }
};

// Each shard fights its share of the seeds; a failure names the seed.
TEST_P(JidouKassenLoopTest, SeededBattlesEndSound) {
    int results[4] = {};
    int sieges = 0;
    for (int seed = 1 + GetParam(); seed <= kSeeds; seed += kShards) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Again();
        int8_t source = 0;
        const bool siege = Armies(static_cast<uint32_t>(seed), source);
        g_bad.clear();
        g_both = true;
        uint16_t soldiers[46] = {};
        for (int16_t g = 10; g < 46; ++g)
            soldiers[g] = busho_table[g].soldiers;
        plat::rand_seed(static_cast<uint32_t>(seed));
        bool besieged = siege;
        for (int frame = 0; frame < 8 && sys_joutai.game_state == GAME_STATE_YASEN; ++frame) {
            // The wait each handler asks for is over at once.
            if (kassen.jidou_kassen == KASSEN_KIND_YASEN) {
                Yasen_Jidou_Main();
                if (kassen.jidou_kassen == KASSEN_KIND_KOUJOUSEN)
                    besieged = true;
                else if (kassen_youkyuu.matu != KASSEN_MATU_NASI)
                    Yasen_Jidou_Owari();
            } else {
                Koujousen_Jidou_Main();
                if (kassen_youkyuu.matu != KASSEN_MATU_NASI)
                    Koujousen_Jidou_Owari();
            }
            kassen_youkyuu = {};
        }
        Check("after");
        // The survivors booked back to their generals: no general comes out with more soldiers.
        for (int16_t g = 10; g < 46; ++g) {
            if (busho_table[g].soldiers > soldiers[g])
                g_bad += " general " + std::to_string(g) + " gained soldiers";
        }
        if (!siege) {
            ASSERT_GE(kassen.yasen_kekka, 1);
            ASSERT_LE(kassen.yasen_kekka, 3);
            ++results[kassen.yasen_kekka];
        }
        sieges += besieged ? 1 : 0;
        ASSERT_EQ(sys_joutai.game_state,
                  source == BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_GUNSLOT : GAME_STATE_KASSEN_SYUTUJIN);
        const gun_slot& entry =
            source == BATTLE_SOURCE_GUNSLOT ? gun_slot_table[kSeme].slot[3] : syutujin_table[3].attack;
        EXPECT_EQ(entry.state, kGunSlotEmpty);
        ASSERT_EQ(g_bad, "");
        // A step cap reached tells the debug hook, which fails the test.
        ASSERT_EQ(Hook_Calls(), 0);
    }
    // Both kinds of battle are fought, and either side wins some field battles.
    EXPECT_GT(results[1], 0);
    EXPECT_GT(results[2], 0);
    EXPECT_GT(sieges, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, JidouKassenLoopTest, ::testing::Range(0, kShards));

}  // namespace
