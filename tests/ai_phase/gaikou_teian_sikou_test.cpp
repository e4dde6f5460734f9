// A computer house's diplomacy turn: the entry's stages and postings, the six proposals, the
// refused fief change, and what the phase leaves behind.
#include <gtest/gtest.h>

#include <functional>

#include "ai_phase/sikou_gaikou.h"
#include "ai_phase/sikou_phase.h"
#include "core/gamen_work.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "gaikou_sikou_world.h"
#include "screens_politics/gaikou_teian.h"
#include "support/hook_expect.h"

namespace {

class GaikouTeianSikou : public ::testing::Test {
protected:
    void SetUp() override { Sikou_Gaikou_World(); }
    void TearDown() override { Sikou_Calls_Reset(); }
};

// B becomes A's vassal; A's head holds castle 170 of province 17 (one of the listed provinces),
// rich enough alone.
void Fief_World() {
    Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_Province(17, 170, 172);
    Fixture_Castle(170, 17, kA, Head_Of(kA));
    Fixture_Strength(170, 5000, 100);
    daimyouk_table[kA].keikaku.propose_vassal = kB;
}

// The screen closes the posting with the answer the player gave.
void Answer(int16_t answer) {
    siji_sagyou.target2 = answer;
    Gaikou_Sirase_End();
}

bool Record_Clear() {
    const sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    bool clear = j.stage == 0 && j.teian_step == 0 && j.koui_step == 0 && j.bloc_tested == 0;
    for (int i = 0; i < GAIKOU_TEIAN_MAX; ++i)
        clear = clear && j.teian_sub[i] == 0;
    for (int i = 0; i < GAIKOU_JUNJO_MAX; ++i)
        clear = clear && j.junjo_step[i] == 0 && j.junjo_entry[i] == 0;
    for (int i = 0; i < GAIKOU_AITE_MAX; ++i)
        clear = clear && j.aite_cursor[i] == 0 && j.aite_sisya_flag[i] == 0;
    return clear;
}

// Steps 1 to 5 post their command (the vassalage demand with its judgement as the answer, even a
// failed one; toward the player's house as kind 106) and carry it out at the next call.
TEST_F(GaikouTeianSikou, ProposalsPostedThenCarriedOut) {
    struct Case {
        const char* what;
        int (*step)(int8_t);
        uint8_t daimyouk_keikaku::*field;
        int8_t kind_ab;
        int8_t player;
        int judgement;
        int8_t posted;
        int command;
        int16_t answer;
    };
    const Case cases[] = {
        {"vassalage, judged yes", Sikou_Teian_SinjuuYoukyuu, &daimyouk_keikaku::propose_subordinate2,
         KANKEI_JUUZOKU, 9, 1, 25, 25, 1},
        {"vassalage, judged no", Sikou_Teian_SinjuuYoukyuu, &daimyouk_keikaku::propose_subordinate2,
         KANKEI_JUUZOKU, 9, 0, 25, 25, 0},
        {"vassalage of the player", Sikou_Teian_SinjuuYoukyuu, &daimyouk_keikaku::propose_subordinate2,
         KANKEI_JUUZOKU, kB, 1, 106, 25, 7},
        {"end of subordination", Sikou_Teian_JuuzokuKaisyou, &daimyouk_keikaku::propose_subordinate,
         KANKEI_JUUZOKU, 9, 1, 105, 105, 7},
        {"end of a pact", Sikou_Teian_DoumeiKaisyou, &daimyouk_keikaku::propose_pact, KANKEI_FUSEN, kB, 1,
         102, 102, 7},
        {"end of an alliance", Sikou_Teian_DoumeiKaisyou2, &daimyouk_keikaku::propose_alliance, KANKEI_DOUMEI,
         9, 1, 102, 102, 7},
        {"end of the lord's line", Sikou_Teian_JuuzokuKaisyou2, &daimyouk_keikaku::propose_lord_line,
         KANKEI_SYUSUJI, 9, 1, 105, 105, 7},
    };
    for (const Case& c : cases) {
        Sikou_Gaikou_World(c.player);
        Cell(kA, kB).kind = c.kind_ab;
        daimyouk_table[kA].keikaku.*c.field = kB;
        sikou_hantei[25] = c.judgement;
        siji_sagyou.target2 = 7;
        ASSERT_EQ(c.step(kA), 1) << c.what;
        EXPECT_EQ(sys_joutai.sub_state, c.posted) << c.what;
        EXPECT_EQ(siji_sagyou.target_house, kB) << c.what;
        EXPECT_EQ(siji_sagyou.busyo_list[0], kEnvoy) << c.what;
        EXPECT_TRUE(sikou_kiroku.empty()) << c.what;
        EXPECT_EQ(c.step(kA), 2) << c.what;
        ASSERT_EQ(sikou_kiroku.size(), 1u) << c.what;
        EXPECT_EQ(sikou_kiroku[0].command, c.command) << c.what;
        EXPECT_EQ(sikou_kiroku[0].answer, c.answer) << c.what;
        EXPECT_EQ(siji_sagyou.target_house, DAIMYOUK_NONE) << c.what;
        EXPECT_EQ(sikou_gaikou_joutai.teian_sub[1] + sikou_gaikou_joutai.teian_sub[2], 0) << c.what;
    }
}

// No target, an out-of-play target, a vassalage demand the relation does not allow: nothing.
TEST_F(GaikouTeianSikou, ProposalsThatDoNothing) {
    EXPECT_EQ(Sikou_Teian_JuuzokuKaisyou(kA), 0);
    daimyouk_table[kA].keikaku.propose_subordinate2 = kB;
    Cell(kA, kB).kind = KANKEI_FUSEN;
    EXPECT_EQ(Sikou_Teian_SinjuuYoukyuu(kA), 0);
    daimyouk_table[kA].keikaku.propose_pact = 30;
    Expect_Hook("提案対象外の大名家です");
    EXPECT_EQ(Sikou_Teian_DoumeiKaisyou(kA), 0);
    EXPECT_TRUE(sikou_kiroku.empty());
}

// A computer vassal's fief change is carried out at once, unposted, and costs no share.
TEST_F(GaikouTeianSikou, FiefChangeOfAComputerVassal) {
    Fief_World();
    EXPECT_EQ(Sikou_Teian_Kunigae(kA), 2);
    ASSERT_EQ(sikou_kiroku.size(), 1u);
    EXPECT_EQ(sikou_kiroku[0].command, 28);
    EXPECT_EQ(sikou_kiroku[0].answer, 1);
    EXPECT_EQ(daimyouk_table[kA].keikaku.cp_diplomacy, 200);
    EXPECT_EQ(daimyouk_table[kA].keikaku.armaments_budget, 1000000u);
    EXPECT_EQ(siji_sagyou.target_house, DAIMYOUK_NONE);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(siji_sagyou.castle_list2[0], -1);
}

// To the player's house the fief change is posted as kind 28 with both highlights, and carried out
// on the next call by the answer; a refusal breaks the bond instead.
TEST_F(GaikouTeianSikou, FiefChangeToThePlayer) {
    for (const int16_t answer : {1, 0}) {
        Sikou_Gaikou_World(kB);
        Fief_World();
        gamen_work.dialog_phase = 5;
        ASSERT_EQ(Sikou_Gaikou_Main(kA), 0);
        EXPECT_EQ(sys_joutai.sub_state, 28);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
        EXPECT_EQ(siji_sagyou.castle_list2[0], 170);
        EXPECT_EQ(siji_sagyou.castle_list[0], Castle_Of(kB));
        EXPECT_EQ(sys_joutai.partner_house, kA);
        EXPECT_EQ(sys_joutai.acting_house, kB);
        EXPECT_EQ(sys_joutai.turn_hold, 1);
        EXPECT_EQ(sys_joutai.computer_turn, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
        EXPECT_EQ(map_gamen.highlight_count, 2);
        EXPECT_EQ(map_gamen.highlight[0], Province_Of(kA));
        EXPECT_EQ(map_gamen.highlight[1], Province_Of(kB));
        EXPECT_TRUE(sikou_kiroku.empty());
        Answer(answer);
        Cell(kA, kB).value = 200;
        Sikou_Gaikou_Main(kA);
        if (answer == 1) {
            ASSERT_FALSE(sikou_kiroku.empty());
            EXPECT_EQ(sikou_kiroku[0].command, 28);
        } else {
            EXPECT_TRUE(sikou_kiroku.empty() || sikou_kiroku[0].command != 28);
            EXPECT_EQ(Cell(kA, kB).kind, KANKEI_NASI);
            EXPECT_EQ(Cell(kB, kA).kind, KANKEI_NASI);
            EXPECT_LT(Cell(kA, kB).value, 140);
        }
    }
}

// A refusal: both kinds 0, both values v x (draw + 30) / 100, both act counters +30 up to 250;
// one draw.
TEST_F(GaikouTeianSikou, RefusedFiefChange) {
    struct Case {
        uint8_t value;
        int draw;
        uint8_t act;
        uint8_t value_after;
        uint8_t act_after;
    };
    const Case cases[] = {
        {200, 0, 240, 60, 250}, {200, 39, 10, 138, 40}, {250, 39, 220, 172, 250}, {0, 20, 0, 0, 30}};
    for (const Case& c : cases) {
        Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
        Fixture_KankeiPair(kA, kB, c.value, c.act);
        Cell(kB, kA).value = 1;  // A's cell is the one read
        plat::rand_script_set(&c.draw, 1);
        Gaikou_TeianKyohi_Hendou(kA, kB);
        const plat::rand_script_report report = plat::rand_script_end();
        EXPECT_EQ(report.used, 1u);
        EXPECT_EQ(report.missing, 0u);
        for (const auto& [x, y] : {std::pair{kA, kB}, std::pair{kB, kA}}) {
            EXPECT_EQ(Cell(x, y).kind, KANKEI_NASI);
            EXPECT_EQ(Cell(x, y).value, c.value_after) << int(c.value) << " draw " << c.draw;
            EXPECT_EQ(Cell(x, y).act_counter, c.act_after) << int(c.act);
        }
    }
}

// When the fief change cannot be prepared its five reserved points return (never past 255) and the
// target is cleared.
TEST_F(GaikouTeianSikou, FiefChangeThatCannotBePrepared) {
    struct Case {
        const char* what;
        uint8_t cp;
        std::function<void()> setup;
        uint8_t cp_after;
    };
    const Case cases[] = {
        {"no budget", 0, [] {}, 5},
        {"no envoy", 100, [] { busho_table[kEnvoy].acted = 1; }, 105},
        {"no castle to give", 252, [] { siro_table[170].lord = kEnvoy; }, 255},
    };
    for (const Case& c : cases) {
        Sikou_Gaikou_World();
        Fief_World();
        daimyouk_table[kA].keikaku.cp_diplomacy = c.cp;
        c.setup();
        EXPECT_EQ(Sikou_Teian_Kunigae(kA), 0) << c.what;
        EXPECT_EQ(daimyouk_table[kA].keikaku.cp_diplomacy, c.cp_after) << c.what;
        EXPECT_EQ(siji_sagyou.target_house, DAIMYOUK_NONE) << c.what;
        EXPECT_EQ(siji_sagyou.castle_count2, 0) << c.what;
        EXPECT_EQ(siji_sagyou.castle_list2[0], -1) << c.what;
        EXPECT_TRUE(sikou_kiroku.empty()) << c.what;
    }
}

// Without targets a house goes through its proposals and ordered diplomacy in one call; the
// diplomacy share is added to the armaments share (cap 255) and kept; the record is left clear.
TEST_F(GaikouTeianSikou, EndOfThePhase) {
    struct Case {
        uint8_t diplomacy;
        uint8_t armaments;
        uint8_t armaments_after;
    };
    const Case cases[] = {{0, 7, 7}, {10, 250, 255}, {30, 100, 130}};
    for (const Case& c : cases) {
        Sikou_Gaikou_World();
        busho_table[kEnvoy].acted = 1;  // no envoy: no act is possible
        daimyouk_keikaku& k = daimyouk_table[kA].keikaku;
        k.cp_diplomacy = c.diplomacy;
        k.cp_armaments = c.armaments;
        EXPECT_EQ(Sikou_Gaikou_Main(kA), 1);
        EXPECT_EQ(k.cp_armaments, c.armaments_after);
        EXPECT_EQ(k.cp_diplomacy, c.diplomacy);
        EXPECT_TRUE(Record_Clear());
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_TRUE(sikou_kiroku.empty());
    }
}

// A phase that acted toward a house leaves no target behind: the player's own dialog, opened on the
// lists the houses' turns keep, finds no house-target mark over an empty id list.
TEST_F(GaikouTeianSikou, FinishedPhaseLeavesNoTarget) {
    Cell(kA, kB).kind = KANKEI_FUSEN;
    daimyouk_table[kA].keikaku.propose_pact = kB;
    ASSERT_EQ(Sikou_Gaikou_Main(kA), 0);
    EXPECT_NE(siji_sagyou.castle_count2, 0);
    Answer(1);
    uint8_t done = 0;
    for (int call = 0; call < 20 && done == 0; ++call) {
        done = Sikou_Gaikou_Main(kA);
        if (done == 0)
            Answer(1);
    }
    ASSERT_EQ(done, 1);
    ASSERT_FALSE(sikou_kiroku.empty());
    EXPECT_EQ(sikou_kiroku[0].command, 102);
    EXPECT_EQ(siji_sagyou.target_house, DAIMYOUK_NONE);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(siji_sagyou.castle_list2[0], -1);
}

// A house on the castle-less list finishes at its first call and leaves the stage at 0.
TEST_F(GaikouTeianSikou, CastleLessHouse) {
    std::fill(std::begin(kousin_sinkou.siro_nasi_list), std::end(kousin_sinkou.siro_nasi_list), 255);
    kousin_sinkou.siro_nasi_list[0] = kA;
    daimyouk_table[kA].keikaku.cp_armaments = 0;
    EXPECT_EQ(Sikou_Gaikou_Main(kA), 1);
    EXPECT_EQ(sikou_gaikou_joutai.stage, 0);
    EXPECT_EQ(daimyouk_table[kA].keikaku.cp_armaments, 0);
}

}  // namespace
