// The armaments dialogs' frame and buttons on scenario 1 of the demo world with the house of the
// screens' tests: the click routing, Yes and No, their covers and pressed looks, the result line's
// 2000 ms, the hand-out passes, and the step back of every kind of step.
#include "screens_military/gunbi_gamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/gunbi_meirei_types.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/system_popup.h"
#include "platform/headless.h"
#include "support/dialog_kit.h"

namespace {

constexpr int8_t kHouse = 19;
constexpr uint32_t kSeed = 7;

std::vector<int>& Jikkou() {
    static std::vector<int> calls;
    return calls;
}
std::vector<std::pair<uint8_t, uint8_t>>& Lists() {
    static std::vector<std::pair<uint8_t, uint8_t>> calls;
    return calls;
}

class GunbiPlay : public DialogKitTest {
protected:
    void SetUp() override {
        DialogKitTest::SetUp();
        Jikkou().clear();
        Lists().clear();
        gunji_calls.gunbi_taisyoulist_make = [](uint8_t kind, uint8_t code) {
            Lists().emplace_back(kind, code);
            Gunbi_TaisyouList_Make(kind, code);
        };
    }
    // The executor recorded and not run.
    static void Jikkou_Record() {
        gunji_calls.gunbi_command_jikkou = [](int n) -> uint8_t {
            Jikkou().push_back(n);
            return 0;
        };
    }

    void Start() { ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_GUNBI)); }
    // The command opened and walked by the kit's player until the step and pass.
    bool Walk_To(int group, int item, int8_t step, uint8_t pass = 0) {
        if (!Command_Open(group, item))
            return false;
        Step();
        for (int i = 0; i < 60; ++i) {
            if (siji_sagyou.siji_step == step && gamen_work.dialog_phase == pass)
                return true;
            if (std::optional<kit::input> in = kit::Gunbi_Next_Input())
                kit::Click(in->at);
            Step();
        }
        return false;
    }
    static bool Has(const std::vector<std::string>& blits, const std::string& prefix) {
        return std::any_of(blits.begin(), blits.end(),
                           [&](const std::string& b) { return b.rfind(prefix, 0) == 0; });
    }
    std::vector<std::string> Frame_Blits() {
        return kit::Blits([&] { Step(); });
    }
};

const std::string kHaiCover = "blit surface0 62,572,91,600 -> back 738,572";
const std::string kIieCover = "blit surface0 91,572,122,600 -> back 768,572";
const std::string kPairCover = "blit surface0 62,572,124,600 -> back 738,572";
const std::string kHaiOsare = "blit surface0 696,276,724,300 -> back 740,574";
const std::string kIieOsare = "blit surface0 724,276,752,300 -> back 770,574";

// ---- The buttons ----

struct button_case {
    const char* name;
    std::function<void(GunbiPlay&)> act;  // from 築城's confirmation (step 3)
    bool runs;                            // Gunbi_Command_Jikkou reached
    int8_t step;                          // the step after
};

class GunbiButtons : public GunbiPlay, public ::testing::WithParamInterface<button_case> {};

TEST_P(GunbiButtons, YesRunsOnAnyReleaseOverItAndNoStepsBackOnAPressAndReleaseOverIt) {
    const button_case& c = GetParam();
    Start();
    Jikkou_Record();
    ASSERT_TRUE(Walk_To(1, 0, 3));
    c.act(*this);
    EXPECT_EQ(Jikkou(), c.runs ? std::vector<int>{11} : std::vector<int>{});
    EXPECT_EQ(siji_sagyou.siji_step, c.step);
}

