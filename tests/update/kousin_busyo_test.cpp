// Step 12 on small worlds: deaths, sudden deaths and illness with their draws, the generals who
// enter play, the step's messages and their times, and the sub-steps in order.
#include "update/kousin_busyo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_mes.h"
#include "update_rules/busyo_taijou.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

void Name(int16_t general, const char* family, const char* given) {
    busho& b = busho_table[general];
    std::memset(b.family_name, 0, BUSHO_NAME_LEN);
    std::memset(b.given_name, 0, BUSHO_NAME_LEN);
    std::memcpy(b.family_name, family, std::strlen(family));
    std::memcpy(b.given_name, given, std::strlen(given));
}

// An active ordinary general of the house, aged `age`, with a long life ahead unless told.
busho& General(int16_t general, int8_t house, uint8_t age, uint8_t life = 90) {
    busho& b =
        Fixture_General(general, house, BUSHOG_NONE, house == DAIMYOUK_NONE ? MIBUN_RONIN : MIBUN_SAMURAI);
    b.birth_year = static_cast<uint16_t>(FIXTURE_YEAR - age + 1);
    b.life_span = life;
    return b;
}

class KousinBusyoTest : public ::testing::Test {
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
        sys.turn = 1;
        // The player's house 1 (head 11) and house 2 (head 21), each holding a castle in province 3.
        std::memcpy(kuni_table[3].name, "越後", 4);
        Fixture_Province(3, 30, 32);
        Fixture_House(1, 11, 30);
        Fixture_Castle(30, 3, 1, 11);
        Fixture_House(2, 21, 31);
        Fixture_Castle(31, 3, 2, 21);
        std::memcpy(daimyouk_table[2].name, "上杉", 4);
        for (int16_t g : {11, 12, 21, 22}) {
            General(g, static_cast<int8_t>(g / 10), 40);
            busho_table[g].serving_castle = static_cast<int16_t>(29 + g / 10);
        }
        busho_table[11].mibun = busho_table[21].mibun = MIBUN_TOUSYU;
        Name(11, "武田", "信玄");
        Name(12, "山県", "昌景");
        Name(21, "上杉", "謙信");
        Name(22, "直江", "景綱");
        Name(30, "浪人", "某");
    }
    void TearDown() override { plat::headless::reset(); }

    // Runs the step a frame at a time until it reports done; the text of every message shown, in
    // order, with the sub-step it was shown in.
    static int Run(std::vector<std::string>* texts = nullptr, int limit = 20000) {
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        uint32_t started = busyo_jiken.timer.start_ms;
        for (int n = 1; n <= limit; ++n) {
            const uint8_t sub = busyo_jiken.sub_step;
            const uint8_t done = Kousin_Busyo_Main();
            if (texts != nullptr && busyo_jiken.timer.start_ms != started)
                texts->push_back(std::to_string(sub) + ":" + kousin_mes);
            started = busyo_jiken.timer.start_ms;
            plat::headless::advance_ms(32);
            if (done == 1)
                return n;
        }
        return -1;
    }
};

// No general of a special kind dies or falls ill, and none draws; an ordinary one of 99 dies.
TEST_F(KousinBusyoTest, SpecialKindsNeverDieNorFallIll) {
    busho& b = General(40, 1, 99, 10);
    b.fixed_class = 0;
    plat::rand_set_state(11);
    EXPECT_FALSE(Busyo_Byousi_Hantei(40));
    EXPECT_FALSE(Busyo_Kyuusi_Hantei(40));
    EXPECT_FALSE(Busyo_Byouki_Hantei(40));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(11), 0);
    b.fixed_class = -1;
    EXPECT_TRUE(Busyo_Byousi_Hantei(40));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(11), 1);
    // Nor does an absent general.
    b.absent = 1;
    EXPECT_FALSE(Busyo_Byousi_Hantei(40));
}

// Death by illness or age: one draw d (modulo 100) for every active ordinary general; always at 99,
// else when d < 4 x the years his age passes his life span.
TEST_F(KousinBusyoTest, DeathByIllnessOrAge) {
    struct byousi_case {
        uint8_t age;
        uint8_t life;
        int d;
        bool dies;
    };
    const byousi_case cases[] = {
        {99, 99, 99, true}, {99, 10, 99, true}, {61, 60, 3, true},   {61, 60, 4, false},
        {60, 60, 0, false}, {85, 60, 99, true}, {84, 60, 96, false}, {84, 60, 95, true},
    };
    for (const byousi_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << int{c.age} << " life " << int{c.life} << " d " << c.d);
        General(40, 1, c.age, c.life);
        const int d = c.d;
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [d](const int* x) { return x[0] % 100 == d; });
        plat::rand_set_state(state);
        EXPECT_EQ(Busyo_Byousi_Hantei(40), c.dies);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);
    }
}

