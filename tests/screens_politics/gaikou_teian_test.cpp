// The computer houses' acts on the diplomacy screen: the posting, the peace panel, the questions
// and notices to the player, the fief change's pages and the news of other houses.
#include "screens_politics/gaikou_teian.h"

#include <cstring>
#include <functional>

#include "ai_phase/gaikou_map.h"
#include "flow/turn_loop.h"
#include "screens_politics/gaikou_fixture.h"
#include "screens_politics/gaikou_namae.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kH = kB;  // the proposing house
constexpr int8_t kOther = 3;

class GaikouTeian : public GaikouDialogTest {
protected:
    void SetUp() override {
        GaikouDialogTest::SetUp();
        Gaikou_House(kOther);
        Gaikou_House(DAIMYOUK_JISYA);
        // Once a posting is closed the proposing house plays on with its diplomacy turn: its
        // planning block as the planning leaves it with nothing planned and no shares.
        for (const int8_t h : {kH, kA, kOther})
            Fixture_Keikaku(h, 0);
        gaikou_calls.gaikou_kaitou_kakuritu = [](int rule, int8_t a, int8_t b) {
            Calls().push_back({'k', rule * 10000 + a * 100 + b});
            return Agrees();
        };
    }
    static int& Agrees() {
        static int agrees = 1;
        return agrees;
    }

    // H acts and posts the kind to the target, a house.
    static void Post(int8_t kind, int8_t target = kA) {
        sys_joutai.acting_house = kH;
        sys_joutai.computer_turn = 1;
        sys_joutai.sub_state = kind;
        siji_sagyou.castle_count2 = 1;
        siji_sagyou.castle_list2[0] = kG;
        Gaikou_TeianHyouji_Set(kH, target);
    }
    static bool Ended() {
        return sys_joutai.partner_house == -1 && sys_joutai.acting_house == kH && sys_joutai.turn_hold == 0 &&
               sys_joutai.computer_turn == 1 && siji_sentaku.dialog_open == 0 && siji_sagyou.siji_step == 0;
    }
    static std::string Line() {
        return Prompt(Texts([] { Gaikou_Gamen_Draw(); }));
    }
    static std::string Name_Of(int8_t house) {
        return std::string(plat::cp932_to_utf8(
            std::string(daimyouk_table[house].name, strnlen(daimyouk_table[house].name, 10))));
    }
    static bool Blitted(const std::string& what) {
        for (const std::string& line : plat::headless::call_log()) {
            if (line == what)
                return true;
        }
        return false;
    }
    template <typename Draw>
    static void Blits(Draw draw) {
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
        draw();
        plat::headless::log_blits(false);
    }
};

TEST_F(GaikouTeian, PostingAnActHoldsTheTurn) {
    struct posting {
        int16_t castles_given;
        int8_t acting;
    };
    for (const posting p : {posting{1, kA}, posting{0, -1}}) {
        sys_joutai.acting_house = kH;
        sys_joutai.computer_turn = 1;
        sys_joutai.turn_hold = 0;
        siji_sagyou.siji_step = 5;
        siji_sentaku.dialog_open = 0;
        siji_sagyou.castle_count2 = p.castles_given;
        Gaikou_TeianHyouji_Set(kH, kA);
        EXPECT_EQ(sys_joutai.partner_house, kH);
        EXPECT_EQ(sys_joutai.acting_house, p.acting);
        EXPECT_EQ(sys_joutai.computer_turn, 0);
        EXPECT_EQ(sys_joutai.turn_hold, 1);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
    }
}