const button_case kButtons[] = {
    {"press outside, release on Yes",
     [](GunbiPlay&) {
         kit::Press(400, 300);
         kit::Move(kit::kHai.x, kit::kHai.y);
         kit::Release(kit::kHai.x, kit::kHai.y);
     },
     true, 3},
    {"press on Yes, release outside",
     [](GunbiPlay&) {
         kit::Press(kit::kHai.x, kit::kHai.y);
         kit::Release(400, 300);
     },
     false, 3},
    {"press and release on No", [](GunbiPlay&) { kit::Click(kit::kIie); }, false, 2},
    {"press elsewhere, release on No",
     [](GunbiPlay&) {
         kit::Press(400, 300);
         kit::Release(kit::kIie.x, kit::kIie.y);
     },
     false, 3},
    {"right click", [](GunbiPlay&) { kit::Right_Click(300, 300); }, false, 2},
    // A press on Yes holds No back: a release on No after it steps nothing back.
    {"press on Yes, release on No",
     [](GunbiPlay&) {
         kit::Press(kit::kHai.x, kit::kHai.y);
         kit::Release(kit::kIie.x, kit::kIie.y);
     },
     false, 3},
};

INSTANTIATE_TEST_SUITE_P(Buttons, GunbiButtons, ::testing::ValuesIn(kButtons),
                         [](const ::testing::TestParamInfo<button_case>& i) {
                             std::string n = i.param.name;
                             std::replace_if(
                                 n.begin(), n.end(),
                                 [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return n;
                         });

// The covers and pressed looks: Yes covered until the confirmation, the pressed looks for the
// pressed-button byte 100 (and 127, what the end-of-phase button leaves) and 101.
TEST_F(GunbiPlay, TheButtonsShowTheirCoversAndPressedLooks) {
    Start();
    Jikkou_Record();
    ASSERT_TRUE(Walk_To(1, 0, 2));
    EXPECT_TRUE(Has(Frame_Blits(), kHaiCover));
    kit::Click(kit::Row_Point(0));
    ASSERT_EQ(siji_sagyou.siji_step, 3);
    std::vector<std::string> b = Frame_Blits();
    EXPECT_FALSE(Has(b, kHaiCover));
    EXPECT_FALSE(Has(b, kHaiOsare));
    for (int8_t code : {100, 127}) {
        siji_sentaku.button_code = code;
        EXPECT_TRUE(Has(Frame_Blits(), kHaiOsare)) << int{code};
    }
    siji_sentaku.button_code = 101;
    b = Frame_Blits();
    EXPECT_TRUE(Has(b, kIieOsare));
    EXPECT_FALSE(Has(b, kHaiOsare));
    siji_sentaku.button_code = -1;
    // A press on Yes shows it pressed.
    kit::Move(kit::kHai.x, kit::kHai.y);
    kit::Press(kit::kHai.x, kit::kHai.y);
    EXPECT_EQ(siji_sentaku.button_code, 100);
    EXPECT_EQ(click_oto_flag, 0);  // played and cleared by the window procedure
    EXPECT_TRUE(Has(Frame_Blits(), kHaiOsare));
    kit::Release(kit::kHai.x, kit::kHai.y);
    EXPECT_EQ(Jikkou(), std::vector<int>{11});
}

// At step 4 with the amount 0 Yes is covered and answers nothing.
TEST_F(GunbiPlay, AtTheAmountStepYesWaitsForAnAmount) {
    Start();
    Jikkou_Record();
    ASSERT_TRUE(Walk_To(0, 2, 4));
    gamen_work.slider_pos = 0;
    std::vector<std::string> b = Frame_Blits();
    ASSERT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_TRUE(Has(b, kHaiCover));
    kit::Click(kit::kHai);
    EXPECT_TRUE(Jikkou().empty());
    // The slider's right end gives the maximum exactly; Yes then runs.
    kit::Click(kit::kSliderEnd);
    Step();
    EXPECT_EQ(gamen_work.slider_amount, gamen_work.slider_max);
    EXPECT_FALSE(Has(Frame_Blits(), kHaiCover));
    kit::Click(kit::kHai);
    EXPECT_EQ(Jikkou(), std::vector<int>{19});
}

// Prompt 90 shows the information screens, 110 the system question, in the armaments phase.
TEST_F(GunbiPlay, TheInformationAndSystemPromptsAreRouted) {
    Start();
    ASSERT_TRUE(Command_Open(3, 2));
    EXPECT_EQ(sys_joutai.meirei_bangou, 90);
    std::vector<kit::text> t = kit::Texts([&] { Step(); });
    EXPECT_EQ(kit::Lines(t), std::vector<std::string>{"情報を確認したい武将を選択して下さい"});
    kit::Click(kit::Row_Point(0));
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    kit::Right_Click(300, 300);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    // The system pop-up's question.
    ASSERT_TRUE(Menu_Open(4));
    const kit::point opener = kit::Menu_Row_Point(4, 0);
    kit::Move(opener.x, opener.y);
    kit::Move(444, 488 + 16 * 2 + 8);
    kit::Click(444, 488 + 16 * 2 + 8);
    ASSERT_EQ(sys_joutai.meirei_bangou, 110);
    t = kit::Texts([&] { Step(); });
    EXPECT_EQ(kit::Lines(t), std::vector<std::string>{"現在のデータを保存しますか？"});
}

// ---- The result line ----

// The result line waits 2000 ms from its first frame under both covers, then closes; the menu opened
// next shows the availability worked out again.
TEST_F(GunbiPlay, TheResultLineHoldsTwoSecondsThenTheDialogCloses) {
    Start();
    ASSERT_EQ(siji_kanou_kekka[KANOU_TIKUJOU], 0);
    ASSERT_TRUE(Walk_To(1, 0, 3));
    kit::Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 20);
    // The first frame of the line stamps the clock.
    std::vector<std::string> b = kit::Blits([] { Sys_Scene_Frame(); });
    EXPECT_TRUE(Has(b, kPairCover));
    plat::headless::advance_ms(1999);
    b = kit::Blits([] { Sys_Scene_Frame(); });
    EXPECT_EQ(siji_sagyou.siji_step, 20);
    EXPECT_TRUE(Has(b, kPairCover));
    plat::headless::advance_ms(2);
    const std::vector<kit::text> t = kit::Texts([] { Sys_Scene_Frame(); });
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_TRUE(kit::Lines(t).empty());
    // The castle site is built: 築城 has nothing left to build.
    EXPECT_EQ(siji_kanou_kekka[KANOU_TIKUJOU], 2);
    ASSERT_TRUE(Menu_Open(1));
    EXPECT_EQ(siji_sentaku.item_state[0], 2);
}

// A held button ends the wait at once.
TEST_F(GunbiPlay, AHeldButtonEndsTheResultLine) {
    Start();
    ASSERT_TRUE(Walk_To(1, 0, 3));
    kit::Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 20);
    Sys_Scene_Frame();
    kit::Press(300, 300);
    plat::headless::advance_ms(32);
    Sys_Scene_Frame();
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    kit::Release(300, 300);
}