// A sudden death: r = draw + (draw modulo 10) + 15 against x = (years since birth + 100 - life span)
// x (illness turns + 1); the 10 % chance drawn only when r < x. 60 years past birth with life span
// 60 and healthy gives x = 100.
TEST_F(KousinBusyoTest, SuddenDeath) {
    struct kyuusi_case {
        uint8_t illness;
        int sum;    // first draw plus second draw modulo 10
        int third;  // the 10 % chance's draw modulo 100, -1 when not drawn
        bool dies;
    };
    const kyuusi_case cases[] = {
        {0, 84, 9, true}, {0, 84, 10, false}, {0, 85, -1, false}, {17, 184, 0, true}, {17, 185, -1, false},
    };
    for (const kyuusi_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "illness " << int{c.illness} << " sum " << c.sum);
        busho& b = General(40, 1, 61, 60);  // 60 years past birth
        b.illness = c.illness;
        const kyuusi_case k = c;
        const uint32_t state = Fixture_Ransuu_Sagasu(3, [k](const int* x) {
            return x[0] + x[1] % 10 == k.sum && (k.third < 0 || x[2] % 100 == k.third);
        });
        ASSERT_NE(state, 0u);
        plat::rand_set_state(state);
        EXPECT_EQ(Busyo_Kyuusi_Hantei(40), c.dies);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.third < 0 ? 2 : 3);
    }
}

// Falling ill: a draw modulo 10,000 below age + 50 - life span; the illness then shortens the life
// span by a draw modulo 2 and adds 1 + d1 + d2 turns, at most 6, stored as 16 and its turns.
TEST_F(KousinBusyoTest, FallingIll) {
    busho& b = General(40, 1, 50, 60);  // chance 40 in 10,000
    for (const int d : {39, 40}) {
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [d](const int* x) { return x[0] % 10'000 == d; });
        plat::rand_set_state(state);
        EXPECT_EQ(Busyo_Byouki_Hantei(40), d < 40);
    }
    struct byouki_case {
        uint8_t illness;
        int loss, d1, d2;
        uint8_t after;
    };
    for (const byouki_case& c : {byouki_case{0, 1, 1, 1, 19}, byouki_case{20, 0, 1, 1, 22},
                                 byouki_case{2, 1, 0, 0, 19}, byouki_case{22, 0, 0, 0, 22}}) {
        b.illness = c.illness;
        b.life_span = 60;
        const byouki_case k = c;
        const uint32_t state = Fixture_Ransuu_Sagasu(
            3, [k](const int* x) { return x[0] % 2 == k.loss && x[1] % 2 == k.d1 && x[2] % 2 == k.d2; });
        plat::rand_set_state(state);
        Busyo_Byouki_Exec(40);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
        EXPECT_EQ(b.life_span, 60 - c.loss);
        EXPECT_EQ(b.illness, c.after);
    }
}

// The messages of the step by type, kind and mode; the kinship word and the callings are drawn
// when a message begins. A refused argument draws nothing and reports done.
TEST_F(KousinBusyoTest, Messages) {
    busho& ronin = General(30, DAIMYOUK_NONE, 40);
    ronin.serving_castle = 31;
    struct mes_case {
        int type, kind;
        int16_t general;
        int mode;
        const char* text;
        const char* expected;
    };
    const mes_case cases[] = {
        {BUSYO_MES_BYOUSI, 0, 11, 1, "", "当家の当主、武田 信玄が病死しました"},
        {BUSYO_MES_BYOUSI, 0, 12, 1, "", "当家の武将、山県 昌景が病死しました"},
        {BUSYO_MES_BYOUSI, 0, 12, 2, "", "親族の山県 昌景が、兵を引き継ぎます"},
        {BUSYO_MES_BYOUSI, 0, 21, 1, "", "上杉家の当主、上杉 謙信が病死したようです"},
        {BUSYO_MES_BYOUSI, 0, 22, 1, "", "上杉家の武将、直江 景綱が病死したようです"},
        {BUSYO_MES_BYOUSI, 0, 30, 1, "", "越後国の武将、浪人 某が病死したようです"},
        {BUSYO_MES_KYUUSI, 0, 12, 1, "", "山県 昌景が急病で亡くなりました"},
        {BUSYO_MES_KYUUSI, 0, 12, 2, "", "親族の山県 昌景が、加わりました"},
        {BUSYO_MES_BYOUKI, 0, 12, 0, "", "山県 昌景が病に伏せています"},
        {BUSYO_MES_FUMAN, 0, 12, 0, "",
         "山県 昌景が不満を持っている様子です　忠誠心を上げるほうがよろしいかと思います"},
        {BUSYO_MES_INKYO, 1, 12, 0, "",
         "山県 昌景は、殿に感謝しております　隠居をとりやめ、老骨に鞭打ちもう一働き致すと申しております"},
        {BUSYO_MES_INKYO, 2, 12, 0, "", "山県 昌景は、隠居いたしました"},
        {BUSYO_MES_INKYO, 2, 12, 1, "山県 虎昌",
         "山県 虎昌は、隠居いたしました　後継ぎとして、縁者の山県 昌景が兵と鉄砲を引き継ぎました"},
        {BUSYO_MES_SIKAN, 1, 30, 0, "", "浪人 某は、当家に仕官しました"},
        {BUSYO_MES_SIKAN, 2, 30, 0, "", "浪人 某は、他国に去りました"},
        {BUSYO_MES_SIKAN, 2, 30, 1, "", "浪人 某は、武士を捨てて連歌師になりました"},
        {6, 0, 12, 0, "", "エラーです！"},
    };
    for (const mes_case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A draw of 2 modulo 20, so of 2 modulo 4 as well: "親族" and "連歌師になり".
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [](const int* x) { return x[0] % 20 == 2; });
        plat::rand_set_state(state);
        Busyo_Mes_Disp(c.type, c.kind, 1, c.general, c.mode, c.text);
        EXPECT_STREQ(kousin_mes, c.expected);
    }
    // General or mode -1: reported, done at once, nothing drawn.
    Expect_Hook("メッセージ表示関数の引数が不正です", 2);
    int reported = 0;
    for (const int16_t g : {int16_t{-1}, int16_t{12}}) {
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        plat::rand_set_state(5);
        EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUSI, 0, 1, g, g == -1 ? 1 : -1, ""), 1);
        EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), ++reported);
        EXPECT_EQ(kousin_mes[0], '\0');
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(5), 0);
    }
}

