// The texts of the update phase's questions, formatted once per question, and the lists of the
// title grant's choice windows.
#include "flow/mes_youkyuu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "support/fixture_world.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

// The fill every picture starts from, the drawn one and the expected one alike, so the two compare
// equal only when their text matches.
constexpr uint16_t kBackground = 0x2104;

// Clears the whole fixed-width field before copying, so a shorter name leaves none of a longer
// one's bytes behind; the zeros left after the name end it, since the name's own terminator is not
// copied.
void Name_Set(char* field, size_t width, const char* name) {
    std::memset(field, 0, width);
    std::memcpy(field, name, std::strlen(name));
}

class MesYoukyuuTest : public ::testing::Test {
protected:
    // World runs after Fixture_World_Reset, so the reset cannot wipe the houses, generals and
    // castles it sets.
    void SetUp() override {
        plat::headless::reset();
        Fixture_World_Reset();
        plat::set_data_root(folder_.path());
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        Font_All_Create();
        World();
    }
    // Static, so the question test can rebuild this world for each case after its own reset. The
    // raw ids in kYoukyuu refer to this world: house 1, generals 10 to 14 and clan 3.
    static void World() {
        sys_joutai.player_house = kPlayer;
        // The player's house and its head, a clan of two with two castles, a masterless general.
        Name_Set(Fixture_House(kPlayer, kHead, -1).name, DAIMYOUK_NAME_LEN, "武田");
        General(kHead, kPlayer, "武田", "信玄");
        General(kVassal, kPlayer, "馬場", "信房");
        General(kLeader, kPlayer, "穴山", "信君").group = kClan;
        General(kMember, kPlayer, "穴山", "勝千代").group = kClan;
        Fixture_Group(kClan, 2, kPlayer, kLeader);
        Fixture_Castle(40, 0, kPlayer, kLeader, kClan).kokudaka = 12345;
        Fixture_Castle(41, 0, kPlayer, kMember, kClan).kokudaka = 20000;
        Name_Set(siro_table[40].name, SIRO_NAME_LEN, "躑躅ヶ崎");
        busho& r = General(kRonin, -1, "真田", "幸村");
        r.valour = 87;
        r.grade_valour = 255;
        r.grade_leadership = 1;
        r.strategy = 123;
        r.grade_strategy = 255;
        r.grade_politics = 5;
        r.stipend = 3000;
        r.grade_loyalty = 2;
        // A one-entry castle list with castle 40 chosen. The castle gift question names this
        // castle, so renaming castle 40 changes that question's text.
        siji_sagyou.castle_list[0] = 40;
        siji_sagyou.castle_count = 1;
        siji_sagyou.chosen_castle = 0;
    }
    // Each font handle is deleted and zeroed, so the next SetUp starts with none. The registry
    // reset then clears the tables the fixture filled.
    void TearDown() override {
        for (uint32_t& font : sys_joutai.font) {
            plat::delete_font(font);
            font = 0;
        }
        plat::delete_font(tate_font);
        tate_font = 0;
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        Table_Registry_ResetAll();
    }

    // Returns the general so that callers can go on to set its group, grades or stipend.
    static busho& General(int16_t id, int8_t house, const char* family, const char* given) {
        busho& b = Fixture_General(id, house);
        Name_Set(b.family_name, BUSHO_NAME_LEN, family);
        Name_Set(b.given_name, BUSHO_NAME_LEN, given);
        return b;
    }

