// A general leaving play: whether a relative takes his place, what a successor keeps, the posts a
// general without one leaves, the sharing out of his soldiers and guns, and the reference draw.
#include "update_rules/busyo_taijou.h"

#include <gtest/gtest.h>

#include <vector>

#include "taijou_world.h"

namespace {

// Reading stops at n entries or the first -1, so a padded list compares as its used prefix.
std::vector<int> Ids(const int16_t* list, int n) {
    std::vector<int> out;
    for (int i = 0; i < n && list[i] != -1; ++i)
        out.push_back(list[i]);
    return out;
}

// The heir list holds the head and `living` - 1 more heirs who have not appeared.
void Heirs(int16_t living) {
    // For example, Heirs(12) adds records kTousyu + 1 to kTousyu + 11, which are eleven heirs
    // besides the head.
    const auto end = static_cast<int16_t>(kTousyu + living);
    for (int16_t g = kTousyu + 1; g < end; ++g) {
        // Appeared is cleared after the record is built, so these heirs count as living but not in
        // play.
        Fixture_General(g, kIe, BUSHOG_NONE, MIBUN_YOTUGI).appeared = 0;
        Fixture_Heir(kIe, g);
    }
}

// Ten general records of the house: above the small-house rule.
void Ookii_Ie() {
    // Ten captains push the house past the small-house rule, so a captain's succession goes to the
    // 80 % draw unless a post decides it.
    for (int16_t g = 300; g < 310; ++g)
        Taijou_Captain(g);
}

// Every case runs twenty seeds and expects the same answer on each, so each outcome here is
// decided by the rule and not by a draw.
TEST(BusyoTaijou, WhoHasASuccessor) {
    struct Case {
        const char* what;
        // Builds the case on a fresh world and returns the general whose succession is asked
        // about.
        int16_t (*set)();
        uint8_t mode;
        bool successor;
    };
    const Case cases[] = {
        {"a head whose heir list holds only himself", [] { return kTousyu; }, KEISYOU_SAISEI, true},
        {"a head with twelve living heirs",
         [] {
             // With eleven more heirs than the head, the head has no successor under
             // KEISYOU_RANDOM.
             Heirs(12);
             return kTousyu;
         },
         KEISYOU_RANDOM, false},
        {"an heir with twelve living, lord of his residence castle",
         [] {
             Heirs(12);
             busho& b = busho_table[105];
             // The heir is brought into play, given residence castle 11, and made its lord.
             b.appeared = 1;
             b.residence = 11;
             siro_table[11].lord = 105;
             return int16_t{105};
         },
         KEISYOU_SAISEI, true},
        {"an heir with twelve living, lord of another castle than his residence",
         [] {
             Heirs(12);
             busho& b = busho_table[105];
             b.appeared = 1;
             b.residence = 11;
             // This case differs from the previous one only here: he is lord of castle 12, not of
             // his residence 11, and that turns the answer to false.
             siro_table[12].lord = 105;
             return int16_t{105};
         },
         KEISYOU_SAISEI, false},
        {"a governor",
         [] {
             Ookii_Ie();
             // Ookii_Ie runs first so that the governorship, not the large-house draw, gives the
             // successor on every seed.
             kuni_table[1].governor = 300;
             return int16_t{300};
         },
         KEISYOU_SAISEI, true},
        {"a castle lord",
         [] {
             Ookii_Ie();
             // Likewise, lordship of castle 12 is what decides this case.
             siro_table[12].lord = 300;
             return int16_t{300};
         },
         KEISYOU_SAISEI, true},
        {"a captain of a house of fewer than ten general records", [] { return Taijou_Captain(300).id; },
         KEISYOU_RANDOM, true},
        {"a masterless general", [] { return Fixture_General(300, DAIMYOUK_NONE).id; }, KEISYOU_SAISEI,
         false},
        {"no successors: a lord",
         [] {
             siro_table[12].lord = Taijou_Captain(300).id;
             return int16_t{300};
         },
         KEISYOU_NASI, false},
        {"no successors: a head alone in his heir list", [] { return kTousyu; }, KEISYOU_NASI, false},
        {"no successors: a member of a local clan",
         [] {
             Fixture_General(300, DAIMYOUK_NONE);
             // Under KEISYOU_NASI a tie to a local clan still gives a successor, as this case and
             // the next expect, while service at an outside vassals' castle does not.
             Fixture_Group(7, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 300);
             return int16_t{300};
         },
         KEISYOU_NASI, true},
        {"no successors: serving at a local clan's castle",
         [] {
             Taijou_Captain(300).serving_castle = 13;
             siro_table[13].holder_code = STANDING_GOUZOKU;
             return int16_t{300};
         },
         KEISYOU_NASI, true},
        {"no successors: serving at an outside vassals' castle",
         [] {
             Taijou_Captain(300).serving_castle = 13;
             siro_table[13].holder_code = STANDING_TOZAMA;
             return int16_t{300};
         },
         KEISYOU_NASI, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Taijou_World();
            const int16_t g = c.set();
            // The seed is set after the setup, so it governs only Busyo_Keisyou_Hantei's draws.
            plat::rand_seed(seed);
            EXPECT_EQ(Busyo_Keisyou_Hantei(g, c.mode), c.successor) << "seed " << seed;
        }
    }
}

// A captain of a house of ten or more general records has a successor with 80 %: one draw.
TEST(BusyoTaijou, ACaptainOfALargeHouseByChance) {
    // The draws bracket the threshold: d % 100 below 80 gives a successor, so 79 does and 80 does
    // not.
    for (int draw : {0, 79, 80, 99}) {
        SCOPED_TRACE(draw);
        Taijou_World();
        Ookii_Ie();
        // This finds a state whose first draw modulo 100 equals the wanted value. The draw count
        // checked after the call confirms exactly one draw.
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [&](const int* d) { return d[0] % 100 == draw; });
        plat::rand_set_state(s);
        EXPECT_EQ(Busyo_Keisyou_Hantei(300, KEISYOU_SAISEI), draw < 80);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 1);
    }
}

