// The diplomacy texts: the prompt, question and result lines byte for byte, and the cells of the
// house, group, general and title lists with their colours and places.
#include "screens_politics/gaikou_text.h"

#include <cstring>
#include <functional>

#include "core/debug_hook.h"
#include "core/kans.h"
#include "core/sys.h"
#include "screens_politics/gaikou_fixture.h"
#include "screens_politics/gaikou_list_draw.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"
#include "support/hook_expect.h"

namespace {

using text_fn = void (*)(int8_t, int8_t, uint8_t);

// Fixture for the text tests: each helper draws or reads the screen's text calls, so a case can
// compare whole lines or single cells by their pixel place.
class GaikouText : public GaikouDialogTest {
public:
    // Runs one text function between Moji_Byouga_Begin and Moji_Byouga_End and returns what Texts
    // captured. The third argument is always 0, so the side a line depends on must come from
    // gamen_work.dialog_phase, set before the call.
    static std::vector<drawn_text> Draw(text_fn f, int8_t step, int8_t number) {
        return Texts([&] {
            Moji_Byouga_Begin();
            f(step, number, 0);
            Moji_Byouga_End();
        });
    }
    // The target house's name as UTF-8, the form every expected line is compared in.
    static std::string Name(int8_t house) {
        gaikou_namae n;
        Gaikou_DaimyoukNamae_Get(house, n);
        return Utf8(n);
    }
    // Family and given name joined by one space; this is the text that stands for "G" in the
    // expected lines.
    static std::string General(int16_t g) {
        gaikou_namae family;
        gaikou_namae given;
        Gaikou_BusyoNamae_Get(g, family, given);
        return Utf8(family) + " " + Utf8(given);
    }
    // First text drawn exactly at (x, y), or nullptr. The pointer points into texts, so it is only
    // valid while that vector lives.
    static const drawn_text* At(const std::vector<drawn_text>& texts, int x, int y) {
        for (const drawn_text& t : texts) {
            if (t.x == x && t.y == y)
                return &t;
        }
        return nullptr;
    }
    // The cell's text and colour, "" when nothing is drawn there.
    static std::string Cell(const std::vector<drawn_text>& texts, int x, int y) {
        const drawn_text* t = At(texts, x, y);
        return t == nullptr ? "" : t->text;
    }
    // "r,g,b" of the cell, or "none" when nothing is drawn there, so an empty cell is never
    // mistaken for a black one.
    static std::string Colour(const std::vector<drawn_text>& texts, int x, int y) {
        const drawn_text* t = At(texts, x, y);
        return t == nullptr ? "none"
                            : std::to_string(t->r) + "," + std::to_string(t->g) + "," + std::to_string(t->b);
    }
};

// ---- the lines ----

struct line_case {
    // Only a description; the test name is built from number, step and the index instead.
    const char* what;
    // Written to sys_joutai.meirei_bangou; Text_Of also picks the draw function from it.
    int8_t number;
    int8_t step;
    // Written to gamen_work.dialog_phase before drawing; for example, step 0 of command 5 gives
    // the target's province prompt with side 0 and the envoy's province prompt with side 1.
    uint8_t side;
    // Runs last in the setup, so it can override the shared state, such as the answer in target2
    // or the marked rows.
    std::function<void()> fields;
    // The line with "H" for the target house's name and "G" for the general at the chosen row.
    const char* line;
};

// Maps a command number to its text function by ranges. 28 must be tested before the "<= 34"
// branch, or the fief change would draw as a house command. Traced: 36 and 37 go to the groups, 39
// to 41 to the outside vassals, 44 to the temple, 49 to the court, 51 and 53 to the shogunate.
text_fn Text_Of(int number) {
    if (number == 28)
        return Gaikou_Kunigae_Text_Draw;
    if (number <= 34)
        return Gaikou_Daimyouk_Text_Draw;
    if (number <= 38)
        return Gaikou_Gouzoku_Text_Draw;
    if (number <= 41)
        return Gaikou_Tozama_Text_Draw;
    if (number <= 46)
        return Gaikou_Jiin_Text_Draw;
    if (number <= 50)
        return Gaikou_Tyoutei_Text_Draw;
    return Gaikou_Bakufu_Text_Draw;
}

void Marked_Cost() {
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.cp_cost = 3;
    gamen_work.slider_amount = 500;
}
// The answer the result lines read. For 和議, 3 gives the marriage line and 2 the subordination
// line; elsewhere 1 means made and 0 refused.
void Kotae(int16_t v) {
    siji_sagyou.target2 = v;
}

// Rows that share a number and step differ only in fields, which shows which piece of state picks
// the wording.
const line_case kLines[] = {
    {"step 2, nobody marked", 5, 2, 1, [] {}, "武将を選択して下さい　(対象大名家：H家)"},
    {"step 2, a general marked", 5, 2, 1, Marked_Cost, "Gが実行致します。消費CP 3　消費資金  500"},
    {"step 0, the target's province", 5, 0, 0, [] {}, "不戦同盟を申込む大名家の所属する国を選択して下さい"},
    {"step 0, the envoy's province", 5, 0, 1, [] {}, "実行武将の所在国を選択して下さい　(対象大名家：H家)"},
    {"step 1", 3, 1, 1, [] {}, "実行武将の所在城を選択して下さい　(対象大名家：H家)"},
    {"step 3", 34, 3, 0, [] {}, "盟主変更を申込む大名家を選択して下さい"},
    {"不戦同盟 made", 5, 6, 1, [] { Kotae(1); }, "H家と当家は不戦同盟が成立しました"},
    {"不戦同盟 refused", 5, 6, 1, [] { Kotae(0); }, "H家と当家は不戦同盟に失敗しました"},
    {"和議 with a marriage", 1, 6, 1, [] { Kotae(3); }, "H家と婚姻関係になり和議が成立しました"},
    {"和議 with subordination", 1, 6, 1, [] { Kotae(2); }, "H家に従属し、和議が成立しました"},
    {"和議 asks a marriage", 1, 7, 1, [] { Kotae(3); },
     "H家は和議の条件に婚姻関係を要求してきました　いかがいたしますか？"},
    {"和議 asks subordination", 1, 7, 1, [] { Kotae(2); },
     "H家は和議の条件に従属関係を要求してきました　いかがいたしますか？"},
    {"an envoy whatever his reception", 14, 6, 1, [] { Kotae(0); }, "GをH家に使者として送りました"},
    {"a marriage sent", 27, 8, 1, [] {}, "H家に婚姻を申し込みます"},
    {"臣従要求 failed, no name", 25, 6, 1, [] { Kotae(0); }, "臣従要求は失敗しました"},
    {"被従属", 12, 6, 1, [] { Kotae(1); }, "当家はH家に従属しました"},
    {"the group's envoy", 36, 6, 1, [] {}, "Gを豪族のS一族に使者として送りました"},
    {"outside vassals made hereditary whatever", 40, 6, 1, [] { Kotae(0); }, "S一族が当家の譜代になりました"},
    {"outside vassals banished", 41, 6, 1, [] {}, "S一族を追放しました"},
    {"the group's step 1", 37, 1, 1, [] {}, "実行武将の所在城を選択して下さい　(対象豪族：S一族)"},
    {"the outside vassals' step 0", 39, 0, 1, [] {}, "実行武将の所在国を選択して下さい　(対象外様：S一族)"},
    {"the temple's step 2", 44, 2, 0, [] {}, "武将を選択して下さい　(対象大名家：J家)"},
    {"the temple's marriage refused", 43, 6, 0, [] { Kotae(0); }, "Jが婚姻を断ってきました"},
    {"the court's envoy", 47, 6, 0, [] {}, "Gを朝廷に使者として送りました"},
    {"the court's title for the head", 48, 6, 1,
     [] {
         // 92 is read here as a title id, through Gaikou_KansNamae_Get in the test body, to fill
         // "T".
         siji_sagyou.target_house = 92;
         // With the house head at row 0 the line addresses 殿 instead of naming the general.
         siji_sagyou.busyo_list[0] = Head_Of(kA);
     },
     "朝廷より殿に、Tの官職を授かりました"},
    {"the court's title for a retainer", 48, 6, 1, [] { siji_sagyou.target_house = 92; },
     "朝廷よりGにTの官職を授かりました"},
    {"the court's title asked for the head", 48, 7, 1,
     [] {
         siji_sagyou.target_house = 92;
         siji_sagyou.busyo_list[0] = Head_Of(kA);
         siji_sagyou.cp_cost = 1;
         gamen_work.slider_amount = 700;
     },
     "殿ご自身が、Tに就任されますか？消費CP 1　消費資金  700"},
    {"武家貴族 toward 関白", 50, 6, 0, [] { sys.court_noble = 1; }, "殿は関白を目指される運びとなりました"},
    {"武家貴族 toward 将軍", 50, 6, 0, [] { sys.court_noble = 0; },
     "殿は征夷大将軍を目指される運びとなりました"},
    {"the cease-fire refused", 49, 6, 1, [] { Kotae(0); }, "H家は当家との停戦勧告を拒否しました"},
    {"the shogunate's envoy, two sentences", 51, 6, 0, [] {},
     "GをK将軍家に使者として送りました。K将軍家との関係が改善されました"},
    {"the shogunate's post", 51, 9, 0, [] {}, "長年の幕府への貢献を讃えられ、公方様より守護を授かりました"},
    {"the encirclement's step 0, no suffix", 53, 0, 0, [] {}, "包囲網の対象となる国を選択して下さい"},
    {"the encirclement's step 1, no suffix", 53, 1, 1, [] {}, "実行武将の所在城を選択して下さい"},
    {"the fief change's order", 28, 7, 0, [] {}, "H家に国替を命じます  消費CP 5　消費資金 0"},
    {"the fief change done", 28, 6, 0, [] {}, "H家の国替は、完了しました"},
    {"the fief change asks to go on", 28, 12, 1, [] {}, "国替を続けますか？"},
};

class GaikouLine : public GaikouText, public ::testing::WithParamInterface<line_case> {};

TEST_P(GaikouLine, IsTheGamesOwn) {
    const line_case& c = GetParam();
    // The order matters: houses and titles first, then side and number, then the case's own
    // fields, so fields can overwrite anything set before them.
    Fixture_Titles();
    Gaikou_House(DAIMYOUK_JISYA);
    Gaikou_House(DAIMYOUK_SYOUGUN);
    // Column 0 holds kB, which is the house that "H" stands for in every expected line.
    siji_sagyou.province_columns[0][0] = static_cast<uint8_t>(kB);
    gamen_work.dialog_phase = c.side;
    sys_joutai.meirei_bangou = c.number;
    c.fields();
    // The expected lines are written as CP932 literals and converted, the same way the drawn text
    // is compared.
    std::string want = plat::cp932_to_utf8(c.line);
    gaikou_namae jiin;
    gaikou_namae syougun;
    gaikou_namae group;
    gaikou_namae title;
    Gaikou_JiinNamae_Get(jiin);
    Gaikou_SyougunNamae_Get(syougun);
    Gaikou_BushogNamae_Get(kG, group);
    // The title name comes from target_house cast to uint8_t, so only the court's title cases give
    // T a meaningful value.
    Gaikou_KansNamae_Get(static_cast<uint8_t>(siji_sagyou.target_house), title);
    const std::pair<char, std::string> names[] = {
        {'H', Name(kB)},      {'G', General(kEnvoy)}, {'J', Utf8(jiin)},
        {'K', Utf8(syougun)}, {'S', Utf8(group)},     {'T', Utf8(title)},
    };
    // Each search resumes after the inserted name, so a name that happened to contain a mark
    // letter would not be replaced again. Every occurrence is replaced, so both K's in the
    // shogunate's two-sentence line get the name.
    for (const auto& [mark, name] : names) {
        for (size_t at = want.find(mark); at != std::string::npos; at = want.find(mark, at + name.size()))
            want.replace(at, 1, name);
    }
    EXPECT_EQ(Prompt(Draw(Text_Of(c.number), c.step, c.number)), want);
}

// number and step repeat across rows (command 5 step 0 twice, 48 step 6 twice), so the index keeps
// each generated test name unique.
INSTANTIATE_TEST_SUITE_P(Lines, GaikouLine, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<line_case>& info) {
                             return "command" + std::to_string(info.param.number) + "_step" +
                                    std::to_string(info.param.step) + "_" + std::to_string(info.index);
                         });

