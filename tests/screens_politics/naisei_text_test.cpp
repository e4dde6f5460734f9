// The text functions of the politics dialog: one table of (command, step, fields → the line at
// (8, 580)), then the list cells and the panels: the general list, the levies' burdens, 加増's
// amount, 寄騎配備's prompts and statements, and 転封's totals.
#include "screens_politics/naisei_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "commands/kunigae.h"
#include "core/bushog.h"
#include "core/kassen.h"
#include "core/naisei_kekka.h"
#include "core/siji_kouho.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "naisei_world_kit.h"
#include "screens_politics/jinji_text.h"
#include "screens_politics/keisyou_text.h"
#include "screens_politics/naisei_road.h"
#include "screens_politics/naisei_tenpu.h"
#include "screens_politics/tenpu_text.h"
#include "screens_politics/yoriki_text.h"

namespace {

// Clears the castle's whole name field, then copies at most the field's size in bytes of `name`. A
// name that fills the field is left with no terminating zero, so readers have to be bounded by the
// field size.
void Siro_Namae(int16_t c, const char* name) {
    std::memset(siro_table[c].name, 0, sizeof siro_table[c].name);
    std::memcpy(siro_table[c].name, name, std::min(std::strlen(name), sizeof siro_table[c].name));
}

// Does the same for a province name: clears the field, then copies up to its size. A name as long
// as the field gets no terminator.
void Kuni_Namae_Set(int p, const char* name) {
    std::memset(kuni_table[p].name, 0, sizeof kuni_table[p].name);
    std::memcpy(kuni_table[p].name, name, std::min(std::strlen(name), sizeof kuni_table[p].name));
}

// Gives every test a kit world in which castles 11 and 12 are named 小田原 and 江戸 and general 200 is
// 北条 氏康. The expected lines in the tables below are spelled with exactly these names.
class NaiseiText : public NaiseiKitTest {
protected:
    // Tests call this again by hand before each table row, so every row starts from the fixture's
    // world and not from the fields the previous row changed.
    void SetUp() override {
        NaiseiKitTest::SetUp();
        Kit_World();
        Siro_Namae(11, "小田原");
        Siro_Namae(12, "江戸");
        Namae_Set(200, "北条", "氏康");
    }
    // The lines the command's text function draws at the step.
    static void Draw(int n, int8_t step) {
        // Clears the log first, so Prompt and Text_At see only the lines of this one draw.
        Kit_Log().texts.clear();
        // Sets both command fields to n, which matches what opening a menu cell leaves behind.
        sys_joutai.meirei_bangou = static_cast<int8_t>(n);
        siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n);
        siji_sagyou.siji_step = step;
        // Calls the road's text function directly, without walking the dialog. The fields that a
        // row's setter wrote are therefore the only input to the draw.
        Naisei_Road_Get(n)->text(step);
    }
    static void Sentaku(int16_t general) { Sentaku_Busyo_Set(general); }
};

// Each row holds a label for the trace, a command number, a step, a setter that runs after SetUp,
// and the one line expected at the prompt.
struct text_row {
    const char* what;
    int n;
    int8_t step;
    std::function<void()> set;
    std::string line;  // "" when the step draws no line
};

