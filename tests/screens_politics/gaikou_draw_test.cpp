// The diplomacy screen's dialog layer: the covers of the bottom buttons, the wheel of the fief
// change's lists, and no dialog step under an announcement.
#include <algorithm>

#include "screens_politics/gaikou_fixture.h"

namespace {

class GaikouDraw : public GaikouDialogTest {
public:
    static std::vector<std::string> Blits(int8_t number, int8_t step) {
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
        Gaikou_Step_Draw(number, step);
        plat::headless::log_blits(false);
        return plat::headless::call_log();
    }
    static bool Has(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

constexpr const char* kYesCover = "blit surface0 62,572,91,600 -> back 738,572";
constexpr const char* kPairCover = "blit surface0 62,572,124,600 -> back 738,572";

struct cover_case {
    int8_t number;
    int8_t step;
    uint8_t yes_live;
    bool yes_cover;
    bool pair_cover;
};

class GaikouCover : public GaikouDraw, public ::testing::WithParamInterface<cover_case> {};

TEST_P(GaikouCover, CoversTheButtonsThatDoNotAct) {
    const cover_case& c = GetParam();
    sys_joutai.meirei_bangou = c.number;
    siji_sentaku.meirei_bangou_jikkou = c.number;
    siji_sentaku.dialog_open = 1;
    siji_sagyou.siji_step = c.step;
    hai_iie_flag = c.yes_live;
    siji_sagyou.target3 = c.yes_live;
    const auto log = Blits(c.number, c.step);
    EXPECT_EQ(Has(log, kYesCover), c.yes_cover);
    EXPECT_EQ(Has(log, kPairCover), c.pair_cover);
}

const cover_case kCovers[] = {
    {5, 0, 0, true, false},   {5, 2, 0, true, false},    {5, 2, 1, false, false},   {1, 7, 1, false, false},
    {5, 6, 1, false, true},   {5, 6, 0, true, true},     {4, 8, 1, false, true},    {51, 9, 1, false, true},
    {28, 11, 0, true, false}, {28, 11, 1, false, false}, {28, 12, 1, false, false}, {5, 11, 0, false, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, GaikouCover, ::testing::ValuesIn(kCovers),
                         [](const ::testing::TestParamInfo<cover_case>& info) {
                             return "command" + std::to_string(info.param.number) + "_step" +
                                    std::to_string(info.param.step) + "_" + std::to_string(info.index);
                         });

// At step 11 a wheel notch over the left list scrolls the left list only; while the left list's
// bar is held the notch goes to no list unless the pointer is over the right one.
TEST_F(GaikouDraw, TheWheelOfTheFiefChangesLists) {
    sys_joutai.meirei_bangou = 28;
    siji_sentaku.meirei_bangou_jikkou = 28;
    siji_sentaku.dialog_open = 1;
    siji_sagyou.siji_step = 11;
    for (int i = 0; i < 40; ++i) {
        siji_sagyou.castle_list[i] = Castle_Of(kA);
        siji_sagyou.castle_list2[i] = Castle_Of(kA);
    }
    siji_sagyou.castle_count = 40;
    siji_sagyou.castle_count2 = 40;
    struct wheel_case {
        int x;
        uint8_t held_left;
        int16_t left_top;
        int16_t right_top;
    };
    for (const wheel_case w : {wheel_case{500, 0, 3, 0}, wheel_case{500, 1, 0, 0}, wheel_case{700, 1, 0, 3},
                               wheel_case{300, 0, 0, 0}}) {
        SCOPED_TRACE(w.x);
        siji_sagyou.castle_top = 0;
        siji_sagyou.castle_top2 = 0;
        gamen_work.drag[0] = w.held_left;
        mouse_joutai.x = static_cast<int16_t>(w.x);
        mouse_joutai.y = 300;
        wheel_joutai.pending = 1;
        wheel_joutai.step = 3;
        Gaikou_Gamen_Draw();
        EXPECT_EQ(siji_sagyou.castle_top2, w.left_top);
        EXPECT_EQ(siji_sagyou.castle_top, w.right_top);
    }
}

// An announcement draws no dialog step, whatever step the work record still holds.
TEST_F(GaikouDraw, NoDialogStepUnderAnAnnouncement) {
    sys_joutai.meirei_bangou = 5;
    siji_sagyou.siji_step = 2;
    sys_joutai.partner_house = kB;
    sys_joutai.sub_state = 5;
    sys_joutai.turn_hold = 1;
    for (int8_t acting : {kA, int8_t{3}}) {
        sys_joutai.acting_house = acting;
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
        Gaikou_Gamen_Draw();
        plat::headless::log_blits(false);
        // The general list's frame starts with the panel's top band.
        EXPECT_FALSE(Has(plat::headless::call_log(), "blit surface0 480,124,800,148 -> back 480,92"));
    }
    // Without it the step is drawn.
    sys_joutai.partner_house = -1;
    sys_joutai.acting_house = kA;
    EXPECT_TRUE(Has(Blits(5, 2), "blit surface0 480,124,800,148 -> back 480,92"));
}

}  // namespace
