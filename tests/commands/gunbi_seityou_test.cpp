// The growth of a general after an armaments command, and the filters of the armaments lists that
// the executors and the candidate lists share (route cost, short-list test, the stationing checks
// that no command calls).
#include "commands/gunbi_seityou.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "commands/gunbi_taisyou.h"
#include "gunbi_jikkou_world.h"
#include "support/hook_expect.h"

namespace {

// Fixture for the growth and filter tests; on top of the GunbiJikkouWorld world it only adds a
// helper that seeds the random source.
class GunbiSeityou : public GunbiJikkouWorld {
protected:
    // Puts the random source where its next draws pass the test.
    template <typename Test>
    static void Ransuu(int count, Test test) {
        // Fixture_Ransuu_Sagasu searches for a seed whose next `count` draws pass `test`, and zero
        // means none was found; ASSERT_NE only returns from this helper, so a failed search leaves
        // the caller running on the old state.
        const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
        ASSERT_NE(s, 0u);
        // Setting this state makes the next draws of the code under test the ones the predicate
        // chose.
        plat::rand_set_state(s);
    }
};

// Draw counts come from Fixture_Ransuu_Kaisuu, which measures how far the source moved from a
// saved state.
TEST_F(GunbiSeityou, OneDrawForTheGeneralAndOneForEachAttachedGeneralInSlotOrder) {
    // No attached general: one draw, only his experience changes.
    busho_table[G].experience = 100;
    // The expected gain equals the draw's remainder by 4, so remainder 2 takes 100 to 102.
    Ransuu(1, [](const int* d) { return d[0] % 4 == 2; });
    uint32_t before = plat::rand_state();
    Busyo_Keiken_Zouka(G);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 1);
    EXPECT_EQ(busho_table[G].experience, 102);

    // Three attached generals in slots 0 to 2: four draws, general first, then slot 0, 1, 2.
    for (int16_t a : {30, 31, 32}) {
        // Zeroing each attached general's experience makes his gain equal his draw's remainder.
        General(a, H, 10).experience = 0;
        Fixture_Attach(G, a);
    }
    busho_table[G].experience = 0;
    // Four distinct remainders 0, 1, 2, 3 expose the order: the general takes the first draw and
    // stays at 0, and slots 0 to 2 get 1, 2 and 3; any other order would scatter these values.
    Ransuu(4, [](const int* d) { return d[0] % 4 == 0 && d[1] % 4 == 1 && d[2] % 4 == 2 && d[3] % 4 == 3; });
    before = plat::rand_state();
    Busyo_Keiken_Zouka(G);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 4);
    EXPECT_EQ(busho_table[G].experience, 0);
    EXPECT_EQ(busho_table[30].experience, 1);
    EXPECT_EQ(busho_table[31].experience, 2);
    EXPECT_EQ(busho_table[32].experience, 3);

    // The ability growths draw as often, hit or not.
    before = plat::rand_state();
    // With three attached generals each ability growth draws four times whatever the outcome, so
    // the two calls together move the source by 8.
    Busyo_Nouryoku1_Zouka(G);
    Busyo_Nouryoku2_Zouka(G);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 8);
}

