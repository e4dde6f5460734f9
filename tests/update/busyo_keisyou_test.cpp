// The successor who takes over a general's record: reborn from the scenario's general file or
// drawn, his standing, stipend, abilities, life and the order of his draws.
#include "update_rules/busyo_keisyou.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/hook_expect.h"
#include "taijou_world.h"
#include "update_rules/busyo_taijou.h"

namespace {

// kG is the general handed to a successor in most cases, and kSource is the scenario record he is
// reborn from.
constexpr int16_t kG = 200;
constexpr int16_t kSource = 500;

// The scenario file as the tables stand, with the source record 500 set apart.
std::unique_ptr<busho[]> Sinario() {
    auto records = std::make_unique<busho[]>(BUSHO_MAX);
    std::copy(std::begin(busho_table), std::end(busho_table), records.get());
    busho& s = records[kSource];
    std::memcpy(s.given_name, "元就", 4);
    s.valour = 100;
    s.leadership = 1;
    s.strategy = 36;
    s.politics = 200;
    s.loyalty = 70;
    s.loyalty_ceiling = 90;
    s.life_span = 60;
    s.decline_age = 50;
    return records;
}

// A captain of the house reborn from record 500, the name kept from the file: his first two draws
// are the birth year's.
busho& Saisei_World() {
    Taijou_World();
    busho& b = Taijou_Captain(kG);
    b.reference_general = kSource;
    b.valour = b.leadership = b.strategy = b.politics = 100;
    b.life_span = 77;
    rule_settei.successor_name = 1;
    return b;
}

// Searches for a generator state whose first two draws make 16 + d0 mod 11 + d1 mod 11 equal the
// wanted age. Reachable ages run 16 to 36.
uint32_t Age_State(int age) {
    return Fixture_Ransuu_Sagasu(2, [&](const int* d) { return 16 + d[0] % 11 + d[1] % 11 == age; });
}

// At 36 the file's abilities stand. Younger, each loses its square times the years short of 36
// over 10,000, rounded down. At 16, 200 gives 200 - 40,000 × 20 / 10,000 = 120 and 36 gives 36 - 2
// = 34; at 26, 36 gives 35. Loyalty, life and decline come from the file unchanged.
TEST(BusyoKeisyou, RebornAbilitiesByAge) {
    struct Case {
        int age;
        uint8_t valour, leadership, strategy, politics;
    };
    // 100 - 100² x 20 / 10,000 = 80; 1 stays at least 1.
    const Case cases[] = {{36, 100, 1, 36, 200}, {16, 80, 1, 34, 120}, {26, 90, 1, 35, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        busho& b = Saisei_World();
        DataFolder folder;
        // A fresh copy is written per case as scenario 1's general file.
        folder.Busho_Write(1, Sinario().get());
        plat::rand_set_state(Age_State(c.age));
        Busyo_Keisyousya_Set(kG, KEISYOU_SAISEI);
        // Age is counted so that being born in the current year counts as 1.
        EXPECT_EQ(1560 - b.birth_year + 1, c.age);
        EXPECT_EQ(b.valour, c.valour);
        EXPECT_EQ(b.leadership, c.leadership);
        EXPECT_EQ(b.strategy, c.strategy);
        EXPECT_EQ(b.politics, c.politics);
        EXPECT_EQ(b.loyalty, 70);
        EXPECT_EQ(b.loyalty_ceiling, 90);
        EXPECT_EQ(b.life_span, 60);
        EXPECT_EQ(b.decline_age, 50);
        EXPECT_EQ(Given(kG), "元就");
    }
    // The correction alone: never below 1, and no change at 36 even at 255.
    EXPECT_EQ(Busyo_NouryokuWakasa_Hosei(16, 100), 80);
    EXPECT_EQ(Busyo_NouryokuWakasa_Hosei(16, 1), 1);
    EXPECT_EQ(Busyo_NouryokuWakasa_Hosei(36, 255), 255);
}

// With no scenario record to read, his own record stands in and the debug hook is told.
TEST(BusyoKeisyou, NoScenarioRecordTakesHisOwn) {
    // The read fails three ways: no file, a file cut inside record 500, and scenario 4, for which
    // no file was written.
    struct Case {
        const char* what;
        int scenario;
        size_t bytes;  // of the file written for scenario 1; 0 none
    };
    const Case cases[] = {
        {"no file", 1, 0},
        {"a file that ends inside the record", 1, sizeof(busho) * kSource + 100},
        {"scenario 4 has no general file", 4, sizeof(busho) * BUSHO_MAX},
    };
    // Each case's record is missing twice: read here, and read by the successor's rule.
    Expect_Hook("Busyo_SinarioKiroku_Read", 2 * static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        busho& b = Saisei_World();
        Given_Set(kG, "太郎");
        DataFolder folder;
        if (c.bytes != 0)
            folder.Busho_Write(1, Sinario().get(), c.bytes);
        sys_joutai.scenario_no = static_cast<int8_t>(c.scenario);
        busho read{};
        EXPECT_FALSE(Busyo_SinarioKiroku_Read(kSource, &read));
        // This count is taken before the successor is set, so the later check shows the
        // successor's rule made its own report.
        const int reported = Hook_Calls("Busyo_SinarioKiroku_Read");
        plat::rand_set_state(Age_State(16));
        Busyo_Keisyousya_Set(kG, KEISYOU_SAISEI);
        EXPECT_GT(Hook_Calls("Busyo_SinarioKiroku_Read"), reported);
        // His own valour of 100, corrected to age 16, gives 100 - 100² × 20 / 10,000 = 80. Life 77
        // and the name come from his own record.
        EXPECT_EQ(b.valour, 80);
        EXPECT_EQ(b.life_span, 77);
        EXPECT_EQ(Given(kG), "太郎");
    }
}

// Writes scenario 2's file and reads record 500 back whole. Ids BUSHO_MAX and -1 lie outside the
// table, and each fails with one hook report.
TEST(BusyoKeisyou, ReadsOneRecordOfTheScenarioFile) {
    Expect_Hook("Busyo_SinarioKiroku_Read", 2);  // the two ids outside the table
    Saisei_World();
    DataFolder folder;
    folder.Busho_Write(2, Sinario().get());
    sys_joutai.scenario_no = 2;
    busho read{};
    ASSERT_TRUE(Busyo_SinarioKiroku_Read(kSource, &read));
    EXPECT_EQ(read.id, kSource);
    EXPECT_EQ(read.politics, 200);
    EXPECT_FALSE(Busyo_SinarioKiroku_Read(BUSHO_MAX, &read));
    EXPECT_FALSE(Busyo_SinarioKiroku_Read(-1, &read));
}

// The drawn successor's draws in order: birth year, the four abilities, loyalty, life, decline
// (an heir under successor-name switch 1 keeps his name without a draw).
TEST(BusyoKeisyou, DrawnSuccessorDrawOrder) {
    // Three seeds check the order against different draws.
    for (uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        Taijou_World();
        rule_settei.successor_name = 1;
        busho& b = busho_table[kTousyu];
        Given_Set(kTousyu, "信長");
        plat::rand_seed(seed);
        std::vector<int> d;
        {
            // Peeks at the next sixteen draws, then rewinds the state so the successor sees the
            // same values.
            const uint32_t s = plat::rand_state();
            for (int i = 0; i < 16; ++i)
                d.push_back(plat::rand_next());
            plat::rand_set_state(s);
        }
        Busyo_Keisyousya_Set(kTousyu, KEISYOU_RANDOM);
        // Each value is the sum of two draws. Abilities add the age less 25 and are floored at 0,
        // so a successor of 16 loses 9 points.
        const int age = 16 + d[0] % 11 + d[1] % 11;
        EXPECT_EQ(b.birth_year, 1560 - age + 1);
        EXPECT_EQ(b.valour, std::max(0, d[2] % 101 + d[3] % 101 + age - 25));
        EXPECT_EQ(b.leadership, std::max(0, d[4] % 81 + d[5] % 81 + age - 25));
        EXPECT_EQ(b.strategy, std::max(0, d[6] % 91 + d[7] % 91 + age - 25));
        EXPECT_EQ(b.politics, std::max(0, d[8] % 71 + d[9] % 71 + age - 25));
        EXPECT_EQ(b.loyalty, d[10] % 101 + d[11] % 101);
        // The loyalty ceiling starts equal to loyalty.
        EXPECT_EQ(b.loyalty_ceiling, b.loyalty);
        // Life runs from 20 to 80, and the decline age falls 0 to 10 years before it.
        EXPECT_EQ(b.life_span, 20 + d[12] % 31 + d[13] % 31);
        EXPECT_EQ(b.decline_age, b.life_span - d[14] % 6 - d[15] % 6);
        EXPECT_EQ(Given(kTousyu), "信長");
    }
}

// Two hundred seeds check the drawn successor's ranges. They also check that career fields are
// reset whatever the captain had: experience 500, rank 8, a title and a relation.
TEST(BusyoKeisyou, DrawnSuccessorBounds) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Taijou_World();
        busho& b = Taijou_Captain(kG);
        b.experience = 500;
        b.rank = 8;
        b.court_title = 3;
        b.related_general = 7;
        plat::rand_seed(seed);
        Busyo_Keisyousya_Set(kG, KEISYOU_RANDOM);
        const int age = 1560 - b.birth_year + 1;
        ASSERT_GE(age, 16);
        ASSERT_LE(age, 36);
        ASSERT_GE(b.life_span, 20);
        ASSERT_LE(b.life_span, 80);
        ASSERT_LE(b.decline_age, b.life_span);
        ASSERT_GE(b.decline_age, b.life_span - 10);
        // Valour is two draws of 0 to 100 plus the age less 25, so it can exceed 200 only when the
        // age is over 25.
        ASSERT_LE(b.valour, 200 + age - 25);
        ASSERT_LE(b.loyalty, 200);
        EXPECT_EQ(b.experience, 0);
        EXPECT_EQ(b.rank, 1);
        EXPECT_EQ(b.court_title, KANS_NONE);
        EXPECT_EQ(b.related_general, BUSHO_NONE);
        EXPECT_EQ(b.appeared, 1);
        EXPECT_EQ(b.hidden_grade_chance, 0);
        EXPECT_EQ(b.stay_province, 1);
        for (uint8_t g : {b.grade_valour, b.grade_leadership, b.grade_strategy, b.grade_politics})
            ASSERT_LE(g, 5);
    }
}

