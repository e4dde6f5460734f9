// The commands toward the house's own outside vassal groups: the tozama list, the command-40 test
// and filter, the menu, and the effects of 40 and 41.
#include "commands/tozama.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "commands/gaikou_dantai_world.h"
#include "commands/meirei_flag.h"
#include "support/hook_expect.h"

namespace {

// Copies the list up to its first BUSHOG_NONE, so anything after that terminator is dropped from
// the comparison; a list with no terminator yields all BUSHOG_MAX entries.
std::vector<int16_t> As_Vector(const std::array<int16_t, BUSHOG_MAX>& list) {
    std::vector<int16_t> v;
    for (int16_t g : list) {
        if (g == BUSHOG_NONE)
            break;
        v.push_back(g);
    }
    return v;
}

// G as A's outside vassals (A's slot kind 3, value 185), worth a twentieth of A's castles: the
// command-40 test scores S = 75 + 75 + 1850 = 2000 and R = 400, one short of passing.
void Tozama_World() {
    // Each call rebuilds the whole world from Dantai_World, so one case's setup never leaks into
    // the next.
    Dantai_World();
    Fixture_RulingGroup(kG, BUSHOG_TOZAMA, kA, kGLeader, kGCastle, STANDING_TOZAMA);
    *Slot(kG, kA) = {kA, BUSHOG_KANKEI_SERVED, 185, 0};
    busho_table[Head_Of(kA)].politics = 75;
    siro_table[Castle_Of(kA)].kokudaka = 20000;
    // A at 20,000 against G at 1,000 is the twentyfold ratio of the first case; raising A to
    // 20,050 is what makes the later cases pass.
    siro_table[kGCastle].kokudaka = 1000;
}

// Members 501..500+n of G, active.
void Members(int n) {
    // Each member is created in the house that G's table row names at call time, then joined to G.
    for (int16_t g = 501; g <= 500 + n; ++g) {
        Fixture_General(g, bushog_table[kG].house, kG);
        Fixture_Member(kG, g);
    }
}

TEST(Tozama, TheCommand40Test) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int answer;
    };
    const Case cases[] = {
        {"S 2000, vA = 20 vG: 2400", {}, 0},
        {"vA = 20.05 vG: 2401", [] { siro_table[Castle_Of(kA)].kokudaka = 20050; }, 1},
        {"slot value 186: 2410", [] { Slot(kG, kA)->value1 = 186; }, 1},
        {"act counter 1: 2390",
         [] {
             // Slot value 186 alone passes at 2410; adding act counter 2 takes the score down to
             // 2390, below the 2401 needed.
             Slot(kG, kA)->value1 = 186;
             Slot(kG, kA)->value2 = 2;
         },
         0},
        {"the group's castles count no outside vassals' castle of A",
         [] {
             // Castle 12 is A's but held by G as an outside vassal. A at 20,050 would pass by
             // itself, so the 0 shows this huge castle counts against passing and not toward A.
             Fixture_Castle(12, 1, kA, kGLeader, kG);
             siro_table[12].kokudaka = 1000000;
             siro_table[Castle_Of(kA)].kokudaka = 20050;
         },
         0},
        {"no slot of its house", [] { Slot(kG, kA)->house = kB; }, 0},
    };
    Expect_Hook("Gaikou_TozamaHantei_Calc2");  // the group without a slot of its house
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tozama_World();
        if (c.setup)
            c.setup();
        EXPECT_EQ(Gaikou_TozamaHantei_Calc(kG), c.answer);
    }
    // Calc2 takes A's value as its argument: 20,000 fails and 20,050 passes, the same split as the
    // first two cases.
    Tozama_World();
    EXPECT_EQ(Gaikou_TozamaHantei_Calc2(kG, 20000), 0);
    EXPECT_EQ(Gaikou_TozamaHantei_Calc2(kG, 20050), 1);
}