TEST_F(NaiseiText, TheLineOfEachStep) {
    const std::vector<text_row> rows = {
        {"鉱山開発, one castle changed", 4, 20, [] { naisei_kekka = {1, {}, 0, 3, 5, 11, {}}; },
         "鉱山開発を実行しました。小田原城の鉱山の規模が、3から5になりました"},
        {"矢銭, several castles", 7, 20, [] { naisei_kekka = {1, {}, 1234, 500, 450, -1, {}}; },
         "矢銭を実行しました。1234貫の収入がありました。実行した城の城下町の規模が、500から450になりました"},
        {"開墾 unchanged, one castle", 2, 20, [] { naisei_kekka = {0, {}, 0, 7, 7, 11, {}}; },
         "開墾を実行しました。石高に変化はありませんでした"},
        {"開墾 unchanged, several", 2, 20, [] { naisei_kekka = {0, {}, 0, 7, 7, -1, {}}; },
         "開墾を実行しました。石高に変化はありませんでした"},
        {"兵農分離, several", 6, 20, [] { naisei_kekka = {1, {}, 0, 10, 12, -1, {}}; },
         "兵農分離を実行しました。実行した城の兵農分離率が、10％から12％になりました"},
        {"棟別銭 unchanged", 8, 20, [] { naisei_kekka = {0, {}, 300, 1, 1, -1, {}}; },
         "棟別銭を実行しました。300貫の収入がありました。実行した城の石高に変化はありませんでした"},
        {"道普請 reads the link when drawn", 9, 20,
         [] {
             // The two 道普請 rows differ only in castle 11's first neighbour entry. With the link in
             // place, a before value of 8 draws as 6. With the entry cleared to -1 in the next
             // row, it draws as 5. So the after value is worked out at draw time from the link.
             naisei_kekka.before = 8;
             siji_kouho.result_general = 11;
             siji_kouho.result_target = 12;
         },
         "道普請を実行しました。小田原城と江戸城間の疲労度が 8から 6になりました"},
        {"道普請 without the link", 9, 20,
         [] {
             naisei_kekka.before = 8;
             siji_kouho.result_general = 11;
             siji_kouho.result_target = 12;
             siro_table[11].rinsetu[0].neighbour = -1;
         },
         "道普請を実行しました。小田原城と江戸城間の疲労度が 8から 5になりました"},
        {"本城移動's result", 1, 20,
         [] {
             // Here result_general holds the old home castle and result_target the new one.
             // Castles 12 then 11 read as 江戸城より小田原城へ.
             siji_kouho.result_general = 12;
             siji_kouho.result_target = 11;
         },
         "本城移動を実行しました。当家本城を江戸城より小田原城へ移しました。"},
        {"本城移動's target asked", 1, 1,
         [] {
             // At step 1 with dialog_phase 1, an empty second castle list gives the question. A
             // chosen target gives the confirmation instead. CP is printed in two columns ("CP 3",
             // "CP10") and the funds right-aligned ("  1500", "   700").
             gamen_work.dialog_phase = 1;
             siji_sagyou.castle_count2 = 0;
         },
         "本城移動先の城を選択して下さい"},
        {"本城移動's target chosen", 1, 1,
         [] {
             gamen_work.dialog_phase = 1;
             Taisyou_Set({11});
             siji_sagyou.cp_cost = 3;
             gamen_work.slider_amount = 1500;
         },
         "小田原城を本城移動先としてよろしいですか？消費CP 3　消費資金  1500"},
        {"楽市楽座's province asked", 3, 16, [] { naisei_cost_flag = 0; },
         "楽市楽座を行う国を選択して下さい"},
        {"楽市楽座's province chosen", 3, 16,
         [] {
             // At step 16, naisei_cost_flag chooses the line. A flag of 0 asks for a province; a
             // flag of 1 names the province in the marked row 0 of province_list, here province 1,
             // 相模.
             naisei_cost_flag = 1;
             Kuni_Namae_Set(1, "相模");
             siji_sagyou.province_list[0] = 1;
             siji_sagyou.province_count = 1;
             siji_sagyou.gyou_sentaku[0] = 1;
             siji_sagyou.cp_cost = 2;
             gamen_work.slider_amount = 700;
         },
         "相模国で楽市楽座を行いますか？消費CP 2　消費資金   700"},
        {"築港 has no province unit", 5, 16, [] { naisei_cost_flag = 1; }, ""},
        {"道普請's first end asked", 9, 1,
         [] {
             // 道普請's step 1 has three lines. With ready_flag 0 it asks for the start castle. With
             // ready_flag 1 and value_word 11 it names 小田原 and asks for the other end. Adding
             // target 12 with row 0 marked gives the confirmation.
             gamen_work.dialog_phase = 1;
             siji_sagyou.target2 = 1;
         },
         "実行城（起点）を選択して下さい"},
        {"道普請's second end asked", 9, 1,
         [] {
             gamen_work.dialog_phase = 1;
             siji_sagyou.target2 = 1;
             siji_sagyou.ready_flag = 1;
             siji_sagyou.value_word = 11;
         },
         "小田原城とどの城との道を普請するか、城を選択して下さい"},
        {"道普請's road chosen", 9, 1,
         [] {
             gamen_work.dialog_phase = 1;
             siji_sagyou.target2 = 1;
             siji_sagyou.ready_flag = 1;
             siji_sagyou.value_word = 11;
             Taisyou_Set({12});
             siji_sagyou.chosen_castle = 0;
             siji_sagyou.gyou_sentaku[0] = 1;
             siji_sagyou.cp_cost = 1;
             gamen_work.slider_amount = 588;
         },
         "小田原城と江戸城との道を普請しますか？消費CP 1　消費資金   588"},
        {"a step without an entry", 4, 7, [] {}, ""},
        {"世継変更's confirmation", 20, 3,
         [] {
             // Ten rows, where row 7 is general 200 and the rest are 102. With busyo_top 5, an
             // index of 7 counted from the top would be 12, past the count of 10. The line names
             // 北条 氏康, so chosen_row indexes busyo_list directly.
             for (int i = 0; i < 10; ++i)
                 siji_sagyou.busyo_list[i] = static_cast<int16_t>(i == 7 ? 200 : 102);
             siji_sagyou.busyo_kazu = 10;
             siji_sagyou.busyo_top = 5;
             siji_sagyou.chosen_row = 7;
             siji_sagyou.cp_cost = 10;
             gamen_work.slider_amount = 123456;
         },
         "北条 氏康を後継者にします。消費CP10　消費資金123456"},
        {"家督譲渡 names the stored heir", 21, 4,
         [] {
             // At 家督譲渡's step 4, chosen_row holds the heir's general number (200) itself, not a
             // row index.
             siji_sagyou.chosen_row = 200;
             siji_sagyou.cp_cost = 20;
             gamen_work.slider_amount = 2500;
         },
         "当家の後継ぎは、北条 氏康です。後継ぎに当主の座を譲ります。消費CP20　消費資金 2500"},
        {"家督譲渡 with no usable heir", 21, 3,
         [] {
             // A chosen_row of -1 at step 3 draws no line, and the row names
             // Keisyou_Katoku_Text_Draw as the hook it expects.
             siji_sagyou.chosen_row = -1;
             Expect_Hook("Keisyou_Katoku_Text_Draw");
         },
         ""},
        {"世継昇格 at step 20", 22, 20, [] {}, ""},
        {"城主任命 without a note", 10, 3,
         [] {
             Sentaku_Busyo_Set(200);
             Sentaku_Siro_Set(12);
             // With an empty note, the line ends after the castle. With a note (338), the note
             // follows two full-width spaces.
             kassen.houkoku[1][0] = '\0';
         },
         "北条 氏康を江戸城の城主に任じます"},
        {"城主任命 with a note", 10, 3,
         [] {
             Sentaku_Busyo_Set(200);
             Sentaku_Siro_Set(12);
             std::strcpy(kassen.houkoku[1], "尚、一族の北条氏照を寄騎から解任します");
         },
         "北条 氏康を江戸城の城主に任じます　　尚、一族の北条氏照を寄騎から解任します"},
        {"太守任命's province", 11, 3,
         [] {
             Sentaku_Busyo_Set(200);
             Kuni_Namae_Set(2, "武蔵");
             siji_sagyou.chosen_province = 2;
         },
         "北条 氏康を武蔵国の太守に任じます"},
        {"官職 for the head himself", 16, 3,
         [] {
             // When the selected general is the head of the house, the line uses the 殿ご自身が form.
             // The office name comes from kans_table[target_house].
             Sentaku_Busyo_Set(kTousyu);
             siji_sagyou.target_house = 40;
             std::memcpy(kans_table[40].name, "従五位下", 8);
             siji_sagyou.cp_cost = 1;
             gamen_work.slider_amount = 300;
         },
         "殿ご自身が、従五位下に就任されますか？消費CP 1　消費資金  300"},
        {"隠居's name text", 19, 20, [] { std::strcpy(siji_sagyou.name_text, "北条 氏政"); },
         "北条 氏政は隠居致しました"},
        {"隠居's successor", 19, 21,
         [] {
             Sentaku_Busyo_Set(200);
             // An outcome of 1 names the selected general as the successor. An outcome of 0 gives
             // the no-successor line.
             siji_sagyou.outcome = 1;
         },
         "後継ぎとして、縁者の北条 氏康が兵と鉄砲を引き継ぎました"},
        {"隠居 without successor", 19, 21, [] { siji_sagyou.outcome = 0; }, "後継ぎはいませんでした"},
        {"追放's result", 18, 20, [] { Sentaku_Busyo_Set(200); }, "北条 氏康を追放致しました"},
        {"転封's question", 13, 15, [] {}, "武将を再度選択しますか？（転封を続けますか？）"},
    };
    // For a row that expects "", the check is stricter than an empty prompt: the draw must log no
    // text at all.
    for (const text_row& r : rows) {
        SCOPED_TRACE(Utf8(r.what));
        SetUp();
        r.set();
        Draw(r.n, r.step);
        EXPECT_EQ(Utf8(Prompt()), Utf8(r.line));
        if (r.line.empty()) {
            EXPECT_TRUE(Kit_Log().texts.empty());
        }
    }
}

