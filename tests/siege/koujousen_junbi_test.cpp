// The set-up of a shown siege: the sides completed and the first sub-state.
#include "siege/koujousen_junbi.h"

#include <gtest/gtest.h>

#include "core/gamen_work.h"
#include "platform/random.h"
#include "support/koujousen_world.h"

namespace {

// The two stubs are installed as kassen_engun_kettei to script whether a relief army comes:
// Engun_Ari answers 1 and Engun_Nasi answers 0.
class JunbiTest : public KoujousenWorld {
protected:
    static int Engun_Ari(int16_t) { return 1; }
    static int Engun_Nasi(int16_t) { return 0; }
};

TEST_F(JunbiTest, FirstSubStateAndTheSidesFormed) {
    struct Case {
        const char* what;
        bool mamori;     // the player defends castle 2
        bool fort;       // castle 2 is the attacker's, with an enemy fort before it
        bool abandoned;  // castle 2 abandoned at level 0
        bool engun;
        int8_t sub;
        int8_t step;
    };
    const Case cases[] = {
        {"the player attacks", false, false, false, false, SUB_KOUJOUSEN_MAE, 0},
        {"the player defends", true, false, false, false, SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_HANTEI},
        {"a fight at the fort", false, true, false, false, SUB_KOUJOUSEN_RINJI, KOUJOU_STEP_RINJI_HANTEI},
        {"abandoned, a relief army", false, false, true, true, SUB_KOUJOUSEN_JIDOU, 0},
        {"abandoned: opened at once", false, false, true, false, SUB_KOUJOUSEN_YASEN_GO, KOUJOU_STEP_KAIJOU},
    };
    for (const Case& c : cases) {
        // Again runs before each case, and the fixed seed makes the random last turn repeatable;
        // only its range, 3 to 8, is checked.
        Again();
        plat::rand_seed(3);
        // Whether a relief army comes is scripted.
        koujousen_calls.kassen_engun_kettei = c.engun ? Engun_Ari : Engun_Nasi;
        // Unit 0's fighting soldiers start at 0, so the later check shows the run setting them in
        // every case where the player does not defend.
        Butai(0, 0, 11, 2000).sentou_heisuu = 0;
        // The step is cleared first, so a step of 0 after the run is not one left over.
        sys_joutai.meirei_bangou = 0;
        if (c.mamori) {
            sys_joutai.player_house = kMamori;
            kassen.sikou_kougeki = 1;
            kassen.kougeki_ke = kSeme;
            kassen.bougyo_ke = kMamori;
        }
        if (c.fort) {
            siro_table[kSiro].house = kSeme;
            siro_table[kSiro].siege_fort_level = 4;
            siro_table[kSiro].siege_fort_house = kMamori;
        }
        // An abandoned castle at level 0 either waits for the scripted relief army or, without
        // one, opens at once.
        if (c.abandoned) {
            siro_table[kSiro].abandoned = 1;
            siro_table[kSiro].level = 0;
        }
        Koujousen_Junbi_Run();
        EXPECT_EQ(sys_joutai.sub_state, c.sub) << c.what;
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step) << c.what;
        EXPECT_EQ(kassen.tukejiro_sen, c.fort ? 1 : 0) << c.what;
        EXPECT_GE(kassen.saisyuu_turn, 3) << c.what;
        EXPECT_LE(kassen.saisyuu_turn, 8) << c.what;
        // The defenders' list is side 0 when the player defends and side 1 otherwise, and it must
        // end with the garrison.
        const int bougyo = c.mamori ? 0 : 1;
        const int n = kassen.butai_kazu[bougyo];
        ASSERT_GE(n, 1) << c.what;
        EXPECT_EQ(kassen.side[bougyo].butai[n - 1].busyo, kKassenSyubihei)
            << c.what << ": the garrison comes last";
        if (!c.fort && !c.mamori) {
            EXPECT_EQ(n, 4) << c.what << ": three generals of the castle and the garrison";
        }
        if (!c.mamori) {
            EXPECT_EQ(kassen.side[0].butai[0].sentou_heisuu, (60 + 100) * 10) << c.what;
        }
        // A castle opened at once also sets dialog phase 16 and totugeki mode 2.
        if (c.sub == SUB_KOUJOUSEN_YASEN_GO) {
            EXPECT_EQ(gamen_work.dialog_phase, 16) << c.what;
            EXPECT_EQ(map_gamen.totugeki_mode, 2) << c.what;
        }
    }
}

}  // namespace
