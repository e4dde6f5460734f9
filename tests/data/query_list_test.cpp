/*
 * Checks the query layer against a small fixed world that QueryWorld builds. The queries cover
 * ability lookups and the lift from attached generals, region and castle ranges, lists of
 * generals, groups, castles and houses with their filters and sums, relations, group house slots
 * and loyalty cuts. Every test starts from SetUp, changes a few records in the shared global
 * tables and checks what the queries return. Expect_Hook declares, before the call, which
 * debug-hook reports that call should raise. The member list buffer is reused by every list test.
 */
#include "data/query_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/sort.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Two provinces: province 0 holds castles 0-3, province 1 castles 4-7. House 1 (head 10, main
// castle 0) owns 0, 1, 2 and 4; house 2 (head 20, main castle 5) owns 5 and 6; castle 3 and 7 are
// ownerless. Group 100 (state 2 of house 1, leader 11) rules castle 2.
class QueryWorld : public ::testing::Test {
protected:
    // Rebuilds the same records from a reset world. The ranking test calls it again for each case,
    // because attached slots and abilities written by one case would otherwise carry into the
    // next.
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 4);
        Fixture_Province(1, 4, 8);
        Fixture_House(1, 10, 0);
        Fixture_House(2, 20, 5);
        Fixture_Castle(0, 0, 1, 10);
        Fixture_Castle(1, 0, 1, 10);
        Fixture_Castle(2, 0, 1, 11, 100);
        Fixture_Castle(4, 1, 1, 10);
        Fixture_Castle(5, 1, 2, 20);
        Fixture_Castle(6, 1, 2, 20);
        for (int16_t g : {10, 11, 12})
            Fixture_General(g, 1).serving_castle = 0;
        Fixture_General(20, 2).serving_castle = 5;
        Fixture_Group(100, BUSHOG_LORD, 1, 11).main_castle = 2;
        // General 11 serves castle 0 but resides at castle 2. This is why castle 0's own list
        // later holds two generals and castle 2 is marked as occupied.
        busho_table[11].residence = 2;
    }
    // Buffer filled by the list queries; the entry after the last listed id is expected to be -1.
    int16_t list[BUSHO_LIST_MAX];
};

TEST_F(QueryWorld, TheTwoAbilityNumberingsAreDistinctTypes) {
    busho& b = busho_table[10];
    b.valour = 71;
    b.leadership = 72;
    b.strategy = 73;
    b.politics = 74;
    // Kind 1 is 統率力 in the query layer's numbering and 政治力 in that of the rules of generals.
    EXPECT_EQ(static_cast<int>(NOURYOKU2_TOUSOTU), 1);
    EXPECT_EQ(static_cast<int>(NOURYOKU_SEIJI), 1);
    EXPECT_EQ(Busyo_NouryokuKihon_Get(10, NOURYOKU2_TOUSOTU), 72);
    EXPECT_EQ(Busyo_Nouryoku_Kouka(10, NOURYOKU2_TOUSOTU), 72);
    EXPECT_EQ(Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, 10), 74);
    // Kind 4 lies outside the query numbering and reads as 0 rather than some other field.
    EXPECT_EQ(Busyo_NouryokuKihon_Get(10, static_cast<nouryoku_kind2>(4)), 0);
    static_assert(!std::is_convertible_v<nouryoku_kind, nouryoku_kind2>);
    static_assert(!std::is_convertible_v<nouryoku_kind2, nouryoku_kind>);
    static_assert(!std::is_convertible_v<int, nouryoku_kind2>, "a bare number is no ability kind");
}

