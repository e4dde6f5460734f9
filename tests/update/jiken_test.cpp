// Step 9's incidents on small worlds: the earthquake's shock and its provinces, the mines, the
// Nanban ships' chances and ports, the visits' gains and caps, the taikou, and the step that shows
// only what touched something.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/ongaku_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/jiken_step.h"
#include "update/kousin_steps.h"
#include "update_rules/jiken_hantei.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

std::vector<std::string>& Tracks() {
    static std::vector<std::string> tracks;
    return tracks;
}

class JikenTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        // No castle stands anywhere until a test places it.
        for (siro& s : siro_table)
            s.province = KUNI_NONE;
        Kousin_Jiken_Reset(jiken_joutai);
        Jiken_Kekka_Clear();
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        Tracks().clear();
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        ongaku_calls.stream_open = [](const char* name) {
            Tracks().push_back(name);
            return 1;
        };
        ongaku_calls.stream_start = [] { return 1; };
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::headless::reset();
    }

    static void Kuni(int8_t p, const char* name, uint8_t region = 3) {
        std::memset(kuni_table[p].name, 0, KUNI_NAME_LEN);
        std::memcpy(kuni_table[p].name, name, std::strlen(name));
        kuni_table[p].region1 = region;
    }
    // A castle alone in its province.
    static siro& Castle(int16_t c, int8_t p) {
        Fixture_Province(p, c, static_cast<int16_t>(c + 1));
        return siro_table[c];
    }
    // Runs the step a frame at a time until it reports done: the frames taken and every distinct
    // message in the order shown.
    static int Run(std::vector<std::string>* texts, int limit = 3000) {
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int frame = 1; frame <= limit; ++frame) {
            const uint8_t done = Kousin_Jiken_Main();
            if (texts != nullptr && kousin_mes[0] != '\0' && (texts->empty() || texts->back() != kousin_mes))
                texts->push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1)
                return frame;
        }
        return -1;
    }
};

// The epicentre takes the larger draw against lower factors, a neighbour the smaller; a kokudaka
// of 0 leaves a ratio of 0 and no yield; a port or mine of 0 is left at 1, none stays none.
TEST_F(JikenTest, TheEarthquakeShakesTheEpicentreHarderThanItsNeighbours) {
    Kuni(3, "甲斐");
    Kuni(4, "信濃");
    kuni_table[3].neighbours1[0] = 4;
    siro& a = Castle(10, 3);
    a.level = 50;
    a.provisions = 1000;
    a.kokudaka = 1000;
    a.town = 100;
    a.port_level = 0;
    a.public_order = 60;
    a.harvest_rate = 80;
    a.economy_value = 500;
    a.troop_support = 300;
    siro& b = Castle(20, 4);
    b.level = 10;
    b.kokudaka = 0;
    b.mine = 0;
    b.public_order = 1;
    b.economy_value = 100;
    b.troop_support = 100;
    // Castle 10 shaken by y = 100, castle 20 by x = 100.
    const uint32_t state =
        Fixture_Ransuu_Sagasu(4, [](const int* d) { return d[1] % 201 == 100 && d[2] % 101 == 100; });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    Jiken_Jisin_Exec(3);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 4);
    EXPECT_EQ(a.level, 40);         // x 800
    EXPECT_EQ(a.provisions, 700);   // x 700
    EXPECT_EQ(a.kokudaka, 800);     // x 800
    EXPECT_EQ(a.town, 70);          // x 700
    EXPECT_EQ(a.port_level, 1);     // 0 stays at least 1
    EXPECT_EQ(a.mine, -1);          // no mine
    EXPECT_EQ(a.public_order, 36);  // x 600
    EXPECT_EQ(a.harvest_rate, 48);
    EXPECT_EQ(a.economy_value, 400);  // the kokudaka's 80 %
    EXPECT_EQ(a.troop_support, 240);
    EXPECT_EQ(b.level, 9);  // x 900
    EXPECT_EQ(b.kokudaka, 1);
    EXPECT_EQ(b.mine, 1);
    EXPECT_EQ(b.port_level, -1);
    EXPECT_EQ(b.public_order, 1);
    EXPECT_EQ(b.economy_value, 0);
    EXPECT_EQ(b.troop_support, 0);
    EXPECT_EQ(kuni_table[3].closed, 1);
    EXPECT_EQ(kuni_table[4].closed, 1);
    uint8_t list[KUNI_MAX];
    ASSERT_EQ(Jiken_KuniList_Make(JIKEN_JISIN, list), 2);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 4);
}

