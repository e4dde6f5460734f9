// Retirement on small worlds: who asks and with which chance, what a computer house decides and
// pays, the raise, and the player's two questions answered through the message window's state.
#include "update/busyo_inkyo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/mes_joutai.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_busyo.h"
#include "update/kousin_mes.h"
#include "update_rules/busyo_taijou.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

// An able old general of the house: y years past birth, life span 70, abilities 90, 80, 70, 70.
busho& Asker(int16_t general, int8_t house, int y = 50) {
    busho& b = Fixture_General(general, house);
    b.birth_year = static_cast<uint16_t>(FIXTURE_YEAR - y);
    b.life_span = 70;
    b.fixed_class = -1;
    b.rank = 1;
    b.valour = 90;
    b.leadership = 80;
    b.strategy = 70;
    b.politics = 70;
    b.loyalty = 80;
    b.loyalty_ceiling = 90;
    b.stipend = 3'000;
    return b;
}

// A state whose first draw is d.
uint32_t Draw_Is(int d) {
    return Fixture_Ransuu_Sagasu(1, [d](const int* x) { return x[0] == d; });
}

class BusyoInkyoTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.sub_state = 0;
        sys_joutai.news_pause = 0;
        sys_joutai.player_house = 1;
        Fixture_House(1, 1, 0);
        Fixture_Castle(0, 0, 1, 1);
        Fixture_General(1, 1, BUSHOG_NONE, MIBUN_TOUSYU);
    }
    void TearDown() override { plat::headless::reset(); }
};

// Who never asks (and draws nothing): under 40 by the traditional count, no helped ability of 90,
// a helped total of 300 or less, the head, an heir. At 50 years past birth with life span 70 the
// chance is 80 in 32,768.
TEST_F(BusyoInkyoTest, WhoAsks) {
    struct kibou_case {
        const char* name;
        void (*setup)(busho&);
        int draw;  // -1: no draw
        bool asks;
    };
    const kibou_case cases[] = {
        {"age 39", [](busho& b) { b.birth_year = FIXTURE_YEAR - 38; }, -1, false},
        {"no ability of 90",
         [](busho& b) {
             b.valour = 89;
             b.leadership = 89;
             b.strategy = 89;
             b.politics = 89;
         },
         -1, false},
        {"total 300",
         [](busho& b) {
             b.leadership = 70;
             b.strategy = 70;
             b.politics = 70;
         },
         -1, false},
        {"head", [](busho&) { daimyouk_table[1].head = 5; }, -1, false},
        {"heir", [](busho&) { Fixture_Heir(1, 5); }, -1, false},
        {"special kind", [](busho& b) { b.fixed_class = 0; }, -1, false},
        {"draw 79", [](busho&) {}, 79, true},
        {"draw 80", [](busho&) {}, 80, false},
        {"age 40", [](busho& b) { b.birth_year = FIXTURE_YEAR - 39; }, 0, true},
    };
    for (const kibou_case& c : cases) {
        SCOPED_TRACE(c.name);
        daimyouk_table[1].head = 1;
        std::memset(daimyouk_table[1].heirs, 0xFF, sizeof daimyouk_table[1].heirs);
        busho& b = Asker(5, 1);
        c.setup(b);
        const uint32_t state = Draw_Is(c.draw < 0 ? 0 : c.draw);
        plat::rand_set_state(state);
        EXPECT_EQ(Busyo_InkyoKibou_Check(1, 5), c.asks);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draw < 0 ? 0 : 1);
    }
}

// A computer house keeps an asking general when it is short of generals (fewer records outside
// the outside vassals than a third of its castles plus 3), when he is above its average, or when
// he has not outlived his span; with no record outside the outside vassals there is no average.
TEST_F(BusyoInkyoTest, ComputerHouseDecision) {
    struct handan_case {
        const char* name;
        int others;   // other records of the house (besides its head), each of ability total 4 x 60 + 1
        int castles;  // castles of the house
        int y;        // the asker's years since birth (life span 70)
        bool tozama;  // the asker and every other record in an outside-vassal group
        uint8_t decision;
    };
    const handan_case cases[] = {
        {"short of generals", 1, 3, 80, false, INKYO_HIKITOME},  // 3 records < 3 / 3 + 3
        {"enough, above average", 2, 3, 80, false, INKYO_HIKITOME},
        {"enough, not outlived", 2, 3, 60, false, INKYO_HIKITOME},
        {"outlived and weak", 2, 3, 71, false, INKYO_YURUSU},
        // No record outside the outside vassals: short of generals before any average is taken.
        {"all outside vassals", 2, 3, 71, true, INKYO_HIKITOME},
    };
    for (const handan_case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        Fixture_House(2, 20, 10);
        for (int i = 0; i < c.castles; ++i)
            Fixture_Castle(static_cast<int16_t>(10 + i), 0, 2, 20);
        Fixture_General(20, 2, BUSHOG_NONE, MIBUN_TOUSYU);
        busho& asker = Asker(21, 2, c.y);
        const bool weak = std::string(c.name) != "enough, above average";
        if (weak)
            asker.valour = asker.leadership = asker.strategy = asker.politics = 30;
        for (int i = 0; i < c.others; ++i) {
            busho& o = Fixture_General(static_cast<int16_t>(22 + i), 2);
            o.rank = 1;
            o.valour = o.leadership = o.strategy = o.politics = 60;
        }
        if (c.tozama) {
            Fixture_Group(7, BUSHOG_TOZAMA, 2, 21);
            for (int16_t g = 20; g < 22 + c.others; ++g)
                busho_table[g].group = 7;
        }
        EXPECT_EQ(Busyo_Inkyo_Handan(21), c.decision);
    }
}

