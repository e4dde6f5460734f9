// The lines of the armaments dialogs: one table of (command, step, pass, record fields) and the
// exact line on the prompt line; then the list columns the lines stand beside.
#include <gtest/gtest.h>

#include "core/gunbi_meirei_types.h"
#include "core/kuni.h"
#include "screens_military/gunbi_fixture.h"

namespace {

// The fields a case sets beyond its command, step and pass.
using Set = void (*)();

// Each case puts the dialog on command meirei at the given step and pass, runs set to fill the
// records the line reads, and compares the prompt line byte for byte with line; what labels a
// failure.
struct text_case {
    const char* what;
    int8_t meirei;
    int8_t step;
    uint8_t pass;
    // set runs after Meirei and after chosen_row is reset to -1, so a case that needs a chosen row
    // must set it itself.
    Set set;
    const char* line;  // "" when no line is drawn
};

// Nasi: for cases whose line depends only on the command, step and pass, so the fixture's records
// stand.
void Nasi() {}
// The general list holds 11 and 13, 11 (row 0) chosen and marked; CP 2, money 1500.
void Row0() {
    siji_sagyou.busyo_list[0] = 11;
    siji_sagyou.busyo_list[1] = 13;
    siji_sagyou.busyo_kazu = 2;
    // The mark on a row, and not only chosen_row, decides which general a confirmation names, as
    // the "hakai 3 marked below" case shows.
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.chosen_row = 0;
    // Confirmation lines quote these costs, with the money right-aligned in five places: 1500
    // shows as " 1500" and 0 as "    0".
    siji_kouho.cp_cost = 2;
    siji_kouho.money_cost = 1500;
}
// At step 2 of recruiting and purchase, a zero slider amount asks for the amount and a non-zero
// one asks for the general, so this case adds 150 to Row0.
void Amount150() {
    Row0();
    gamen_work.slider_amount = 150;
}
// The four slots mean different things per command. In the stationing lines the second value is
// the general named, the general slot is the castle he goes to and the target is the castle he
// leaves: Kekka(0, 11, 0, 1) names general 11 and castles 1 and 0. In the ship lines the target is
// castle 0 and the general is -1.
void Kekka(int32_t v1, int32_t v2, int16_t general, int16_t target) {
    siji_kouho.result_value1 = v1;
    siji_kouho.result_value2 = v2;
    siji_kouho.result_general = general;
    siji_kouho.result_target = target;
}
// The castle list holds castle 0 at the chosen row, with 7 warships and 1 large warship.
void Fune(uint32_t amount) {
    Row0();
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    // Command 13's step-4 line quotes ships[0] (7) and command 14's line quotes ships[1] (1), so
    // each ship command reads its own slot.
    siro_table[0].ships[0] = 7;
    siro_table[0].ships[1] = 1;
    // At step 4 of the ship commands, amount 0 asks how many to build and a non-zero amount asks
    // for confirmation with the costs.
    gamen_work.slider_amount = amount;
}
// The second general list holds 12 and 13, 13 (row 1) chosen and marked beyond the first list's
// length; the target is the other house's head.
void Nikaime() {
    siji_sagyou.busyo_list[0] = 11;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.busyo_list2[0] = 12;
    siji_sagyou.busyo_list2[1] = 13;
    siji_sagyou.busyo_kazu2 = 2;
    // Row 1 lies past the first list's length of 1, so the second pass reads it from busyo_list2:
    // index 1 gives general 13, the general the confirmation names.
    siji_sagyou.gyou_sentaku[1] = 1;
    siji_sagyou.chosen_row = 1;
    // For the second-pass lines of the betrayal and subversion commands, value_word2 is the
    // general named as the target, here 20.
    siji_sagyou.value_word2 = 20;
    // These costs show as CP 4 and money "   800" in the second-pass confirmations.
    siji_kouho.cp_cost = 4;
    siji_kouho.money_cost = 800;
}
// The unrest's target: province 0, named 信濃.
void Huon() {
    // The lines write this name followed by the province suffix, as in the expected unrest lines.
    std::memcpy(kuni_table[0].name, "信濃\0\0", KUNI_NAME_LEN);
    // For command 29, target_house holds the province index, here 0, whose name was just written.
    siji_sagyou.target_house = 0;
}

// Rows are grouped by command number, 10 to 29. Each label gives the command, the step and the
// condition that picks the line.
const text_case kCases[] = {
    // 兵士募集
    {"bosyuu 0", 10, 0, 0, Nasi, "どの国で兵士を募集しますか？"},
    {"bosyuu 1", 10, 1, 0, Nasi, "どの城で兵士を募集しますか？"},
    {"bosyuu 2 no amount", 10, 2, 0, Row0, "武将に与える兵士数を設定して下さい"},
    {"bosyuu 2 amount", 10, 2, 0, Amount150, "どの武将に兵士を与えますか？"},
    {"bosyuu 3", 10, 3, 0, Amount150, "山県 昌景に兵士を与えますか？消費CP 2　消費資金  1500"},
    {"bosyuu 3 hand-out", 10, 3, 1, Amount150, "山県 昌景に兵士を与えますか？"},
    {"bosyuu 20", 10, 20, 0, [] { Kekka(3000, 0, 11, -1); },
     "山県 昌景が兵士募集を終了しました。兵士数が3000人になりました。"},
    // 鉄砲購入
    {"teppou 0", 12, 0, 0, Nasi, "どの国で購入しますか？"},
    {"teppou 2 no amount", 12, 2, 0, Row0, "何丁購入しますか？"},
    {"teppou 2 amount", 12, 2, 0, Amount150, "どの武将で購入しますか？"},
    {"teppou 3", 12, 3, 0, Amount150, "山県 昌景に購入を命じますか？消費CP 2　消費資金  1500"},
    {"teppou 3 hand-out, no row", 12, 3, 1,
     [] {
         Row0();
         // With row 0 still marked but no row chosen, the hand-out step asks which general instead
         // of naming one.
         siji_sagyou.chosen_row = -1;
     },
     "どの武将に与えますか？"},
    {"teppou 4 hand-out", 12, 4, 1, Row0, "山県 昌景に与えますか？"},
    {"teppou 20 bought", 12, 20, 1, [] { Kekka(0, 0, 11, -1); }, "山県 昌景が鉄砲購入を終了しました"},
    {"teppou 20 none given", 12, 20, 0, [] { Kekka(40, 40, 11, -1); },
     "山県 昌景に鉄砲を与える事ができませんでした"},
    {"teppou 20 given", 12, 20, 0, [] { Kekka(120, 40, 11, -1); },
     "山県 昌景に鉄砲を与え、鉄砲数が120丁になりました"},
    {"teppou 21", 12, 21, 1, [] { Kekka(90, 40, 11, -1); },
     "山県 昌景に鉄砲を与え、鉄砲数が90丁になりました"},
    // The ships
    {"gunsen 0", 13, 0, 0, Nasi, "どの国で建造しますか？"},
    {"gunsen 2 choosing", 13, 2, 1, [] { Fune(0); }, "どの武将で建造しますか？"},
    {"gunsen 4 no amount", 13, 4, 0, [] { Fune(0); },
     "山県 昌景に何隻建造させますか？　現在、軍船   7です。"},
    {"ataka 4", 14, 4, 0, [] { Fune(2); },
     "山県 昌景に建造を命じますか？消費CP 2　消費資金  1500　現在、安宅船   1です。"},
    {"gunsen 20 ok", 13, 20, 0, [] { Kekka(GUNSEN_KEKKA_OK, 9, -1, 0); }, "甲府城の軍船数が9隻になりました"},
    {"gunsen 20 dock", 13, 20, 0, [] { Kekka(GUNSEN_KEKKA_MANKOU, 9, -1, 0); },
     "甲府城の軍船数が9隻になりました。港湾の建造数を越していました。"},
    {"ataka 20 money", 14, 20, 0, [] { Kekka(GUNSEN_KEKKA_KANE_FUSOKU, 2, -1, 0); },
     "甲府城の安宅船数が2隻になりました。当家の資金が不足しておりました。"},
    {"tekkou 20 both", 15, 20, 0, [] { Kekka(GUNSEN_KEKKA_RYOUHOU, 1, -1, 0); },
     "甲府城の鉄甲船数が1隻になりました。港湾の建造数を越しており、当家の資金も不足しておりました。"},
    // 武将駐留 and 駐留解除
    {"tyuuryuu 0", 16, 0, 0, Nasi, "どこの国に駐留させますか？"},
    {"tyuuryuu 0 second", 16, 0, 1, Nasi, "実行武将はどこの国に所在していますか？"},
    {"tyuuryuu 1 second", 16, 1, 1, Nasi, "実行武将はどこの城に所在していますか？"},
    {"tyuuryuu 2", 16, 2, 1,
     [] {
         Row0();
         // With no row chosen, the stationing step asks which general to station.
         siji_sagyou.chosen_row = -1;
     },
     "どの武将を駐留させますか？"},
    {"tyuuryuu 3", 16, 3, 1, Row0, "山県 昌景を駐留させますか？消費CP 2　消費資金  1500"},
    {"tyuuryuu 20", 16, 20, 0, [] { Kekka(0, 11, 0, 1); }, "山県 昌景が躑躅城より甲府城に駐留いたしました"},
    {"kaijo 0", 17, 0, 0, Nasi, "実行武将はどの国に所在していますか？"},
    {"kaijo 3", 17, 3, 0, Row0, "山県 昌景を駐留解除させますか？消費CP 2　消費資金     0"},
    {"kaijo 20", 17, 20, 0, [] { Kekka(0, 11, 0, 1); },
     "山県 昌景が躑躅城の駐留を解除し、甲府城へ戻りました"},
    // 築城, 城の普請, 兵糧の増加, 廃城
    {"tikujou 1", 18, 1, 0, Nasi, "どの城を築城しますか？"},
    {"tikujou 2", 18, 2, 0, Row0, "どの武将で築城しますか？"},
    {"tikujou 3", 18, 3, 0, Row0, "山県 昌景に築城を命じますか？消費CP 2　消費資金  1500"},
    {"tikujou 20", 18, 20, 0, [] { Kekka(0, 0, 11, 0); }, "山県 昌景が甲府城を築城いたしました"},
    {"husin 1", 19, 1, 0, Nasi, "どの城を普請しますか？"},
    {"husin 2", 19, 2, 1, Row0, "どの武将で普請しますか？"},
    {"husin 4 no stage", 19, 4, 0, Row0, "山県 昌景で、いかほど普請しますか？消費CP 2　消費資金     0"},
    {"husin 4 stages", 19, 4, 0,
     [] {
         Row0();
         // A stage count of 2 makes the works line show the money cost of 1500; with no stage the
         // cost shown is 0.
         gamen_work.slider_amount = 2;
     },
     "山県 昌景で、いかほど普請しますか？消費CP 2　消費資金  1500"},
    {"husin 20", 19, 20, 0, [] { Kekka(3, 5, 11, 0); },
     "山県 昌景が甲府城を普請いたしました。甲府城の城郭レベルが3より5になりました。"},
    {"hyourou 2", 20, 2, 1, Row0, "どの武将で兵糧増加をしますか？"},
    {"hyourou 4 no amount", 20, 4, 0, Row0, "山県 昌景でいくら兵糧を増加しますか？"},
    {"hyourou 4", 20, 4, 0, Amount150, "山県 昌景に兵糧増加を命じますか？消費CP 2　消費資金  1500"},
    {"hyourou 20", 20, 20, 0, [] { Kekka(500, 650, 11, 0); },
     "山県 昌景が兵糧の増加をいたしました。甲府城の兵糧が500より650になりました。"},
    {"haijou 3", 21, 3, 0, Row0, "山県 昌景に廃城を命じますか？消費CP 2　消費資金  1500"},
    {"haijou 4", 21, 4, 0, Row0, "どの武将で廃城いたしますか？"},
    {"haijou 20", 21, 20, 0, [] { Kekka(0, 0, 11, 0); }, "山県 昌景が甲府城を廃城にいたしました"},
    // The plots against a castle
    {"hakai 0", 22, 0, 0, Nasi, "どの国で城の破壊をしますか？"},
    {"hakai 0 second", 22, 0, 1, Nasi, "実行武将の所在国を選択して下さい"},
    {"gensyou 1", 23, 1, 0, Nasi, "どの城の兵糧の減少をしますか？"},
    {"konran 1 second", 24, 1, 1, Nasi, "実行武将の所在城を選択して下さい"},
    {"konran 2 unmarked", 24, 2, 1,
     [] {
         Row0();
         // Row 0 stays chosen but is unmarked, so the plot step asks for a general instead of
         // naming general 11.
         siji_sagyou.gyou_sentaku[0] = 0;
     },
     "どの武将で城の混乱をしますか？"},
    // The marked row, scrolled out of view, names the line.
    {"hakai 3 marked below", 22, 3, 1,
     [] {
         Row0();
         siji_sagyou.gyou_sentaku[0] = 0;
         // The mark is on row 1 (general 13) while row 0 is chosen and the list is scrolled to
         // start at row 1, and the line names general 13.
         siji_sagyou.gyou_sentaku[1] = 1;
         siji_sagyou.busyo_top = 1;
     },
     "内藤 昌豊に城の破壊を命じますか？消費CP 2　消費資金  1500"},
    {"hakai 20 success", 22, 20, 0, [] { Kekka(1, 0, 11, 2); }, "山県 昌景が小田原城の破壊に成功しました"},
    {"hakai 20 failure", 22, 20, 0, [] { Kekka(0, 0, 11, 2); }, "山県 昌景が小田原城の破壊に失敗しました"},
    {"gensyou 20 success exposed", 23, 20, 0, [] { Kekka(1, 1, 11, 2); },
     "山県 昌景が小田原城の兵糧の減少に成功しましたが、相手勢力に謀略が露見してしまいました"},
    {"hakai 20 failure exposed", 22, 20, 0, [] { Kekka(0, 1, 11, 2); },
     "山県 昌景が小田原城の破壊に失敗しました。相手勢力に謀略が露見してしまいました"},
    {"konran 20 failure exposed", 24, 20, 0, [] { Kekka(0, 1, 11, 2); },
     "山県 昌景が小田原城の混乱に失敗しました。相手勢力に謀略が露見してしまいました。"},
    {"konran 20 success 2", 24, 20, 0, [] { Kekka(2, 0, 11, 2); },
     "山県 昌景が小田原城の混乱に失敗しました。相手勢力に謀略が露見してしまいました。"},
    // Betrayal and subversion
    {"naiou 1", 25, 1, 0, Nasi, "どの城に所在する武将を新規に内応工作をしますか？"},
    {"naiou yotei 1", 26, 1, 0, Nasi, "どの城に所在する武将を内応工作をしますか？"},
    {"naiou 0 second", 25, 0, 1, Nasi, "実行武将の所在国はどこですか？"},
    {"naiou 2 first", 25, 2, 0, Row0, "どの武将に内応工作をしますか？"},
    {"naiou 2 second unmarked", 26, 2, 1,
     [] {
         Nikaime();
         // With the second list's mark cleared, the step asks for the acting general.
         siji_sagyou.gyou_sentaku[1] = 0;
     },
     "どの武将で内応工作を行いますか？"},
    {"naiou 3 second", 25, 3, 1, Nikaime, "内藤 昌豊に内応工作を命じますか？消費CP 4　消費資金   800"},
    {"naiou 20 failure", 25, 20, 0, [] { Kekka(0, 0, 11, 20); },
     "山県 昌景が北条 氏康の内応工作をいたしましたが失敗しました"},
    {"naiou 20 success 2", 25, 20, 0, [] { Kekka(2, 0, 11, 20); },
     "山県 昌景が北条 氏康の内応工作に成功しました"},
    {"naiou yotei 20", 26, 20, 0, [] { Kekka(0, 0, 11, 20); },
     "山県 昌景が北条 氏康に内応工作をいたしました"},
    {"tyouryaku 0", 27, 0, 0, Nasi, "どの国の武将を調略しますか？"},
    {"tyouryaku 1", 28, 1, 0, Nasi, "どの城に所在する武将を調略しますか？"},
    {"tyouryaku 4", 27, 4, 1, Nikaime,
     "北条 氏康に与える俸禄の追加分を決定してください消費CP 4　消費資金   800"},
    {"samurai 3 lord's line", 27, 3, 1, Nikaime,
     "内藤 昌豊に城主の調略を命じますか？消費CP 4　消費資金   800"},
    {"jousyu 2 unmarked", 28, 2, 1,
     [] {
         Nikaime();
         // As above, an unmarked second-list row makes the step ask for a general.
         siji_sagyou.gyou_sentaku[1] = 0;
     },
     "どの武将で調略を行いますか？"},
    {"tyouryaku 20 success", 28, 20, 0, [] { Kekka(1, 0, 11, 20); },
     "山県 昌景が北条 氏康の調略に成功しました"},
    {"tyouryaku 20 failure", 27, 20, 0, [] { Kekka(0, 0, 11, 20); },
     "山県 昌景が北条 氏康を調略いたしましたが失敗しました"},
    // The unrest
    {"huon 0", 29, 0, 0, Nasi, "不穏化を実行する対象国を選択して下さい"},
    {"huon 0 second", 29, 0, 1, Nasi, "実行武将の所在国を選択して下さい"},
    {"huon 0 other flag", 29, 0, 2, Nasi, ""},
    {"huon 1", 29, 1, 1, Nasi, "実行武将の所在城を選択して下さい"},
    {"huon 2 unmarked", 29, 2, 1,
     [] {
         // Huon runs first so the province name is in place before the general list is set.
         Huon();
         Row0();
         // With no marked row, the question names only the province.
         siji_sagyou.gyou_sentaku[0] = 0;
     },
     "どの武将で信濃国の不穏化をしますか？"},
    {"huon 3", 29, 3, 1,
     [] {
         Huon();
         // With row 0 marked, the confirmation names general 11 and province 0.
         Row0();
     },
     "山県 昌景に信濃国の不穏化を命じますか？消費CP 2　消費資金  1500"},
    {"huon 20", 29, 20, 0,
     [] {
         Huon();
         // A first value of 0 leaves out the sentence about exposure.
         Kekka(0, 0, 11, 0);
     },
     "山県 昌景が信濃国に対して不穏化をいたしました"},
    {"huon 20 exposed", 29, 20, 0,
     [] {
         Huon();
         // A first value of 1 adds the sentence about exposure to the same line.
         Kekka(1, 0, 11, 0);
     },
     "山県 昌景が信濃国に対して不穏化をいたしました。不穏化によって所在勢力に露見してしまいました"},
};

// Joins the armaments fixture with one kCases row per test.
class GunbiText : public GunbiTest, public ::testing::WithParamInterface<text_case> {};

TEST_P(GunbiText, TheLineOfTheStep) {
    const text_case& c = GetParam();
    Meirei(c.meirei, c.step, c.pass);
    // Each case starts with no row chosen unless its set function picks one.
    siji_sagyou.chosen_row = -1;
    c.set();
    // Comparing as std::string lets "" match a step that draws no line, as in the pass-2 unrest
    // case.
    EXPECT_EQ(Line(), std::string(c.line)) << c.what;
}

// ValuesIn makes one test per row of kCases.
INSTANTIATE_TEST_SUITE_P(Lines, GunbiText, ::testing::ValuesIn(kCases));

// The amount figures beside the slider, right-aligned in five places.
TEST_F(GunbiTest, TheAmountFigureStandsBesideTheSlider) {
    const struct {
        int8_t meirei;
        int8_t step;
        uint8_t pass;
        uint32_t amount;
        const char* figure;  // nullptr: none drawn
    } cases[] = {
        {10, 2, 0, 150, "募集数  150"}, {10, 3, 0, 0, nullptr},       {12, 2, 0, 0, "購入数    0"},
        {13, 4, 0, 3, "建造数    3"},   {19, 4, 0, 2, "普請数    2"}, {20, 4, 0, 30, "増加数   30"},
        {27, 4, 1, 0, "追加    0"},
    };
    for (const auto& c : cases) {
        Meirei(c.meirei, c.step, c.pass);
        // Fune sets Row0, castle 0 and the slider amount for every case, so the figure is that
        // amount right-aligned in five places: 150 gives "  150" and 0 gives "    0".
        Fune(c.amount);
        // Command 27's pass-1 step reads value_word2 as its target general.
        siji_sagyou.value_word2 = 20;
        const std::vector<kit::text> texts = Text_Of();
        // (716, 538) is the slot beside the slider. Step 3 of command 10 draws nothing there.
        const kit::text* t = kit::Text_At(texts, 716, 538);
        SCOPED_TRACE(std::to_string(c.meirei) + " step " + std::to_string(c.step));
        if (c.figure == nullptr) {
            EXPECT_EQ(t, nullptr);
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bytes, c.figure);
        // Every figure is expected in font 2.
        EXPECT_EQ(t->font, 2);
    }
}

// What the lines change besides drawing: the ships and provisions enable Yes with an amount, the
// works with no stage price nothing, the end of a stationing costs nothing.
TEST_F(GunbiTest, TheLinesSetTheConfirmFlagAndTheShownCosts) {
    Meirei(13, 4);
    Fune(0);
    // The flag starts at 1 so the test can see the zero-amount line clear it and disable Yes.
    hai_iie_flag = 1;
    Line();
    EXPECT_EQ(hai_iie_flag, 0);
    gamen_work.slider_amount = 1;
    Line();
    // One ship to build sets the flag again.
    EXPECT_EQ(hai_iie_flag, 1);
    Meirei(19, 4);
    Row0();
    gamen_work.slider_amount = 0;
    Line();
    // Works with zero stages disable Yes and also zero the money cost that Row0 set to 1500.
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_EQ(siji_kouho.money_cost, 0);
    Meirei(17, 3);
    Row0();
    Line();
    // The step-3 line of ending a stationing zeroes the money cost.
    EXPECT_EQ(siji_kouho.money_cost, 0);
}

}  // namespace
