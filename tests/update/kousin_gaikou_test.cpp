// Relations over time on small worlds: alliances out of step with the allies' wars (the player's
// prompt, the computer houses' decision and its announcement), marriages ending, goodwill
// drifting, grudges fading and turning into sworn enmity or a truce, and the step's message
// function.
#include "update/kousin_gaikou.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/daimyouk.h"
#include "core/mes_joutai.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "substep_run.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_jiken.h"
#include "update_rules/doumei_kuitigai.h"
#include "update_rules/kankei_suii.h"

namespace {

constexpr int8_t kPlayer = 1;

void House(int8_t house, uint32_t value, const char* name = nullptr) {
    Fixture_House(house, BUSHO_NONE, house);
    Fixture_Castle(house, 0, house);
    Fixture_Strength(house, static_cast<int32_t>(value));
    if (name != nullptr)
        std::memcpy(daimyouk_table[house].name, name, std::strlen(name) + 1);
}

void Kind(int8_t a, int8_t b, int8_t kind) {
    Fixture_Kankei(a, b, kind, kind);
}

std::pair<int, int> Kinds(int8_t a, int8_t b) {
    return {daimyouk_table[a].kankei[b].kind, daimyouk_table[b].kankei[a].kind};
}

// Goodwill and baseline of both cells.
std::vector<int> Values(int8_t a, int8_t b) {
    const daimyouk_kankei& x = daimyouk_table[a].kankei[b];
    const daimyouk_kankei& y = daimyouk_table[b].kankei[a];
    return {x.value, x.base_value, y.value, y.base_value};
}

uint32_t Draw(int m, int r) {
    return Fixture_Ransuu_Sagasu(1, [m, r](const int* d) { return d[0] % m == r; });
}

class KousinGaikouTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        plat::headless::set_ms(0x1000'0000);
        Fixture_World_Reset();
        Fixture_Province(0, 0, 20);
        for (daimyouk& d : daimyouk_table) {
            for (daimyouk_taikou& t : d.taikou)
                t.hegemon = DAIMYOUK_NONE;
        }
        Kousin_Jiken_Reset(gaikou_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = kPlayer;
        mes_joutai = {};
        plat::rand_seed(7);
    }
    void TearDown() override { plat::headless::reset(); }

    static std::vector<std::string> Run(uint8_t (*runner)(), const std::vector<uint8_t>& answers = {},
                                        int* asked = nullptr) {
        return SubStep_Run(gaikou_jiken, runner, answers, asked);
    }
};

// A player without allies, or whose allies share all his wars, is asked nothing.
TEST_F(KousinGaikouTest, NoConflictNoPrompt) {
    House(kPlayer, 100);
    House(2, 100);
    House(3, 100);
    int asked = -1;
    EXPECT_TRUE(Run(Kousin_Gaikou_PlayerDoumei_Run, {}, &asked).empty());
    EXPECT_EQ(asked, 0);
    Kind(kPlayer, 2, KANKEI_DOUMEI);
    Kind(2, 3, KANKEI_KOUSEN);
    Kind(kPlayer, 3, KANKEI_SYUKUTEKI);
    EXPECT_TRUE(Run(Kousin_Gaikou_PlayerDoumei_Run, {}, &asked).empty());
    EXPECT_EQ(asked, 0);
}

// Yes breaks the alliance (the sect is left with no tie, another ally with a pact), No joins the
// ally's wars; each answer is told. An answer that settles a later conflict skips its question.
TEST_F(KousinGaikouTest, PlayerAnswersConflicts) {
    House(kPlayer, 100);
    House(2, 100, "武田");
    House(4, 100, "上杉");
    House(5, 100);
    House(DAIMYOUK_JISYA, 100, "本願寺");
    Kind(kPlayer, 2, KANKEI_DOUMEI);
    Kind(kPlayer, 4, KANKEI_DOUMEI);
    Kind(kPlayer, DAIMYOUK_JISYA, KANKEI_DOUMEI);
    Kind(2, 5, KANKEI_KOUSEN);
    Kind(4, 5, KANKEI_SYUKUTEKI);
    Kind(DAIMYOUK_JISYA, 5, KANKEI_KOUSEN);
    int asked = 0;
    // Continuing with 武田 puts the player at war with 5, which settles 上杉's conflict.
    const std::vector<std::string> texts =
        Run(Kousin_Gaikou_PlayerDoumei_Run, {MES_KOTAE_IIE, MES_KOTAE_HAI}, &asked);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"武田家との軍事同盟を、続行いたしました"}));
    EXPECT_EQ(Kinds(kPlayer, 5), (std::pair<int, int>{KANKEI_KOUSEN, KANKEI_KOUSEN}));
    EXPECT_EQ(Kinds(kPlayer, 4).first, KANKEI_DOUMEI);

    // From peace again: breaking with the sect leaves no tie, with 武田 a pact.
    Kind(kPlayer, 5, KANKEI_NASI);
    Kind(kPlayer, 4, KANKEI_NASI);
    const std::vector<std::string> broken =
        Run(Kousin_Gaikou_PlayerDoumei_Run, {MES_KOTAE_HAI, MES_KOTAE_HAI}, &asked);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(broken, (std::vector<std::string>{"武田家との軍事同盟を、破棄いたしました",
                                                "本願寺家との軍事同盟を、破棄いたしました"}));
    EXPECT_EQ(Kinds(kPlayer, 2), (std::pair<int, int>{KANKEI_FUSEN, KANKEI_FUSEN}));
    EXPECT_EQ(Kinds(kPlayer, DAIMYOUK_JISYA), (std::pair<int, int>{KANKEI_NASI, KANKEI_NASI}));
}

