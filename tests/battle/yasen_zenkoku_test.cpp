// Whole field battles without the screen on the demo world: a fixed seed fights the same battle
// byte for byte, and battles between neighbouring castles' armies on every terrain and size class
// end by their sunset with every unit, line and weather value within its bounds after every order
// and turn.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "battle_rules/yasen_kekka.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/files.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/yasen_sikou_driver.h"

namespace {

struct Pair {
    int16_t from, target;
};

// Castles with a lord and a neighbour of another house, each with generals standing there.
std::vector<Pair> Pairs() {
    std::vector<Pair> out;
    for (int16_t target = 0; target < SIRO_MAX; ++target) {
        const siro& t = siro_table[target];
        if (!Busho_Id_Valid(t.lord) || !Daimyouk_Id_Valid(t.house))
            continue;
        for (const siro_rinsetu& link : t.rinsetu) {
            const int16_t from = link.neighbour;
            if (!Siro_Id_Valid(from) || !Daimyouk_Id_Valid(siro_table[from].house) ||
                siro_table[from].house == t.house)
                continue;
            if (Yasen_Driver_Standing(siro_table[from].house, from, 1).empty() ||
                Yasen_Driver_Standing(t.house, target, 1).empty())
                continue;
            out.push_back({from, target});
        }
    }
    return out;
}

class BattleDemoYasen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
        Call_Tables_Reset();
    }
    void TearDown() override { Call_Tables_Reset(); }
};

// The battle of `from`'s army against `target`'s, with at most n units a side.
int Battle_Setup(const Pair& p, int n, int tikei = -1, int kibo = -1) {
    const std::vector<int16_t> a = Yasen_Driver_Standing(siro_table[p.from].house, p.from, n);
    const std::vector<int16_t> d = Yasen_Driver_Standing(siro_table[p.target].house, p.target, n);
    yasen_driver_setup s;
    s.house = siro_table[p.from].house;
    s.from = p.from;
    s.target = p.target;
    s.attackers = a;
    s.defenders = d;
    s.tikei = tikei;
    s.kibo = kibo;
    return Yasen_Driver_Setup(s);
}

// The first neighbouring pair of scenario 1 whose attacker holds its house's main castle.
Pair Main_Castle_Pair() {
    for (const Pair& p : Pairs()) {
        const int8_t h = siro_table[p.from].house;
        if (daimyouk_table[h].main_castle == p.from)
            return p;
    }
    return {-1, -1};
}

uint64_t Fight(int seed) {
    Fixture_DemoScenario_Load(1, GAME_STATE_KASSEN_GUNSLOT);
    const Pair p = Main_Castle_Pair();
    EXPECT_NE(p.from, -1);
    plat::rand_seed(static_cast<uint32_t>(seed));
    EXPECT_EQ(Battle_Setup(p, 12), 1);
    Yasen_Driver_Run();
    EXPECT_NE(kassen.yasen_kekka, YASEN_KEKKA_NASI);
    return Yasen_Driver_Digest();
}

// Reviewed digests of the final battle record and general table for seeds 1, 2 and 3.
constexpr std::array<uint64_t, 3> kDigests = {16661037035167846381ull, 730740356390708861ull,
                                              5020376664707094093ull};

TEST_F(BattleDemoYasen, FixedSeedIsByteIdentical) {
    const auto bytes = [] {
        std::vector<unsigned char> b(sizeof kassen + sizeof busho_table);
        std::memcpy(b.data(), &kassen, sizeof kassen);
        std::memcpy(b.data() + sizeof kassen, busho_table, sizeof busho_table);
        return b;
    };
    const uint64_t first = Fight(1);
    const std::vector<unsigned char> record = bytes();
    EXPECT_EQ(Fight(1), first);
    EXPECT_TRUE(bytes() == record);
    for (int seed = 1; seed <= 3; ++seed)
        EXPECT_EQ(Fight(seed), kDigests[seed - 1]) << "seed " << seed;
}

