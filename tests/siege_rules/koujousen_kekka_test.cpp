// The end check of a siege, its outcome code, the negotiation test and the retreat results.
#include "siege_rules/koujousen_kekka.h"

#include <gtest/gtest.h>

#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/siji_kouho.h"
#include "siege_rules/koujousen_taikyaku.h"
#include "support/koujousen_world.h"

namespace {

// Each test starts with two units per side, generals 11 and 21 as the commanders, on turn 1 of 5.
class KekkaTest : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        Sides();
    }
    static void Sides() {
        Butai(0, 0, 11);
        Butai(0, 1, 12);
        Butai(1, 0, 21);
        Butai(1, 1, 24);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = 21;
        kassen.turn = 1;
        kassen.saisyuu_turn = 5;
    }
    // Plugged into koujousen_calls.kassen_engun_kettei to answer, for any castle, that a relief
    // army comes (1) or does not (0).
    static int Engun_Ari(int16_t) { return 1; }
    static int Engun_Nasi(int16_t) { return 0; }
};

// What a test sets before the end check.
enum Jouken : unsigned {
    // Bit values, so one case can combine several conditions.
    SAISYUU = 1,      // the last turn
    SEME_OUT = 2,     // side 0 all routed
    MAMORI_OUT = 4,   // side 1 all routed
    LEVEL0 = 8,       // the castle's level 0
    HYOUROU0 = 16,    // its provisions 0
    TUKEJIRO = 32,    // action 4, no relief army
    TUKEJIRO_E = 64,  // action 4, a relief army comes
    TAIKYAKU = 128,   // action 5
    FORT = 256,       // a fight at the fort (fort level 3)
};

// The rout flags mark units 0 and 1 of a side, the two that Sides adds. TUKEJIRO and TUKEJIRO_E
// set the same action 4 and differ only in the relief hook a test plugs in. When TAIKYAKU is also
// set, action 5 overrides.
void Jouken_Set(unsigned j) {
    if (j & SAISYUU)
        kassen.turn = kassen.saisyuu_turn;
    if (j & SEME_OUT)
        kassen.side[0].butai[0].haisou = kassen.side[0].butai[1].haisou = 1;
    if (j & MAMORI_OUT)
        kassen.side[1].butai[0].haisou = kassen.side[1].butai[1].haisou = 1;
    if (j & LEVEL0)
        siro_table[2].level = 0;
    if (j & HYOUROU0)
        siro_table[2].provisions = 0;
    if (j & (TUKEJIRO | TUKEJIRO_E))
        kassen.koujousen_koudou = 4;
    if (j & TAIKYAKU)
        kassen.koujousen_koudou = 5;
    if (j & FORT) {
        kassen.tukejiro_sen = 1;
        siro_table[2].siege_fort_level = 3;
    }
}

// The step is 'T' for a rout of the defenders or fallen walls, 'S' for starving, and 'R' in the
// other rows. The rows show a defenders' rout taken before the last turn, a retreat before that
// rout, walls before starving, and starving at a fort counted as 'T'.
TEST_F(KekkaTest, EndCheckPicksTheFlagByTheAttackersPriority) {
    struct Case {
        const char* what;
        unsigned jouken;
        uint8_t ends;
        int8_t step;  // 'F' for the relief army's sub-state
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0},
        {"last turn", SAISYUU, 1, 'R'},
        {"defenders out before the last turn", SAISYUU | MAMORI_OUT, 1, 'T'},
        {"retreat before a rout of the defenders", TAIKYAKU | MAMORI_OUT, 1, 'R'},
        {"attackers out", SEME_OUT, 1, 'R'},
        {"walls down", LEVEL0, 1, 'T'},
        {"starved", HYOUROU0, 1, 'S'},
        {"starved at the fort", HYOUROU0 | FORT, 1, 'T'},
        {"walls before the starving", LEVEL0 | HYOUROU0, 1, 'T'},
        {"fort ordered, no relief", TUKEJIRO, 1, 'R'},
        {"fort ordered, relief", TUKEJIRO_E, 1, 'F'},
    };
    for (const Case& c : cases) {
        Again();
        koujousen_calls.kassen_engun_kettei = c.jouken & TUKEJIRO_E ? Engun_Ari : Engun_Nasi;
        Jouken_Set(c.jouken);
        // Preset so that any change by the check shows. With a relief army the sub-state becomes
        // 'F' and the step is not checked.
        sys_joutai.sub_state = SUB_KOUJOUSEN_TUGI;
        sys_joutai.meirei_bangou = 0;
        EXPECT_EQ(Koujousen_Syuuryou_Check(0), c.ends) << c.what;
        if (c.step == 'F') {
            EXPECT_EQ(sys_joutai.sub_state, 'F') << c.what;
        } else {
            EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_TUGI) << c.what;
            EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << c.what;
        }
    }
}