// The successor keeps the record's id, house, group, posts and troops, and starts a new life.
TEST(BusyoTaijou, ASuccessorKeepsTheRecordAndItsPlace) {
    Taijou_World();
    // Captain 101 becomes an heir, so the list holds the head and 101 before the succession.
    Fixture_Heir(kIe, Taijou_Captain(101).id);
    busho& head = busho_table[kTousyu];
    head.soldiers = 3000;
    head.guns = 200;
    head.experience = 900;
    head.rank = 7;
    // These are set to non-default values so the checks below show that the new life resets them.
    head.illness = 18;
    head.limit_lock = 1;
    head.reference_general = 0;
    // Captain 102 follows the head; the checks below expect both sides of that link to be cleared.
    Fixture_Attach(kTousyu, Taijou_Captain(102).id);
    rule_settei.successor = KEISYOU_RANDOM;
    plat::rand_seed(3);
    // A true result means a successor took the record; the checks below depend on it.
    ASSERT_TRUE(Busyo_Taijou_Exec(kTousyu));
    EXPECT_EQ(head.id, kTousyu);
    EXPECT_EQ(head.house, kIe);
    EXPECT_EQ(head.group, BUSHOG_NONE);
    EXPECT_EQ(head.mibun, MIBUN_TOUSYU);
    EXPECT_EQ(head.residence, kHonjou);
    EXPECT_EQ(head.soldiers, 3000);
    EXPECT_EQ(head.guns, 200);
    EXPECT_EQ(head.appeared, 1);
    EXPECT_EQ(head.dead, 0);
    EXPECT_EQ(head.rank, 1);
    EXPECT_EQ(head.experience, 0);
    EXPECT_EQ(head.illness, 0);
    EXPECT_EQ(head.limit_lock, 0);
    // The successor's appearance year is expected to be 1560.
    EXPECT_EQ(head.appear_year, 1560);
    EXPECT_EQ(daimyouk_table[kIe].head, kTousyu);
    EXPECT_EQ(kousin_sinkou.tousyu_keisyou_list[kIe], kTousyu);
    // He moved to the end of the heir list; his followers were released.
    EXPECT_EQ(Ids(daimyouk_table[kIe].heirs, DAIMYOUK_YOTUGI_MAX), (std::vector<int>{101, kTousyu}));
    EXPECT_EQ(busho_table[102].attached_to, BUSHO_NONE);
    EXPECT_EQ(head.attached[0], BUSHO_NONE);
    // His castles stay his.
    for (int16_t c = 10; c < 15; ++c)
        EXPECT_EQ(siro_table[c].lord, kTousyu) << c;
}