TEST_F(QueryWorld, AttachedGeneralLiftsOnlyWhenTwoPointsBetter) {
    struct Case {
        uint8_t best;
        uint8_t expected;
    };
    // With a raw leadership of 60, an attached 61 leaves 60, 62 gives 61 and 80 gives 70, halfway
    // between the two rounded down. An attached 40 leaves the raw 60.
    for (Case c : {Case{61, 60}, Case{62, 61}, Case{80, 70}, Case{40, 60}}) {
        busho_table[10].leadership = 60;
        // Rank 6 gives a floor of 60, equal to the raw value, so only the attached general can
        // change the result.
        busho_table[10].rank = 6;  // ten times the rank stays at the raw value
        Fixture_General(30, 1).leadership = c.best;
        Fixture_Attach(10, 30);
        EXPECT_EQ(Busyo_NouryokuYoriki_Get2(10, NOURYOKU2_TOUSOTU), c.expected) << int(c.best);
        EXPECT_EQ(Busyo_Nouryoku_Kouka(10, NOURYOKU2_TOUSOTU), c.expected) << int(c.best);
        Busyo_Yoriki_Kaijo2(10);
    }
}

TEST_F(QueryWorld, TheRankingOfSeveralAttachedGeneralsPutsTheirSlotsInIdOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<int16_t, uint8_t>> attached;  // general and valour, slot order
        std::vector<int16_t> slots_after;
        uint8_t expected;
    };
    const Case cases[] = {
        {"two: put in id order, lifted by the abler", {{9, 80}, {5, 56}}, {5, 9}, 65},
        {"one attached general", {{9, 80}}, {9}, 65},
        {"none", {}, {}, 50},
        {"a tie goes to the smaller id", {{12, 70}, {7, 70}, {30, 55}}, {7, 12, 30}, 60},
        {"an id outside the table ranks as none", {{3100, 0}, {31, 58}}, {31, 3100}, 54},
    };
    // Declared once, for the last case, whose id 3100 lies outside the general table.
    Expect_Hook("Busyo_NouryokuYoriki_Get2");  // the id outside the table
    for (const Case& c : cases) {
        // Restores the world for each case, so slots reordered by the previous case start afresh.
        SetUp();
        busho_table[10].valour = 50;
        for (auto [g, v] : c.attached) {
            // An id outside the table cannot go through Fixture_Attach. It is written straight
            // into the first empty slot, whose index List_Kazu gives by counting the filled ones.
            if (Busho_Id_Valid(g)) {
                Fixture_General(g, 1).valour = v;
                Fixture_Attach(10, g);
            } else {
                busho_table[10].attached[List_Kazu(busho_table[10].attached, BUSHO_ATTACHED_MAX)] = g;
            }
        }
        std::vector<int16_t> expected_slots = c.slots_after;
        // Slots past the attached generals stay -1, so the expected vector is padded to the full
        // slot count.
        expected_slots.resize(BUSHO_ATTACHED_MAX, -1);
        // The ranking uses the shared sort state; saving sort_kazu lets the test check that the
        // ranking leaves it as it found it.
        const int32_t outer = sort_kazu;
        // Base valour 50: a best of 80 gives 65, 70 gives 60 and 58 gives 54, matching the halfway
        // rule above. With nobody attached the result stays 50.
        EXPECT_EQ(Busyo_NouryokuYoriki_Get2(10, NOURYOKU2_BUYUU), c.expected) << c.name;
        EXPECT_EQ(sort_kazu, outer) << c.name;  // the ranking context is closed again
        const int16_t* slots = busho_table[10].attached;
        EXPECT_EQ(std::vector<int16_t>(slots, slots + BUSHO_ATTACHED_MAX), expected_slots) << c.name;
    }
}

TEST_F(QueryWorld, RankFloorIsTenTimesTheRankHeldAt255) {
    busho& b = busho_table[12];
    b.strategy = 40;
    b.rank = 10;
    // Rank 10 gives a floor of 100, above the raw strategy of 40.
    EXPECT_EQ(Busyo_Nouryoku_Kouka(12, NOURYOKU2_TIBOU), 100);
    b.rank = 26;  // 260 would wrap to 4 in eight bits
    EXPECT_EQ(Busyo_Nouryoku_Keisan2(12, NOURYOKU2_TIBOU), 255);
    b.rank = 3;
    // Rank 3 gives a floor of 30, below 40, so the raw value wins.
    EXPECT_EQ(Busyo_Nouryoku_Kouka(12, NOURYOKU2_TIBOU), 40);
}