// Here side 1 attacks and the houses are swapped. The rows show the conditions taken as a chain in
// which only the first that holds sets the step.
TEST_F(KekkaTest, EndCheckForTheDefendingPlayer) {
    struct Case {
        const char* what;
        unsigned jouken;
        uint8_t ends;
        int8_t step;
    };
    // Side 1 attacks: a rout of side 0 (the castle) comes as 'T', of side 1 as 'R'.
    const Case cases[] = {
        {"both out: the castle's side counts first", SEME_OUT | MAMORI_OUT, 1, 'T'},
        {"attackers (side 1) out", MAMORI_OUT, 1, 'R'},
        {"castle's side out", SEME_OUT, 1, 'T'},
        {"only the first of the chain: walls", LEVEL0 | HYOUROU0 | TAIKYAKU, 1, 'T'},
        {"starved before the retreat", HYOUROU0 | TAIKYAKU, 1, 'S'},
        {"fort ordered, nobody to send", TUKEJIRO, 1, 'R'},
        {"retreat", TAIKYAKU, 1, 'R'},
    };
    for (const Case& c : cases) {
        Again();
        kassen.sikou_kougeki = 1;
        kassen.kougeki_ke = kMamori;
        kassen.bougyo_ke = kSeme;
        daimyouk_table[kSeme].money = 0;  // the player cannot pay a relief army
        Jouken_Set(c.jouken);
        sys_joutai.meirei_bangou = 0;
        EXPECT_EQ(Koujousen_Syuuryou_Check(1), c.ends) << c.what;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << c.what;
    }
}

// The dialog phase code depends on the action as well as the step. Assault (1) against stratagem
// (3) gives 2 or 3 for a rout and 4 or 5 for fallen walls. Starving gives 16 with step 'S' and 6
// or 7 with 'R'. Action 4 gives 8 or 99, retreat gives 9, an accepted surrender 15 and a destroyed
// fort 25.
TEST_F(KekkaTest, OutcomeCodes) {
    struct Case {
        const char* what;
        unsigned jouken;
        uint8_t koudou;
        int8_t step;
        uint8_t syounin;
        uint8_t want;
    };
    const Case cases[] = {
        {"last turn", SAISYUU, 1, 'R', 0, 1},
        {"wiped out by the assault", MAMORI_OUT, 1, 'T', 0, 2},
        {"wiped out by the stratagem", MAMORI_OUT, 3, 'T', 0, 3},
        {"walls down by the assault", LEVEL0, 1, 'T', 0, 4},
        {"walls down by the stratagem", LEVEL0, 3, 'T', 0, 5},
        {"starved by the encirclement", HYOUROU0, 2, 'S', 0, 16},
        {"starved by the stratagem, held", HYOUROU0, 3, 'R', 0, 7},
        {"starved, encircled, held", HYOUROU0, 2, 'R', 0, 6},
        {"fort built", 0, 4, 'R', 0, 8},
        {"fort not built", 0, 4, 'T', 0, 99},
        {"retreat", 0, 5, 'R', 0, 9},
        {"surrender accepted", 0, 1, 'R', 1, 15},
        {"fort destroyed", FORT, 2, 'T', 0, 25},
    };
    for (const Case& c : cases) {
        Again();
        Jouken_Set(c.jouken);
        // FORT sets the fort level to 3; zeroing it afterwards makes the fort count as destroyed.
        if (c.jouken & FORT)
            siro_table[2].siege_fort_level = 0;
        kassen.koujousen_koudou = c.koudou;
        sys_joutai.meirei_bangou = c.step;
        siji_sagyou.kousan_syounin = c.syounin;
        gamen_work.dialog_phase = 0;
        Koujousen_Kekka_Hantei(0);
        EXPECT_EQ(gamen_work.dialog_phase, c.want) << c.what;
    }
}

TEST_F(KekkaTest, AbandonedCastleOpensAndTheFortIsBuiltOnce) {
    // An abandoned castle under assault gets the same code 16 as the encirclement's starving, and
    // the step turns from 'R' to 'S'.
    siro_table[2].abandoned = 1;
    kassen.koujousen_koudou = 1;
    sys_joutai.meirei_bangou = 'R';
    Koujousen_Kekka_Hantei(0);
    EXPECT_EQ(gamen_work.dialog_phase, 16);
    EXPECT_EQ(sys_joutai.meirei_bangou, 'S');

    Again();
    kassen.koujousen_koudou = 4;
    sys_joutai.meirei_bangou = 'R';
    Koujousen_Kekka_Hantei(0);
    // Judged twice, the fort order still leaves level 2, so the second judgement does not build
    // again.
    Koujousen_Kekka_Hantei(0);
    EXPECT_EQ(gamen_work.dialog_phase, 8);
    EXPECT_EQ(siro_table[2].siege_fort_level, 2) << "built once over two judgements";
}

