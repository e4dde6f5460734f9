// The computer side's order phase: the frames of a watched phase and the passes of an unwatched
// one, the hand-overs, the row check, the entry of reserves, the action order, the ambush and
// detached steps, and the side exchange.
#include "battle_ai/yasen_sikou_turn.h"

#include <cstring>

#include "battle/kassen_youkyuu_jikkou.h"
#include "battle_ai/battle_ai_world.h"
#include "battle_ai/kassen_jinei.h"
#include "core/kassen_youkyuu.h"
#include "platform/headless.h"
#include "ui/mes_window.h"

namespace {

class YasenSikouTurnTest : public BattleAiWorld {
protected:
    // Side 0 far ahead on row 1; side 1 on rows 1 and 2 at column 3 and one unit in reserve.
    void Simple_Field() {
        Kassen_Clear();
        kassen.kibo = 2;
        sys.firearms = 0;
        Butai(0, 0, 1, 10, 1000);
        Butai(1, 0, 1, 3, 1000);
        Butai(1, 1, 2, 3, 900);
        Butai(1, 2, kKassenNasi, kKassenNasi, 800);
    }
    // The banners the phase asked the screen for, side 1's counted 1 and side 0's 100, each
    // taken as the screen takes it.
    static int banners;
    static void Banner_Count() {
        if (kassen_youkyuu.banner != 0)
            banners += kassen_youkyuu.banner == 1 + 1 ? 1 : 100;
        kassen_youkyuu.banner = 0;
    }
    // A frame of the battle screen: the phase's step, then the banner and the wait it asked for.
    static void Watched_Frame() {
        Frame(Yasen_Sikou_Turn);
        Banner_Count();
        if (Kassen_Matu_Jikkou())
            Yasen_Sikou_Banner_Owari();
    }
};
int YasenSikouTurnTest::banners = 0;

// A watched phase frame by frame: the banner waits 2000 ms, then steps 62 to 68 in order with the
// orders carried out in sub-state 36 between frames of the same step, then the hand-over.
TEST_F(YasenSikouTurnTest, WatchedPhaseFrames) {
    for (const uint8_t sente : {uint8_t{0}, uint8_t{1}}) {
        for (const uint8_t automatic : {uint8_t{0}, uint8_t{1}}) {
            Simple_Field();
            meirei_log().clear();
            kassen.sente = sente;
            auto_mode_flag = automatic;
            banners = 0;
            kassen_youkyuu = {};
            Phase_Open(kYasenSubCpu, kSikouStepBanner);
            Watched_Frame();
            if (automatic == 0) {
                EXPECT_EQ(sys_joutai.meirei_bangou, kSikouStepBanner);
                plat::headless::advance_ms(2000);
                Watched_Frame();
                EXPECT_EQ(sys_joutai.meirei_bangou, kSikouStepBanner);
                plat::headless::advance_ms(32);
                Watched_Frame();
            }
            EXPECT_EQ(sys_joutai.meirei_bangou, kSikouStepTaisei);
            EXPECT_EQ(yasen_sikou_wait, -1);
            EXPECT_EQ(banners, automatic == 0 ? 3 : 1);
            std::vector<int> steps;
            int frames = 0;
            while (sys_joutai.sub_state == kYasenSubCpu || sys_joutai.sub_state == kYasenSubJikkou) {
                ASSERT_LT(++frames, 100);
                const int step = sys_joutai.sub_state == kYasenSubJikkou ? 36 : sys_joutai.meirei_bangou;
                if (steps.empty() || steps.back() != step)
                    steps.push_back(step);
                Watched_Frame();
            }
            // Both formation units advance (the second's way is clear too); the reserve enters
            // on a free row beforehand and has acted.
            const std::vector<int> want = {'>', '?', '@', 'A', 'B', 'C', 36, 'C', 36, 'C', 'D'};
            EXPECT_EQ(steps, want) << int{sente};
            ASSERT_EQ(meirei_log().size(), 2u);
            EXPECT_EQ(meirei_log()[0].meirei, MEIREI_ZENSIN);
            EXPECT_EQ(meirei_log()[1].meirei, MEIREI_ZENSIN);
            if (sente == 0) {
                EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
                EXPECT_EQ(sys_joutai.battle_step, kYasenSubPlayer);
                EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepTebanKaisi);
            } else {
                EXPECT_EQ(sys_joutai.sub_state, kYasenSubTurnOwari);
            }
            auto_mode_flag = 0;
        }
    }
}