TEST_F(QueryWorld, RegionRanges) {
    struct Case {
        uint8_t region;
        int8_t first1, end1, first2, end2;
    };
    // Each row gives one region's first and end in both numberings. The end is the next region's
    // first (6 ends at 37, where 7 begins), so a first equal to its end is an empty range, as for
    // region 0 in the first numbering.
    const Case cases[] = {{0, 0, 0, 0, 2},     {1, 0, 2, 2, 11},    {6, 28, 37, 37, 43},
                          {7, 37, 51, 43, 51}, {8, 51, 56, 51, 56}, {9, 56, 65, 56, 65}};
    for (const Case& c : cases) {
        int8_t f, e;
        Tihou_KuniRange_Get(c.region, &f, &e);
        EXPECT_EQ(f, c.first1) << int(c.region);
        EXPECT_EQ(e, c.end1) << int(c.region);
        Tihou_KuniRange_Get2(c.region, &f, &e);
        EXPECT_EQ(f, c.first2) << int(c.region);
        EXPECT_EQ(e, c.end2) << int(c.region);
    }
    // Castle ranges: region 1 of division 1 is provinces 0 and 1, castles 0 to 7 here.
    int16_t first, end;
    // The end is exclusive: castles 0 to 7 give first 0 and end 8.
    Tihou_SiroRange_Get(1, 1, &first, &end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 8);
    Tihou_SiroRange_Get(0, 1, &first, &end);  // 全国 has no range
    EXPECT_EQ(end - first, 0);
    Tihou_SiroRange_Get(1, 3, &first, &end);  // no such division
    EXPECT_EQ(end - first, 0);
    uint8_t regions[TIHOU_LIST_MAX];
    // One region is returned for house 1, and the slot after it holds LIST8_AKI to close the list.
    EXPECT_EQ(Daimyouk_TihouList_Make(1, 1, regions), 1);
    EXPECT_EQ(regions[0], 1);
    EXPECT_EQ(regions[1], LIST8_AKI);
}

TEST_F(QueryWorld, OnlyActiveGeneralsAreListedAndCounted) {
    Fixture_General(13, 1).serving_castle = 0;
    busho_table[13].absent = 1;
    Fixture_General(14, 1).serving_castle = 0;
    busho_table[14].dead = 1;
    // General 13 is absent and general 14 is dead, so only 10, 11 and 12 are listed.
    EXPECT_EQ(Daimyouk_BusyoList_Make(1, list), 3);
    EXPECT_EQ(list[2], 12);
    EXPECT_EQ(list[3], -1);
    EXPECT_EQ(Daimyouk_BusyoKazu_Get(1), 3);
    EXPECT_EQ(Siro_BusyoList_Make(0, list), 2);  // 11 resides at castle 2
    EXPECT_EQ(Busyo_IsKatudou(13), 0);
    // Group counts never look at the peasant and sect leaders' records.
    Fixture_General(2959, 1).group = 100;
    Fixture_General(2958, 1).group = 100;
    EXPECT_EQ(Bushog_BusyoKazu_Get(100), 2);
    uint16_t counts[BUSHOG_MAX];
    // Counting every group in one pass must agree with the single-group count.
    Bushog_BusyoKazu_Count(counts);
    EXPECT_EQ(counts[100], 2);
    EXPECT_EQ(Busyo_GroupList_Make(100, list), 3);  // lists see every general
}