// The group used by the group member and group leader cases.
constexpr int16_t kGrp = 4;

// Each case builds a general of one standing and replaces him with a drawn successor. It then
// checks his standing, his stipend, and what became of his castles, governorship, heir place and
// group place.
TEST(BusyoKeisyou, StandingAndStipend) {
    struct Case {
        const char* what;
        void (*set)();
        int8_t mibun;
        int32_t stipend;
        void (*check)();
    };
    // 3,001 halves to 1,501, rounded up. 1,900 halves to 950 and is raised to the 1,000 floor.
    const Case cases[] = {
        {"a captain: half his stipend, rounded up", [] { Taijou_Captain(kG).stipend = 3001; }, MIBUN_SAMURAI,
         1501, [] {}},
        {"a captain: at least 1,000", [] { Taijou_Captain(kG).stipend = 1900; }, MIBUN_SAMURAI, 1000, [] {}},
        {"an heir governor keeps only his residence castle, a governor's code made a senior's",
         [] {
             busho& b = Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_YOTUGI);
             Fixture_Heir(kIe, kG);
             // 201 is added as an heir after kG, so kG's move to the end of the heir list shows.
             Fixture_Heir(kIe, Taijou_Captain(201).id);
             b.residence = 11;
             b.stipend = 5000;
             // Castle 11 is his residence and 13 is not; both start with holder code 2.
             for (int16_t c : {11, 13}) {
                 siro_table[c].lord = kG;
                 siro_table[c].holder_code = 2;
             }
             kuni_table[1].governor = kG;
         },
         MIBUN_YOTUGI, 5000,
         [] {
             EXPECT_EQ(Given(kG), "");
             const std::vector<int16_t> heirs(daimyouk_table[kIe].heirs, daimyouk_table[kIe].heirs + 3);
             EXPECT_EQ(heirs, (std::vector<int16_t>{kTousyu, 201, kG}));
             // The castle that is not his residence goes to the head with code 0. The residence
             // stays his, with code 2 made 3.
             EXPECT_EQ(siro_table[13].lord, kTousyu);
             EXPECT_EQ(siro_table[13].holder_code, 0);
             EXPECT_EQ(siro_table[11].lord, kG);
             EXPECT_EQ(siro_table[11].holder_code, 3);
             EXPECT_EQ(kuni_table[1].governor, BUSHO_NONE);
         }},
        {"a senior general lord of two castles keeps his residence, paid its kokudaka",
         [] {
             busho& b = Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU);
             b.residence = 12;
             siro_table[12].lord = kG;
             // The residence has code 3 and the other castle code 5, and the residence ends with
             // 5.
             siro_table[12].holder_code = 3;
             siro_table[14].lord = kG;
             siro_table[14].holder_code = 5;
             // Unlike the heir case, this governorship stays.
             kuni_table[1].governor = kG;
         },
         MIBUN_SYUKUSYOU, 30000,
         [] {
             EXPECT_EQ(siro_table[14].lord, kTousyu);
             EXPECT_EQ(siro_table[12].lord, kG);
             EXPECT_EQ(siro_table[12].holder_code, 5);  // the last released castle's code
             EXPECT_EQ(kuni_table[1].governor, kG);
         }},
        {"a group member without castles becomes a captain at the end of the members",
         [] {
             Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU).stipend = 4000;
             Fixture_Group(kGrp, BUSHOG_LORD, kIe, Taijou_Captain(201).id);
             Fixture_Member(kGrp, kG);
             // 202 joins after kG, so kG's move behind 202 shows.
             Fixture_Member(kGrp, Taijou_Captain(202).id);
         },
         MIBUN_SAMURAI, 4000,  // a member of the group's slots keeps his stipend
         [] {
             const int16_t* m = bushog_table[kGrp].members;
             EXPECT_EQ(std::vector<int16_t>(m, m + 3), (std::vector<int16_t>{201, 202, kG}));
         }},
        {"a group leader lord of his residence only: released and given back with its code",
         [] {
             busho& b = Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_KAROU);
             Fixture_Group(kGrp, BUSHOG_LORD, kIe, kG);
             b.residence = 12;
             b.stipend = 4000;
             siro_table[12].lord = kG;
             // The residence belongs to his group and comes back with lord, group and code
             // unchanged.
             siro_table[12].group = kGrp;
             siro_table[12].holder_code = 3;
         },
         MIBUN_SYUKUSYOU, 4000,
         [] {
             EXPECT_EQ(siro_table[12].lord, kG);
             EXPECT_EQ(siro_table[12].group, kGrp);
             EXPECT_EQ(siro_table[12].holder_code, 3);
         }},
        {"a residence he was not lord of comes back with its own holder code",
         [] {
             busho& b = Fixture_General(kG, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU);
             b.residence = 12;
             // He is not lord of this residence but becomes its lord, keeping code 4, and is paid
             // 30,000 as in the senior case.
             siro_table[12].holder_code = 4;
         },
         MIBUN_SYUKUSYOU, 30000,
         [] {
             EXPECT_EQ(siro_table[12].lord, kG);
             EXPECT_EQ(siro_table[12].holder_code, 4);
         }},
        {"a masterless general stays masterless",
         [] { Fixture_General(kG, DAIMYOUK_NONE).mibun = MIBUN_RONIN; }, MIBUN_RONIN, 1000, [] {}},
        {"an unknown standing is an internal error and gives 0", [] { Fixture_General(kG, kIe).mibun = 9; },
         MIBUN_TOUSYU, 1000, [] {}},
    };
    // The hook is allowed for the unknown-standing case.
    Expect_Hook("不正な地位を取得しました！");  // the unknown standing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Taijou_World();
        c.set();
        rule_settei.successor_name = 1;
        const int reported = Hook_Calls("不正な地位を取得しました！");
        // Seed 2 is fixed so every case's successor draws the same values.
        plat::rand_seed(2);
        Busyo_Keisyousya_Set(kG, KEISYOU_RANDOM);
        EXPECT_EQ(busho_table[kG].mibun, c.mibun);
        EXPECT_EQ(busho_table[kG].stipend, c.stipend);
        // Only the case expecting MIBUN_TOUSYU, the unknown standing, may raise the report count.
        EXPECT_EQ(Hook_Calls("不正な地位を取得しました！") > reported, c.mibun == MIBUN_TOUSYU);
        c.check();
    }
}

}  // namespace
