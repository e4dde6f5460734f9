// The commands toward the shogunate: posts earned by envoys, the menu, backing the shogunate and the
// encirclement.
#include "commands/bakufu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "commands/gaikou_dantai_world.h"
#include "commands/meirei_flag.h"
#include "core/sys.h"

namespace {

constexpr int8_t kS = DAIMYOUK_SYOUGUN;

// House 100 at castle 500 in province 50, next to A's province; relation value 120 both ways.
void Bakufu_World() {
    Dantai_World();
    Gaikou_House(kS);
    Fixture_Rinkoku(Province_Of(kA), Province_Of(kS));
    Fixture_KankeiPair(kA, kS, 120);
    sys_joutai.meirei_bangou = MEIREI_BAKUFU_SISYA;
    sys.encirclement_count = 0;
}

// Gaikou_BakufuSisya_Exec is called four times on one house with no world reset in between, so
// each call starts from the favour, post and standing the last one left.
TEST(Bakufu, PostsByEnvoy) {
    Bakufu_World();
    daimyouk& a = daimyouk_table[kA];
    busho_table[kEnvoy].politics = busho_table[Head_Of(kA)].politics = 255;
    // Both generals' politics at 255 and character 80 give the 960 in the existing note.
    a.character = 80;  // 510 + 5 x 90 = 960: 20 at any draw up to 18
    a.shogunate_favour = 480;
    sys_joutai.player_house = kB;
    Next_Draw_Set(0);
    // Peeks the second of two draws over 0..30 without using them up, and derives the relation
    // gain the same way: a draw of 0 gives 960/30 = 32, clamped to 20; a draw of 30 gives 960/60 =
    // 16.
    const int x2 = std::clamp(960 / (30 + Peek_Draws({31, 31})[1]), 1, 20);
    // Draw_Count runs the command and reports how many draws it used; two here, matching the two
    // peeked above.
    EXPECT_EQ(Draw_Count(Gaikou_BakufuSisya_Exec), 2);
    // 480 becomes 500, which is enough for the first post.
    EXPECT_EQ(a.shogunate_favour, 500);
    EXPECT_EQ(a.shogunate_office, YAKUSYOKU_SYUGO);
    // target2 reads 1 when this call grants a post and 0 when it grants none (see the third call).
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(a.standing, 11);
    EXPECT_EQ(Cell(kA, kS).value, 120 + x2);
    EXPECT_EQ(Cell(kS, kA).value, 120 + x2);
    // Sets the draws as before the first call, so the second call runs on the same draws.
    Next_Draw_Set(0);
    Gaikou_BakufuSisya_Exec();
    EXPECT_EQ(a.shogunate_office, YAKUSYOKU_TANDAI);
    EXPECT_EQ(a.standing, 12);
    // 520 is short of the third post.
    Gaikou_BakufuSisya_Exec();
    EXPECT_EQ(a.shogunate_office, YAKUSYOKU_TANDAI);
    EXPECT_EQ(siji_sagyou.target2, 0);
    EXPECT_EQ(a.standing, 12);
    // 995 plus the call's gain is held at 1000, which is enough for the highest post checked here.
    a.shogunate_favour = 995;
    Gaikou_BakufuSisya_Exec();
    EXPECT_EQ(a.shogunate_favour, 1000);
    EXPECT_EQ(a.shogunate_office, YAKUSYOKU_KANREI);
}

// Every item state is first set to 7, a value the setter does not write, so an item the setter
// skipped shows as 7. The result is the first three states, the items tagged 51 to 53 below.
std::array<int8_t, 3> Menu() {
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), 7);
    Gaikou_BakufuMenu_Set();
    return {siji_sentaku.item_state[0], siji_sentaku.item_state[1], siji_sentaku.item_state[2]};
}

