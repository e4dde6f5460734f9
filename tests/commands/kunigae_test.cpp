// The fief change of a vassal house: its counts and value, feasibility, dialogue lists and the
// exchange of castles.
#include "commands/kunigae.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "commands/consistency.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/gaikou_world.h"
#include "core/bushog.h"
#include "core/gaikou_sagyou.h"
#include "support/hook_expect.h"

namespace {

template <typename T, size_t N>
std::vector<int> Rows(const T (&list)[N], int count) {
    std::vector<int> out;
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        out.push_back(list[i]);
    return out;
}

// A lord of B at a castle of B with the holder code and kokudaka given.
void B_Lord(int16_t castle, int16_t lord, int8_t mibun, int32_t kokudaka) {
    busho& b = Fixture_General(lord, kB, BUSHOG_NONE, mibun);
    b.residence = castle;
    siro& s = Fixture_Castle(castle, 2, kB, lord);
    s.holder_code = mibun;
    Fixture_Strength(castle, kokudaka);
}

// Leader A holds castles 11 to 15 directly in province 1 (15 marked toward another house) and 31 to
// 33 in province 3; vassal B holds its main castle 20, castles 21 to 23 held by an heir, a chief
// retainer and a senior general, and castle 24 held by the outside-vassal group 9.
void Kunigae_World() {
    Gaikou_World();
    Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_Province(3, 30, 40);
    for (int16_t c : {11, 12, 13, 14, 15, 31, 32, 33}) {
        Fixture_Castle(c, c < 30 ? 1 : 3, kA, Head_Of(kA)).holder_code = 0;
        Fixture_Strength(c, 1000);
    }
    siro_table[15].siege_fort_house = 7;
    B_Lord(21, 201, MIBUN_YOTUGI, 1000);
    B_Lord(22, 202, MIBUN_KAROU, 1000);
    B_Lord(23, 203, MIBUN_SYUKUSYOU, 1000);
    Fixture_General(204, kB);
    Fixture_Group(9, BUSHOG_TOZAMA, kB, 204);
    siro& t = Fixture_Castle(24, 2, kB, 204, 9);
    t.holder_code = 4;
    Fixture_Strength(24, 50000);
    Gaikou_DaimyoukTaisyou_List(kA, gaikou_sagyou.taisyou);
}

std::array<int16_t, BUSHO_MAX> Envoys() {
    std::array<int16_t, BUSHO_MAX> list;
    Gaikou_TaisyouList_Make(kA, list);
    return list;
}

TEST(Kunigae, CountsAndFeasibility) {
    Kunigae_World();
    EXPECT_EQ(Daimyouk_SiroKazu_Get(kB), 4);
    EXPECT_EQ(Kuni_TyokkatuSiroKazu_Get(kA, 1), 4);
    EXPECT_EQ(Kuni_TyokkatuKokudaka_Get(kA, 1), 4000u);
    EXPECT_EQ(Kuni_TyokkatuSiroKazu_Get(kA, 3), 3);
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_TyokkatuKuni_List2(kA, 1, provinces);
    EXPECT_EQ(provinces[0], 3);  // the province of the main castle is left out
    EXPECT_EQ(provinces[1], LIST8_AKI);
    Daimyouk_TyokkatuKuni_List2(kA, 0, provinces);
    EXPECT_EQ(provinces[0], 1);
    EXPECT_EQ(provinces[1], 3);
    EXPECT_EQ(Daimyouk_TyokkatuKuni_Check(kA), 1);
    EXPECT_EQ(Daimyouk_TyokkatuKuni_Check(kB), 0);

    // The destination is province 1's other castles only when the main castle's province counts;
    // as it does not, province 3 with three castles is the only one and the order is not feasible.
    EXPECT_EQ(Gaikou_KunigaeJouken_Check(kA, kB, Envoys()), 0);
    // Moving the main castle to province 3 makes province 1 a destination with 4 direct castles.
    daimyouk_table[kA].main_castle = 31;
    Fixture_Castle(10, 1, kA, Head_Of(kA));
    EXPECT_EQ(Kuni_TyokkatuSiroKazu_Get(kA, 1), 5);
    siro_table[10].lord = 103;  // castle 10 is no direct castle any more: 4 left
    EXPECT_EQ(Gaikou_KunigaeJouken_Check(kA, kB, Envoys()), 1);
    EXPECT_EQ(Gaikou_Kunigae_Check(), 1);
    siro_table[14].lord = 103;  // 3 direct castles: not enough
    EXPECT_EQ(Gaikou_KunigaeJouken_Check(kA, kB, Envoys()), 0);
    EXPECT_EQ(Gaikou_Kunigae_Check(), 0);
    siro_table[14].lord = Head_Of(kA);
    // Too little kokudaka for the value: B's 4000 koku (the group's castle not counted) ask 4000, and
    // the direct castles of the destination (the marked one counted) hold 3000.
    siro_table[11].kokudaka = 0;
    siro_table[12].kokudaka = 0;
    EXPECT_EQ(Gaikou_KunigaeJouken_Check(kA, kB, Envoys()), 0);
    siro_table[12].kokudaka = 1000;
    EXPECT_EQ(Gaikou_KunigaeJouken_Check(kA, kB, Envoys()), 1);
    // A vassal resting from a fief change is not offered.
    daimyouk_table[kB].fief_change_count = 1;
    EXPECT_EQ(Gaikou_Kunigae_Check(), 0);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> vassals;
    Gaikou_KunigaeTaisyou_Filter(kA, vassals, Envoys());
    EXPECT_EQ(vassals[0], LIST8_AKI);
    daimyouk_table[kB].fief_change_count = 0;
    Gaikou_KunigaeTaisyou_Filter(kA, vassals, Envoys());
    EXPECT_EQ(vassals[0], kB);
}

TEST(Kunigae, ValueToOffer) {
    struct Case {
        int32_t k;
        uint8_t politics;  // of the envoy and of his head
        uint8_t standing;  // s = 5 + standing
        uint32_t value;
    };
    const Case cases[] = {
        {100000, 100, 10, 80000}, {100500, 200, 15, 71000}, {100500, 100, 10, 81000},
        {0, 100, 10, 0},          {100000, 255, 250, 0},  // the factor falls below 0: nothing is asked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "K " << c.k << " politics " << int{c.politics});
        Gaikou_World();
        Fixture_Strength(Castle_Of(kB), c.k);
        busho_table[kEnvoy].politics = c.politics;
        busho_table[Head_Of(kA)].politics = c.politics;
        daimyouk_table[kA].standing = c.standing;
        EXPECT_EQ(Gaikou_KunigaeAtai_Calc(kB, kEnvoy), c.value);
    }
}

TEST(Kunigae, DialogueListsAndSelection) {
    Kunigae_World();
    daimyouk_table[kA].main_castle = 31;
    Fixture_Castle(10, 1, kA, 103);
    // Roads 11-12-13-33 and 14 alone; 12 also joins A's main castle 31.
    Fixture_Link(11, 12);
    Fixture_Link(12, 13);
    Fixture_Link(13, 33);
    Fixture_Link(12, 31);
    const int32_t koku[] = {2000, 1500, 3000, 1200, 1100};
    for (int16_t c = 11; c <= 15; ++c)
        siro_table[c].kokudaka = koku[c - 11];
    sys_joutai.meirei_bangou = GAIKOU_KUNIGAE;
    Gaikou_DaimyoukList_Make(0);
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{2}));
    siji_sagyou.chosen_province = 2;
    Gaikou_DaimyoukList_Make(1);
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{kB}));
    siji_sagyou.target_house = kB;
    Gaikou_DaimyoukList_Make(2);
    EXPECT_EQ(Rows(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), (std::vector<int>{kEnvoy}));
    siji_sagyou.chosen_row = 0;
    Gaikou_DaimyoukList_Make(3);
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{1}));
    siji_sagyou.chosen_province = 1;
    siji_sagyou.value_word = 12;
    Gaikou_DaimyoukList_Make(4);
    EXPECT_EQ(siji_sagyou.value_word, SIRO_NONE);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count),
              (std::vector<int>{13, 11, 12, 14, 15}));
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    // Choosing 11 offers only what the roads join to it (not the main castle 31).
    siji_sagyou.chosen_castle = 1;
    Gaikou_DaimyoukList_Make(5);
    EXPECT_EQ(Rows(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11}));
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{12}));
    siji_sagyou.chosen_castle = 0;
    Gaikou_DaimyoukList_Make(5);
    EXPECT_EQ(Rows(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{11, 12}));
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{13}));
    siji_sagyou.chosen_castle = 0;
    Gaikou_DaimyoukList_Make(5);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{33}));
    // Removing the first castle: the selection grows from the next one.
    siji_sagyou.chosen_castle2 = 0;
    Gaikou_DaimyoukList_Make(6);
    EXPECT_EQ(Rows(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{12, 13}));
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{11, 33}));
    // Emptying the selection offers the destination's castles again, and no main castle is chosen.
    siji_sagyou.value_word = 12;
    Gaikou_DaimyoukList_Make(6);
    siji_sagyou.chosen_castle2 = 0;
    Gaikou_DaimyoukList_Make(6);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);
    EXPECT_EQ(siji_sagyou.value_word, SIRO_NONE);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count),
              (std::vector<int>{13, 11, 12, 14, 15}));
    // A row outside the lists changes nothing.
    siji_sagyou.chosen_castle = 40;
    Gaikou_DaimyoukList_Make(5);
    EXPECT_EQ(siji_sagyou.castle_count2, 0);

    // The envoys that no destination lets offer enough are left out; an empty list stays empty.
    std::array<int16_t, BUSHO_MAX> envoys;
    envoys.fill(BUSHO_NONE);
    Gaikou_KunigaeSisya_Filter(kB, envoys);
    EXPECT_EQ(envoys[0], BUSHO_NONE);
    envoys[0] = kEnvoy;
    Gaikou_KunigaeSisya_Filter(kB, envoys);
    EXPECT_EQ(envoys[0], kEnvoy);
    siro_table[24].group = BUSHOG_NONE;  // the group's 50,000 koku now counts: too much to offer
    Gaikou_KunigaeSisya_Filter(kB, envoys);
    EXPECT_EQ(envoys[0], BUSHO_NONE);
}