TEST_F(GunbiSeityou, GrowthStopsAtItsCaps) {
    struct Case {
        const char* name;
        void (*grow)(int16_t);
        // Member pointers let one table cover the 16-bit experience and the 8-bit abilities; each
        // case sets exactly one of the two.
        uint16_t busho::*wide;
        uint8_t busho::*narrow;
        int before;
        bool hit;  // the draw gains (experience: remainder 3; abilities: remainder 9)
        int after;
    } cases[] = {
        {"experience 65,534 + 3", Busyo_Keiken_Zouka, &busho::experience, nullptr, 65534, true, 65535},
        {"experience 65,535 stays", Busyo_Keiken_Zouka, &busho::experience, nullptr, 65535, true, 65535},
        {"politics 249 with a hit", Busyo_Nouryoku1_Zouka, nullptr, &busho::politics, 249, true, 250},
        {"politics 248 without", Busyo_Nouryoku1_Zouka, nullptr, &busho::politics, 248, false, 248},
        {"politics 253 without a hit", Busyo_Nouryoku1_Zouka, nullptr, &busho::politics, 253, false, 250},
        {"知謀 253 without a hit", Busyo_Nouryoku2_Zouka, nullptr, &busho::strategy, 253, false, 250},
        {"知謀 99 with a hit", Busyo_Nouryoku2_Zouka, nullptr, &busho::strategy, 99, true, 100},
    };
    // Pins the cap at 250, so an ability already at 253 is expected back at 250 even without a
    // hit.
    static_assert(NOURYOKU_ZOUKA_JOUGEN == 250);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        busho& b = busho_table[G];
        if (c.wide != nullptr)
            b.*c.wide = static_cast<uint16_t>(c.before);
        else
            b.*c.narrow = static_cast<uint8_t>(c.before);
        // The predicate fixes the draw's outcome both ways: `== hit` forces a miss as well as a
        // hit, so the rows without a hit are not left to chance.
        const bool keiken = c.wide != nullptr;
        const bool hit = c.hit;
        Ransuu(1, [keiken, hit](const int* d) {
            return keiken ? (d[0] % 4 == 3) == hit : (d[0] % 10 == 9) == hit;
        });
        c.grow(G);
        // Reads the field back through whichever pointer the case set.
        EXPECT_EQ(c.wide != nullptr ? int{b.*c.wide} : int{b.*c.narrow}, c.after);
    }
}

TEST_F(GunbiSeityou, StandbyRisesByFourToTenAtMostTen) {
    busho& b = busho_table[G];
    b.exclusion_count = 8;
    // The rise is 4 plus the remainder by 7, so remainder 5 gives 9; 8 + 9 = 17 exceeds the cap
    // and is held at TAIKI_JOUGEN.
    Ransuu(1, [](const int* d) { return d[0] % 7 == 5; });
    Busyo_Taiki_Kasan(G);
    EXPECT_EQ(b.exclusion_count, TAIKI_JOUGEN);
    b.exclusion_count = 0;
    // From 0, remainder 2 gives 4 + 2 = 6, below the cap.
    Ransuu(1, [](const int* d) { return d[0] % 7 == 2; });
    Busyo_Taiki_Kasan(G);
    EXPECT_EQ(b.exclusion_count, 6);
}

