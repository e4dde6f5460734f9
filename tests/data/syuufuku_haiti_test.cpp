// Repair passes 11 to 20 over the small clean world: one table of cases, the edge cases of the
// passes over placement, attachments and lists.
#include <gtest/gtest.h>

#include <vector>

#include "data/syuufuku_member.h"
#include "data/syuufuku_siro.h"
#include "data/syuufuku_world.h"
#include "data/syuufuku_yoriki.h"
#include "support/hook_expect.h"

namespace {

// Builds an expected fixed-size list: the given ids in order, then -1 in every remaining slot up
// to n, so List({5, 9}, BUSHO_ATTACHED_MAX) is {5, 9, -1, -1, ...}.
std::vector<int16_t> List(std::initializer_list<int16_t> ids, size_t n) {
    std::vector<int16_t> v(ids);
    v.resize(n, -1);
    return v;
}
// Copies the whole attached array, so a comparison with List also proves that every slot past the
// kept entries is empty (-1), not only the first ones.
std::vector<int16_t> Attached(int16_t general) {
    const int16_t* a = busho_table[general].attached;
    return {a, a + BUSHO_ATTACHED_MAX};
}
// Copies all BUSHOG_MEMBER_MAX member slots, so a comparison checks the emptied tail as well.
std::vector<int16_t> Members(int16_t group) {
    const int16_t* m = bushog_table[group].members;
    return {m, m + BUSHOG_MEMBER_MAX};
}
// Copies all DAIMYOUK_YOTUGI_MAX heir slots of the house, so a comparison checks the emptied tail
// as well.
std::vector<int16_t> Heirs(int8_t house) {
    const int16_t* h = daimyouk_table[house].heirs;
    return {h, h + DAIMYOUK_YOTUGI_MAX};
}

// Active generals of house 1 serving at its main castle.
void Captains(std::initializer_list<int16_t> ids) {
    // Each general is set up for house 1 and given serving castle 0, which is house 1's main
    // castle in the clean world.
    for (int16_t g : ids)
        Fixture_General(g, 1).serving_castle = 0;
}

TEST(SyuufukuPass11, AttachedListsAndLinks) {
    Syuufuku_Cases_Run(
        {
            {"a captain keeps no attached generals",
             [] {
                 // Generals 30 to 32 are made captains first, so the only fault left is that
                 // general 13, himself a captain, has generals attached to him.
                 Captains({30, 31, 32});
                 for (int16_t g : {30, 31, 32})
                     Fixture_Attach(13, g);
             },
             1,
             [] {
                 // Both sides of each link are cleared: the master's list is empty in every slot
                 // and each former entry's attached_to is -1.
                 EXPECT_EQ(Attached(13), List({}, BUSHO_ATTACHED_MAX));
                 for (int16_t g : {30, 31, 32})
                     EXPECT_EQ(busho_table[g].attached_to, -1) << g;
             }},
            {"a senior general is attached to nobody", [] { Fixture_Attach(10, 12); }, 1,
             [] {
                 // General 12 is a senior general in the clean world, so the pass undoes the link
                 // from both ends.
                 EXPECT_EQ(Attached(10), List({}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(busho_table[12].attached_to, -1);
             }},
            {"an entry attached elsewhere is released; the one moving into its place waits",
             [] {
                 // Generals 7 and 9 are attached to both 10 and 20, so each is listed twice.
                 Captains({5, 7, 9});
                 for (int16_t g : {5, 7, 9})
                     Fixture_Attach(10, g);
                 for (int16_t g : {7, 9})
                     Fixture_Attach(20, g);
             },
             1,
             [] {
                 // One run releases 7 from both lists. General 9 slides into 7's old slot in 10's
                 // list and is not looked at again in that run, so he is still listed twice.
                 EXPECT_EQ(Attached(10), List({5, 9}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(Attached(20), List({9}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(busho_table[7].attached_to, -1);
                 // These calls run on the world the case left, not a fresh one. The second run
                 // releases 9 from both lists and reports 1; the third finds nothing and reports
                 // 0.
                 EXPECT_EQ(DataSyuufuku_Yoriki_Seiri(), 1);  // the next run comes to 9
                 EXPECT_EQ(Attached(10), List({5}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(Attached(20), List({}, BUSHO_ATTACHED_MAX));
                 EXPECT_EQ(DataSyuufuku_Yoriki_Seiri(), 0);
             }},
            {"an attached general serves at his master's residence castle",
             [] {
                 Captains({30});
                 // Master 12 resides at castle 2, so the pass moves 30's serving castle from the
                 // main castle 0 to 2.
                 Fixture_Attach(12, 30);
             },
             1, [] { EXPECT_EQ(busho_table[30].serving_castle, 2); }},
            {"an attached general is stationed where his master is",
             [] {
                 Captains({30});
                 Fixture_Attach(12, 30);
                 // 30 already serves at his master's castle, so the stationing he lacks is the
                 // only fault left. The pass copies his master's stationed flag and castle to him.
                 busho_table[30].serving_castle = 2;
                 busho_table[12].stationed = 1;
                 busho_table[12].stationed_castle = 1;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[30].stationed, 1);
                 EXPECT_EQ(busho_table[30].stationed_castle, 1);
             }},
        },
        DataSyuufuku_Yoriki_Seiri);
}

TEST(SyuufukuPass12, AGeneralsHouseAgainstWhereHeStands) {
    // The heir at another house's castle is the case the pass cannot mend whole.
    Expect_Hook("修復ルーチン⑫ 詳細");
    // Each case breaks one link in the clean world and expects this pass to report one repair,
    // except the houseless case, which expects none.
    Syuufuku_Cases_Run(
        {
            {"his own house's castle held by a lord of another house goes under his head",
             [] {
                 busho_table[11].serving_castle = 1;
                 siro_table[1].lord = 20;
                 siro_table[1].group = 100;
                 // Castle 1 belongs to house 1 and its heir 11 serves there, but the castle shows
                 // another house's lord, group 100 and holder code 3. The pass sets it back to
                 // lord 10 (the head), holder code 0 and no group.
                 siro_table[1].holder_code = 3;
             },
             1,
             [] {
                 EXPECT_EQ(siro_table[1].lord, 10);
                 EXPECT_EQ(siro_table[1].holder_code, 0);
                 EXPECT_EQ(siro_table[1].group, -1);
             }},
            {"... and with no lord at all",
             [] {
                 busho_table[11].serving_castle = 1;
                 siro_table[1].lord = -1;
             },
             1, [] { EXPECT_EQ(siro_table[1].lord, 10); }},
            {"an heir standing at another house's castle hands it to his house",
             [] {
                 // Castle 6 is given to house 2 with lord 20. When heir 11 serves there, the
                 // castle passes to house 1 and 11 keeps house 1.
                 Fixture_Castle(6, 1, 2, 20).holder_code = 0;
                 busho_table[11].serving_castle = 6;
             },
             1,
             [] {
                 EXPECT_EQ(siro_table[6].house, 1);
                 EXPECT_EQ(busho_table[11].house, 1);
             }},
            {"an heir who stands nowhere serves at his house's main castle; castle 0 is untouched",
             [] {
                 // The main castle is moved to 1 and the head resides there. The heir who serves
                 // nowhere is placed at castle 1. The case also shows the pass leaves castle 0's
                 // foreign house and lord as it found them.
                 daimyouk_table[1].main_castle = 1;
                 busho_table[10].residence = 1;
                 siro_table[0].house = 2;
                 siro_table[0].lord = 20;
                 busho_table[11].serving_castle = -1;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[11].serving_castle, 1);
                 EXPECT_EQ(busho_table[11].residence, -1);
                 EXPECT_EQ(siro_table[0].house, 2);
                 EXPECT_EQ(siro_table[0].lord, 20);
                 EXPECT_EQ(busho_table[11].house, 1);
             }},
            {"a head who stands nowhere lives at his main castle", [] { busho_table[10].residence = -1; }, 1,
             [] { EXPECT_EQ(busho_table[10].residence, 0); }},
            {"a general who is no heir takes the house of the castle where he stands",
             [] { busho_table[13].serving_castle = 5; }, 1, [] { EXPECT_EQ(busho_table[13].house, 2); }},
            {"a stationed general whose own castle is his house's only ends his stationing",
             [] {
                 // General 13 serves at castle 2, which belongs to house 1. His stationing at
                 // castle 5, which belongs to house 2, is ended rather than his house being
                 // changed.
                 busho_table[13].stationed = 1;
                 busho_table[13].stationed_castle = 5;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[13].house, 1);
                 EXPECT_EQ(busho_table[13].stationed, 0);
                 EXPECT_EQ(busho_table[13].stationed_castle, -1);
             }},
            {"a houseless general at an ownerless castle is left as he is",
             [] {
                 // Castle 3 is not set up in the clean world and has no house. The pass reports
                 // nothing here and gives the castle no house.
                 Fixture_General(40, -1).serving_castle = 3;
                 siro_table[3].lord = 41;
             },
             0, [] { EXPECT_EQ(siro_table[3].house, -1); }},
            {"a house whose head is gone and whose heirs are all dead loses the castle",
             [] {
                 // With head 10 and heir 11 both dead, castle 1 goes to the house of its lord 20
                 // (house 2). The remaining generals of house 1 become houseless and absent.
                 busho_table[10].dead = 1;
                 busho_table[11].dead = 1;
                 siro_table[1].lord = 20;
                 busho_table[12].serving_castle = 1;
                 busho_table[12].residence = -1;
             },
             1,
             [] {
                 EXPECT_EQ(siro_table[1].house, 2);
                 for (int16_t g : {12, 13}) {
                     EXPECT_EQ(busho_table[g].house, -1) << g;
                     EXPECT_EQ(busho_table[g].absent, 1) << g;
                 }
             }},
        },
        DataSyuufuku_BusyoHaiti_Seiri);
}

// Runs four passes in turn, each over its own table of cases on fresh worlds.
TEST(SyuufukuPass13to16, FamilyLinksSlotsResidencesAndServingCastles) {
    Syuufuku_Cases_Run(
        {
            {"a captain of a positive class outside any group loses his family links",
             [] {
                 // General 40 has class 2, is in no group and serves at the main castle, but still
                 // holds family links; the Ketuen pass clears both.
                 busho& b = Fixture_General(40, 1);
                 b.fixed_class = 2;
                 b.allegiance_group = 5;
                 b.related_general = 7;
                 b.serving_castle = 0;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[40].allegiance_group, -1);
                 EXPECT_EQ(busho_table[40].related_general, -1);
             }},
        },
        DataSyuufuku_Ketuen_Seiri);
    // Returns the kind of the first house slot that names this house, or -1 if there is none. An
    // expected 0 therefore means the slot is kept with its kind cleared.
    auto slot = [](int16_t group, int8_t house) -> int {
        for (const bushog_kankei_daimyou& s : bushog_table[group].house_slots) {
            if (s.house == house)
                return s.kind;
        }
        return -1;
    };
    Syuufuku_Cases_Run(
        {
            {"a local clan serves no house",
             [] {
                 Fixture_Group(101, BUSHOG_GOUZOKU, 1, 40);
                 // A local-clan group of house 1 holding a served slot keeps the slot, but the
                 // pass sets its kind to 0.
                 Fixture_GroupSlot(101, 1, BUSHOG_KANKEI_SERVED);
             },
             1, [&] { EXPECT_EQ(slot(101, 1), 0); }},
            {"a group inside a house gets a slot for it", [&] { Fixture_Group(101, BUSHOG_INSIDE, 2, 40); },
             1, [&] { EXPECT_EQ(slot(101, 2), BUSHOG_KANKEI_SERVED); }},
            {"a lord's group serves its own house only",
             [&] {
                 // Group 100 gets an extra served slot for house 2, and its first slot's kind is
                 // zeroed. The pass restores served for house 1 and clears house 2's slot.
                 Fixture_GroupSlot(100, 2, BUSHOG_KANKEI_SERVED);
                 bushog_table[100].house_slots[0].kind = 0;
             },
             1,
             [&] {
                 EXPECT_EQ(slot(100, 1), BUSHOG_KANKEI_SERVED);
                 EXPECT_EQ(slot(100, 2), 0);
             }},
            {"outside vassals keep the served kind for their house only",
             [&] {
                 bushog_table[100].state = BUSHOG_TOZAMA;
                 Fixture_GroupSlot(100, 2, BUSHOG_KANKEI_SERVED);
             },
             1,
             [&] {
                 EXPECT_EQ(slot(100, 1), BUSHOG_KANKEI_SERVED);
                 EXPECT_EQ(slot(100, 2), 0);
             }},
        },
        DataSyuufuku_BushogKankei_Seiri);
    Syuufuku_Cases_Run(
        {
            {"two heads sharing a residence move to the later one's main castle",
             [] {
                 // Heads 10 and 20 share castle 3; both move to castle 5, the main castle of house
                 // 2, whose head has the later number.
                 busho_table[10].residence = 3;
                 busho_table[20].residence = 3;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[10].residence, 5);
                 EXPECT_EQ(busho_table[20].residence, 5);
             }},
            {"a shared residence is reported even when nobody moves", [] { busho_table[13].residence = 2; },
             1,
             [] {
                 // General 13 now shares castle 2 with 12. The pass reports it but moves neither.
                 EXPECT_EQ(busho_table[12].residence, 2);
                 EXPECT_EQ(busho_table[13].residence, 2);
             }},
            {"a houseless later general leaves the pair as it is",
             [] {
                 busho_table[10].residence = 3;
                 // Because the later general of the pair has no house, head 10 stays at castle 3;
                 // the pass still reports the pair.
                 Fixture_General(40, -1).residence = 3;
             },
             1, [] { EXPECT_EQ(busho_table[10].residence, 3); }},
        },
        DataSyuufuku_HonjouKyojuu_Check);
    Syuufuku_Cases_Run(
        {
            {"a castle under the head that is not the main castle",
             [] { busho_table[11].serving_castle = 1; }, 1,
             [] { EXPECT_EQ(busho_table[11].serving_castle, 0); }},
            {"the main castle, for a member of a lord's group", [] { busho_table[13].serving_castle = 0; }, 1,
             [] { EXPECT_EQ(busho_table[13].serving_castle, 2); }},
            {"an heir's castle",
             [] {
                 // Castle 3 belongs to house 1 under heir 11 with holder code 1. General 13, taken
                 // out of his group, is sent from there back to main castle 0.
                 Fixture_Castle(3, 0, 1, 11).holder_code = 1;
                 busho_table[13].serving_castle = 3;
                 busho_table[13].group = -1;
             },
             1, [] { EXPECT_EQ(busho_table[13].serving_castle, 0); }},
            {"a senior general's castle of another group",
             [] {
                 // Group 101 with senior general 40 holds castle 3 with holder code 3. General 13,
                 // a member of group 100, is sent back to his own group's castle 2.
                 Fixture_Group(101, BUSHOG_LORD, 1, 40).main_castle = 3;
                 Fixture_General(40, 1, 101, MIBUN_SYUKUSYOU).residence = 3;
                 Fixture_Castle(3, 0, 1, 40, 101).holder_code = 3;
                 busho_table[13].serving_castle = 3;
             },
             1, [] { EXPECT_EQ(busho_table[13].serving_castle, 2); }},
            {"a senior general's castle without a lord is passed over",
             [] {
                 // Castle 3 has holder code 3 but no lord, so the pass leaves 13 there and reports
                 // nothing.
                 Fixture_Castle(3, 0, 1, -1, 101).holder_code = 3;
                 busho_table[13].serving_castle = 3;
             },
             0, [] { EXPECT_EQ(busho_table[13].serving_castle, 3); }},
        },
        DataSyuufuku_SiroBusyo_Seiri);
}

TEST(SyuufukuPass17to20, ListsMinesAndRuinedHouses) {
    Syuufuku_Cases_Run(
        {
            {"an heir who is also a group member leaves the heir list",
             [] { bushog_table[100].members[2] = 11; }, 1,
             [] { EXPECT_EQ(Heirs(1), List({10}, DAIMYOUK_YOTUGI_MAX)); }},
            {"an heir without a house link takes the house that lists him",
             [] { busho_table[11].allegiance_house = -1; }, 1,
             [] { EXPECT_EQ(busho_table[11].allegiance_house, 1); }},
            {"an heir listed by two houses stays with his house link's",
             [] {
                 // 11 is now also house 2's heir, placed after 20. His house link names house 2,
                 // so only house 1's list drops him.
                 Fixture_Heir(2, 11);
                 busho_table[11].allegiance_house = 2;
             },
             1,
             [] {
                 EXPECT_EQ(Heirs(1), List({10}, DAIMYOUK_YOTUGI_MAX));
                 EXPECT_EQ(Heirs(2), List({20, 11}, DAIMYOUK_YOTUGI_MAX));
             }},
            {"an heir with a group link leaves the heir list", [] { busho_table[11].allegiance_group = 100; },
             1, [] { EXPECT_EQ(Heirs(1), List({10}, DAIMYOUK_YOTUGI_MAX)); }},
        },
        DataSyuufuku_Member_Seiri);
    // General 40 is listed as a member of both groups. The loop tries each group as his own, so
    // the other group's list loses him whichever of the two comes first.
    for (int16_t own : {4, 9}) {
        Syuufuku_World_Reset();
        Fixture_Group(4, BUSHOG_INSIDE, 1, 30);
        Fixture_Group(9, BUSHOG_INSIDE, 1, 31);
        Fixture_Member(4, 40);
        Fixture_Member(9, 40);
        busho_table[40].group = own;
        // Each run reports 1. Only the entry in the group that busho_table[40].group names
        // survives beside that group's leader.
        EXPECT_EQ(DataSyuufuku_BushogMember_Seiri(), 1);
        EXPECT_EQ(Members(4),
                  List(own == 4 ? std::initializer_list<int16_t>{30, 40} : std::initializer_list<int16_t>{30},
                       BUSHOG_MEMBER_MAX));
        EXPECT_EQ(Members(9),
                  List(own == 9 ? std::initializer_list<int16_t>{31, 40} : std::initializer_list<int16_t>{31},
                       BUSHOG_MEMBER_MAX));
    }
    Syuufuku_Cases_Run(
        {
            {"no mine value below 0 while the castle may have a mine",
             [] {
                 // The third fixture argument differs between the two castles. With 0, the mine of
                 // -1 is raised to 0; with -1, the castle keeps its mine of -1.
                 Fixture_Mine(1, -1, 0);
                 Fixture_Mine(3, -1, -1);
             },
             1,
             [] {
                 EXPECT_EQ(siro_table[1].mine, 0);
                 EXPECT_EQ(siro_table[3].mine, -1);
             }},
        },
        DataSyuufuku_Kouzan_Seiri);
    Syuufuku_Cases_Run(
        {
            {"a ruined house keeps no castle and no general",
             [] {
                 // A fall_count of 3 marks house 2 as ruined. Both its castles lose house, group
                 // and lord, and both its generals become ronin.
                 daimyouk_table[2].fall_count = 3;
                 Fixture_Castle(6, 1, 2, 21).holder_code = 3;
                 Fixture_General(21, 2, -1, MIBUN_SYUKUSYOU).residence = 6;
             },
             1,
             [] {
                 for (int16_t c : {5, 6}) {
                     const siro& s = siro_table[c];
                     EXPECT_EQ(s.house, -1) << c;
                     EXPECT_EQ(s.group, -1) << c;
                     EXPECT_EQ(s.lord, -1) << c;
                     // The cast reads holder_code as a byte, so the check passes whatever the
                     // field's signedness.
                     EXPECT_EQ(static_cast<uint8_t>(s.holder_code), 255) << c;
                 }
                 for (int16_t g : {20, 21}) {
                     EXPECT_EQ(busho_table[g].house, -1) << g;
                     EXPECT_EQ(busho_table[g].mibun, MIBUN_RONIN) << g;
                 }
             }},
            {"a head lives at his house's main castle",
             [] {
                 busho_table[10].residence = 1;
                 // Head 10 goes back to main castle 0, and 11, attached to him, follows from
                 // castle 1 to castle 0.
                 Fixture_Attach(10, 11);
                 busho_table[11].serving_castle = 1;
             },
             1,
             [] {
                 EXPECT_EQ(busho_table[10].residence, 0);
                 EXPECT_EQ(busho_table[11].serving_castle, 0);
             }},
        },
        DataSyuufuku_Honjou_Seiri);
}

// Builds its own case list because it checks the code Busyo_Tatiba_Get returns, not a pass's
// repair count.
TEST(SyuufukuTatiba, PositionCodes) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int16_t general;
        uint8_t code;
    };
    const Case cases[] = {
        {"head", [] {}, 10, TATIBA_TOUSYU},
        {"heir", [] {}, 11, TATIBA_YOTUGI},
        {"leader of a lord's group", [] {}, 12, TATIBA_LORD_LEADER},
        {"member of a lord's group", [] {}, 13, TATIBA_MEMBER},
        {"leader of outside vassals", [] { bushog_table[100].state = BUSHOG_TOZAMA; }, 12,
         TATIBA_TOZAMA_LEADER},
        {"leader of a local clan",
         [] {
             // Group 100 turned into a local clan, with its leader 12 made houseless, gives the
             // local-clan leader code.
             bushog_table[100].state = BUSHOG_GOUZOKU;
             busho_table[12].house = -1;
         },
         12, TATIBA_GOUZOKU_LEADER},
        {"neither house nor local clan", [] { Fixture_General(40, -1); }, 40, TATIBA_MEMBER},
        {"of a house, in no group, neither head nor heir", [] { Fixture_General(40, 1); }, 40, TATIBA_SONOTA},
        {"of a house, in a group inside it",
         [] {
             // A general in a group inside house 1 gets the same code as one of house 1 in no
             // group.
             Fixture_Group(101, BUSHOG_INSIDE, 1, 40);
             Fixture_General(40, 1, 101);
         },
         40, TATIBA_SONOTA},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh clean world. The case name goes into the failure message
        // in place of a scoped trace.
        Syuufuku_World_Reset();
        c.setup();
        EXPECT_EQ(Busyo_Tatiba_Get(c.general), c.code) << c.name;
    }
}

TEST(SyuufukuPass12, TheHeirCaseItCannotMendIsReportedToTheDebugHook) {
    Syuufuku_World_Reset();
    // The heir case from pass 12 is repeated alone here, so the hook expectation and the single
    // reported repair belong to this one run.
    Fixture_Castle(6, 1, 2, 20).holder_code = 0;
    busho_table[11].serving_castle = 6;
    Expect_Hook("修復ルーチン⑫ 詳細");
    EXPECT_EQ(DataSyuufuku_BusyoHaiti_Seiri(), 1);
}

}  // namespace
