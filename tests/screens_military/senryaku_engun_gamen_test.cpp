// 援軍要請 and the answer to an ally's request on the small world: the handlers of each step with
// the press and release as the mouse dispatch gives them, the lines and lists drawn, the result
// wait and the step backs.
#include "screens_military/senryaku_engun_gamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commands/sikou_engun.h"
#include "core/engun_haken.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "screens_military/gunbi_fixture.h"
#include "screens_military/senryaku_gamen.h"
#include "senryaku_input.h"

namespace {

using senryaku_input::Has;
using senryaku_input::Mouse;

constexpr int8_t kReq = GunbiTest::kOther;  // the house that asks, or that the player asks
const std::string kIieKakusi = "blit surface0 92,573,122,600 -> back 768,573";
const std::string kHaiCover = "blit surface0 62,573,91,600 -> back 738,573";

// A press and a release at the point, each handed to the handler.
void Click(void (*handler)(), int x, int y) {
    Mouse(x, y, 1);
    handler();
    Mouse(x, y, 0);
    handler();
}

std::string Line_Of(void (*text)(int8_t), int8_t step) {
    const std::vector<std::string> l = kit::Lines(kit::Texts([&] {
        Moji_Byouga_Begin();
        text(step);
        Moji_Byouga_End();
    }));
    return l.empty() ? std::string() : l.front();
}

class EngunGamen : public GunbiTest {
protected:
    void SetUp() override {
        GunbiTest::SetUp();
        if (IsSkipped())
            return;
        std::memset(engun_haken, 0, sizeof engun_haken);
        Field(daimyouk_table[kReq].name, DAIMYOUK_NAME_LEN, "北条");
        Field(daimyouk_table[kPlayer].name, DAIMYOUK_NAME_LEN, "武田");
        const char* given[] = {"一", "二", "三", "四", "五", "六", "七"};
        // The player's generals 14 to 19 and 21 (20 is the other house's head).
        for (int i = 0; i < 7; ++i) {
            const int16_t g = static_cast<int16_t>(i < 6 ? 14 + i : 21);
            General(g, kPlayer, "家臣", given[i], MIBUN_SAMURAI).soldiers = static_cast<uint16_t>(500 + g);
        }
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        sys_joutai.acting_house = kPlayer;
        Fixture_Kankei(kPlayer, kReq, KANKEI_DOUMEI, KANKEI_DOUMEI);
    }
};

// ---- The answer (prompt 10) ----

class EngunKaitouGamen : public EngunGamen {
protected:
    // The request of the other house as the computer house's turn puts it: the answer list of the
    // generals given, the player's house acting and the requester's turn held.
    void Irai(int8_t step, std::initializer_list<int16_t> generals) {
        Busyo_List(generals);
        siji_sagyou.attack_castle = 2;
        sys_joutai.partner_house = kReq;
        sys_joutai.acting_house = kPlayer;
        sys_joutai.computer_turn = 0;
        sys_joutai.turn_hold = 1;
        sys_joutai.meirei_bangou = 10;
        siji_sagyou.siji_step = step;
        siji_sentaku.dialog_open = 1;
        siji_sentaku.meirei_bangou_jikkou = 12;
    }
    static bool Ended() {
        return sys_joutai.meirei_bangou == 0 && sys_joutai.acting_house == kReq &&
               sys_joutai.computer_turn == 1 && sys_joutai.turn_hold == 0 && siji_sentaku.dialog_open == 0 &&
               siji_sentaku.meirei_bangou_jikkou == 12;
    }
    // The strategy screen's routing of a press or a release.
    static void Handler() { Senryaku_Gamen_Click(); }
};

// The question steps answer the press; its release changes nothing more. That no general can be
// sent (step 12) is a notice: any press ends it, No's spot included.
TEST_F(EngunKaitouGamen, TheQuestionStepsActOnThePress) {
    struct question_case {
        int8_t step;
        kit::point at;
        int8_t after;  // the step after the press, -1 when the answer ended
    };
    const question_case cases[] = {
        {10, kit::kHai, 0},  {10, kit::kIie, -1}, {11, kit::kHai, 0},
        {11, kit::kIie, 11}, {12, kit::kHai, -1}, {12, kit::kIie, -1},
    };
    for (const question_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << int{c.step} << " at " << c.at.x);
        Irai(c.step, {14, 15});
        std::memset(siji_sagyou.gyou_sentaku, 0xFF, 4);
        Mouse(c.at.x, c.at.y, 1);
        Handler();
        if (c.after < 0) {
            EXPECT_TRUE(Ended());
            continue;
        }
        EXPECT_EQ(siji_sagyou.siji_step, c.after);
        EXPECT_FALSE(Ended());
        if (c.after == 0) {
            EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
            EXPECT_EQ(siji_sagyou.busyo_top, 0);
        }
        Mouse(c.at.x, c.at.y, 0);
        Handler();
        EXPECT_EQ(siji_sagyou.siji_step, c.after);
        EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    }
}