// ---- the lists ----

// Group 6, outside vassals of the player's house, rules castle 12 in A's province.
void Tozama_Own_Group() {
    // Castle 12 lies in A's province and is held by A; group 6 is tied to it as outside vassals of
    // A, which is what gives it the house's colour in the group list.
    Fixture_Castle(12, Province_Of(kA), kA);
    Fixture_RulingGroup(6, BUSHOG_TOZAMA, kA, 600, 12, 4);
}

// The house list: B at war, house 3 marked, house 100, the player's own house, kokudaka 0 and 35.
TEST_F(GaikouText, HouseListCells) {
    Gaikou_House(3);
    Gaikou_House(DAIMYOUK_SYOUGUN);
    Names_Set();
    // B is at war with A both ways, which turns B's standing cell red while its name stays white.
    Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
    // A's relation to itself marks the player's own house; the last row shows the head's name and
    // a blue rank cell.
    daimyouk_table[kA].kankei[kA].kind = KANKEI_JIBUN;
    daimyouk_table[kB].rank = RANK_SYUGODAI;
    daimyouk_table[3].rank = RANK_SYUGODAI;
    // A shown kokudaka of 0 is printed as "   1万石", not 0, while 35 prints as "  35万石".
    daimyouk_table[kB].kokudaka_shown = 0;
    daimyouk_table[3].kokudaka_shown = 35;
    const int8_t houses[] = {kB, 3, DAIMYOUK_SYOUGUN, kA};
    for (int i = 0; i < 4; ++i)
        siji_sagyou.province_list[i] = houses[i];
    siji_sagyou.province_count = 4;
    // Marks row 1 (house 3), so every cell of that row is expected in red.
    siji_sagyou.gyou_sentaku[1] = 1;
    const auto texts = Draw(Gaikou_Daimyouk_Text_Draw, 3, 5);
    // Rows start at y 118 and are 16 pixels apart; with four houses listed, nothing may be drawn
    // at 182.
    const int y[] = {118, 134, 150, 166};
    EXPECT_EQ(Cell(texts, 490, y[0]), Name(kB));
    EXPECT_EQ(Cell(texts, 670, y[0]), Utf8("   1万石"));
    EXPECT_EQ(Colour(texts, 490, y[0]), "255,255,255");
    EXPECT_EQ(Cell(texts, 729, y[0]), Utf8("守護代"));
    EXPECT_EQ(Colour(texts, 729, y[0]), "255,0,0");  // at war
    EXPECT_EQ(Cell(texts, 670, y[1]), Utf8("  35万石"));
    for (int x : {490, 576, 670, 729})
        EXPECT_EQ(Colour(texts, x, y[1]), "255,0,0") << x;
    EXPECT_EQ(Cell(texts, 729, y[2]), Utf8("将軍家"));
    EXPECT_EQ(Cell(texts, 576, y[3]), Utf8("織田信長"));
    // The own house's rank is drawn at x 736 instead of 729.
    EXPECT_EQ(Cell(texts, 736, y[3]), Utf8("守護"));
    EXPECT_EQ(Colour(texts, 736, y[3]), "60,144,220");
    EXPECT_EQ(At(texts, 490, 182), nullptr);
}