// The list of every group made in one pass gives each group what its own list gives: active
// members only, in id order, the last records too; a group outside the table is listed alone.
TEST_F(QueryWorld, GroupListsMadeInOnePassMatchTheListOfEachGroup) {
    // Group 100 gets a dead member, a member at the last id 2999, and generals in group 999, group
    // 1000 and group 0 to test both edges of the table. General 31 is also not yet appeared.
    Fixture_General(13, 1).group = 100;
    busho_table[13].dead = 1;
    Fixture_General(2999, 1).group = 100;
    Fixture_General(30, 2).group = 999;
    Fixture_General(31, 2).group = 0;
    busho_table[31].appeared = 0;
    Fixture_General(32, 2).group = 1000;
    busyo_group_ichiran ichiran;
    // Make is called after every record is set. List then answers each group from what Make
    // gathered.
    ichiran.Make();
    int16_t one[BUSHO_LIST_MAX];
    for (int16_t g : {int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{100}, int16_t{999}, int16_t{1000}}) {
        const int16_t n = Busyo_GroupList_Make(g, one);
        EXPECT_EQ(ichiran.List(g, list), n) << g;
        // The whole buffer is compared, so the -1 fill past the members must also match.
        EXPECT_TRUE(std::equal(std::begin(list), std::end(list), std::begin(one))) << g;
    }
    EXPECT_EQ(ichiran.List(100, list), 2);
    EXPECT_EQ(list[0], 11);
    // Dead general 13 is left out; the leader 11 and the last record 2999 stay, in id order.
    EXPECT_EQ(list[1], 2999);
}

TEST_F(QueryWorld, GeneralWhoStandsNowhereIsSaidToStandAtCastleZeroButIsNotListedThere) {
    Fixture_General(40, -1);  // masterless, no castle at all
    EXPECT_EQ(Busyo_Genzaiti_Get(40), GENZAITI_NASI_SIRO);
    EXPECT_EQ(Busyo_Genzaiti_Raw(40), -1);
    Siro_BusyoList_Make(0, list);
    // A result of 0 here means 40 was not found in castle 0's list, even though Busyo_Genzaiti_Get
    // names no real castle for him.
    EXPECT_EQ(List_Kensaku(list, 40, BUSHO_LIST_MAX), 0);
    uint8_t marks[SIRO_MAX];
    Fixture_General(12, 1).serving_castle = 3;
    // A castle is marked when a general serves or resides there. Castle 3 now has general 12 and
    // castle 2 has the resident 11. Castle 6 has only records with no general, so it stays 0.
    Siro_BusyoZaijou_Mark(marks);
    EXPECT_EQ(marks[3], 1);
    EXPECT_EQ(marks[2], 1);  // general 11 resides there
    EXPECT_EQ(marks[6], 0);
    // Being stationed takes precedence over the serving castle: general 12 serves castle 3 but is
    // now placed at castle 6.
    busho_table[12].stationed = 1;
    busho_table[12].stationed_castle = 6;
    EXPECT_EQ(Busyo_Genzaiti_Get(12), 6);
    EXPECT_EQ(Siro_Kuni_Get(6), 1);
    // None of the calls so far reported anything to the hook.
    EXPECT_EQ(Hook_Calls(), 0);
    Expect_Hook("Siro_Kuni_Get", 3);
    // Each bad castle id reports once and falls back to province 0.
    for (int16_t bad : {-1, 600, 32767}) {
        EXPECT_EQ(Siro_Kuni_Get(bad), 0) << bad;
    }
}

TEST_F(QueryWorld, SoldierSumSaturatesAndCapsPerFlag) {
    busho_table[10].soldiers = 60000;
    for (int16_t g : {31, 32}) {
        Fixture_General(g, 1).soldiers = 4000;
        Fixture_Attach(10, g);
    }
    // 60000 + 4000 + 4000 = 68000 is held at 65535 with flag 0. Flag 1 gives 600 instead.
    EXPECT_EQ(Busyo_HeiGoukei_Get(10, 0), 65535);
    EXPECT_EQ(Busyo_HeiGoukei_Get(10, 1), 600);
    // The house total is wider and keeps the full 68000.
    EXPECT_EQ(Daimyouk_HeiGoukei_Get(1), 68000u);
}