TEST_F(GunbiSeityou, RouteCostIsTheFirstWalkWithin80) {
    struct Case {
        const char* name;
        // Capture-free lambdas convert to this plain function pointer, each adding its roads to
        // the fresh world.
        void (*world)();
        route_kekka expected;
    } cases[] = {
        {"no road", [] {}, ROUTE_NASI},
        {"a road of 30", [] { Fixture_Link(10, 13, 30); }, 30},
        {"a road of 90 is too far", [] { Fixture_Link(10, 13, 90); }, ROUTE_NASI},
        {"only the way back by sea",
         [] {
             // Ports at 10 and 13 with a single sea route give no land road, so the expected
             // result is ROUTE_RINSETU_NASI_KYORI rather than ROUTE_NASI.
             Fixture_Port(10, 10, 0);
             Fixture_Port(13, 10, 0);
             Fixture_SeaAccess(0, H);
             Fixture_SeaRoute(0, {13, 10});
         },
         ROUTE_RINSETU_NASI_KYORI},
        {"through castle 14",
         [] {
             // Castle 14 serves as a waypoint: 50 + 20 = 70 stays within 80, whereas one direct
             // road of 90 does not.
             Fixture_Castle(14, 1, H);
             Fixture_Link(10, 14, 50);
             Fixture_Link(14, 13, 20);
         },
         70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the world by hand, so roads from one case never leak into the next.
        SetUp();
        // Every case aims at castle 13 of the same owner; only the roads differ.
        Fixture_Castle(13, 1, H);
        c.world();
        EXPECT_EQ(Gunbi_SiroKyori_Get(10, 13), c.expected);
        TearDown();
    }
    // Castle -1 lies outside the table; the test announces the hook it expects from this call and
    // still wants ROUTE_NASI back.
    Expect_Hook("Gunbi_SiroKyori_Get");
    EXPECT_EQ(Gunbi_SiroKyori_Get(10, -1), ROUTE_NASI);
}

TEST_F(GunbiSeityou, ShortListLooksAtTheFirstNEntries) {
    const int16_t list[5] = {4, 9, 7, -1, 3};
    // 9 sits at index 1, within the first three entries, so the check answers 0.
    EXPECT_EQ(ShortList_Mitouroku_Check(9, 3, list), 0);
    // 3 sits at index 4, past the first three entries, so it counts as absent and the answer is 1.
    EXPECT_EQ(ShortList_Mitouroku_Check(3, 3, list), 1);
    // With n = 5 the entry at index 4 is searched, and the -1 before it does not end the search.
    EXPECT_EQ(ShortList_Mitouroku_Check(3, 5, list), 0);
    // With n = 0 nothing is searched, so any value counts as absent.
    EXPECT_EQ(ShortList_Mitouroku_Check(4, 0, list), 1);
}

TEST_F(GunbiSeityou, StationingChecksTakeTheGeneralsByStanding) {
    // Castle 11 (road 12 from 10) holds captain 21; castle 13 (road 20) only masterless-standing 22
    // and 23, who acted; castle 12 (no road) the heir 24.
    Fixture_Castle(13, 1, H);
    Fixture_Link(10, 13, 20);
    // General 21 keeps the default standing the helper gives, unlike 22 to 24 below.
    General(21, H, 11);
    General(22, H, 13).mibun = MIBUN_RONIN;
    General(23, H, 13).acted = 1;
    General(24, H, 12).mibun = MIBUN_YOTUGI;
    // The candidate list the checks read: the count 1 and G, then the generals 21 to 24.
    Fixture_Gunbi_Kouho({1, G, 21, 22, 23, 24});
    // The owned castles are set by hand so that castles 11 to 13 are in the search as well as 10.
    siji_kouho.own_castles[0] = 10;
    siji_kouho.own_castles[1] = 11;
    siji_kouho.own_castles[2] = 12;
    siji_kouho.own_castles[3] = 13;
    siji_kouho.own_castle_count = 4;

    // Castle 11 qualifies through its captain, and castle 12 through the heir alone.
    EXPECT_EQ(Gunbi_TyuuryuuBusyo_Check(11), 1);
    EXPECT_EQ(Gunbi_TyuuryuuBusyo_Check(12), 1);
    // Castle 13 holds only a masterless general and one who has already acted, so it does not
    // qualify.
    EXPECT_EQ(Gunbi_TyuuryuuBusyo_Check(13), 0);

    std::array<int16_t, SIRO_LIST_MAX> list;
    // Castle 12 has a road to nothing and castle 13 fails on standing, leaving 11, followed by the
    // SIRO_NONE terminator.
    ASSERT_EQ(Gunbi_TyuuryuuSiro_List2(10, list), 1);
    EXPECT_EQ(list[0], 11);
    EXPECT_EQ(list[1], SIRO_NONE);
    // The list with a caller takes any able general, whatever his standing, so castle 13 joins it.
    EXPECT_EQ(Gunbi_TyuuryuuSiro_List(10, list), 2);
    EXPECT_EQ(Gunbi_TyuuryuuMoto_Check(10), 1);
    EXPECT_EQ(Gunbi_TyuuryuuMoto_Check(13), 1);  // from castle 10, general 20
    // Once 21 is stationed, castle 10 no longer qualifies as a source.
    busho_table[21].stationed = 1;
    EXPECT_EQ(Gunbi_TyuuryuuMoto_Check(10), 0);
}

}  // namespace