TEST_F(KekkaTest, NegotiationAndTheNeighbourTest) {
    struct Case {
        const char* what;
        uint8_t s;
        int16_t commander;
        uint8_t totugeki;
        int side_units;
        int want;
    };
    // Castle 2's neighbours: 0 and 1 (house 1), 3 (house 2), 4 (group 7).
    const Case cases[] = {
        {"a friend next door", 0, kMamoriTousyu, 0, 2, 1},
        {"offered once", 0, kMamoriTousyu, 2, 2, 0},
        {"one defending unit", 0, kMamoriTousyu, 0, 1, 0},
        {"the group next door", 0, kGroupMember, 0, 2, 1},
        {"defending player", 1, kMamoriTousyu, 0, 2, 1},
        {"defending player, one unit", 1, kMamoriTousyu, 0, 1, 0},
    };
    // Koujousen_Kousyou_Check gives 0 when totugeki_mode is 2 or when the side opposite s has one
    // unit. A friendly house or group castle next door gives 1.
    for (const Case& c : cases) {
        Again();
        kassen.soudaisyou[1] = c.commander;
        map_gamen.totugeki_mode = c.totugeki;
        kassen.butai_kazu[c.s == 0 ? 1 : 0] = static_cast<uint8_t>(c.side_units);
        EXPECT_EQ(Koujousen_Kousyou_Check(c.s), c.want) << c.what;
    }
    // Without a house or group a commander has no friend: for s 1 plainly 0, for s 0 a coin flip.
    Again();
    // With kKassenSyubihei as commander and castle 5 outside any group, no neighbour counts as
    // friendly.
    kassen.soudaisyou[1] = kKassenSyubihei;
    siro_table[5].group = -1;
    EXPECT_EQ(Koujousen_RinsetuMikata_Check(1), 0);
    {
        // One scripted draw, 3, decides the coin flip for s 0 and gives 0.
        ScriptedDraws draws({3});
        EXPECT_EQ(Koujousen_RinsetuMikata_Check(0), 0);
    }
}

// Units 0 and 1 and a garrison unit have fallen. General 24 is already listed, so Add appends only
// 21 and leaves out both the garrison unit and the duplicate.
TEST_F(KekkaTest, RetreatResultsTakeTheFallenGeneralsOnce) {
    Butai(1, 2, kKassenSyubihei).zenmetu = 1;
    kassen.side[1].butai[0].zenmetu = 1;
    siji_kouho.general_count = 1;
    siji_kouho.generals[0] = 24;
    kassen.side[1].butai[1].zenmetu = 1;
    Koujousen_UnmeiList_Add(0);
    // The ASSERT stops the test before entry 1 is read if it was not written.
    ASSERT_EQ(siji_kouho.general_count, 2);
    EXPECT_EQ(siji_kouho.generals[1], 21);
    EXPECT_EQ(siji_kouho.plot_target[1], 0);
}

// A castle that nobody but its garrison held, stormed or opened: the disposition of its generals
// reports nobody, whatever the turn's candidate generals left in the cells the report shares.
TEST_F(KekkaTest, AnEmptyCastleEndsWithAnEmptyRetreatReport) {
    struct Case {
        const char* end;
        void (*run)();
    };
    // Captureless lambdas convert to the plain function pointer held in Case.
    static const Case kCases[] = {
        {"stormed", [] { Koujousen_Haiboku_Syori(0); }},
        {"opened", [] { Koujousen_Taikyaku_Run(0); }},
    };
    for (const Case& c : kCases) {
        Again();
        // Moving these generals' residence to castle 3 and clearing the lord leaves the garrison
        // as the castle's only holder.
        for (int16_t g : {kYotugi, kByouki, kYoriki, kTaisyou, kTyuuton, kJousyu})
            busho_table[g].residence = 3;
        siro_table[kSiro].lord = -1;
        kassen_butai& syubihei = Butai(1, 0, kKassenSyubihei);
        // The garrison unit, side 1's only unit, is both routed and destroyed.
        syubihei.haisou = syubihei.zenmetu = 1;
        // Forty leftover candidates, ids 0 to 39, which both ends must clear to an empty report.
        siji_kouho.general_count = 40;
        for (int16_t i = 0; i < 40; ++i) {
            siji_kouho.generals[i] = i;
            siji_kouho.plot_target[i] = 0;
        }
        c.run();
        EXPECT_EQ(siji_kouho.general_count, 0) << c.end;
    }
}

}  // namespace