// The raise: half the stipend rounded up to a thousand, 5,000 from a stipend of 25,000 on.
TEST_F(BusyoInkyoTest, Raise) {
    struct kazou_case {
        int32_t stipend;
        uint32_t raise;
    };
    for (const kazou_case& c :
         {kazou_case{3'000, 2'000}, kazou_case{24'999, 13'000}, kazou_case{25'000, 5'000},
          kazou_case{2'000, 1'000}, kazou_case{0, 0}, kazou_case{900'000, 5'000}}) {
        Asker(5, 1).stipend = c.stipend;
        EXPECT_EQ(Busyo_InkyoKazou_Get(5), c.raise) << c.stipend;
    }
}

// A computer house short of generals keeps its asker: the raise paid, loyalty +10 and target +5,
// each at most 255; nothing is shown.
TEST_F(BusyoInkyoTest, ComputerHouseKeepsAndPays) {
    Fixture_House(2, 20, 10);
    Fixture_Castle(10, 0, 2, 20);
    Fixture_General(20, 2, BUSHOG_NONE, MIBUN_TOUSYU);
    busho& b = Asker(21, 2);
    b.loyalty = 250;
    b.loyalty_ceiling = 100;
    plat::rand_set_state(Draw_Is(10));
    Take_Inkyo_Exec();
    EXPECT_EQ(b.stipend, 5'000);
    EXPECT_EQ(b.loyalty, 255);
    EXPECT_EQ(b.loyalty_ceiling, 105);
}

// The player is asked: No lets the general go without a price; Yes names the raise, and a second
// Yes keeps him with it, a second No lets him go. The raise the player pays is not capped.
TEST_F(BusyoInkyoTest, ThePlayersQuestions) {
    struct answer_case {
        uint8_t first, second;  // 0: not asked
        uint8_t successor;      // the successor rule
        int32_t stipend_after;  // -1: a relative's
        const char* message;    // its beginning
    };
    const answer_case cases[] = {
        {MES_KOTAE_IIE, 0, KEISYOU_NASI, 3'000, "老将 甲は、隠居いたしました"},
        {MES_KOTAE_HAI, MES_KOTAE_IIE, KEISYOU_NASI, 3'000, "老将 甲は、隠居いたしました"},
        {MES_KOTAE_HAI, MES_KOTAE_HAI, KEISYOU_NASI, 5'000,
         "老将 甲は、殿に感謝しております　隠居をとりやめ、老骨に鞭打ちもう一働き致すと申しております"},
        {MES_KOTAE_IIE, 0, KEISYOU_RANDOM, -1, "老将 甲は、隠居いたしました　後継ぎとして、縁者の"},
    };
    for (const answer_case& c : cases) {
        SCOPED_TRACE(c.message);
        rule_settei.successor = c.successor;
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        busho& b = Asker(5, 1);
        b.serving_castle = 0;
        std::memset(b.family_name, 0, sizeof b.family_name);
        std::memset(b.given_name, 0, sizeof b.given_name);
        std::memcpy(b.family_name, "老将", 4);
        std::memcpy(b.given_name, "甲", 2);
        plat::rand_set_state(Draw_Is(0));
        EXPECT_EQ(Kousin_Busyo_Inkyo_Run(), 0);
        EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
        plat::headless::advance_ms(32);
        EXPECT_EQ(Kousin_Busyo_Inkyo_Run(), 0);  // unanswered
        mes_joutai.answer = c.first;
        EXPECT_EQ(Kousin_Busyo_Inkyo_Run(), 0);
        if (c.second != 0) {
            EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);  // the raise named
            EXPECT_EQ(b.stipend, 3'000);
            mes_joutai.answer = c.second;
            EXPECT_EQ(Kousin_Busyo_Inkyo_Run(), 0);
        }
        EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_JIKAN);
        if (c.stipend_after >= 0) {
            EXPECT_EQ(b.stipend, c.stipend_after);
            EXPECT_EQ(b.dead, c.stipend_after == 3'000 ? 1 : 0);
        }
        uint8_t done = 0;
        for (int frame = 0; frame < 10 && done == 0; ++frame) {
            done = Kousin_Busyo_Inkyo_Run();
            if (kousin_mes[0] != '\0' && done == 0) {
                const std::string text = kousin_mes;
                EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
                // The relative is named after the one who retired.
                if (c.stipend_after < 0) {
                    EXPECT_GT(text.size(), std::string(c.message).size() + 10);
                }
            }
            plat::headless::advance_ms(32);
        }
        EXPECT_EQ(done, 1);
    }
    // A raise past any cap is paid in full.
    busho& b = Asker(5, 1);
    b.stipend = 1'500'000;
    EXPECT_FALSE(Busyo_Inkyo_Exec(5, INKYO_HIKITOME, 5'000));
    EXPECT_EQ(b.stipend, 1'505'000);
}

}  // namespace