// At step 0 the rows are hit where they are drawn (19 px from y 308); a seventh mark is refused,
// Yes with nothing marked does nothing, Yes with marks sends them in list order once.
TEST_F(EngunKaitouGamen, TheListSendsUpToSixGeneralsAndHandsTheTurnBack) {
    Irai(0, {14, 15, 16, 17, 18, 19, 21});
    Click(Senryaku_EngunHakenList_Click, kit::kHai.x, kit::kHai.y);
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    for (int i = 0; i < 7; ++i)
        Click(Senryaku_EngunHakenList_Click, 600, 308 + 19 * i + 18);
    EXPECT_EQ(std::vector<int>(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 7),
              (std::vector<int>{1, 1, 1, 1, 1, 1, 0}));
    // Between the rows of the old 16-pixel geometry nothing else is hit: row 1 toggled off and on.
    Click(Senryaku_EngunHakenList_Click, 600, 327);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 0);
    EXPECT_EQ(siji_sagyou.chosen_row, 1);
    Click(Senryaku_EngunHakenList_Click, 600, 130);
    Click(Senryaku_EngunHakenList_Click, 480, 327);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 0);
    Click(Senryaku_EngunHakenList_Click, 600, 308);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    // A move with the button held over a row toggles nothing.
    Mouse(600, 384, 1);
    siji_sentaku.drag_flag = 1;
    Senryaku_EngunHakenList_Click();
    EXPECT_EQ(siji_sagyou.gyou_sentaku[4], 1);
    Click(Senryaku_EngunHakenList_Click, kit::kHai.x, kit::kHai.y);
    EXPECT_TRUE(Ended());
    const engun_haken_rec& rec = engun_haken[kReq];
    EXPECT_EQ(rec.house, kPlayer);
    EXPECT_EQ(rec.castle, 2);
    EXPECT_EQ(std::vector<int>(rec.generals, rec.generals + rec.count), (std::vector<int>{16, 17, 18, 19}));
    EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 1);
}

// A press on Yes and a release elsewhere, or a press elsewhere and a release on Yes, send nothing.
TEST_F(EngunKaitouGamen, YesActsOnlyOnAPressAndReleaseOnIt) {
    Irai(0, {14, 15});
    Click(Senryaku_EngunHakenList_Click, 600, 310);
    Mouse(kit::kHai.x, kit::kHai.y, 1);
    Senryaku_EngunHakenList_Click();
    Mouse(300, 300, 0);
    Senryaku_EngunHakenList_Click();
    Mouse(300, 300, 1);
    Senryaku_EngunHakenList_Click();
    Mouse(kit::kHai.x, kit::kHai.y, 0);
    Senryaku_EngunHakenList_Click();
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    EXPECT_EQ(engun_haken[kReq].count, 0);
}