// An unwatched phase: no banner and no row check, steps 62 to 68, then the hand-over by
// (first mover, phase) and the side exchange.
TEST_F(YasenSikouTurnTest, UnwatchedPhase) {
    struct Case {
        uint8_t sente;
        int8_t sub;
        int8_t after;
        int8_t saved;
    } const cases[] = {
        {1, kYasenSubPlayer, kYasenSubCpu, kYasenSubCpu},
        {0, kYasenSubPlayer, kYasenSubTurnOwari, kYasenSubPlayer},
        {1, kYasenSubCpu, kYasenSubTurnOwari, kYasenSubCpu},
        {0, kYasenSubCpu, kYasenSubPlayer, kYasenSubPlayer},
    };
    for (const Case& c : cases) {
        Simple_Field();
        banners = 0;
        kassen_youkyuu = {};
        kassen.sente = c.sente;
        const int16_t side1 = kassen.side[1].butai[0].busyo;
        Phase_Open(c.sub, kSikouStepTaisei);
        int passes = 0;
        while (sys_joutai.sub_state == c.sub || sys_joutai.sub_state == kYasenSubJikkou) {
            ASSERT_LT(++passes, 100);
            if (sys_joutai.sub_state == kYasenSubJikkou)
                battle_ai_calls.yasen_turn_jikkou(static_cast<int8_t>(kassen.koudou_butai),
                                                  static_cast<int8_t>(kassen.taisyou_butai), 1);
            else
                Yasen_Sikou_Turn_Jidou();
            Banner_Count();
        }
        // Nothing is asked of a screen: no banner, no wait.
        EXPECT_EQ(banners, 0);
        EXPECT_EQ(kassen_youkyuu.matu, KASSEN_MATU_NASI);
        EXPECT_EQ(sys_joutai.sub_state, c.after) << int{c.sente} << " " << int{c.sub};
        EXPECT_EQ(sys_joutai.battle_step, c.saved) << int{c.sente} << " " << int{c.sub};
        if (c.after != kYasenSubTurnOwari) {
            EXPECT_EQ(sys_joutai.meirei_bangou, kSikouStepTaisei);
        }
        EXPECT_EQ(kassen.side[0].butai[0].busyo, side1);
        EXPECT_EQ(meirei_log().size(), 2u);
        meirei_log().clear();
    }
}

// The unwatched hand-over on its own, and the return from the report lines.
TEST_F(YasenSikouTurnTest, HandOverAndReturn) {
    struct Case {
        uint8_t first, phase;
        int8_t sub, saved, step;
    } const cases[] = {
        {1, 0, kYasenSubCpu, kYasenSubCpu, kSikouStepTaisei},
        {0, 0, kYasenSubTurnOwari, 5, 9},
        {1, 1, kYasenSubTurnOwari, 5, 9},
        {0, 1, kYasenSubPlayer, kYasenSubPlayer, kSikouStepTaisei},
        {2, 0, 7, 5, 9},
        {1, 2, 7, 5, 9},
    };
    for (const Case& c : cases) {
        sys_joutai.sub_state = 7;
        sys_joutai.battle_step = 5;
        sys_joutai.meirei_bangou = 9;
        Yasen_Jidou_Teban_Koutai(c.first, c.phase);
        EXPECT_EQ(sys_joutai.sub_state, c.sub) << int{c.first} << int{c.phase};
        EXPECT_EQ(sys_joutai.battle_step, c.saved) << int{c.first} << int{c.phase};
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << int{c.first} << int{c.phase};
    }
    // Sub-state 40 returns to the saved sub-state; a battle that goes on is judged again.
    Simple_Field();
    sys_joutai.sub_state = kYasenSubHoukoku;
    sys_joutai.battle_step = kYasenSubSyuuryou;
    Yasen_Jidou_Fukki();
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubSyuuryou);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_NASI);
}

