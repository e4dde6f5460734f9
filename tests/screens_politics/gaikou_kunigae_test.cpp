// The fief change (国替) through its own steps: the provinces whose castles may be granted, the two
// castle lists with the move button, Yes only once the vassal is satisfied, and the way on when a
// province's castles run out.
#include <functional>

#include "commands/kunigae.h"
#include "screens_politics/gaikou_fixture.h"

namespace {

// Vassal house V (house 3) holds castle 30 in province 3 (its main castle, 30,000 koku) and castle
// 31 held by a senior general (7,500 koku): it needs 2 castles and 80 percent of 37,500, 30,000
// koku. A's head holds directly in province 5 castles 50 (20,000), 51 (15,000) and 52 (5,000), 50
// linked by road to 51 and 52; in province 6 castles 60 (20,000) and 61 (15,000), not linked.
constexpr int8_t kV = 3;
constexpr int16_t kSiroA = 50;
constexpr int16_t kSiroB = 51;
constexpr int16_t kSiroC = 52;
constexpr int16_t kSiroD = 60;
constexpr int16_t kSiroE = 61;

void Direct(int16_t castle, int8_t province, int32_t kokudaka) {
    Fixture_Castle(castle, province, kA, Head_Of(kA));
    siro_table[castle].kokudaka = kokudaka;
}

class GaikouKunigae : public GaikouDialogTest {
protected:
    void SetUp() override {
        GaikouDialogTest::SetUp();
        Gaikou_House(kV);
        siro_table[Castle_Of(kV)].kokudaka = 30000;
        Fixture_Castle(31, Province_Of(kV), kV, 301);
        Fixture_General(301, kV, BUSHOG_NONE, MIBUN_SYUKUSYOU).residence = 31;
        siro_table[31].holder_code = STANDING_SYUKUSYOU;
        siro_table[31].kokudaka = 7500;
        Fixture_Kankei(kA, kV, KANKEI_SINJUU, KANKEI_MEISYU);
        Fixture_Province(5, 50, 60);
        Direct(kSiroA, 5, 20000);
        Direct(kSiroB, 5, 15000);
        Direct(kSiroC, 5, 5000);
        Fixture_Link(kSiroA, kSiroB);
        Fixture_Link(kSiroA, kSiroC);
        Fixture_Province(6, 60, 70);
        Direct(kSiroD, 6, 20000);
        Direct(kSiroE, 6, 15000);
    }