// Steps 3, 4 and 11 draw their fixed lines for every domestic command.
TEST_F(NaiseiText, TheSharedLinesOfEveryDomesticCommand) {
    // Each of commands 1 to 9, the domestic ones, must draw the same fixed line at steps 3, 4 and
    // 11.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        Draw(n, 3);
        EXPECT_EQ(Utf8(Prompt()), Utf8("本当に実行して宜しいですか？"));
        Draw(n, 4);
        EXPECT_EQ(Utf8(Prompt()), Utf8("実行して宜しいですか？"));
        Draw(n, 11);
        EXPECT_EQ(Utf8(Prompt()), Utf8("国単位で行いますか？城単位で行いますか？"));
    }
}

// The cases test each edge of the burden words. 0 gives 良好, 1 to 6 give 不満, and 7 and above give
// 危険. The word is drawn at (644, 118) in white, since row 0 is not marked.
TEST_F(NaiseiText, TheLeviesBurden) {
    const struct {
        uint8_t burden;
        const char* word;
    } cases[] = {{0, "良好"}, {1, "不満"}, {6, "不満"}, {7, "危険"}, {26, "危険"}};
    for (const auto& c : cases) {
        siro_table[11].levy_strain = c.burden;
        Sentaku_Siro_Set(11);
        siji_sagyou.gyou_sentaku[0] = 0;
        gamen_work.dialog_phase = 1;
        Draw(7, 1);
        const kit_text* t = Text_At(644, 118);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Utf8(t->text), Utf8(c.word));
        EXPECT_EQ(t->red, 255);
        EXPECT_EQ(t->green, 255);
    }
}