// Mines: one with no maximum is never found, an empty one only when the chance fails; the find
// is 25 to 75 and stops at 65,000 past 65,001; an exhausted mine draws nothing.
TEST_F(JikenTest, MinesAreFoundAndExhausted) {
    Kuni(6, "但馬");
    siro& s = Castle(30, 6);
    const uint32_t lucky =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 >= 50 && d[1] % 101 == 0; });
    const uint32_t unlucky = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 < 50; });
    const uint32_t found = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 101 == 100; });
    ASSERT_NE(lucky * unlucky * found, 0u);
    struct kouzan_case {
        int32_t mine, max;
        uint32_t state;
        int32_t want_mine, want_max;
        int draws;
        bool marked;
    };
    for (const kouzan_case& c : {
             kouzan_case{5, -1, found, 5, -1, 0, false},
             kouzan_case{0, 0, unlucky, 0, 0, 1, false},
             kouzan_case{0, 0, lucky, 25, 25, 2, true},
             kouzan_case{-1, 100, found, 74, 175, 1, true},
             kouzan_case{64'990, 64'980, found, 65'000, 65'000, 1, true},
         }) {
        SCOPED_TRACE(c.mine);
        Jiken_Kekka_Clear();
        s.mine = c.mine;
        s.max_mine = c.max;
        plat::rand_set_state(c.state);
        Jiken_KouzanHakken_Exec(30);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(c.state), c.draws);
        EXPECT_EQ(s.mine, c.want_mine);
        EXPECT_EQ(s.max_mine, c.want_max);
        EXPECT_EQ(jiken_kekka.kuni_mark[6] == 1, c.marked);
    }
    // Exhausted: 75 off each, held at 0; a mine of 0 is left alone without a draw.
    for (int32_t mine : {0, 60}) {
        Jiken_Kekka_Clear();
        s.mine = mine;
        s.max_mine = 100;
        plat::rand_set_state(found);
        Jiken_Haikou_Exec(30);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(found), mine > 0 ? 1 : 0);
        EXPECT_EQ(s.mine, 0);
        EXPECT_EQ(s.max_mine, mine > 0 ? 25 : 100);
    }
}