// Only step 0 steps back: to the question it came from, every mark 255.
TEST_F(EngunKaitouGamen, OnlyTheListStepsBack) {
    struct back_case {
        int8_t step;
        int8_t kind;  // the player's relation toward the requester
        bool empty;
        int8_t after;
    };
    const back_case cases[] = {
        {0, KANKEI_DOUMEI, false, 10},  {0, KANKEI_MEISYU, false, 11},  {0, KANKEI_DOUMEI, true, 12},
        {10, KANKEI_DOUMEI, false, 10}, {11, KANKEI_MEISYU, false, 11}, {12, KANKEI_DOUMEI, true, 12},
    };
    for (const back_case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << int{c.step} << " kind " << int{c.kind});
        daimyouk_table[kPlayer].kankei[kReq].kind = c.kind;
        if (c.empty)
            Irai(c.step, {});
        else
            Irai(c.step, {14, 15});
        siji_sagyou.gyou_sentaku[0] = 1;
        Senryaku_EngunKaitou_Modoru(c.step);
        EXPECT_EQ(siji_sagyou.siji_step, c.after);
        EXPECT_EQ(siji_sagyou.gyou_sentaku[0], c.step == 0 ? 255 : 1);
        EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    }
}

TEST_F(EngunKaitouGamen, LinesNameTheRequester) {
    Irai(10, {14});
    EXPECT_EQ(Line_Of(Senryaku_EngunKaitou_Text, 10),
              "北条家から援軍の要請が参りました。いかがいたしますか？");
    EXPECT_EQ(Line_Of(Senryaku_EngunKaitou_Text, 11),
              "北条家から援軍の要請が参りました。当家とは、盟主関係のため拒否できません");
    EXPECT_EQ(Line_Of(Senryaku_EngunKaitou_Text, 12),
              "北条家から援軍の要請が参りましたが、援軍可能な武将がいませんでした");
    EXPECT_EQ(Line_Of(Senryaku_EngunKaitou_Text, 0), "援軍に送る武将を選択して下さい");
}

// Every line with the longest house name (10 bytes) is drawn whole: each fits the 127 bytes a
// text may have.
TEST_F(EngunKaitouGamen, LinesFitWithTheLongestName) {
    Field(daimyouk_table[kReq].name, DAIMYOUK_NAME_LEN, "長宗我部家");
    sys_joutai.partner_house = kReq;
    // The request's result names the house of the marked row.
    Busyo_List({kOther, kPlayer}, 0);
    const std::string name = "長宗我部家";
    struct line_case {
        void (*text)(int8_t);
        int8_t step;
        const char* tail;
    };
    const line_case cases[] = {
        {Senryaku_EngunKaitou_Text, 10, "家から援軍の要請が参りました。いかがいたしますか？"},
        {Senryaku_EngunKaitou_Text, 11,
         "家から援軍の要請が参りました。当家とは、盟主関係のため拒否できません"},
        {Senryaku_EngunKaitou_Text, 12, "家から援軍の要請が参りましたが、援軍可能な武将がいませんでした"},
        {Senryaku_EngunKekka_Text, 20, "家は援軍要請を承諾しました"},
        {Senryaku_EngunKekka_Text, 21, "家は援軍要請を断ってきました"},
    };
    for (const line_case& c : cases) {
        const std::string line = Line_Of(c.text, c.step);
        EXPECT_EQ(line, name + c.tail);
        EXPECT_LE(line.size(), 127u);
    }
}

// The list: header at (490, 282), rows from the top row at y 308 + 19i, marked rows red, guns held
// at 9999.
TEST_F(EngunKaitouGamen, TheListIsDrawnInEightRowsUnderItsHeader) {
    Irai(0, {14, 15, 16, 17, 18, 19, 21, 11, 12});
    busho_table[15].guns = 12000;
    busho_table[15].rank = 3;
    siji_sagyou.busyo_top = 1;
    siji_sagyou.gyou_sentaku[2] = 1;
    const std::vector<kit::text> t = kit::Texts([] {
        Moji_Byouga_Begin();
        Senryaku_EngunKaitou_Text(0);
        Moji_Byouga_End();
    });
    const kit::text* head = kit::Text_At(t, 490, 282);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->bytes, "武将名　　　　　 武　統　知　Lv　  兵士数 鉄砲数");
    const kit::text* first = kit::Text_At(t, 490, 308);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bytes, "家臣二");
    EXPECT_EQ(kit::Text_At(t, 750, 308)->bytes, "9999");
    EXPECT_EQ(kit::Text_At(t, 664, 308)->bytes, " 3");
    EXPECT_EQ(kit::Text_At(t, 700, 308)->bytes, "  515");
    EXPECT_EQ(kit::Text_At(t, 592, 308)->bytes, "Ｃ");
    const kit::text* red = kit::Text_At(t, 490, 327);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->bytes, "家臣三");
    EXPECT_EQ(std::make_tuple(red->r, red->g, red->b), std::make_tuple(255, 0, 0));
    EXPECT_EQ(first->g, 255);
    EXPECT_NE(kit::Text_At(t, 490, 308 + 19 * 7), nullptr);
    EXPECT_EQ(kit::Text_At(t, 490, 308 + 19 * 8), nullptr);
}