// Five lords of B (castles of 50k to 10k koku) and a selection of four castles of A with 11 as the new
// main castle: the three richest lords take 13, 14 and 12 (by kokudaka), the other two are seated at
// the new main castle; B's old castles go to A; the outside-vassal group goes with them.
TEST(Kunigae, Exchange) {
    Gaikou_World();
    Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_Province(1, 10, 20);
    for (int16_t c : {11, 12, 13, 14}) {
        Fixture_Castle(c, 1, kA, Head_Of(kA)).holder_code = 0;
        siro_table[c].support = 40;
    }
    Fixture_Strength(11, 1000);
    Fixture_Strength(12, 3000);
    Fixture_Strength(13, 5000);
    Fixture_Strength(14, 4000);
    const int16_t lords[5] = {201, 202, 203, 204, 205};
    const int32_t koku[5] = {50000, 40000, 30000, 20000, 10000};
    const int8_t mibun[5] = {MIBUN_KAROU, MIBUN_SYUKUSYOU, MIBUN_YOTUGI, MIBUN_KAROU, MIBUN_SYUKUSYOU};
    for (int i = 0; i < 5; ++i)  // castles in the reverse order of their kokudaka
        B_Lord(static_cast<int16_t>(25 - i), lords[i], mibun[i], koku[i]);
    Fixture_Group(5, BUSHOG_LORD, kB, 202);
    siro_table[24].group = 5;
    bushog_table[5].main_castle = 24;
    siro_table[25].public_order = 10;
    siro_table[20].public_order = 50;
    Fixture_General(206, kB);
    Fixture_Group(9, BUSHOG_TOZAMA, kB, 206);
    bushog_table[9].main_castle = 26;
    Fixture_GroupSlot(9, kB, BUSHOG_KANKEI_SERVED, 60, 20);
    siro& t = Fixture_Castle(26, 2, kB, 206, 9);
    t.holder_code = 4;
    busho_table[206].residence = 26;
    const int16_t selection[] = {12, 13, 11, 14, SIRO_NONE};
    std::copy(std::begin(selection), std::end(selection), siji_sagyou.castle_list2);
    siji_sagyou.castle_count2 = 4;
    siji_sagyou.value_word = 11;
    sys_joutai.meirei_bangou = GAIKOU_KUNIGAE;
    plat::rand_seed(21);
    const int rest = Peek_Draws({30})[0];
    Gaikou_Kunigae_Exec();

    EXPECT_EQ(daimyouk_table[kB].fief_change_count, 30 + rest);
    EXPECT_EQ(daimyouk_table[kB].main_castle, 11);
    const int16_t granted[3] = {13, 14, 12};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(granted[i]);
        const siro& s = siro_table[granted[i]];
        EXPECT_EQ(s.lord, lords[i]);
        EXPECT_EQ(s.house, kB);
        EXPECT_EQ(busho_table[lords[i]].residence, granted[i]);
        EXPECT_EQ(s.former_house, kA);
        EXPECT_EQ(s.support, 0);
    }
    EXPECT_EQ(busho_table[201].mibun, MIBUN_SYUKUSYOU);  // a chief retainer given a castle rises
    EXPECT_EQ(siro_table[13].holder_code, MIBUN_SYUKUSYOU);
    EXPECT_EQ(siro_table[14].group, 5);  // the lord's group
    EXPECT_EQ(siro_table[12].holder_code, MIBUN_YOTUGI);
    EXPECT_EQ(bushog_table[5].main_castle, 14);
    for (int16_t l : {204, 205}) {
        EXPECT_EQ(busho_table[l].residence, SIRO_NONE);
        EXPECT_EQ(busho_table[l].serving_castle, 11);
    }
    EXPECT_EQ(siro_table[11].lord, Head_Of(kB));
    EXPECT_EQ(siro_table[11].holder_code, 0);
    EXPECT_EQ(busho_table[Head_Of(kB)].residence, 11);
    for (int16_t c = 20; c <= 25; ++c) {
        SCOPED_TRACE(c);
        const siro& s = siro_table[c];
        EXPECT_EQ(s.house, kA);
        EXPECT_EQ(s.lord, Head_Of(kA));
        EXPECT_EQ(s.holder_code, 0);
        EXPECT_EQ(s.group, BUSHOG_NONE);
        EXPECT_EQ(s.former_group, c == 24 ? 5 : BUSHOG_NONE);
    }
    EXPECT_EQ(siro_table[25].public_order, 0);
    EXPECT_EQ(siro_table[20].public_order, 30);
    // The outside vassals pass to A with their castle and generals.
    EXPECT_EQ(bushog_table[9].house, kA);
    EXPECT_EQ(busho_table[206].house, kA);
    EXPECT_EQ(siro_table[26].house, kA);
    const bushog_kankei_daimyou& sb = bushog_table[9].house_slots[0];
    EXPECT_EQ(sb.house, kB);
    EXPECT_EQ(sb.kind, 0);
    EXPECT_EQ(sb.value1, 30);
    EXPECT_EQ(sb.value2, 30);
    const bushog_kankei_daimyou& sa = bushog_table[9].house_slots[1];
    EXPECT_EQ(sa.house, kA);
    EXPECT_EQ(sa.kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(sa.value1, 80);
    EXPECT_EQ(sa.value2, 0);
    EXPECT_EQ(Consistency_Check(), "");
}