TEST_F(JikenTest, NanbanChancesByYearAndPort) {
    struct kakuritu_case {
        uint16_t year;
        int8_t province;
        int8_t want;
    };
    for (const kakuritu_case& c :
         {kakuritu_case{1539, 34, 0}, kakuritu_case{1540, 34, 5}, kakuritu_case{1544, 16, 0},
          kakuritu_case{1585, 34, 90}, kakuritu_case{1585, 16, 45}, kakuritu_case{1585, 5, 5},
          kakuritu_case{1600, 64, 90}, kakuritu_case{1562, 55, 20}, kakuritu_case{1585, 30, 0}}) {
        EXPECT_EQ(Jiken_Nanban_Kakuritu(c.year, c.province), c.want) << c.year << " " << int{c.province};
    }

    // Two ports of weights 3 and 1: draw 3 modulo 4 visits the second; a chance that fails sends
    // no ship; with the firearms flag 0 nothing is drawn at all.
    Fixture_World_Reset(1585);
    for (siro& s : siro_table)
        s.province = KUNI_NONE;
    Kuni(34, "肥前");
    Kuni(16, "越前");
    Castle(40, 34).port_level = 3;
    siro& b = Castle(50, 16);
    b.port_level = 1;
    b.town = 90;
    b.max_town = 100;
    b.gun_production = 999;
    b.house = 2;
    Fixture_House(2, -1, 50).money = 9'999'990;
    const uint32_t state = Fixture_Ransuu_Sagasu(
        3, [](const int* d) { return d[0] % 4 == 3 && d[1] % 100 < 45 && d[2] % 101 == 100; });
    ASSERT_NE(state, 0u);
    sys.firearms = 0;
    plat::rand_set_state(state);
    Jiken_NanbanBoueki_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0);
    sys.firearms = 1;
    plat::rand_set_state(state);
    Jiken_NanbanBoueki_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 4);  // the castle, the chance, then a and b
    EXPECT_EQ(jiken_kekka.siro, 50);
    EXPECT_EQ(b.town, 100);  // +15, held at the maximum
    EXPECT_EQ(b.gun_production, 999);
    EXPECT_EQ(daimyouk_table[2].money, 10'000'000);
    EXPECT_EQ(jiken_kekka.kuni_mark[16], 1);
}

// Each visit's gains, one draw each in the table's order; a general at the caps stays there, and
// nobody at the castle marks nothing.
TEST_F(JikenTest, VisitsRaiseTheGeneralsAtTheCastle) {
    Kuni(8, "近江");
    Castle(60, 8);
    Fixture_House(1, 101, 60);
    busho& low = Fixture_General(101, 1);
    low.residence = 60;
    busho& high = Fixture_General(102, 1);
    high.serving_castle = 60;
    const auto set = [&] {
        low.valour = low.leadership = low.strategy = low.politics = 10;
        low.life_span = 50;
        low.decline_age = 40;
        low.experience = 0;
        high.valour = high.leadership = high.strategy = high.politics = 255;
        high.life_span = 99;
        high.decline_age = 70;
        high.experience = 65'535;
    };
    struct houmon_case {
        void (*exec)(int16_t);
        uint8_t busho::*ability;
    };
    for (const houmon_case& c : {houmon_case{Jiken_Kensei_Exec, &busho::valour},
                                 houmon_case{Jiken_Takagari_Exec, &busho::leadership},
                                 houmon_case{Jiken_Heihousyo_Exec, &busho::strategy},
                                 houmon_case{Jiken_SinTisiki_Exec, &busho::politics}}) {
        set();
        Jiken_Kekka_Clear();
        const uint32_t before = plat::rand_state();
        c.exec(60);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 4);
        EXPECT_GE(low.*c.ability, 11);
        EXPECT_LE(low.*c.ability, 16);
        EXPECT_GE(low.experience, 10);
        EXPECT_LE(low.experience, 40);
        EXPECT_EQ(high.*c.ability, 255);
        EXPECT_EQ(high.experience, 65'535);
        EXPECT_EQ(jiken_kekka.kuni_mark[8], 1);
    }
    set();
    const uint32_t before = plat::rand_state();
    Jiken_Isya_Exec(60);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 6);
    EXPECT_GE(low.life_span, 55);
    EXPECT_LE(low.life_span, 65);
    EXPECT_GE(low.decline_age, 43);
    EXPECT_LE(low.decline_age, 48);
    EXPECT_EQ(high.life_span, 99);
    EXPECT_EQ(high.decline_age, 70);
    EXPECT_EQ(high.experience, 65'535);

    Jiken_Kekka_Clear();
    Jiken_Isya_Exec(61);
    EXPECT_EQ(jiken_kekka.kuni_mark[8], 255);
}

