// The plots, subversions and betrayal work of a computer house carried out by the real executors,
// each on a world where it must succeed: the operand cells the house fills are the ones the
// executors read.
#include <gtest/gtest.h>

#include <functional>

#include "ai_phase/gunbi_sekai.h"
#include "ai_phase/sikou_huon.h"
#include "ai_phase/sikou_naiou.h"
#include "core/bushog.h"
#include "core/kuni.h"
#include "core/siro.h"

namespace {

class SikouBouryakuJikkouTest : public GunbiSekaiTest {
protected:
    // A house of overwhelming strength (castles 0 and 1 in province 0) with agent 10 (intellect 200) at
    // castle 1; province 1 next to it: castle 2 of house 2 (of a hostile bloc, strength 1000), castle 3
    // without an owner, castle 4 of house 2.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        // Puts the real executors back in place of the recorder that GunbiSekaiTest::SetUp
        // installs, so each case can check its effect on the tables rather than a recorded
        // command.
        Sikou_Calls_Reset();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 5);
        Fixture_Rinkoku(0, 1);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Castle(2, 1, kTeki);
        Fixture_Castle(3, 1, DAIMYOUK_NONE);
        Fixture_Castle(4, 1, kTeki);
        Fixture_Link(0, 1);
        Fixture_Link(1, 2);
        Fixture_Strength(0, 1000000);
        Fixture_Strength(1, 1000000);
        Fixture_Strength(2, 1000);
        Fixture_Strength(3, 100);
        Fixture_Strength(4, 1000);
        Hostile(kTeki);
        General(10, kJike, 1, 50, 200);
        Fixture_Gunbi_Kouho({10});
        // The territory lists are built from the castles as they stand, so this comes after every
        // castle is placed.
        Lists();
    }
};

TEST_F(SikouBouryakuJikkouTest, EachCommandSucceeds) {
    // A case is its addition to the base world, the sub-decision run for house 1, and a check of
    // the change the executor must have made.
    const struct {
        const char* name;
        std::function<void()> world;
        std::function<void(int8_t)> run;
        std::function<bool()> done;
    } cases[] = {
        {"castle lord subverted with his group",
         [] {
             Fixture_Group(40, BUSHOG_LORD, kTeki, 20);
             bushog_table[40].main_castle = 2;
             siro_table[2].group = 40;
             siro_table[2].lord = 20;
             Fixture_General(20, kTeki, 40).residence = 2;
         },
         Sikou_Tyouryaku, [] { return busho_table[20].house == kJike && siro_table[2].house == kJike; }},
        {"commander subverted at the offered stipend",
         [] {
             // Gives castle 3 to house 3 for this case only; the base world leaves it without an
             // owner.
             Fixture_Castle(3, 1, kTasya);
             busho& b = Fixture_General(21, kTasya);
             b.serving_castle = 3;
             b.fixed_class = 0;
             b.stipend = 3000;
             b.valour = b.leadership = b.strategy = b.politics = 60;
         },
         Sikou_Tyouryaku, [] { return busho_table[21].house == kJike && busho_table[21].stipend == 4000; }},
        {"masterless general won over",
         [] {
             Fixture_Group(41, BUSHOG_LORD, DAIMYOUK_NONE, 22);
             busho& b = Fixture_General(22, DAIMYOUK_NONE, 41);
             b.residence = 3;
         },
         Sikou_Naiou, [] { return Sikou_NaiouBusyo_Check(kJike, 22) == 1; }},
        {"listed general worked on further",
         [] {
             Fixture_Group(41, BUSHOG_LORD, DAIMYOUK_NONE, 22);
             busho& b = Fixture_General(22, DAIMYOUK_NONE, 41);
             b.residence = 3;
             // The house already lists general 22 at 20 turns, so the check of more than 20 shows
             // the count went on.
             Fixture_Naiou(kJike, 22, 20);
         },
         Sikou_Naiou, [] { return daimyouk_table[kJike].naiou[0].turns > 20; }},
        {"castle plot carried out",
         [] {
             Keikaku().target_castles[0] = 4;
             siro_table[4].level = 2;
         },
         Sikou_SiroBouryaku, [] { return siro_table[4].plot_done == 1 && busho_table[10].acted == 1; }},
        {"province stirred up",
         [] {
             // Both castles of province 1 start at support 90, so the check sees castle 2 drop
             // below that.
             siro_table[3].support = 90;
             siro_table[2].support = 90;
         },
         Sikou_Huon, [] { return kuni_table[1].unrest == 1 && siro_table[2].support < 90; }},
    };
    for (const auto& c : cases) {
        // Each case starts from the base world again, so nothing one case adds carries into the
        // next.
        SetUp();
        c.world();
        // Rebuilt because the case may have added or re-owned castles since the lists were last
        // made.
        Lists();
        // Taken before the run so the check below can show the command was paid from the share.
        const uint32_t share = Keikaku().armaments_budget;
        c.run(kJike);
        EXPECT_TRUE(c.done()) << c.name;
        EXPECT_LT(Keikaku().armaments_budget, share) << c.name;
        // The purse set in the base world holds 100000, so any payment brings the money below it.
        EXPECT_LT(daimyouk_table[kJike].money, 100000) << c.name;
        // Sikou_Calls_Reset runs here as well, leaving the real executors in place for the next
        // case.
        TearDown();
    }
}

}  // namespace