// Each case rebuilds the world before its setup runs. The cases show three limits: a relation of
// 99 greys the second item where 120 enables it, the third item needs the house to protect the
// shogunate while at war, and an approached or extinct shogunate greys all three.
TEST(Bakufu, Availability) {
    constexpr int8_t K = MENU_KANOU;
    constexpr int8_t F = MENU_FUKANOU;
    // House 3 and A are at war with each other.
    const auto war = [] {
        Gaikou_House(3);
        Fixture_Kankei(kA, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    };
    // A is SYUSUJI toward the shogunate, and the shogunate is MEISYU toward A.
    const auto protector = [] { Fixture_Kankei(kA, kS, KANKEI_SYUSUJI, KANKEI_MEISYU); };
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::array<int8_t, 3> items;  // 51, 52, 53
    };
    const Case cases[] = {
        {"a neighbour liked 120", {}, {K, K, F}},
        {"liked 99", [] { Fixture_KankeiPair(kA, kS, 99); }, {K, F, F}},
        {"no castle near the shogunate's",
         [] {
             // Clears the first entry of both neighbour lists of A's province and of the
             // shogunate's province; this greys the second item.
             kuni_table[Province_Of(kA)].neighbours2[0] = KUNI_NONE;
             kuni_table[Province_Of(kA)].neighbours1[0] = KUNI_NONE;
             kuni_table[Province_Of(kS)].neighbours2[0] = KUNI_NONE;
             kuni_table[Province_Of(kS)].neighbours1[0] = KUNI_NONE;
         },
         {K, F, F}},
        {"the protector at war",
         [&] {
             protector();
             war();
         },
         {K, F, K}},
        {"the protector at peace", protector, {K, F, F}},
        {"the protector while an encirclement runs",
         [&] {
             protector();
             war();
             // Any running encirclement count greys the third item, even for a protector at war.
             sys.encirclement_count = 3;
         },
         {K, F, F}},
        {"a house at war that does not protect", war, {K, K, F}},
        // Kept: a house under a leader may back the shogunate.
        {"a house under a leader",
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
         },
         {K, K, F}},
        {"the shogunate approached", [] { daimyouk_table[kS].keikaku.approached = 1; }, {F, F, F}},
        {"the shogunate extinct", [] { daimyouk_table[kS].extinct = 1; }, {F, F, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bakufu_World();
        if (c.setup)
            c.setup();
        EXPECT_EQ(Menu(), c.items);
    }
}

// A snapshot of the houses, groups and the system record.
struct Snapshot {
    // Heap copies sized to the tables. Same compares them byte for byte with the live tables and
    // the system record, so any changed field fails it.
    std::unique_ptr<daimyouk[]> houses{new daimyouk[DAIMYOUK_MAX]};
    std::unique_ptr<bushog[]> groups{new bushog[BUSHOG_MAX]};
    sys_record system{};
    Snapshot() {
        std::memcpy(houses.get(), daimyouk_table, sizeof daimyouk_table);
        std::memcpy(groups.get(), bushog_table, sizeof bushog_table);
        system = sys;
    }
    bool Same() const {
        return std::memcmp(houses.get(), daimyouk_table, sizeof daimyouk_table) == 0 &&
               std::memcmp(groups.get(), bushog_table, sizeof bushog_table) == 0 &&
               std::memcmp(&system, &sys, sizeof sys) == 0;
    }
};

// Adds to a cell's value within 0..250.
void Plus(daimyouk_kankei& c, int delta) {
    // The clamp keeps results in 0..250. For example, 240 + 20 gives 250, as the check on A's
    // relation to house 3 expects.
    c.value = static_cast<uint8_t>(std::clamp(c.value + delta, 0, 250));
}

// Every change the command should make is applied to a snapshot of the world before the call, and
// the whole world must then equal it. A becomes SYUSUJI to the shogunate with +10 both ways, and
// gains +20 both ways with every other house, extinct house 4 included. A's standing is set to 15,
// and the shogunate counter drops to 0.
TEST(Bakufu, BackingWithoutProtectorOrFormerMaster) {
    Bakufu_World();
    Gaikou_House(3);
    Gaikou_House(4);
    Fixture_KankeiPair(kA, 3, 240);
    daimyouk_table[4].extinct = 1;
    Fixture_GroupSlot(kG, kB, KANKEI_NASI, 60);
    Fixture_Castle(12, 1, DAIMYOUK_NONE);
    Fixture_RulingGroup(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 600, 12, STANDING_GOUZOKU);
    // A slot held by no house must keep its 77 after the call.
    bushog_table[6].house_slots[1] = {DAIMYOUK_NONE, 0, 77, 0};  // a free slot
    sys.shogunate_counter = 40;
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = 1;
    Snapshot expected;
    daimyouk* h = expected.houses.get();
    h[kA].kankei[kS].kind = KANKEI_SYUSUJI;
    h[kS].kankei[kA].kind = KANKEI_MEISYU;
    Plus(h[kA].kankei[kS], 10);
    Plus(h[kS].kankei[kA], 10);
    h[kA].standing = 15;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == kA || i == kS)
            continue;
        Plus(h[kA].kankei[i], 20);
        Plus(h[i].kankei[kA], 20);
    }
    expected.groups[kG].house_slots[0].value1 = 120;
    expected.system.shogunate_counter = 0;
    EXPECT_EQ(Draw_Count(Gaikou_Suitai_Exec), 0);
    EXPECT_TRUE(expected.Same());
    EXPECT_EQ(daimyouk_table[kA].kankei[3].value, 250);
    EXPECT_EQ(bushog_table[6].house_slots[1].value1, 77);
}