// A message stays more than 2000 ms while the message-wait flag is set and passes the next frame
// while it is clear.
TEST_F(KousinBusyoTest, DisplayTime) {
    sys_joutai.news_pause = 1;
    EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, 1, 12, 0, ""), 0);
    plat::headless::advance_ms(2000);
    EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, 0, 12, 0, ""), 0);
    plat::headless::advance_ms(1);
    EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, 0, 12, 0, ""), 1);
    sys_joutai.news_pause = 0;
    EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, 1, 12, 0, ""), 0);
    plat::headless::advance_ms(32);
    EXPECT_EQ(Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, 0, 12, 0, ""), 1);
}

// The loyalty grade follows the loyalty (bands of 20, a draw where two grades meet) unless the
// general's grades are drawn at random; it is never hidden, whatever his grade-hiding chance.
TEST_F(KousinBusyoTest, LoyaltyGrade) {
    struct grade_case {
        uint8_t loyalty;
        int band_draw;  // the draw modulo 2 in an "or" band, -1 none
        uint8_t grade;
    };
    for (const grade_case& c : {grade_case{20, -1, 5}, grade_case{21, 0, 4}, grade_case{40, 1, 5},
                                grade_case{50, -1, 4}, grade_case{190, 0, 0}, grade_case{201, -1, 0}}) {
        SCOPED_TRACE(int{c.loyalty});
        busho& b = General(40, 1, 40);  // 40: never drawn at random
        b.loyalty = c.loyalty;
        b.hidden_grade_chance = 100;
        b.grade_loyalty = 255;
        const grade_case k = c;
        // The random-grade test's draw first, then the band's.
        const uint32_t state = Fixture_Ransuu_Sagasu(
            2, [k](const int* x) { return k.band_draw < 0 || x[1] % 2 == k.band_draw; });
        plat::rand_set_state(state);
        Busyo_TyuuseiRank_Hyouka(40);
        EXPECT_EQ(b.grade_loyalty, c.grade);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.band_draw < 0 ? 1 : 2);
    }
    // A young general's grade may be drawn at random: 10 % below 25 years.
    busho& young = General(41, 1, 20);
    young.loyalty = 250;
    const uint32_t state =
        Fixture_Ransuu_Sagasu(2, [](const int* x) { return x[0] % 100 < 10 && x[1] % 100 == 95; });
    plat::rand_set_state(state);
    Busyo_TyuuseiRank_Hyouka(41);
    EXPECT_EQ(young.grade_loyalty, 5);
}

