// The computer side over random fields: the watched and unwatched entries agree where they
// should, and whole order phases carried out by the battle engine keep the battle record sound.
#include <cstring>
#include <random>

#include "battle_ai/battle_ai_world.h"
#include "battle_ai/kassen_jinei.h"
#include "battle_ai/yasen_sikou2.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_kaisen.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_teban.h"
#include "battle_rules/yasen_tenkou.h"
#include "core/kassen_youkyuu.h"

namespace {

class YasenSikouKakuninTest : public BattleAiWorld {
protected:
    // A random field: size class, terrain, weather, year, and up to 12 units a side with random
    // soldiers, guns, fatigue and morale, each side on distinct rows (side 1 on the low columns,
    // side 0 on the high ones) or in reserve. No unit on the flank row.
    static void Random_Field(uint32_t seed, bool seated) {
        std::mt19937 r(seed);
        auto pick = [&r](int n) { return static_cast<int>(r() % static_cast<unsigned>(n)); };
        Kassen_Clear();
        kassen.kibo = static_cast<uint8_t>(pick(5));
        kassen.tikei = static_cast<uint8_t>(pick(4));
        kassen.tenkou = static_cast<uint8_t>(pick(6));
        kassen.sente = static_cast<uint8_t>(pick(2));
        kassen.sikou_kougeki = static_cast<uint8_t>(pick(2));
        kassen.saisyuu_turn = 12;
        sys.year = static_cast<uint16_t>(1545 + pick(50));
        sys.firearms = static_cast<uint8_t>(pick(2));
        for (int side = 0; side < 2; ++side) {
            const int n = 1 + pick(12);
            int rows[9] = {1, 2, 3, 4, 5, 6, 7, 0, 0};
            std::shuffle(rows, rows + kassen.kibo + 3, r);
            for (int i = 0; i < n; ++i) {
                const bool on = seated && i < kassen.kibo + 3 && pick(4) != 0;
                const auto row = static_cast<uint8_t>(on ? rows[i] : kKassenNasi);
                const auto column = static_cast<uint8_t>(!on         ? kKassenNasi
                                                         : side == 1 ? 2 + pick(5)
                                                                     : 6 + pick(5));
                kassen_butai& b = Butai(side, i, row, column, static_cast<uint16_t>(100 + pick(8000)),
                                        static_cast<uint16_t>(pick(3) == 0 ? pick(2000) : 0));
                b.hirou = static_cast<uint8_t>(pick(90));
                b.siki = static_cast<uint8_t>(60 + pick(190));
                b.hinsitu = static_cast<uint8_t>(pick(100));
                busho& g = busho_table[b.busyo];
                g.valour = static_cast<uint8_t>(pick(100));
                g.leadership = static_cast<uint8_t>(pick(100));
                g.strategy = static_cast<uint8_t>(pick(100));
                g.rank = static_cast<uint8_t>(pick(5));
            }
            kassen.soudaisyou[side] = kassen.side[side].butai[0].busyo;
            kassen.soudaisyou[2 + side] = kassen.side[side].butai[n > 1 ? 1 : 0].busyo;
        }
        for (int c = 2; c <= 10; ++c)
            for (int row = 1; row <= kassen.kibo + 3; ++row)
                *Kassen_Masu_Ptr(c, row) = static_cast<uint8_t>(1 + pick(4));
    }

    static std::string Invariants() {
        std::string bad;
        for (int side = 0; side < 2; ++side) {
            if (kassen.butai_kazu[side] > 13)
                bad += " count";
            bool rows[16] = {};
            for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
                const kassen_butai& b = kassen.side[side].butai[i];
                if (b.heisuu > b.heisuu_kaisi)
                    bad += " soldiers";
                if (b.map_y != kKassenNasi && b.map_y > 12)
                    bad += " column " + std::to_string(b.map_y);
                if (b.map_x >= 1 && b.map_x <= kassen.kibo + 3 && b.haisou == 0 && b.zenmetu == 0) {
                    if (rows[b.map_x])
                        bad += " row " + std::to_string(b.map_x) + " twice on side " + std::to_string(side);
                    rows[b.map_x] = true;
                }
                if (!Kassen_Busyo_Valid(b.busyo))
                    continue;
                for (int j = 0; j < Kassen_ButaiKazu_Get(1 - side); ++j)
                    if (kassen.side[1 - side].butai[j].busyo == b.busyo)
                        bad += " general on both sides";
            }
        }
        return bad;
    }
};

// The first army's deployment (first mover 1) is the same whether the watched step machine runs
// it or the unwatched order, which deploys the second army after it between two side exchanges.
TEST_F(YasenSikouKakuninTest, DeploymentAgrees) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random_Field(seed, false);
        kassen.sente = 1;
        static kassen_rec start;
        std::memcpy(&start, &kassen, sizeof kassen);
        plat::rand_seed(seed);
        Yasen_Sikou_Haichi(0);
        Yasen_Sikou_Haichi(1);
        Yasen_Sikou_Haichi(3);
        static kassen_rec watched;
        std::memcpy(&watched, &kassen, sizeof kassen);
        const uint32_t draws_watched = plat::rand_state();
        std::memcpy(&kassen, &start, sizeof kassen);
        plat::rand_seed(seed);
        Yasen_Sikou_Haichi(0);
        Yasen_Sikou_Haichi(1);
        Yasen_Sikou_Haichi(3);
        EXPECT_EQ(plat::rand_state(), draws_watched) << seed;
        Kassen_Jinei_Koukan();
        Yasen_Sikou_Taisei_Kettei2();
        Yasen_Sikou_Jinkei_Haichi2();
        Yasen_Sikou_Fukuhei_Haichi2();
        Kassen_Jinei_Koukan();
        EXPECT_EQ(kassen.stance[1], watched.stance[1]) << seed;
        EXPECT_EQ(kassen.jinkei[1], watched.jinkei[1]) << seed;
        EXPECT_EQ(kassen.cpu_mark, watched.cpu_mark) << seed;
        ASSERT_EQ(kassen.butai_kazu[1], watched.butai_kazu[1]);
        for (int i = 0; i < kassen.butai_kazu[1]; ++i) {
            EXPECT_EQ(Cell(kassen.side[1].butai[i]), Cell(watched.side[1].butai[i])) << seed << " unit " << i;
            EXPECT_EQ(kassen.side[1].butai[i].busyo, watched.side[1].butai[i].busyo) << seed;
        }
        EXPECT_EQ(Invariants(), "") << seed;
    }
}