TEST_F(QueryWorld, GeneralListFilters) {
    busho_table[11].mibun = MIBUN_SYUKUSYOU;
    busho_table[11].army_leader = 1;
    busho_table[12].illness = 3;
    // General 12, ill, is attached to 11. General 11 is a demoted army leader, leads group 100 and
    // resides away from the castle he serves.
    Fixture_Attach(11, 12);
    struct Case {
        int16_t (*filter)(busho_span, int16_t);
        int16_t kept_first;
        int16_t count;
    };
    const Case cases[] = {{BusyoList_Flag64_Filter, 10, 3},
                          {BusyoList_YorikiIgai_Filter, 10, 3},
                          {BusyoList_Soudaisyou_Filter, 11, 1},
                          {BusyoList_GroupTousyu_Filter, 11, 1},
                          {BusyoList_Kyojou_Filter, 11, 1}};
    for (const Case& c : cases) {
        int16_t generals[BUSHO_LIST_MAX];
        // The buffer is filled with -1 before the four ids are copied in, so everything past them
        // is empty.
        Short_Ume(generals, -1, BUSHO_LIST_MAX);
        const int16_t input[] = {10, 11, 12, 20};
        std::copy(std::begin(input), std::end(input), generals);
        // Each filter moves the kept ids to the front, writes -1 after them, and records the count
        // in last_index.i16.
        EXPECT_EQ(c.filter(busho_span(generals), 4), c.count);
        EXPECT_EQ(last_index.i16, c.count);
        EXPECT_EQ(generals[0], c.kept_first);
        EXPECT_EQ(generals[c.count], -1);
    }
}

TEST_F(QueryWorld, RelationListsAndSelectors) {
    for (int8_t h : {3, 4, 5, 6})
        Fixture_House(h, -1, -1);
    Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(1, 3, KANKEI_MEISYU, KANKEI_SINJUU);  // 3 is 1's overlord
    Fixture_Kankei(1, 4, KANKEI_SINJUU, KANKEI_MEISYU);  // 4 is 1's vassal
    Fixture_Kankei(1, 5, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    // Only house 2 (fusen) and house 4 (1's vassal) are selectable. The overlord 3 and the sworn
    // enemy 5 are not.
    EXPECT_EQ(Daimyouk_KankeiList_Make(1, KANKEI_SENTAKU_YUUKOU, houses), 2);
    EXPECT_EQ(houses[0], 2);
    EXPECT_EQ(houses[1], 4);
    EXPECT_EQ(Daimyouk_KankeiList_Make(1, KANKEI_NASI, houses), 1);  // house 6, never 1 itself
    EXPECT_EQ(houses[0], 6);
    EXPECT_EQ(Daimyouk_Kankei_Find(1, KANKEI_MEISYU), 3);
    // House 5, the sworn enemy, makes the hostile check true.
    EXPECT_EQ(Daimyouk_Kankei_Check(1, KANKEI_SENTAKU_TEKITAI), 1);
    EXPECT_EQ(Daimyouk_Kasin_Exists(1), 1);
    daimyouk_table[4].extinct = 1;
    // The only vassal, house 4, is now extinct, so no vassal exists.
    EXPECT_EQ(Daimyouk_Kasin_Exists(1), 0);
    // A house on the castle-less list is not in play.
    kousin_sinkou.siro_nasi_list[0] = 2;
    // With house 2 on the castle-less list and house 4 extinct, nothing is left to select.
    EXPECT_EQ(Daimyouk_KankeiList_Make(1, KANKEI_SENTAKU_YUUKOU, houses), 0);
    Expect_Hook("対象外");
    // House 2 is out of play, so the check returns 1 and reports the given text to the hook.
    EXPECT_EQ(Daimyouk_Taisyougai_Check(2, "対象外"), 1);
    EXPECT_EQ(Daimyouk_Taisyougai_Check(1, "対象外"), 0);
}

TEST_F(QueryWorld, SpecialHousesAreRemovedByKind) {
    struct Case {
        int kind;
        uint8_t second;
        uint8_t third;
    };
    // Kind 0 removes both 100 and 101. Kind 100 removes only 100, and 101 moves up into its slot.
    // Kind 101 removes only 101, and kind 7 removes neither. House 3 is never removed.
    for (Case c : {Case{0, 255, 255}, Case{100, 101, 255}, Case{101, 100, 255}, Case{7, 100, 101}}) {
        uint8_t houses[DAIMYOUK_LIST_MAX];
        Byte_Ume(houses, LIST8_AKI, DAIMYOUK_LIST_MAX);
        houses[0] = 3;
        houses[1] = 100;
        houses[2] = 101;
        Daimyouk_Tokusyu_Remove(houses, c.kind);
        EXPECT_EQ(houses[0], 3);
        EXPECT_EQ(houses[1], c.second) << c.kind;
        EXPECT_EQ(houses[2], c.third) << c.kind;
    }
}

TEST_F(QueryWorld, DirectCastlesByKind) {
    // Direct castles of house 1: 1 and 4 (lord the head, no group, not the main castle 0).
    Fixture_Castle(1, 0, 1, 10).siege_fort_house = 2;
    kuni_table[1].closed = 1;
    struct Case {
        int kind;
        int16_t count;
    };
    // The same two castles give 2, 1, 0 and 1 by kind. Castle 1 carries another house's siege fort
    // and province 1 is closed; these are the two marks the kinds tell apart.
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{2, 0}, Case{3, 1}}) {
        int16_t castles[SIRO_LIST_MAX];
        EXPECT_EQ(Daimyouk_TyokkatuSiroList_Make(1, castles, c.kind), c.count) << c.kind;
    }
    EXPECT_EQ(Daimyouk_TyokkatuSiro_Count(1, 3), 2);  // counts the castle with a mark house
    int16_t castles[KUNI_SIRO_LIST_MAX];
    // When nothing is found the buffer is still cleared to -1.
    EXPECT_EQ(Daimyouk_KuniTyokkatuSiro_List(1, 1, castles, 2), 0);
    for (int16_t c : castles)
        EXPECT_EQ(c, -1);
    EXPECT_EQ(Daimyouk_KuniTyokkatuSiro_List(1, 1, castles, 1), 1);
    // Castle 4 is the one direct castle of house 1 in province 1.
    EXPECT_EQ(castles[0], 4);
    // Kind 7 of one province counts the main castle, the realm count does not.
    EXPECT_EQ(Siro_Kazu_Calc(7, 1), 2);
    EXPECT_EQ(Kuni_SiroKazu_Calc(7, 1, 0), 2);
    EXPECT_EQ(Siro_Kazu_Calc(2, 100), 1);
    EXPECT_EQ(Siro_Kazu_Calc(4, 10), 3);
    uint8_t provinces[KUNI_LIST_MAX];
    // The direct castles lie in two provinces, 0 and 1.
    EXPECT_EQ(Daimyouk_TyokkatuKuni_List(1, provinces), 2);
}

