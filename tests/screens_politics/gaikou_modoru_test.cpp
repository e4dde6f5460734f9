// The diplomacy dialog's step back: one row of the table per row of the rules, from a state set
// on the work records, reached with the right button.
#include "screens_politics/gaikou_modoru.h"

#include <functional>

#include "screens_politics/gaikou_fixture.h"

namespace {

// Sentinel for expect_step meaning the right click closes the dialog; it is negative, so it can
// never match a real step, which runs from 0 to 12 here.
constexpr int kClosed = -3;
// Sentinel for expect_side that skips the side check; sides here are 0, 1 or 255, so -2 never
// clashes with one.
constexpr int kAny = -2;

// One row of the step-back table: the command number, step and side written before the right
// click, then what must follow it.
struct modoru_case {
    const char* what;
    int number;
    int8_t step;
    // Written into gamen_work.dialog_phase by Modoru_State.
    uint8_t side;
    bool marked;      // a row of the general list marked
    int provinces;    // the province list's count (the fief change's choice of branch)
    int expect_step;  // kClosed: the dialog closes
    int expect_side;  // kAny: not checked
    // The lower-case seam calls other than menu setters, in the order made, compared whole.
    std::vector<int> codes;
    // Run after the common checks, and only when the dialog stays open.
    std::function<void()> check;  // further fields, or null
};

// Slot 0 holds A's main castle (Modoru_State), so this shows the map was centred on slot 0.
void Centred_On_Slot0() {
    EXPECT_EQ(map_gamen.centred_castle, Castle_Of(kA));
}
// Modoru_State fills slot 1 with B's province and castle, so -1 in both shows the step back
// emptied it.
void Slot1_Cleared() {
    EXPECT_EQ(siji_sagyou.selection[1][0], -1);
    EXPECT_EQ(siji_sagyou.selection[1][1], -1);
}
// The whole-country map with province marks on and castle marks off: the state for picking a
// province.
void Kuni_Picking() {
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
    EXPECT_EQ(gamen_flag.kuni_mark, 1);
    EXPECT_EQ(gamen_flag.siro_mark, 0);
}
// The province map with castle marks on and province marks off: the state for picking a castle.
void Siro_Picking() {
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    EXPECT_EQ(gamen_flag.kuni_mark, 0);
    EXPECT_EQ(gamen_flag.siro_mark, 1);
}
void No_Marks() {
    EXPECT_EQ(gamen_flag.kuni_mark, 0);
    EXPECT_EQ(gamen_flag.siro_mark, 0);
}
// Modoru_State sets both to 1 for a marked row, so zeros show the step back only unmarked the row.
void Unmarked() {
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    EXPECT_EQ(hai_iie_flag, 0);
}
// -1 is the value Modoru_State stored, so this shows no centring took place.
void Not_Centred() {
    EXPECT_EQ(map_gamen.centred_castle, -1);
}

// For example, "houses 0 side 1" runs command 5 at step 0, side 1, and expects step 3, side 0, one
// request for list code 1, and B's province chosen.
const modoru_case kCases[] = {
    // Houses.
    {"houses 0 side 0", 5, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"houses 0 side 1",
     5,
     0,
     1,
     false,
     1,
     3,
     0,
     {1},
     [] {
         // B is the target house Modoru_State sets, so the province comes from it.
         EXPECT_EQ(siji_sagyou.chosen_province, Province_Of(kB));
         Slot1_Cleared();
         No_Marks();
         Centred_On_Slot0();
     }},
    {"houses 1",
     5,
     1,
     1,
     false,
     1,
     0,
     1,
     {},
     [] {
         Kuni_Picking();
         Slot1_Cleared();
         EXPECT_EQ(map_gamen.centring_flag, 1);
         Centred_On_Slot0();
     }},
    {"houses 2 with a marked row", 5, 2, 1, true, 1, 2, 1, {}, Unmarked},
    {"houses 2 without",
     5,
     2,
     1,
     false,
     1,
     1,
     1,
     {},
     [] {
         Siro_Picking();
         Centred_On_Slot0();
     }},
    {"houses 3",
     5,
     3,
     0,
     false,
     1,
     0,
     0,
     {0},
     [] {
         Kuni_Picking();
         EXPECT_EQ(siji_sagyou.selection[0][0], -1);
     }},
    {"houses 7, the question of 和議", 1, 7, 1, false, 1, 7, 1, {}, nullptr},
    {"houses 6", 5, 6, 1, false, 1, 6, 1, {}, nullptr},
    {"houses 8", 4, 8, 1, false, 1, 8, 1, {}, nullptr},
    // The fief change.
    {"28 0", 28, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"28 2",
     28,
     2,
     0,
     false,
     1,
     3,
     0,
     {1},
     [] {
         // Unlike the houses' step 0, the fief change's step 2 leaves the map uncentred.
         EXPECT_EQ(siji_sagyou.chosen_province, Province_Of(kB));
         No_Marks();
         Not_Centred();
     }},
    {"28 3", 28, 3, 0, false, 1, 0, 0, {0}, Kuni_Picking},
    {"28 7", 28, 7, 0, false, 1, 11, 255, {}, nullptr},
    {"28 10",
     28,
     10,
     255,
     true,
     2,
     2,
     255,
     {2},
     [] {
         // From step 10 the order returns to the generals at step 2 and requests list code 2.
         Siro_Picking();
         EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
         EXPECT_EQ(map_gamen.centring_flag, 1);
         EXPECT_EQ(gamen_flag.list_open, 0);
     }},
    {"28 11, provinces to go back to",
     28,
     11,
     1,
     true,
     2,
     10,
     255,
     {4},
     [] {
         // With two provinces, step 11 returns to step 10 after requesting code 4, clearing the
         // third target and the first button.
         EXPECT_EQ(siji_sagyou.target3, 0);
         EXPECT_EQ(gamen_work.button_pressed[0], 0);
         EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
     }},
    {"28 12, one province only",
     28,
     12,
     1,
     true,
     1,
     2,
     255,
     {4, 2},
     [] { EXPECT_EQ(map_gamen.centring_flag, 1); }},
    {"28 8", 28, 8, 255, false, 1, 8, 255, {}, nullptr},
    // General groups.
    {"35 0 side 0", 35, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"35 0 side 1",
     35,
     0,
     1,
     false,
     1,
     4,
     0,
     {},
     [] {
         // Unlike the houses, step 4 is reached with no list requested, and the province flag
         // takes A's province.
         EXPECT_EQ(gamen_flag.kuni, Province_Of(kA));
         EXPECT_EQ(siji_sagyou.castle_top2, 0);
         Slot1_Cleared();
         No_Marks();
         Centred_On_Slot0();
     }},
    {"35 1",
     35,
     1,
     1,
     false,
     1,
     0,
     1,
     {},
     [] {
         Kuni_Picking();
         EXPECT_EQ(map_gamen.centring_flag, 1);
         Centred_On_Slot0();
     }},
    {"35 2 marked", 35, 2, 1, true, 1, 2, 1, {}, Unmarked},
    {"35 4",
     35,
     4,
     0,
     false,
     1,
     0,
     0,
     {0},
     [] {
         Kuni_Picking();
         EXPECT_EQ(siji_sagyou.selection[0][0], -1);
         EXPECT_EQ(siji_sagyou.selection[1][1], -1);
     }},
    // Outside vassals.
    {"39 0 side 1",
     39,
     0,
     1,
     false,
     1,
     4,
     0,
     {},
     [] {
         // The outside vassals leave the province flag at the 0 Modoru_State wrote.
         EXPECT_EQ(gamen_flag.kuni, 0);
         Centred_On_Slot0();
     }},
    {"39 1 side 0", 39, 1, 0, false, 1, 0, 0, {}, [] { EXPECT_EQ(map_gamen.centring_flag, 0); }},
    {"39 1 side 1", 39, 1, 1, false, 1, 0, 1, {}, [] { EXPECT_EQ(map_gamen.centring_flag, 1); }},
    {"39 4", 39, 4, 0, false, 1, 0, 0, {0}, Kuni_Picking},
    // The temple sect and the court's envoy.
    {"42 0", 42, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"42 1",
     42,
     1,
     0,
     false,
     1,
     0,
     0,
     {},
     [] {
         // The temple returns to province picking without centring the map.
         Kuni_Picking();
         Not_Centred();
     }},
    {"44 2 marked", 44, 2, 0, true, 1, 2, 0, {}, Unmarked},
    {"47 2",
     47,
     2,
     0,
     false,
     1,
     1,
     0,
     {},
     [] {
         Siro_Picking();
         Not_Centred();
     }},
    // The court title.
    {"48 0 side 0", 48, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"48 0 side 1",
     48,
     0,
     1,
     false,
     1,
     2,
     0,
     {0, 1, 2},
     [] {
         // Codes 0, 1 and 2 must come in that order; the chosen castle is expected at row 3.
         EXPECT_EQ(siji_sagyou.chosen_province, Province_Of(kA));
         EXPECT_EQ(siji_sagyou.chosen_castle, 3);
         EXPECT_EQ(gamen_flag.kuni, Province_Of(kA));
         Siro_Picking();
         Centred_On_Slot0();
     }},
    {"48 1",
     48,
     1,
     1,
     false,
     1,
     0,
     1,
     {},
     [] {
         Kuni_Picking();
         Slot1_Cleared();
     }},
    {"48 2, a marked row left at once", 48, 2, 1, true, 1, 1, 1, {11}, Siro_Picking},
    {"48 5",
     48,
     5,
     1,
     false,
     1,
     2,
     1,
     {},
     [] {
         Siro_Picking();
         EXPECT_EQ(map_gamen.centring_flag, 1);
     }},
    {"48 7",
     48,
     7,
     1,
     false,
     1,
     5,
     1,
     {},
     [] {
         // Back at step 5, the Yes flag, castle top and chosen castle are all cleared.
         EXPECT_EQ(hai_iie_flag, 0);
         EXPECT_EQ(siji_sagyou.castle_top, 0);
         EXPECT_EQ(siji_sagyou.chosen_castle, 0);
     }},
    // The cease-fire and the encirclement.
    {"49 0 side 0", 49, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"49 0 side 1",
     49,
     0,
     1,
     false,
     1,
     3,
     0,
     {1},
     [] {
         EXPECT_EQ(siji_sagyou.chosen_province, Province_Of(kB));
         No_Marks();
     }},
    {"49 2, a marked row stays marked",
     49,
     2,
     1,
     true,
     1,
     1,
     1,
     {},
     [] {
         // Unlike the houses, where a marked row is unmarked and the step kept, here the mark
         // stays and the step goes back to 1.
         EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
         Siro_Picking();
     }},
    {"53 1", 53, 1, 1, false, 1, 0, 1, {}, Slot1_Cleared},
    {"53 3", 53, 3, 0, false, 1, 0, 0, {0}, Kuni_Picking},
    // The shogunate's envoy and protection.
    {"51 0", 51, 0, 0, false, 1, kClosed, kAny, {}, nullptr},
    {"52 1", 52, 1, 0, false, 1, 0, 0, {}, Slot1_Cleared},
    {"51 2 marked", 51, 2, 0, true, 1, 2, 0, {}, Unmarked},
    {"51 9", 51, 9, 0, false, 1, 9, 0, {}, nullptr},
    // 武家貴族 never steps back.
    {"50 6", 50, 6, 0, false, 1, 6, 0, {}, nullptr},
    {"50 0", 50, 0, 0, false, 1, 0, 0, {}, [] { EXPECT_EQ(siji_sentaku.dialog_open, 1); }},
};

// The step-back rows run one by one on the dialog fixture.
class GaikouModoru : public GaikouDialogTest, public ::testing::WithParamInterface<modoru_case> {};

// The dialog at the case's step: the target B chosen, the selection slots on A's and B's main
// castles, the group of the dantai world chosen, 48's envoy in A's province at castle row 3, the
// fief change's byte copy B, a row marked or not, every item byte lit.
void Modoru_State(const modoru_case& c) {
    // Both numbers are set so that a closing case can show it reset each of them to 0.
    sys_joutai.meirei_bangou = static_cast<int8_t>(c.number);
    siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(c.number);
    siji_sentaku.dialog_open = 1;
    siji_sagyou.siji_step = c.step;
    gamen_work.dialog_phase = c.side;
    siji_sagyou.target_house = kB;
    siji_sagyou.chosen_row2 = kB;
    siji_sagyou.province_columns[0][0] = static_cast<uint8_t>(kB);
    siji_sagyou.selection[0][0] = Province_Of(kA);
    siji_sagyou.selection[0][1] = Castle_Of(kA);
    siji_sagyou.selection[1][0] = Province_Of(kB);
    siji_sagyou.selection[1][1] = Castle_Of(kB);
    // Values that differ from the resets, so that a step back which clears them can be seen.
    siji_sagyou.value_word = Province_Of(kA);
    siji_sagyou.target2 = 0x103;
    siji_sagyou.target3 = 1;
    // The fief change picks its branch by this count at steps 11 and 12.
    siji_sagyou.province_count = static_cast<int8_t>(c.provinces);
    siji_sagyou.gyou_sentaku[0] = c.marked ? 1 : 0;
    hai_iie_flag = c.marked ? 1 : 0;
    // Flags are set opposite to what the step back may write, so each check sees a change.
    gamen_flag.kuni = 0;
    gamen_flag.list_open = 1;
    map_gamen.centring_flag = 0;
    map_gamen.centred_castle = -1;
    gamen_work.button_pressed[0] = 1;
    // Every item byte lit: the menu setters in the seam only record, so any byte at 0 afterwards
    // was cleared by the step back itself.
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), int8_t{1});
}