// ---- The hand-out passes ----

// 兵士募集 with more soldiers than the chosen general takes: the rest goes to the next general chosen
// (No covered until one is), and the hand-out ends when nobody has room.
TEST_F(GunbiPlay, RecruitingHandsTheRestOutUntilNobodyHasRoom) {
    Start();
    ASSERT_TRUE(Walk_To(0, 0, 2));
    // A second general of the house comes to the castle.
    const int16_t castle = siji_sagyou.castle_list[siji_sagyou.chosen_castle];
    for (int g = 0; g < BUSHO_MAX && siji_sagyou.busyo_kazu < 2; ++g) {
        busho& b = busho_table[g];
        if (b.house != kHouse || b.residence != -1 || b.stationed != 0 || b.serving_castle == castle ||
            b.illness != 0 || b.appeared != 1 || b.dead != 0 || b.absent != 0)
            continue;
        b.serving_castle = castle;
        Siji_Kouho_Make(kHouse);
        Gunbi_TaisyouList_Make(2, 0);
    }
    ASSERT_EQ(siji_sagyou.busyo_kazu, 2);
    kit::Click(kit::kSliderEnd);
    Step();
    const uint32_t amount = gamen_work.slider_amount;
    // The first general has room for 10 soldiers, the second for 20, the others none.
    for (int i = 0; i < siji_sagyou.busyo_kazu; ++i) {
        busho& b = busho_table[siji_sagyou.busyo_list[i]];
        b.soldiers = static_cast<uint16_t>(b.soldier_limit - (i == 0 ? 10 : i == 1 ? 20 : 0));
    }
    ASSERT_GT(amount, 30u);
    const int16_t second = siji_sagyou.busyo_list[1];
    kit::Click(kit::Row_Point(0));
    kit::Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 20);
    ASSERT_EQ(gamen_work.dialog_phase, 1);
    EXPECT_EQ(gamen_work.slider_amount, amount - 10);
    Steps(70);
    ASSERT_EQ(siji_sagyou.siji_step, 2);
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_TRUE(Has(Frame_Blits(), kIieCover));
    // No does nothing while the soldiers are handed out.
    kit::Click(kit::kIie);
    EXPECT_EQ(siji_sagyou.siji_step, 2);
    ASSERT_EQ(siji_sagyou.busyo_list[0], second);
    kit::Click(kit::Row_Point(0));
    ASSERT_EQ(siji_sagyou.siji_step, 3);
    kit::Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 20);
    EXPECT_EQ(gamen_work.dialog_phase, 0);
    Steps(70);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
}