// The court's house list keeps its names white on a marked row; only the standing turns red.
TEST_F(GaikouText, TheCourtsHouseListKeepsNamesWhite) {
    siji_sagyou.province_list[0] = kB;
    siji_sagyou.province_count = 1;
    // Even though row 0 is marked, only the standing at x 722 turns red here, unlike the house
    // list.
    siji_sagyou.gyou_sentaku[0] = 1;
    const auto texts = Draw(Gaikou_Tyoutei_Text_Draw, 3, 49);
    for (int x : {490, 576, 670})
        EXPECT_EQ(Colour(texts, x, 118), "255,255,255") << x;
    EXPECT_EQ(Cell(texts, 722, 118), Utf8("戦国大名"));
    EXPECT_EQ(Colour(texts, 722, 118), "255,0,0");
}

// The group list: a local clan's kokudaka white on a marked row, a group of the player's house in
// the house's colour; the province always white.
TEST_F(GaikouText, GroupListCells) {
    Tozama_Own_Group();
    siji_sagyou.castle_list2[0] = kG;
    siji_sagyou.castle_list2[1] = 6;
    siji_sagyou.castle_count2 = 2;
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    // With money 0, the kokudaka of the marked clan row still prints as "   1万石" in white.
    bushog_table[kG].money = 0;
    const auto texts = Draw(Gaikou_Gouzoku_Text_Draw, 4, 35);
    EXPECT_EQ(Colour(texts, 490, 118), "255,0,0");
    EXPECT_EQ(Cell(texts, 664, 118), Utf8("   1万石"));
    EXPECT_EQ(Colour(texts, 664, 118), "255,255,255");
    EXPECT_EQ(Colour(texts, 732, 118), "255,255,255");
    // Group 6 is the player's own, so its kokudaka takes the house colour 60,144,220.
    EXPECT_EQ(Colour(texts, 664, 134), "60,144,220");
    EXPECT_EQ(Colour(texts, 576, 134), "255,0,0");
}

