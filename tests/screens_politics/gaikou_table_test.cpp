// The diplomacy screen's tables: its hit rectangles on the screen, every menu cell a command with
// its kind, and every line it can draw valid CP932 that a line can show.
#include <set>

#include "core/debug_hook.h"
#include "core/kans.h"
#include "screens_politics/gaikou_fixture.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_teian.h"
#include "screens_politics/gaikou_text.h"

namespace {

TEST(GaikouTables, EveryHitRectangleLiesOnTheScreen) {
    for (const gaikou_hit_entry& e : Gaikou_Hit_Rects()) {
        SCOPED_TRACE(e.name);
        EXPECT_GE(e.rect.left, 0);
        EXPECT_GE(e.rect.top, 0);
        EXPECT_LT(e.rect.right, 800);
        EXPECT_LT(e.rect.bottom, 600);
        EXPECT_LE(e.rect.left, e.rect.right);
        EXPECT_LE(e.rect.top, e.rect.bottom);
    }
}

// Every cell of the diplomacy menus, the nine relation submenus of the houses menu included, opens
// a command 1 to 53 of a target kind; together they open every command once.
TEST_F(GaikouDialogTest, EveryMenuCellOpensACommandOfItsKind) {
    struct cell {
        int8_t group;
        int8_t item;
    };
    std::vector<cell> cells;
    for (int8_t item = 9; item <= 42; ++item)
        cells.push_back({0, item});
    const siji_bar_row& bar = *Siji_Bar_Get(GAME_STATE_GAIKOU);
    for (int8_t g = 1; g <= 5; ++g) {
        for (int8_t item = 0; item < bar.item_count[g]; ++item)
            cells.push_back({g, item});
    }
    std::set<int> opened;
    for (const cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.item));
        siji_sentaku.dialog_open = 0;
        sys_joutai.meirei_bangou = 0;
        Open(c.group, c.item);
        const int n = sys_joutai.meirei_bangou;
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, n);
        EXPECT_NE(Gaikou_Taisyou_Get(n), GAIKOU_TAISYOU_NASI) << n;
        EXPECT_TRUE(opened.insert(n).second) << "opened twice: " << n;
    }
    EXPECT_EQ(opened.size(), 53u);
    EXPECT_EQ(*opened.begin(), 1);
    EXPECT_EQ(*opened.rbegin(), 53);
}

// Every kind of act the computer houses may post has a panel, a notice or news, or ends at once.
TEST(GaikouTables, EveryProposalKindIsShown) {
    const std::set<int> questions = {1, 2, 5, 10, 25, 28, 49, 101, 103, 106};
    const std::set<int> notices = {21, 54, 100, 102, 105};
    const std::set<int> news = {1, 2, 5, 10, 21, 25, 35, 37, 38, 40, 52, 101, 102, 103, 105, 106};
    for (int kind = -128; kind < 128; ++kind) {
        const teian_kind_row* row = Gaikou_TeianKind_Get(kind);
        if (row == nullptr)
            continue;
        const bool question = row->panel == teian_panel::Question || row->panel == teian_panel::Wagi ||
                              row->panel == teian_panel::Kunigae;
        EXPECT_EQ(question, questions.count(kind) == 1) << kind;
        EXPECT_EQ(row->panel == teian_panel::Notice, notices.count(kind) == 1) << kind;
        EXPECT_EQ(row->news_line, news.count(kind) == 1) << kind;
    }
    for (int kind : questions)
        EXPECT_NE(Gaikou_TeianKind_Get(kind), nullptr) << kind;
    for (int kind : news)
        EXPECT_NE(Gaikou_TeianKind_Get(kind), nullptr) << kind;
}

// The longest names every field can hold, in double-byte characters.
template <size_t N>
void Full(char (&field)[N]) {
    for (size_t i = 0; i + 1 < N; i += 2) {
        field[i] = static_cast<char>(0x88);
        field[i + 1] = static_cast<char>(0x9F);
    }
}

