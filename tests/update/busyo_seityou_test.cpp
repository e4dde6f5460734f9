// Growth, ageing, loyalty and pay on small worlds: levels and their cap by age, growth and decline
// by turn, the stipend's pull on the loyalty target and the player's discontented generals, the
// stationed general's loss, the senior generals' pay.
#include "update_rules/busyo_seityou.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/test_display.h"
#include "update/kousin_busyo.h"

namespace {

// y years since birth.
busho& General(int16_t general, int8_t house, int y) {
    busho& b = Fixture_General(general, house);
    b.birth_year = static_cast<uint16_t>(FIXTURE_YEAR - y);
    b.life_span = 90;
    b.decline_age = 90;
    b.rank = 1;
    return b;
}

class BusyoSeityouTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Fixture_World_Reset();
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.player_house = 1;
        sys.turn = 1;
    }
    void TearDown() override { plat::headless::reset(); }

    // Sub-step 5's decisions (its first call); the discontented listed.
    static std::vector<int16_t> Fuman() {
        sys_joutai.meirei_bangou = 0;
        Kousin_Jiken_Reset(busyo_jiken);
        Kousin_Busyo_Fuman_Run();
        return std::vector<int16_t>(busyo_jiken.list, busyo_jiken.list + busyo_jiken.count);
    }
};

// With decline age 40 the level cap is 10 up to 43 years, 9 at 44, 8 at 46, 1 from 67; a general
// of a special kind keeps his level.
TEST_F(BusyoSeityouTest, LevelCapByAge) {
    struct cap_case {
        int y;
        uint8_t level;
    };
    for (const cap_case& c : {cap_case{43, 10}, cap_case{44, 9}, cap_case{45, 9}, cap_case{46, 8},
                              cap_case{66, 2}, cap_case{67, 1}, cap_case{90, 1}}) {
        SCOPED_TRACE(c.y);
        busho& b = General(5, 1, c.y);
        b.decline_age = 40;
        b.rank = 10;
        b.experience = 5000;
        busho& special = General(6, 1, c.y);
        special.decline_age = 40;
        special.rank = 10;
        special.experience = 5000;
        special.fixed_class = 1;
        Busyo_Seityou_Rouka();
        EXPECT_EQ(b.rank, c.level);
        EXPECT_EQ(Busyo_LevelJougen_Get(c.y, 40), c.level);
        EXPECT_EQ(special.rank, 10);
    }
}

// Experience: 3 a turn, 2 while absent; a level once the experience passes 100 x the level, one a
// turn at most.
TEST_F(BusyoSeityouTest, ExperienceAndLevel) {
    busho& b = General(5, 1, 20);
    b.experience = 250;
    b.rank = 2;
    Busyo_Seityou_Rouka();
    EXPECT_EQ(b.experience, 253);
    EXPECT_EQ(b.rank, 3);
    Busyo_Seityou_Rouka();
    EXPECT_EQ(b.rank, 3);
    b.experience = 298;
    Busyo_Seityou_Rouka();
    EXPECT_EQ(b.experience, 301);
    EXPECT_EQ(b.rank, 4);
    b.absent = 1;
    b.experience = 65'534;
    Busyo_Seityou_Rouka();
    EXPECT_EQ(b.experience, 65'535);
    EXPECT_EQ(b.rank, 5);
}

// Growth at the first turn of a year: an absent general whatever his age, a present one while his
// life span exceeds his years by more than 10; none of a special kind, none in other turns.
TEST_F(BusyoSeityouTest, GrowthAtTheYearsStart) {
    struct growth_case {
        int y;
        uint8_t life;
        uint8_t absent;
        int8_t special;
        uint8_t turn;
        int grown;
    };
    const growth_case cases[] = {
        {80, 50, 1, -1, 0, 1}, {30, 41, 0, -1, 0, 1}, {30, 40, 0, -1, 0, 0},
        {20, 90, 0, 2, 0, 0},  {20, 90, 0, -1, 1, 0}, {20, 90, 1, -1, 3, 0},
    };
    for (const growth_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " life " << int{c.life} << " turn " << int{c.turn});
        sys.turn = c.turn;
        busho& b = General(5, 1, c.y);
        b.life_span = c.life;
        b.decline_age = 99;
        b.absent = c.absent;
        b.fixed_class = c.special;
        b.valour = b.leadership = b.strategy = 50;
        b.politics = 255;
        Busyo_Seityou_Rouka();
        EXPECT_EQ(b.valour, 50 + c.grown);
        EXPECT_EQ(b.strategy, 50 + c.grown);
        EXPECT_EQ(b.politics, 255);
    }
}

