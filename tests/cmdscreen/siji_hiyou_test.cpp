// The command cost entry point: which family's cost setter each state and execution number reach,
// and the armaments figures it leaves.
#include "cmdscreen_rules/siji_hiyou.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdscreen/gunbi_world.h"
#include "cmdscreen/siji_hiyou_gyou.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "commands/gunbi_bangou.h"
#include "core/table_registry.h"
#include "gfx/font_text.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

// The setter the last call reached and its argument (-1 none).
std::string called;
// Record_Calls resets this to -2, so a case expecting -2 (the KOUSIN state) shows that no setter
// ran at all, and -1 is kept for the strategy setter.
int argument;

// Swaps every cost setter for a lambda that records its family name and argument, and clears the
// last record. It must run before each Siji_Cost_Keisan so a case never sees the previous case's
// result.
void Record_Calls() {
    called.clear();
    argument = -2;
    siji_rule_calls.naisei_cost_set = [](int n) { called = "Naisei", argument = n; };
    siji_rule_calls.jinji_cost_set = [](int n) { called = "Jinji", argument = n; };
    siji_rule_calls.keisyou_cost_set = [](int n) { called = "Keisyou", argument = n; };
    siji_rule_calls.gaikou_daimyoukcost_set = [](int n) { called = "GaikouDaimyouk", argument = n; };
    siji_rule_calls.gaikou_gouzokucost_set = [](int n) { called = "GaikouGouzoku", argument = n; };
    siji_rule_calls.gaikou_tozamacost_set = [](int n) { called = "GaikouTozama", argument = n; };
    siji_rule_calls.gaikou_jiincost_set = [](int n) { called = "GaikouJiin", argument = n; };
    siji_rule_calls.gaikou_tyouteicost_set = [](int n) { called = "GaikouTyoutei", argument = n; };
    siji_rule_calls.gaikou_bakufucost_set = [](int n) { called = "GaikouBakufu", argument = n; };
    siji_rule_calls.gunbi_cost_set = [](int n) { called = "Gunbi", argument = n; };
    // The strategy setter takes no number, so it records -1, which keeps it apart from the -2 left
    // when nothing is called.
    siji_rule_calls.senryaku_cost_set = [] { called = "Senryaku", argument = -1; };
}

class SijiHiyou : public GunbiWorld {};

TEST_F(SijiHiyou, TheStateAndTheExecutionNumberChooseTheSetter) {
    struct Case {
        int8_t state;
        int n;
        const char* setter;
        int argument;
    };
    // In the politics state, 1–9 reach Naisei and 10–19 reach Jinji, while 0, 21 and -1 all fall
    // to Keisyou. In diplomacy, both 0 and 60 reach Bakufu. Every numbered setter receives the
    // execution number unchanged.
    const Case cases[] = {
        {GAME_STATE_NAISEI, 0, "Keisyou", 0},
        {GAME_STATE_NAISEI, 1, "Naisei", 1},
        {GAME_STATE_NAISEI, 9, "Naisei", 9},
        {GAME_STATE_NAISEI, 10, "Jinji", 10},
        {GAME_STATE_NAISEI, 19, "Jinji", 19},
        {GAME_STATE_NAISEI, 21, "Keisyou", 21},
        {GAME_STATE_NAISEI, -1, "Keisyou", -1},
        {GAME_STATE_GAIKOU, 34, "GaikouDaimyouk", 34},
        {GAME_STATE_GAIKOU, 35, "GaikouGouzoku", 35},
        {GAME_STATE_GAIKOU, 41, "GaikouTozama", 41},
        {GAME_STATE_GAIKOU, 42, "GaikouJiin", 42},
        {GAME_STATE_GAIKOU, 50, "GaikouTyoutei", 50},
        {GAME_STATE_GAIKOU, 60, "GaikouBakufu", 60},
        {GAME_STATE_GAIKOU, 0, "GaikouBakufu", 0},
        {GAME_STATE_GUNBI, 9, "Gunbi", 9},
        {GAME_STATE_GUNBI, 120, "Gunbi", 120},
        {GAME_STATE_SENRYAKU, 12, "Senryaku", -1},
        {GAME_STATE_KOUSIN, 9, "", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.n));
        Record_Calls();
        // Siji_Cost_Keisan reads both the game state and the number stored by Command, so both are
        // set before each call.
        sys_joutai.game_state = c.state;
        Command(c.n);
        Siji_Cost_Keisan();
        EXPECT_EQ(called, c.setter);
        EXPECT_EQ(argument, c.argument);
    }
}