// The row check after every watched frame: a later unit sharing a row goes to the reserve; a unit
// on the flank row becomes an ambush unit on a mountain pass, else a detached unit; of two on the
// flank row the one with the higher index goes to the reserve.
TEST_F(YasenSikouTurnTest, RowCheck) {
    struct Case {
        uint8_t tikei;
        std::vector<std::pair<int, int>> cells;  // row, column of units 0, 1, 2
        std::vector<int> rows;                   // rows afterwards
        std::vector<int> roles;
    } const cases[] = {
        {0, {{2, 3}, {2, 4}, {3, 3}}, {2, 255, 3}, {0, 1, 0}},
        {0, {{2, 3}, {3, 3}, {3, 5}}, {2, 3, 255}, {0, 0, 1}},
        {0, {{0, 6}, {2, 3}, {0, 1}}, {0, 2, 255}, {3, 0, 1}},
        {3, {{0, 6}, {2, 3}, {4, 3}}, {0, 2, 4}, {2, 0, 0}},
        {0, {{2, 3}, {255, 255}, {255, 0}}, {2, 255, 255}, {0, 1, 1}},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.tikei = c.tikei;
        for (int i = 0; i < 3; ++i)
            Butai(1, i, static_cast<uint8_t>(c.cells[i].first), static_cast<uint8_t>(c.cells[i].second));
        Yasen_Sikou_Gyou_Check();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kassen.side[1].butai[i].map_x, c.rows[i]) << "unit " << i;
            EXPECT_EQ(kassen.side[1].butai[i].haiti_kind, c.roles[i]) << "unit " << i;
        }
    }
}

// The entry row by the free rows (size class 4, rows 1 to 7) and the draws.
TEST_F(YasenSikouTurnTest, EntryRow) {
    struct Case {
        std::vector<int> free;
        std::vector<int> draws;
        int row;
    } const cases[] = {
        {{}, {}, 0},
        {{3}, {}, 3},
        {{2, 5}, {0}, 2},
        {{2, 5}, {1}, 5},
        {{1, 3, 5}, {}, 5},  // no run of three: the highest
        {{5, 6, 7}, {}, 5},  // run of three: the third counted down from 7
        {{1, 2, 3}, {}, 2},  // fewer counted than asked: the last counted
        {{1, 2, 3, 5}, {}, 2},
        {{1, 2, 3, 4}, {0}, 4},           // run of four: draw 0 → the first counted
        {{1, 2, 3, 4}, {7}, 2},           // 7 % 4 + 1 = 4: fewer counted, the last
        {{1, 2, 3, 4, 5, 6, 7}, {9}, 5},  // 9 % 7 + 1 = 3: 7, 6, 5
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 4;
        int u = 0;
        for (int r = 1; r <= 7; ++r)
            if (std::find(c.free.begin(), c.free.end(), r) == c.free.end())
                Butai(1, u++, static_cast<uint8_t>(r), 3);
        // A routed unit does not hold its row.
        if (!c.free.empty()) {
            Butai(1, u, static_cast<uint8_t>(c.free[0]), 3).haisou = 1;
        }
        const ScriptedDraws draws{c.draws};
        EXPECT_EQ(Yasen_Sikou_Sinnyuu_Gyou(), c.row) << c.free.size();
    }
}

// At most two reserves enter in one phase, in column 1, acted, in the formation.
TEST_F(YasenSikouTurnTest, ReservesEnter) {
    Kassen_Clear();
    kassen.kibo = 2;
    for (int i = 0; i < 3; ++i)
        Butai(1, i, kKassenNasi, kKassenNasi);
    Butai(1, 3, 3, 4);
    {
        // Free rows 1, 2, 4, 5 (longest run 2): the highest each time.
        const ScriptedDraws draws{};
        Yasen_Sikou_Zensin();
    }
    EXPECT_EQ(Cell(kassen.side[1].butai[0]), "5/1");
    EXPECT_EQ(Cell(kassen.side[1].butai[1]), "4/1");
    EXPECT_EQ(Cell(kassen.side[1].butai[2]), "255/255");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(kassen.side[1].butai[i].turn_joutai, 1);
        EXPECT_EQ(kassen.side[1].butai[i].haiti_kind, 0);
    }
}