// Decline by turn: A the traditional age against the decline age D at turns 0, 2 and 4; the years
// left of the life span at turns 1, 3 and 5, which a general past his span never meets. An absent
// general never declines.
TEST_F(BusyoSeityouTest, DeclineByTurn) {
    struct rouka_case {
        int y;
        uint8_t life, decline;
        uint8_t absent;
        bool by_turn[6];
    };
    const rouka_case cases[] = {
        {60, 50, 40, 0, {true, false, true, false, true, false}},     // past his span
        {60, 70, 40, 0, {true, true, true, false, true, false}},      // 10 years left
        {60, 64, 56, 0, {true, true, false, true, false, true}},      // 4 years left, A 61 > 56 only
        {20, 70, 40, 0, {false, false, false, false, false, false}},  // young
        {60, 50, 40, 1, {false, false, false, false, false, false}},  // absent
    };
    for (const rouka_case& c : cases) {
        for (uint8_t turn = 1; turn < 6; ++turn) {  // turn 0 grows too; tested above
            SCOPED_TRACE(testing::Message()
                         << "y " << c.y << " life " << int{c.life} << " turn " << int{turn});
            sys.turn = turn;
            busho& b = General(5, 1, c.y);
            b.life_span = c.life;
            b.decline_age = c.decline;
            b.absent = c.absent;
            b.valour = b.leadership = b.strategy = b.politics = 50;
            b.rank = 0;
            Busyo_Seityou_Rouka();
            EXPECT_EQ(b.valour, c.by_turn[turn] ? 49 : 50);
            EXPECT_EQ(b.politics, c.by_turn[turn] ? 49 : 50);
        }
    }
}

// The pay a general's loyalty target asks for, taken at full width: high experience does not wrap.
TEST_F(BusyoSeityouTest, StipendYardsticks) {
    struct kijun_case {
        uint16_t e;
        uint32_t k;
        uint32_t low, high;
    };
    for (const kijun_case& c :
         {kijun_case{0, 50, 1'000, 2'000}, kijun_case{100, 50, 1'000, 2'000},
          kijun_case{1'000, 100, 5'000, 10'000}, kijun_case{3'000, 100, 45'000, 90'000},
          kijun_case{65'535, 100, 1'000'000, 1'000'000}, kijun_case{20'000, 11, 220'000, 440'000}}) {
        SCOPED_TRACE(testing::Message() << "e " << c.e << " K " << c.k);
        const busyo_houroku_kijun k = Busyo_Houroku_Kijun(c.e, c.k);
        EXPECT_EQ(k.low, c.low);
        EXPECT_EQ(k.high, c.high);
    }
}

