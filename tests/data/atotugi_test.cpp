// The two succession queries: the search of the heir list, and the choice of a successor among a
// house's active generals with its tie-breaks.
#include "data/atotugi.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/kousin_sinkou.h"
#include "data/syuufuku_world.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

// Each case lists house 2's heirs as generals numbered from 30 and checks both the id returned and
// the kind written through the pointer. The kind starts at 77, so a call that never writes it
// fails the check.
TEST(DaimyoukBushoSagasu, FirstAvailableHeirAndTheKindOfTheAnswer) {
    enum Heir { ACTIVE, NOT_APPEARED, ABSENT_APPEARED, DEAD, NOT_APPEARED_ABSENT };
    struct Case {
        const char* name;
        std::vector<Heir> heirs;  // generals 30, 31, ... in list order
        int16_t expected;
        uint8_t kind;
    };
    // An active heir after skipped ones is returned with ATOTUGI_YOTUGI. A general not yet
    // appeared, or appeared but absent, gives -1 with ATOTUGI_TAIKI. A general both not appeared
    // and absent does not count as waiting. Dead or empty lists give ATOTUGI_TAYURU, except that
    // sixteen dead entries give ATOTUGI_NASI.
    const Case cases[] = {
        {"not appeared, absent and appeared, active",
         {NOT_APPEARED, ABSENT_APPEARED, ACTIVE},
         32,
         ATOTUGI_YOTUGI},
        {"only generals still to come, then a free slot", {NOT_APPEARED, NOT_APPEARED}, -1, ATOTUGI_TAIKI},
        {"dead generals, then a free slot", {DEAD, NOT_APPEARED_ABSENT}, -1, ATOTUGI_TAYURU},
        {"an empty list", {}, -1, ATOTUGI_TAYURU},
        {"sixteen dead generals", std::vector<Heir>(16, DEAD), -1, ATOTUGI_NASI},
        {"sixteen, the last one waiting",
         [] {
             std::vector<Heir> h(15, DEAD);
             h.push_back(ABSENT_APPEARED);
             return h;
         }(),
         -1, ATOTUGI_TAIKI},
    };
    for (const Case& c : cases) {
        Syuufuku_World_Reset();
        // The first heir slot is cleared before any heirs are added, so the empty case really does
        // start from an empty list.
        daimyouk_table[2].heirs[0] = -1;
        for (size_t i = 0; i < c.heirs.size(); ++i) {
            // Heirs are numbered in list order from 30, so the first row expects 32, its third
            // entry and first ACTIVE one.
            const int16_t g = static_cast<int16_t>(30 + i);
            busho& b = Fixture_General(g, 2);
            Fixture_Heir(2, g);
            switch (c.heirs[i]) {
                case NOT_APPEARED:
                    b.appeared = 0;
                    break;
                case ABSENT_APPEARED:
                    b.absent = 1;
                    break;
                case DEAD:
                    b.dead = 1;
                    break;
                case NOT_APPEARED_ABSENT:
                    b.appeared = 0;
                    b.absent = 1;
                    break;
                case ACTIVE:
                    break;
            }
        }
        uint8_t kind = 77;
        EXPECT_EQ(Daimyouk_Busho_Sagasu(2, &kind), c.expected) << c.name;
        EXPECT_EQ(kind, c.kind) << c.name;
    }
    uint8_t kind = 0;
    // A house id outside the table must report to the debug hook and still answer -1 with
    // ATOTUGI_NASI.
    Expect_Hook("Daimyouk_Busho_Sagasu");
    EXPECT_EQ(Daimyouk_Busho_Sagasu(120, &kind), -1);
    EXPECT_EQ(kind, ATOTUGI_NASI);
}

// House 2's active generals 30 to 33, each a captain of stipend 1000 and age 31 unless a case says.
void Kouho_World() {
    // The world is reset before every case, so one case's setup never leaks into the next. All
    // four abilities are 50, so only the fields a case changes can decide a tie.
    Syuufuku_World_Reset();
    for (int16_t g = 30; g < 34; ++g) {
        busho& b = Fixture_General(g, 2);
        b.serving_castle = 5;
        b.valour = b.leadership = b.strategy = b.politics = 50;
    }
}