// A bad id in a list (a house, a group or a title read from the work record) draws nothing for its
// row and goes to the debug hook; the next row is drawn as ever.
TEST_F(GaikouText, ABadIdInAListDrawsNothingForItsRow) {
    struct bad_case {
        const char* what;
        text_fn f;
        int8_t step;
        int8_t number;
        std::function<void()> set;
        const char* hook;  // the report of the bad id
        int reports;       // how often the row's drawing meets it
    };
    Fixture_Titles();
    // Gives title 1 a name so the row after the bad title id has text to draw.
    GaikouDialogTest::Name(kans_table[1].name, "左衛門佐");
    const bad_case cases[] = {
        {"house", Gaikou_Daimyouk_Text_Draw, 3, 5,
         [] {
             // 110 is the bad house id on row 0; kB on row 1 must still draw.
             siji_sagyou.province_list[0] = 110;
             siji_sagyou.province_list[1] = kB;
             siji_sagyou.province_count = 2;
         },
         "Gaikou_DaimyoukList_Draw", 1},
        {"group", Gaikou_Gouzoku_Text_Draw, 4, 35,
         [] {
             // The group row meets its bad id twice while drawing, which is why reports is 2 for
             // this case.
             siji_sagyou.castle_list2[0] = 1500;
             siji_sagyou.castle_list2[1] = kG;
             siji_sagyou.castle_count2 = 2;
         },
         "Gaikou_BushogNamae_Get", 2},
        {"title", Gaikou_Tyoutei_Text_Draw, 5, 48,
         [] {
             siji_sagyou.castle_list[0] = 300;
             siji_sagyou.castle_list[1] = 1;
             siji_sagyou.castle_count = 2;
         },
         "Gaikou_KansNamae_Get", 1},
    };
    // The cases share siji_sagyou; each set() writes only the list its own draw function reads.
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Declares the expected hook reports so they are not counted as failures; the count is
        // then checked against the value taken before, because hook calls add up across cases.
        Expect_Hook(c.hook, c.reports);
        const int before = Hook_Calls(c.hook);
        const auto texts = Draw(c.f, c.step, c.number);
        EXPECT_EQ(Hook_Calls(c.hook), before + c.reports);
        // Row 0 (y 118) must be empty and row 1 (y 134) drawn, showing that a bad id skips only
        // its own row.
        EXPECT_EQ(Cell(texts, 490, 118), "");
        EXPECT_NE(Cell(texts, 490, 134), "");
    }
}