// P is the shogunate's protector; Q is a house A was SYUSUJI toward. The checks show the tie to Q
// turning A into JUUZOKU toward Q, the shogunate–P ties cut to NASI, P's standing falling to 0,
// and the tie between A and P ending at value 70.
TEST(Bakufu, BackingWithProtectorAndFormerMaster) {
    Bakufu_World();
    constexpr int8_t kP = 3;
    constexpr int8_t kQ = 4;
    Gaikou_House(kP);
    Gaikou_House(kQ);
    Fixture_Kankei(kS, kP, KANKEI_MEISYU, KANKEI_SYUSUJI);
    Fixture_Kankei(kA, kQ, KANKEI_SYUSUJI, KANKEI_MEISYU);
    Fixture_KankeiPair(kS, kP, 100, 5);
    Fixture_KankeiPair(kA, kQ, 100, 10);
    Fixture_KankeiPair(kA, kP, 100, 200);
    daimyouk_table[kP].standing = 3;
    daimyouk_table[kA].standing = 18;
    Fixture_GroupSlot(kG, kP, KANKEI_NASI, 15);
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = 1;
    Gaikou_Suitai_Exec();
    EXPECT_EQ(daimyouk_table[kP].standing, 0);
    EXPECT_EQ(daimyouk_table[kA].standing, 20);
    EXPECT_EQ(Cell(kA, kQ).kind, KANKEI_JUUZOKU);
    EXPECT_EQ(Cell(kQ, kA).kind, KANKEI_MEISYU);
    for (const auto& [x, y] : {std::pair{kA, kQ}, std::pair{kQ, kA}}) {
        EXPECT_EQ(Cell(x, y).act_counter, 30);
        EXPECT_EQ(Cell(x, y).value, 90);
    }
    EXPECT_EQ(Cell(kS, kP).kind, KANKEI_NASI);
    EXPECT_EQ(Cell(kP, kS).kind, KANKEI_NASI);
    for (const auto& [x, y] : {std::pair{kS, kP}, std::pair{kP, kS}}) {
        EXPECT_EQ(Cell(x, y).act_counter, 35);
        EXPECT_EQ(Cell(x, y).value, 90);
    }
    for (const auto& [x, y] : {std::pair{kA, kP}, std::pair{kP, kA}}) {
        EXPECT_EQ(Cell(x, y).act_counter, 250);
        EXPECT_EQ(Cell(x, y).value, 70);
    }
    EXPECT_EQ(Cell(kA, kS).kind, KANKEI_SYUSUJI);
    EXPECT_EQ(Cell(kS, kA).kind, KANKEI_MEISYU);
    EXPECT_EQ(Cell(kA, kB).value, 120);
    EXPECT_EQ(Slot(kG, kA)->value1, 120);
    EXPECT_EQ(Slot(kG, kP)->value1, 0);

    // The player's house rolls the judgement; a failure changes nothing.
    Bakufu_World();
    // With the shogunate's castle at 5000 kokudaka the judgement fails. The snapshot is taken
    // after this setup, so only the call itself is checked.
    siro_table[Castle_Of(kS)].kokudaka = 5000;
    const Snapshot before;
    EXPECT_EQ(Draw_Count(Gaikou_Suitai_Exec), 0);
    EXPECT_TRUE(before.Same());
}