TEST_P(GaikouModoru, StepsBackByItsRow) {
    const modoru_case& c = GetParam();
    Modoru_State(c);
    // Drops calls made during setup, so only the right click's calls are kept.
    Calls_Take();
    Right_Click();
    const std::vector<gaikou_call> calls = Calls_Take();
    std::vector<int> codes;
    int menu = 0;
    // The last menu setter recorded gives the menu code; other lower-case calls are list codes.
    for (const gaikou_call& call : calls) {
        if (call.what == 'm')
            menu = call.code;
        else if (call.what >= 'a' && call.what <= 'z')
            codes.push_back(call.code);
    }
    if (c.expect_step == kClosed) {
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 0);
        // The houses menu keeps its relation rows; the others clear from their first item.
        const bool houses = c.number <= 34;
        // The expected setter follows the command's range; for example 28 falls under 34 and gives
        // 1, 48 gives 47, 53 gives 51.
        EXPECT_EQ(menu, houses           ? 1
                        : c.number <= 38 ? 35
                        : c.number <= 41 ? 39
                        : c.number <= 46 ? 42
                        : c.number <= 50 ? 47
                                         : 51);
        for (int i = 0; i < 16; ++i) {
            // For the houses, items 0 to 9 and 15 stay lit and 10 to 14 are cleared; for the other
            // menus only item 15 stays lit.
            const int8_t want = i == 15 || (houses && i < 10) ? 1 : 0;
            EXPECT_EQ(siji_sentaku.item_state[i], want) << "item " << i;
        }
        EXPECT_EQ(siji_sagyou.selection[0][0], -1);
        EXPECT_EQ(map_gamen.centring_flag, 0);
        return;
    }
    // A dialog that stays open must not reset any menu.
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    EXPECT_EQ(siji_sagyou.siji_step, c.expect_step);
    if (c.expect_side != kAny) {
        EXPECT_EQ(gamen_work.dialog_phase, c.expect_side);
    }
    // Compared with order, so the row {4, 2} needs 4 requested before 2.
    EXPECT_EQ(codes, c.codes);
    if (c.check)
        c.check();
}