TEST(Kunigae, SelectionBeyondTheLordsAndWithoutAMainCastle) {
    // One lord and three castles besides the new main castle: the lord takes the richest, B's head
    // the others; no main castle chosen (the computer houses' way) makes the first granted castle it.
    Gaikou_World();
    Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
    Fixture_Province(1, 10, 20);
    for (int16_t c : {11, 12, 13, 14}) {
        Fixture_Castle(c, 1, kA, Head_Of(kA));
        Fixture_Strength(c, 1000 * c);
    }
    B_Lord(21, 201, MIBUN_SYUKUSYOU, 9000);
    const int16_t selection[] = {12, 11, 13, 14, SIRO_NONE};
    std::copy(std::begin(selection), std::end(selection), siji_sagyou.castle_list2);
    siji_sagyou.castle_count2 = 4;
    siji_sagyou.value_word = SIRO_NONE;
    plat::rand_seed(2);
    Gaikou_Kunigae_Exec();
    EXPECT_EQ(daimyouk_table[kB].main_castle, 12);
    EXPECT_EQ(siro_table[14].lord, 201);
    for (int16_t c : {13, 11}) {
        EXPECT_EQ(siro_table[c].lord, Head_Of(kB));
        EXPECT_EQ(siro_table[c].holder_code, 0);
        EXPECT_EQ(siro_table[c].house, kB);
    }
    EXPECT_EQ(Consistency_Check(), "");

    // An empty selection changes nothing, and is reported.
    Expect_Hook("Gaikou_Kunigae_Exec: nothing selected");
    Gaikou_World();
    Fixture_Kankei(kA, kB, KANKEI_SINJUU, KANKEI_MEISYU);
    siji_sagyou.castle_list2[0] = SIRO_NONE;
    siji_sagyou.value_word = SIRO_NONE;
    EXPECT_EQ(Draw_Count([] { Gaikou_Kunigae_Exec(); }), 0);
    EXPECT_EQ(daimyouk_table[kB].main_castle, Castle_Of(kB));
    EXPECT_EQ(daimyouk_table[kB].fief_change_count, 0);
    EXPECT_EQ(siro_table[Castle_Of(kB)].house, kB);
}