// ---- The step back ----

struct modoru_case {
    const char* name;
    int group;
    int item;
    int8_t step;  // walked to
    uint8_t pass;
    int8_t step_after;
    uint8_t pass_after;
    std::vector<uint8_t> lists;  // the list codes the step back rebuilds
    std::function<void()> check;
};

class GunbiModoru : public GunbiPlay, public ::testing::WithParamInterface<modoru_case> {};

TEST_P(GunbiModoru, TheStepBackRestoresWhatItsRowSays) {
    const modoru_case& c = GetParam();
    Start();
    ASSERT_TRUE(Walk_To(c.group, c.item, c.step, c.pass)) << c.name;
    Lists().clear();
    kit::Right_Click(300, 300);
    std::vector<uint8_t> codes;
    for (const auto& [kind, code] : Lists())
        codes.push_back(code);
    EXPECT_EQ(codes, c.lists);
    if (siji_sentaku.dialog_open == 1) {
        EXPECT_EQ(siji_sagyou.siji_step, c.step_after);
        EXPECT_EQ(gamen_work.dialog_phase, c.pass_after);
    }
    if (c.check)
        c.check();
}

void Closed() {
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(gamen_work.dialog_phase, 0);
    for (int8_t s : siji_sentaku.item_state)
        EXPECT_TRUE(s == 0 || s == 2);
    for (const auto& slot : siji_sagyou.selection)
        for (int16_t v : slot)
            EXPECT_EQ(v, -1);
}