// Step 12 hides No; the list step covers Yes until a general is marked.
TEST_F(EngunKaitouGamen, CoversOfTheButtons) {
    Irai(12, {});
    EXPECT_TRUE(Has(kit::Blits([] { Senryaku_EngunKaitou_Draw(12); }), kIieKakusi));
    Irai(0, {14});
    EXPECT_TRUE(Has(kit::Blits([] { Senryaku_EngunKaitou_Draw(0); }), kHaiCover));
    Click(Senryaku_EngunHakenList_Click, 600, 310);
    EXPECT_FALSE(Has(kit::Blits([] { Senryaku_EngunKaitou_Draw(0); }), kHaiCover));
}

// ---- 援軍要請 (prompt 11) ----

class EngunIraiGamen : public EngunGamen {
protected:
    void SetUp() override {
        EngunGamen::SetUp();
        if (IsSkipped())
            return;
        // A second friend, house 3, also with its main castle in province 1.
        Fixture_House(3, 30, 3);
        Fixture_Castle(3, 1, 3, 30);
        General(30, 3, "今川", "義元", MIBUN_TOUSYU).residence = 3;
        Field(daimyouk_table[3].name, DAIMYOUK_NAME_LEN, "今川");
        Fixture_Kankei(kPlayer, 3, KANKEI_JUUZOKU, KANKEI_SYUSUJI);
        busho_table[kOtherHead].soldiers = 800;
        busho_table[30].soldiers = 800;
        Fixture_Link(2, 0, 3);
        Fixture_Link(3, 0, 3);
        for (int8_t h : {kPlayer, kReq, int8_t{3}})
            daimyouk_table[h].keikaku.command_points = 10;
        sys_joutai.meirei_bangou = 11;
        siji_sagyou.siji_step = 0;
        // Province 1 chosen on the map, at row 0 of the list; the row byte holds what the map
        // click left in it.
        siji_sagyou.province_list[0] = 1;
        siji_sagyou.province_list[1] = 0;
        siji_sagyou.province_count = 2;
        siji_sagyou.chosen_province = 1;
        siji_sagyou.selection[0][0] = 1;
    }
};

TEST_F(EngunIraiGamen, TheProvinceListsItsHousesAndARowMarksOneHouse) {
    EXPECT_EQ(Line_Of(Senryaku_EngunIrai_Text, 0), "援軍を要請する大名家の本城のある国を選択してください");
    Senryaku_EngunKuni_Kettei();
    ASSERT_EQ(siji_sagyou.siji_step, 3);
    ASSERT_EQ(std::vector<int>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu),
              (std::vector<int>{kReq, 3}));
    EXPECT_EQ(gamen_flag.siro_mark, 1);
    EXPECT_EQ(Line_Of(Senryaku_EngunIrai_Text, 3), "援軍を要請する大名家を選択してください");
    Click(Senryaku_EngunIraiKettei_Click, kit::kHai.x, kit::kHai.y);
    EXPECT_EQ(siji_sagyou.siji_step, 3);
    struct row_case {
        int y;
        std::vector<int> marks;
    };
    const row_case rows[] = {{120, {1, 0}}, {136, {0, 1}}, {140, {0, 0}}, {118, {1, 0}}};
    for (const row_case& r : rows) {
        Click(Senryaku_EngunDaimyou_Click, 370, r.y);
        EXPECT_EQ(std::vector<int>(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + 2), r.marks) << r.y;
        EXPECT_EQ(hai_iie_flag, r.marks[0] + r.marks[1]);
    }
    // The marked house's row is red, its title too; the other's title is coloured by relation.
    const std::vector<kit::text> t = kit::Texts([] {
        Moji_Byouga_Begin();
        Senryaku_EngunIrai_Text(3);
        Moji_Byouga_End();
    });
    ASSERT_NE(kit::Text_At(t, 490, 118), nullptr);
    EXPECT_EQ(kit::Text_At(t, 490, 118)->bytes, "北条");
    EXPECT_EQ(kit::Text_At(t, 490, 118)->g, 0);
    EXPECT_EQ(kit::Text_At(t, 490, 134)->bytes, "今川");
}

