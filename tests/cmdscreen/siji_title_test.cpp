// The command names and the command title of the top bar.
#include "cmdscreen/siji_title.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/meirei_meisyou.h"
#include "core/siji_sentaku.h"
#include "core/system_popup.h"
#include "platform/cp932.h"
#include "siji_draw_fixture.h"

namespace {

// The table row is the execution number plus the phase's offset: diplomacy 37 gives row 58 (offset
// 21), and strategy 9 gives row 129 (offset 120).
int Row_Of(int state, int jikkou) {
    return jikkou + Meirei_Meisyou_Range(state)->offset;
}

TEST(MeireiMeisyou, EveryRowIsAShortCp932NamePaddedWithNul) {
    for (int row = 0; row < kMeireiMeisyouRows; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const char* name = meirei_meisyou_table[row];
        // strnlen stops at the row width, so a row with no NUL counts as full.
        const size_t n = strnlen(name, kMeireiMeisyouBytes);
        EXPECT_LE(n, 12u);
        for (size_t i = n; i < kMeireiMeisyouBytes; ++i)
            EXPECT_EQ(name[i], '\0');
        // Decoding must produce no replacement character, so every byte sequence in the name is
        // valid CP932.
        EXPECT_EQ(plat::cp932_decode(std::string(name, n)).find(U'\uFFFD'), std::u32string::npos);
        // Cutting at n bytes must keep all n, so no double-byte character is split at the name's
        // end.
        EXPECT_EQ(plat::cp932_cut(std::string_view(name, n), n), n) << "no character is cut";
    }
    // Rows 75 to 108 repeat rows 22 to 55 byte for byte.
    for (int row = 75; row <= 108; ++row)
        EXPECT_EQ(std::memcmp(meirei_meisyou_table[row], meirei_meisyou_table[row - 53], kMeireiMeisyouBytes),
                  0)
            << row;
    // The empty row is zero across its whole width.
    const char empty[kMeireiMeisyouBytes] = {};
    EXPECT_EQ(std::memcmp(meirei_meisyou_table[kMeireiMeisyouEmptyRow], empty, kMeireiMeisyouBytes), 0);
}

TEST(MeireiMeisyou, EveryExecutionNumberNamesACommandOfItsPhase) {
    struct Phase {
        int8_t state;
        int first;
        int last;
    };
    // Execution ranges per phase: politics 1 to 22, diplomacy 1 to 53, armaments 9 to 28, strategy
    // 9 to 11.
    const Phase phases[] = {{GAME_STATE_NAISEI, 1, 22},
                            {GAME_STATE_GAIKOU, 1, 53},
                            {GAME_STATE_GUNBI, 9, 28},
                            {GAME_STATE_SENRYAKU, 9, 11}};
    for (const Phase& p : phases) {
        const meirei_meisyou_range* range = Meirei_Meisyou_Range(p.state);
        ASSERT_NE(range, nullptr);
        for (int e = p.first; e <= p.last; ++e) {
            if (p.state == GAME_STATE_GUNBI && e == 18)
                continue;  // no command
            // Each row must fall inside its own phase's range and start with a non-NUL byte.
            const int row = Row_Of(p.state, e);
            EXPECT_GE(row, range->first) << int{p.state} << " " << e;
            EXPECT_LE(row, range->last) << int{p.state} << " " << e;
            EXPECT_NE(meirei_meisyou_table[row][0], '\0') << int{p.state} << " " << e;
        }
    }
    const struct {
        int row;
        const char* name;
    } spots[] = {{0, "本城移動"}, {58, "外様ｲﾋ"}, {74, "包囲網"}, {109, "兵士募集"}, {131, "順番組替"}};
    for (const auto& s : spots)
        EXPECT_STREQ(meirei_meisyou_table[s.row], s.name) << s.row;
    EXPECT_EQ(Row_Of(GAME_STATE_GAIKOU, 37), 58);
    EXPECT_EQ(Row_Of(GAME_STATE_SENRYAKU, 9), 129);
}

class SijiDemoTitle : public SijiDrawTest {};

// The title of the open command, or nothing; each case starts from the player's own turn.
TEST_F(SijiDemoTitle, CommandTitleByPhaseAndNumbers) {
    struct Case {
        const char* what;
        int8_t state;
        int8_t meirei;
        int8_t jikkou;
        uint8_t popup_kind;
        uint8_t popup_item;
        int8_t acting;
        int8_t partner;
        const char* text;  // nullptr: nothing drawn
        int x;
    };
    const int8_t P = kPlayer;
    // In the system cases the popup's kind and chosen item pick the title. The x shifts left as
    // the title lengthens: 728, 722, 716. Each nothing-drawn case breaks one condition, down to
    // the rows outside the phase's range: -1 for politics 0, and 120 and 132 for strategy 0 and
    // 12.
    const Case cases[] = {
        {"diplomacy 37", 6, 37, 37, 0, 0, P, -1, "外様ｲﾋ", 728},
        {"politics 4", 5, 4, 4, 0, 0, P, -1, "鉱山開発", 722},
        {"information 93", 5, 90, 93, 0, 0, P, -1, "武将情報", 722},
        {"system save", 7, 110, 113, 1, 3, P, -1, "セーブ", 728},
        {"system battle pictures", 8, 110, 117, 2, 2, P, -1, "野戦の絵", 722},
        {"armaments 21", 7, 15, 21, 0, 0, P, -1, "鉄甲船建造", 716},
        {"execution -1", 5, 4, -1, 0, 0, P, -1, nullptr, 0},
        {"a computer house acts", 5, 4, 4, 0, 0, 3, -1, nullptr, 0},
        {"the update phase", 4, 4, 4, 0, 0, P, -1, nullptr, 0},
        {"a proposal pending", 6, 37, 37, 0, 0, P, 3, nullptr, 0},
        {"armaments, nothing chosen", 7, 0, 0, 0, 0, P, -1, nullptr, 0},
        {"armaments 18", 7, 0, 18, 0, 0, P, -1, nullptr, 0},
        {"politics 0 (row -1)", 5, 0, 0, 0, 0, P, -1, nullptr, 0},
        {"strategy 0 (row 120)", 8, 0, 0, 0, 0, P, -1, nullptr, 0},
        {"strategy 12 (row 132)", 8, 12, 12, 0, 0, P, -1, nullptr, 0},
        {"another state", 10, 4, 4, 0, 0, P, -1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys_joutai.game_state = c.state;
        sys_joutai.meirei_bangou = c.meirei;
        siji_sentaku.meirei_bangou_jikkou = c.jikkou;
        // Every case opens the dialog, so the cases differ only in the fields listed.
        siji_sentaku.dialog_open = 1;
        system_popup.kind = c.popup_kind;
        system_popup.chosen = c.popup_item;
        sys_joutai.acting_house = c.acting;
        sys_joutai.partner_house = c.partner;
        std::vector<siji_op> want;
        if (c.text != nullptr)
            want.push_back(Text(c.text, c.x, 6, 2));
        EXPECT_TRUE(Draws(Siji_CommandTitle_Draw, want));
    }
}

TEST_F(SijiDemoTitle, ImpulseTitleOnlyInTheSecondImpulseOfThePlayersOpenTurn) {
    struct Case {
        const char* what;
        int8_t state;
        int8_t second;
        int8_t dialog;
        int8_t acting;
        bool drawn;
    };
    // Only state 8 with the second impulse, no dialog and the player acting draws the title; every
    // other case changes one of these.
    const Case cases[] = {
        {"second impulse", 8, 1, 0, kPlayer, true},    {"first impulse", 8, 0, 0, kPlayer, false},
        {"a dialog open", 8, 1, 1, kPlayer, false},    {"a computer house acts", 8, 1, 0, 3, false},
        {"the update phase", 4, 1, 0, kPlayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys_joutai.game_state = c.state;
        sys_joutai.second_strategy = c.second;
        siji_sentaku.dialog_open = c.dialog;
        sys_joutai.acting_house = c.acting;
        std::vector<siji_op> want;
        if (c.drawn)
            want.push_back(Text("第２インパルス", 704, 6, 2));
        EXPECT_TRUE(Draws(Siji_ImpulseTitle_Draw, want));
    }
}

}  // namespace