// One order phase of side 1 gives the same orders in the same sequence with the same draws on
// the screen (the banner at once) and without it, when the row check has nothing to repair.
TEST_F(YasenSikouKakuninTest, OrderPhaseAgrees) {
    int orders = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random_Field(seed, true);
        static kassen_rec start;
        std::memcpy(&start, &kassen, sizeof kassen);
        std::vector<sikou_meirei> logs[2];
        uint32_t state[2];
        for (int run = 0; run < 2; ++run) {
            std::memcpy(&kassen, &start, sizeof kassen);
            meirei_log().clear();
            plat::rand_seed(seed);
            Phase_Open(kYasenSubCpu, run == 0 ? kSikouStepBanner : kSikouStepTaisei);
            for (int frame = 0; frame < 200; ++frame) {
                if (sys_joutai.sub_state != kYasenSubCpu && sys_joutai.sub_state != kYasenSubJikkou)
                    break;
                Frame(run == 0 ? Yasen_Sikou_Turn : Yasen_Sikou_Turn_Jidou);
                // The banner's wait is over at once.
                if (kassen_youkyuu.matu != KASSEN_MATU_NASI)
                    Yasen_Sikou_Banner_Owari();
                kassen_youkyuu = {};
            }
            EXPECT_NE(sys_joutai.sub_state, kYasenSubCpu) << seed;
            logs[run] = meirei_log();
            state[run] = plat::rand_state();
        }
        EXPECT_EQ(logs[0], logs[1]) << seed;
        EXPECT_EQ(state[0], state[1]) << seed;
        orders += static_cast<int>(logs[0].size());
    }
    EXPECT_GT(orders, 60);
}

// Whole turns over random fields, both armies deployed and both computer-run, every order carried
// out by the battle engine: after every step no side holds more than 13 units, two units of a side
// never share a battle row, columns stay on the field, soldiers never rise above their start and
// no general stands on both sides; every phase ends within its bound.
TEST_F(YasenSikouKakuninTest, TurnsKeepTheRecordSound) {
    battle_ai_calls.yasen_turn_jikkou = Yasen_Turn_Jikkou_Sikou;
    int steps = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        Random_Field(seed, false);
        plat::rand_seed(seed);
        const uint8_t sente = kassen.sente;
        if (sente == 1) {
            Yasen_Sikou_Haichi(0);
            Yasen_Sikou_Haichi(1);
            Yasen_Sikou_Haichi(3);
            Kassen_Jinei_Koukan();
        }
        Yasen_Sikou_Taisei_Kettei2();
        Yasen_Sikou_Jinkei_Haichi2();
        Yasen_Sikou_Fukuhei_Haichi2();
        Kassen_Jinei_Koukan();
        if (sente == 0) {
            Yasen_Sikou_Haichi(0);
            Yasen_Sikou_Haichi(1);
            Yasen_Sikou_Haichi(3);
            Kassen_Jinei_Koukan();
        }
        ASSERT_EQ(Invariants(), "") << seed << " after the deployment";
        const int16_t side1 = kassen.soudaisyou[1];
        for (int turn = 0; turn < 8 && kassen.yasen_kekka == YASEN_KEKKA_NASI; ++turn) {
            Yasen_Butai_Kaihuku();
            Yasen_Sente_Kettei();
            if (kassen.sente == 1) {
                Kassen_Jinei_Koukan();
                Phase_Open(kYasenSubPlayer, kSikouStepTaisei);
            } else {
                Phase_Open(kYasenSubCpu, kSikouStepTaisei);
            }
            int n = 0;
            for (; n < 400; ++n) {
                const int8_t sub = sys_joutai.sub_state;
                if (sub == kYasenSubJikkou)
                    battle_ai_calls.yasen_turn_jikkou(static_cast<int8_t>(kassen.koudou_butai),
                                                      static_cast<int8_t>(kassen.taisyou_butai), 1);
                else if (sub == kYasenSubPlayer || sub == kYasenSubCpu)
                    Yasen_Sikou_Turn_Jidou();
                else if (sub == kYasenSubHoukoku)
                    Yasen_Jidou_Fukki();
                else
                    break;
                ++steps;
                const std::string bad = Invariants();
                ASSERT_EQ(bad, "") << seed << " turn " << turn << " step " << n;
                if (kassen.yasen_kekka != YASEN_KEKKA_NASI)
                    break;
            }
            ASSERT_LT(n, 400) << seed << " turn " << turn;
            if (kassen.soudaisyou[1] != side1)
                Kassen_Jinei_Koukan();
        }
    }
    EXPECT_GT(steps, 1000);
}

}  // namespace
