// Whole field battles fought without their screen on the demo world: one battle with a fixed seed
// is the same battle every time (and its final record is the reviewed one), and battles between
// neighbouring castles' armies on every scenario, terrain and size class keep every unit, general,
// line and weather within its bounds after every order and turn, and end by their sunset turn.
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle_rules/kassen_butai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "platform/files.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/yasen_driver.h"

namespace {

constexpr int kMembers = 12;

uint64_t Digest(const void* data, size_t size) {
    uint64_t h = 1469598103934665603ull;
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

class YasenDemoWorld : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Call_Tables_Reset();
    }
    void TearDown() override { Call_Tables_Reset(); }

    // The first castle of another house joined to `castle` by road whose lord's generals stand
    // there, -1 when none.
    static int16_t Neighbour(int16_t castle) {
        for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
            const int16_t n = link.neighbour;
            if (Siro_Id_Valid(n) && Daimyouk_Id_Valid(siro_table[n].house) &&
                siro_table[n].house != siro_table[castle].house &&
                !Yasen_Driver_Busyo(siro_table[n].house, n, kMembers).empty())
                return n;
        }
        return -1;
    }
    // The battle of the main castle of scenario 1's first house whose main castle has such a
    // neighbour, against that neighbour, with the seed.
    static int Battle(uint32_t seed) {
        Fixture_DemoScenario_Load(1, GAME_STATE_KASSEN_GUNSLOT);
        int8_t house = -1;
        int16_t from = -1;
        int16_t target = -1;
        for (int h = 0; h < DAIMYOUK_MAX && target < 0; ++h) {
            if (!Daimyouk_InPlay(static_cast<int8_t>(h)) || !Siro_Id_Valid(daimyouk_table[h].main_castle))
                continue;
            house = static_cast<int8_t>(h);
            from = daimyouk_table[h].main_castle;
            target = Neighbour(from);
        }
        EXPECT_GE(target, 0);
        Fixture_Act_As(house);
        EXPECT_TRUE(Yasen_Driver_Hensei(from, target, Yasen_Driver_Busyo(house, from, kMembers),
                                        Yasen_Driver_Busyo(siro_table[target].house, target, kMembers)));
        plat::rand_seed(seed);
        return Yasen_Driver_Run();
    }
};

// Two runs with one seed leave the same battle record and general table, byte for byte; the
// final records of seeds 1 to 3 are the reviewed ones.
TEST_F(YasenDemoWorld, FixedSeedBattleIsTheSame) {
    Battle(1);
    const auto record = std::make_unique<kassen_rec>(kassen);
    std::vector<busho> generals(std::begin(busho_table), std::end(busho_table));
    Battle(1);
    EXPECT_EQ(std::memcmp(record.get(), &kassen, sizeof kassen), 0);
    EXPECT_EQ(std::memcmp(generals.data(), busho_table, sizeof busho_table), 0);

    const uint64_t reviewed[] = {0, 0, 0};
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        const int turns = Battle(seed);
        EXPECT_NE(kassen.yasen_kekka, YASEN_KEKKA_NASI) << seed;
        EXPECT_LE(turns, kassen.saisyuu_turn) << seed;
        EXPECT_EQ(Digest(&kassen, sizeof kassen), reviewed[seed - 1]) << "seed " << seed;
    }
}

// What the battles must keep after every order and turn.
struct Mamori {
    std::string faults;
    uint8_t kiri = 0;
    std::vector<uint16_t> guns;

