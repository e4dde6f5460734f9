// The roads of the politics commands through the dialog (acceptance of the step machine): each row
// a sequence of mouse events, each with the step, the pass and the list codes it leads to, on the
// small world of the politics tests with the real rules behind the seam table. The negative rows
// (clicks that must change nothing) are rows of the same table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/jinji_sikaku.h"
#include "core/siji_kouho.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "naisei_world_kit.h"
#include "screens_politics/naisei_taisyou.h"

namespace {

// In the rows, a click on province 1 at step 0 leads to step 1 with list code 1, and a click on
// castle 11 after it leads to step 2.
kit_point Kuni1() {
    return Kuni_Point(1);
}
// Inside the first general row: rows start at y 118 and are 16 high, as Row_Point(600, 118, r) and
// the beyond-the-count row use them.
kit_point Busyo_Row0() {
    return {600, 125};
}
// Yes, No and Nowhere are functions because an event takes a point function. EachRoadStepByStep
// compares the last event's function with Yes and No by address, so a lambda that returns kYes
// would not count as a Yes there.
kit_point Yes() {
    return kYes;
}
kit_point No() {
    return kNo;
}
kit_point Nowhere() {
    return kNowhere;
}
// One road: the command number to open, the step the dialog must stand at once it opens, and the
// events in order. A row with no events is given Kakunin_Road's four events for its command.
struct road_row {
    const char* name;
    int command;
    void (*setup)();  // after the world is built and before the command opens
    int first_step;
    std::vector<road_event> events;
};

// Setup for the rows that need nothing changed in the built world.
void Nothing() {}

// The general's stipend shows the castle limit 城主任命 keeps for its castle pick.
void Jousyu_Limit() {
    // Runs after the general row click of 城主任命, once a general is the selected one.
    EXPECT_EQ(gamen_work.slider_max, static_cast<uint32_t>(Jinji_SiroJougen_Get(Naisei_SentakuBusyo_Get())));
}
// After castle 11 is clicked as the target: it is the only castle in the second list, its row in
// gyou_sentaku is marked, and both the Yes/No flag and the cost flag are up.
void Only_Target_11() {
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 11);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[siji_sagyou.chosen_castle], 1);
    EXPECT_EQ(hai_iie_flag, 1);
    EXPECT_EQ(naisei_cost_flag, 1);
}
// A second click on the same target castle drops only the cost flag. The second list, its one
// castle and the Yes/No flag stay as Only_Target_11 left them.
void Second_Click_Hides_The_Cost() {
    EXPECT_EQ(naisei_cost_flag, 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 11);
    EXPECT_EQ(hai_iie_flag, 1);
}
// A click on province 1 at pass 1 records it as target2.
void Target2_Set() {
    EXPECT_EQ(siji_sagyou.target2, 1);
}
void Cost_Flag_Set() {
    EXPECT_EQ(naisei_cost_flag, 1);
}
// 道普請 after castle 11 is clicked at pass 1: the first end is held in value_word and ready_flag is
// up, but the cost waits for the second end (Cost_Flag_Set after First_Siro).
void Ready_Flag_Set() {
    EXPECT_EQ(siji_sagyou.ready_flag, 1);
    EXPECT_EQ(naisei_cost_flag, 0);
    EXPECT_EQ(siji_sagyou.value_word, 11);
}
// Checked at 隠居's confirmation: name_text is the selected general's family name, a space, then the
// given name. The row's setup sets general 202's name.
void Name_Text_Set() {
    const busho& b = busho_table[Naisei_SentakuBusyo_Get()];
    EXPECT_EQ(std::string(siji_sagyou.name_text), std::string(b.family_name) + " " + b.given_name);
}
void Province_Target() {
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(hai_iie_flag, 1);
    EXPECT_EQ(naisei_cost_flag, 1);
}
// Puts the answer rule at NAISEI_KOTAE_SIRO. The row attaches it to two events, so the rule is in
// place when its Yes press comes at step 11. That press then takes no button (No_Press_Taken), and
// the release leaves the dialog at step 11.
void Rule_Kuni_Only() {
    siji_kouho.ruled_province_count = NAISEI_KOTAE_SIRO;
}
// A refused press: the screen records no Yes press, and the pressed button stays at -1.
void No_Press_Taken() {
    EXPECT_EQ(gamen_work.yes_pressed, 0);
    EXPECT_EQ(siji_sentaku.pressed_button, -1);
}