INSTANTIATE_TEST_SUITE_P(Rows, GaikouModoru, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<modoru_case>& info) {
                             // The index is added because the same command and step appear more
                             // than once, e.g. with side 0 and side 1.
                             return "command" + std::to_string(info.param.number) + "_step" +
                                    std::to_string(info.param.step) + "_" + std::to_string(info.index);
                         });

// While a computer house's act is announced the right button changes nothing.
TEST_F(GaikouDialogTest, StepBackDoesNothingDuringAnAnnouncement) {
    // The first row, command 5 at step 0, side 0, would close the dialog if the step back ran.
    Modoru_State(kCases[0]);
    sys_joutai.turn_hold = 1;
    Right_Click();
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    // The command number is still 5, so nothing was reset.
    EXPECT_EQ(sys_joutai.meirei_bangou, 5);
    // The step back is called directly as well, past the mouse dispatch, and must also be held
    // off.
    Gaikou_Step_Back(0, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
}

// Every step a road enters has a row, or is one of the steps that do nothing on purpose.
TEST(GaikouModoruTable, EveryStepOfEveryRoadHasItsRowOrNone) {
    // A range of command numbers and the steps their roads enter.
    struct entered {
        int first;
        int last;
        std::vector<int> steps;
    };
    // The steps without a row: the timed steps, the questions of 和議 and the proposals' answers.
    const std::vector<int> nothing = {6, 8, 9};
    // Command 28 has its own road with steps 7, 10, 11 and 12; command 50 has none.
    const entered roads[] = {
        {1, 27, {0, 1, 2, 3}},  {29, 34, {0, 1, 2, 3}}, {28, 28, {0, 2, 3, 7, 10, 11, 12}},
        {35, 41, {0, 1, 2, 4}}, {42, 47, {0, 1, 2}},    {48, 48, {0, 1, 2, 5, 7}},
        {49, 49, {0, 1, 2, 3}}, {53, 53, {0, 1, 2, 3}}, {51, 52, {0, 1, 2}},
    };
    for (const entered& r : roads) {
        for (int n = r.first; n <= r.last; ++n) {
            for (int step : r.steps) {
                for (uint8_t side : {uint8_t{0}, uint8_t{1}, uint8_t{255}}) {
                    // At step 0 most commands choose their row by side and have none for side 255;
                    // 28, 42 to 47, 51 and 52 need a row for every side.
                    const bool needs_side =
                        step == 0 && n != 28 && !(n >= 42 && n <= 47) && n != 51 && n != 52;
                    if (needs_side && side == 255)
                        continue;
                    EXPECT_NE(Gaikou_Modoru_Row(n, static_cast<int8_t>(step), side), nullptr)
                        << "command " << n << " step " << step << " side " << int{side};
                }
            }
            // Steps 6, 8 and 9 have no row, so a right click there leaves the step as it was.
            for (int step : nothing)
                EXPECT_EQ(Gaikou_Modoru_Row(n, static_cast<int8_t>(step), 0), nullptr);
        }
    }
    // Command 50 has no row at any step 0 to 12, matching the "50" cases that change nothing.
    for (int step = 0; step <= 12; ++step)
        EXPECT_EQ(Gaikou_Modoru_Row(50, static_cast<int8_t>(step), 0), nullptr);
    // The question of 和議 at command 1, step 7, side 1 also has no row; the "houses 7" case expects
    // it to stay at step 7.
    EXPECT_EQ(Gaikou_Modoru_Row(1, 7, 1), nullptr);
}

}  // namespace