// Generals 300 to 329 fill the list. With busyo_top 5, the first drawn row at y 118 is entry 5,
// named 真田幸隆 here (with no space between the names).
TEST_F(NaiseiText, TheGeneralList) {
    // Thirty generals from top row 5: entry 5 in the first row.
    for (int i = 0; i < 30; ++i) {
        const auto g = static_cast<int16_t>(300 + i);
        Naisei_Busyo(g, 11);
        siji_sagyou.busyo_list[i] = g;
    }
    siji_sagyou.busyo_kazu = 30;
    siji_sagyou.busyo_top = 5;
    Namae_Set(305, "真田", "幸隆");
    // Entry 6, the second drawn row, is the head of the house, who shows "－" in the column at x
    // 764.
    siji_sagyou.busyo_list[6] = kTousyu;
    // A captain attached to another general, a member of a state-2 group of loyalty 201 and one of
    // 200.
    busho_table[307].mibun = MIBUN_SAMURAI;
    // Entry 7, attached to general 200, shows 寄騎 at x 608. Entries 8 and 9 lead groups with
    // loyalty 201 and 200, which show Ａ and Ｂ.
    Fixture_Attach(200, 307);
    Fixture_Group(6, BUSHOG_LORD, kIe, 308).loyalty = 201;
    Fixture_Group(7, BUSHOG_LORD, kIe, 309).loyalty = 200;
    // Marking entry 8 turns its row, the fourth drawn (y 118 + 48), red.
    siji_sagyou.gyou_sentaku[8] = 1;
    Draw(2, 2);
    EXPECT_EQ(Utf8(Text_At(490, 118)->text), Utf8("真田幸隆"));
    EXPECT_EQ(Utf8(Text_At(764, 118 + 16)->text), Utf8("－"));
    EXPECT_EQ(Utf8(Text_At(608, 118 + 32)->text), Utf8("寄騎"));
    EXPECT_EQ(Utf8(Text_At(764, 118 + 48)->text), Utf8("Ａ"));
    EXPECT_EQ(Utf8(Text_At(764, 118 + 64)->text), Utf8("Ｂ"));
    // The marked row (index 8) is red in all nine cells, the others white.
    int red = 0;
    for (const kit_text& t : Kit_Log().texts) {
        // Every line outside the marked row, apart from the prompt at y 580, must be white.
        if (t.y == 118 + 48) {
            EXPECT_EQ(t.green, 0);
            ++red;
        } else if (t.y != 580) {
            EXPECT_EQ(t.green, 255);
        }
    }
    EXPECT_EQ(red, 9);
    // 25 rows below the top row: every row from y 118 to 118 + 16 x 24.
    EXPECT_NE(Text_At(490, 118 + 16 * 24), nullptr);
    EXPECT_EQ(Text_At(490, 118 + 16 * 25), nullptr);
    EXPECT_EQ(Utf8(Prompt()), Utf8("武将を選択して下さい"));
}

