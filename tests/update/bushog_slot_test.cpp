// The outside groups' relation slots and funds: which houses and groups they watch, the cut to
// eight houses or sixteen groups, goodwill and grudge over a turn, the slots' kinds, the funds, and
// the dormant groups' goodwill.
#include "update_rules/bushog_slot.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int16_t kGroup = 30;

// The local clan 30 (leader 31) holds castle 10 of province 1, worth `value`; province 2 borders
// province 1. Castles 10..39 lie in province 1, 40..59 in province 2.
bushog& Clan(int32_t value = 1'000, uint8_t state = BUSHOG_GOUZOKU, int8_t house = DAIMYOUK_NONE) {
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 40);
    Fixture_Province(2, 40, 60);
    Fixture_Province(5, 60, 80);
    Fixture_Rinkoku(1, 2);
    bushog& g = Fixture_Group(kGroup, state, house, 31);
    Fixture_General(31, house, kGroup);
    Fixture_Castle(10, 1, house, 31, kGroup);
    Fixture_Strength(10, value);
    g.main_castle = 10;
    return g;
}

// A house in play owning castle `castle` worth `value` (a group holding it keeps it).
void House(int8_t house, int16_t castle, int32_t value) {
    if (daimyouk_table[house].extinct == 1)
        Fixture_House(house, -1, castle);
    siro_table[castle].house = house;
    Fixture_Strength(castle, value);
}

// Another outside group holding castle `castle` worth `value`.
void Other(int16_t group, int16_t castle, int32_t value, uint8_t state = BUSHOG_GOUZOKU) {
    Fixture_Group(group, state, DAIMYOUK_NONE, static_cast<int16_t>(1000 + group));
    Fixture_Castle(castle, siro_table[castle].province, DAIMYOUK_NONE, -1, group);
    Fixture_Strength(castle, value);
}

void Draws(std::vector<int> mod100) {
    const uint32_t s = Fixture_Ransuu_Sagasu(static_cast<int>(mod100.size()), [&](const int* d) {
        for (size_t i = 0; i < mod100.size(); ++i) {
            if (mod100[i] >= 0 && d[i] % 100 != mod100[i])
                return false;
        }
        return true;
    });
    ASSERT_NE(s, 0u);
    plat::rand_set_state(s);
}

std::set<int> Slot_Houses(const bushog& g) {
    std::set<int> houses;
    for (const bushog_kankei_daimyou& s : g.house_slots) {
        if (s.house != -1)
            houses.insert(s.house);
    }
    return houses;
}