// The bounds after every order and turn, and the result as the judgement gives it for the state it
// was written in.
class Bounds {
public:
    void Start() {
        for (int16_t g = 0; g < BUSHO_MAX; ++g)
            guns_[g] = busho_table[g].guns;
        kiri_ = kassen.kiri;
        kekka_seen_ = false;
    }
    void operator()(yasen_driver_point point) {
        for (int side = 0; side < 2; ++side) {
            if (kassen.butai_kazu[side] > kKassenButaiCount)
                Fault("count");
            for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
                const kassen_butai& b = kassen.side[side].butai[i];
                const std::string u = " unit " + std::to_string(side) + "." + std::to_string(i);
                if (b.heisuu > b.heisuu_kaisi || b.heisuu_kaisi > 60000)
                    Fault("soldiers" + u);
                if (b.sentou_heisuu > std::max<int>(b.sentou_jougen, 10))
                    Fault("strength " + std::to_string(b.sentou_heisuu) + u);
                if (b.haisou == 1 && b.map_x != kKassenNasi)
                    Fault("routed on the field" + u);
                if (b.zenmetu == 1 && b.haisou != 1)
                    Fault("fallen without routing" + u);
                if (b.haisou == 1 && b.meirei != 0 && b.meirei < 4)
                    Fault("routed with an order" + u);
            }
        }
        const bool temporary = kassen.rinji_butai[0] != -1 || kassen.rinji_butai[1] != -1;
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (busho_table[g].guns > 9999)
                Fault("guns over 9,999");
            if (busho_table[g].guns > guns_[g] && !temporary)
                Fault("guns rose for " + std::to_string(g));
            guns_[g] = busho_table[g].guns;
        }
        if (kassen.houkoku_kazu > 3 || kassen.siki_mes_kazu > 96)
            Fault("lines");
        if (kassen.tenkou > 8)
            Fault("weather " + std::to_string(kassen.tenkou));
        if (kassen.kiri > 2 || kassen.kiri < kiri_)
            Fault("fog " + std::to_string(kiri_) + " to " + std::to_string(kassen.kiri));
        kiri_ = kassen.kiri;
        if (kassen.yasen_kekka != YASEN_KEKKA_NASI && !kekka_seen_) {
            kekka_seen_ = true;
            if (point != yasen_driver_point::owari || kassen.turn != kassen.saisyuu_turn)
                Kekka_Check();
        }
    }
    std::string faults;

private:
    void Fault(const std::string& f) {
        if (faults.size() < 2000)
            faults += f + "; ";
    }
    // The judgement over a copy of the state gives the result written.
    void Kekka_Check() {
        const kassen_rec saved = kassen;
        const sys_joutai_rec saved_sys = sys_joutai;
        kassen.yasen_kekka = YASEN_KEKKA_NASI;
        Yasen_Kekka_Hantei();
        const uint8_t again = kassen.yasen_kekka;
        const bool same_line = std::strcmp(kassen.houkoku[0], saved.houkoku[0]) == 0;
        kassen = saved;
        sys_joutai = saved_sys;
        if (again != kassen.yasen_kekka || !same_line)
            Fault("result " + std::to_string(kassen.yasen_kekka) + " judged " + std::to_string(again));
    }
    uint16_t guns_[BUSHO_MAX] = {};
    uint8_t kiri_ = 0;
    bool kekka_seen_ = false;
};

class BattleDemoYasenSoak : public BattleDemoYasen, public ::testing::WithParamInterface<int> {};

TEST_P(BattleDemoYasenSoak, EveryBattleEndsWithinItsBounds) {
    Fixture_DemoScenario_Load(GetParam(), GAME_STATE_KASSEN_GUNSLOT);
    const std::vector<Pair> pairs = Pairs();
    ASSERT_FALSE(pairs.empty());
    int fought = 0;
    int decided = 0;
    // Every pair three times over, each battle with its own seed, army size, terrain and size class.
    const int battles = 3 * static_cast<int>(pairs.size());
    for (int k = 0; k < battles; ++k) {
        const Pair& p = pairs[static_cast<size_t>(k) % pairs.size()];
        plat::rand_seed(static_cast<uint32_t>(1000 * GetParam() + k));
        if (Battle_Setup(p, 1 + k % 13, k % 4, (k / 4) % 5) != 1)
            continue;
        Bounds bounds;
        bounds.Start();
        const int turns = Yasen_Driver_Run([&bounds](yasen_driver_point point) { bounds(point); });
        ++fought;
        if (kassen.yasen_kekka != YASEN_KEKKA_HIKIWAKE)
            ++decided;
        EXPECT_NE(kassen.yasen_kekka, YASEN_KEKKA_NASI) << p.from << " on " << p.target;
        EXPECT_LE(turns, kassen.saisyuu_turn) << p.from << " on " << p.target;
        EXPECT_EQ(bounds.faults, "") << p.from << " on " << p.target << " seed " << k;
    }
    EXPECT_GT(fought, 20);
    EXPECT_GT(decided, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, BattleDemoYasenSoak, ::testing::Values(1, 2, 3));

}  // namespace