TEST_F(QueryWorld, MainCastleTestByKind) {
    Fixture_Group(101, BUSHOG_TOZAMA, 1, 12).main_castle = 3;
    // Castle 0 is house 1's main castle. Castle 2 counts only for the group kind BUSHOG_LORD,
    // because it is group 100's main castle.
    EXPECT_EQ(Siro_Honjou_Check(0, 0), 1);
    EXPECT_EQ(Siro_Honjou_Check(2, 0), 0);
    EXPECT_EQ(Siro_Honjou_Check(2, BUSHOG_LORD), 1);
    EXPECT_EQ(Siro_Honjou_Check(2, BUSHOG_TOZAMA), 0);
    EXPECT_EQ(Siro_Honjou_Check(3, 100), 1);
    EXPECT_EQ(Siro_Honjou_Check(0, 1), 0);
    // A freed group no longer makes its main castle count.
    bushog_table[101].free = 1;
    EXPECT_EQ(Siro_Honjou_Check(3, 100), 0);
}

TEST_F(QueryWorld, HeirsAreTheActiveGeneralsOfTheList) {
    daimyouk& d = daimyouk_table[1];
    d.heirs[0] = 12;
    d.heirs[1] = 10;
    d.heirs[2] = 11;
    busho_table[12].dead = 1;
    // The dead heir 12 is skipped, so the first active heir is 10 and the next is 11.
    EXPECT_EQ(Daimyouk_Yotugi_Get(1), 10);
    EXPECT_EQ(Daimyouk_TugiYotugi_Get(1), 11);  // after the head's place
    EXPECT_EQ(Daimyouk_YotugiKazu_Get(1), 2);
    busho_table[10].absent = 1;
    busho_table[11].absent = 1;
    Expect_Hook("不正な世継配列です。");
    // No active heir is left, so the result is -1 and the bad-array message is reported.
    EXPECT_EQ(Daimyouk_Yotugi_Get(1), -1);
}

