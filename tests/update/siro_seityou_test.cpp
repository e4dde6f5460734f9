// Castle growth: each pass on a castle or two, with the draws it takes pinned.
#include "update_rules/siro_seityou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "update/kousin_steps.h"

namespace {

// Marks a draw that Draws leaves free, and in the case tables a draw that the tested code is not
// expected to take.
constexpr int kAny = -1;

// The random source set so that its next draws give these values modulo these numbers (kAny: any).
void Draws(std::vector<std::pair<int, int>> wants) {
    // Fixture_Ransuu_Sagasu is handed the number of draws and a test over them; the state it
    // returns is made current, so the code under test meets exactly these values.
    const uint32_t s = Fixture_Ransuu_Sagasu(static_cast<int>(wants.size()), [&](const int* d) {
        for (size_t i = 0; i < wants.size(); ++i) {
            // Each pair is {modulus, wanted remainder}. For example, {101, 0} accepts a state only
            // if its first draw is a multiple of 101.
            if (wants[i].second != kAny && d[i] % wants[i].first != wants[i].second)
                return false;
        }
        return true;
    });
    // ASSERT in a helper returns only from the helper. A failed search fails the test, but the
    // caller goes on with the random state unchanged.
    ASSERT_NE(s, 0u);
    plat::rand_set_state(s);
}

// Castle 10 of province 1 (castles 10..19), owned by house 1; no castle makes guns yet.
siro& World(uint8_t turn = 1) {
    // Rebuilds the whole world at 1560 for every case, so nothing set by an earlier case carries
    // over.
    Fixture_World_Reset(1560);
    sys.turn = turn;
    // With every castle at -1, no castle makes guns, so the gun passes take no draws and the
    // counts below come only from the pass under test.
    for (siro& s : siro_table)
        s.gun_production = -1;
    Fixture_Province(1, 10, 20);
    Fixture_House(1, 100, 10);
    Fixture_General(100, 1);
    return Fixture_Castle(10, 1, 1, 100);
}

// r is the first draw modulo 101, order is the castle's public order, region is written to its
// province's region1, and tax to its tax_strain.
struct GrowthCase {
    const char* name;
    int32_t maximum, current;
    uint8_t region, order;
    int r;
    uint8_t tax;
    int r2;  // the second draw, modulo 101
    int32_t expected;
    int draws;
};

// Below half of the maximum, the base is maximum / 100 = 100. At order 0 and r 0 it adds 40 (4,000
// to 4,040); at 100 and 100 it adds 150. Above half, the base is 10,000 / 200 = 50, giving 6,020.
// In the no-tax case, 10,000 × 100 / 100,000 = 10 more. From 9,990, the 75 + 10 is cut at 10,000.
TEST(SiroSeityou, KokudakaGrowsTowardItsMaximum) {
    const GrowthCase cases[] = {
        {"below half: maximum / 100, order 0, r 0", 10'000, 4'000, 0, 0, 0, 1, kAny, 4'040, 1},
        {"order 100 and r 100", 10'000, 4'000, 0, 100, 100, 1, kAny, 4'150, 1},
        {"region byte set: half", 10'000, 4'000, 3, 0, 0, 1, kAny, 4'020, 1},
        {"above half: maximum / 200", 10'000, 6'000, 0, 0, 0, 1, kAny, 6'020, 1},
        {"no house tax: the second draw adds maximum x r2 / 100,000", 10'000, 4'000, 0, 0, 0, 0, 100, 4'050,
         2},
        {"growth stops at the maximum", 10'000, 9'990, 0, 100, 100, 0, 100, 10'000, 2},
        {"at its maximum: no growth, no second draw", 10'000, 10'000, 0, 100, 100, 0, kAny, 10'000, 1},
    };
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World();
        kuni_table[1].region1 = c.region;
        s.max_kokudaka = c.maximum;
        s.kokudaka = c.current;
        s.public_order = c.order;
        s.tax_strain = c.tax;
        // Both draws are always pinned. The draw count checks whether the second was taken: only
        // with no tax strain and the castle still below its maximum.
        Draws({{101, c.r}, {101, c.r2}});
        // The state is taken after Draws, so Fixture_Ransuu_Kaisuu counts only the draws made by
        // the call itself.
        const uint32_t before = plat::rand_state();
        Siro_Kokudaka_Seityou(10);
        EXPECT_EQ(s.kokudaka, c.expected);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.draws);
    }
}

// The first draw is fixed at 0 modulo 101 for every case. d decides the extra one point.
struct TownCase {
    const char* name;
    uint16_t maximum, current;
    uint8_t turn, tax;
    int d;  // the second draw, modulo 1000
    uint16_t expected;
    int draws;
};

// With a draw of 499 against a maximum of 500 the town gets one more (200 to 203). With 500 it
// does not (202). A town already at its maximum takes no second draw, even on turn 0.
TEST(SiroSeityou, CastleTownGrowsTowardItsMaximum) {
    const TownCase cases[] = {
        {"order 0, r 0: base x 0.8 x 0.5", 1'000, 400, 1, 1, kAny, 404, 1},
        {"the first turn of the year adds one", 1'000, 400, 0, 1, kAny, 405, 1},
        {"no house tax, maximum of 1,000: one more", 1'000, 400, 1, 0, 999, 405, 2},
        {"no house tax, a draw below the maximum: one more", 500, 200, 1, 0, 499, 203, 2},
        {"no house tax, a draw at the maximum: nothing more", 500, 200, 1, 0, 500, 202, 2},
        {"at its maximum: no second draw", 500, 500, 0, 0, kAny, 500, 1},
    };
    for (const TownCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World(c.turn);
        s.max_town = c.maximum;
        s.town = c.current;
        s.tax_strain = c.tax;
        // Pinning the first draw to 0 keeps the base growth the same, so each case differs only by
        // turn, tax and d.
        Draws({{101, 0}, {1000, c.d}});
        const uint32_t before = plat::rand_state();
        Siro_Jouka_Seityou(10);
        EXPECT_EQ(s.town, c.expected);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.draws);
    }
}

// mine -1 is the value the first case uses for a castle with no mine.
struct AtaiCase {
    const char* name;
    int32_t kokudaka;
    uint8_t separation;
    uint16_t town;
    int32_t mine;
    int32_t net, worth;
};

// The worths agree with kokudaka − net + 15 × (town + mine), held to 0..1,000,000. First case:
// 10,000 − 7,000 + 15 × (100 − 1). Fourth case: net held at 0, so 1,000 + 15 × 10 = 1,150. Third
// case: 0 − 15 is held at 0.
TEST(SiroSeityou, NetKokudakaAndWorthStayWithinTheirRange) {
    const AtaiCase cases[] = {
        {"separation 30: net 7,000; town 100, no mine", 10'000, 30, 100, -1, 7'000, 3'000 + 15 * 99},
        {"with a mine of 5", 10'000, 30, 100, 5, 7'000, 3'000 + 15 * 105},
        {"a negative worth is held at 0, not made the greatest", 1'000, 0, 0, -1, 1'000, 0},
        {"a separation above 100 % leaves no net kokudaka", 1'000, 150, 0, 10, 0, 1'150},
        {"both held at 1,000,000", 3'000'000, 0, 0, -1, 1'000'000, 1'000'000},
    };
    for (const AtaiCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World();
        s.kokudaka = c.kokudaka;
        s.separation_rate = c.separation;
        s.town = c.town;
        s.mine = c.mine;
        // The net is set before the worth, as the step runs them. In the fourth case the worth
        // matches the net already held at 0.
        Siro_JituKokudaka_Set(10);
        Siro_Atai84_Set(10);
        EXPECT_EQ(s.economy_value, c.net);
        EXPECT_EQ(s.troop_support, c.worth);
    }
}

// The cap is written to economy_work, and economy_mark holds the bad-harvest flag.
struct CapCase {
    const char* name;
    uint8_t turn, harvest, flag_before;
    int32_t net;
    uint16_t cap_before, cap;
    uint8_t flag;
};

// With economy_fixed 300 and net 7,000, the full cap is 7,000 × 300 / 10,000 = 210. A harvest rate
// of 80 or below on turn 4 cuts it to 210 × 0.8 = 168 and sets the flag. On other turns the flag
// is only read: a flagged year stays at 168.
TEST(SiroSeityou, GarrisonCapFollowsTheHarvest) {
    const CapCase cases[] = {
        {"harvest turn, rate 81: full cap", 4, 81, 1, 7'000, 0, 210, 0},
        {"harvest turn, rate 80: bad harvest", 4, 80, 0, 7'000, 0, 168, 1},
        {"another turn of a good year", 1, 0, 0, 7'000, 0, 210, 0},
        {"another turn of a bad year keeps the cut cap", 1, 0, 1, 7'000, 168, 168, 1},
        {"another turn, a large net kokudaka", 2, 0, 0, 1'000'000, 0, 30'000, 0},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World(c.turn);
        s.economy_fixed = 300;
        s.harvest_rate = c.harvest;
        s.economy_mark = c.flag_before;
        s.economy_value = c.net;
        s.economy_work = c.cap_before;
        Siro_HeiJougen_Set(10);
        EXPECT_EQ(s.economy_work, c.cap);
        EXPECT_EQ(s.economy_mark, c.flag);
    }
    // 100,000 × 10,000 / 10,000 would give 100,000, but the cap is held at 60,000.
    siro& s = World(1);
    s.economy_fixed = 10'000;
    s.economy_value = 100'000;
    Siro_HeiJougen_Set(10);
    EXPECT_EQ(s.economy_work, 60'000);
}

// quality is written to the castle's training field. The recruits bring the province's
// recruit_quality.
struct GarrisonCase {
    const char* name;
    uint16_t cap, garrison;
    uint8_t quality, order;
    int r;
    uint16_t expected;
    uint8_t expected_quality;
};

// The new quality is the weighted mean of old troops and recruits at 70: (900 × 40 + 100 × 70) /
// 1,000 = 43. When capped at 1,000 from 950, only 50 recruits count. Cutting 5,000 to 4,000
// removes 1,000 at 70: (200,000 − 70,000) / 4,000 = 32. With no troops at all, quality becomes 0
// instead of dividing by zero.
TEST(SiroSeityou, GarrisonGrowsTowardItsCap) {
    const GarrisonCase cases[] = {
        {"r 0, order 100: a tenth of the cap", 1'000, 0, 0, 100, 0, 100, 70},
        {"recruits mix into the quality", 1'000, 900, 40, 100, 0, 1'000, (900 * 40 + 70 * 100) / 1'000},
        {"r 100, order 0: a fifth of the cap x 0.8", 1'000, 0, 0, 0, 100, 160, 70},
        {"the growth stops at the cap", 1'000, 950, 40, 100, 100, 1'000, (950 * 40 + 70 * 50) / 1'000},
        {"above its cap it falls to the cap", 4'000, 5'000, 40, 100, 0, 4'000,
         (5'000 * 40 - 70 * 1'000) / 4'000},
        {"no garrison and no cap: quality 0", 0, 0, 40, 100, 0, 0, 0},
    };
    for (const GarrisonCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World();
        // Each case takes exactly one draw, whatever the growth.
        kuni_table[1].recruit_quality = 70;
        s.economy_work = c.cap;
        s.garrison = c.garrison;
        s.training = c.quality;
        s.public_order = c.order;
        Draws({{101, c.r}});
        const uint32_t before = plat::rand_state();
        Siro_Heisuu_Seityou(10);
        EXPECT_EQ(s.garrison, c.expected);
        EXPECT_EQ(s.training, c.expected_quality);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 1);
    }
}

// rise is 1 for threatened, 2 for border, 3 for interior and 0 for a castle not judged. Both
// support and public order grow by it.
struct KyoukaiCase {
    const char* name;
    std::function<void()> setup;  // castle 10 of house 1, castle 11 a neighbour
    uint8_t rise;
};

// Each case is checked twice: by the judging call alone, and through the whole step, whose rise
// must match.
TEST(SiroSeityou, RuleAndOrderRiseByThePlaceOnTheFrontier) {
    auto link = [] { Fixture_Link(10, 11); };
    auto clan = [] {
        Fixture_Group(5, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 150);
        Fixture_General(150, DAIMYOUK_NONE, 5);
        siro_table[10].house = DAIMYOUK_NONE;
        siro_table[10].group = 5;
        Fixture_Link(10, 11);
    };
    const KyoukaiCase cases[] = {
        {"no road link: border", [] {}, 2},
        {"every neighbour the house's: interior",
         [&] {
             link();
             Fixture_Castle(11, 1, 1);
         },
         3},
        {"a neighbour held for outside vassals: border",
         [&] {
             link();
             // holder_code 4 on the neighbour marks it as held for outside vassals, so even though
             // it is the house's own castle, the frontier counts as a border.
             Fixture_Castle(11, 1, 1).holder_code = 4;
         },
         2},
        {"a neighbour of a house in a pact: border",
         [&] {
             link();
             Fixture_House(2, -1, -1);
             Fixture_Castle(11, 1, 2);
             // A pact both ways still counts only as a border. Only war makes it threatened.
             Fixture_Kankei(1, 2, KANKEI_FUSEN, KANKEI_FUSEN);
         },
         2},
        {"a neighbour at war: threatened",
         [&] {
             link();
             Fixture_House(2, -1, -1);
             Fixture_Castle(11, 1, 2);
             Fixture_Kankei(1, 2, KANKEI_KOUSEN, KANKEI_KOUSEN);
         },
         1},
        {"a sworn enemy behind an interior-looking link: threatened",
         [&] {
             link();
             Fixture_Castle(12, 1, 1);
             Fixture_Link(10, 12);
             Fixture_House(2, -1, -1);
             Fixture_Castle(11, 1, 2);
             // Castle 12 is the house's own, but one hostile neighbour outranks it. A sworn enemy,
             // set from house 1's side only, is enough.
             Fixture_Kankei(1, 2, KANKEI_SYUKUTEKI, KANKEI_NASI);
         },
         1},
        {"an unowned neighbour of a group hostile to the house: threatened",
         [&] {
             link();
             Fixture_Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 160);
             // Group 6's slot toward house 1 holds 2, which makes its unowned castle a threat.
             // Slot value 0 in the case at 1039 gives only a border.
             Fixture_GroupSlot(6, 1, 2);
             Fixture_Castle(11, 1, DAIMYOUK_NONE, 160, 6);
         },
         1},
        {"a clan whose neighbour is its own: interior",
         [&] {
             clan();
             Fixture_Castle(11, 1, DAIMYOUK_NONE, 150, 5);
         },
         3},
        {"a clan wary of the neighbour's house: threatened",
         [&] {
             clan();
             Fixture_House(2, -1, -1);
             Fixture_Castle(11, 1, 2);
             // Clan 5's slot toward house 2 holds 1. The case name calls this wary, and it already
             // counts as a threat.
             Fixture_GroupSlot(5, 2, 1);
         },
         1},
        {"a clan hostile to the neighbour's group: threatened",
         [&] {
             clan();
             Fixture_Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 160);
             Fixture_Castle(11, 1, DAIMYOUK_NONE, 160, 6);
             // For a clan castle, its own slot toward the neighbour's group decides: 2 threatened,
             // 0 border.
             bushog_table[5].group_slots[0] = {6, 2, 0};
         },
         1},
        {"a clan at peace with the neighbour's group: border",
         [&] {
             clan();
             Fixture_Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 160);
             Fixture_Castle(11, 1, DAIMYOUK_NONE, 160, 6);
             bushog_table[5].group_slots[0] = {6, 0, 0};
         },
         2},
        {"the neighbour's group's slot toward the house decides, not the clan's: border",
         [&] {
             link();
             Fixture_Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 160);
             Fixture_GroupSlot(6, 1, 0);
             Fixture_Castle(11, 1, DAIMYOUK_NONE, 160, 6);
         },
         2},
        {"unowned and held by outside vassals: not judged",
         [&] {
             // An unowned castle of a BUSHOG_TOZAMA group is skipped; neither value moves.
             Fixture_Group(5, BUSHOG_TOZAMA, DAIMYOUK_NONE, 150);
             siro_table[10].house = DAIMYOUK_NONE;
             siro_table[10].group = 5;
         },
         0},
    };
    for (const KyoukaiCase& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World();
        c.setup();
        s.support = 100;
        s.public_order = 100;
        EXPECT_EQ(Siro_Kyoukai_Hantei(10), c.rise);
        Kousin_Siro_Seityou_Main();
        EXPECT_EQ(s.support, 100 + c.rise);
        EXPECT_EQ(s.public_order, 100 + c.rise);
    }
    // With no link the castle counts as a border (+2). Support 254 + 2 is held at 255 and public
    // order 199 + 2 at 200.
    siro& s = World();
    s.support = 254;
    s.public_order = 199;
    Kousin_Siro_Seityou_Main();
    EXPECT_EQ(s.support, 255);
    EXPECT_EQ(s.public_order, 200);
}

// The countdown drops by one. The former house and group are cleared to -1 only on the step that
// reaches 0. Neither 0 nor -1 changes.
TEST(SiroSeityou, TheFormerHoldersClaimFades) {
    const struct {
        int16_t before, after;
        bool forgotten;
    } cases[] = {{2, 1, false}, {1, 0, true}, {0, 0, false}, {-1, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        siro& s = World();
        s.former_countdown = c.before;
        s.former_house = 3;
        s.former_group = 7;
        Siro_Kyuusyu_Gensan(10);
        EXPECT_EQ(s.former_countdown, c.after);
        EXPECT_EQ(s.former_house, c.forgotten ? -1 : 3);
        EXPECT_EQ(s.former_group, c.forgotten ? -1 : 7);
    }
}

// Province number equals its region2 here, with castles 10 × region and 10 × region + 1. In each
// listed year the first castle of each listed region opens from -1 to 0. A castle already
// producing 7 keeps it, and 1549 and 1566 open nothing.
TEST(SiroSeityou, GunProductionOpensByYearAndRegion) {
    const struct {
        uint16_t year;
        std::vector<uint8_t> regions;
    } cases[] = {
        {1549, {}}, {1550, {5}}, {1555, {6, 7, 8, 2}}, {1560, {3, 1, 4}}, {1565, {0}}, {1566, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        Fixture_World_Reset(c.year);
        for (int8_t region = 0; region < 10; ++region) {
            Fixture_Province(region, static_cast<int16_t>(10 * region),
                             static_cast<int16_t>(10 * region + 2));
            kuni_table[region].region2 = static_cast<uint8_t>(region);
            siro_table[10 * region].gun_production = -1;
            siro_table[10 * region + 1].gun_production = 7;
        }
        Teppou_Nendo_Kaikin();
        for (uint8_t region = 0; region < 10; ++region) {
            const bool opens = std::find(c.regions.begin(), c.regions.end(), region) != c.regions.end();
            EXPECT_EQ(siro_table[10 * region].gun_production, opens ? 0 : -1) << int{region};
            EXPECT_EQ(siro_table[10 * region + 1].gun_production, 7);
        }
    }
}

// Castle 354 gains 30 in 1564, 339 and 286 gain 50 in 1567 and 1570, and 980 + 50 is held at 999.
// The wrong year for a castle changes nothing.
TEST(SiroSeityou, ThreeSmithCastlesRaiseTheirProduction) {
    const struct {
        uint16_t year;
        int16_t castle, before, after;
    } cases[] = {
        {1564, 354, 100, 130}, {1567, 339, 100, 150}, {1570, 286, 100, 150},
        {1570, 286, 980, 999}, {1565, 354, 100, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        Fixture_World_Reset(c.year);
        siro_table[c.castle].gun_production = c.before;
        Teppou_Nendo_Kaikin();
        EXPECT_EQ(siro_table[c.castle].gun_production, c.after);
    }
    // Only in the first turn of the year.
    Fixture_World_Reset(1564);
    // Through the step on turn 1, the 1564 raise of castle 354 does not happen.
    sys.turn = 1;
    siro_table[354].gun_production = 100;
    Kousin_Siro_Seityou_Main();
    EXPECT_EQ(siro_table[354].gun_production, 100);
}

// By road, a target that cannot yet make guns learns when a draw modulo 100 is below the source's
// production (19 learns, 20 fails). A target already making guns takes no draw.
TEST(SiroSeityou, FirearmsSpreadOverRoadsAndSeas) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::pair<int, int>> draws;
        int16_t target;
        int16_t expected;
        int draw_count;
    };
    // Castle 10 makes guns (production 20); the targets cannot yet.
    auto source = [] {
        siro_table[10].gun_production = 20;
        for (int16_t c = 11; c < 16; ++c)
            siro_table[c].gun_production = -1;
    };
    // The sums in the cases fit castles 10 and 11 as ports of levels 3 and 4 on sea 2, and castle
    // 12 at level 5 on sea 7, which sea 2 lists as a neighbour.
    auto ports = [] {
        siro_table[10].gun_production = 20;
        Fixture_Port(10, 3, 2);
        Fixture_Port(11, 4, 2);
        siro_table[11].gun_production = -1;
        Fixture_Port(12, 5, 7);
        siro_table[12].gun_production = -1;
        // Same sea: draw modulo 1,000 below 20 + 3 + 4 = 27. Across the sea: modulo 2,000 below 20
        // + 3 + 5 = 28. Each port target takes its own draw, so a port source takes two draws, and
        // none when its port level is 0.
        suiiki_table[2].neighbours[1] = 7;
    };
    const Case cases[] = {
        {"a road neighbour learns below the production",
         [&] {
             source();
             Fixture_Link(10, 11);
         },
         {{100, 19}},
         11,
         0,
         1},
        {"a road neighbour fails at the production",
         [&] {
             source();
             Fixture_Link(10, 11);
         },
         {{100, 20}},
         11,
         -1,
         1},
        {"a neighbour that makes guns already takes no draw",
         [&] {
             source();
             Fixture_Link(10, 11);
             siro_table[11].gun_production = 0;
         },
         {},
         11,
         0,
         0},
        {"a port of the same sea: below production + both port levels",
         ports,
         {{1000, 26}, {2000, kAny}},
         11,
         0,
         2},
        {"a port of the same sea: at the sum it fails", ports, {{1000, 27}, {2000, kAny}}, 11, -1, 2},
        {"a port across the sea", ports, {{1000, kAny}, {2000, 27}}, 12, 0, 2},
        {"a port across the sea fails at the sum", ports, {{1000, kAny}, {2000, 28}}, 12, -1, 2},
        {"a castle without a port neither sends nor takes by sea",
         [&] {
             ports();
             siro_table[10].port_level = 0;
         },
         {},
         11,
         -1,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World();
        for (siro& s : siro_table)
            s.gun_production = -1;
        c.setup();
        Draws(c.draws);
        const uint32_t before = plat::rand_state();
        Teppou_Denpa();
        EXPECT_EQ(siro_table[c.target].gun_production, c.expected);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.draw_count);
    }
}

// When town / 20 is at least the production, it grows by r + 1: 100 / 20 = 5 ≥ 5, so 5 + 3 + 1 =
// 9, and 0 grows to 1. Below it, both draws are still taken but nothing grows. A castle at -1
// takes no draw.
TEST(SiroSeityou, GunProductionGrowsWithTheTown) {
    const struct {
        const char* name;
        int16_t production;
        uint16_t town;
        int r;  // the second draw, modulo 10
        int16_t expected;
        int draws;
    } cases[] = {
        {"town / 20 reaches the production", 5, 100, 3, 9, 2},
        {"town / 20 below it: two draws, no growth", 6, 100, 3, 6, 2},
        {"a production of 0 grows", 0, 0, 0, 1, 2},
        {"held at 999", 995, 60'000, 9, 999, 2},
        {"cannot make guns: no draw", -1, 60'000, kAny, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World();
        s.gun_production = c.production;
        s.town = c.town;
        // The first draw is left free; only the second decides the amount.
        Draws({{10, kAny}, {10, c.r}});
        const uint32_t before = plat::rand_state();
        Siro_TeppouSeisan_Seityou(10);
        EXPECT_EQ(s.gun_production, c.expected);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.draws);
    }
}

// On turn 4 the store becomes half the old provisions plus a share of the crop: 10,000 / 2 +
// 20,000 / 10 = 7,000. House 101's own castle takes a fifth, 9,000, held at 8,000 per level, with
// level 0 counted as 1. 15,000 + 2,000 is held at half the kokudaka, 10,000. A set
// siege_fort_house leaves the provisions alone.
TEST(SiroSeityou, TheHarvestFillsTheStorehouses) {
    const struct {
        const char* name;
        int32_t provisions;
        uint8_t level;
        int8_t house, holder;
        int8_t marked;
        int32_t expected;
    } cases[] = {
        {"half the old and a tenth of the crop", 10'000, 5, 1, 0, -1, 7'000},
        {"the temple sect's own castle: a fifth, held at 8,000 a level", 10'000, 1, 101, 0, -1, 8'000},
        {"the temple sect's outside vassals: a tenth", 10'000, 1, 101, 4, -1, 7'000},
        {"held at half the kokudaka", 30'000, 5, 1, 0, -1, 10'000},
        {"a level of 0 stores as a level of 1", 10'000, 0, 101, 0, -1, 8'000},
        {"a castle marked toward a house keeps its provisions", 10'000, 5, 1, 0, 2, 10'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        siro& s = World(4);
        s.provisions = c.provisions;
        s.kokudaka = 20'000;
        s.harvest_rate = 100;
        s.level = c.level;
        s.house = c.house;
        s.holder_code = c.holder;
        s.siege_fort_house = c.marked;
        Siro_Syuukaku(10);
        EXPECT_EQ(s.provisions, c.expected);
    }
    // Even 255 levels and a huge crop are held at 999,999.
    siro& s = World(4);
    s.provisions = 0;
    s.kokudaka = 30'000'000;
    s.harvest_rate = 100;
    s.level = 255;
    Siro_Syuukaku(10);
    EXPECT_EQ(s.provisions, 999'999);
}

// The step runs pass by pass over all castles: the draws of an untouched world are one per castle
// in the kokudaka, town and garrison passes; a castle below its maximum adds the second draw.
TEST(SiroSeityou, TheStepDrawsPassByPass) {
    // With no castle below its maximum and none making guns, the step takes one draw per castle in
    // each of the kokudaka, town and garrison passes.
    World(1);
    uint32_t before = plat::rand_state();
    Kousin_Siro_Seityou_Main();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 3 * SIRO_MAX);

    siro& s = World(1);
    s.max_kokudaka = 10'000;
    s.kokudaka = 4'000;
    s.max_town = 500;
    s.town = 200;
    s.gun_production = 0;
    before = plat::rand_state();
    Kousin_Siro_Seityou_Main();
    // The extra four draws are the second kokudaka and town draws of castle 10, both below their
    // maximum with no tax strain, plus two draws for its gun production, now 0.
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 3 * SIRO_MAX + 2 + 2);
}

// The harvest turn runs every pass together: growth, cap and the harvest agree.
TEST(SiroSeityou, AHarvestTurnOnOneCastle) {
    // At its maximum the kokudaka does not grow. Net is 20,000 × 70 / 100 = 14,000, and the cap is
    // 14,000 × 300 / 10,000 = 420. A rate of 100 leaves the flag at 0, and provisions become 5,000
    // + 2,000.
    siro& s = World(4);
    s.max_kokudaka = s.kokudaka = 20'000;
    s.separation_rate = 30;
    s.economy_fixed = 300;
    s.harvest_rate = 100;
    s.provisions = 10'000;
    s.level = 5;
    s.tax_strain = 1;
    Kousin_Siro_Seityou_Main();
    EXPECT_EQ(s.kokudaka, 20'000);
    EXPECT_EQ(s.economy_value, 14'000);
    EXPECT_EQ(s.economy_work, 420);
    EXPECT_EQ(s.economy_mark, 0);
    EXPECT_EQ(s.provisions, 7'000);
}

}  // namespace