// Houses over 500 turn on B: the pact with C is broken, and D, with no relation, goes to war. E at
// exactly 500 is unchanged, the alliance with F holds, and G at 100 keeps its pact. Every relation
// with B falls from 100 to 70.
TEST(Bakufu, Encirclement) {
    // B worth 1000 against C (pact, 600), D (no relation, 501), E (no relation, 500), F (an
    // alliance, 900) and G (no relation, 100).
    Bakufu_World();
    struct Other {
        int8_t house;
        int8_t kind;
        int32_t value;
        int8_t after;
    };
    const Other others[] = {{3, KANKEI_FUSEN, 600, KANKEI_NASI},
                            {4, KANKEI_NASI, 501, KANKEI_KOUSEN},
                            {5, KANKEI_NASI, 500, KANKEI_NASI},
                            {6, KANKEI_DOUMEI, 900, KANKEI_DOUMEI},
                            {7, KANKEI_FUSEN, 100, KANKEI_FUSEN}};
    for (const Other& o : others) {
        Gaikou_House(o.house, RANK_SYUGODAI, o.value);
        Fixture_Kankei(kB, o.house, o.kind, o.kind);
        Fixture_KankeiPair(kB, o.house, 100);
    }
    Fixture_KankeiPair(kA, kB, 100, 0);
    Fixture_KankeiPair(kS, kB, 25, 240);
    siji_sagyou.target_house = kB;
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = 1;
    // A draw over 0..12 plus 18 gives the countdown range 18..30 checked below.
    const int countdown = Peek_Draws({13})[0] + 18;
    EXPECT_EQ(Draw_Count(Gaikou_Houimou_Exec), 1);
    for (const Other& o : others) {
        SCOPED_TRACE(int{o.house});
        EXPECT_EQ(Cell(kB, o.house).kind, o.after);
        EXPECT_EQ(Cell(o.house, kB).kind, o.after);
        EXPECT_EQ(Cell(kB, o.house).value, 70);
        EXPECT_EQ(Cell(o.house, kB).value, 70);
    }
    // A's relation to B falls by 10 and its counter rises by 20; the shogunate's falls by 10, and
    // its counter stops at 250.
    EXPECT_EQ(Cell(kA, kB).value, 90);
    EXPECT_EQ(Cell(kA, kB).act_counter, 20);
    EXPECT_EQ(Cell(kS, kB).value, 15);
    EXPECT_EQ(Cell(kS, kB).act_counter, 250);
    EXPECT_EQ(sys.encirclement_count, countdown);
    EXPECT_GE(countdown, 18);
    EXPECT_LE(countdown, 30);
}

TEST(Bakufu, PlayersExecution) {
    Bakufu_World();
    Gaikou_BakufuMenu_Set();
    EXPECT_EQ(Menu()[0], MENU_KANOU);
    // The command costs A 750 money, marks the envoy as having acted and marks the shogunate as
    // approached. The approach greys all three items until Gaikou_Flag_Clear resets the marks.
    Gaikou_Bakufu_Exec();
    EXPECT_EQ(daimyouk_table[kA].money, 1000000 - 750);
    EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 99);
    EXPECT_EQ(busho_table[kEnvoy].acted, 1);
    EXPECT_EQ(daimyouk_table[kS].keikaku.approached, 1);
    EXPECT_EQ(Menu(), (std::array<int8_t, 3>{MENU_FUKANOU, MENU_FUKANOU, MENU_FUKANOU}));
    Gaikou_Flag_Clear();
    EXPECT_EQ(Menu()[0], MENU_KANOU);
}

}  // namespace