TEST_F(QueryWorld, BadIdsInRecordsGoToTheDebugHook) {
    busho_table[10].attached[0] = 3100;
    busho_table[11].stationed = 1;
    busho_table[11].stationed_castle = 700;
    Expect_Hook("Busyo_HeiGoukei_Get");
    Expect_Hook("Busyo_Genzaiti_Get");
    Expect_Hook("Busyo_NouryokuYoriki_Get2");
    // The bad attached id 3100 is reported and adds nothing, leaving the general's own soldiers.
    EXPECT_EQ(Busyo_HeiGoukei_Get(10, 0), busho_table[10].soldiers);
    // The stationed castle 700 is outside the table, so the raw place is -1.
    EXPECT_EQ(Busyo_Genzaiti_Raw(11), -1);
    EXPECT_EQ(Busyo_NouryokuYoriki_Get2(10, NOURYOKU2_BUYUU), busho_table[10].valour);
}

TEST_F(QueryWorld, CastleListsAndSums) {
    siro_table[0].kokudaka = 5000;
    siro_table[1].kokudaka = 9000;
    siro_table[4].kokudaka = 7000;
    siro_table[4].port_level = 2;
    siro_table[4].sea_area = 3;
    siro_table[1].gun_production = -1;
    siro_table[4].gun_production = 12;
    int16_t castles[SIRO_LIST_MAX];
    EXPECT_EQ(Daimyouk_SiroList_Make(1, castles), 4);
    // 5000 + 9000 + 7000 = 21000. Castle 2, with no yield set, adds nothing.
    EXPECT_EQ(SiroList_Kokudaka_Calc(castles), 21000u);
    // The -1 of castle 1 is not subtracted: only castle 4's 12 is counted.
    EXPECT_EQ(SiroList_TeppouSeisan_Calc(castles), 12);
    EXPECT_EQ(SiroList_KokudakaMax_Get(castles), 1);
    EXPECT_EQ(SiroList_KuniKazu_Get(castles, 0), 3);
    // Keeps the castles of province 1, leaving only castle 4 followed by -1.
    Siro_KuniList_Filter2(1, castles, std::span(castles).first<KUNI_SIRO_LIST_MAX>());
    EXPECT_EQ(castles[0], 4);
    EXPECT_EQ(castles[1], -1);
    EXPECT_EQ(Daimyouk_KouList_Make(1, castles), 1);
    uint8_t areas[SUIIKI_LIST_MAX] = {5, 3, 255, 255, 255};
    // Castle 4's sea area 3 is in the list. Once 3 is replaced by 255, no port matches.
    Daimyouk_SuiikiKouList_Make(1, areas, castles);
    EXPECT_EQ(castles[0], 4);
    areas[1] = 255;
    Daimyouk_SuiikiKouList_Make(1, areas, castles);
    EXPECT_EQ(castles[0], -1);
    EXPECT_EQ(Busyo_JousyuSiro_Get(11), 2);
    EXPECT_EQ(Busyo_JousyuSiro_Get(10), -1);
    EXPECT_EQ(Busyo_JousyuKazu_Check(10, 0), 2);
    EXPECT_EQ(Busyo_GroupSiroKazu_Check(11, 0), 1);
    EXPECT_EQ(Bushog_SiroList_Make(-1, castles), 0);
    uint8_t provinces[KUNI_LIST_MAX];
    EXPECT_EQ(Daimyouk_KuniList_Make(1, provinces), 2);
    EXPECT_EQ(Daimyouk_KuniSiro_Check(2, 0), 0);
    uint8_t houses[DAIMYOUK_LIST_MAX];
    Byte_Ume(houses, LIST8_AKI, DAIMYOUK_LIST_MAX);
    // Houses 1 and 2 both hold castles in province 1; the list then ends with LIST8_AKI.
    Kuni_DaimyoukList_Make(1, houses);
    EXPECT_EQ(houses[0], 1);
    EXPECT_EQ(houses[1], 2);
    EXPECT_EQ(houses[2], LIST8_AKI);
}