TEST(Tozama, ListAndFilter) {
    Tozama_World();
    siro_table[Castle_Of(kA)].kokudaka = 20050;
    Members(4);  // 5 active generals: 6 CP
    Fixture_Castle(12, 1, kA);
    // Group 6 holds only a slot of B, so it is never listed for A.
    Fixture_RulingGroup(6, BUSHOG_TOZAMA, kA, 600, 12, STANDING_TOZAMA);
    Fixture_GroupSlot(6, kB, KANKEI_NASI, 100);  // no slot of A
    Fixture_Castle(13, 1, kA);
    Fixture_RulingGroup(7, BUSHOG_TOZAMA, kA, 700, 13, STANDING_TOZAMA);
    Fixture_GroupSlot(7, kA, BUSHOG_KANKEI_SERVED, 100);
    // Group 7 fails the command-40 test and is marked approached. The first list leaves it out;
    // once Gaikou_Flag_Clear has run it is listed even though it fails, so the list does not apply
    // the test itself.
    siro_table[13].kokudaka = 1000000;  // too strong for the command-40 test
    bushog_table[7].approached = 1;
    // Group 8 has a slot of A but belongs to B, so it is never on A's list.
    Fixture_Castle(14, 1, kB);
    Fixture_RulingGroup(8, BUSHOG_TOZAMA, kB, 800, 14, STANDING_TOZAMA);
    Fixture_GroupSlot(8, kA, BUSHOG_KANKEI_SERVED, 100);

    std::array<int16_t, BUSHOG_MAX> list;
    Bushog_TozamaList_Make(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5}));
    Gaikou_Flag_Clear();
    Bushog_TozamaList_Make(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5, 7}));

    struct Case {
        uint8_t cp;
        std::vector<int16_t> kept;
        int8_t item;
    };
    // At 6 CP the filter keeps G and command 40 is offered. At 5 CP nothing survives and 40 is
    // greyed, while the envoy and expulsion items stay offered either way.
    for (const Case& c : {Case{6, {5}, MENU_KANOU}, Case{5, {}, MENU_FUKANOU}}) {
        SCOPED_TRACE(int{c.cp});
        daimyouk_table[kA].keikaku.command_points = c.cp;
        Bushog_TozamaList_Make(kA, list);
        Gaikou_FudaikaTaisyou_Filter(list);
        EXPECT_EQ(As_Vector(list), c.kept);
        Gaikou_TozamaMenu_Set();
        EXPECT_EQ(Koumoku(MEIREI_TOZAMA_FIRST, MEIREI_FUDAIKA), c.item);
        EXPECT_EQ(Koumoku(MEIREI_TOZAMA_FIRST, MEIREI_TOZAMA_SISYA), MENU_KANOU);
        EXPECT_EQ(Koumoku(MEIREI_TOZAMA_FIRST, MEIREI_TOZAMA_TUIHOU), MENU_KANOU);
    }

    // An empty list names no house: it stays empty, and nothing is reported.
    list.fill(BUSHOG_NONE);
    // The hook count is taken first, so an unchanged count proves the empty list reported nothing.
    const int hooks = Hook_Calls();
    Gaikou_FudaikaTaisyou_Filter(list);
    EXPECT_EQ(As_Vector(list), std::vector<int16_t>{});
    EXPECT_EQ(Hook_Calls(), hooks);
}

TEST(Tozama, DialogueOfCommand40) {
    Tozama_World();
    Members(1);
    Fixture_Castle(12, 1, kA);
    Fixture_RulingGroup(6, BUSHOG_TOZAMA, kA, 600, 12, STANDING_TOZAMA);
    Fixture_GroupSlot(6, kA, BUSHOG_KANKEI_SERVED, 250);
    // The list is built in two steps: step 0, then step 1 with a province chosen, which fills
    // castle list B. For command 40, G fails the test at 20,000 and only group 6 appears;
    // expulsion lists both groups.
    sys_joutai.meirei_bangou = MEIREI_FUDAIKA;
    Gaikou_TozamaList_Make(0);
    siji_sagyou.chosen_province = 1;
    Gaikou_TozamaList_Make(1);
    ASSERT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 6);
    sys_joutai.meirei_bangou = MEIREI_TOZAMA_TUIHOU;
    Gaikou_TozamaList_Make(0);
    Gaikou_TozamaList_Make(1);
    EXPECT_EQ(siji_sagyou.castle_count2, 2);
}

// G with a second castle 12, a member living there and stationed at B's castle, and slots of A
// and B.
void Effect_World() {
    Tozama_World();
    Fixture_Castle(12, 1, kA, kGLeader, kG).holder_code = STANDING_TOZAMA;
    Members(1);
    busho& m = busho_table[501];
    m.serving_castle = 12;
    m.stationed = 1;
    m.stationed_castle = Castle_Of(kB);
    Fixture_GroupSlot(kG, kB, KANKEI_NASI, 70);
    // B is the player's house here, so A's commands run as a computer house's; PlayersExecution
    // switches the player to A.
    sys_joutai.player_house = kB;
}