// 加増 draws only 24 rows from a 30-entry list: row 23 is present and row 24 is not. With slider_pos
// 104 and money 12345, the amount reads 加増値 6000 and hai_iie_flag stays 1.
TEST_F(NaiseiText, KazouDrawsTwentyFourRowsAndItsAmount) {
    for (int i = 0; i < 30; ++i) {
        const auto g = static_cast<int16_t>(300 + i);
        Naisei_Busyo(g, 11);
        siji_sagyou.busyo_list[i] = g;
    }
    siji_sagyou.busyo_kazu = 30;
    siji_sagyou.chosen_row = 0;
    gamen_work.slider_pos = 104;
    daimyouk_table[kIe].money = 12345;
    Draw(15, 6);
    EXPECT_NE(Text_At(490, 118 + 16 * 23), nullptr);
    EXPECT_EQ(Text_At(490, 118 + 16 * 24), nullptr);
    EXPECT_EQ(Utf8(Text_At(716, 538)->text), Utf8("加増値 6000"));
    EXPECT_EQ(hai_iie_flag, 1);
}

// Generals 300 to 304 are directly under the house in busyo_list. `attached` generals from 310 up
// are attached to commander 200 and listed in busyo_list2.
class NaiseiYorikiText : public NaiseiText {
protected:
    // Commander 200 with `attached` generals; the direct generals 300 to 304.
    void World(int attached) {
        for (int i = 0; i < 5; ++i) {
            const auto g = static_cast<int16_t>(300 + i);
            Jinji_Busyo(g, 11, 5, 1000);
            siji_sagyou.busyo_list[i] = g;
        }
        siji_sagyou.busyo_kazu = 5;
        for (int i = 0; i < attached; ++i) {
            const auto g = static_cast<int16_t>(310 + i);
            Jinji_Busyo(g, 11, 5, 1000);
            Fixture_Attach(200, g);
            siji_sagyou.busyo_list2[i] = g;
        }
        siji_sagyou.busyo_kazu2 = static_cast<int16_t>(attached);
        // Passes the commander, 200, as the selection the yoriki text reads.
        Sentaku_Siro_Set(200);
        Namae_Set(300, "真田", "昌幸");
    }
};

// With eight attached and rows 0 and 1 marked, pass 0 always gives the full-slots line and adds
// the shortage in parentheses, and hai_iie_flag stays 1. Pass 1 asks for a general only when both
// CP and money suffice, and clears hai_iie_flag on any shortage.
TEST_F(NaiseiYorikiText, ShortagesComeBeforeTheFullSlots) {
    struct Case {
        uint8_t pass;
        uint8_t cp;
        int32_t money;
        const char* line;
        uint8_t hai_iie;
    };
    const Case cases[] = {
        {0, 200, 100000, "これ以上、寄騎を配備する事はできません", 1},
        {0, 0, 100000, "これ以上、寄騎を配備する事はできません。（ＣＰが足らないため）", 1},
        {0, 200, 0, "これ以上、寄騎を配備する事はできません。（当家資金が足らないため）", 1},
        {0, 0, 0, "これ以上、寄騎を配備する事はできません。（ＣＰと当家資金が足らないため）", 1},
        {1, 200, 100000, "寄騎から大名家直属侍大将に任ずる武将を選択して下さい", 1},
        {1, 0, 100000, "ＣＰが足らないため実行できません", 0},
        {1, 200, 0, "当家資金が足らないため実行できません", 0},
        {1, 0, 0, "ＣＰと当家資金が足らないため実行できません", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.line));
        SetUp();
        World(8);
        siji_sagyou.gyou_sentaku[0] = siji_sagyou.gyou_sentaku[1] = 1;
        gamen_work.dialog_phase = c.pass;
        siji_sagyou.value_word = 1;
        gamen_work.slider_amount = 200;
        daimyouk_table[kIe].keikaku.command_points = c.cp;
        daimyouk_table[kIe].money = c.money;
        hai_iie_flag = 1;
        Draw(17, 9);
        EXPECT_EQ(Utf8(Prompt()), Utf8(c.line));
        EXPECT_EQ(hai_iie_flag, c.hai_iie);
    }
}