// Another general's successor is not recorded as a head's.
TEST(BusyoTaijou, OnlyAHeadsSuccessorIsRecorded) {
    Taijou_World();
    // The head and every other general are left alone, so any entry in the list would have to come
    // from captain 300.
    Taijou_Captain(300);
    rule_settei.successor = KEISYOU_RANDOM;
    plat::rand_seed(3);
    ASSERT_TRUE(Busyo_Taijou_Exec(300));
    for (int h = 0; h < DAIMYOUK_MAX; ++h)
        EXPECT_EQ(kousin_sinkou.tousyu_keisyou_list[h], BUSHO_NONE) << h;
}

// The explicit rule does not touch the saved rule record.
TEST(BusyoTaijou, TheExplicitRuleLeavesTheRuleRecord) {
    Taijou_World();
    rule_settei.successor = KEISYOU_SAISEI;
    // The rule passed explicitly wins over rule_settei.successor, and a false result means he died
    // without a successor.
    EXPECT_FALSE(Busyo_Taijou_Exec2(kTousyu, KEISYOU_NASI));
    EXPECT_EQ(rule_settei.successor, KEISYOU_SAISEI);
    EXPECT_EQ(busho_table[kTousyu].dead, 1);
}

// Without a successor he is dead and leaves the posts of his standing.
constexpr int16_t kG = 200;
// The group slot the cases build for the leaving general or for the head.
constexpr int16_t kGrp = 4;

