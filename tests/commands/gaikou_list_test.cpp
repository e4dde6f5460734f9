// Envoys, their reach, and the lists of the house-diplomacy dialogue.
#include "commands/gaikou_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "commands/gaikou_menu.h"
#include "commands/gaikou_world.h"
#include "core/gaikou_sagyou.h"
#include "core/gamen_work.h"
#include "core/kuni.h"

namespace {

// The list ends at the first BUSHO_NONE; anything after it is ignored.
std::vector<int> Generals(busho_view list) {
    std::vector<int> out;
    for (int16_t g : list) {
        if (g == BUSHO_NONE)
            break;
        out.push_back(g);
    }
    return out;
}

template <typename T, size_t N>
std::vector<int> Rows(const T (&list)[N], int count) {
    std::vector<int> out;
    // Reading stops at the count or at the array's length, whichever comes first.
    for (int i = 0; i < count && i < static_cast<int>(N); ++i)
        out.push_back(list[i]);
    return out;
}

TEST(GaikouList, EnvoyCandidates) {
    struct Case {
        const char* what;
        std::function<void(busho&)> setup;
        bool candidate;
    };
    const Case cases[] = {
        {"an able general", [](busho&) {}, true},
        {"the head", [](busho& b) { daimyouk_table[kA].head = b.id; }, false},
        {"the next heir",
         [](busho& b) {
             Fixture_Heir(kA, Head_Of(kA));
             Fixture_Heir(kA, b.id);
         },
         false},
        {"an heir before the head",
         [](busho& b) {
             Fixture_Heir(kA, b.id);
             Fixture_Heir(kA, Head_Of(kA));
         },
         true},
        {"ill", [](busho& b) { b.illness = 2; }, false},
        {"attached", [](busho& b) { Fixture_Attach(Head_Of(kA), b.id); }, false},
        {"acted", [](busho& b) { b.acted = 1; }, false},
        {"of an outside-vassal group", [](busho& b) { Fixture_Group(5, BUSHOG_TOZAMA, kA, b.id); }, false},
        {"of another house", [](busho& b) { b.house = kB; }, false},
        {"dead", [](busho& b) { b.dead = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        // Each case alters only general kEnvoy, who is a candidate in the unchanged base world.
        c.setup(busho_table[kEnvoy]);
        std::array<int16_t, BUSHO_MAX> list;
        Gaikou_TaisyouList_Make(kA, list);
        const std::vector<int> got = Generals(list);
        EXPECT_EQ(std::find(got.begin(), got.end(), kEnvoy) != got.end(), c.candidate);
        // The house head is never offered as an envoy, whatever the case.
        EXPECT_EQ(std::find(got.begin(), got.end(), daimyouk_table[kA].head), got.end());
    }
}

// A owns castle 55 in province 5, next to province 6; the envoy stands there or at A's main castle
// (in his head's province); B holds castle 20 in province 2 and maybe a castle in province 5 or 6.
TEST(GaikouList, EnvoyReach) {
    struct Case {
        const char* what;
        int16_t envoy_at;
        int16_t b_castle;  // a second castle of B, -1 none
        int reach;
    };
    // Castle 10 lies in the head's province and always reaches B. From castle 55 in province 5, B
    // is reached only when it holds 56 in province 5 or 65 in province 6, next door.
    const Case cases[] = {
        {"in his head's province", 10, -1, 1},
        {"far from B", 55, -1, 0},
        {"in B's province", 55, 56, 1},
        {"in a province next to B's", 55, 65, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        Fixture_Province(5, 50, 60);
        Fixture_Province(6, 60, 70);
        Fixture_Rinkoku(5, 6);
        Fixture_Castle(55, 5, kA, Head_Of(kA));
        if (c.b_castle != -1)
            Fixture_Castle(c.b_castle, siro_table[c.b_castle].province, kB, Head_Of(kB));
        busho_table[kEnvoy].serving_castle = c.envoy_at;
        EXPECT_EQ(Gaikou_SisyaTouchaku_Check(kB, kEnvoy), c.reach);
        std::array<int16_t, BUSHO_MAX> list;
        list.fill(BUSHO_NONE);
        list[0] = kEnvoy;
        // The same reach result drives both filters: an envoy who cannot reach B is blanked from
        // the envoy list.
        Gaikou_SisyaList_Filter(kB, list);
        EXPECT_EQ(list[0], c.reach ? kEnvoy : BUSHO_NONE);
        std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
        houses.fill(LIST8_AKI);
        houses[0] = kB;
        // A house row survives only if some general left in the envoy list reaches it.
        Gaikou_DaimyoukSisya_Filter(houses, list);
        EXPECT_EQ(houses[0], c.reach ? kB : LIST8_AKI);
    }
    // The province test itself.
    Gaikou_World();
    Fixture_Rinkoku(2, 7);
    // Province 2 holds B's castle and province 7 borders it, so both reach B; province 1 does
    // neither.
    EXPECT_EQ(Gaikou_KuniTouchaku_Check(kB, 2), 1);
    EXPECT_EQ(Gaikou_KuniTouchaku_Check(kB, 7), 1);
    EXPECT_EQ(Gaikou_KuniTouchaku_Check(kB, 1), 0);
    // An empty list stays empty, without reading a general -1.
    std::array<int16_t, BUSHO_MAX> empty;
    empty.fill(BUSHO_NONE);
    Gaikou_SisyaList_Filter(kB, empty);
    EXPECT_EQ(empty[0], BUSHO_NONE);
}

TEST(GaikouList, HouseAndGroupLists) {
    Gaikou_World();
    Gaikou_House(3);
    Gaikou_House(4);
    daimyouk_table[4].main_castle = SIRO_NONE;  // a house without a main castle is no row
    Fixture_Castle(21, 2, 3, Head_Of(3));
    daimyouk_table[3].main_castle = 21;  // house 3 stands in B's province
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    houses.fill(LIST8_AKI);
    houses[0] = 4;
    houses[1] = 3;
    houses[2] = kB;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    // House 4 has no main castle and gives no row. Houses 3 and B both stand in province 2, which
    // is listed once, and the next row is empty.
    Gaikou_DaimyoukKuni_List(houses, provinces);
    EXPECT_EQ(provinces[0], 2);
    EXPECT_EQ(provinces[1], LIST8_AKI);
    // Rows outside province 2 are dropped, and the rows that remain close up at the front.
    Gaikou_DaimyoukKuni_Filter(houses, 2);
    EXPECT_EQ(houses[0], 3);
    EXPECT_EQ(houses[1], kB);
    EXPECT_EQ(houses[2], LIST8_AKI);

    // The group forms: a local clan holding castle 35 in province 3, next to 4.
    Fixture_Province(3, 30, 40);
    Fixture_Rinkoku(3, 4);
    Fixture_General(300, -1, BUSHOG_NONE);
    bushog& g = Fixture_Group(7, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 300);
    g.main_castle = 35;
    Fixture_Castle(35, 3, DAIMYOUK_NONE, 300, 7);
    EXPECT_EQ(Gaikou_KuniTouchakuBushog_Check(7, 4), 1);
    EXPECT_EQ(Gaikou_KuniTouchakuBushog_Check(7, 1), 0);
    EXPECT_EQ(Gaikou_SisyaTouchakuBushog_Check(7, kEnvoy), 1);  // the envoy is in his head's province
    Fixture_Castle(44, 4, kA, Head_Of(kA));
    busho_table[kEnvoy].serving_castle = 44;
    // A castle in province 4, next to the clan's province 3, also reaches group 7; castle 21 in
    // province 2 does not.
    EXPECT_EQ(Gaikou_SisyaTouchakuBushog_Check(7, kEnvoy), 1);
    busho_table[kEnvoy].serving_castle = 21;
    EXPECT_EQ(Gaikou_SisyaTouchakuBushog_Check(7, kEnvoy), 0);
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    groups.fill(BUSHOG_NONE);
    groups[0] = 7;
    std::array<uint8_t, KUNI_LIST_MAX> gp;
    Gaikou_BushogKuni_List(groups, gp);
    EXPECT_EQ(gp[0], 3);
    std::array<int16_t, BUSHO_MAX> envoys;
    envoys.fill(BUSHO_NONE);
    envoys[0] = kEnvoy;
    // The only envoy stands at castle 21 and cannot reach group 7, so the group row is blanked.
    Gaikou_BushogSisya_Filter(groups, envoys);
    EXPECT_EQ(groups[0], BUSHOG_NONE);
    groups[0] = 7;
    Gaikou_BushogKuni_Filter(groups, 3);
    EXPECT_EQ(groups[0], 7);
    Gaikou_BushogKuni_Filter(groups, 4);
    EXPECT_EQ(groups[0], BUSHOG_NONE);

    // Houses sharing a region of division 2: provinces 0 and 1 form one, province 2 another.
    Gaikou_World();
    kuni_table[0].region2 = 1;
    kuni_table[1].region2 = 1;
    kuni_table[2].region2 = 2;
    EXPECT_EQ(Gaikou_KyoutuuTihou_Check(kA, kB), 0);
    Fixture_Province(0, 0, 10);
    Fixture_Castle(3, 0, kB, Head_Of(kB));
    // The two houses share no region until B holds a castle in province 0, which has the same
    // region as province 1.
    EXPECT_EQ(Gaikou_KyoutuuTihou_Check(kA, kB), 1);
}

TEST(GaikouList, LoadersAndScrollPositions) {
    Gaikou_World();
    std::array<int16_t, BUSHO_MAX> generals;
    generals.fill(BUSHO_NONE);
    for (int16_t i = 0; i < 8; ++i)
        generals[i] = static_cast<int16_t>(1000 + i);
    std::fill(std::begin(gamen_work.row_position), std::end(gamen_work.row_position), int16_t{7});
    // With eight rows the positions keep their old value of 7.
    Gaikou_BusyoList_Set(generals, 0);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 8);
    EXPECT_EQ(gamen_work.row_position[0], 7);
    generals[8] = 1008;
    Gaikou_BusyoList_Set(generals, 0);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 9);
    // From nine rows on, the rows are spread from 320 in steps of 122 / (rows - 5): 122 / 4 is 30,
    // so row 8 sits at 560.
    EXPECT_EQ(gamen_work.row_position[0], 320);
    EXPECT_EQ(gamen_work.row_position[1], 350);
    EXPECT_EQ(gamen_work.row_position[2], 380);
    EXPECT_EQ(gamen_work.row_position[8], 560);

    // 2500 rows: 2000 positions, the buttons behind them untouched.
    for (int16_t i = 0; i < 2500; ++i)
        generals[i] = static_cast<int16_t>(i);
    gamen_work.yes_pressed = 9;
    gamen_work.dialog_phase = 9;
    Gaikou_BusyoList_Set(generals, 0);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 2500);
    // Only 2000 positions are written, and with 2500 rows the step 122 / 2495 is 0, so every row
    // sits at 320.
    EXPECT_EQ(gamen_work.row_position[1999], 320);  // 122 / 2495 = 0
    EXPECT_EQ(gamen_work.yes_pressed, 9);
    EXPECT_EQ(gamen_work.dialog_phase, 9);

    // The first list ascending; the castle list as given; the second list ascending.
    const uint8_t bytes[] = {9, 3, 5, LIST8_AKI};
    // Reading stops at LIST8_AKI, the three rows are sorted ascending, and the first unused row is
    // -1.
    Gaikou_KuniList_Set(bytes, 0);
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(siji_sagyou.province_list[3], -1);
    const int16_t castles[] = {30, 10, 20, SIRO_NONE};
    Gaikou_SiroList_Set(castles);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{30, 10, 20}));
    Gaikou_SiroList_Set2(castles);
    EXPECT_EQ(Rows(siji_sagyou.castle_list2, siji_sagyou.castle_count2), (std::vector<int>{10, 20, 30}));
}