// The general list: the head of the player's house and a general who takes no orders show "－";
// a member of a clan inside a house shows his group's loyalty grade.
TEST_F(GaikouText, GeneralListLoyalty) {
    Fixture_Group(7, BUSHOG_LORD, kA, 103);
    Fixture_General(103, kA, 7);
    // A group loyalty of 201 shows Ａ and 200 shows Ｂ, so the grade changes between those two
    // values.
    bushog_table[7].loyalty = 201;
    siji_sagyou.busyo_list[0] = Head_Of(kA);
    siji_sagyou.busyo_list[1] = 103;
    siji_sagyou.busyo_list[2] = kEnvoy;
    siji_sagyou.busyo_kazu = 3;
    // Grade 5 of a general outside any group shows Ｆ.
    busho_table[kEnvoy].grade_loyalty = 5;
    auto texts = Draw(Gaikou_Daimyouk_Text_Draw, 2, 5);
    EXPECT_EQ(Cell(texts, 764, 118), Utf8("－"));
    EXPECT_EQ(Cell(texts, 764, 134), Utf8("Ａ"));
    EXPECT_EQ(Cell(texts, 764, 150), Utf8("Ｆ"));
    bushog_table[7].loyalty = 200;
    texts = Draw(Gaikou_Daimyouk_Text_Draw, 2, 5);
    EXPECT_EQ(Cell(texts, 764, 134), Utf8("Ｂ"));
    // Setting Sirei() to 0 turns the envoy's cell into "－".
    Sirei() = 0;
    texts = Draw(Gaikou_Daimyouk_Text_Draw, 2, 5);
    EXPECT_EQ(Cell(texts, 764, 150), Utf8("－"));
}