// A house with court title 2 becomes taikou at the 5 % chance, once: its title is then 1.
TEST_F(JikenTest, TaikouOnce) {
    Fixture_House(3, 31, -1).court_title = 2;
    Fixture_General(31, 3).court_title = 2;
    Fixture_House(4, 41, -1).court_title = 5;
    const uint32_t state =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 < 5 && d[1] % 100 < 5; });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    Jiken_Taikou_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);  // house 4's title draws nothing
    EXPECT_EQ(daimyouk_table[3].court_title, 1);
    EXPECT_EQ(busho_table[31].court_title, 1);
    EXPECT_EQ(jiken_kekka.taikou[0], 3);
    Jiken_Kekka_Clear();
    plat::rand_set_state(state);
    Jiken_Taikou_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0);
    EXPECT_EQ(jiken_kekka.taikou[0], 255);
}

// Nothing touched: twelve frames, no jingle, no message.
TEST_F(JikenTest, AnIncidentThatTouchesNothingIsNotShown) {
    std::vector<std::string> texts;
    const uint32_t calm = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 >= 2; });
    ASSERT_NE(calm, 0u);
    plat::rand_set_state(calm);
    EXPECT_EQ(Run(&texts), JIKEN_KAZU);
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(Tracks().empty());
    EXPECT_EQ(jiken_joutai.sub_step, 0);
}

// An earthquake at a province without neighbours shows its one message; one that spreads names
// the lowest touched province first and then its region.
TEST_F(JikenTest, TheEarthquakeIsToldFromTheLowestProvince) {
    Kuni(5, "尾張", 3);
    Kuni(7, "美濃", 3);
    Castle(70, 5);
    Castle(80, 7);
    struct jisin_case {
        int8_t epicentre;
        bool spreads;
        std::vector<std::string> want;
    };
    for (const jisin_case& c :
         {jisin_case{7, false, {"美濃国で地震が起きました"}},
          jisin_case{7, true, {"尾張国で地震が起きました", "東海地方全域も、被害を受けました"}}}) {
        SCOPED_TRACE(c.spreads);
        kuni_table[7].neighbours1[0] = c.spreads ? 5 : KUNI_NONE;
        const int epicentre = c.epicentre;
        const uint32_t state = Fixture_Ransuu_Sagasu(
            2, [epicentre](const int* d) { return d[0] % 100 < 2 && d[1] % 65 == epicentre; });
        ASSERT_NE(state, 0u);
        plat::rand_set_state(state);
        Tracks().clear();
        std::vector<std::string> texts;
        EXPECT_GT(Run(&texts), JIKEN_KAZU);
        EXPECT_EQ(texts, c.want);
        EXPECT_EQ(Tracks(), std::vector<std::string>{"Bgmsound\\bad.wav"});
    }
}

// A mine found or exhausted is told with its castle only when the castle is the player's.
TEST_F(JikenTest, TheMinesCastleIsToldToItsOwnerOnly) {
    Kuni(6, "但馬");
    siro& s = Castle(30, 6);
    std::memcpy(s.name, "生野", 5);
    s.support = 100;  // no uprising
    // No earthquake (d0), castle 30 for the find (d1) and its d (d2), another for the exhaustion.
    const uint32_t state = Fixture_Ransuu_Sagasu(
        4, [](const int* d) { return d[0] % 100 >= 2 && d[1] % 600 == 30 && d[3] % 600 != 30; });
    ASSERT_NE(state, 0u);
    struct kouzan_case {
        int8_t owner;
        std::vector<std::string> want;
    };
    for (const kouzan_case& c :
         {kouzan_case{1, {"但馬国で鉱山が発見されました", "生野城で、鉱山が発見されました"}},
          kouzan_case{2, {"但馬国で鉱山が発見されました"}}}) {
        SCOPED_TRACE(int{c.owner});
        Fixture_House(c.owner, -1, 30);
        s.house = c.owner;
        s.mine = 5;
        s.max_mine = 100;
        plat::rand_set_state(state);
        std::vector<std::string> texts;
        EXPECT_GT(Run(&texts), JIKEN_KAZU);
        EXPECT_EQ(texts, c.want);
        EXPECT_GT(s.mine, 5);
    }
}

}  // namespace