// The drift toward 45..55 with the house at two to five times the group (goodwill kept, grudge -1).
TEST(BushogSlot, GoodwillAndGrudgeDrift) {
    const struct {
        const char* name;
        uint8_t kind, goodwill, grudge;
        std::vector<int> draws;  // goodwill, grudge, second grudge
        uint8_t goodwill_after, grudge_after;
    } cases[] = {
        {"40 up by 0", 0, 40, 20, {19, 0}, 40, 19},
        {"40 up by 4", 0, 40, 20, {99, 0}, 44, 19},
        {"60 down by 5", 0, 60, 20, {99, 0}, 55, 19},
        {"60 down by 0", 0, 60, 20, {0, 0}, 60, 19},
        {"50 does not drift", 0, 50, 20, {99, 0}, 50, 19},
        {"a grudge fades by up to 4", 0, 50, 20, {0, 99}, 50, 15 - 1},
        {"and is held at 0", 0, 50, 2, {0, 99}, 50, 0},
        {"a wary slot's grudge grows again", 1, 50, 20, {0, 99, 99}, 50, 19 - 1},
        {"a hostile slot's too", 2, 50, 20, {0, 0, 80}, 50, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clan(1'000);
        House(2, 40, 3'000);
        Fixture_GroupSlot(kGroup, 2, c.kind, c.goodwill, c.grudge);
        Draws(c.draws);
        const uint32_t before = plat::rand_state();
        BushoG_SlotAtai_Kousin(kGroup);
        const bushog_kankei_daimyou& s = bushog_table[kGroup].house_slots[0];
        EXPECT_EQ(s.value1, c.goodwill_after);
        EXPECT_EQ(s.value2, c.grudge_after);
        // One draw for the goodwill, one for the grudge, one more for a wary or hostile slot, and
        // the funds' draw.
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), static_cast<int>(c.draws.size()) + 1);
    }
}

TEST(BushogSlot, GoodwillAndGrudgeFollowTheHousesStrength) {
    const struct {
        int32_t house_value;
        int goodwill_change, grudge_change;
    } cases[] = {
        {10'000, 2, -3}, {9'999, 1, -2}, {5'000, 1, -2}, {4'999, 0, -1}, {2'000, 0, -1}, {1'999, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house_value);
        Clan(1'000);
        House(2, 40, c.house_value);
        Fixture_GroupSlot(kGroup, 2, 0, 50, 20);
        Draws({0, 0});
        BushoG_SlotAtai_Kousin(kGroup);
        const bushog_kankei_daimyou& s = bushog_table[kGroup].house_slots[0];
        EXPECT_EQ(s.value1, 50 + c.goodwill_change);
        EXPECT_EQ(s.value2, 20 + c.grudge_change);
    }
}

// The kinds follow w = goodwill x (standing + 75) / 100 against the grudge. With the house below
// twice the group the goodwill falls by 1 and the grudge is kept (draws 0).
TEST(BushogSlot, SlotKindsMove) {
    const struct {
        const char* name;
        uint8_t kind, goodwill, grudge, standing;
        uint8_t after;
    } cases[] = {
        {"hostile, w above the grudge: wary", 2, 41, 39, 25, 1},  // w = 40
        {"hostile, w at the grudge: stays", 2, 41, 40, 25, 2},
        {"wary, w above 30 and no grudge: none", 1, 32, 0, 25, 0},  // w = 31
        {"wary, w of 30 and no grudge: stays", 1, 31, 0, 25, 1},
        {"wary, w at the grudge: hostile", 1, 41, 40, 25, 2},
        {"wary, w above a grudge: stays", 1, 41, 39, 25, 1},
        {"the standing weighs the goodwill", 1, 41, 50, 75, 1},  // w = 60
        {"none stays none", 0, 0, 250, 0, 0},
        {"serving stays serving", 3, 0, 250, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clan(1'000);
        House(2, 40, 1'000);
        daimyouk_table[2].character = 0;
        daimyouk_table[2].standing = c.standing;
        Fixture_GroupSlot(kGroup, 2, c.kind, c.goodwill, c.grudge);
        Draws({0, 0, 0});
        BushoG_SlotAtai_Kousin(kGroup);
        EXPECT_EQ(bushog_table[kGroup].house_slots[0].kind, c.after);
    }
}

TEST(BushogSlot, FundsComeFromTheKokudaka) {
    const struct {
        int32_t kokudaka;
        int r;  // modulo 201
        int32_t funds;
    } cases[] = {
        {1'000'000, 0, 90},  // 90.9
        {1'000'000, 1, 91},  // 91.0
        {1'000'000, 200, 110},    {0, 100, 0},
        {10'000'000, 200, 1'100},  // 11,000,000,000 before the division: past 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kokudaka);
        Clan(c.kokudaka);
        bushog_table[kGroup].money = 7;
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [&](const int* d) { return d[0] % 201 == c.r; });
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
        BushoG_SlotAtai_Kousin(kGroup);
        EXPECT_EQ(bushog_table[kGroup].money, c.funds);
    }
}

// The houses around: those owning castles in the clan's provinces and their neighbours; slots of
// houses gone from there are dropped and the later ones move up.
TEST(BushogSlot, HouseSlotsFollowTheHousesAround) {
    Clan();
    House(2, 11, 100);  // same province
    House(3, 41, 100);  // neighbouring province
    House(4, 61, 100);  // far away
    Fixture_GroupSlot(kGroup, 4, 2, 10, 90);
    Fixture_GroupSlot(kGroup, 3, 1, 70, 5);
    BushoG_DaimyoukSlot_Kousin(kGroup);
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.house_slots[0].house, 3);  // kept, moved up
    EXPECT_EQ(g.house_slots[0].kind, 1);
    EXPECT_EQ(g.house_slots[0].value1, 70);
    EXPECT_EQ(g.house_slots[1].house, 2);  // new
    EXPECT_EQ(g.house_slots[1].kind, 0);
    EXPECT_EQ(g.house_slots[1].value1, 50);
    EXPECT_EQ(g.house_slots[1].value2, 0);
    EXPECT_EQ(g.house_slots[2].house, -1);

    // Outside vassals: the slot toward their own house is of kind 3.
    Clan(1'000, BUSHOG_TOZAMA, 2);
    House(2, 10, 1'000);
    BushoG_DaimyoukSlot_Kousin(kGroup);
    EXPECT_EQ(bushog_table[kGroup].house_slots[0].house, 2);
    EXPECT_EQ(bushog_table[kGroup].house_slots[0].kind, BUSHOG_KANKEI_SERVED);
}

// Eleven houses around outside vassals of the weakest: their own house first, then the house they
// are wary of, then the strongest.
TEST(BushogSlot, MoreThanEightHousesAreCut) {
    Clan(1'000, BUSHOG_TOZAMA, 2);
    House(2, 10, 1'000);
    for (int8_t h = 3; h <= 12; ++h)
        House(h, static_cast<int16_t>(10 + h), 1'000 * h);
    Fixture_GroupSlot(kGroup, 2, BUSHOG_KANKEI_SERVED, 50, 0);
    Fixture_GroupSlot(kGroup, 4, BUSHOG_KANKEI_KEIKAI, 50, 0);
    const uint32_t before = plat::rand_state();
    BushoG_DaimyoukSlot_Kousin(kGroup);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);  // no equal values: no draw
    EXPECT_EQ(Slot_Houses(bushog_table[kGroup]), (std::set<int>{2, 4, 7, 8, 9, 10, 11, 12}));

    // The cut itself: own house, wary, then by value.
    Clan(1'000, BUSHOG_TOZAMA, 2);
    House(2, 10, 1'000);
    for (int8_t h = 3; h <= 12; ++h)
        House(h, static_cast<int16_t>(10 + h), 1'000 * h);
    Fixture_GroupSlot(kGroup, 4, BUSHOG_KANKEI_TEKITAI, 50, 0);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    houses.fill(255);
    for (int i = 0; i < 11; ++i)
        houses[i] = static_cast<uint8_t>(i + 2);
    BushoG_DaimyoukSlot_Sibori(kGroup, houses);
    const std::vector<int> want = {2, 4, 12, 11, 10, 9, 8, 7, 255};
    EXPECT_EQ(std::vector<int>(houses.begin(), houses.begin() + 9), want);
}

// Equal values change places at even odds, one draw for each equal pair compared, from `start` on.
TEST(BushogSlot, EqualValuesChangePlacesByDraw) {
    Clan();
    for (int8_t h = 2; h <= 5; ++h)
        House(h, static_cast<int16_t>(10 + h), h == 5 ? 9'000 : 1'000);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    houses.fill(255);
    for (int i = 0; i < 4; ++i)
        houses[i] = static_cast<uint8_t>(i + 2);
    // From position 1: 3 and 4 are equal (a draw: 0, they change places), 4 and 5 change places
    // without one; then 3 and 4 again (a draw: 99, they stay).
    Draws({0, 99});
    const uint32_t before = plat::rand_state();
    DaimyoukList_KatiJun_Sibori(houses, 1);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 2);
    EXPECT_EQ((std::vector<int>(houses.begin(), houses.begin() + 5)), (std::vector<int>{2, 5, 3, 4, 255}));
}

// Group slots: the outside groups around, without the group itself; a new slot has kind 0, value 50.
TEST(BushogSlot, GroupSlotsFollowTheGroupsAround) {
    Clan();
    Other(40, 11, 100);
    Other(41, 42, 100, BUSHOG_TOZAMA);
    Other(42, 62, 100);               // far away
    Other(43, 12, 100, BUSHOG_LORD);  // not outside
    bushog_table[kGroup].group_slots[0] = {42, 2, 9};
    bushog_table[kGroup].group_slots[1] = {41, 1, 7};
    BushoG_BushogSlot_Kousin(kGroup);
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.group_slots[0].group, 41);
    EXPECT_EQ(g.group_slots[0].value1, 1);
    EXPECT_EQ(g.group_slots[0].value2, 7);
    EXPECT_EQ(g.group_slots[1].group, 40);
    EXPECT_EQ(g.group_slots[1].value1, 0);
    EXPECT_EQ(g.group_slots[1].value2, 50);
    EXPECT_EQ(g.group_slots[2].group, -1);
}

// Twenty groups around: the hostile ones, then the wary, then the strongest keep a slot.
TEST(BushogSlot, MoreThanSixteenGroupsAreCut) {
    Clan();
    for (int16_t i = 0; i < 20; ++i)
        Other(static_cast<int16_t>(40 + i), static_cast<int16_t>(11 + i), 100 * (i + 1));
    bushog_table[kGroup].group_slots[0] = {40, 2, 0};  // hostile, the weakest
    bushog_table[kGroup].group_slots[1] = {41, 1, 0};  // wary
    BushoG_BushogSlot_Kousin(kGroup);
    std::set<int> kept;
    for (const bushog_kankei_bushog& s : bushog_table[kGroup].group_slots) {
        if (s.group != -1)
            kept.insert(s.group);
    }
    std::set<int> want = {40, 41};
    for (int g = 46; g < 60; ++g)
        want.insert(g);
    EXPECT_EQ(kept, want);
}

TEST(BushogSlot, DormantGroupsWarmTowardTheHouses) {
    Clan();
    bushog& g = bushog_table[kGroup];
    g.state = BUSHOG_UNUSED;
    Fixture_GroupSlot(kGroup, 2, 0, 5, 9);
    Fixture_GroupSlot(kGroup, 3, 0, 0, 9);
    Fixture_GroupSlot(kGroup, 4, 0, 250, 9);
    bushog& active = Fixture_Group(50, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 51);
    Fixture_GroupSlot(50, 2, 0, 5, 9);
    BushoG_KyuusiKankei_Kasan();
    EXPECT_EQ(g.house_slots[0].value1, 6);
    EXPECT_EQ(g.house_slots[1].value1, 0);
    EXPECT_EQ(g.house_slots[2].value1, 250);
    EXPECT_EQ(active.house_slots[0].value1, 5);
}

// The pass over all groups takes the outside groups only, each with its funds' draw after its
// slots.
TEST(BushogSlot, ThePassTakesOutsideGroupsOnly) {
    Clan(1'000'000);
    House(2, 40, 100);
    Fixture_GroupSlot(kGroup, 2, 1, 50, 20);
    Other(40, 11, 1'000'000, BUSHOG_TOZAMA);
    Other(41, 12, 1'000'000, BUSHOG_LORD);
    Other(42, 13, 1'000'000, BUSHOG_GOUZOKU);
    bushog_table[42].free = 1;
    for (int16_t g : {41, 42})
        bushog_table[g].money = 7;
    const uint32_t before = plat::rand_state();
    BushoG_GaibuKankei_Kousin();
    // Group 30: three draws for its slot toward house 2, one for funds; group 40: its slot toward
    // house 2 (kind 0, two draws) and funds.
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 4 + 3);
    EXPECT_GT(bushog_table[kGroup].money, 0);
    EXPECT_GT(bushog_table[40].money, 0);
    EXPECT_EQ(bushog_table[41].money, 7);
    EXPECT_EQ(bushog_table[42].money, 7);
}

}  // namespace