// The grade refresh: one 70 % chance for the abilities of every general not dead, in the order
// 武勇, 統率力, 知謀, 政治力, each with its hiding draw (none for a hidden grade, which stays hidden)
// and its grade draws; then another 70 % chance for the loyalty grades, which are never hidden.
TEST_F(KousinBusyoTest, GradeRefresh) {
    for (busho& b : busho_table)
        b.dead = 1;
    busho& b = General(40, 1, 40);  // 40: never graded at random
    b.valour = 10;                  // grade 5
    b.leadership = 30;              // 4 or 5
    b.politics = 150;               // 1 or 2
    b.loyalty = 50;                 // 4
    b.grade_valour = b.grade_leadership = b.grade_politics = 0;
    b.grade_strategy = 255;
    b.grade_loyalty = 255;
    b.hidden_grade_chance = 0;
    // The chance; 武勇 hide, random test; 統率力 hide, random test, band; 政治力 the same; the second
    // chance; the loyalty's random test.
    const uint32_t state = Fixture_Ransuu_Sagasu(11, [](const int* x) {
        return x[0] % 100 < 70 && x[5] % 2 == 1 && x[8] % 2 == 0 && x[9] % 100 < 70;
    });
    plat::rand_set_state(state);
    Busyo_Rank_Saihyouka();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 11);
    EXPECT_EQ(b.grade_valour, 5);
    EXPECT_EQ(b.grade_leadership, 5);
    EXPECT_EQ(b.grade_strategy, 255);
    EXPECT_EQ(b.grade_politics, 1);
    EXPECT_EQ(b.grade_loyalty, 4);

    // Both chances fail: nothing but the two draws. A general certain to hide his grades still
    // shows his loyalty grade.
    b.hidden_grade_chance = 100;
    b.grade_loyalty = 255;
    const uint32_t fails =
        Fixture_Ransuu_Sagasu(2, [](const int* x) { return x[0] % 100 >= 70 && x[1] % 100 >= 70; });
    plat::rand_set_state(fails);
    Busyo_Rank_Saihyouka();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(fails), 2);
    EXPECT_EQ(b.grade_valour, 5);
    EXPECT_EQ(b.grade_loyalty, 255);
    const uint32_t loyal =
        Fixture_Ransuu_Sagasu(2, [](const int* x) { return x[0] % 100 >= 70 && x[1] % 100 < 70; });
    plat::rand_set_state(loyal);
    Busyo_Rank_Saihyouka();
    EXPECT_EQ(b.grade_loyalty, 4);
    EXPECT_EQ(b.grade_valour, 5);
}

// In the first turn of a year every general but the reserved records whose year has come enters
// play; one without either castle enters absent. In other turns nobody does.
TEST_F(KousinBusyoTest, GeneralsEnterPlay) {
    struct toujou_case {
        int16_t general;
        uint16_t year;
        int16_t serving;
        uint8_t dead;
        uint8_t appeared, absent;
    };
    const toujou_case cases[] = {
        {100, FIXTURE_YEAR, SIRO_NONE, 0, 1, 1},     {101, FIXTURE_YEAR - 3, 30, 0, 1, 0},
        {102, FIXTURE_YEAR + 1, SIRO_NONE, 0, 0, 0}, {103, FIXTURE_YEAR, SIRO_NONE, 1, 0, 0},
        {2958, FIXTURE_YEAR, 30, 0, 1, 0},           {2959, FIXTURE_YEAR, SIRO_NONE, 0, 0, 0},
        {2999, FIXTURE_YEAR, SIRO_NONE, 0, 0, 0},
    };
    for (const uint8_t turn : {uint8_t{1}, uint8_t{0}}) {
        sys.turn = turn;
        for (const toujou_case& c : cases) {
            busho& b = busho_table[c.general];
            b.appear_year = c.year;
            b.serving_castle = c.serving;
            b.dead = c.dead;
            b.appeared = b.absent = 0;
        }
        Busyo_Toujou_Check();
        for (const toujou_case& c : cases) {
            SCOPED_TRACE(testing::Message() << "turn " << int{turn} << " general " << c.general);
            EXPECT_EQ(busho_table[c.general].appeared, turn == 0 ? c.appeared : 0);
            EXPECT_EQ(busho_table[c.general].absent, turn == 0 ? c.absent : 0);
        }
    }
}