// A peace offer answered with the marriage demand, which H accepts: the panel, the demand for 10
// seconds, H's weighing, the outcome for another 10, then H's turn goes on.
TEST_F(GaikouTeian, PeaceOfferWithAMarriageDemand) {
    gamen_work.slider_amount = 1;
    Post(TEIAN_WAGI);
    Blits([] { Gaikou_Gamen_Draw(); });
    EXPECT_TRUE(Blitted("blit surface8 0,268,320,372 -> back 240,262"));
    EXPECT_TRUE(Blitted("blit surface8 0,340,320,372 -> back 240,350"));
    EXPECT_TRUE(Blitted("blit surface10 672,48,768,72 -> back 290,325"));
    EXPECT_TRUE(Blitted("blit surface10 96,72,192,96 -> back 420,325"));
    EXPECT_TRUE(Blitted("blit surface10 192,72,288,96 -> back 290,355"));
    EXPECT_TRUE(Blitted("blit surface10 0,72,96,96 -> back 420,355"));
    EXPECT_EQ(Line(), Name_Of(kH) + Utf8("家が当家に和議を申し込んで参りました"));
    Press(330, 365);
    EXPECT_EQ(gamen_work.button_pressed[0], 1);
    Release(330, 365);
    EXPECT_EQ(gamen_work.slider_max, 2u);
    EXPECT_EQ(siji_sagyou.target2, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    Frame();
    EXPECT_EQ(Line(), Utf8("では、") + Name_Of(kH) + Utf8("家に婚姻を申し入れます"));
    Wait_Ms(10001);
    Calls_Take();
    Frame();
    EXPECT_EQ(Calls_Take(), (std::vector<gaikou_call>{{'k', 3 * 10000 + kH * 100 + kA}}));
    EXPECT_EQ(siji_sagyou.target2, 3);
    EXPECT_EQ(siji_sagyou.siji_step, 2);
    EXPECT_EQ(Line(), Name_Of(kH) + Utf8("家が当家との婚姻を受諾しました　これで、") + Name_Of(kH) +
                          Utf8("家との間に、和議が結ばれました"));
    EXPECT_EQ(Teban_Phase_Run(GAME_STATE_GAIKOU, kH), 0);
    Frame();
    Wait_Ms(10001);
    Frame();
    EXPECT_TRUE(Ended());
    EXPECT_EQ(siji_sentaku.button_held, 0);
    // The house-turn loop calls H's diplomacy again.
    EXPECT_EQ(Teban_Phase_Run(GAME_STATE_GAIKOU, kH), 1);
}

TEST_F(GaikouTeian, WithoutTheMarriageFlagItsButtonIsInactive) {
    gamen_work.slider_amount = 0;
    Post(TEIAN_WAGI);
    Blits([] { Gaikou_Gamen_Draw(); });
    EXPECT_TRUE(Blitted("blit surface10 192,472,288,496 -> back 290,355"));
    click_oto_flag = 0;
    Press(330, 365);
    // The inactive button still answers the press with its sound (kept as the game has it).
    EXPECT_EQ(click_oto_flag, 1);
    Release(330, 365);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    // A refusal is shown for 10 seconds and ends the proposal without H's weighing.
    Click(460, 365);
    EXPECT_EQ(gamen_work.slider_max, 3u);
    Frame();
    Wait_Ms(10001);
    Calls_Take();
    Frame();
    EXPECT_EQ(Count('k'), 0);
    EXPECT_TRUE(Ended());
}

struct question_case {
    int8_t kind;
    bool yes;
    const char* line;  // the answer line; "%" stands for H's name
};

std::string Expand(const char* line, const std::string& name) {
    std::string out = plat::cp932_to_utf8(line);
    const size_t at = out.find('%');
    if (at != std::string::npos)
        out.replace(at, 1, name);
    return out;
}

class GaikouQuestion : public GaikouTeian, public ::testing::WithParamInterface<question_case> {};

TEST_P(GaikouQuestion, AnswersWithYesOrNo) {
    const question_case& c = GetParam();
    Post(c.kind);
    Frame();
    // Every question shows its buttons, whether the player's house has acted or not.
    EXPECT_EQ(hai_iie_flag, 1);
    if (c.yes)
        Click_Yes();
    else
        Click_No();
    EXPECT_EQ(siji_sagyou.target2, c.yes ? 1 : 0);
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    // The answer line's first frame starts its 2 seconds.
    EXPECT_EQ(Line(), Expand(c.line, Name_Of(kH)));
    EXPECT_EQ(hai_iie_flag, 0);
    Wait_Ms(1990);
    Gaikou_Gamen_Draw();
    EXPECT_FALSE(Ended());
    Wait_Ms(20);
    Gaikou_Gamen_Draw();
    EXPECT_TRUE(Ended());
}

const question_case kQuestions[] = {
    {TEIAN_SOUWAGI, true, "それでは総和睦に賛成いたします"},
    {TEIAN_SOUWAGI, false, "和睦は成立しませんでした　他の大名家との関係が悪化しました"},
    {TEIAN_HUSEN, true, "では、%家と不戦同盟を結びます"},
    {TEIAN_HUSEN, false, "%家との関係が悪化しました"},
    {TEIAN_DOUMEI, true, "では、%家と軍事同盟を結びます"},
    {TEIAN_SINJUU, true, "では、%家に臣従いたします"},
    {TEIAN_TEISEN, true, "%家と停戦致しました"},
    {TEIAN_TEISEN, false, "%家との停戦を拒否しました"},
    {TEIAN_KONIN, true, "%家と婚姻いたします"},
    {TEIAN_KONIN, false, "%家との関係が悪化しました"},
    {TEIAN_JUUZOKU, true, "では、%家に従属いたします"},
    {TEIAN_SINJUU2, false, "%家との関係が悪化しました"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, GaikouQuestion, ::testing::ValuesIn(kQuestions),
                         [](const ::testing::TestParamInfo<question_case>& info) {
                             return "kind" + std::to_string(info.param.kind) +
                                    (info.param.yes ? "_yes" : "_no");
                         });

// A release on Yes answers even when the press fell elsewhere (kept as the game has it).
TEST_F(GaikouTeian, AReleaseOnYesAnswersWithoutAPressOnIt) {
    Post(TEIAN_HUSEN);
    Press(400, 300);
    Release(755, 587);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(siji_sagyou.siji_step, 1);
}

TEST_F(GaikouTeian, NoticesEndAfterTwoSecondsOrAtOnceOnAClick) {
    const std::pair<int8_t, const char*> notices[] = {
        {TEIAN_DOKURITU, "%家は当家から独立しました"},
        {TEIAN_SISYA, "%家から使者が参りました"},
        {TEIAN_DOUMEI_KAISYOU, "%家が当家との同盟関係を放棄してきました"},
        {TEIAN_JUUZOKU_KAISYOU, "%家が当家との従属関係を断ってきました"},
        {TEIAN_JIIN_WAGI, nullptr},
    };
    for (const auto& [kind, line] : notices) {
        SCOPED_TRACE(kind);
        Post(kind);
        if (line != nullptr) {
            EXPECT_EQ(Line(), Expand(line, Name_Of(kH)));
        } else {
            gaikou_namae jiin;
            Gaikou_JiinNamae_Get(jiin);
            EXPECT_EQ(Line(), Utf8("当家は朝廷の介入で") + Utf8(jiin) + Utf8("と和議を結びました"));
        }
        Wait_Ms(2001);
        Frame();
        EXPECT_TRUE(Ended());
        Post(kind);
        Frame();
        Click_Yes();
        Frame();
        EXPECT_TRUE(Ended());
    }
}

// The overlord's fief change: each page first for 2 seconds without its castles, then with them
// until Yes turns it; the question; the answer line for 2 seconds.
TEST_F(GaikouTeian, FiefChangeOrderedByTheOverlord) {
    siji_sagyou.castle_list[0] = Castle_Of(kA);
    siji_sagyou.castle_count = 1;
    siji_sagyou.castle_top = 0;
    siji_sagyou.castle_top2 = 0;
    Post(TEIAN_KUNIGAE);
    siji_sagyou.castle_list2[0] = Castle_Of(kH);
    siji_sagyou.castle_count2 = 1;
    gaikou_namae a;
    gaikou_namae h;
    Gaikou_SiroNamae_Get(Castle_Of(kA), a);
    Gaikou_SiroNamae_Get(Castle_Of(kH), h);
    const auto has = [](const std::vector<drawn_text>& texts, const std::string& text) {
        for (const drawn_text& t : texts) {
            if (t.text == text)
                return true;
        }
        return false;
    };
    for (int8_t page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const std::string castle = Utf8(page == 0 ? a : h);
        auto texts = Texts([] { Frame(); });
        EXPECT_FALSE(has(texts, castle));
        EXPECT_EQ(gamen_work.dialog_phase, 0);
        Wait_Ms(2001);
        Frame();
        EXPECT_EQ(gamen_work.dialog_phase, 1);
        texts = Texts([] { Frame(); });
        EXPECT_TRUE(has(texts, castle));
        Click_Yes();
        EXPECT_EQ(siji_sagyou.siji_step, page + 1);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
    }
    Blits([] { Gaikou_Gamen_Draw(); });
    EXPECT_TRUE(Blitted("blit surface3 510,0,750,96 -> back 280,252 keyed"));
    EXPECT_TRUE(Blitted("blit surface3 511,104,575,136 -> back 330,310"));
    Press(755, 587);
    Blits([] { Gaikou_Gamen_Draw(); });
    EXPECT_TRUE(Blitted("blit surface3 575,104,639,136 -> back 330,310"));
    Release(755, 587);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(siji_sagyou.siji_step, 3);
    EXPECT_EQ(Line(), Utf8("では、国替を行います"));
    Frame();
    Wait_Ms(2001);
    Frame();
    EXPECT_TRUE(Ended());
}

// A click in the first two seconds of the first page moves on with the answer set, and the second
// page's first part ends when the first page's would have.
TEST_F(GaikouTeian, FiefChangeClickedInItsFirstSeconds) {
    Post(TEIAN_KUNIGAE);
    Frame();
    Click_Yes();
    EXPECT_EQ(siji_sagyou.siji_step, 1);
    EXPECT_EQ(siji_sagyou.target2, 1);
    Wait_Ms(2001 - 32);
    Frame();
    EXPECT_EQ(gamen_work.dialog_phase, 1);
}

struct news_case {
    int8_t kind;
    const char* line;  // "" none; "A" and "B" stand for the proposer and the shown house
};

class GaikouNews : public GaikouTeian, public ::testing::WithParamInterface<news_case> {};

TEST_P(GaikouNews, ShowsItsLineForTenSeconds) {
    const news_case& c = GetParam();
    Post(c.kind, kOther);
    std::string want = plat::cp932_to_utf8(c.line);
    for (const auto& [mark, house] : {std::pair{'A', kH}, std::pair{'B', kOther}}) {
        const size_t at = want.find(mark);
        if (at != std::string::npos)
            want.replace(at, 1, Name_Of(house));
    }
    // The first frame of the news starts its 10 seconds.
    EXPECT_EQ(Line(), want);
    Wait_Ms(9990);
    Gaikou_Gamen_Draw();
    EXPECT_FALSE(Ended());
    Wait_Ms(20);
    Gaikou_Gamen_Draw();
    EXPECT_EQ(sys_joutai.partner_house, -1);
    EXPECT_EQ(sys_joutai.acting_house, kH);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
}

const news_case kNews[] = {
    {TEIAN_HUSEN, "A家とB家は不戦同盟を結びました"},
    {TEIAN_DOKURITU, "B家がA家から独立しました"},
    {TEIAN_JUUZOKU, "B家がA家の従属となりました"},
    {TEIAN_TEISEN, ""},
    {TEIAN_JIIN_WAGI, ""},
    {TEIAN_SISYA, ""},
    {TEIAN_KUNIGAE, ""},
};
INSTANTIATE_TEST_SUITE_P(Kinds, GaikouNews, ::testing::ValuesIn(kNews),
                         [](const ::testing::TestParamInfo<news_case>& info) {
                             return "kind" + std::to_string(info.param.kind);
                         });

TEST_F(GaikouTeian, AKindTheScreenDoesNotKnowEndsAtOnce) {
    for (int8_t target : {kA, kOther}) {
        Post(7, target);
        Frame();
        EXPECT_EQ(sys_joutai.partner_house, -1);
        EXPECT_EQ(sys_joutai.acting_house, kH);
    }
}

// While another house's act is shown, a left click only lets the pressed button go and a right
// click does nothing.
TEST_F(GaikouTeian, ClicksDuringNewsChangeNothing) {
    Post(TEIAN_HUSEN, kOther);
    Frame();
    siji_sentaku.pressed_button = 5;
    Press(755, 587);
    EXPECT_EQ(siji_sentaku.pressed_button, 0);
    Release(755, 587);
    Right_Click();
    EXPECT_EQ(sys_joutai.partner_house, kH);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
}

}  // namespace