const modoru_case kModoru[] = {
    {"close recruiting", 0, 0, 0, 0, 0, 0, {}, Closed},
    {"close stationing",
     0,
     5,
     0,
     0,
     0,
     0,
     {},
     [] {
         Closed();
         EXPECT_EQ(siji_sagyou.target_house, -1);
         EXPECT_EQ(siji_sagyou.value_word, -1);
         EXPECT_EQ(siji_sagyou.province_count, 0);
         EXPECT_EQ(siji_sagyou.castle_count, 0);
     }},
    {"close unrest", 2, 7, 0, 0, 0, 0, {}, Closed},
    {"castle to province",
     0,
     1,
     1,
     0,
     0,
     0,
     {},
     [] {
         EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
         EXPECT_EQ(gamen_flag.kuni_mark, 1);
         EXPECT_EQ(gamen_flag.siro_mark, 0);
     }},
    {"general to castle",
     1,
     1,
     2,
     1,
     1,
     0,
     {},
     [] {
         EXPECT_EQ(gamen_work.slider_amount, 0u);
         EXPECT_EQ(siji_sagyou.castle_top, 0);
     }},
    {"confirmation to generals",
     1,
     0,
     3,
     0,
     2,
     0,
     {},
     [] {
         EXPECT_EQ(hai_iie_flag, 0);
         EXPECT_EQ(map_gamen.centring_flag, 1);
         for (uint8_t m : siji_sagyou.gyou_sentaku)
             EXPECT_EQ(m, 0);
     }},
    {"amount to generals",
     0,
     2,
     4,
     0,
     2,
     1,
     {},
     [] {
         EXPECT_EQ(gamen_work.slider_amount, 0u);
         EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
         EXPECT_EQ(gamen_flag.siro_mark, 1);
     }},
    {"stationing: second pass back to the destinations",
     0,
     5,
     0,
     1,
     1,
     0,
     {3},
     [] {
         EXPECT_EQ(siji_sagyou.value_word, -1);
         EXPECT_GT(siji_sagyou.province_count, 0);
         EXPECT_EQ(gamen_flag.siro_mark, 1);
     }},
    {"stationing: second pass castle back", 0, 5, 1, 1, 0, 1, {31}, nullptr},
    {"castle plot: second pass back to the targets",
     2,
     0,
     0,
     1,
     1,
     0,
     {81},
     [] { EXPECT_EQ(gamen_flag.siro_mark_mode, 1); }},
    {"castle plot: first pass castle back", 2, 0, 1, 0, 0, 0, {81}, nullptr},
    {"castle plot: second pass castle back", 2, 0, 1, 1, 0, 1, {}, nullptr},
    {"betrayal: second pass back to the target generals",
     2,
     3,
     0,
     1,
     2,
     0,
     {90},
     [] { EXPECT_EQ(gamen_flag.siro_mark_mode, 1); }},
    {"subversion: second pass back to the target generals", 2, 5, 0, 1, 2, 0, {94}, nullptr},
    {"subversion: second pass castle back", 2, 5, 1, 1, 0, 1, {95}, nullptr},
    {"betrayal: first pass castle back", 2, 3, 1, 0, 0, 0, {90}, nullptr},
    {"unrest: second pass back to the targets",
     2,
     7,
     0,
     1,
     0,
     0,
     {87},
     [] { EXPECT_EQ(gamen_flag.kuni_mark, 1); }},
    {"unrest: castle back", 2, 7, 1, 1, 0, 1, {88}, nullptr},
    {"works: generals back, first pass", 1, 1, 2, 1, 1, 0, {}, nullptr},
    {"result line: nothing", 1, 0, 20, 0, 20, 0, {}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Rows, GunbiModoru, ::testing::ValuesIn(kModoru),
                         [](const ::testing::TestParamInfo<modoru_case>& i) {
                             std::string n = i.param.name;
                             std::replace_if(
                                 n.begin(), n.end(),
                                 [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
                             return n;
                         });

// The hand-out passes' own rows: recruiting does nothing at step 2, the guns go back to the
// list's top.
TEST_F(GunbiPlay, TheHandOutsStepBackOnlyAsTheirRowsSay) {
    Start();
    ASSERT_TRUE(Walk_To(0, 0, 2));
    gamen_work.dialog_phase = 1;
    siji_sagyou.busyo_top = 1;
    kit::Right_Click(300, 300);
    EXPECT_EQ(siji_sagyou.siji_step, 2);
    EXPECT_EQ(siji_sagyou.busyo_top, 1);
    sys_joutai.meirei_bangou = MEIREI_GUNBI_TEPPOU;
    siji_sentaku.meirei_bangou_jikkou = 10;
    kit::Right_Click(300, 300);
    EXPECT_EQ(siji_sagyou.siji_step, 2);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
}

}  // namespace