// What breaking and keeping cost: the ally, the ally's enemies and every other house in play; a
// marriage doubles the price.
TEST_F(KousinGaikouTest, BreakingAndKeepingMoveGoodwill) {
    struct cost_case {
        const char* what;
        uint8_t answer;
        uint8_t marriage;
        std::vector<int> ally, enemy, other;  // goodwill and baseline of both cells after
    };
    const cost_case cases[] = {
        {"break", MES_KOTAE_HAI, 0, {70, 42, 70, 42}, {95, 49, 95, 49}, {90, 47, 90, 47}},
        {"break a marriage", MES_KOTAE_HAI, 5, {40, 35, 40, 35}, {85, 47, 85, 47}, {80, 45, 80, 45}},
        {"keep", MES_KOTAE_IIE, 0, {110, 53, 110, 53}, {90, 48, 90, 48}, {100, 50, 100, 50}},
    };
    for (const cost_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (int8_t h : {kPlayer, int8_t{2}, int8_t{3}, int8_t{4}, int8_t{5}})
            House(h, 100);
        daimyouk_table[5].extinct = 1;  // not in play: untouched
        for (int8_t h : {2, 3, 4, 5})
            Fixture_KankeiPair(kPlayer, h, 100, 0, 50);
        Kind(kPlayer, 2, KANKEI_DOUMEI);
        Kind(2, 3, KANKEI_KOUSEN);
        daimyouk_table[kPlayer].kankei[2].marriage = c.marriage;
        daimyouk_table[2].kankei[kPlayer].marriage = c.marriage;
        mes_joutai.answer = c.answer;
        Doumei_Kuitigai_Exec(kPlayer, {2, 3});
        EXPECT_EQ(Values(kPlayer, 2), c.ally);
        EXPECT_EQ(Values(kPlayer, 3), c.enemy);
        EXPECT_EQ(Values(kPlayer, 4), c.other);
        EXPECT_EQ(Values(kPlayer, 5), (std::vector<int>{100, 50, 100, 50}));
        EXPECT_EQ(Kinds(kPlayer, 3).first, c.answer == MES_KOTAE_IIE ? KANKEI_KOUSEN : KANKEI_NASI);
    }
    // Any other answer changes nothing.
    mes_joutai.answer = MES_KOTAE_DAI3;
    Doumei_Kuitigai_Exec(kPlayer, {2, 3});
    EXPECT_EQ(Values(kPlayer, 4), (std::vector<int>{100, 50, 100, 50}));
}