// Where a lower tier would otherwise win, a case gives general 30 a stipend of 5000. This shows
// that the tier being tested outranks a larger stipend.
TEST(DaimyoukAtotugiSentaku, TiersAndTieBreaks) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int16_t expected;
    };
    const Case cases[] = {
        {"kin before everyone",
         [] {
             busho_table[33].army_leader = 1;
             busho_table[30].stipend = 5000;
         },
         33},
        {"a lord's group leader before the captains",
         [] {
             Fixture_Group(101, BUSHOG_LORD, 2, 32);
             busho_table[32].mibun = MIBUN_SYUKUSYOU;
             busho_table[30].stipend = 5000;
         },
         32},
        {"captains in an outside-vassal group are passed over",
         [] {
             // General 31 leads an outside-vassal group that also holds 30, and 32 and 33 are
             // given another standing. No one is left to qualify, so the answer is -1 despite 30's
             // stipend.
             Fixture_Group(101, BUSHOG_TOZAMA, 2, 31);
             Fixture_Member(101, 30);
             for (int16_t g : {32, 33})
                 busho_table[g].mibun = MIBUN_SYUKUSYOU;
             busho_table[30].stipend = 5000;
         },
         -1},
        {"the highest stipend", [] { busho_table[31].stipend = 1200; }, 31},
        {"equal stipend: the older",
         [] {
             busho_table[31].stipend = 1200;
             busho_table[33].stipend = 1200;
             busho_table[33].birth_year = FIXTURE_YEAR - 40;
         },
         33},
        {"equal stipend and age: the greater weighted ability",
         [] {
             busho_table[31].stipend = 1200;
             busho_table[32].stipend = 1200;
             // With stipend and age equal, 58 valour scores 8 over the base while 53 politics
             // scores 9, so politics here weighs three points for each point above 50.
             busho_table[31].valour = 58;    // + 8
             busho_table[32].politics = 53;  // + 9
         },
         32},
        {"the current head when no relative took over his record", [] { busho_table[20].army_leader = 1; },
         -1},
        {"the current head when a relative took over his record",
         [] {
             busho_table[20].army_leader = 1;
             kousin_sinkou.tousyu_keisyou_list[2] = 20;
         },
         20},
    };
    for (const Case& c : cases) {
        Kouho_World();
        c.setup();
        EXPECT_EQ(Daimyouk_Atotugi_Sentaku(2), c.expected) << c.name;
    }
}

// The test replays the draws itself: one key from 1 to 100 for each of generals 30 to 33 in order.
// Only a strictly greater key replaces the best, so the earliest highest key wins. The random
// state after the call must equal the replay's, which pins the call to exactly four draws.
TEST(DaimyoukAtotugiSentaku, TheRandomKeysAreDrawnOncePerCandidateInCandidateOrder) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Kouho_World();
        plat::rand_seed(seed);
        int keys[4];
        for (int& k : keys)
            k = 1 + plat::rand_next() % 100;
        const uint32_t after = plat::rand_state();
        int best = 0;
        for (int i = 1; i < 4; ++i) {
            if (keys[i] > keys[best])
                best = i;
        }
        plat::rand_seed(seed);
        EXPECT_EQ(Daimyouk_Atotugi_Sentaku(2), 30 + best) << seed;
        EXPECT_EQ(plat::rand_state(), after) << seed;
    }
    // One candidate: no draw.
    Kouho_World();
    // Giving 31 to 33 another standing leaves 30 as the only candidate. Comparing the random state
    // before and after shows the call drew nothing.
    for (int16_t g : {31, 32, 33})
        busho_table[g].mibun = MIBUN_SYUKUSYOU;
    plat::rand_seed(9);
    const uint32_t before = plat::rand_state();
    EXPECT_EQ(Daimyouk_Atotugi_Sentaku(2), 30);
    EXPECT_EQ(plat::rand_state(), before);
}

}  // namespace
