// 順番組替 on the small world: the choosing of two filed armies, the swap, the rows and the prompt
// drawn, and the step backs.
#include "screens_military/senryaku_junban.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdscreen_rules/senryaku_busyo.h"
#include "core/gun_slot.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "screens_military/gunbi_fixture.h"
#include "senryaku_input.h"

namespace {

using senryaku_input::Has;
using senryaku_input::Mouse;

const std::string kHaiCover = "blit surface0 62,573,91,600 -> back 738,573";

// A press and a release on row i of the list, each handed to the list's handler and then to Yes,
// as the strategy screen routes them.
void Row(int i) {
    for (int8_t held : {int8_t{1}, int8_t{0}}) {
        Mouse(600, 118 + 16 * i + 7, held);
        Senryaku_JunbanList_Click();
        Senryaku_JunbanKettei_Click();
    }
}

void Hai() {
    for (int8_t held : {int8_t{1}, int8_t{0}}) {
        Mouse(kit::kHai.x, kit::kHai.y, held);
        Senryaku_JunbanList_Click();
        Senryaku_JunbanKettei_Click();
    }
}

class Junban : public GunbiTest {
protected:
    void SetUp() override {
        GunbiTest::SetUp();
        if (IsSkipped())
            return;
        Fixture_GunSlot_Empty();
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        busho_table[kHead].march_soldiers = 3000;
        busho_table[11].march_soldiers = 1200;
        busho_table[12].march_soldiers = 800;
        busho_table[13].march_soldiers = 500;
        busho_table[12].army_leader = 1;
    }
    // The command opened as the menu opens it, over the armies filed.
    static void Open() {
        sys_joutai.meirei_bangou = 13;
        siji_sentaku.dialog_open = 1;
        siji_sagyou.siji_step = 0;
        siji_sagyou.province_top = 0;
        siji_sagyou.value_word = -1;
        siji_sagyou.target2 = -1;
        std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
        hai_iie_flag = 0;
        Gun_SlotSiyou_Count();
    }
    static void Three_Armies() {
        Fixture_Gun(kPlayer, 0, 2, 0, {12, 13});
        Fixture_Gun(kPlayer, 1, 0, 1, {kHead, 11});
        Fixture_Gun(kPlayer, 2, 1, 0, {13});
    }
    static std::vector<int> Chosen() {
        return {siji_sagyou.value_word, siji_sagyou.target2, siji_sagyou.siji_step, hai_iie_flag};
    }
    static std::vector<kit::text> Texts() {
        return kit::Texts([] {
            Moji_Byouga_Begin();
            Senryaku_Junban_Text();
            Moji_Byouga_End();
        });
    }
};

// Row clicks choose the first and the second army; the first cannot be dropped while a second is
// chosen; a third is never chosen.
TEST_F(Junban, RowsChooseTwoArmies) {
    Three_Armies();
    Open();
    struct click_case {
        int row;
        std::vector<int> after;  // first, second, step, confirm flag
    };
    const click_case cases[] = {
        {1, {1, -1, 0, 0}}, {0, {1, 0, 5, 1}},   {2, {1, 0, 5, 1}},  {1, {1, 0, 5, 1}},
        {0, {1, -1, 5, 0}}, {1, {-1, -1, 5, 0}}, {2, {2, -1, 5, 0}}, {5, {2, -1, 5, 0}},
    };
    for (const click_case& c : cases) {
        Row(c.row);
        EXPECT_EQ(Chosen(), c.after) << "row " << c.row;
        EXPECT_EQ(sys_joutai.meirei_bangou, 13);
    }
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1] + siji_sagyou.gyou_sentaku[0], 0);
}

// With one filed army it can be chosen but no second, and Yes stays covered and inert.
TEST_F(Junban, OneArmyNeverUncoversYes) {
    Fixture_Gun(kPlayer, 0, 2, 0, {12});
    Open();
    Row(0);
    Row(1);
    EXPECT_EQ(Chosen(), (std::vector<int>{0, -1, 0, 0}));
    EXPECT_TRUE(Has(kit::Blits([] { Senryaku_Junban_Draw(0); }), kHaiCover));
    Hai();
    EXPECT_EQ(gun_slot_table[kPlayer].slot[0].target_castle, 2);
}