// A computer house keeps its alliance while its friends outweigh its opponents by more than the
// threshold drawn (70 to 80), or when it has no opponent of value; otherwise it breaks only when
// the opponents at its borders outweigh eight tenths of its friends.
TEST_F(KousinGaikouTest, ComputerKeepsOrBreaks) {
    struct keep_case {
        const char* what;
        uint32_t friends;
        uint32_t near;  // an opponent at the house's border
        uint32_t far;   // one away from it
        int draw;       // modulo 101: 0 gives the threshold 70, 100 gives 80
        uint8_t keeps;
    };
    const keep_case cases[] = {
        {"R 71 above 70", 71, 100, 0, 0, 1},
        {"R 71 not above 80, at the border", 71, 100, 0, 100, 0},
        {"R 71 not above 80, away from it", 71, 0, 100, 100, 1},
        {"opponents worth nothing", 10, 0, 0, 100, 1},
        {"N at eight tenths", 100, 80, 100, 100, 1},
        {"N above eight tenths", 100, 81, 100, 100, 0},
    };
    for (const keep_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        House(2, 0);  // the deciding house
        House(3, 0);  // its ally
        House(4, c.friends);
        House(5, c.near);
        House(6, c.far);
        Kind(2, 3, KANKEI_DOUMEI);
        Kind(2, 4, KANKEI_FUSEN);
        Kind(2, 5, KANKEI_KOUSEN);
        Kind(3, 6, KANKEI_KOUSEN);  // the ally's enemy counts among the opponents
        Fixture_Link(2, 5);
        const uint32_t state = Draw(101, c.draw);
        plat::rand_set_state(state);
        EXPECT_EQ(Doumei_Keizoku_Decide(2, 3), c.keeps);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);
    }
}

// Friends and opponents: pacts, alliances and ranked ties, and the houses the allies lead; the
// opponents in id order, enemies first.
TEST_F(KousinGaikouTest, FriendsOfAHouse) {
    for (int8_t h = 1; h <= 9; ++h)
        House(h, 10);
    Fixture_Kankei(2, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(2, 5, KANKEI_JUUZOKU, KANKEI_MEISYU);
    Fixture_Kankei(2, 7, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(6, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);  // 6 follows the ally 3
    Fixture_Kankei(9, 2, KANKEI_MEISYU, KANKEI_JUUZOKU);
    uint8_t out[DAIMYOUK_MAX];
    ASSERT_EQ(Daimyouk_DoumeiMikata_List(2, out), 4);
    EXPECT_EQ((std::vector<int>(out, out + 4)), (std::vector<int>{3, 5, 9, 6}));
}

// A computer house that breaks with the player is announced; one that keeps is not.
TEST_F(KousinGaikouTest, ComputerBreakIsAnnounced) {
    House(kPlayer, 10);
    House(2, 10, "今川");
    House(3, 1000);
    Kind(kPlayer, 2, KANKEI_DOUMEI);
    Kind(kPlayer, 3, KANKEI_KOUSEN);  // the player's war, which 今川 does not share
    Fixture_Link(2, 3);
    const std::vector<std::string> texts = Run(Kousin_Gaikou_ComDoumei_Run);
    EXPECT_EQ(texts, (std::vector<std::string>{"今川家が、軍事同盟を破棄してきました"}));
    EXPECT_EQ(Kinds(kPlayer, 2), (std::pair<int, int>{KANKEI_FUSEN, KANKEI_FUSEN}));
    EXPECT_EQ(mes_joutai.answer, MES_KOTAE_NASI);
}

// Goodwill steps toward its baseline in both cells and never leaves 0 to 250; a marriage counter
// rises by 2 up to 250.
TEST_F(KousinGaikouTest, Drift) {
    struct drift_case {
        uint8_t value, base, marriage;
        uint8_t value_after, marriage_after;
    };
    const drift_case cases[] = {
        {50, 50, 0, 50, 0},  {51, 50, 1, 50, 3},        {49, 50, 248, 50, 250},
        {0, 0, 249, 0, 250}, {250, 250, 250, 250, 250}, {255, 250, 0, 250, 0},
    };
    for (const drift_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.base));
        SetUp();
        House(2, 10);
        House(3, 10);
        Fixture_KankeiPair(2, 3, c.value, 0, c.base);
        daimyouk_table[2].kankei[3].marriage = c.marriage;
        daimyouk_table[3].kankei[2].marriage = c.marriage;
        Kankei_Suii_Exec();
        for (auto [a, b] : {std::pair{2, 3}, std::pair{3, 2}}) {
            EXPECT_EQ(daimyouk_table[a].kankei[b].value, c.value_after);
            EXPECT_EQ(daimyouk_table[a].kankei[b].marriage, c.marriage_after);
        }
    }
}