// A (rank 3) sends envoys 101 and 102 from its head's province and 103 and 104 from castle 55 in
// province 5, next to house 4's province; B, 3 and 4 are at peace with A.
TEST(GaikouList, DialogueSteps) {
    Gaikou_World();
    daimyouk_table[kA].rank = RANK_SYUGO;
    Gaikou_House(3);
    Gaikou_House(4);
    Fixture_Province(5, 50, 60);
    Fixture_Rinkoku(4, 5);
    Fixture_Castle(55, 5, kA, Head_Of(kA));
    const int16_t at[] = {10, 11, 55, 55};
    const uint8_t politics[] = {80, 90, 60, 70};
    Fixture_Castle(11, 1, kA, Head_Of(kA));
    for (int i = 0; i < 4; ++i) {
        busho& b = Fixture_General(static_cast<int16_t>(101 + i), kA);
        b.serving_castle = at[i];
        b.politics = politics[i];
    }
    sys_joutai.meirei_bangou = 3;
    // Command 3 with rank SYUGO sets the house menu; each later step number builds the next list
    // from the choice before it.
    Gaikou_DaimyoukMenu_Set();
    Gaikou_DaimyoukList_Make(0);
    // Step 0 lists the provinces of the houses at peace with A: B in 2, 3 in 3 and 4 in 4.
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{2, 3, 4}));
    siji_sagyou.chosen_province = 4;
    Gaikou_DaimyoukList_Make(1);
    // Step 1 keeps only the chosen province.
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{4}));
    siji_sagyou.target_house = 4;
    Gaikou_DaimyoukList_Make(10);
    // Step 10 lists the provinces of A's envoys that reach house 4: the head's province 1, and
    // province 5, which borders house 4.
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{1, 5}));
    siji_sagyou.chosen_province = 5;
    Gaikou_DaimyoukList_Make(11);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{55}));
    siji_sagyou.chosen_castle = 0;
    Gaikou_DaimyoukList_Make(12);
    // Step 12 lists the generals at the chosen castle, highest politics first, so 104 (70) comes
    // before 103 (60).
    EXPECT_EQ(Rows(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), (std::vector<int>{104, 103}));
    siji_sagyou.chosen_province = 1;
    Gaikou_DaimyoukList_Make(11);
    EXPECT_EQ(Rows(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{10, 11}));
    Gaikou_DaimyoukList_Make(12);
    // Castle row 0 of province 1 is castle 10, where only 101 serves.
    EXPECT_EQ(Rows(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), (std::vector<int>{101}));

    // House 3 is reached from the head's province only.
    siji_sagyou.target_house = 3;
    Gaikou_DaimyoukList_Make(10);
    // Province 5 borders house 4, not house 3, so only the head's province remains.
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{1}));
    // A chosen castle row outside the list gives nobody.
    siji_sagyou.chosen_castle = 5;
    Gaikou_DaimyoukList_Make(12);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    // Steps that build nothing leave the lists.
    Gaikou_DaimyoukList_Make(2);
    Gaikou_DaimyoukList_Make(13);
    EXPECT_EQ(Rows(siji_sagyou.province_list, siji_sagyou.province_count), (std::vector<int>{1}));
}

}  // namespace