// Yes swaps the two chosen armies: the rows show the new targets, leaders, counts and totals; the
// slot states and follow-on marks stay; CP and money stay 0; the command stays open.
TEST_F(Junban, YesSwapsTheTwoArmies) {
    Three_Armies();
    gun_slot_table[kPlayer].slot[1].follow_on = 1;
    Open();
    siji_kouho.cp_cost = 3;
    siji_kouho.money_cost = 99;
    Row(0);
    Row(1);
    (void)kit::Blits([] { Senryaku_Junban_Draw(5); });
    EXPECT_EQ(kit::Lines(Texts()),
              std::vector<std::string>{
                  "小田原城への軍と、甲府城への軍の順番を組み替えますか？消費CP 0　消費資金     0"});
    // A press on Yes and a release elsewhere swaps nothing.
    Mouse(kit::kHai.x, kit::kHai.y, 1);
    Senryaku_JunbanKettei_Click();
    Mouse(300, 300, 0);
    Senryaku_JunbanKettei_Click();
    EXPECT_EQ(gun_slot_table[kPlayer].slot[0].target_castle, 2);
    Hai();
    EXPECT_EQ(Chosen(), (std::vector<int>{-1, -1, 0, 0}));
    EXPECT_EQ(sys_joutai.meirei_bangou, 13);
    const gun_slot* s = gun_slot_table[kPlayer].slot;
    EXPECT_EQ(std::vector<int>({s[0].state, s[0].follow_on, s[1].state, s[1].follow_on}),
              (std::vector<int>{1, 0, 1, 1}));
    const std::vector<kit::text> t = Texts();
    struct cell_case {
        int x;
        int y;
        const char* bytes;
    };
    const cell_case cells[] = {
        {490, 118, "甲府城"}, {590, 118, "武田信玄"}, {700, 118, " 2"},
        {732, 118, "  4200"}, {490, 134, "小田原城"}, {590, 134, "馬場信春"},
        {700, 134, " 2"},     {732, 134, "  1300"},   {490, 150, "躑躅城"},
    };
    for (const cell_case& c : cells) {
        const kit::text* at = kit::Text_At(t, c.x, c.y);
        ASSERT_NE(at, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(at->bytes, c.bytes);
        EXPECT_EQ(at->g, 255);
    }
    EXPECT_EQ(kit::Lines(t), std::vector<std::string>{"どの軍と、どの軍の順番を組み替えますか？"});
    EXPECT_EQ(siji_kouho.cp_cost, 0);
    EXPECT_EQ(siji_kouho.money_cost, 0);
}

// The prompt with both armies chosen, with the longest castle names (8 bytes), is drawn whole.
TEST_F(Junban, TheLongestPromptFits) {
    Three_Armies();
    Name(2, "大江戸城");
    Name(0, "小田原城");
    Open();
    Row(0);
    Row(1);
    const std::vector<std::string> l = kit::Lines(Texts());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], "大江戸城城への軍と、小田原城城への軍の順番を組み替えますか？消費CP 0　消費資金     0");
    EXPECT_LE(l[0].size(), 127u);
}

// A step back drops the second army, then the first, then closes the command.
TEST_F(Junban, StepBacksDropTheSecondThenTheFirst) {
    Three_Armies();
    Open();
    Row(2);
    Row(0);
    EXPECT_EQ(kit::Lines(Texts()).size(), 1u);
    Senryaku_Junban_Modoru();
    EXPECT_EQ(Chosen(), (std::vector<int>{2, -1, 5, 0}));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    EXPECT_EQ(kit::Lines(Texts()),
              std::vector<std::string>{"躑躅城への軍と、どの軍の順番を組み替えますか？"});
    const std::vector<kit::text> t = Texts();
    const kit::text* red = kit::Text_At(t, 490, 150);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->g, 0);
    Senryaku_Junban_Modoru();
    EXPECT_EQ(Chosen(), (std::vector<int>{-1, -1, 5, 0}));
    EXPECT_EQ(sys_joutai.meirei_bangou, 13);
    Senryaku_Junban_Modoru();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 255);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
}

}  // namespace