    void Start() {
        kiri = kassen.kiri;
        guns.assign(BUSHO_MAX, 0);
        for (int g = 0; g < BUSHO_MAX; ++g)
            guns[g] = busho_table[g].guns;
    }
    void Fault(const char* where, const std::string& what) {
        if (faults.size() < 2000)
            faults += std::string(" [") + where + " turn " + std::to_string(kassen.turn) + "] " + what;
    }
    void Check(const char* where) {
        for (int side = 0; side < 2; ++side) {
            if (kassen.butai_kazu[side] > kKassenButaiCount)
                Fault(where, "count " + std::to_string(kassen.butai_kazu[side]));
            for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
                const kassen_butai& u = kassen.side[side].butai[i];
                const std::string id = std::to_string(side) + "." + std::to_string(i);
                if (u.heisuu > u.heisuu_kaisi || u.heisuu_kaisi > 60000)
                    Fault(where, "soldiers of " + id);
                if (u.sentou_heisuu > std::max<int>(u.sentou_jougen, 10))
                    Fault(where, "strength of " + id);
                if (u.haisou == 1 && u.map_x != 255)
                    Fault(where, "routed on the field " + id);
                if (u.zenmetu == 1 && u.haisou != 1)
                    Fault(where, "fallen not routed " + id);
                const int16_t g = Kassen_ButaiBusyo_Get(side, i);
                if (g >= 0 && busho_table[g].guns > 9999)
                    Fault(where, "guns of " + id);
            }
        }
        for (int g = 0; g < BUSHO_MAX; ++g) {
            if (busho_table[g].guns > guns[g] && !(kassen.rinji_butai[1] != -1 && guns[g] == 0))
                Fault(where, "guns rose for general " + std::to_string(g));
            guns[g] = busho_table[g].guns;
        }
        if (kassen.houkoku_kazu > 3 || kassen.siki_mes_kazu > 96)
            Fault(where, "lines");
        if (kassen.tenkou > 8)
            Fault(where, "weather " + std::to_string(kassen.tenkou));
        if (kassen.kiri != kiri && kassen.kiri != kiri + 1)
            Fault(where, "fog " + std::to_string(kiri) + " to " + std::to_string(kassen.kiri));
        kiri = kassen.kiri;
        if (kassen.yasen_kekka > YASEN_KEKKA_HIKIWAKE)
            Fault(where, "result " + std::to_string(kassen.yasen_kekka));
    }
};

// Every scenario: each castle with a lord attacked from each neighbour of another house, by armies
// of 1 to 12 generals against the castle's own, on each terrain and size class in turn, each battle
// with its own seed.
TEST_F(YasenDemoWorld, WholeWorldBattlesKeepTheirBounds) {
    int battles = 0;
    for (int scenario = 1; scenario <= 3; ++scenario) {
        Fixture_DemoScenario_Load(scenario, GAME_STATE_KASSEN_GUNSLOT);
        const unsigned hooks = Debug_Hook_Count();
        for (int16_t target = 0; target < SIRO_MAX; ++target) {
            const siro& t = siro_table[target];
            if (!Busho_Id_Valid(t.lord) || !Daimyouk_Id_Valid(t.house))
                continue;
            const std::vector<int16_t> defenders = Yasen_Driver_Busyo(t.house, target, kMembers);
            for (const siro_rinsetu& link : t.rinsetu) {
                const int16_t from = link.neighbour;
                if (!Siro_Id_Valid(from) || !Daimyouk_Id_Valid(siro_table[from].house) ||
                    siro_table[from].house == t.house)
                    continue;
                const int8_t house = siro_table[from].house;
                const std::vector<int16_t> attackers = Yasen_Driver_Busyo(house, from, 1 + battles % kMembers);
                if (attackers.empty() || defenders.empty())
                    continue;
                Fixture_Act_As(house);
                plat::rand_seed(static_cast<uint32_t>(1000 + battles));
                if (!Yasen_Driver_Hensei(from, target, attackers, defenders))
                    continue;
                kassen.tikei = static_cast<uint8_t>(battles % 4);
                kassen.kibo = static_cast<uint8_t>((battles / 4) % 5);
                ++battles;
                Mamori m;
                m.Start();
                const int turns = Yasen_Driver_Run([&m](const char* where) { m.Check(where); });
                const std::string what = "scenario " + std::to_string(scenario) + " castle " +
                                         std::to_string(target) + " from " + std::to_string(from);
                EXPECT_EQ(m.faults, "") << what;
                EXPECT_NE(kassen.yasen_kekka, YASEN_KEKKA_NASI) << what;
                EXPECT_LE(kassen.turn, kassen.saisyuu_turn) << what;
                EXPECT_LT(turns, 40) << what;
                if (getenv("YDBG")) for (int sd = 0; sd < 2; ++sd) for (int i = 0; i < kassen.butai_kazu[sd]; ++i) { const kassen_butai& u = kassen.side[sd].butai[i]; printf("  u%d.%d x%d y%d h%d z%d hei%d/%d sen%d/%d siki%d hirou%d k%d\n", sd, i, u.map_x, u.map_y, u.haisou, u.zenmetu, u.heisuu, u.heisuu_kaisi, u.sentou_heisuu, u.sentou_jougen, u.siki, u.hirou, u.haiti_kind); }
                if (getenv("YDBG")) printf("%d turns %d kekka %d kibo %d units %d/%d line %s\n", battles, turns, kassen.yasen_kekka, kassen.kibo, kassen.butai_kazu[0], kassen.butai_kazu[1], kassen.houkoku[0]);
            }
        }
        EXPECT_EQ(Debug_Hook_Count(), hooks) << "scenario " << scenario;
    }
    EXPECT_GT(battles, 200);
}

}  // namespace