// In phase 0, one marked row names 真田 昌幸 alone, and marking row 3 as well turns the line into the
// "を含む2名" form. In phase 1 the statement runs the other way, from 寄騎 to direct. Sentaku_Kazu_Get
// then counts rows 0 and 1.
TEST_F(NaiseiYorikiText, TheStatementNamesOneOrCounts) {
    World(2);
    siji_sagyou.castle_list2[0] = 300;
    gamen_work.dialog_phase = 0;
    siji_sagyou.gyou_sentaku[0] = 1;
    Draw(17, 4);
    EXPECT_EQ(Utf8(Prompt()), Utf8("当家直属の真田 昌幸を北条 氏康の寄騎に任じます"));
    siji_sagyou.gyou_sentaku[3] = 1;
    Draw(17, 4);
    EXPECT_EQ(Utf8(Prompt()), Utf8("当家直属の真田 昌幸を含む2名を北条 氏康の寄騎に任じます"));
    gamen_work.dialog_phase = 1;
    siji_sagyou.gyou_sentaku[3] = 0;
    Draw(17, 4);
    EXPECT_EQ(Utf8(Prompt()), Utf8("北条 氏康の寄騎(真田 昌幸)を当家の直属とします"));
    siji_sagyou.gyou_sentaku[1] = 1;
    Draw(17, 4);
    EXPECT_EQ(Utf8(Prompt()), Utf8("北条 氏康の寄騎(真田 昌幸を含む2名)を当家の直属とします"));
    EXPECT_EQ(Sentaku_Kazu_Get(), 2);
}

class NaiseiTenpuText : public NaiseiText {
protected:
    // General 200's fief 11 and 12 (20,000 koku each), the editor open in province 1.
    void SetUp() override {
        NaiseiText::SetUp();
        for (int16_t c = 15; c < 25; ++c)
            Jinji_Lord(201, c);
        Open(13);
        ASSERT_TRUE(Walk_To(13, 2, 0));
        const int16_t* at =
            std::find(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu, 200);
        Click(Row_Point(600, 118, static_cast<int>(at - siji_sagyou.busyo_list)));
        ASSERT_EQ(Step(), 12);
    }
    // On a miss, At records the failure and returns a shared empty text, so the callers' field
    // reads never go through a null pointer.
    static const kit_text& At(int x, int y) {
        const kit_text* t = Text_At(x, y);
        EXPECT_NE(t, nullptr) << x << ", " << y;
        static const kit_text none{};
        return t != nullptr ? *t : none;
    }
};

TEST_F(NaiseiTenpuText, TotalsAndTheFinalCheck) {
    Draw(13, 12);
    // The panel shows the total before the move at x 648 and the total after it at x 526. Both
    // start at 40000, drawn in white, with Yes dead.
    EXPECT_EQ(Utf8(At(648, 549).text), Utf8("       40000石"));
    EXPECT_EQ(Utf8(At(526, 549).text), Utf8("       40000石"));
    EXPECT_EQ(At(526, 549).green, 255);
    EXPECT_EQ(hai_iie_flag, 0);
    // 12 out: 20,000 of 40,000 is below 80 %, drawn red; Yes covered and dead.
    const int row = static_cast<int>(std::find(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + 2, 12) -
                                     siji_sagyou.castle_list2);
    Click({600, 384 + 16 * row});
    Click({520, 330});
    Frame();
    EXPECT_EQ(Utf8(At(526, 549).text), Utf8("       20000石"));
    // 20000 of 40000 is 50 %, below 80 %. The total turns red, and Yes leaves the step at 12.
    EXPECT_EQ(At(526, 549).green, 0);
    EXPECT_EQ(hai_iie_flag, 0);
    Click(kYes);
    EXPECT_EQ(Step(), 12);
    // 14 (12,000) in: 32,000 is 80 %, the residence kept: Yes live, the mark shown, Yes confirms.
    siro_table[14].kokudaka = 12000;
    Click({600, 132});
    // Clicks down the castle list one row at a time until the chosen row holds castle 14, or the
    // list runs out.
    while (siji_sagyou.castle_list[siji_sagyou.chosen_castle] != 14 &&
           siji_sagyou.chosen_castle + 1 < siji_sagyou.castle_count)
        Click({600, 132 + 16 * (siji_sagyou.chosen_castle + 1)});
    ASSERT_EQ(siji_sagyou.castle_list[siji_sagyou.chosen_castle], 14);
    Click({520, 330});
    Frame();
    EXPECT_EQ(Utf8(At(526, 549).text), Utf8("       32000石"));
    EXPECT_EQ(hai_iie_flag, 1);
    EXPECT_EQ(Utf8(Prompt()), Utf8("転封を行う城の、追加・削除と、転封後の居城を選択してください※実行可能"));
    Click(kYes);
    EXPECT_EQ(Step(), 3);
}