// A marriage at 250 ends for draws 0 to 249 of 2,000; one draw per married pair in play, the lower
// house first; the ended marriage is told.
TEST_F(KousinGaikouTest, MarriagesEnd) {
    House(2, 10, "織田");
    House(3, 10, "斎藤");
    House(4, 10);
    for (auto [a, b] : {std::pair{2, 3}, std::pair{3, 2}})
        daimyouk_table[a].kankei[b].marriage = 250;
    kankei_henka pairs[DAIMYOUK_MAX];
    for (const int draw : {250, 249}) {
        const uint32_t state = Draw(2000, draw);
        plat::rand_set_state(state);
        EXPECT_EQ(Konin_Syuuryou_List(2, pairs), draw < 250 ? 1 : 0);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);
    }
    EXPECT_EQ(daimyouk_table[3].kankei[2].marriage, 0);

    for (auto [a, b] : {std::pair{2, 3}, std::pair{3, 2}})
        daimyouk_table[a].kankei[b].marriage = 250;
    plat::rand_set_state(Draw(2000, 0));
    EXPECT_EQ(Run(Kousin_Gaikou_KoninSyuuryou_Run),
              (std::vector<std::string>{"織田家と斎藤家の婚姻関係が終わりました"}));
}

// Grudges: every pair not extinct loses a draw of 0 to 3, both cells alike.
TEST_F(KousinGaikouTest, GrudgesFade) {
    House(2, 10);
    House(3, 10);
    House(4, 10);
    for (auto [a, b] : {std::pair{2, 3}, std::pair{2, 4}, std::pair{3, 4}})
        Fixture_KankeiPair(static_cast<int8_t>(a), static_cast<int8_t>(b), 0, 2, 0);
    const uint32_t state = Fixture_Ransuu_Sagasu(
        3, [](const int* d) { return d[0] % 4 == 3 && d[1] % 4 == 1 && d[2] % 4 == 0; });
    plat::rand_set_state(state);
    Wadakamari_Gensyou_Exec();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
    EXPECT_EQ(daimyouk_table[2].kankei[3].act_counter, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[2].act_counter, 0);
    EXPECT_EQ(daimyouk_table[4].kankei[2].act_counter, 1);
    EXPECT_EQ(daimyouk_table[4].kankei[3].act_counter, 2);
}

// Sworn enmity: coalition members at war whose goodwill falls below their grudge make peace (and
// it is told), at no tie nothing is told; houses not both members turn into sworn enemies; sworn
// enmity ends once goodwill exceeds the grudge.
TEST_F(KousinGaikouTest, SwornEnmity) {
    struct enmity_case {
        const char* what;
        int8_t kind;
        bool members;
        uint8_t goodwill, grudge;
        int8_t kind_after;
        const char* told;
    };
    const enmity_case cases[] = {
        {"members at war", KANKEI_KOUSEN, true, 10, 11, KANKEI_NASI,
         "北条家と里見家のわだかまりが解消されました"},
        {"members with no tie", KANKEI_NASI, true, 10, 11, KANKEI_NASI, nullptr},
        {"at war", KANKEI_KOUSEN, false, 10, 11, KANKEI_SYUKUTEKI,
         "北条家と里見家のわだかまりが深まりました"},
        {"no tie", KANKEI_NASI, false, 10, 11, KANKEI_SYUKUTEKI, "北条家と里見家のわだかまりが深まりました"},
        {"goodwill at the grudge", KANKEI_KOUSEN, false, 11, 11, KANKEI_KOUSEN, nullptr},
        {"a pact", KANKEI_FUSEN, false, 10, 11, KANKEI_FUSEN, nullptr},
        {"enmity, goodwill above", KANKEI_SYUKUTEKI, false, 12, 11, KANKEI_NASI,
         "北条家と里見家のわだかまりが解消されました"},
        {"enmity, goodwill at the grudge", KANKEI_SYUKUTEKI, false, 11, 11, KANKEI_SYUKUTEKI, nullptr},
    };
    for (const enmity_case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        House(2, 10, "北条");
        House(3, 10, "里見");
        Kind(2, 3, c.kind);
        Fixture_KankeiPair(2, 3, c.goodwill, c.grudge, 50);
        if (c.members) {
            daimyouk_table[2].taikou[0] = {5, 1};
            daimyouk_table[3].taikou[4] = {6, 1};
        }
        const std::vector<std::string> texts = Run(Kousin_Gaikou_Wadakamari_Run);
        EXPECT_EQ(Kinds(2, 3), (std::pair<int, int>{c.kind_after, c.kind_after}));
        if (c.told == nullptr)
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_EQ(texts, std::vector<std::string>{c.told});
    }
}

// A house of -1 is reported and the message counts as shown.
TEST_F(KousinGaikouTest, MessageOfNobody) {
    Expect_Hook("メッセージ表示関数の引数が不正です");
    EXPECT_EQ(Gaikou_Mes_Disp(GAIKOU_MES_KESSEI, 0, 1, -1, 0), 1);
    EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), 1);
}

}  // namespace