// The action order runs from the weakest to the strongest, equal strengths by general id; units
// off the field, in reserve roles or out of the battle are left out.
TEST_F(YasenSikouTurnTest, ActionOrder) {
    Butai(1, 0, 1, 3, 300);
    Butai(1, 1, 2, 3, 100);
    Butai(1, 2, 3, 3, 100);
    Butai(1, 3, 4, 3, 50).haisou = 1;
    Butai(1, 4, kKassenNasi, kKassenNasi, 10);
    Butai(1, 5, 0, 7, 10).haiti_kind = 2;
    kassen.side[1].butai[1].busyo = 140;  // a higher general id than unit 2's
    busho_table[140] = busho_table[121];
    Yasen_Sikou_Koudoujun_Kettei();
    const std::vector<int> want = {2, 1, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(std::vector<int>(kassen.cpu_work, kassen.cpu_work + 13), want);
    // The split unit and its origin share a general and a strength: each acts once.
    Kassen_Clear();
    Butai(1, 0, 1, 3, 300);
    Butai(1, 1, 2, 3, 300).busyo = kassen.side[1].butai[0].busyo;
    Yasen_Sikou_Koudoujun_Kettei();
    EXPECT_EQ(kassen.cpu_work[0], 0);
    EXPECT_EQ(kassen.cpu_work[1], 1);
    EXPECT_EQ(kassen.cpu_work[2], kKassenNasi);
}

// An ambush unit without a target ends the ambush step even when a second one has not acted; one
// with a target strikes and the step runs again.
TEST_F(YasenSikouTurnTest, AmbushStep) {
    Kassen_Clear();
    Butai(0, 0, 2, 9, 1000).hirou = 40;
    Butai(1, 0, 0, 8).haiti_kind = 2;
    Butai(1, 1, 0, 9).haiti_kind = 2;
    Phase_Open(kYasenSubCpu, kSikouStepFukuhei);
    EXPECT_EQ(Yasen_Sikou_Fukuhei_Koudou(), 1);
    EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, 1);
    EXPECT_EQ(kassen.side[1].butai[1].turn_joutai, 0);
    kassen.side[0].butai[0].hirou = 60;  // now worth striking in its column
    kassen.side[1].butai[0].turn_joutai = 0;
    kassen.side[1].butai[0].map_y = 9;
    EXPECT_EQ(Yasen_Sikou_Fukuhei_Koudou(), 0);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
    EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, 1);
    EXPECT_EQ(kassen.taisyou_butai, 0);
}

// The detached sally at the end of the phase: never while a unit stands on the flank row, never
// with the first army's count 0; a reserve goes out (row 0, column 1, role 3, acted) and the step
// runs once more; the choice by stance.
TEST_F(YasenSikouTurnTest, DetachedSally) {
    struct Case {
        uint8_t count, stance;
        bool flank;
        std::vector<uint16_t> reserves;  // soldiers of the reserves
        int sent;                        // reserve index sent out, -1 none
        int result;
    } const cases[] = {
        {3, 0, false, {100, 300, 300}, 2, 0},  // the strongest, a later one winning ties
        {3, 1, false, {100, 300, 200}, 2, 0},  // the strongest set aside: the next
        {3, 1, false, {300}, -1, 1},           // stance 1 with one candidate: none
        {0, 0, false, {100, 300}, -1, 1},      // count 0: nothing counted
        {3, 0, true, {100, 300}, -1, 1},       // a flank unit already out
        {1, 0, false, {100, 300}, 0, 0},       // the count reached with the first: others acted
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.gamen_nasi = 0;
        kassen.cpu_mark = c.count;
        kassen.stance[1] = c.stance;
        Butai(1, 0, 1, 3, 1000);
        if (c.flank)
            Butai(1, 1, 0, 6).haiti_kind = 2;
        const int first = Kassen_ButaiKazu_Get(1);
        for (size_t k = 0; k < c.reserves.size(); ++k)
            Butai(1, first + static_cast<int>(k), kKassenNasi, kKassenNasi, c.reserves[k]);
        const std::string what = std::to_string(c.count) + "/" + std::to_string(c.stance);
        EXPECT_EQ(Yasen_Sikou_Betudou_Syutugeki(), c.result) << what;
        for (size_t k = 0; k < c.reserves.size(); ++k) {
            const kassen_butai& b = kassen.side[1].butai[first + k];
            if (static_cast<int>(k) == c.sent) {
                EXPECT_EQ(Cell(b), "0/1") << what;
                EXPECT_EQ(b.haiti_kind, 3) << what;
                EXPECT_EQ(b.turn_joutai, 1) << what;
            } else {
                EXPECT_EQ(b.map_x, kKassenNasi) << what << " reserve " << k;
            }
        }
        if (c.result == 0) {
            // Once out, the next pass ends the step.
            EXPECT_EQ(Yasen_Sikou_Betudou_Syutugeki(), 1) << what;
        }
    }
    // A detached unit already sent (now off the field, still role 3) keeps any other in reserve.
    Kassen_Clear();
    kassen.gamen_nasi = 0;
    kassen.cpu_mark = 3;
    Butai(1, 0, 1, 3, 1000);
    Butai(1, 1, kKassenNasi, kKassenNasi, 900).haiti_kind = 3;
    Butai(1, 2, kKassenNasi, kKassenNasi, 800);
    EXPECT_EQ(Yasen_Sikou_Betudou_Syutugeki(), 1);
    EXPECT_EQ(kassen.side[1].butai[2].map_x, kKassenNasi);
    EXPECT_EQ(kassen.side[1].butai[2].turn_joutai, 1);
    // Without the screen the second army's allowance is one sally at most; on the screen it is the
    // player's and stays.
    for (const uint8_t nasi : {uint8_t{0}, uint8_t{1}}) {
        Kassen_Clear();
        kassen.gamen_nasi = nasi;
        kassen.betudou_jougen = 3;
        Butai(1, 0, 1, 3, 1000);
        Yasen_Sikou_Betudou_Syutugeki();
        EXPECT_EQ(kassen.betudou_jougen, nasi == 1 ? 1 : 3);
    }
}

