// The roads of the diplomacy dialog through its steps, and the clicks that must not act.
#include <functional>

#include "core/kans.h"
#include "screens_politics/gaikou_fixture.h"

namespace {

// One event of a road and what must stand after it.
enum class ev : uint8_t {
    // Each event runs after a frame; the road's checks then compare the codes recorded and the
    // step and side left standing.
    Kuni,   // the province at row `arg` of the province list, on the map
    Row,    // row `arg` of the right-hand list
    Siro,   // the castle at row `arg` of the castle list, on the map
    Yes,    // the bottom Yes
    No,     // the bottom No
    Right,  // the right button
    Wait,   // a frame, `arg` ms, and another frame
};
// The value marking a step or side as unchecked.
constexpr int kAny = -2;
// codes holds the call codes an event leaves, in order, leaving out the executors (capital
// letters), the 'w' answers and the 'm', 'k' and 's' calls. When closed is set, the dialog must
// have shut and the command number must be 0, and step and side are then skipped.
struct road_step {
    ev e;
    int arg;
    int8_t step;  // the dialog step after the event; kAny not checked
    int side;     // the side after it; kAny not checked
    std::vector<int> codes;
    bool closed = false;
};
// setup runs before the command with this number opens. calls is compared once, at the end, with
// every executor and 'w' answer collected over all the steps.
struct road {
    const char* what;
    int number;
    std::function<void()> setup;
    std::vector<road_step> steps;
    std::vector<gaikou_call> calls;  // the executors and answers called on the way, in order
};

// The executor of the shogunate's envoy leaves a second result line.
void Bakufu_Post() {
    // Setting target2 to 1 is what makes command 51's road show step 9 after the first 2,001 ms
    // wait and close only after a second one.
    gaikou_calls.gaikou_bakufu_exec = [] {
        GaikouDialogTest::Calls().push_back({'B', 0});
        siji_sagyou.target2 = 1;
    };
}

// The target's answer to a peace proposal, as the judgement would give it.
void Wagi_Answer(int16_t answer) {
    // The hook below captures nothing, so the answer reaches it through this static. Each call
    // overwrites it, and only the latest setup counts.
    static int16_t given = 0;
    given = answer;
    Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
    gaikou_calls.gaikou_wagikaitou_calc = [](int8_t, int8_t) {
        GaikouDialogTest::Calls().push_back({'w', given});
        // target2 carries the answer into the dialog. In the roads, answers 0 and 1 go straight to
        // result step 6, while 2 and 3 stop at question step 7 first.
        siji_sagyou.target2 = given;
    };
}

// The house's own outside vassals: group 6 rules castle 12 in A's province.
void Tozama_Group() {
    Fixture_Castle(12, Province_Of(kA), kA);
    Fixture_RulingGroup(6, BUSHOG_TOZAMA, kA, 600, 12, 4);
    Fixture_GroupSlot(6, kA, KANKEI_NASI, 100, 0);
}

// A house at war with A in its own province.
void At_War() {
    Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
}

// The opening shared by the house commands. The province shows the house list (step 3, code 1).
// Row 0 picks the house (step 0, side 1, code 10). The province again gives step 1 (code 11), and
// the castle gives the general list (step 2, code 12). The general's row then adds no code.
const std::vector<road_step> kHouseRoad = {
    {ev::Kuni, 0, 3, 0, {1}},  {ev::Row, 0, 0, 1, {10}}, {ev::Kuni, 0, 1, 1, {11}},
    {ev::Siro, 0, 2, 1, {12}}, {ev::Row, 0, 2, 1, {}},
};

// The prefix is copied, so each road appends its tail without touching kHouseRoad.
std::vector<road_step> House_Road(std::vector<road_step> tail) {
    std::vector<road_step> out = kHouseRoad;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Command numbers repeat here (1 appears four times, with different answers), so each road is
// named by its number and its index.
const road kRoads[] = {
    {"不戦同盟",
     5,
     [] {},
     House_Road({{ev::Yes, 0, 6, 1, {}}, {ev::Wait, 2001, kAny, kAny, {}, true}}),
     {{'D', 0}}},
    {"和議, refused", 1, [] { Wagi_Answer(0); }, House_Road({{ev::Yes, 0, 6, 1, {}}}), {{'w', 0}, {'D', 0}}},
    {"和議, plain peace",
     1,
     [] { Wagi_Answer(1); },
     House_Road({{ev::Yes, 0, 6, 1, {}}}),
     {{'w', 1}, {'D', 0}}},
    {"和議, subordination asked and accepted",
     1,
     [] { Wagi_Answer(2); },
     House_Road({{ev::Yes, 0, 7, 1, {}}, {ev::Right, 0, 7, 1, {}}, {ev::Yes, 0, 6, 1, {}}}),
     {{'w', 2}, {'D', 0}}},
    {"和議, marriage asked and refused",
     1,
     [] { Wagi_Answer(3); },
     House_Road({{ev::Yes, 0, 7, 1, {}}, {ev::No, 0, 6, 1, {}}}),
     {{'w', 3}, {'D', 0}}},
    {"婚姻",
     4,
     [] {
         daimyouk_table[kA].marriages = 9;
         daimyouk_table[kB].marriages = 9;
     },
     House_Road({{ev::Yes, 0, 8, 1, {}},
                 {ev::Wait, 1000, 8, kAny, {}},
                 {ev::Wait, 1001, 6, kAny, {}},
                 {ev::Wait, 2001, kAny, kAny, {}, true}}),
     {{'D', 0}}},
    {"官職",
     48,
     [] {
         // The head's title of 25 and favour of 500 are set before opening. Command 48's road
         // reaches step 7 twice, with No returning it to step 5 between them.
         Fixture_Titles();
         busho_table[Head_Of(kA)].court_title = 25;
         daimyouk_table[kA].court_favour = 500;
     },
     {{ev::Kuni, 0, 1, 0, {1}},
      {ev::Siro, 0, 2, 0, {2, 2}},
      {ev::Row, 0, 0, 1, {10}},
      {ev::Kuni, 0, 1, 1, {11}},
      {ev::Siro, 0, 2, 1, {12, 2}},
      {ev::Row, 0, 5, 1, {13}},
      {ev::Row, 0, 7, 1, {}},
      {ev::No, 0, 5, 1, {}},
      {ev::Row, 0, 7, 1, {}},
      {ev::Yes, 0, 6, 1, {}}},
     {{'C', 0}}},
    {"武家貴族",
     50,
     [] {},
     {{ev::Right, 0, 6, 0, {}}, {ev::Wait, 1000, 6, kAny, {}}, {ev::Wait, 1001, kAny, kAny, {}, true}},
     {}},
    {"幕府の使者, a post earned",
     51,
     [] {
         Gaikou_House(DAIMYOUK_SYOUGUN);
         Bakufu_Post();
     },
     {{ev::Kuni, 0, 1, 0, {1}},
      {ev::Siro, 0, 2, 0, {2}},
      {ev::Row, 0, 2, 0, {}},
      {ev::Yes, 0, 6, 0, {}},
      {ev::Wait, 2001, 9, kAny, {}},
      {ev::Wait, 2001, kAny, kAny, {}, true}},
     {{'B', 0}}},
    {"外様化",
     37,
     [] {},
     {{ev::Kuni, 0, 4, 0, {1}},
      {ev::Row, 0, 0, 1, {10}},
      {ev::Kuni, 0, 1, 1, {11}},
      {ev::Siro, 0, 2, 1, {12}},
      {ev::Row, 0, 2, 1, {}},
      {ev::Yes, 0, 6, 1, {}}},
     {{'G', 0}}},
    {"外様への使者",
     39,
     [] { Tozama_Group(); },
     {{ev::Kuni, 0, 4, 0, {1}},
      {ev::Row, 0, 0, 1, {10}},
      {ev::Kuni, 0, 1, 1, {11}},
      {ev::Siro, 0, 2, 1, {12}},
      {ev::Row, 0, 2, 1, {}},
      {ev::Yes, 0, 6, 1, {}}},
     {{'T', 0}}},
    {"寺社への使者",
     42,
     [] { Gaikou_House(DAIMYOUK_JISYA); },
     {{ev::Kuni, 0, 1, 0, {1}}, {ev::Siro, 0, 2, 0, {2}}, {ev::Row, 0, 2, 0, {}}, {ev::Yes, 0, 6, 0, {}}},
     {{'J', 0}}},
    {"朝廷への使者",
     47,
     [] {},
     {{ev::Kuni, 0, 1, 0, {1}}, {ev::Siro, 0, 2, 0, {2}}, {ev::Row, 0, 2, 0, {}}, {ev::Yes, 0, 6, 0, {}}},
     {{'C', 0}}},
    {"停戦勧告",
     49,
     [] { At_War(); },
     {{ev::Kuni, 0, 3, 0, {1}},
      {ev::Row, 0, 0, 1, {10}},
      {ev::Kuni, 0, 1, 1, {11}},
      {ev::Siro, 0, 2, 1, {12}},
      {ev::Row, 0, 2, 1, {}},
      {ev::Yes, 0, 6, 1, {}}},
     {{'C', 0}}},
    {"包囲網",
     53,
     [] {
         At_War();
         Gaikou_House(DAIMYOUK_SYOUGUN);
     },
     {{ev::Kuni, 0, 3, 0, {1}},
      {ev::Row, 0, 0, 1, {10}},
      {ev::Kuni, 0, 1, 1, {11}},
      {ev::Siro, 0, 2, 1, {12}},
      {ev::Row, 0, 2, 1, {}},
      {ev::Yes, 0, 6, 1, {}}},
     {{'B', 0}}},
};

class GaikouRoad : public GaikouDialogTest, public ::testing::WithParamInterface<road> {};

// Calls_Take after Open_Command drops the calls made by opening, so the first event's codes start
// empty.
TEST_P(GaikouRoad, WalksItsSteps) {
    const road& r = GetParam();
    r.setup();
    Open_Command(r.number);
    ASSERT_EQ(siji_sentaku.dialog_open, 1);
    ASSERT_EQ(sys_joutai.meirei_bangou, r.number);
    Calls_Take();
    std::vector<gaikou_call> executed;
    int n = 0;
    for (const road_step& s : r.steps) {
        SCOPED_TRACE("event " + std::to_string(n++));
        // A frame before every event lets the dialog draw the step the event's click is aimed at.
        Frame();
        switch (s.e) {
            case ev::Kuni:
                ASSERT_GT(siji_sagyou.province_count, s.arg);
                Click_Kuni(siji_sagyou.province_list[s.arg]);
                break;
            case ev::Row:
                Click_Row(s.arg);
                break;
            case ev::Siro:
                ASSERT_GT(siji_sagyou.castle_count, s.arg);
                Click_Siro(siji_sagyou.castle_list[s.arg]);
                break;
            case ev::Yes:
                Click_Yes();
                break;
            case ev::No:
                Click_No();
                break;
            case ev::Right:
                Right_Click();
                break;
            case ev::Wait:
                // Frame runs after the wait so the timed step sees the elapsed time; without it,
                // the close or step change would not show until the next event.
                Wait_Ms(static_cast<uint32_t>(s.arg));
                Frame();
                break;
        }
        std::vector<int> codes;
        for (const gaikou_call& c : Calls_Take()) {
            // Executors and answers are gathered for the whole road, and every other code except
            // 'm', 'k' and 's' is checked per event.
            if (c.what >= 'A' && c.what <= 'Z')
                executed.push_back(c);
            else if (c.what == 'w')
                executed.push_back(c);
            else if (c.what != 'm' && c.what != 'k' && c.what != 's')
                codes.push_back(c.code);
        }
        EXPECT_EQ(codes, s.codes);
        if (s.closed) {
            EXPECT_EQ(siji_sentaku.dialog_open, 0);
            EXPECT_EQ(sys_joutai.meirei_bangou, 0);
            // A closed dialog has no step or side left to check.
            continue;
        }
        // A fatal assertion here stops the road at the first unexpected close instead of checking
        // steps on a shut dialog.
        ASSERT_EQ(siji_sentaku.dialog_open, 1);
        if (s.step != kAny) {
            EXPECT_EQ(siji_sagyou.siji_step, s.step);
        }
        if (s.side != kAny) {
            EXPECT_EQ(gamen_work.dialog_phase, s.side);
        }
    }
    EXPECT_EQ(executed, r.calls);
}

INSTANTIATE_TEST_SUITE_P(Roads, GaikouRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<road>& info) {
                             // The index makes the name unique. For example, the four roads of
                             // command 1 become command1_1 to command1_4.
                             return "command" + std::to_string(info.param.number) + "_" +
                                    std::to_string(info.index);
                         });

// 不戦同盟's road in detail: the target house chosen, the costs cleared at the castle and set with
// the general, Yes live, and the dialog closed 2,001 ms after its result first showed.
TEST_F(GaikouDialogTest, HusenRoadInDetail) {
    Open_Command(5);
    Frame();
    Click_Kuni(siji_sagyou.province_list[0]);
    // Row 0 of the right-hand list sits at y 125. The press case in the negative cases below shows
    // row 1 at y 141.
    Click(600, 125);
    EXPECT_EQ(siji_sagyou.target_house, kB);
    EXPECT_EQ(siji_sagyou.chosen_row2, kB);
    Click_Kuni(siji_sagyou.province_list[0]);
    // The costs are preset to 9 so the castle click can be seen clearing them to 0.
    siji_sagyou.cp_cost = 9;
    gamen_work.slider_amount = 9;
    Click_Siro(siji_sagyou.castle_list[0]);
    EXPECT_EQ(siji_sagyou.cp_cost, 0);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(siji_sagyou.chosen_row, -1);
    EXPECT_EQ(hai_iie_flag, 0);
    Click_Row(0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
    EXPECT_EQ(hai_iie_flag, 1);
    EXPECT_GT(siji_sagyou.cp_cost, 0);
    Calls_Take();
    // Yes is pressed and released at the same point, so it acts. A release on another button does
    // not act, as the negative cases show.
    Press(755, 587);
    Release(755, 587);
    EXPECT_EQ(Count('D'), 1);
    EXPECT_EQ(siji_sagyou.siji_step, 6);
    // The wait starts with the first frame of the result.
    Frame();
    // The 1,967 ms here and the 2 ms below straddle the close: the first draw leaves the dialog
    // open and the second shuts it and resets the step to 0.
    Wait_Ms(1999 - 32);
    Gaikou_Gamen_Draw();
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    Wait_Ms(2);
    Gaikou_Gamen_Draw();
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
}

}  // namespace

namespace {

// A second house in B's province and a second envoy at A's castle.
void Second_House_And_Envoy() {
    // House 3, with castle 21 in B's province, makes the house list two rows (asserted in the
    // first case). General 102 at A's castle gives the general list a second row.
    Gaikou_House(3);
    Fixture_Castle(21, Province_Of(kB), 3, Head_Of(3));
    daimyouk_table[3].main_castle = 21;
    busho& envoy = Fixture_General(102, kA);
    envoy.serving_castle = Castle_Of(kA);
    envoy.politics = 40;
}

// The house at the list's second row, taken before the click.
int8_t& Second_Row() {
    // The act and check lambdas capture nothing, so the house seen in act is handed to check
    // through this static.
    static int8_t house = -1;
    return house;
}

struct negative_case {
    const char* what;
    int8_t reach;               // the step 不戦同盟 is walked to
    std::function<void()> act;  // the clicks under test
    std::function<void()> check;
};

class GaikouNegative : public GaikouDialogTest, public ::testing::WithParamInterface<negative_case> {
protected:
    // 不戦同盟 walked to the step: 3 the house list, 2 the general list, 7 a question (和議 asking
    // terms), 6 its result.
    void Reach(int8_t step) {
        // Step 7 is reached through 和議 (command 1) with answer 2, because 不戦同盟 never asks a
        // question.
        if (step == 7) {
            Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
            gaikou_calls.gaikou_wagikaitou_calc = [](int8_t, int8_t) { siji_sagyou.target2 = 2; };
            Open_Command(1);
        } else {
            Open_Command(5);
        }
        // Each return below stops the walk at the step asked for: 3 after the first province
        // click, 2 after the castle, and otherwise Yes, which leads to step 6 or 7.
        Click_Kuni(siji_sagyou.province_list[0]);
        if (step == 3)
            return;
        Click_Row(0);
        Click_Kuni(siji_sagyou.province_list[0]);
        Click_Siro(siji_sagyou.castle_list[0]);
        if (step == 2)
            return;
        Click_Row(0);
        Click_Yes();
    }
};

TEST_P(GaikouNegative, ChangesWhatItShould) {
    const negative_case& c = GetParam();
    Second_House_And_Envoy();
    Reach(c.reach);
    // This catches a walk that did not land on the step, before the act is judged against it.
    ASSERT_EQ(siji_sagyou.siji_step, c.reach);
    // Clearing the calls and the click-sound flag leaves only what the act itself does for the
    // check to see.
    Calls().clear();
    click_oto_flag = 0;
    c.act();
    c.check();
}

const negative_case kNegatives[] = {
    {"a press on one row and a release on another acts on the second", 3,
     [] {
         ASSERT_EQ(siji_sagyou.province_count, 2);
         Second_Row() = siji_sagyou.province_list[1];
         // The press is on row 0 and the release on row 1, so the house at row 1 is chosen and the
         // dialog leaves the house list for step 0.
         GaikouDialogTest::Press(600, 125);
         GaikouDialogTest::Release(600, 141);
     },
     [] {
         EXPECT_EQ(siji_sagyou.siji_step, 0);
         EXPECT_EQ(siji_sagyou.target_house, Second_Row());
     }},
    {"a release outside every target does nothing and asks for no click", 3,
     [] {
         // (300, 40) lies outside every target, so no house, step change, call or click sound may
         // follow.
         GaikouDialogTest::Press(300, 40);
         GaikouDialogTest::Release(300, 40);
     },
     [] {
         EXPECT_EQ(siji_sagyou.siji_step, 3);
         EXPECT_EQ(siji_sagyou.target_house, -1);
         EXPECT_EQ(click_oto_flag, 0);
         EXPECT_TRUE(GaikouDialogTest::Calls().empty());
     }},
    {"a second general moves the single mark and the cost", 2,
     [] {
         GaikouDialogTest::Click_Row(0);
         GaikouDialogTest::Click_Row(1);
     },
     [] {
         EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
         EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
         EXPECT_EQ(siji_sagyou.chosen_row, 1);
         EXPECT_EQ(hai_iie_flag, 1);
         // Each general click records one 's', so two rows clicked give two, while only the last
         // keeps the mark.
         EXPECT_EQ(GaikouDialogTest::Count('s'), 2);
     }},
    {"a question takes only the button that was pressed", 7,
     [] {
         // The press is on Yes at x 755 and the release on the button at x 785, so neither acts.
         GaikouDialogTest::Press(755, 587);
         GaikouDialogTest::Release(785, 587);
     },
     [] {
         EXPECT_EQ(siji_sagyou.siji_step, 7);
         EXPECT_TRUE(GaikouDialogTest::Calls().empty());
     }},
    {"a timed step ignores clicks", 6,
     [] {
         // Every kind of click is tried on result step 6, which waits for time alone.
         GaikouDialogTest::Click_Row(0);
         GaikouDialogTest::Click_Yes();
         GaikouDialogTest::Click_No();
         GaikouDialogTest::Right_Click();
     },
     [] {
         EXPECT_EQ(siji_sagyou.siji_step, 6);
         EXPECT_EQ(siji_sentaku.dialog_open, 1);
         EXPECT_TRUE(GaikouDialogTest::Calls().empty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Negatives, GaikouNegative, ::testing::ValuesIn(kNegatives),
                         [](const ::testing::TestParamInfo<negative_case>& info) {
                             // The cases are named only by index, since their descriptions are
                             // sentences.
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