// Each event reads: its kind ('c' click, 'p' press, 'r' release, 'd' drag, as the row names use
// them), a point function, the step and pass it leads to, the list codes it emits, and a function
// run with it. kClosed means the dialog has shut. kAny accepts any pass.
std::vector<road_row> Rows() {
    const point_fn row0 = Busyo_Row0;
    return {
        {"鉱山開発",
         4,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, nullptr},
             {'c', Kuni1, 1, 1, {11}, Target2_Set},
             {'c', [] { return Siro_Point(11); }, 1, 1, {}, Only_Target_11},
             {'c', Yes, 20, 1, {}, nullptr},
         }},
        {"本城移動",
         1,
         Nothing,
         0,
         {
             {'c', First_Kuni, 1, 0, {1}, nullptr},
             {'c', First_Siro, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, nullptr},
             {'c', First_Kuni, 1, 1, {11}, Target2_Set},
             {'c', First_Siro, 1, 1, {}, nullptr},
             {'c', Yes, 20, 1, {}, nullptr},
         }},
        {"開墾 by the province",
         2,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 11, 1, {20}, nullptr},
             {'c', Yes, 16, 1, {12}, nullptr},
             {'p', First_Kuni, 16, 1, {13}, Cost_Flag_Set},
             {'r', Yes, 20, 1, {13}, nullptr},
         }},
        {"開墾 with only the castle unit allowed",
         2,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, Rule_Kuni_Only},
             {'c', row0, 11, 1, {20}, Rule_Kuni_Only},
             {'p', Yes, 11, 1, {}, No_Press_Taken},
             {'r', Yes, 11, 1, {}, nullptr},
             {'c', No, 0, 1, {10}, Target2_Set},
         }},
        {"矢銭 by the castle, from the castle rows",
         7,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 11, 1, {20}, nullptr},
             {'c', No, 0, 1, {10}, Target2_Set},
             {'c', Kuni1, 1, 1, {11}, nullptr},
             {'c', Castle_Row0, 1, 1, {}, Province_Target},
             {'c', Yes, 20, 1, {}, nullptr},
         }},
        {"道普請",
         9,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, nullptr},
             {'c', Kuni1, 1, 1, {11}, Target2_Set},
             {'c', [] { return Siro_Point(11); }, 1, 1, {12}, Ready_Flag_Set},
             {'c', First_Siro, 1, 1, {}, Cost_Flag_Set},
             {'c', Yes, 20, 1, {}, nullptr},
         }},
        {"城主任命",
         10,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', First_Siro, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, Jousyu_Limit},
             {'c', First_Kuni, 1, 1, {11}, Target2_Set},
             {'c', First_Siro, 1, 1, {13}, Cost_Flag_Set},
             {'c', Yes, 3, 1, {}, nullptr},
             {'c', Yes, kClosed, kAny, {}, nullptr},
         }},
        {"太守任命",
         11,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 1, 1, {10}, Target2_Set},
             {'c', First_Kuni, 1, 1, {}, Province_Target},
             {'c', Yes, 3, 1, {}, nullptr},
             {'c', Yes, kClosed, kAny, {}, nullptr},
         }},
        {"居城変更",
         12,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, nullptr},
             {'c', First_Kuni, 1, 1, {11}, nullptr},
             {'c', First_Siro, 3, 1, {}, nullptr},
             {'c', Yes, kClosed, kAny, {}, nullptr},
         }},
        {"婚姻", 14, Nothing, 0, {}},
        {"追放", 18, Nothing, 0, {}},
        {"隠居", 19, [] { Namae_Set(202, "武田", "信虎"); }, 0, {}},
        {"世継変更", 20, Nothing, 0, {}},
        {"世継昇格", 22, Nothing, 0, {}},
        {"家督譲渡",
         21,
         Nothing,
         4,
         {
             {'c', Yes, 3, 0, {}, nullptr},
             {'c', Yes, kClosed, kAny, {}, nullptr},
         }},
        {"家督譲渡 left at its confirmation",
         21,
         Nothing,
         4,
         {
             {'c', Yes, 3, 0, {}, nullptr},
             {'c', No, kClosed, kAny, {}, nullptr},
         }},
        // ---- Clicks that change nothing ----
        {"a general row beyond the count",
         4,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c',
              [] {
                  // Row 5's point: 118 + 16 * 5 + 4 = 202. The world has fewer than five generals
                  // here (ARowBeyondTheCountIsNoClick asserts busyo_kazu < 5), so the click must
                  // leave the dialog at step 2 and emit no code.
                  return kit_point{600, 118 + 16 * 5 + 4};
              },
              2,
              0,
              {},
              nullptr},
         }},
        {"a press on a castle, released on empty map",
         4,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'p', [] { return Siro_Point(11); }, 1, 0, {}, nullptr},
             {'r', Nowhere, 1, 0, {}, nullptr},
         }},
        {"a drag over the lists",
         4,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'p', Nowhere, 1, 0, {}, nullptr},
             {'d', [] { return Siro_Point(11); }, 1, 0, {}, nullptr},
             {'d', row0, 1, 0, {}, nullptr},
             {'d', Kuni1, 1, 0, {}, nullptr},
         }},
        {"the chosen target castle clicked again",
         4,
         Nothing,
         0,
         {
             {'c', Kuni1, 1, 0, {1}, nullptr},
             {'c', [] { return Siro_Point(11); }, 2, 0, {2}, nullptr},
             {'c', row0, 0, 1, {10}, nullptr},
             {'c', Kuni1, 1, 1, {11}, nullptr},
             {'c', [] { return Siro_Point(11); }, 1, 1, {}, Only_Target_11},
             {'c', [] { return Siro_Point(11); }, 1, 1, {}, Second_Click_Hides_The_Cost},
             {'c', Yes, 20, 1, {}, nullptr},
         }},
    };
}

