// The top bar's statistics, the houses' kokudaka and rank, the house choice's list, the
// own-province list, a house's rice income and the house a general serves.
#include "cmdscreen_rules/kuni_toukei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "cmdscreen_rules/jikoku_list_make.h"
#include "core/gamen_kirikae.h"
#include "core/jikoku_list.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "update_rules/daimyouk_syuusi.h"

namespace {

// Province 2 holds castles 10 to 13: the player's house 1 owns 10 and 11, house 4 owns 12 and
// 13, nearly nine tenths of the kokudaka, so it rules the province. House 1's head (general 100)
// is lord of castle 10. Province 3's castle 20 is the player's.
class KuniToukei : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(2, 10, 14);
        Fixture_Province(3, 20, 22);
        Fixture_House(kPlayer, 100, 10);
        Fixture_House(kOther, 200, 12);
        Castle(10, kPlayer, 100, 30000, 50, 60);
        Castle(11, kPlayer, -1, 20000, 30, 20);
        Castle(12, kOther, 200, 400000, 70, 10);
        Castle(13, kOther, -1, 10000, 10, 10);
        Castle(20, kPlayer, -1, 1000, 0, 0);
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
        map_gamen.current_province = 2;
    }
    static siro& Castle(int16_t c, int8_t house, int16_t lord, int32_t koku, uint16_t town, uint8_t support) {
        siro& s = Fixture_Castle(c, siro_table[c].province, house, lord);
        s.kokudaka = koku;
        s.town = town;
        s.support = support;
        s.harvest_rate = 100;
        s.public_order = 100;
        return s;
    }
    static busho& General(int16_t g, int8_t house, int16_t castle, uint16_t soldiers) {
        busho& b = Fixture_General(g, house);
        b.serving_castle = castle;
        b.soldiers = soldiers;
        return b;
    }
    static constexpr int8_t kPlayer = 1;
    static constexpr int8_t kOther = 4;
};