// The fief change's figures: step 10's first is always 0, the second the direct kokudaka of the
// listed provinces; the main castle's prompt while none is chosen.
TEST_F(GaikouText, FiefChangeFiguresAndPrompts) {
    Fixture_Province(5, 50, 60);
    Fixture_Castle(50, 5, kA, Head_Of(kA));
    // The castle's 12345 appears in the second figure, right-aligned in a 12-character field
    // before 石; the first figure stays 0.
    siro_table[50].kokudaka = 12345;
    siji_sagyou.province_list[0] = 5;
    siji_sagyou.province_count = 1;
    siji_sagyou.target_house = kB;
    auto texts = Draw(Gaikou_Kunigae_Text_Draw, 10, 28);
    EXPECT_EQ(Cell(texts, 468, 492), "           0" + Utf8("石"));
    EXPECT_EQ(Cell(texts, 676, 492), "       12345" + Utf8("石"));
    EXPECT_NE(At(texts, 468, 510), nullptr);
    EXPECT_NE(At(texts, 676, 510), nullptr);
    EXPECT_EQ(Prompt(texts), Utf8("どの国にいたしますか？"));
    struct prompt_case {
        int16_t main_castle;
        uint8_t side;
        int granted;
        bool right_marked;
        int16_t third;
        const char* prompt;
    };
    const prompt_case prompts[] = {
        {-1, 1, 0, true, 0, "本城はどこにいたしますか？"},
        {50, 255, 1, false, 0, "追加する城を選択してください"},
        {50, 255, 2, false, 0, "追加または削除する城を選択してください"},
        {50, 255, 2, false, 1, "国替を実行いたしますか？"},
        {50, 0, 2, false, 1, "選択城を削除してもよろしいですか？"},
        {50, 1, 0, true, 0, "選択城を本城にいたしますか？"},
        {50, 1, 1, false, 0, "直轄城を選択し、追加してください"},
        {50, 1, 1, false, 1, "国替を実行いたしますか？"},
        {50, 1, 1, true, 1, "選択城を追加いたしますか？"},
    };
    // Each prompt case rewrites the same lists and clears the marks before setting row 0's mark,
    // so no mark from an earlier case carries over.
    for (const prompt_case& p : prompts) {
        SCOPED_TRACE(p.prompt);
        // A value_word of -1 means no main castle is chosen yet, which gives the "本城はどこに" prompt.
        siji_sagyou.value_word = p.main_castle;
        // A side of 255 selects a third set of prompts, besides sides 0 and 1.
        gamen_work.dialog_phase = p.side;
        siji_sagyou.castle_count2 = static_cast<int16_t>(p.granted);
        siji_sagyou.castle_list2[0] = 50;
        siji_sagyou.castle_list2[1] = 50;
        siji_sagyou.castle_list[0] = 50;
        siji_sagyou.castle_count = 1;
        siji_sagyou.target3 = p.third;
        Gaikou_Marks_Clear();
        siji_sagyou.gyou_sentaku[0] = p.right_marked ? 1 : 0;
        texts = Draw(Gaikou_Kunigae_Text_Draw, 11, 28);
        EXPECT_EQ(Prompt(texts), Utf8(p.prompt));
        // In every listed case the Yes/No buttons follow target3: shown for the 1 rows and hidden
        // for the others, including the "本城にいたしますか" question.
        EXPECT_EQ(hai_iie_flag, p.third);
    }
}

}  // namespace