// 婚姻, 追放, 隠居, 世継変更 and 世継昇格 confirm at step 3 after the general; a row without events
// walks that road.
std::vector<road_event> Kakunin_Road(int n) {
    // 追放 (18) and 隠居 (19) go to step 20 after Yes, where their result stands. The other commands
    // of this road close at once.
    const int end = n == 18 || n == 19 ? 20 : kClosed;
    // Province, castle, then general row 0 reach the confirmation at step 3, and Yes ends the
    // road.
    return {
        {'c', First_Kuni, 1, 0, {1}, nullptr},
        {'c', First_Siro, 2, 0, {2}, nullptr},
        {'c', Busyo_Row0, 3, 0, {}, n == 19 ? Name_Text_Set : nullptr},
        {'c', Yes, end, kAny, {}, nullptr},
    };
}

// The kit fixture gives the world builder, the event runner and the call log to every test below.
class NaiseiRoad : public NaiseiKitTest {};

TEST_F(NaiseiRoad, EachRoadStepByStep) {
    for (road_row& row : Rows()) {
        SCOPED_TRACE(Utf8(row.name));
        // Each row starts from a freshly built world, so nothing from an earlier row carries over.
        // The setup runs after the build because it edits the built world.
        Kit_World();
        row.setup();
        // The log is cleared before the command opens, so its click count belongs to this row
        // alone.
        Kit_Log() = {};
        Open(row.command);
        ASSERT_TRUE(Open_Dialog());
        ASSERT_EQ(Step(), row.first_step);
        // Rows written with no events take the shared confirmation road for their command.
        if (row.events.empty())
            row.events = Kakunin_Road(row.command);
        int executed = 0;
        for (size_t i = 0; i < row.events.size(); ++i) {
            const road_event& e = row.events[i];
            SCOPED_TRACE("event " + std::to_string(i));
            // Road_Event_Run plays one event, checks where it leads, and returns the calls made
            // meanwhile. Only the executors' names are counted.
            for (const std::string& c : Road_Event_Run(e)) {
                if (c == "naisei_jikkou" || c == "jinji_jikkou" || c == "keisyou_exec")
                    ++executed;
            }
        }
        // The executor runs once, at the end of the road, unless the road was left.
        const bool carried_out =
            row.events.back().at == Yes && row.events.back().step != 11 && row.events.back().step != 3;
        // A road carries out only when its last event is a Yes that goes on. A Yes that stays at
        // step 11 was refused, and one that lands on step 3 only reached a confirmation. For
        // example, "家督譲渡 left at its confirmation" ends on No with kClosed, so it expects no
        // executor call.
        const bool left = row.events.back().at == No && row.events.back().step == kClosed;
        EXPECT_EQ(executed, carried_out && !left ? 1 : 0);
    }
}

