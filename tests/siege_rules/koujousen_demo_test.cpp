// Every castle of each demo scenario besieged by one fixed side of three units for three assault
// turns and the end check: the sides stay within their bounds, nothing falls below 0, and one
// seed gives the same tables.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle_ai/koujousen_sikou_calls.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/files.h"
#include "platform/random.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_turn.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

namespace {

// Snapshot of the general, castle, house and bushog tables, copied when the object is built.
// Modosu writes it back, so each castle's siege starts from the world as loaded rather than from
// the previous siege's result.
struct Sekai {
    std::vector<busho> b{busho_table, busho_table + BUSHO_MAX};
    std::vector<siro> s{siro_table, siro_table + SIRO_MAX};
    std::vector<daimyouk> d{daimyouk_table, daimyouk_table + DAIMYOUK_MAX};
    std::vector<bushog> g{bushog_table, bushog_table + BUSHOG_MAX};
    void Modosu() const {
        std::copy(b.begin(), b.end(), busho_table);
        std::copy(s.begin(), s.end(), siro_table);
        std::copy(d.begin(), d.end(), daimyouk_table);
        std::copy(g.begin(), g.end(), bushog_table);
    }
};

// Parameterized by the demo scenario number; it is instantiated below for 1, 2 and 3.
class KoujousenDemo : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const std::filesystem::path demo = Demo_Folder();
        // Without the demo data the whole test is skipped. The data root is set before the load so
        // that the scenario is read from that folder.
        if (!Demo_Folder_Present(demo))
            GTEST_SKIP() << "no demo data folder at " << demo;
        plat::set_data_root(demo);
        Fixture_DemoScenario_Load(GetParam(), GAME_STATE_KASSEN_GUNSLOT);
        Koujousen_Calls_Reset();
    }

    // The sieges of every castle; the bytes of the castles, generals and houses after them.
    static std::string Sweep() {
        // Taken once, before any siege. Modosu runs only before each siege, so the bytes returned
        // at the end hold the last besieged castle's aftermath; the bushog table is restored but
        // is not among those bytes.
        const Sekai sekai;
        const int8_t house = Largest_House();
        std::vector<int16_t> seme;
        // The first three generals by id of that house who have appeared and are neither dead nor
        // absent; the scan stops once three are found.
        for (int16_t g = 0; g < BUSHO_MAX && seme.size() < 3; ++g) {
            const busho& b = busho_table[g];
            if (b.house == house && b.appeared == 1 && b.dead != 1 && b.absent != 1)
                seme.push_back(g);
        }
        EXPECT_EQ(seme.size(), 3u);
        // Seeded once per sweep, so the second sweep, run after the scenario is reloaded, consumes
        // the same draws in the same castle order.
        plat::rand_seed(1);
        int fought = 0;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (!Kuni_Id_Valid(siro_table[c].province))
                continue;
            sekai.Modosu();
            fought += Siege(c, house, seme) ? 1 : 0;
        }
        EXPECT_GT(fought, 0) << "some siege costs the attackers soldiers";
        // The castle, general and house tables as raw bytes, so the two sweeps are compared byte
        // for byte.
        std::string bytes(reinterpret_cast<const char*>(siro_table), sizeof siro_table);
        bytes.append(reinterpret_cast<const char*>(busho_table), sizeof busho_table);
        bytes.append(reinterpret_cast<const char*>(daimyouk_table), sizeof daimyouk_table);
        return bytes;
    }

    // true when the attackers lost soldiers.
    static bool Siege(int16_t c, int8_t house, const std::vector<int16_t>& seme) {
        // The whole battle state is zeroed first so that nothing of the previous castle's siege
        // carries over.
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = c;
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
        kassen.kougeki_ke = static_cast<uint8_t>(house);
        kassen.bougyo_ke = static_cast<uint8_t>(siro_table[c].house);
        kassen.gamen_nasi = 1;
        // The start level and provisions are kept for Bounds. Negative provisions are clamped to 0
        // before the unsigned cast so they cannot wrap.
        kassen.kaisi_siro_level = siro_table[c].level;
        kassen.kaisi_hyourou = static_cast<uint32_t>(std::max(siro_table[c].provisions, 0));
        // Three attackers of 2,000 soldiers each, with the castle as both target and home, so a
        // total below 6,000 afterwards means losses.
        for (int i = 0; i < 3; ++i) {
            kassen_butai& u = kassen.side[0].butai[i];
            u.busyo = seme[static_cast<size_t>(i)];
            u.heisuu_kaisi = u.heisuu = u.sentou_heisuu = u.sentou_jougen = 2000;
            u.mokuteki_siro = u.moto_siro = c;
        }
        kassen.butai_kazu[0] = 3;
        Koujousen_Syubigun_Hensei(0);
        Koujousen_Butai_SeiretsuAll();
        Koujousen_Syubihei_Hensei();
        // The turn count is decided after the defenders are formed and lined up, and must fall
        // within 3 to 8.
        Koujousen_TurnSuu_Kettei();
        Kassen_Soudaisyou_Sentei(0);
        Kassen_Soudaisyou_Sentei(1);
        Kassen_SoudaisyouBusyo_Set();
        const std::string where = "castle " + std::to_string(c);
        EXPECT_GE(kassen.saisyuu_turn, 3) << where;
        EXPECT_LE(kassen.saisyuu_turn, 8) << where;
        Bounds(where);
        for (int turn = 0; turn < 3; ++turn) {
            Koujousen_Turn_Next();
            kassen.koujousen_koudou = 1;
            siji_sagyou.siji_step = 0;
            int frames = 0;
            // Because of the short-circuit, frames counts only nonzero returns. The second
            // argument is 1 while siji_step is 1, and a hundred steps without a 0 fails the check
            // below.
            while (Koujousen_Koudou_Jikkou(1, siji_sagyou.siji_step == 1 ? 1 : 0) != 0 && ++frames < 100) {
            }
            EXPECT_LT(frames, 100) << where << ": the assault ends";
            Koujousen_Syuuryou_Check(0);
            Bounds(where);
        }
        // Summed in 64 bits over the attackers still listed; any loss leaves it under 3 x 2,000.
        int64_t left = 0;
        for (int i = 0; i < kassen.butai_kazu[0]; ++i)
            left += kassen.side[0].butai[i].heisuu;
        return left < 3 * 2000;
    }

    // An ASSERT failure in this helper returns only from Bounds, and the siege goes on.
    static void Bounds(const std::string& where) {
        // Counts units led by kKassenSyubihei on each side: there must be none on the attackers'
        // side and at most one on the defenders'.
        int syubihei[2] = {};
        for (int side = 0; side < 2; ++side) {
            ASSERT_LE(kassen.butai_kazu[side], 13) << where;
            for (int i = 0; i < kassen.butai_kazu[side]; ++i)
                syubihei[side] += kassen.side[side].butai[i].busyo == kKassenSyubihei ? 1 : 0;
        }
        EXPECT_EQ(syubihei[0], 0) << where;
        EXPECT_LE(syubihei[1], 1) << where;
        EXPECT_LE(kassen.koujousen_koudou, 5) << where;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < kassen.butai_kazu[side]; ++i) {
                // The counts are unsigned: a loss taken past 0 would show as a rise.
                const kassen_butai& u = kassen.side[side].butai[i];
                EXPECT_LE(u.heisuu, u.heisuu_kaisi) << where << " side " << side << " unit " << i;
                EXPECT_LE(u.hirou, 100) << where << " side " << side << " unit " << i;
            }
        }
        const siro& s = siro_table[kassen.kassen_siro];
        // The walls only fall during these turns; the level is unsigned, so a fall past 0 would
        // show as a rise.
        EXPECT_LE(s.level, kassen.kaisi_siro_level) << where;
        EXPECT_GE(s.provisions, 0) << where;
        EXPECT_LE(s.siege_fort_level, 99) << where;
        for (const daimyouk& d : daimyouk_table)
            EXPECT_GE(d.money, 0) << where;
    }
};

// The reload between the sweeps undoes what the first sweep's last siege left in the tables, so
// both sweeps start alike.
TEST_P(KoujousenDemo, EveryCastleBesiegedThreeTurns) {
    const std::string first = Sweep();
    Fixture_DemoScenario_Load(GetParam(), GAME_STATE_KASSEN_GUNSLOT);
    EXPECT_TRUE(first == Sweep()) << "one seed, the same tables";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, KoujousenDemo, ::testing::Values(1, 2, 3));

}  // namespace
