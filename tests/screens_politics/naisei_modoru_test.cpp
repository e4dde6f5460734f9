// The politics dialog's step back, one table over every row of its table: each row walks a command
// to a step and pass with the first choice of every step, then steps back with the right button
// (or No) and checks the step, the pass, the lists rebuilt and the fields it restores.
#include "screens_politics/naisei_modoru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/jinji_tenpu.h"
#include "core/daimyouk.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "naisei_world_kit.h"
#include "screens_politics/naisei_tenpu.h"

namespace {

// One scenario of the step back. Command n is walked to step and pass, prep runs if set, then the
// events run in order. Each event names the step and pass the dialog must be left at, the list
// codes it must request and an optional check.
struct modoru_row {
    int n;
    int step;  // walked to this step and pass
    int pass;
    bool kuni_unit;  // the province unit at step 11 (else the castle unit)
    // Runs after the walk has ended, so it can push the dialog one step further or change a count
    // that the step back reads.
    void (*prep)();  // after the walk, before the events; or null
    // Each event starts where the one before left the dialog, so two events test two presses in a
    // row.
    std::vector<road_event> events;
};

// Walks the running command one more step so the target pass holds a chosen castle, and the row's
// first right click has something to drop.
void Target_Chosen() {
    Walk_Once(siji_sentaku.meirei_bangou_jikkou);
    ASSERT_NE(siji_sagyou.castle_count2, 0);
}
// Checked after the first right click of a Target_Chosen row: the chosen target is emptied and the
// Yes flag cleared, while the step stays in the target pass.
void Target_Dropped() {
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(siji_sagyou.castle_list2[0], -1);
    EXPECT_EQ(hai_iie_flag, 0);
}
// Checked after closing from the first step: no command number remains, the whole-country map is
// back with its province marks, and the first selection slot is empty.
void Closed_Menu_Naisei() {
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 0);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
    EXPECT_EQ(gamen_flag.kuni_mark, 1);
    EXPECT_EQ(siji_sagyou.selection[0][0], -1);
}
// Checked after stepping back to the general list: the chosen row and the list top are reset, and
// the province map shows its castle marks again.
void General_Forgotten() {
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    EXPECT_EQ(gamen_flag.siro_mark, 1);
    EXPECT_EQ(siji_sagyou.selection[1][0], -1);
}
// Like General_Forgotten, but it also requires the Yes flag and the list flag to be down.
void Busyo_Again() {
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    EXPECT_EQ(gamen_flag.siro_mark, 1);
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_EQ(gamen_flag.list_open, 0);
}
// Checked after the second right click of a Target_Chosen row, which leaves the target pass for
// its first step on the whole-country map with the cost flag down.
void Target_Pass_Reset() {
    EXPECT_EQ(naisei_cost_flag, 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
}
void Target2_Clear() {
    EXPECT_EQ(siji_sagyou.target2, 0);
}
// Command 9 after its first end was dropped: the ready flag is down, target2 is 1 again, and that
// end's selection slot is empty.
void Both_Ends_Again() {
    EXPECT_EQ(siji_sagyou.ready_flag, 0);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(siji_sagyou.selection[2][1], -1);
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_EQ(naisei_cost_flag, 0);
}
// Walks command 9 once more so its first end is chosen and ready_flag is 1 before the right click.
void Mitibusin_First_End() {
    Walk_Once(9);
    ASSERT_EQ(siji_sagyou.ready_flag, 1);
}
void Yes_Off() {
    EXPECT_EQ(hai_iie_flag, 0);
}
void Kansyoku_Top() {
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    EXPECT_EQ(hai_iie_flag, 0);
}
void Selections_Kept() {
    EXPECT_NE(siji_sagyou.selection[0][0], -1);
}
void Yoriki_Back() {
    EXPECT_EQ(siji_sagyou.chosen_castle, -1);
    EXPECT_EQ(siji_sagyou.value_word, 0);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
}
void Kazou_Back() {
    EXPECT_EQ(gamen_work.slider_pos, 0);
    EXPECT_EQ(gamen_work.slider_amount, 0u);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
}
void No_Menu_Set() {
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}
// With no province in the list, the row expects the right click at step 12 to leave the dialog at
// step 12.
void Tenpu_Kuni_Empty() {
    siji_sagyou.province_count = 0;
}
// With one province, the row expects the step back from step 15 to reach step 2 rather than step
// 5.
void Tenpu_Kuni_One() {
    siji_sagyou.province_count = 1;
}

// A right-button press. It has no point because Right() always presses at (400, 300).
const road_event R(int step, int pass, std::vector<int> codes, void (*check)() = nullptr) {
    return {'R', nullptr, step, pass, std::move(codes), check};
}
// A left click on the No button.
const road_event N(int step, int pass, std::vector<int> codes, void (*check)() = nullptr) {
    return {'c', [] { return kNo; }, step, pass, std::move(codes), check};
}

std::vector<modoru_row> Rows() {
    std::vector<modoru_row> rows;
    // 1, 4 and 5: the general list, back from the target pass's first step; the target dropped
    // by a first right click, the target province step by the second.
    for (int n : {1, 4, 5}) {
        // A right click on the first step closes the dialog. kAny leaves the pass unchecked.
        rows.push_back({n, 0, 0, true, nullptr, {R(kClosed, kAny, {0}, Closed_Menu_Naisei)}});
        // The codes given to R are emptied in the row just pushed, so this close must request no
        // list.
        rows[rows.size() - 1].events[0].codes = {};
        // Back from the target pass's first step to the general list at step 2. Command 5 rebuilds
        // no list there, while 1 and 4 rebuild lists 0 and 1.
        rows.push_back({n,
                        0,
                        1,
                        true,
                        nullptr,
                        {R(2, 0, n == 5 ? std::vector<int>{} : std::vector<int>{0, 1}, General_Forgotten)}});
        rows.push_back({n, 1, 0, true, nullptr, {R(0, 0, {0})}});
        rows.push_back(
            {n, 1, 1, true, Target_Chosen, {R(1, 1, {}, Target_Dropped), R(0, 1, {10}, Target_Pass_Reset)}});
        rows.push_back({n, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    }
    // For these commands, walking by the castle unit makes the target pass's first step go back to
    // question step 11, not to the general list.
    for (int n : {2, 3, 6, 7, 8}) {
        rows.push_back({n, 0, 0, true, nullptr, {R(kClosed, kAny, {}, Closed_Menu_Naisei)}});
        rows.push_back({n, 0, 1, false, nullptr, {R(11, 1, {0, 1})}});
        rows.push_back({n, 1, 0, true, nullptr, {R(0, 0, {0})}});
        rows.push_back(
            {n, 1, 1, false, Target_Chosen, {R(1, 1, {}, Target_Dropped), R(0, 1, {10}, Target_Pass_Reset)}});
        rows.push_back({n, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
        rows.push_back({n, 11, 1, true, nullptr, {R(2, 0, {}, General_Forgotten)}});
        // Step 16 comes after the question's Yes. Stepping back returns to the question with Yes
        // turned off.
        rows.push_back({n, 16, 1, true, nullptr, {R(11, 1, {}, Yes_Off)}});
    }
    rows.push_back({9, 0, 0, true, nullptr, {R(kClosed, kAny, {}, Closed_Menu_Naisei)}});
    rows.push_back({9, 0, 1, true, nullptr, {R(2, 0, {}, General_Forgotten)}});
    rows.push_back({9, 1, 0, true, nullptr, {R(0, 0, {0})}});
    // Rows 712 and 713 reach the same step and pass. Only this one, whose prep chose the first
    // end, stays in the pass and requests list 11.
    rows.push_back({9, 1, 1, true, Mitibusin_First_End, {R(1, 1, {11}, Both_Ends_Again)}});
    rows.push_back({9, 1, 1, true, nullptr, {R(0, 1, {10}, Target2_Clear)}});
    rows.push_back({9, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({10, 0, 0, true, nullptr, {R(kClosed, kAny, {}, Closed_Menu_Naisei)}});
    // Command 10 rebuilds lists 3, 0 and 1 on the way back to the general list.
    rows.push_back({10, 0, 1, true, nullptr, {R(2, 0, {3, 0, 1}, Target2_Clear)}});
    rows.push_back({10, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back(
        {10, 1, 1, true, Target_Chosen, {R(1, 1, {}, Target_Dropped), R(0, 1, {11}, Target_Pass_Reset)}});
    rows.push_back({10, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({10, 3, 1, true, nullptr, {R(1, 1, {})}});
    // For command 10, No at step 3 goes where the right click goes. For commands 11 and 12, No
    // goes back to step 2.
    rows.push_back({10, 3, 1, true, nullptr, {N(1, 1, {})}});
    rows.push_back({11, 0, 0, true, nullptr, {R(kClosed, kAny, {}, Closed_Menu_Naisei)}});
    rows.push_back({11, 1, 1, true, nullptr, {R(2, 0, {11}, Target2_Clear)}});
    rows.push_back({11, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back({11, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({11, 3, 1, true, nullptr, {R(1, 1, {})}});
    rows.push_back({11, 3, 1, true, nullptr, {N(2, 0, {}, Yes_Off)}});
    rows.push_back({12, 0, 0, true, nullptr, {R(kClosed, kAny, {}, Closed_Menu_Naisei)}});
    rows.push_back({12, 0, 1, true, nullptr, {R(2, 0, {0, 1}, Target2_Clear)}});
    rows.push_back({12, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back({12, 1, 1, true, nullptr, {R(0, 1, {11})}});
    rows.push_back({12, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({12, 3, 1, true, nullptr, {R(1, 1, {}, Yes_Off)}});
    rows.push_back({12, 3, 1, true, nullptr, {N(2, 0, {}, Yes_Off)}});
    rows.push_back({13, 0, 0, true, nullptr, {R(kClosed, kAny, {})}});
    rows.push_back({13, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back({13, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({13, 5, 0, true, nullptr, {R(2, 0, {0, 1}, Yes_Off)}});
    // The right click in command 13's editor returns to its province list at step 5 and requests
    // list 7.
    rows.push_back({13, 12, kAny, true, nullptr, {R(5, kAny, {7})}});
    rows.push_back({13, 12, kAny, true, Tenpu_Kuni_Empty, {R(12, kAny, {})}});
    // No at step 12 opens step 15. A second No closes the dialog, while a right click from step 15
    // goes back to step 5.
    rows.push_back({13, 12, kAny, true, nullptr, {N(15, kAny, {}), N(kClosed, kAny, {})}});
    rows.push_back({13, 12, kAny, true, nullptr, {N(15, kAny, {}), R(5, kAny, {})}});
    rows.push_back({13, 12, kAny, true, Tenpu_Kuni_One, {N(15, kAny, {}), R(2, kAny, {})}});
    // Commands 14, 18 and 19 request list 1, then lists 0 and 1, on the way back to step 1.
    for (int n : {14, 18, 19}) {
        rows.push_back({n, 0, 0, true, nullptr, {R(kClosed, kAny, {})}});
        rows.push_back({n, 1, 0, true, nullptr, {R(0, 0, {0})}});
        rows.push_back({n, 2, 0, true, nullptr, {R(1, 0, {1, 0, 1})}});
        rows.push_back({n, 3, 0, true, nullptr, {R(2, 0, {2}, Busyo_Again)}});
        rows.push_back({n, 3, 0, true, nullptr, {N(2, 0, {}, Yes_Off)}});
    }
    rows.push_back({15, 0, 0, true, nullptr, {R(kClosed, kAny, {})}});
    rows.push_back({15, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back({15, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
    rows.push_back({15, 6, 0, true, nullptr, {R(2, 0, {}, Kazou_Back)}});
    rows.push_back({16, 0, 0, true, nullptr, {R(kClosed, kAny, {})}});
    rows.push_back({16, 1, 0, true, nullptr, {R(0, 0, {0})}});
    rows.push_back({16, 2, 0, true, nullptr, {R(1, 0, {1, 0, 1})}});
    // The right button and No both take step 3 of command 16 back to the titles at step 7, with
    // the list scrolled to its top.
    rows.push_back({16, 3, 0, true, nullptr, {R(7, 0, {}, Kansyoku_Top)}});
    rows.push_back({16, 3, 0, true, nullptr, {N(7, 0, {}, Kansyoku_Top)}});
    rows.push_back({16, 7, 0, true, nullptr, {R(2, 0, {})}});
    // Command 17 begins at step 8, and closing from there keeps the selections.
    rows.push_back({17, 8, 2, true, nullptr, {R(kClosed, kAny, {}, Selections_Kept)}});
    // Back from the second list to the first: no castle is chosen, the value and the slider amount
    // are zeroed, and list 1 is rebuilt.
    rows.push_back({17, 9, 0, true, nullptr, {R(8, 0, {1}, Yoriki_Back)}});
    rows.push_back({17, 4, 0, true, nullptr, {R(9, 0, {})}});
    rows.push_back({17, 4, 0, true, nullptr, {N(9, 0, {})}});
    // Commands 20 and 22 close without setting a command number.
    for (int n : {20, 22}) {
        rows.push_back({n, 0, 0, true, nullptr, {R(kClosed, kAny, {}, No_Menu_Set)}});
        rows.push_back({n, 1, 0, true, nullptr, {R(0, 0, {0})}});
        rows.push_back({n, 2, 0, true, nullptr, {R(1, 0, {0, 1})}});
        rows.push_back({n, 3, 0, true, nullptr, {R(2, 0, {}, Busyo_Again)}});
        rows.push_back({n, 3, 0, true, nullptr, {N(2, 0, {}, Yes_Off)}});
    }
    // Command 21 closes from step 4 keeping its selections, and No at step 3 also closes it.
    rows.push_back({21, 4, 0, true, nullptr, {R(kClosed, kAny, {}, Selections_Kept)}});
    rows.push_back({21, 3, 0, true, nullptr, {R(4, 0, {})}});
    rows.push_back({21, 3, 0, true, nullptr, {N(kClosed, kAny, {})}});
    return rows;
}

class NaiseiModoru : public NaiseiKitTest {};

TEST_F(NaiseiModoru, EveryRowOfTheStepBack) {
    for (const modoru_row& row : Rows()) {
        SCOPED_TRACE("command " + std::to_string(row.n) + " step " + std::to_string(row.step) + " pass " +
                     std::to_string(row.pass));
        // Every row starts from a fresh kit world and an empty log, so no state carries over
        // between rows.
        Kit_World();
        Kit_Log() = {};
        // 13's editor opens on the province list of the general's fief.
        if (row.n == 13)
            Fixture_Castle(16, 2, kIe, 200);
        Open(row.n);
        ASSERT_TRUE(Walk_To(row.n, row.step, row.pass, row.kuni_unit));
        if (row.prep != nullptr)
            row.prep();
        // The menu setters run when the dialog closes from its first step.
        Calls();
        for (const road_event& e : row.events) {
            // Road_Event_Run returns the calls made during the event, and they are searched for
            // the group's menu setter: naisei for commands up to 9, jinji above.
            const std::vector<std::string> calls = Road_Event_Run(e);
            const bool menu = std::find(calls.begin(), calls.end(),
                                        row.n <= 9 ? "naisei_menu" : "jinji_menu") != calls.end();
            // Command 17's first step is 8, and every other command starts at 0.
            const int first = row.n == 17 ? 8 : 0;
            // The menu setter is expected only when the right button closes command 1 to 19 from
            // its first step. A No, a deeper step, or commands 20 to 22 must not call it.
            EXPECT_EQ(menu, e.step == kClosed && e.kind == 'R' && row.step == first && row.n <= 19)
                << "menu setter";
        }
    }
}

// The table has a row, or a documented nothing, for every step every command enters.
TEST(NaiseiModoruTable, TheSoleRowOfAStepIsFound) {
    // When a step has exactly one row in the table, Find returns that row.
    EXPECT_EQ(Naisei_Modoru_Find(13, 12)->step, 12);
    // Step 4 of command 21 gives a row whose step is NAISEI_MODORU_SONOTA rather than 4.
    EXPECT_EQ(Naisei_Modoru_Find(21, 4)->step, NAISEI_MODORU_SONOTA);
    EXPECT_EQ(Naisei_Modoru_Find(21, 3)->step, 3);
    // A step the command never enters, and command 0, both give nullptr.
    EXPECT_EQ(Naisei_Modoru_Find(1, 20), nullptr);
    EXPECT_EQ(Naisei_Modoru_Find(0, 0), nullptr);
}

}  // namespace