// The side exchange, twice over a record of random bytes, gives it back byte for byte; once, it
// moves the sides and leaves the stances, formation codes, allowances and flags.
TEST_F(YasenSikouTurnTest, SideExchange) {
    plat::rand_seed(11);
    for (int round = 0; round < 50; ++round) {
        auto* bytes = reinterpret_cast<unsigned char*>(&kassen);
        for (size_t i = 0; i < sizeof kassen; ++i)
            bytes[i] = static_cast<unsigned char>(plat::rand_next());
        kassen.butai_kazu[0] = static_cast<uint8_t>(plat::rand_next() % 14);
        kassen.butai_kazu[1] = static_cast<uint8_t>(plat::rand_next() % 14);
        static kassen_rec before;
        std::memcpy(&before, &kassen, sizeof kassen);
        Kassen_Jinei_Koukan();
        EXPECT_EQ(std::memcmp(kassen.stance, before.stance, 2), 0);
        EXPECT_EQ(std::memcmp(kassen.jinkei, before.jinkei, 2), 0);
        EXPECT_EQ(kassen.cpu_mark, before.cpu_mark);
        EXPECT_EQ(kassen.betudou_jougen, before.betudou_jougen);
        EXPECT_EQ(kassen.sikou_kougeki, before.sikou_kougeki);
        EXPECT_EQ(kassen.sente, before.sente);
        EXPECT_EQ(kassen.butai_kazu[0], before.butai_kazu[1]);
        EXPECT_EQ(kassen.soudaisyou[0], before.soudaisyou[1]);
        EXPECT_EQ(kassen.kougeki_ke, before.bougyo_ke);
        EXPECT_EQ(kassen.mokuteki_siro, before.moto_siro);
        EXPECT_EQ(std::memcmp(&kassen.side[0], &before.side[1], sizeof(kassen_side)), 0);
        Kassen_Jinei_Koukan();
        ASSERT_EQ(std::memcmp(&kassen, &before, sizeof kassen), 0) << "round " << round;
    }
    // A count above 13 is first held at 13.
    kassen.butai_kazu[0] = 40;
    Kassen_Jinei_Koukan();
    EXPECT_EQ(kassen.butai_kazu[1], 13);
}

}  // namespace

namespace {

class YasenSikouTurnFaultTest : public BattleAiWorld {};

// A tired unit that gives way with no reserve falls back (order 9) without being marked as acted;
// it then moves no further, and the execution returns to the order phase.
TEST_F(YasenSikouTurnFaultTest, GivingWayIsOneOrder) {
    kassen.stance[1] = 1;
    kassen_butai& u = Butai(1, 0, 2, 4, 500);
    u.hirou = 60;
    Butai(0, 0, 2, 5, 5000);
    Phase_Open(kYasenSubCpu, kSikouStepKoudou);
    kassen.cpu_work[0] = 0;
    for (int i = 1; i < 13; ++i)
        kassen.cpu_work[i] = kKassenNasi;
    EXPECT_EQ(Yasen_Sikou_Butai_Koudou(), 0);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
    EXPECT_EQ(sys_joutai.battle_step, kYasenSubCpu);
    EXPECT_EQ(kassen.side[1].butai[0].meirei, MEIREI_KOUTAI);
    EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, 0);  // no movement rule ran after it
    Frame(Yasen_Sikou_Turn);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubCpu);
    ASSERT_EQ(meirei_log().size(), 1u);
    EXPECT_EQ(meirei_log()[0].meirei, MEIREI_KOUTAI);
}

}  // namespace
