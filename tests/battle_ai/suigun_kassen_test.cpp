// The naval battles of update step 5 on small worlds: who gathers on an area, who attacks whom, the
// bouts of one battle with scripted draws, the ships lost, the rights granted, the fleets' bounds
// and the step's frames.
#include "battle_ai/suigun_kassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_kept.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/scripted_draws.h"
#include "support/test_display.h"
#include "update/kousin_suigun.h"

namespace {

constexpr uint8_t kArea = 3;
constexpr uint8_t kLink = 4;
constexpr int8_t kA = 1;
constexpr int8_t kB = 2;
constexpr int8_t kC = 3;
constexpr int8_t kJisya = 101;

// A castle of the house with a port on the area and its ships (warships, large, ironclads).
void Port(int16_t castle, int8_t house, uint8_t area, int16_t w, int16_t l = 0, int16_t i = 0) {
    Fixture_Castle(castle, 0, house);
    Fixture_Port(castle, 1, static_cast<int8_t>(area));
    siro_table[castle].ships[0] = w;
    siro_table[castle].ships[1] = l;
    siro_table[castle].ships[2] = i;
}

void Suigun_World() {
    Fixture_World_Reset();
    Fixture_Province(0, 0, 600);
    for (int8_t h : {kA, kB, kC, kJisya})
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
    for (int16_t k = 0; k < SIRO_MAX; ++k)
        siro_table[k].port_level = -1;
}

class SuigunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Suigun_World();
        plat::rand_seed(11);
    }
    // Gathers the area into position 0 and fights it, as step 1 does.
    static void Fight() {
        suigun_kaiiki[0].kaiiki = kArea;
        Suigun_Kekka_Clear();
        Suigun_Kaiiki_List(0, kArea);
        if (suigun_kaiiki[0].ie_kazu >= 2 && Suigun_Tekitai_Set(0)) {
            Suigun_Kaiiki_Kassen(0, kArea);
            Suigun_Seikai_SetHoji(0);
        } else {
            Suigun_Seikai_SetAll(0);
        }
    }
    static int Results() {
        int n = 0;
        while (n < 600 && siji_sagyou.castle_list[n] != -1)
            ++n;
        return n;
    }
};