    // The order opened and walked to the provinces or, with one province, to the castles.
    void To_Provinces() {
        Open_Command(28);
        ASSERT_EQ(siji_sagyou.province_count, 1);
        Click_Kuni(siji_sagyou.province_list[0]);
        ASSERT_EQ(siji_sagyou.siji_step, 3);
        Click_Row(0);
        ASSERT_EQ(siji_sagyou.target_house, kV);
        ASSERT_EQ(siji_sagyou.siji_step, 2);
        ASSERT_GT(siji_sagyou.busyo_kazu, 0);
        Click_Row(0);
    }
    // Province row r of step 10.
    static void Click_Province(int r) { Click(700, 138 + 16 * r); }
    // The row of the castle in the right (offered) or left (granted) list, -1 none.
    static int Migi_Row(int16_t castle) {
        for (int i = 0; i < siji_sagyou.castle_count; ++i) {
            if (siji_sagyou.castle_list[i] == castle)
                return i;
        }
        return -1;
    }
    static int Hidari_Row(int16_t castle) {
        for (int i = 0; i < siji_sagyou.castle_count2; ++i) {
            if (siji_sagyou.castle_list2[i] == castle)
                return i;
        }
        return -1;
    }
    static void Click_Migi(int16_t castle) { Click(700, 138 + 16 * Migi_Row(castle)); }
    static void Click_Hidari(int16_t castle) { Click(500, 138 + 16 * Hidari_Row(castle)); }
    static void Click_Idou() { Click(756, 544); }
    // Grants the castle: picked on the right, moved with the move button.
    static void Grant(int16_t castle) {
        ASSERT_GE(Migi_Row(castle), 0) << castle;
        Click_Migi(castle);
        Click_Idou();
    }
};

TEST_F(GaikouKunigae, TheVassalsDemandComesFromTheRules) {
    EXPECT_EQ(Daimyouk_SiroKazu_Get(kV), 2);
    EXPECT_EQ(Gaikou_KunigaeAtai_Calc(kV, kEnvoy), 30000u);
}

TEST_F(GaikouKunigae, GrantingAThenBOffersTheChange) {
    To_Provinces();
    ASSERT_EQ(siji_sagyou.siji_step, 10);
    ASSERT_EQ(siji_sagyou.province_count, 2);
    Click_Province(0);
    ASSERT_EQ(siji_sagyou.siji_step, 11);
    EXPECT_EQ(siji_sagyou.chosen_province, 5);
    EXPECT_EQ(siji_sagyou.value_word, -1);
    Grant(kSiroA);
    EXPECT_EQ(siji_sagyou.value_word, kSiroA);
    // The first castle granted can never go back.
    Click_Hidari(kSiroA);
    EXPECT_NE(gamen_work.dialog_phase, 0);
    Grant(kSiroB);
    EXPECT_EQ(siji_sagyou.target2, kSiroB);
    EXPECT_EQ(siji_sagyou.target3, 1);
    Frame();
    EXPECT_EQ(hai_iie_flag, 1);
    Calls_Take();
    Click_Yes();
    EXPECT_EQ(siji_sagyou.siji_step, 7);
    EXPECT_EQ(Count('D'), 0);
    Click_Yes();
    EXPECT_EQ(Count('D'), 1);
    EXPECT_EQ(siji_sagyou.siji_step, 6);
}

TEST_F(GaikouKunigae, OnlyTheCastleGrantedLastGoesBack) {
    To_Provinces();
    Click_Province(0);
    Grant(kSiroA);
    Grant(kSiroC);
    Grant(kSiroB);
    ASSERT_EQ(siji_sagyou.castle_count2, 3);
    Click_Hidari(kSiroC);
    EXPECT_NE(gamen_work.dialog_phase, 0);
    Click_Hidari(kSiroB);
    EXPECT_EQ(gamen_work.dialog_phase, 0);
    Click_Idou();
    EXPECT_EQ(Hidari_Row(kSiroB), -1);
    EXPECT_GE(Migi_Row(kSiroB), 0);
    EXPECT_EQ(siji_sagyou.target2, kSiroC);
    // The last one is selected at once; it goes back too, and the first stays.
    Click_Idou();
    EXPECT_EQ(Hidari_Row(kSiroC), -1);
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(gamen_work.dialog_phase, 255);
    Click_Hidari(kSiroA);
    Click_Idou();
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
}

struct kunigae_case {
    const char* what;
    int32_t c_kokudaka;
    std::vector<int16_t> granted;
    int16_t third_target;
};

class GaikouKunigaeYes : public GaikouKunigae, public ::testing::WithParamInterface<kunigae_case> {};

// The count and the kokudaka decide Yes, its look and what it does alike.
TEST_P(GaikouKunigaeYes, FollowsTheThirdTarget) {
    const kunigae_case& c = GetParam();
    siro_table[kSiroC].kokudaka = c.c_kokudaka;
    To_Provinces();
    Click_Province(0);
    for (int16_t castle : c.granted)
        Grant(castle);
    EXPECT_EQ(siji_sagyou.target3, c.third_target);
    const auto texts = Texts([] { Frame(); });
    EXPECT_EQ(hai_iie_flag, c.third_target);
    EXPECT_EQ(Prompt(texts) == Utf8("国替を実行いたしますか？"), c.third_target == 1);
    Click_Yes();
    EXPECT_EQ(siji_sagyou.siji_step, c.third_target == 1 ? 7 : 11);
}

const kunigae_case kYesCases[] = {
    {"A and B, 35,000 in 2 castles", 5000, {kSiroA, kSiroB}, 1},
    {"A and C, 25,000 in 2 castles", 5000, {kSiroA, kSiroC}, 0},
    {"A alone, 20,000 in 1 castle", 5000, {kSiroA}, 0},
    {"A and C, exactly 30,000 in 2 castles", 10000, {kSiroA, kSiroC}, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, GaikouKunigaeYes, ::testing::ValuesIn(kYesCases),
                         [](const ::testing::TestParamInfo<kunigae_case>& info) {
                             return "case" + std::to_string(info.index);
                         });

// Province 6's castles lie apart: once 60 is granted nothing else is offered, the failure shows
// for 2 seconds and the order asks whether to go on.
TEST_F(GaikouKunigae, CastlesRunningOutAskWhetherToGoOn) {
    To_Provinces();
    Click_Province(1);
    ASSERT_EQ(siji_sagyou.chosen_province, 6);
    Grant(kSiroD);
    EXPECT_EQ(siji_sagyou.castle_count, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 8);
    Frame();
    Wait_Ms(2001);
    Frame();
    EXPECT_EQ(siji_sagyou.siji_step, 12);
    EXPECT_EQ(hai_iie_flag, 1);
    Click_Yes();
    EXPECT_EQ(siji_sagyou.siji_step, 10);
    // Again, and No closes the dialog.
    Click_Province(1);
    Grant(kSiroD);
    Frame();
    Wait_Ms(2001);
    Frame();
    ASSERT_EQ(siji_sagyou.siji_step, 12);
    Click_No();
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
}

// With province 6 the only one offered, Yes at step 12 goes back to the generals.
TEST_F(GaikouKunigae, GoingOnWithOneProvinceReturnsToTheGenerals) {
    for (int16_t castle : {kSiroA, kSiroB, kSiroC})
        siro_table[castle].house = DAIMYOUK_NONE;
    To_Provinces();
    ASSERT_EQ(siji_sagyou.siji_step, 11);
    EXPECT_EQ(siji_sagyou.chosen_province, 6);
    Grant(kSiroD);
    ASSERT_EQ(siji_sagyou.siji_step, 8);
    Frame();
    Wait_Ms(2001);
    Frame();
    Click_Yes();
    EXPECT_EQ(siji_sagyou.siji_step, 2);
}

}  // namespace
