// The soldiers' update of every general: new soldier maximums from castles and stipends, then the
// refill toward them with the recruits' training blended in.
#include "update_rules/busyo_heisuu.h"

#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "support/fixture_world.h"

namespace {

// The house id and its head's general id are shared by every case.
constexpr int8_t kIe = 1;
constexpr int16_t kTousyu = 100;

// House 1 with head 100 at castle 10 (worth 0), castles 10 to 14 in province 1 of quality 50.
void Heisuu_World() {
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 15);
    kuni_table[1].recruit_quality = 50;
    Fixture_House(kIe, kTousyu, 10);
    Fixture_General(kTousyu, kIe, BUSHOG_NONE, MIBUN_TOUSYU).residence = 10;
    for (int16_t c = 10; c < 15; ++c)
        Fixture_Castle(c, 1, kIe, kTousyu);
}

// Makes a house general serving castle 10 with the given stipend. It returns the record so a case
// can change more fields.
busho& Captain(int16_t g, int32_t stipend) {
    busho& b = Fixture_General(g, kIe);
    b.serving_castle = 10;
    b.stipend = stipend;
    return b;
}

// The expected maximums fit 200 plus a fortieth of the pay. A stipend of 10,000 gives 200 + 250 =
// 450. A head is paid his castles' worth less his captains' stipends, at least 2,000: 5,000 -
// 4,000 is below that, so he gets 2,000 / 40 + 200 = 250. A lord gets his castles' worth: 40,000
// gives 1,200.
TEST(BusyoHeisuu, SoldierMaximumByPost) {
    struct Case {
        const char* what;
        void (*set)();
        int16_t general;
        uint16_t limit;
    };
    const Case cases[] = {
        {"a captain with stipend 0 and no castle", [] { Captain(200, 0); }, 200, 200},
        {"a captain with stipend 10,000", [] { Captain(200, 10000); }, 200, 450},
        {"a head whose castles are worth less than his captains' stipends plus 2,000",
         [] {
             siro_table[10].troop_support = 5000;
             Captain(200, 2000);
             Captain(201, 2000);
         },
         kTousyu, 250},
        {"a head: castles worth 100,000 less captains' 20,000",
         [] {
             siro_table[10].troop_support = 60000;
             siro_table[11].troop_support = 40000;
             Captain(200, 20000);
             // 201 leading group 3 makes his 5,000 not owed by the head, so (100,000 - 20,000) /
             // 40 + 200 = 2,200.
             Captain(201, 5000).group = 3;  // an outside vassal's stipend is not owed by the head
             Fixture_Group(3, 3, kIe, 201);
         },
         kTousyu, 2200},
        {"a lord: his castles' worth, not his stipend",
         [] {
             Captain(200, 100000).mibun = MIBUN_SYUKUSYOU;
             siro_table[12].lord = 200;
             siro_table[12].troop_support = 40000;
         },
         200, 1200},
        {"the maximum is held at 60,000", [] { Captain(200, 5000000); }, 200, 60000},
        {"a held limit is kept",
         [] {
             // A locked limit, a fixed class and absence each leave a preset 777 untouched, though
             // the stipend alone would give 450.
             Captain(200, 10000).limit_lock = 1;
             busho_table[200].soldier_limit = 777;
         },
         200, 777},
        {"a general of a special kind is kept",
         [] {
             Captain(200, 10000).fixed_class = 3;
             busho_table[200].soldier_limit = 777;
         },
         200, 777},
        {"an absent general is kept",
         [] {
             Captain(200, 10000).absent = 1;
             busho_table[200].soldier_limit = 777;
         },
         200, 777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is rebuilt per case so one case's castles and captains do not leak into the
        // next.
        Heisuu_World();
        c.set();
        Busyo_Heisuu_Kousin();
        EXPECT_EQ(busho_table[c.general].soldier_limit, c.limit);
    }
}

// 1,000 soldiers of training 100 plus 200 recruits of quality 50 give (100,000 + 10,000) / 1,200 =
// 91, rounded down. Stationed adds a twentieth: 105,000 / 1,100 = 95. At 1,900 only 100 fit:
// 195,000 / 2,000 = 97.
TEST(BusyoHeisuu, RefillAndTraining) {
    struct Case {
        const char* what;
        uint16_t soldiers;
        uint8_t training;
        uint8_t stationed;
        uint16_t soldiers_after;
        uint8_t training_after;
    };
    // Every case has a soldier maximum of 2,000 (stipend 72,000).
    const Case cases[] = {
        {"refill by a tenth, training blended", 1000, 100, 0, 1200, 91},
        {"stationed: by a twentieth", 1000, 100, 1, 1100, 95},
        {"the refill stops at the maximum", 1900, 100, 0, 2000, 97},
        {"soldiers above the maximum are cut", 2500, 100, 0, 2000, 100},
        {"new soldiers only: the province's quality", 0, 100, 0, 200, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heisuu_World();
        busho& b = Captain(200, 72000);
        b.soldiers = c.soldiers;
        b.troop_quality = c.training;
        b.stationed = c.stationed;
        b.stationed_castle = c.stationed ? 11 : SIRO_NONE;
        Busyo_Heisuu_Kousin();
        // 72,000 / 40 + 200 = 2,000. This is asserted first so a wrong maximum is not read as a
        // wrong refill.
        ASSERT_EQ(b.soldier_limit, 2000);
        EXPECT_EQ(b.soldiers, c.soldiers_after);
        EXPECT_EQ(b.troop_quality, c.training_after);
    }
}

// A held maximum below 10 gives no recruits to a general without soldiers: his training stays
// instead of being divided by nothing.
TEST(BusyoHeisuu, NoSoldiersAndNoRecruitsKeepTheTraining) {
    Heisuu_World();
    busho& b = Captain(200, 0);
    b.limit_lock = 1;
    // A tenth of 9 is 0 recruits, so soldiers and recruits are both 0 and the blend would divide
    // by 0.
    b.soldier_limit = 9;
    b.troop_quality = 77;
    Busyo_Heisuu_Kousin();
    EXPECT_EQ(b.soldiers, 0);
    EXPECT_EQ(b.troop_quality, 77);
}

}  // namespace