// Yes asks the marked house: the step and the lent generals are what the rules give on the same
// state and random draws; CP 2 are paid and the mark set even when refused.
TEST_F(EngunIraiGamen, YesAsksTheMarkedHouseAndShowsItsAnswer) {
    // The other house's friendship toward us leaves its answer to the draw.
    daimyouk_table[kReq].kankei[kPlayer].friendship = -20;
    std::vector<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const kit::snapshot before = kit::Snapshot_Take();
        plat::rand_seed(seed);
        const int8_t expected =
            Engun_Oujiru_Hantei(kPlayer, kReq) == 1 && Engun_Busyo_Sentei(kPlayer, kReq) == 1 ? 20 : 21;
        kit::Snapshot_Put(before);
        plat::rand_seed(seed);
        Senryaku_EngunKuni_Kettei();
        Click(Senryaku_EngunDaimyou_Click, 370, 120);
        Click(Senryaku_EngunIraiKettei_Click, kit::kHai.x, kit::kHai.y);
        EXPECT_EQ(siji_sagyou.siji_step, expected);
        seen.push_back(expected);
        EXPECT_EQ(sys_joutai.partner_house, kReq);
        EXPECT_EQ(daimyouk_table[kPlayer].keikaku.command_points, 8);
        EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 1);
        EXPECT_EQ(Line_Of(Senryaku_EngunKekka_Text, expected),
                  expected == 20 ? "北条家は援軍要請を承諾しました" : "北条家は援軍要請を断ってきました");
        kit::Snapshot_Put(before);
    }
    // The seeds give both answers.
    EXPECT_NE(std::count(seen.begin(), seen.end(), 20), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), 21), 0);
}

// The result line stays 2000 ms from its first frame, then the dialog closes and the asked house
// is forgotten.
TEST_F(EngunIraiGamen, TheResultLineHoldsTwoSeconds) {
    siji_sagyou.siji_step = 21;
    sys_joutai.partner_house = kReq;
    Busyo_List({kPlayer, kReq}, 1);
    EXPECT_EQ(kit::Lines(kit::Texts([] { Senryaku_EngunIrai_Draw(21); })),
              std::vector<std::string>{"北条家は援軍要請を断ってきました"});
    plat::headless::advance_ms(2000);
    Senryaku_EngunIrai_Draw(21);
    EXPECT_EQ(sys_joutai.meirei_bangou, 11);
    plat::headless::advance_ms(1);
    EXPECT_TRUE(kit::Lines(kit::Texts([] { Senryaku_EngunIrai_Draw(21); })).empty());
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.partner_house, -1);
}

TEST_F(EngunIraiGamen, StepBacks) {
    struct back_case {
        int8_t step;
        int8_t after;
        int8_t meirei;
    };
    const back_case cases[] = {{3, 0, 11}, {21, 0, 11}, {20, 20, 11}, {0, 0, 0}};
    for (const back_case& c : cases) {
        SCOPED_TRACE(int{c.step});
        sys_joutai.meirei_bangou = 11;
        siji_sentaku.dialog_open = 1;
        siji_sagyou.siji_step = c.step;
        siji_sagyou.gyou_sentaku[0] = 1;
        gamen_flag.siro_mark = 1;
        gamen_flag.kuni_mark = 0;
        Senryaku_EngunIrai_Modoru(c.step);
        EXPECT_EQ(siji_sagyou.siji_step, c.after);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.meirei);
        EXPECT_EQ(siji_sagyou.gyou_sentaku[0], c.step == 20 ? 1 : 255);
        EXPECT_EQ(gamen_flag.kuni_mark, c.step == 20 ? 0 : 1);
        EXPECT_EQ(siji_sentaku.dialog_open, c.meirei == 0 ? 0 : 1);
    }
}

}  // namespace