TEST(Kunigae, FormerHolderRecord) {
    struct Case {
        const char* what;
        int mode;
        int8_t former_house;
        int16_t former_group;
        int16_t plus70;
        uint8_t plus68;
        int8_t house_after;
        int16_t group_after;
        int16_t plus70_after;
        uint8_t plus68_after;
    };
    const Case cases[] = {
        {"no former holder, mode 0", 0, -1, -1, 5, 40, kB, -1, 40, 0},
        {"no former holder, mode 2", 2, -1, -1, 5, 40, -1, 8, 40, 0},
        {"holder recorded, +70 at least +68", 0, 3, -1, 40, 40, 3, -1, 40, 0},
        {"holder recorded, +70 below +68", 0, 3, -1, 20, 40, kB, -1, 20, 40},
        {"group recorded, +70 below +68, mode 2", 2, -1, 4, 20, 40, -1, 8, 20, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        siro& s = siro_table[Castle_Of(kB)];
        s.group = 8;
        s.former_house = c.former_house;
        s.former_group = c.former_group;
        s.former_countdown = c.plus70;
        s.support = c.plus68;
        Siro_KyuuRyousyu_Record(Castle_Of(kB), c.mode);
        EXPECT_EQ(s.former_house, c.house_after);
        EXPECT_EQ(s.former_group, c.group_after);
        EXPECT_EQ(s.former_countdown, c.plus70_after);
        EXPECT_EQ(s.support, c.plus68_after);
    }
}

}  // namespace