// The loyalty drifts toward its target; the stipend moves the target of an eligible general; each
// eligible general of the player's house takes one draw: below 90 always discontented, 100 never,
// between by the draw. A stationed general loses 1 loyalty a turn.
TEST_F(BusyoSeityouTest, LoyaltyAndDiscontent) {
    Fixture_House(1, 1, 0);
    Fixture_Castle(0, 0, 1, 1);
    siro_table[0].kokudaka = 1'000'000;  // K = 100
    General(1, 1, 40).mibun = MIBUN_TOUSYU;
    struct fuman_case {
        int16_t general;
        uint8_t loyalty, target;
        int32_t stipend;
        uint16_t experience;
        uint8_t loyalty_after, target_after;
    };
    // K = 100: experience 1,000 asks for at least 5,000 and gives a rise from 10,000.
    const fuman_case cases[] = {
        {10, 89, 89, 5'000, 1'000, 89, 89},      // listed always
        {11, 100, 101, 4'999, 1'000, 101, 100},  // never; too little pay lowers the target
        {12, 95, 95, 10'000, 1'000, 95, 96},     // by the draw; enough pay raises it
    };
    for (const fuman_case& c : cases) {
        busho& b = General(c.general, 1, 40);
        b.loyalty = c.loyalty;
        b.loyalty_ceiling = c.target;
        b.stipend = c.stipend;
        b.experience = c.experience;
    }
    // A captain with a family link and an outside vassal draw nothing and are never listed.
    busho& linked = General(13, 1, 40);
    linked.related_general = 1;
    linked.loyalty = linked.loyalty_ceiling = 10;
    Fixture_Group(5, BUSHOG_TOZAMA, 1, 14);
    busho& tozama = General(14, 1, 40);
    tozama.group = 5;
    tozama.loyalty = tozama.loyalty_ceiling = 10;
    // The head (standing 0, no group) is not eligible either.
    busho_table[1].loyalty = busho_table[1].loyalty_ceiling = 10;
    busho& stationed = General(15, DAIMYOUK_NONE, 40);
    stationed.stationed = 1;
    stationed.loyalty = stationed.loyalty_ceiling = 70;

    for (const int d : {50, 51}) {
        for (const fuman_case& c : cases) {
            busho_table[c.general].loyalty = c.loyalty;
            busho_table[c.general].loyalty_ceiling = c.target;
        }
        stationed.loyalty = 70;
        // Draws for 10, 11 and 12 in order; 12's decides.
        const uint32_t state = Fixture_Ransuu_Sagasu(3, [d](const int* x) { return x[2] % 101 == d; });
        plat::rand_set_state(state);
        const std::vector<int16_t> listed = Fuman();
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
        EXPECT_EQ(listed, d > 50 ? (std::vector<int16_t>{10, 12}) : (std::vector<int16_t>{10}));
        for (const fuman_case& c : cases) {
            SCOPED_TRACE(c.general);
            EXPECT_EQ(busho_table[c.general].loyalty, c.loyalty_after);
            EXPECT_EQ(busho_table[c.general].loyalty_ceiling, c.target_after);
        }
        EXPECT_EQ(stationed.loyalty, 69);
    }
}

// The discontented are told one by one under the player's main castle; nothing when none is.
TEST_F(BusyoSeityouTest, DiscontentIsTold) {
    Fixture_House(1, 1, 0);
    Fixture_Castle(0, 0, 1, 1);
    busho& b = General(10, 1, 40);
    b.loyalty = b.loyalty_ceiling = 50;
    sys_joutai.news_pause = 0;
    plat::headless::set_ms(1000);
    int frames = 0;
    uint8_t done = 0;
    for (frames = 1; frames < 10 && done == 0; ++frames) {
        done = Kousin_Busyo_Fuman_Run();
        plat::headless::advance_ms(32);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(frames - 1, 3);  // decided and shown, passed, closed
    b.loyalty = b.loyalty_ceiling = 100;
    sys_joutai.meirei_bangou = 0;
    EXPECT_EQ(Kousin_Busyo_Fuman_Run(), 1);
}

// A senior general is paid the kokudaka of the castles he is lord of, in whole thousands; lord of
// none, nothing.
TEST_F(BusyoSeityouTest, SeniorGeneralsPay) {
    Fixture_House(1, 1, 0);
    busho& lord = General(5, 1, 40);
    lord.mibun = MIBUN_SYUKUSYOU;
    lord.stipend = 99;
    busho& none = General(6, 1, 40);
    none.mibun = MIBUN_SYUKUSYOU;
    none.stipend = 7'000;
    busho& captain = General(7, 1, 40);
    captain.stipend = 7'000;
    Fixture_Castle(0, 0, 1, 5).kokudaka = 10'000;
    Fixture_Castle(1, 0, 1, 5).kokudaka = 2'345;
    Fixture_Castle(2, 0, 1, 7).kokudaka = 50'000;
    Busyo_SamuraiDaisyou_Houroku_Set();
    EXPECT_EQ(lord.stipend, 12'000);
    EXPECT_EQ(none.stipend, 0);
    EXPECT_EQ(captain.stipend, 7'000);
}

}  // namespace
