// The logic steps of the siege's state machine: before the first turn, the choice of the action,
// after the action and one more assault.
#include "siege_rules/koujousen_step.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "support/koujousen_world.h"

namespace {

// One unit per side, commanders 11 and 21, turn 1 of 5. Static hooks script the computer's choice
// and the relief decision.
class StepTest : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        Butai(0, 0, 11);
        Butai(1, 0, 21);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = 21;
        kassen.saisyuu_turn = 5;
        kassen.turn = 1;
    }
    // Sikou copies sikou_choice into koujousen_koudou, so once installed as koujousen_sikou it
    // decides the computer's action.
    static inline uint8_t sikou_choice = 0;
    static void Sikou() { kassen.koujousen_koudou = sikou_choice; }
    static int Engun_Ari(int16_t) { return 1; }
    static int Engun_Nasi(int16_t) { return 0; }
};

// By default, the siege first goes to SUB_KOUJOUSEN_RINJI with KOUJOU_STEP_RINJI_HANTEI. With
// player_house kMamori and sikou_kougeki 1, it goes straight to SUB_KOUJOUSEN_TURN.
TEST_F(StepTest, BeforeTheFirstTurn) {
    Koujousen_Kaisi_Kettei();
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_RINJI);
    EXPECT_EQ(sys_joutai.meirei_bangou, KOUJOU_STEP_RINJI_HANTEI);
    sys_joutai.player_house = kMamori;
    kassen.sikou_kougeki = 1;
    Koujousen_Kaisi_Kettei();
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_TURN);
}

TEST_F(StepTest, ActionChoice) {
    struct Case {
        const char* what;
        uint8_t s;
        int8_t sub;
        uint8_t koudou;  // the player's action, or the computer's choice for s 1
        bool pending;
        int8_t sub_after;
        uint8_t koudou_after;
        int sound;
    };
    // Sounds 17, 18 and 19 go with assault, encirclement and stratagem; the fort, and any case
    // that stays in SUB_KOUJOUSEN_SENTAKU, return 0. A choice moves to SUB_KOUJOUSEN_KOUDOU and
    // resets siji_step, and a computer assault also resets kougeki_butai.
    const Case cases[] = {
        {"the player's assault", 0, SUB_KOUJOUSEN_SENTAKU, 1, false, SUB_KOUJOUSEN_KOUDOU, 1, 17},
        {"the player's stratagem", 0, SUB_KOUJOUSEN_SENTAKU, 3, false, SUB_KOUJOUSEN_KOUDOU, 3, 19},
        {"the player's fort is silent", 0, SUB_KOUJOUSEN_SENTAKU, 4, false, SUB_KOUJOUSEN_KOUDOU, 4, 0},
        {"nothing chosen yet", 0, SUB_KOUJOUSEN_SENTAKU, 0, false, SUB_KOUJOUSEN_SENTAKU, 0, 0},
        {"a change waits", 0, SUB_KOUJOUSEN_SENTAKU, 1, true, SUB_KOUJOUSEN_SENTAKU, 1, 0},
        {"the computer encircles", 1, SUB_KOUJOUSEN_SENTAKU, 2, false, SUB_KOUJOUSEN_KOUDOU, 2, 18},
        {"step 'E' always assaults", 1, SUB_KOUJOUSEN_KYOUSYUU, 2, false, SUB_KOUJOUSEN_KOUDOU, 1, 17},
    };
    koujousen_calls.koujousen_sikou = Sikou;
    for (const Case& c : cases) {
        kassen.sikou_kougeki = c.s;
        sys_joutai.sub_state = c.sub;
        sikou_choice = c.koudou;
        // The player's action is in koujousen_koudou before the call; for the computer it starts
        // at 0 and Sikou fills it.
        kassen.koujousen_koudou = c.s == 0 ? c.koudou : 0;
        gamen_kirikae.pending = c.pending ? 1 : 0;
        siji_sagyou.kougeki_butai = 3;
        siji_sagyou.siji_step = 5;
        EXPECT_EQ(Koujousen_Koudou_Sentaku(), c.sound) << c.what;
        EXPECT_EQ(sys_joutai.sub_state, c.sub_after) << c.what;
        EXPECT_EQ(kassen.koujousen_koudou, c.koudou_after) << c.what;
        if (c.sub_after == SUB_KOUJOUSEN_KOUDOU) {
            EXPECT_EQ(siji_sagyou.siji_step, 0) << c.what;
        }
        if (c.s == 1 && c.koudou_after == 1) {
            EXPECT_EQ(siji_sagyou.kougeki_butai, 0) << c.what;
        }
    }
}