TEST(BusyoTaijou, WithoutASuccessorHeLeavesHisPosts) {
    struct Case {
        const char* what;
        void (*set)();
        void (*check)();
    };
    const Case cases[] = {
        {"a head leaves his heir list and his group; a vassal clan's main castle is its own again",
         [] {
             Fixture_Heir(kIe, Taijou_Captain(101).id);
             busho_table[kTousyu].group = kGrp;
             // Group kGrp has 101 as the general passed to Fixture_Group, and the head is added as
             // a member. After the death only 101 remains.
             Fixture_Group(kGrp, BUSHOG_LORD, kIe, 101);
             Fixture_Member(kGrp, kTousyu);
             bushog_table[kGrp].main_castle = 14;
         },
         [] {
             EXPECT_EQ(Ids(daimyouk_table[kIe].heirs, DAIMYOUK_YOTUGI_MAX), std::vector<int>{101});
             EXPECT_EQ(Ids(bushog_table[kGrp].members, BUSHOG_MEMBER_MAX), std::vector<int>{101});
             EXPECT_EQ(siro_table[14].group, kGrp);
             // The head's castle 11 loses its group while its lord is still the head.
             EXPECT_EQ(siro_table[11].group, BUSHOG_NONE);
             EXPECT_EQ(siro_table[11].lord, kTousyu);  // until the succession check
         }},
        {"an heir's castles go to the head, his governorship ends",
         [] {
             Fixture_Heir(kIe, Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_YOTUGI).id);
             busho_table[kG].residence = 12;
             siro_table[12].lord = kG;
             // The heir's holder code is expected to return to 0 once the castle passes to the
             // head.
             siro_table[12].holder_code = STANDING_YOTUGI;
             kuni_table[1].governor = kG;
         },
         [] {
             EXPECT_EQ(Ids(daimyouk_table[kIe].heirs, DAIMYOUK_YOTUGI_MAX), std::vector<int>{kTousyu});
             EXPECT_EQ(siro_table[12].lord, kTousyu);
             EXPECT_EQ(siro_table[12].holder_code, 0);
             EXPECT_EQ(kuni_table[1].governor, BUSHO_NONE);
         }},
        {"a chief retainer keeps nothing but his group's main castle",
         [] {
             Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_KAROU);
             // A chief retainer's group holds one member, 201. Castles 12 and 13 are both his, and
             // 13 is the group's main castle.
             Fixture_Group(kGrp, BUSHOG_LORD, kIe, kG);
             Fixture_Member(kGrp, Taijou_Captain(201).id);
             bushog_table[kGrp].main_castle = 13;
             for (int16_t c : {12, 13}) {
                 siro_table[c].lord = kG;
                 siro_table[c].group = kGrp;
                 siro_table[c].holder_code = STANDING_KAROU;
             }
             kuni_table[1].governor = kG;
         },
         [] {
             EXPECT_EQ(siro_table[12].lord, kTousyu);
             EXPECT_EQ(siro_table[12].group, BUSHOG_NONE);
             EXPECT_EQ(siro_table[12].holder_code, 0);
             EXPECT_EQ(siro_table[13].lord, kG);
             EXPECT_EQ(siro_table[13].group, kGrp);
             EXPECT_EQ(kuni_table[1].governor, BUSHO_NONE);
             EXPECT_EQ(Ids(bushog_table[kGrp].members, BUSHOG_MEMBER_MAX), std::vector<int>{201});
         }},
        {"a senior general keeps his governorship record",
         [] {
             Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU);
             siro_table[12].lord = kG;
             // Unlike the chief retainer's, this governorship is expected to stay recorded after
             // death.
             kuni_table[1].governor = kG;
         },
         [] {
             EXPECT_EQ(siro_table[12].lord, kTousyu);
             EXPECT_EQ(kuni_table[1].governor, kG);
         }},
        {"a masterless senior general's castle is left without lord",
         [] {
             Fixture_General(kG, DAIMYOUK_NONE, BUSHOG_NONE, MIBUN_SYUKUSYOU);
             siro_table[12].lord = kG;
             // The masterless lord's castle is expected to end with no lord, no group and holder
             // code -1.
             siro_table[12].group = 9;
         },
         [] {
             EXPECT_EQ(siro_table[12].lord, BUSHO_NONE);
             EXPECT_EQ(siro_table[12].group, BUSHOG_NONE);
             EXPECT_EQ(siro_table[12].holder_code, -1);
         }},
        {"a captain's emptied group is deleted",
         [] {
             Taijou_Captain(kG);
             Fixture_Group(kGrp, BUSHOG_INSIDE, kIe, kG);
         },
         [] {
             const bushog& g = bushog_table[kGrp];
             EXPECT_EQ(g.free, 1);
             EXPECT_EQ(g.state, BUSHOG_UNUSED);
             EXPECT_EQ(g.members[0], BUSHO_NONE);
         }},
        {"an emptied group a living general comes from sleeps",
         [] {
             Taijou_Captain(kG);
             Fixture_Group(kGrp, BUSHOG_INSIDE, kIe, kG);
             // This gives the group one house entry tied to kIe, and the check expects its house
             // to be cleared.
             bushog_table[kGrp].house_slots[0] = {kIe, 3, 50, 0};
             // General 300 is alive but not yet appeared and comes from this group, which makes
             // the emptied group sleep for 5 to 20 rather than be freed.
             busho_table[300].allegiance_group = kGrp;  // alive, not yet appeared
         },
         [] {
             const bushog& g = bushog_table[kGrp];
             EXPECT_EQ(g.free, 0);
             EXPECT_EQ(g.state, BUSHOG_UNUSED);
             EXPECT_EQ(g.house, DAIMYOUK_NONE);
             EXPECT_EQ(g.house_slots[0].house, DAIMYOUK_NONE);
             EXPECT_GE(g.wait_count2, 5);
             EXPECT_LE(g.wait_count2, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Taijou_World();
        c.set();
        // The case tests kG if it brought him into play, and otherwise the head, as in the first
        // case.
        const int16_t g = busho_table[kG].appeared ? kG : kTousyu;
        // A pending rename of 2 is expected to be cancelled to -1 by the death.
        busho_table[g].rename_pending = 2;
        plat::rand_seed(9);
        EXPECT_FALSE(Busyo_Taijou_Exec2(g, KEISYOU_NASI));
        EXPECT_EQ(busho_table[g].dead, 1);
        EXPECT_EQ(busho_table[g].rename_pending, -1);
        c.check();
    }
}

TEST(BusyoTaijou, SoldiersAndGunsAreSharedOut) {
    struct Case {
        const char* what;
        uint16_t soldiers;
        uint16_t guns;
        bool full;      // general 201 is at his soldier maximum
        bool no_house;  // the general who leaves is masterless
        uint16_t head, g200, g201;
        uint16_t head_guns;
    };
    // For example, 1000 soldiers over three receivers is 333 each with 1 left over, which goes to
    // the head: 1334, 1333, 1333. The 100 guns give the head 33 + 1 = 34. Two soldiers give
    // everyone 0 and the head the remainder 2.
    const Case cases[] = {
        {"three receivers, the head takes the rest", 1000, 100, false, false, 1334, 1333, 1333, 34},
        {"one at his maximum takes nothing", 1000, 100, true, false, 1334, 1333, 1000, 34},
        {"fewer soldiers than receivers: the head alone", 2, 2, false, false, 1002, 1000, 1000, 2},
        {"no house: lost", 1000, 100, false, true, 1000, 1000, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Taijou_World();
        for (int16_t g : {kTousyu, int16_t{200}, int16_t{201}}) {
            busho& b = Fixture_General(g, kIe, BUSHOG_NONE, g == kTousyu ? MIBUN_TOUSYU : MIBUN_SAMURAI);
            b.soldiers = 1000;
            // Setting the limit equal to his 1000 soldiers leaves general 201 no room.
            b.soldier_limit = c.full && g == 201 ? 1000 : 5000;
        }
        busho& d = Fixture_General(300, c.no_house ? DAIMYOUK_NONE : kIe);
        d.soldiers = c.soldiers;
        d.guns = c.guns;
        // The sharing is tested on a general already marked dead. Both calls must empty his
        // soldiers and guns.
        d.dead = 1;
        Busyo_Heisuu_Bunpai(300);
        Busyo_Teppou_Bunpai(300);
        EXPECT_EQ(busho_table[kTousyu].soldiers, c.head);
        EXPECT_EQ(busho_table[200].soldiers, c.g200);
        EXPECT_EQ(busho_table[201].soldiers, c.g201);
        EXPECT_EQ(busho_table[kTousyu].guns, c.head_guns);
        EXPECT_EQ(d.soldiers, 0);
        EXPECT_EQ(d.guns, 0);
    }
}

TEST(BusyoTaijou, GunsAndSoldiersAreCapped) {
    Taijou_World();
    busho& head = busho_table[kTousyu];
    head.guns = 9990;
    head.soldiers = 59990;
    head.soldier_limit = 60000;
    busho& d = Fixture_General(300, kIe);
    d.dead = 1;
    d.guns = 50;
    d.soldiers = 50;
    Busyo_Teppou_Bunpai(300);
    Busyo_Heisuu_Bunpai(300);
    // The guns are capped at 9999, so 9990 + 50 stops there. The soldiers stop at his limit of
    // 60000.
    EXPECT_EQ(head.guns, 9999);
    EXPECT_EQ(head.soldiers, 60000);

    uint16_t v = 100;
    // Starting from 100 with a cap of 120, only 20 of the 50 fit, so 30 is returned as left over.
    EXPECT_EQ(Atai_Kasan_WordNokori(&v, 50, 120), 30u);
    EXPECT_EQ(v, 120);
    EXPECT_EQ(Atai_Kasan_WordNokori(&v, 50, 100), 50u);  // already above the cap: takes nothing
    EXPECT_EQ(v, 120);
}

TEST(BusyoTaijou, ReferenceDraw) {
    Taijou_World();
    // Every use count at 20: no weight left, general 0, no draw.
    for (busho& b : busho_table)
        b.reference_count = 20;
    plat::rand_seed(4);
    uint32_t s = plat::rand_state();
    EXPECT_EQ(Busyo_SansyouBusyo_Sentaku(), 0);
    EXPECT_EQ(busho_table[0].reference_count, 20);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 0);

    // Only 5 (weight 10) and 9 (weight 20) left: draws below 10 give 5; the count rises by the
    // second draw modulo 5.
    busho_table[5].reference_count = 10;
    busho_table[9].reference_count = 0;
    // The total weight is 30. Lower ids come first, so draw % 30 = 9 falls in general 5's 0 to 9
    // and 10 falls in general 9's range. The second draw % 5 is added to the winner's count: 10 +
    // 4 = 14 and 0 + 3 = 3.
    s = Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 30 == 9 && d[1] % 5 == 4; });
    plat::rand_set_state(s);
    EXPECT_EQ(Busyo_SansyouBusyo_Sentaku(), 5);
    EXPECT_EQ(busho_table[5].reference_count, 14);
    s = Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 30 == 10 && d[1] % 5 == 3; });
    plat::rand_set_state(s);
    EXPECT_EQ(Busyo_SansyouBusyo_Sentaku(), 9);
    EXPECT_EQ(busho_table[9].reference_count, 3);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 2);
}

// Kept as the game draws it: with every weight 20 the total is 60,000, but a draw is at most
// 32,767, so general 1638 (running sum 32,760 to 32,780) is the last that can be drawn.
TEST(BusyoTaijou, ReferenceDrawReachesHalfTheRecords) {
    Taijou_World();
    for (busho& b : busho_table)
        b.reference_count = 0;
    // Equality rather than a modulo forces the first draw to be exactly the largest value.
    const uint32_t s = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] == SANSYOU_RANSUU_MAX; });
    plat::rand_set_state(s);
    // (32767 + 1) / 20 rounds down to 1638.
    EXPECT_EQ(Busyo_SansyouBusyo_Sentaku(), (SANSYOU_RANSUU_MAX + 1) / 20);
    EXPECT_EQ(SANSYOU_RANSUU_MAX, 32767);
}

}  // namespace