TEST_F(SuigunTest, GatheringAndRights) {
    struct Case {
        const char* name;
        bool war;
        bool b_on_link;
        int8_t b_house;
        std::vector<uint8_t> rights;  // of A and of the second house after the area
        int results;
    };
    const Case cases[] = {
        {"houses at peace both keep the area", false, false, kB, {1, 1}, 0},
        {"ships on a linked area fight and can lose", true, true, kB, {1, 0}, 1},
        {"the temple sect is never gathered", true, false, kJisya, {1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        suiiki_table[kArea].neighbours[0] = kLink;
        Port(10, kA, kArea, 0, 0, 5);
        Port(20, c.b_house, c.b_on_link ? kLink : kArea, 1);
        if (c.war)
            Fixture_Kankei(kA, c.b_house, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Suigun_Seikai_Clear();
        // A decided first bout: A's ironclads sink B's one warship at once.
        plat::rand_seed(3);
        Fight();
        EXPECT_EQ(suiiki_table[kArea].command[kA], c.rights[0]);
        EXPECT_EQ(suiiki_table[kArea].command[c.b_house], c.rights[1]);
        EXPECT_EQ(Results(), c.results);
    }
}

// The stronger house attacks (weights 1, 12, 70); of equals the house gathered first.
TEST_F(SuigunTest, AttackerIsTheStrongerHouseOrTheFirstGathered) {
    struct Case {
        int16_t a_large, b_ironclads;
        int16_t attacker_castle;
    };
    const Case cases[] = {{5, 1, 20}, {6, 1, 10}, {35, 6, 10}};
    for (const Case& c : cases) {
        SetUp();
        Port(10, kA, kArea, 0, c.a_large);
        Port(20, kB, kArea, 0, 0, c.b_ironclads);
        Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fight();
        EXPECT_EQ(suigun_kantai.kan[0][0].siro, c.attacker_castle) << c.a_large << "/" << c.b_ironclads;
    }
}

// Two fleets of ironclads: the first bout misses, then neither has a warship afloat, so a draw of
// 100 decides with no ship lost.
TEST_F(SuigunTest, IroncladsAloneEndOnAnEvenDraw) {
    for (int last : {10, 60}) {
        SetUp();
        Port(10, kA, kArea, 0, 0, 1);
        Port(20, kB, kArea, 0, 0, 1);
        Suigun_Kaiiki_List(0, kArea);
        Suigun_Kantai_Hensei(0, kA, 0);
        Suigun_Kantai_Hensei(0, kB, 1);
        {
            ScriptedDraws draws({5, 0, 5, 0, last});
            EXPECT_EQ(Suigun_Kassen_Exec(0), last < 50);
        }
        EXPECT_EQ(siro_table[10].ships[2], 1);
        EXPECT_EQ(siro_table[20].ships[2], 1);
    }
}

// A fleet written directly: its first entries the ships given, the rest empty.
void Kantai(int fleet, std::initializer_list<suigun_kan> ships) {
    suigun_kan* f = suigun_kantai.kan[fleet];
    std::fill(f, f + kSuigunKantaiMax, suigun_kan{255, 1, 0, -1});
    std::copy(ships.begin(), ships.end(), f);
}

constexpr suigun_kan Kan(uint8_t kind, int16_t hp, int16_t castle = -1, uint8_t sunk = 0) {
    return suigun_kan{kind, sunk, hp, castle};
}

// From the second bout the fleet with more afloat ships of the first kind whose counts differ fires
// first; with every kind equal (ironclads among them) a draw decides. The first bout misses or
// wounds; in the second the fleet firing first sinks the other's only ship before it can fire.
// Damage by the draw d: warship 10, large warship 50, ironclad 125, times (d + 50) / 100.
TEST_F(SuigunTest, OrderOfFireAfterTheFirstBout) {
    struct Case {
        const char* name;
        std::vector<suigun_kan> a, d;
        std::vector<int> draws;
        bool attacker_won;
    };
    const Case cases[] = {
        // Bout 1: A's warship hits (5, return 25), B's large warship hits (25, return 5).
        {"more warships: the attacker", {Kan(0, 60)}, {Kan(1, 20)}, {0, 0, 0, 0, 0, 0, 100}, true},
        {"more warships: the defender", {Kan(1, 20)}, {Kan(0, 60)}, {0, 0, 0, 0, 0, 0, 100}, false},
        // Warships even: the large warship, then the ironclad, decide; the lone warship's first shot
        // misses, the other two hit it and are hit back.
        {"more large warships: the attacker",
         {Kan(1, 500), Kan(0, 100)},
         {Kan(0, 60)},
         {0, 0, 0, 0, 5, 0, 100, 0},
         true},
        {"more large warships: the defender",
         {Kan(0, 60)},
         {Kan(1, 500), Kan(0, 100)},
         {5, 0, 0, 0, 0, 0, 100, 0},
         false},
        {"more ironclads: the attacker",
         {Kan(2, 5000), Kan(0, 100)},
         {Kan(0, 100)},
         {0, 0, 0, 0, 5, 0, 100, 0},
         true},
        {"more ironclads: the defender",
         {Kan(0, 100)},
         {Kan(2, 5000), Kan(0, 100)},
         {5, 0, 0, 0, 0, 0, 100, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kantai(0, {});
        Kantai(1, {});
        std::copy(c.a.begin(), c.a.end(), suigun_kantai.kan[0]);
        std::copy(c.d.begin(), c.d.end(), suigun_kantai.kan[1]);
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(Suigun_Kassen_Exec(0), c.attacker_won);
    }

    // Every kind even, ironclads among them: a draw picks the fleet firing first. Bout 1 misses
    // throughout; in bout 2 the first fleet's ironclad sinks the other's warship, its warship
    // wounds the other's ironclad (5) and sinks on the return (187), and the other's ironclad
    // wounds the first's (62) and takes the return (62). Bout 3, no warship left: a draw ends it.
    for (const int first : {0, 1}) {
        SCOPED_TRACE(first);
        Kantai(0, {Kan(2, 5000), Kan(0, 100)});
        Kantai(1, {Kan(2, 5000), Kan(0, 100)});
        {
            ScriptedDraws draws({5, 0, 5, 0, 5, 0, 5, 0, first, 1, 100, 0, 0, 100, 0, 0, 0, 10});
            EXPECT_TRUE(Suigun_Kassen_Exec(0));
        }
        EXPECT_EQ(suigun_kantai.kan[first][0].hp, 5000 - 62);
        EXPECT_EQ(suigun_kantai.kan[1 - first][0].hp, 5000 - 5 - 62);
        EXPECT_EQ(suigun_kantai.kan[0][1].gekitin, 1);
        EXPECT_EQ(suigun_kantai.kan[1][1].gekitin, 1);
    }
}

// Both fleets past half their fighting count in one bout: the attacker loses unless fewer of his
// ships sank, and not decisively, so each sunk ship is lost only on a draw below 31 (attacker lost)
// or 26 (attacker won). Ships sunk before the battle count among the sunk. In bout 1 each fleet's
// first warship sinks the other's first (15 against 10), the attacker's second shot is lost on the
// sunk entry 0, and every loss draw is 30.
TEST_F(SuigunTest, BothFleetsPastHalf) {
    struct Case {
        const char* name;
        int a_sunk, d_sunk;  // ships sunk before the battle
        bool attacker_won;
        int16_t a_left, d_left;  // of the five warships of each castle
    };
    const Case cases[] = {
        {"equal sunk: the attacker loses", 1, 1, false, 3, 3},
        {"more of the attacker's sunk", 2, 1, false, 2, 3},
        {"more of the defender's sunk", 1, 2, true, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Port(10, kA, kArea, 5);
        Port(20, kB, kArea, 5);
        Kantai(0, {Kan(0, 10, 10), Kan(0, 100, 10)});
        Kantai(1, {Kan(0, 10, 20), Kan(0, 100, 20)});
        for (int i = 0; i < c.a_sunk; ++i)
            suigun_kantai.kan[0][2 + i] = Kan(0, 0, 10, 1);
        for (int i = 0; i < c.d_sunk; ++i)
            suigun_kantai.kan[1][2 + i] = Kan(0, 0, 20, 1);
        std::vector<int> script = {0, 100, 0, 0, 100};
        const int losses = 2 + c.a_sunk + c.d_sunk;
        script.insert(script.end(), static_cast<size_t>(losses), 30);
        {
            ScriptedDraws draws(script);
            EXPECT_EQ(Suigun_Kassen_Exec(0), c.attacker_won);
        }
        EXPECT_EQ(siro_table[10].ships[0], c.a_left);
        EXPECT_EQ(siro_table[20].ships[0], c.d_left);
    }
}

// A decisive defeat costs every sunk ship, but a castle keeps its last ship of a kind.
TEST_F(SuigunTest, DecisiveDefeatKeepsTheLastShip) {
    Port(10, kA, kArea, 0, 0, 1);
    Port(20, kB, kArea, 2);
    Suigun_Kaiiki_List(0, kArea);
    Suigun_Kantai_Hensei(0, kA, 0);
    Suigun_Kantai_Hensei(0, kB, 1);
    {
        // A's ironclad sinks warship 0 (187); warship 1 hits it and it sinks warship 1 in return.
        ScriptedDraws draws({0, 100, 0, 0, 100});
        EXPECT_TRUE(Suigun_Kassen_Exec(0));
    }
    EXPECT_EQ(siro_table[20].ships[0], 1);
    EXPECT_EQ(siro_table[10].ships[2], 1);
}

// A fleet takes its house's ten weakest castles of the area, ironclads first in each; ships past
// 2,500 entries stay ashore; big areas and many candidates stay in their bounds.
TEST_F(SuigunTest, FleetsAndListsStayInBounds) {
    for (int16_t k = 0; k < 12; ++k)
        Port(static_cast<int16_t>(100 + k), kA, kArea, static_cast<int16_t>(12 - k));
    Port(200, kB, kArea, 999, 999, 999);
    for (int16_t k = 1; k < 10; ++k)
        Port(static_cast<int16_t>(200 + k), kB, kArea, 999, 999, 999);
    for (int16_t k = 300; k < 500; ++k)
        Port(k, static_cast<int8_t>(4 + k % 60), kArea, 1);
    Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
    for (int8_t h = 4; h < 64; ++h) {
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
        Fixture_Kankei(kA, h, KANKEI_KOUSEN, KANKEI_KOUSEN);
    }
    suigun_kaiiki[0].kaiiki = kArea;
    Suigun_Kaiiki_List(0, kArea);
    EXPECT_EQ(suigun_kaiiki[0].siro_kazu, 12 + 10 + 200);
    EXPECT_EQ(suigun_kaiiki[0].ie_kazu, 2 + 60);
    Suigun_Kantai_Hensei(0, kA, 0);
    // Castles 111 (1 warship) up to 102 (10), castles 101 and 100 left out.
    EXPECT_EQ(suigun_kantai.kan[0][0].siro, 111);
    EXPECT_EQ(suigun_kantai.kan[0][1].siro, 110);
    int used = 0;
    for (const suigun_kan& s : suigun_kantai.kan[0])
        used += s.kind != 255 ? 1 : 0;
    EXPECT_EQ(used, 55);
    Suigun_Kantai_Hensei(0, kB, 1);
    EXPECT_EQ(suigun_kantai.kan[1][0].kind, 2);
    EXPECT_EQ(suigun_kantai.kan[1][2499].kind, 0);
    EXPECT_EQ(suigun_kantai.kan[1][2499].siro, 200);
    ASSERT_TRUE(Suigun_Tekitai_Set(0));
    EXPECT_NE(Suigun_Aite_Select(0, kA), 255);
    Suigun_Kekka_Clear();
    Suigun_Kaiiki_Kassen(0, kArea);
    for (int16_t k = 200; k < 210; ++k)
        EXPECT_GE(siro_table[k].ships[2], 1);
}

class SuigunStepTest : public SuigunTest {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Allow_Hook("Event_Gazou_Show");
        SuigunTest::SetUp();
        Font_All_Create();
        suigun_joutai = {};
        suigun_joutai.wait = -1;
        auto_mode_flag = 1;
    }
    void TearDown() override {
        auto_mode_flag = 0;
        plat::headless::reset();
    }
    // Frames until the step answers 1; the command number of each frame before it.
    static int Frames(std::vector<int>* meirei) {
        for (int f = 1; f <= 2000; ++f) {
            if (Kousin_Suigun_Main() == 1)
                return f;
            meirei->push_back(sys_joutai.meirei_bangou);
        }
        return -1;
    }
};

TEST_F(SuigunStepTest, FramesOfTheStep) {
    struct Case {
        const char* name;
        int wars;  // A at war with B, then with C too
        int frames;
    };
    const Case cases[] = {
        {"no battle", 0, 49},
        {"one result", 1, 49},
        {"two results on one area", 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Port(10, kA, kArea, 0, 0, 9);
        Port(20, kB, kArea, 1);
        Port(30, kC, kArea, 1);
        daimyouk_table[kA].main_castle = 10;
        daimyouk_table[kB].main_castle = 20;
        siro_table[20].province = 5;
        if (c.wars >= 1)
            Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
        if (c.wars >= 2)
            Fixture_Kankei(kA, kC, KANKEI_KOUSEN, KANKEI_KOUSEN);
        std::snprintf(daimyouk_table[kA].name, sizeof daimyouk_table[kA].name, "%s", "武田");
        std::snprintf(daimyouk_table[kB].name, sizeof daimyouk_table[kB].name, "%s", "今川");
        std::snprintf(suiiki_table[kArea].name, sizeof suiiki_table[kArea].name, "%s", "駿河");
        plat::headless::log_texts(true);
        std::vector<int> meirei;
        EXPECT_EQ(Frames(&meirei), c.frames);
        int lines = 0;
        const std::string line = std::string(" 8,580 255,255,255 ") +
                                 reinterpret_cast<const char*>(u8"今川家が武田家に駿河海域で敗れました");
        for (const std::string& l : plat::headless::call_log())
            lines += l.rfind("text ", 0) == 0 && l.find(line) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, c.wars >= 1 ? 1 : 0);
        for (int m : meirei)
            EXPECT_EQ(m, 3);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(suiiki_table[kArea].command[kA], 1);
        EXPECT_EQ(suiiki_table[kArea].command[kB], c.wars >= 1 ? 0 : 1);
        if (c.wars == 1) {
            // The last line shown: the loser's main castle's province first, then the winner's.
            EXPECT_EQ(map_gamen.highlight_count, 2);
            EXPECT_EQ(map_gamen.highlight[0], 5);
            EXPECT_EQ(map_gamen.highlight[1], 0);
        }
    }
}

// With the pictures shown, a result line stays up for its two seconds: it is drawn on its first
// frame and kept while the frames only wait (each frame kept as the update phase keeps its screen,
// here with no screen under the step's drawings), and drawn again on the frame after something
// was drawn over the screen.
TEST_F(SuigunStepTest, AResultLineIsDrawnOnceAndKeptWhileNothingCoversIt) {
    auto_mode_flag = 0;
    Port(10, kA, kArea, 0, 0, 9);
    Port(20, kB, kArea, 1);
    daimyouk_table[kA].main_castle = 10;
    daimyouk_table[kB].main_castle = 20;
    Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
    plat::headless::log_texts(true);
    auto texts = [] {
        int n = 0;
        for (const std::string& l : plat::headless::call_log())
            n += l.rfind("text ", 0) == 0 && l.find(" 8,580 ") != std::string::npos ? 1 : 0;
        return n;
    };
    int frames = 0;
    int covered_at = -1;
    Gamen_Kept_Reset();
    const auto frame = [] {
        static constexpr uint8_t kNoScreen[] = {1};
        Gamen_Kept_Begin(kNoScreen, [] {});
        const int done = Kousin_Suigun_Main();
        Gamen_Kept_End();
        return done;
    };
    while (frames < 4000 && frame() == 0) {
        ++frames;
        plat::headless::advance_ms(32);
        if (covered_at == -1 && texts() == 1 && suigun_joutai.step == 2) {
            // Something drawn over the screen while the line is up.
            plat::back_buffer().fill_rect({0, 0, 10, 10}, 0xFFFF);
            covered_at = frames;
        }
    }
    ASSERT_LT(frames, 4000);
    ASSERT_NE(covered_at, -1);
    EXPECT_EQ(texts(), 2);
}

}  // namespace