TEST_F(StepTest, AfterTheAction) {
    struct Case {
        const char* what;
        uint8_t turn;
        uint8_t koudou;
        bool engun;
        bool gozume_totugeki;
        int8_t sub;
        int8_t step;
    };
    // The last turn, or action 5, ends with step 'R'. Turn 2 with a relief army goes to
    // SUB_KOUJOUSEN_JIDOU with dialog_phase reset. A return from a relief battle with
    // totugeki_mode 2 ends with 'S'.
    const Case cases[] = {
        {"next turn", 1, 1, false, false, SUB_KOUJOUSEN_TURN, 0},
        {"the last turn ends it", 5, 1, false, false, SUB_KOUJOUSEN_YASEN_GO, 'R'},
        {"retreat", 1, 5, false, false, SUB_KOUJOUSEN_YASEN_GO, 'R'},
        {"turn 2: a relief army", 2, 1, true, false, SUB_KOUJOUSEN_JIDOU, 0},
        {"turn 2: none", 2, 1, false, false, SUB_KOUJOUSEN_TURN, 0},
        {"back from a relief battle in the final stage", 1, 1, false, true, SUB_KOUJOUSEN_YASEN_GO, 'S'},
    };
    for (const Case& c : cases) {
        Again();
        // Whether a relief army comes is scripted.
        koujousen_calls.kassen_engun_kettei = c.engun ? Engun_Ari : Engun_Nasi;
        kassen.turn = c.turn;
        kassen.koujousen_koudou = c.koudou;
        kassen.gozume_sen = c.gozume_totugeki ? 1 : 0;
        map_gamen.totugeki_mode = c.gozume_totugeki ? 2 : 0;
        sys_joutai.sub_state = SUB_KOUJOUSEN_TUGI;
        sys_joutai.meirei_bangou = 0;
        gamen_work.dialog_phase = 7;
        siji_sagyou.busyo_kazu = c.engun ? 3 : 0;  // the relief army the computer house lists
        kassen.heisuu_goukei[1] = c.engun ? 900 : 0;
        Koujousen_TugiStep_Kettei();
        EXPECT_EQ(sys_joutai.sub_state, c.sub) << c.what;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << c.what;
        if (c.engun) {
            EXPECT_EQ(gamen_work.dialog_phase, 0) << c.what;
        }
    }
}

TEST_F(StepTest, OneMoreAssaultIsACoinForBattlesOfTheArmySlots) {
    struct Case {
        int8_t source;
        std::vector<int> draws;
        int8_t sub;
    };
    // For GUNSLOT battles one draw decides: 2 goes on to another action with sound 17, and 3 moves
    // to SUB_KOUJOUSEN_YASEN_GO. SYUTUJIN battles move there without a draw.
    const Case cases[] = {
        {BATTLE_SOURCE_GUNSLOT, {2}, SUB_KOUJOUSEN_KOUDOU},
        {BATTLE_SOURCE_GUNSLOT, {3}, SUB_KOUJOUSEN_YASEN_GO},
        {BATTLE_SOURCE_SYUTUJIN, {}, SUB_KOUJOUSEN_YASEN_GO},
    };
    for (const Case& c : cases) {
        sys_joutai.battle_source = c.source;
        sys_joutai.sub_state = SUB_KOUJOUSEN_KYOUSYUU;
        kassen.koujousen_koudou = 2;
        ScriptedDraws draws(c.draws);
        const int sound = Koujousen_Kyousyuu_Kettei();
        EXPECT_EQ(sys_joutai.sub_state, c.sub);
        EXPECT_EQ(sound, c.sub == SUB_KOUJOUSEN_KOUDOU ? 17 : 0);
    }
}

}  // namespace