    // The back buffer is filled before drawing and cropped to the 800 by 600 area afterwards, so
    // both sides of a comparison cover the same pixels and no earlier drawing carries over.
    template <typename Draw>
    static std::unique_ptr<plat::Surface> Picture(Draw draw) {
        plat::back_buffer().fill(kBackground);
        draw();
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
    // One text draw. The defaults are font 1 in white, as the message line uses; the list tests
    // pass font 2, and for the pointed row they pass 255, 0, 0.
    struct line {
        std::string text;
        int x;
        int y;
        int font = 1;
        int red = 255;
        int green = 255;
        int blue = 255;
    };
    // Draws every line between one begin and end pair, in list order.
    static std::unique_ptr<plat::Surface> Lines(const std::vector<line>& lines) {
        return Picture([&] {
            Moji_Byouga_Begin();
            for (const line& l : lines)
                Moji_Text_Out(l.text.c_str(), l.x, l.y, l.font, l.red, l.green, l.blue);
            Moji_Byouga_End();
        });
    }
    // The message line as the question shows it.
    static std::unique_ptr<plat::Surface> Message(const std::string& text) { return Lines({{text, 6, 580}}); }

    // The fixture's house, general and clan numbers. kYoukyuu writes them as raw numbers: 10 is
    // the head, 13 the vassal, 12 the ronin and 14 the clan member.
    static constexpr int8_t kPlayer = 1;
    static constexpr int16_t kHead = 10;
    static constexpr int16_t kVassal = 13;
    static constexpr int16_t kLeader = 11;
    static constexpr int16_t kMember = 14;
    static constexpr int16_t kRonin = 12;
    static constexpr int16_t kClan = 3;

    // The data root for the test's lifetime.
    plat_test::TempFolder folder_;
};

// kind picks the question. id is a general, a house or a clan, depending on kind, and value is an
// amount or a variant. For example, kind 15 gives three texts for values 3, 4 and 0.
struct youkyuu_case {
    int kind;
    int16_t id;
    int32_t value;
    const char* text;
};
// Rows that share a kind show each variant. Kind 6 with the member and value 3 names the clan's
// leader first, while the vassal with value 1 does not. Kind 10 with the head's id gives 殿ご自身 in
// place of a name.
const youkyuu_case kYoukyuu[] = {
    {0, 10, 5000,
     "武田 信玄が、不作のため援助を求めております　5000 貫必要との事ですが、いかがいたしますか？"},
    {1, 1, 0, "武田家と、交戦状態の食い違いが発生しています　軍事同盟を破棄いたしますか？"},
    {2, 3, 0, "独立豪族の穴山 信君が、当家の家臣になりたいと申しております　登用しますか？"},
    {3, 13, 0, "馬場 信房が、隠居を申し出ております　引き止めますか？"},
    {4, 13, 2000, "馬場 信房の隠居を止めるには、2000石ほどの加増が必要です"},
    {5, 12, 0, "名は真田 幸村。武勇８ 統率力Ｂ 知謀12 政治力Ｆ 俸禄3000 忠誠Ｃ　登用しますか？"},
    {6, 14, 3, "穴山 信君の一族の穴山 勝千代が、敵に内応しております"},
    {6, 13, 1, "馬場 信房が、敵に内応しております"},
    {7, 0, 0, "将軍家から使者が参りました　当家を頼りにしたいと申しておりますが、いかがいたしますか？"},
    {8, 0, 0, "朝廷から使者が参りました　献金をして、官職を手に入れる機会ですが此度は、どういたしますか？"},
    {10, 13, 2, "馬場 信房に、関白の官職を授けます"},
    {10, 10, 0, "殿ご自身が、征夷大将軍に就任なさいます"},
    {11, 14, 0, "穴山 信君の一族の勢力は、以下のとおりです　武将 2人　城 2城　石高 33000石"},
    {15, 14, 3, "敵とみなして穴山 信君の一族を討伐いたしますか？"},
    {15, 13, 4, "馬場 信房は詫びをいれておりますが、討伐なさいますか？"},
    {15, 13, 0, "敵とみなして討伐いたしますか？"},
    {14, 0, 0, "当家に仕官を申し出ている者がおります"},
};

TEST_F(MesYoukyuuTest, EachQuestionIsFormattedOnceWithTheNamesOfItsFirstFrame) {
    for (const youkyuu_case& c : kYoukyuu) {
        SCOPED_TRACE(c.text);
        // A fresh world; the fonts the display drew with are kept.
        uint32_t fonts[kUiFontCount];
        // Fixture_World_Reset overwrites the font handles, so they are copied back. Drawing keeps
        // its fonts, and TearDown can still delete them.
        std::memcpy(fonts, sys_joutai.font, sizeof fonts);
        Fixture_World_Reset();
        std::memcpy(sys_joutai.font, fonts, sizeof fonts);
        World();
        // Setting the flag asks for the text to be formatted. The display clears it, so the second
        // display below must reuse the text made here.
        mes_format_flag = 1;
        const auto first = Picture([&] { Mes_Youkyuu_Disp(c.kind, c.id, c.value); });
        EXPECT_TRUE(Same_Pixels(*first, *Message(c.text)));
        EXPECT_EQ(mes_format_flag, 0);
        // The names change; the question keeps its text.
        for (busho& b : busho_table)
            Name_Set(b.family_name, BUSHO_NAME_LEN, "北条");
        // The house's name changes too, since kind 1 names a house.
        Name_Set(daimyouk_table[kPlayer].name, DAIMYOUK_NAME_LEN, "北条");
        const auto later = Picture([&] { Mes_Youkyuu_Disp(c.kind, c.id, c.value); });
        EXPECT_TRUE(Same_Pixels(*later, *Message(c.text)));
    }
}

// Kind 13 is drawn first with the old castle name. The picture taken after the rename must show
// the new name, so the text is rebuilt each frame whatever the flag holds.
TEST_F(MesYoukyuuTest, TheCastleGiftAndTheThreeButtonsAreFormattedEveryFrame) {
    mes_format_flag = 1;
    Mes_Youkyuu_Disp(13, 0, 0);
    Name_Set(siro_table[40].name, SIRO_NAME_LEN, "小田原");
    const auto gift = Picture([] { Mes_Youkyuu_Disp(13, 0, 0); });
    EXPECT_TRUE(Same_Pixels(*gift, *Message("小田原城を寄進いたしますか？")));
    // The three-button window writes no message but its centred title.
    mes_format_flag = 0;
    // Kind 12 is drawn with the flag clear and shows only its title at 330, 281; no message line
    // is drawn.
    const auto title = Picture([] { Mes_Youkyuu_Disp(12, 0, 0); });
    EXPECT_TRUE(Same_Pixels(*title, *Lines({{"いかがいたしますか？", 330, 281}})));
}

// Provinces 11 to 18 make eight rows. Row i sits at y = 118 + 16i, so row 1 is at 134 and row 7 at
// 230; names are at x 490 and prices at x 605.
TEST_F(MesYoukyuuTest, TheRankListPricesItsClasses) {
    for (int i = 0; i < 8; ++i)
        siji_sagyou.province_list[i] = static_cast<int8_t>(11 + i);
    siji_sagyou.province_count = 8;
    // Row 1 is pointed at, so it alone is drawn in red.
    mes_pointed_item = 1;
    const char* names[] = {"正五位上", "正五位下", "従五位上", "従五位下",
                           "正六位上", "正六位下", "従六位上", "従六位下"};
    // Prices are padded to four characters, so 400 is drawn as " 400".
    const char* prices[] = {"1750", "1500", "1250", "1000", " 400", " 300", " 200", " 100"};
    std::vector<line> expected;
    for (int i = 0; i < 8; ++i) {
        const int green_blue = i == 1 ? 0 : 255;  // the pointed row in red
        expected.push_back({names[i], 490, 118 + 16 * i, 2, 255, green_blue, green_blue});
        expected.push_back({prices[i], 605, 118 + 16 * i, 2, 255, green_blue, green_blue});
    }
    expected.push_back({"授ける官職の位を選択して下さい", 6, 580});
    const auto drawn = Picture([] { Mes_KenjouKansyoku_Disp(3, 1); });
    EXPECT_TRUE(Same_Pixels(*drawn, *Lines(expected)));
}

TEST_F(MesYoukyuuTest, TheGeneralListShowsAgeGradesLevelAndTitle) {
    siji_sagyou.busyo_list[0] = kHead;
    siji_sagyou.busyo_list[1] = kVassal;
    siji_sagyou.busyo_kazu = 2;
    busho& head = busho_table[kHead];
    head.grade_valour = 0;
    head.grade_leadership = 1;
    head.grade_strategy = 2;
    head.politics = 95;
    head.rank = 7;
    head.court_title = 2;
    busho_table[kVassal].rank = 3;
    // With no row pointed at, every row is drawn in the default white.
    mes_pointed_item = -1;
    // Age counts the starting year as one: a general born in the fixture's year shows 1.
    const int age = FIXTURE_YEAR - head.birth_year + 1;
    std::vector<line> expected = {
        {"武田信玄", 490, 118, 2},
        {std::to_string(age), 600, 118, 2},
        {"Ａ", 618, 118, 2},
        {"Ｂ", 636, 118, 2},
        {"Ｃ", 654, 118, 2},
        {" 9", 672, 118, 2},
        {" 7", 690, 118, 2},
        {"関白", 715, 118, 2},
        {"馬場信房", 490, 134, 2},
        {std::to_string(age), 600, 134, 2},
        {" 0", 618, 134, 2},
        {" 0", 636, 134, 2},
        {" 0", 654, 134, 2},
        {" 0", 672, 134, 2},
        {" 3", 690, 134, 2},
        {"なし", 715, 134, 2},
        {"官職を授ける武将を選択して下さい", 6, 580},
    };
    // Kind 2 lists the generals of busho_list in order. Court title 2 is drawn as 関白, the same
    // title kind 10 grants with value 2.
    const auto drawn = Picture([] { Mes_KenjouKansyoku_Disp(2, 1); });
    EXPECT_TRUE(Same_Pixels(*drawn, *Lines(expected)));
}

}  // namespace