TEST_F(NaiseiTenpuText, JustBelowEightyPercentYesIsDead) {
    // 11999 gives a total of 31999, one koku below 32000 (80 % of 40000). Yes stays dead, and
    // clicking it keeps step 12.
    siro_table[14].kokudaka = 11999;
    const int row = static_cast<int>(std::find(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + 2, 12) -
                                     siji_sagyou.castle_list2);
    Click({600, 384 + 16 * row});
    Click({520, 330});
    for (int i = 0; i < siji_sagyou.castle_count; ++i) {
        if (siji_sagyou.castle_list[i] == 14) {
            Click({600, 132 + 16 * i});
            break;
        }
    }
    Click({520, 330});
    Frame();
    EXPECT_EQ(Utf8(At(526, 549).text), Utf8("       31999石"));
    EXPECT_EQ(hai_iie_flag, 0);
    Click(kYes);
    EXPECT_EQ(Step(), 12);
}

TEST_F(NaiseiTenpuText, TheNoticeOverThePanel) {
    // At step 13 with value_word 12, the notice names 江戸城. Exactly one line is drawn at the prompt
    // point, while the panel's total at (648, 549) is still drawn.
    siji_sagyou.value_word = 12;
    siji_sagyou.siji_step = 13;
    Frame();
    EXPECT_EQ(Utf8(Prompt()), Utf8("北条 氏康の居城を江戸城に移動させました"));
    int prompts = 0;
    for (const kit_text& t : Kit_Log().texts)
        prompts += t.x == 8 && t.y == 580 ? 1 : 0;
    EXPECT_EQ(prompts, 1);
    EXPECT_NE(Text_At(648, 549), nullptr);
}

// The province list's total covers the provinces scrolled out of view.
TEST_F(NaiseiText, TheProvinceListsTotalCoversRowsOutOfView) {
    // Provinces 4 to 19 each get castle 30 + p, owned by the head of the house with 1000 koku.
    // This pushes the province count past 10, so the list scrolls.
    for (int p = 4; p < 20; ++p) {
        const auto c = static_cast<int16_t>(30 + p);
        Fixture_Province(static_cast<int8_t>(p), c, static_cast<int16_t>(c + 1));
        Fixture_Castle(c, static_cast<int8_t>(p), kIe, kTousyu).kokudaka = 1000;
    }
    Open(13);
    ASSERT_TRUE(Walk_To(13, 2, 0));
    const int16_t* at =
        std::find(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu, 200);
    Click(Row_Point(600, 118, static_cast<int>(at - siji_sagyou.busyo_list)));
    ASSERT_EQ(Step(), 5);
    ASSERT_GT(siji_sagyou.province_count, 10);
    // Scrolling to top 3 hides rows above it, yet the expected total sums every entry up to
    // province_count, formatted as %12d followed by 石.
    siji_sagyou.province_top = 3;
    Frame();
    uint32_t total = 0;
    for (int i = 0; i < siji_sagyou.province_count; ++i)
        total += Kuni_TyokkatuKokudaka_Get(kIe, siji_sagyou.province_list[i]);
    char text[32];
    std::snprintf(text, sizeof text, "%12d石", static_cast<int>(total));
    ASSERT_NE(Text_At(534, 297), nullptr);
    EXPECT_EQ(Utf8(Text_At(534, 297)->text), Utf8(text));
    EXPECT_EQ(Utf8(Prompt()), Utf8("どの国の城にしますか？"));
}

}  // namespace