TEST(Tozama, MadeHereditary) {
    Effect_World();
    siji_sagyou.target2 = 0;
    // No random draw is taken while the group is made hereditary; target2 goes from 0 to 1.
    EXPECT_EQ(Draw_Count(Gaikou_Fudaika_Exec), 0);
    const bushog& g = bushog_table[kG];
    EXPECT_EQ(g.state, BUSHOG_LORD);
    EXPECT_EQ(g.house, kA);
    EXPECT_EQ(g.loyalty, 100);
    EXPECT_EQ(g.loyalty_ceiling, 100);
    // Only A's slot survives: the slot of B that Effect_World added is gone.
    int slots = 0;
    for (const bushog_kankei_daimyou& s : g.house_slots)
        slots += s.house != DAIMYOUK_NONE ? 1 : 0;
    EXPECT_EQ(slots, 1);
    ASSERT_NE(Slot(kG, kA), nullptr);
    for (int16_t c : {kGCastle, int16_t{12}}) {
        EXPECT_EQ(siro_table[c].holder_code, STANDING_SYUKUSYOU);
        EXPECT_EQ(siro_table[c].house, kA);
    }
    // The member living at castle 12 serves at the group's main castle, his stationing over.
    EXPECT_EQ(busho_table[501].serving_castle, kGCastle);
    EXPECT_EQ(busho_table[501].stationed, 0);
    EXPECT_EQ(siji_sagyou.target2, 1);
}

TEST(Tozama, Expelled) {
    Effect_World();
    *Slot(kG, kA) = {kA, BUSHOG_KANKEI_SERVED, 20, 200};
    // An envoy stationed at G's castle 12 is called back when G is expelled.
    busho_table[kEnvoy].stationed = 1;
    busho_table[kEnvoy].stationed_castle = 12;
    Gaikou_TozamaTuihou_Exec();
    const bushog& g = bushog_table[kG];
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(g.house, DAIMYOUK_NONE);
    const bushog_kankei_daimyou& s = *Slot(kG, kA);
    EXPECT_EQ(s.kind, KANKEI_NASI);
    EXPECT_EQ(s.value1, 0);
    EXPECT_EQ(s.value2, 250);
    for (int16_t c : {kGCastle, int16_t{12}}) {
        EXPECT_EQ(siro_table[c].house, DAIMYOUK_NONE);
        EXPECT_EQ(siro_table[c].holder_code, STANDING_GOUZOKU);
    }
    EXPECT_EQ(busho_table[kGLeader].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[501].house, DAIMYOUK_NONE);
    EXPECT_EQ(busho_table[kEnvoy].stationed, 0);

    // Kept: a group without A's slot is only released.
    Effect_World();
    Slot(kG, kA)->house = DAIMYOUK_NONE;
    // The hook is expected, and G's castles and leader stay with A, so only the group's own state
    // changes.
    Expect_Hook("Gaikou_TozamaTuihou_Exec");
    Gaikou_TozamaTuihou_Exec();
    EXPECT_EQ(bushog_table[kG].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[kG].house, DAIMYOUK_NONE);
    EXPECT_EQ(siro_table[kGCastle].house, kA);
    EXPECT_EQ(siro_table[kGCastle].holder_code, STANDING_TOZAMA);
    EXPECT_EQ(busho_table[kGLeader].house, kA);
}

TEST(Tozama, PlayersExecution) {
    Effect_World();
    sys_joutai.player_house = kA;
    Members(4);
    sys_joutai.meirei_bangou = MEIREI_FUDAIKA;
    daimyouk_table[kA].keikaku.command_points = 7;
    // With five active generals, command 40 costs 6 CP, taking 7 down to 1, and 600 in money; the
    // envoy is marked as having acted and G as approached.
    Gaikou_Tozama_Exec();
    EXPECT_EQ(bushog_table[kG].state, BUSHOG_LORD);
    EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 1);
    EXPECT_EQ(daimyouk_table[kA].money, 1000000 - 600);
    EXPECT_EQ(busho_table[kEnvoy].acted, 1);
    EXPECT_EQ(bushog_table[kG].approached, 1);
}

}  // namespace