// Nothing happens: each of the six sub-steps takes a frame.
TEST_F(KousinBusyoTest, SixFramesWhenNothingHappens) {
    for (busho& b : busho_table)
        b.appeared = 0;
    plat::rand_set_state(3);
    std::vector<std::string> texts;
    EXPECT_EQ(Run(&texts), 6);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(busyo_jiken.sub_step, 0);
}

// Deaths by illness or age of every house are announced in id order under their picture, the
// player's own holding the message on screen; sudden deaths of other houses pass unannounced.
TEST_F(KousinBusyoTest, DeathsAreAnnounced) {
    rule_settei.successor = KEISYOU_NASI;
    General(12, 1, 99);
    General(22, 2, 99);
    busho& ronin = General(30, DAIMYOUK_NONE, 99);
    ronin.serving_castle = 31;
    std::vector<std::string> texts;
    plat::rand_set_state(8);
    ASSERT_GT(Run(&texts), 6);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "0:当家の武将、山県 昌景が病死しました");
    EXPECT_EQ(texts[1], "0:上杉家の武将、直江 景綱が病死したようです");
    EXPECT_EQ(texts[2], "0:越後国の武将、浪人 某が病死したようです");
    EXPECT_EQ(sys_joutai.news_pause, 1);
    for (int16_t g : {12, 22, 30})
        EXPECT_EQ(busho_table[g].dead, 1) << g;
}

// A relative who takes the place of the player's general is announced, and his message stays
// until the player dismisses it (the message-wait flag cleared) or 10,000 ms have passed; the flag
// is set again after it.
TEST_F(KousinBusyoTest, ASuccessorWaitsForThePlayer) {
    rule_settei.successor = KEISYOU_RANDOM;
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click);
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        busho& b = General(12, 1, 99);
        b.serving_castle = 30;
        sys_joutai.news_pause = 0;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        plat::rand_set_state(21);
        int shown_at = -1;
        int moved_at = -1;
        for (int frame = 0; frame < 1000 && moved_at < 0; ++frame) {
            if (click && shown_at >= 0 && frame == shown_at + 50)
                sys_joutai.news_pause = 0;
            Kousin_Busyo_Main();
            if (shown_at < 0 && std::string(kousin_mes).find("が、兵を引き継ぎます") != std::string::npos)
                shown_at = frame;
            if (busyo_jiken.sub_step == 1)
                moved_at = frame;
            plat::headless::advance_ms(32);
        }
        ASSERT_GE(shown_at, 0);
        EXPECT_EQ(b.dead, 0);  // the relative holds the record
        EXPECT_EQ(moved_at - shown_at, click ? 51 : 313);
        EXPECT_EQ(sys_joutai.news_pause, 1);
    }
}

TEST_F(KousinBusyoTest, SuddenDeathsOfOtherHousesAreSilent) {
    rule_settei.successor = KEISYOU_NASI;
    // 12 and 22, 60 years past birth with life span 60 and 6 turns of illness (x = 700), die
    // suddenly; nobody dies otherwise.
    for (int16_t g : {12, 22}) {
        busho& b = General(g, static_cast<int8_t>(g / 10), 61, 60);
        b.serving_castle = static_cast<int16_t>(29 + g / 10);
        b.illness = 22;
    }
    // Sub-step 0: a draw each for 11, 12, 21, 22 (none die); sub-step 1: 11 two draws, 12 three
    // (dies), 21 two, 22 three (dies).
    const uint32_t state = Fixture_Ransuu_Sagasu(14, [](const int* x) {
        return x[1] % 100 >= 4 && x[3] % 100 >= 4 && x[4] + x[5] % 10 >= 100 && x[6] + x[7] % 10 < 685 &&
               x[8] % 100 < 10 && x[9] + x[10] % 10 >= 100 && x[11] + x[12] % 10 < 685 && x[13] % 100 < 10;
    });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    Run(&texts);
    std::vector<std::string> sudden;
    for (const std::string& t : texts) {
        if (t.rfind("1:", 0) == 0)
            sudden.push_back(t);
    }
    EXPECT_EQ(sudden, std::vector<std::string>{"1:山県 昌景が急病で亡くなりました"});
    EXPECT_EQ(busho_table[22].dead, 1);
}

}  // namespace