TEST_F(KuniToukei, KokudakaIsRoundedToTheNearestTenThousandHalfUp) {
    const struct {
        int32_t koku;
        int32_t shown;
        int32_t house_man;
    } cases[] = {{14999, 10000, 1}, {15000, 20000, 2}, {4999, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        siro_table[10].kokudaka = c.koku;
        siro_table[11].kokudaka = siro_table[20].kokudaka = 0;
        Kuni_Jouhou_Keisan();
        EXPECT_EQ(kuni_jouhou.kokudaka, c.shown) << c.koku;
        EXPECT_EQ(daimyouk_table[kPlayer].kokudaka_shown, c.house_man) << c.koku;
    }
}

TEST_F(KuniToukei, FillsTheProvinceAndHouseFigures) {
    General(100, kPlayer, 10, 500);
    General(101, kPlayer, 11, 300);
    General(102, kPlayer, 20, 1000);  // another province
    General(200, kOther, 12, 700);
    Fixture_General(103, -1).serving_castle = 13;  // masterless, in the province
    Fixture_General(104, kPlayer).serving_castle = 10;
    busho_table[104].dead = 1;
    Kuni_Jouhou_Keisan();
    const kuni_jouhou_rec& k = kuni_jouhou;
    EXPECT_EQ(k.kokudaka, 50000);
    EXPECT_EQ(k.dominant_house, kOther);
    EXPECT_EQ(k.town, 80);
    EXPECT_EQ(k.share, 10);    // 50,000 of 460,000
    EXPECT_EQ(k.support, 25);  // (60 + 20 + 10 + 10) / 4
    EXPECT_EQ(k.castles, 2);
    EXPECT_EQ(k.generals, 2);
    EXPECT_EQ(k.soldiers, 800);
    EXPECT_EQ(k.other_generals, 2);
    EXPECT_EQ(k.provinces, 1);
    EXPECT_EQ(k.house_generals, 3);
    EXPECT_EQ(k.house_soldiers, 1800);
    EXPECT_EQ(k.revenue, static_cast<int32_t>(Daimyouk_Syuunyuu_Keisan(kPlayer)));
    EXPECT_GT(k.revenue, 0);
}

// A member of the house's own groups (states 1 to 3) without a house of his own is with the
// house; a member of a group in another state, or of another house's group, is not.
TEST_F(KuniToukei, GroupMembersOfTheHouseAreNotOtherGenerals) {
    const struct {
        uint8_t state;
        int8_t group_house;
        int16_t others;
    } cases[] = {{1, kPlayer, 0}, {3, kPlayer, 0}, {4, kPlayer, 1}, {2, kOther, 1}};
    for (const auto& c : cases) {
        Fixture_Group(7, c.state, c.group_house, 150);
        busho_table[150].house = -1;
        busho_table[150].appeared = 1;
        busho_table[150].serving_castle = 11;
        Kuni_Jouhou_Keisan();
        EXPECT_EQ(kuni_jouhou.other_generals, c.others) << int(c.state) << " " << int(c.group_house);
    }
}

TEST_F(KuniToukei, AProvinceWithoutTheHousesCastlesStillShowsItsOwnFigures) {
    siro_table[10].province = siro_table[11].province = 3;  // the player's castles move away
    Fixture_Province(3, 10, 12);
    Fixture_Province(2, 12, 14);
    General(200, kOther, 12, 700);
    Kuni_Jouhou_Keisan();
    const kuni_jouhou_rec& k = kuni_jouhou;
    EXPECT_EQ(k.kokudaka, 0);
    EXPECT_EQ(k.share, 0);
    EXPECT_EQ(k.castles, 0);
    EXPECT_EQ(k.town, 0);
    EXPECT_EQ(k.dominant_house, kOther);
    EXPECT_EQ(k.support, 10);
    EXPECT_EQ(k.other_generals, 1);
    EXPECT_GT(k.revenue, 0);
}

// What the statistics write: the figures, every house's shown kokudaka, every province's ruling
// house and governor.
struct Keisan_Result {
    kuni_jouhou_rec figures;
    int32_t kokudaka_shown[DAIMYOUK_MAX];
    int8_t dominant[KUNI_MAX];
    int16_t governor[KUNI_MAX];
    static Keisan_Result Now() {
        Keisan_Result r;
        r.figures = kuni_jouhou;
        for (int h = 0; h < DAIMYOUK_MAX; ++h)
            r.kokudaka_shown[h] = daimyouk_table[h].kokudaka_shown;
        for (int k = 0; k < KUNI_MAX; ++k) {
            r.dominant[k] = kuni_table[k].dominant_house;
            r.governor[k] = kuni_table[k].governor;
        }
        return r;
    }
    bool operator==(const Keisan_Result& o) const {
        return std::memcmp(&figures, &o.figures, sizeof figures) == 0 &&
               std::memcmp(kokudaka_shown, o.kokudaka_shown, sizeof kokudaka_shown) == 0 &&
               std::memcmp(dominant, o.dominant, sizeof dominant) == 0 &&
               std::memcmp(governor, o.governor, sizeof governor) == 0;
    }
};

// The statistics are kept while nothing they are worked out from changes. After each kind of
// change (a field they read, a value they wrote overwritten, another province's figures worked
// out in between) the kept statistics are those worked out afresh: new ones, or the ones before
// put back where something else had overwritten them.
TEST_F(KuniToukei, KeptStatisticsEqualFreshOnesAfterEveryKindOfChange) {
    const struct {
        const char* what;
        std::function<void()> change;
        bool put_back = false;
    } cases[] = {
        {"castle kokudaka", [] { siro_table[12].kokudaka = 1000; }},
        {"castle owner", [] { siro_table[11].house = kOther; }},
        {"castle lord", [] { siro_table[11].lord = 100; }},
        {"castle town", [] { siro_table[10].town = 7; }},
        {"castle support", [] { siro_table[13].support = 90; }},
        {"castle order", [] { siro_table[10].public_order = 10; }},
        {"castle harvest", [] { siro_table[10].harvest_rate = 50; }},
        {"castle economy", [] { siro_table[10].economy_value = 9000; }},
        {"castle province", [] { siro_table[20].province = 2; }},
        {"province castle range", [] { Fixture_Province(2, 10, 13); }},
        {"general soldiers", [] { busho_table[101].soldiers = 1; }},
        {"general house", [] { busho_table[101].house = kOther; }},
        {"general dead", [] { busho_table[101].dead = 1; }},
        {"general absent", [] { busho_table[101].absent = 1; }},
        {"general appeared", [] { busho_table[101].appeared = 0; }},
        {"general serving castle", [] { busho_table[101].serving_castle = 20; }},
        {"general stationed",
         [] {
             busho_table[101].stationed = 1;
             busho_table[101].stationed_castle = 20;
         }},
        {"general residence", [] { busho_table[104].residence = 20; }},
        {"general group", [] { busho_table[103].group = 7; }},
        {"group state", [] { bushog_table[8].state = 4; }},
        {"group house", [] { bushog_table[8].house = kOther; }},
        {"house head", [] { daimyouk_table[kPlayer].head = 101; }},
        {"shown kokudaka overwritten", [] { daimyouk_table[kPlayer].kokudaka_shown = 5; }, true},
        {"figures overwritten", [] { kuni_jouhou.town = 4321; }, true},
        {"another province worked out", [] { Kuni_Jouhou_PlayerCalc(3); }, true},
        {"ruling house overwritten", [] { kuni_table[2].dominant_house = kPlayer; }},
        {"ruling house of another province", [] { kuni_table[3].dominant_house = kOther; }, true},
        {"map province", [] { map_gamen.current_province = 3; }},
        {"player house", [] { sys_joutai.player_house = sys_joutai.acting_house = kOther; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        General(100, kPlayer, 10, 500);
        General(101, kPlayer, 11, 300);
        General(102, kPlayer, 20, 1000);
        Fixture_Group(8, 2, kPlayer, 103);
        General(103, -1, 11, 50).group = 8;
        Fixture_Group(7, 4, kPlayer, 150);
        Fixture_General(104, -1).residence = 11;
        Kuni_Jouhou_Keisan();
        kuni_table[2].governor = 200;
        Kuni_Jouhou_Keisan();
        const Keisan_Result before = Keisan_Result::Now();
        Kuni_Jouhou_Keisan();
        EXPECT_EQ(Keisan_Result::Now(), before) << "nothing changed";
        c.change();
        Kuni_Jouhou_Keisan();
        const Keisan_Result kept = Keisan_Result::Now();
        Kuni_Jouhou_Kept_Clear();
        Kuni_Jouhou_Keisan();
        EXPECT_EQ(Keisan_Result::Now(), kept);
        if (c.put_back)
            EXPECT_EQ(kept, before);
        else
            EXPECT_FALSE(kept == before);
    }
}

// A damaged record the statistics report is reported at every working-out, never kept silent.
TEST_F(KuniToukei, ADamagedCastleIsReportedEveryTime) {
    Kuni_Jouhou_Keisan();
    siro_table[30].province = KUNI_MAX;
    Expect_Hook("Kuni_Sihai_Set", 2);
    Kuni_Jouhou_Keisan();
    Kuni_Jouhou_Keisan();
}

TEST_F(KuniToukei, NothingChangesWhileAComputerHouseActs) {
    kuni_jouhou.kokudaka = 123;
    kuni_jouhou.castles = 9;
    daimyouk_table[kPlayer].kokudaka_shown = 77;
    sys_joutai.acting_house = kOther;
    EXPECT_EQ(Kuni_Jouhou_Keisan(), 1);
    EXPECT_EQ(kuni_jouhou.kokudaka, 123);
    EXPECT_EQ(kuni_jouhou.castles, 9);
    EXPECT_EQ(daimyouk_table[kPlayer].kokudaka_shown, 77);
}

TEST_F(KuniToukei, ThePlayersFiguresOfAProvinceWhileAnotherHouseActs) {
    sys_joutai.acting_house = kOther;
    map_gamen.current_province = 3;
    Kuni_Jouhou_PlayerCalc(2);
    EXPECT_EQ(kuni_jouhou.castles, 2);
    EXPECT_EQ(kuni_jouhou.kokudaka, 50000);
    EXPECT_EQ(sys_joutai.acting_house, kOther);
    EXPECT_EQ(map_gamen.current_province, 3);
}

// Equal kokudaka ranks the lower house number first; the greatest house ranks 0.
TEST_F(KuniToukei, RankByKokudaka) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        daimyouk_table[h].kokudaka_shown = 0;
    daimyouk_table[5].kokudaka_shown = 90;
    daimyouk_table[3].kokudaka_shown = 40;
    daimyouk_table[8].kokudaka_shown = 40;
    daimyouk_table[9].kokudaka_shown = 10;
    const struct {
        int8_t house;
        uint8_t rank;
    } cases[] = {{5, 0}, {3, 1}, {8, 2}, {9, 3}, {0, 4}, {101, 101}};
    for (const auto& c : cases)
        EXPECT_EQ(Daimyouk_Kokudaka_Juni(c.house), c.rank) << int(c.house);
}

TEST_F(KuniToukei, TheHouseChoiceListsTheHousesWhoseMainCastleIsInTheProvince) {
    Fixture_Province(5, 30, 50);
    gamen_kirikae.choice_row = 3;
    gamen_kirikae.choice_top = 2;
    Kuni_Daimyouk_List_Make(5);
    EXPECT_EQ(gamen_kirikae.choice_count, 0);
    EXPECT_EQ(gamen_kirikae.choice_row, -1);
    EXPECT_EQ(gamen_kirikae.choice_top, 0);

    // Thirteen houses have their main castle there (one extinct, one of the houses never offered):
    // the list holds the first twelve.
    for (int8_t h = 20; h < 34; ++h)
        Fixture_House(h, -1, static_cast<int16_t>(30 + h - 20));
    daimyouk_table[22].extinct = 1;
    Fixture_House(100, -1, 45);
    sys_joutai.player_house = kPlayer;
    Kuni_Daimyouk_List_Make(5);
    ASSERT_EQ(gamen_kirikae.choice_count, 12);
    const int8_t expected[12] = {20, 21, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gamen_kirikae.choice_house[i], expected[i]) << i;
    EXPECT_EQ(sys_joutai.player_house, -1);
    EXPECT_EQ(sys_joutai.acting_house, -1);
}

TEST_F(KuniToukei, TheOwnProvinceListNamesEachProvinceOnce) {
    Fixture_Province(7, 40, 43);
    Fixture_Castle(40, 7, kPlayer);
    Fixture_Castle(41, 7, kPlayer);
    Fixture_Castle(42, 7, kPlayer);
    kuni_table[9].governor = 100;  // governs a province where the house holds nothing
    jikoku_list.count = 60;
    jikoku_list.kuni[63] = 5;
    jikoku_list.kuni[64] = 6;          // the last cell too is freed
    sys_joutai.acting_house = kOther;  // the list is the player's whoever acts
    Jikoku_List_Make();
    EXPECT_EQ(jikoku_list.count, 3);
    EXPECT_EQ(jikoku_list.kuni[0], 2);
    EXPECT_EQ(jikoku_list.kuni[1], 3);
    EXPECT_EQ(jikoku_list.kuni[2], 7);
    for (int i = 3; i < kJikokuListSize; ++i)
        EXPECT_EQ(jikoku_list.kuni[i], 255) << i;
    EXPECT_EQ(Jikoku_Kuni_Check(7), 1);
    EXPECT_EQ(Jikoku_Kuni_Check(9), 0);
    EXPECT_EQ(Jikoku_Kuni_Check(-1), 0);

    // Before a game the player's house is none: the castles without an owner are nobody's.
    sys_joutai.player_house = -1;
    Jikoku_List_Make();
    EXPECT_EQ(jikoku_list.count, 0);
}

// The yearly rice income: only castles whose lord is the head count; a computer house's is a
// fifth higher; a sum below nothing is no income, not a wrapped one.
TEST_F(KuniToukei, RiceIncome) {
    siro& s = siro_table[10];
    s.economy_value = 3000;  // (30000 - 2000) x 1.00 x 0.8 x 500 / 500 = 22400
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 22400u);
    siro_table[11].lord = 100;  // now the head's too: + 20000 x 0.8
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 38400u);
    sys_joutai.player_house = kOther;
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 46080u);
    sys_joutai.player_house = kPlayer;
    s.public_order = 0;
    s.harvest_rate = 50;  // 28000 x 0.5 x 0.8 x 400 / 500 = 8960
    siro_table[11].lord = -1;
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 8960u);
    s.economy_value = 60000;  // net yield far above the kokudaka
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(kPlayer), 0u);
    Expect_Hook("Daimyouk_Syuunyuu_Keisan", 2);
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(-1), 0u);
    EXPECT_EQ(Daimyouk_Syuunyuu_Keisan(102), 0u);
}

TEST_F(KuniToukei, TheHouseAGeneralServes) {
    Fixture_Group(6, 3, kOther, 150);
    busho_table[150].house = -1;
    Fixture_Group(8, 2, -1, 151);
    busho_table[151].house = -1;
    Fixture_General(152, kPlayer, 6);
    busho_table[153].house = -1;
    busho_table[153].group = -1;
    const struct {
        int16_t general;
        int8_t house;
    } cases[] = {{152, kPlayer}, {150, kOther}, {151, -1}, {153, -1}, {-1, -1}, {3000, -1}};
    Expect_Hook("Busyo_SyozokuDaimyou_Get", 2);  // the last two
    for (const auto& c : cases)
        EXPECT_EQ(Busyo_SyozokuDaimyou_Get(c.general), c.house) << c.general;
}

}  // namespace
