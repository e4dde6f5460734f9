// The siege's length, the turn start, the damage stage and the subordination offer.
#include "siege_rules/koujousen_turn.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "support/koujousen_world.h"

namespace {

// TurnTest uses KoujousenWorld unchanged.
class TurnTest : public KoujousenWorld {};

// The last turn comes from the best strategy on each side and one draw r. 80 against 60 at r 25
// gives 5. 60 against 60 gives 3 at r 0 and 4 at r 50. 10 against 200 at r 50 gives 3, and 250
// against 0 gives 8. The garrison unit on side 0 adds no intellect, and the current turn is reset
// to 0.
TEST_F(TurnTest, LengthFromBothSidesBestIntellect) {
    struct Case {
        uint8_t a, d;
        int r;
        int want;
    };
    const Case cases[] = {
        {80, 60, 25, 5}, {60, 60, 0, 3}, {60, 60, 50, 4}, {10, 200, 50, 3}, {250, 0, 50, 8}};
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai(0, 0, 11);
        Butai(0, 1, kKassenSyubihei);
        Butai(1, 0, 21);
        busho_table[11].strategy = c.a;
        busho_table[21].strategy = c.d;
        {
            ScriptedDraws draws({c.r});
            Koujousen_TurnSuu_Kettei();
        }
        EXPECT_EQ(kassen.saisyuu_turn, c.want) << int{c.a} << "/" << int{c.d} << " r " << c.r;
        EXPECT_EQ(kassen.turn, 0);
    }
    Kassen_Clear();
    Butai(1, 0, kKassenSyubihei);
    EXPECT_EQ(Koujousen_SaikouTibou_Get(0), -1) << "a garrison has no intellect of its own";
}

// The damage stage compares the castle against the start (level 5, provisions 1000) and looks at
// side 1's fatigue. An untouched castle gives 0, level 3 gives 1, provisions 100 give 3, level 0
// gives 4, fatigue 59 gives 2, and level 4 with fatigue 250 gives 4.
TEST_F(TurnTest, DamageStage) {
    struct Case {
        uint8_t level;
        int32_t provisions;
        uint8_t hirou;
        int want;
    };
    // At the start: level 5, provisions 1,000.
    const Case cases[] = {
        {5, 1000, 0, 0}, {3, 1000, 0, 1},  {5, 100, 0, 3},
        {0, 1000, 0, 4}, {5, 1000, 59, 2}, {4, 1000, 250, 4},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        siro_table[kSiro].level = c.level;
        siro_table[kSiro].provisions = c.provisions;
        Butai(1, 0, 21).hirou = c.hirou;
        EXPECT_EQ(Koujousen_HigaiDankai_Get(), c.want)
            << int{c.level} << " " << c.provisions << " " << int{c.hirou};
    }
}

// The same units serve all three calls. Each call must clear turn_joutai and kougeki_butai. The
// fort bar (index 3) stays 0 on turn 1 and becomes 2 afterwards. The sub-state switches to
// SUB_KOUJOUSEN_SAISYUU on turn 3, which equals saisyuu_turn.
TEST_F(TurnTest, TurnStartOffersTheFortOnTheFirstTurnOnly) {
    Butai(0, 0, 11).turn_joutai = 1;
    Butai(1, 0, 21);
    kassen.soudaisyou[0] = 11;
    kassen.saisyuu_turn = 3;
    struct Case {
        uint8_t tukejiro_sen;
        int8_t sub;
        int8_t keiryaku, tukejiro;
    };
    // Turn 1, turn 2, turn 3 (the last), then a fight at the fort.
    const Case cases[] = {
        {0, SUB_KOUJOUSEN_SENTAKU, 0, 0}, {0, SUB_KOUJOUSEN_SENTAKU, 0, 2}, {0, SUB_KOUJOUSEN_SAISYUU, 0, 2}};
    // No reset runs between cases, so kassen.turn advances 1, 2, 3 across the loop.
    for (const Case& c : cases) {
        kassen.tukejiro_sen = c.tukejiro_sen;
        EXPECT_EQ(Koujousen_Turn_Next(), 1) << "the attacking player sees the damage";
        EXPECT_EQ(sys_joutai.sub_state, c.sub);
        EXPECT_EQ(siji_sentaku.bar_open[2], c.keiryaku);
        EXPECT_EQ(siji_sentaku.bar_open[3], c.tukejiro) << int{kassen.turn};
        EXPECT_EQ(kassen.side[0].butai[0].turn_joutai, 0);
        EXPECT_EQ(siji_sagyou.kougeki_butai, 0);
    }
    // Restarting at turn 0 for a fight at the fort sets both the plot bar and the fort bar to 2
    // even on the first turn. With gamen_nasi set, the call returns 0 instead of 1.
    kassen.turn = 0;
    kassen.tukejiro_sen = 1;
    Koujousen_Turn_Next();
    EXPECT_EQ(siji_sentaku.bar_open[2], 2);
    EXPECT_EQ(siji_sentaku.bar_open[3], 2);
    kassen.gamen_nasi = 1;
    EXPECT_EQ(Koujousen_Turn_Next(), 0);
}

// The first draw is the soldier roll and the second the strength roll. The soldier ratio is 10 ×
// attacker fighting soldiers / (defender + 1), masked to 0xFF. 1000 against 99 gives 100 and
// passes at draw 0, 199 gives 50 and fails, and 2560 gives 256, which masks to 0. The castle's
// strength of 1501 fails because 3000 is less than twice that. Side 1 never gets an offer.
TEST_F(TurnTest, SubordinationOfferNeedsEveryCondition) {
    static_assert(kJuuzokuHiritsuMask == 0xFF);
    // Side 1's commander is of house 2, whose main castle becomes the besieged castle 2.
    struct Case {
        const char* what;
        int step;  // the condition that fails (0: none)
        std::vector<int> draws;
        int want;
    };
    const Case cases[] = {
        {"all hold", 0, {0, 99}, 1},
        {"the attacker leads a house", 1, {}, 0},
        {"not the house's main castle", 2, {}, 0},
        {"the soldier roll fails", 3, {0}, 0},
        {"a ratio of 256 counts as 0", 6, {0}, 0},
        {"the strength roll fails", 4, {0, 8}, 0},  // 58 below 20 x 3,000 / 1,001 = 59
        {"strength below twice", 5, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        Again();
        daimyouk_table[kMamori].main_castle = kSiro;
        Butai(0, 0, 11, 1000);
        Butai(1, 0, 21, 99);  // 10 x 1,000 / 100 = 100
        kassen.soudaisyou[1] = 21;
        Fixture_Strength(0, 3000);
        Fixture_Strength(kSiro, 1000);
        Fixture_Strength(3, 0);
        Fixture_Strength(4, 0);
        siro_table[1].house = -1;
        if (c.step == 1)
            Fixture_Kankei(kSeme, 100, KANKEI_MEISYU, 0);
        if (c.step == 2)
            daimyouk_table[kMamori].main_castle = 3;
        if (c.step == 3)
            kassen.side[1].butai[0].sentou_heisuu = 199;  // 10,000 / 200 = 50
        if (c.step == 6)
            kassen.side[0].butai[0].sentou_heisuu = 2560;  // 25,600 / 100 = 256
        if (c.step == 5)
            Fixture_Strength(kSiro, 1501);
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(Koujousen_JuuzokuMousikomi_Check(0), c.want) << c.what;
    }
    EXPECT_EQ(Koujousen_JuuzokuMousikomi_Check(1), 0);
}

}  // namespace