TEST_F(SijiHiyou, TheArmamentsCostFollowsTheSliderAndLeavesThePoliticsFields) {
    // The value 77 in the work record is a marker. The check further down shows the cost is
    // written only to siji_kouho, not back into siji_sagyou.
    siji_sagyou.cp_cost = 77;
    Command(GUNBI_BOSYUU);
    // Money is ten per slider unit, at one CP. For example, 700 gives 7000, and 250 gives 2500 on
    // the next call.
    gamen_work.slider_amount = 700;
    Siji_Cost_Keisan();
    EXPECT_EQ(siji_kouho.cp_cost, 1);
    EXPECT_EQ(siji_kouho.money_cost, 7000);
    gamen_work.slider_amount = 250;
    Siji_Cost_Keisan();
    EXPECT_EQ(siji_kouho.money_cost, 2500);
    EXPECT_EQ(siji_sagyou.cp_cost, 77);
    // The slider amount is unsigned and comes back untouched: the computation only reads it.
    EXPECT_EQ(gamen_work.slider_amount, 250u);

    // 駐留解除 charges one CP and no money, as its executor does.
    siji_sagyou.busyo_list[0] = 3;
    // With a one-entry list and row 0 chosen, the command has a single, chosen captain (entry 3)
    // to act on.
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
    Command(GUNBI_TYUURYUU_KAIJO);
    Siji_Cost_Keisan();
    EXPECT_EQ(siji_kouho.cp_cost, 1);
    EXPECT_EQ(siji_kouho.money_cost, 0);
}

// The cost line draws its figures at the place the confirmation lines use, in font 2.
class SijiCostLine : public ::testing::Test {
protected:
    // Resets the headless platform and the tables, then opens a window and display and loads font
    // slot 2 at height 12. Each ASSERT stops the test before drawing if a step fails.
    void SetUp() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        plat::FontSpec face;
        face.height = 12;
        face.weight = 200;
        sys_joutai.font[2] = plat::create_font_from_file(face, plat::pinned_gothic_file());
        ASSERT_NE(sys_joutai.font[2], 0u);
    }
    void TearDown() override {
        // Frees the font and zeroes slot 2, so the next test starts with no font loaded.
        plat::delete_font(sys_joutai.font[2]);
        sys_joutai.font[2] = 0;
        plat::headless::reset();
        Table_Registry_ResetAll();
    }
    // Clears the back buffer to 0, runs draw between Moji_Byouga_Begin and Moji_Byouga_End, then
    // copies all 800×600 pixels row by row. Two draws can then be compared for equality.
    static std::vector<uint16_t> Drawn(void (*draw)()) {
        plat::back_buffer().fill(0);
        Moji_Byouga_Begin();
        draw();
        Moji_Byouga_End();
        const plat::Surface& b = plat::back_buffer();
        std::vector<uint16_t> pixels;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x)
                pixels.push_back(b.pixel(x, y));
        }
        return pixels;
    }
};

TEST_F(SijiCostLine, DrawsTheCpAndMoneyBesideThePoint) {
    // The point (100, 200) should give white text in font 2 at (112, 206), which is 12 to the
    // right and 6 down.
    const std::vector<uint16_t> line = Drawn([] { Siji_CostLine_Draw(100, 200, 3, 12345); });
    const std::vector<uint16_t> expected =
        Drawn([] { Moji_Text_Out("消費CP 3　消費資金 12345", 112, 206, 2, 255, 255, 255); });
    // Checks that the line differs from an empty draw, so the equality below cannot pass with two
    // blank buffers.
    EXPECT_NE(line, Drawn([] {}));
    EXPECT_TRUE(line == expected);
}

}  // namespace