TEST_F(QueryWorld, FullSlotsGiveUpTheLeastValuableHouse) {
    // Houses 3..10 with castle values rising with the id; house 3 is the least valuable.
    for (int8_t h = 3; h <= 10; ++h) {
        Fixture_House(h, -1, -1);
        Fixture_Castle(static_cast<int16_t>(20 + h), 1, h).kokudaka = 1000 * h;
    }
    for (uint8_t state : {BUSHOG_GOUZOKU, BUSHOG_TOZAMA}) {
        // Made again for each state, so the slot freed in the first round is refilled with the
        // setup below.
        bushog& g = Fixture_Group(200, state, 3, -1);
        for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
            g.house_slots[i] = {static_cast<int8_t>(10 - i), 2, 90, 9};  // 10, 9, ..., 3
        // A local clan gives up house 3; outside vassals of house 3 keep it and give up house 4.
        const uint8_t expected = state == BUSHOG_TOZAMA ? 6 : 7;
        // The slots hold houses 10 down to 3, so house 3 sits in slot 7 and house 4 in slot 6. The
        // group's own house is 3, so as outside vassals it keeps 3 and gives up slot 6.
        EXPECT_EQ(BushogSlot_Add(200), expected) << int(state);
        EXPECT_EQ(g.house_slots[expected].kind, 0);
        EXPECT_EQ(g.house_slots[expected].value1, 50);
        EXPECT_EQ(g.house_slots[expected].value2, 0);
        EXPECT_EQ(g.house_slots[expected].house, state == BUSHOG_TOZAMA ? 4 : 3);  // left to the caller
    }
    // BushogSlot_Get writes the new house into the slot it takes.
    EXPECT_EQ(BushogSlot_Get(200, 1), 6);
    EXPECT_EQ(bushog_table[200].house_slots[6].house, 1);
    // House 1 already holds slot 6, so the same slot comes back.
    EXPECT_EQ(BushogSlot_Get(200, 1), 6);
    // An invalid house gets 255 instead of a slot.
    EXPECT_EQ(BushogSlot_Get(200, -1), 255);
    // With a free slot the first one is taken.
    bushog_table[200].house_slots[2].house = -1;
    EXPECT_EQ(BushogSlot_Add(200), 2);
}

TEST_F(QueryWorld, CastleValueExtremes) {
    siro_table[0].kokudaka = 3000;
    siro_table[1].kokudaka = 3000;
    siro_table[1].mine = 5;  // worth 15 more
    siro_table[4].kokudaka = 2000;
    int16_t castles[SIRO_LIST_MAX];
    Daimyouk_SiroList_Make(1, castles);
    EXPECT_EQ(SiroList_KatiMax_Get(castles, SIRO_LIST_MAX), 1);
    // The existing comment gives castle 2 a value of -15, the lowest in the list. Castle 1 is
    // highest at 3000 plus 15 for the mine.
    EXPECT_EQ(SiroList_KatiMin_Get(castles, SIRO_LIST_MAX), 2);  // worth -15: the least, not the most
    // An empty count finds nothing and returns -1.
    EXPECT_EQ(SiroList_KatiMin_Get(castles, 0), -1);
}

TEST_F(QueryWorld, VassalClanLoyaltyFallsByPercentAndCeilingByAmount) {
    struct Case {
        uint8_t percent;
        uint8_t loyalty;
    };
    // A percentage above 100 leaves loyalty 0 instead of wrapping.
    for (Case c : {Case{10, 72}, Case{100, 0}, Case{150, 0}}) {
        bushog& g = bushog_table[100];
        g.loyalty = 80;
        g.loyalty_ceiling = 3;
        Daimyouk_Bushog2_Gensan(1, c.percent, 5);
        EXPECT_EQ(g.loyalty, c.loyalty) << int(c.percent);
        EXPECT_EQ(g.loyalty_ceiling, 0);
    }
}

}  // namespace