// A release on a general row at or beyond the list's count does nothing and asks for no click.
TEST_F(NaiseiRoad, ARowBeyondTheCountIsNoClick) {
    // Province 1 and castle 11 bring 鉱山開発 (4) to the general list at step 2.
    Kit_World();
    Open(4);
    Click(Kuni_Point(1));
    Click(Siro_Point(11));
    ASSERT_EQ(Step(), 2);
    // Guards the table's row-5 case: with fewer than five generals, row 5 lies past the end as
    // well.
    ASSERT_LT(siji_sagyou.busyo_kazu, 5);
    const int clicks = Kit_Log().clicks;
    // Row busyo_kazu is the first row past the list. Its click must not step on, and must not
    // count as a click.
    Click(Row_Point(600, 118, siji_sagyou.busyo_kazu));
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(Kit_Log().clicks, clicks);
    // Row 0 is a real row: the click counter goes up by exactly one.
    Click(Row_Point(600, 118, 0));
    EXPECT_EQ(Kit_Log().clicks, clicks + 1);
}

// While an information screen is open every click goes to its list, whatever the step.
TEST_F(NaiseiRoad, TheInformationScreenTakesEveryClick) {
    Kit_World();
    // The hooks are captureless lambdas, so they count into statics. The counts are zeroed here so
    // that the test starts from zero each time.
    static int jouhou_clicks = 0;
    static int jouhou_hovers = 0;
    jouhou_clicks = jouhou_hovers = 0;
    seiji_calls.jouhou_list_click = [] { ++jouhou_clicks; };
    seiji_calls.jouhou_list_hover = [] { ++jouhou_hovers; };
    // Opening command 3 with a second argument of 2 puts the command number at 90, which this test
    // treats as the information screen.
    Open(3, 2);
    ASSERT_EQ(sys_joutai.meirei_bangou, 90);
    // Each of the four steps gets two clicks, a province and Yes, and none may move the step. 4 ×
    // 2 = 8 clicks, and each click also counts one hover, hence 8 and 8.
    for (int8_t step : {0, 1, 2, 3}) {
        siji_sagyou.siji_step = step;
        Click(Kuni_Point(1));
        Click(kYes);
        EXPECT_EQ(Step(), step);
    }
    EXPECT_EQ(jouhou_clicks, 8);
    EXPECT_EQ(jouhou_hovers, 8);
    // No command call was made: every click went to the information list.
    EXPECT_TRUE(Calls().empty());
}

// 道普請: a click on the marked first end, before it was fixed, takes it back.
TEST_F(NaiseiRoad, TheMarkedFirstEndIsTakenBack) {
    // 道普請 is walked to pass 1 with province 1 as target2. The first castle's row is then marked by
    // hand, as a first end not yet fixed.
    Kit_World();
    Open(9);
    Click(Kuni_Point(1));
    Click(Siro_Point(11));
    Click(Busyo_Row0());
    Click(Kuni_Point(1));
    ASSERT_EQ(Step(), 1);
    const int index = 0;
    const int16_t castle = siji_sagyou.castle_list[index];
    siji_sagyou.gyou_sentaku[index] = 1;
    naisei_cost_flag = 1;
    // Reading the call record here leaves only the coming click's calls for later checks.
    Calls();
    Click(Siro_Point(castle));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[index], 0);
    EXPECT_EQ(naisei_cost_flag, 0);
    EXPECT_EQ(siji_sagyou.ready_flag, 0);
    // Taking the end back emits no list code.
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