class GaikouWorstCase : public GaikouDialogTest {
protected:
    void SetUp() override {
        GaikouDialogTest::SetUp();
        Fixture_Titles();
        Gaikou_House(DAIMYOUK_JISYA);
        Gaikou_House(DAIMYOUK_SYOUGUN);
        for (int8_t h : {kA, kB, int8_t{DAIMYOUK_JISYA}, int8_t{DAIMYOUK_SYOUGUN}})
            Full(daimyouk_table[h].name);
        for (int16_t g : {Head_Of(kA), kEnvoy, Head_Of(kB), Head_Of(DAIMYOUK_SYOUGUN)}) {
            Full(busho_table[g].family_name);
            Full(busho_table[g].given_name);
        }
        Full(bushog_table[kG].name);
        for (kans& k : kans_table)
            Full(k.name);
        Full(kuni_table[Province_Of(kA)].name);
        Full(siro_table[Castle_Of(kA)].name);
        // Lists of one row each, with the largest figures.
        siji_sagyou.province_list[0] = kB;
        siji_sagyou.province_count = 1;
        siji_sagyou.castle_list[0] = Castle_Of(kA);
        siji_sagyou.castle_list2[0] = kG;
        siji_sagyou.castle_count = 1;
        siji_sagyou.castle_count2 = 1;
        siji_sagyou.target_house = kB;
        siji_sagyou.province_columns[0][0] = static_cast<uint8_t>(kB);
        siji_sagyou.cp_cost = 255;
        gamen_work.slider_amount = 0x80000000u;
        siji_sagyou.gyou_sentaku[0] = 1;
        daimyouk_table[kB].kokudaka_shown = INT32_MAX;
        bushog_table[kG].money = INT32_MAX;
    }
};

// Every line and cell the diplomacy screen draws, with the longest names and figures, is valid
// CP932 and short enough to be drawn whole (a longer one goes to the debug hook).
TEST_F(GaikouWorstCase, EveryLineFitsAndIsValid) {
    using text_fn = void (*)(int8_t, int8_t, uint8_t);
    const std::pair<int, text_fn> functions[] = {
        {1, Gaikou_Daimyouk_Text_Draw}, {28, Gaikou_Kunigae_Text_Draw}, {35, Gaikou_Gouzoku_Text_Draw},
        {39, Gaikou_Tozama_Text_Draw},  {42, Gaikou_Jiin_Text_Draw},    {47, Gaikou_Tyoutei_Text_Draw},
        {51, Gaikou_Bakufu_Text_Draw},
    };
    const unsigned before = Debug_Hook_Count();
    int lines = 0;
    const auto check = [&lines](const std::vector<drawn_text>& texts) {
        for (const drawn_text& t : texts) {
            ++lines;
            EXPECT_EQ(t.text.find("\xEF\xBF\xBD"), std::string::npos) << t.text;
            EXPECT_LE(plat::utf8_to_cp932(t.text).size(), 127u) << t.text;
        }
    };
    for (int n = 1; n <= 53; ++n) {
        text_fn f = nullptr;
        for (const auto& [first, fn] : functions) {
            if (n >= first)
                f = fn;
        }
        if (n == 28)
            f = Gaikou_Kunigae_Text_Draw;
        else if (n > 28 && n < 35)
            f = Gaikou_Daimyouk_Text_Draw;
        sys_joutai.meirei_bangou = static_cast<int8_t>(n);
        for (int8_t step = 0; step <= 12; ++step) {
            for (uint8_t side : {uint8_t{0}, uint8_t{1}, uint8_t{255}}) {
                gamen_work.dialog_phase = side;
                for (int16_t answer : {int16_t{0}, int16_t{1}, int16_t{2}, int16_t{3}}) {
                    siji_sagyou.target2 = answer;
                    siji_sagyou.target_house = n == 48 ? int8_t{92} : kB;
                    check(Texts([&] {
                        Moji_Byouga_Begin();
                        f(step, static_cast<int8_t>(n), 0);
                        Moji_Byouga_End();
                    }));
                }
            }
        }
    }
    // The announcements: every kind at every step, as a panel and as news.
    for (int kind : {1, 2, 5, 10, 21, 25, 28, 35, 37, 38, 40, 49, 52, 54, 100, 101, 102, 103, 105, 106}) {
        sys_joutai.partner_house = kB;
        sys_joutai.acting_house = kA;
        for (int8_t step = 0; step <= 3; ++step) {
            for (uint32_t peace : {0u, 1u, 2u, 3u}) {
                gamen_work.slider_max = peace;
                for (int16_t answer : {int16_t{0}, int16_t{1}}) {
                    siji_sagyou.target2 = answer;
                    check(Texts([&] { Gaikou_Teian_Text(static_cast<int8_t>(kind), step); }));
                }
            }
        }
        sys_joutai.acting_house = kB;
        check(Texts([&] { Gaikou_Sirase_Text(static_cast<int8_t>(kind)); }));
    }
    EXPECT_EQ(Debug_Hook_Count(), before);
    EXPECT_GT(lines, 1000);
}

}  // namespace
