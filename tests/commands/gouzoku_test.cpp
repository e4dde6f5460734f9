// The commands toward general groups: the groups a house may approach and the target lists, the
// menu, the dialogue lists, the effects of 35, 37 and 38, and the player's execution.
#include "commands/gouzoku.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "commands/gaikou_dantai_world.h"
#include "commands/gouzoku_kouka.h"
#include "commands/meirei_flag.h"
#include "commands/meirei_hiyou.h"
#include "core/gaikou_bushog_sagyou.h"
#include "support/hook_expect.h"

namespace {

// Copies a group list up to its first BUSHOG_NONE end mark, so an empty list gives an empty vector
// and a list with no end mark gives all BUSHOG_MAX entries; the tests compare whole lists this
// way.
std::vector<int16_t> As_Vector(const std::array<int16_t, BUSHOG_MAX>& list) {
    std::vector<int16_t> v;
    for (int16_t g : list) {
        // Entries after the first end mark are ignored, whatever they hold.
        if (g == BUSHOG_NONE)
            break;
        v.push_back(g);
    }
    return v;
}

// A group of the state and house with a castle in the province, and A's slot of the kind.
void Group(int16_t g, uint8_t state, int8_t house, int16_t castle, int8_t province, bool slot = true,
           uint8_t kind = KANKEI_NASI) {
    Fixture_Castle(castle, province, house);
    // The leader id is kGLeader + g, so each group gets its own leader; a local clan's castle gets
    // the STANDING_GOUZOKU holder code, and every other state gets STANDING_TOZAMA.
    Fixture_RulingGroup(g, state, house, static_cast<int16_t>(kGLeader + g), castle,
                        state == BUSHOG_GOUZOKU ? STANDING_GOUZOKU : STANDING_TOZAMA);
    // A group with a house gets a served slot of value 100 for it; houseless groups get no such
    // slot.
    if (house != DAIMYOUK_NONE)
        Fixture_GroupSlot(g, house, BUSHOG_KANKEI_SERVED, 100);
    // With slot false, A has no slot in the group at all, which keeps group 6 off every list
    // below.
    if (slot)
        Fixture_GroupSlot(g, kA, kind, 100);
}

// Provinces 3 and 4 lie far from A (province 1); house 3 (rank 0) owns castle 30.
void Lists_World() {
    Dantai_World();
    Fixture_Province(3, 30, 40);
    Fixture_Province(4, 40, 50);
    // House 3 at rank 0 exists so that group 13 belongs to a house other than A or B, and so that
    // rank 0 pricing can be compared with B's.
    Gaikou_House(3, RANK_JITOU);
    // Putting the base group at war with A makes it the only group offered to the peace command,
    // as the Wagi list and the dialogue test show.
    Slot(kG, kA)->kind = KANKEI_KOUSEN;
    Group(6, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 12, 1, false);  // no slot for A
    Group(7, BUSHOG_TOZAMA, kB, 31, 3);                     // main castle far, a castle near
    // Castle 13 in province 1 gives group 7 a castle near A while its main castle 31 lies in far
    // province 3; this castle alone keeps 7 listed until it is cleared.
    Fixture_Castle(13, 1, kB, kGLeader + 7, 7);
    Group(8, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 41, 4);  // beyond A's reach
    Group(9, BUSHOG_TOZAMA, kA, 14, 1);              // A's own outside vassals
    Group(10, BUSHOG_LORD, kB, 15, 1);               // a hereditary group
    Group(11, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 16, 1);
    // A free group is dropped from the lists even though it is near and has a slot.
    bushog_table[11].free = 1;
    Group(12, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 17, 1);
    // An approached group is left out until Gaikou_Flag_Clear resets the marks.
    bushog_table[12].approached = 1;
    Group(13, BUSHOG_TOZAMA, 3, 18, 1);  // house 3's outside vassals near A
}

TEST(Gouzoku, GroupsTheHouseMayApproach) {
    Lists_World();
    std::array<int16_t, BUSHOG_MAX> list;
    Gaikou_GouzokuTaisyou_List(kA, list);
    // Left out: 6 for lacking A's slot, 8 for being out of reach, 9 as A's own vassals, 10 as
    // hereditary, 11 as free and 12 as approached.
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5, 7, 13}));
    Gaikou_GouzokuWagiTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5}));
    Gaikou_TozamakaTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5}));
    Gaikou_JineiIdouTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{7, 13}));

    // The approached group comes back after the marks are cleared.
    Gaikou_Flag_Clear();
    Gaikou_GouzokuTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5, 7, 12, 13}));
    // Reached neither by its main castle nor by any castle: dropped; by its main castle: kept.
    siro_table[13].house = DAIMYOUK_NONE;
    siro_table[13].group = BUSHOG_NONE;
    Gaikou_GouzokuTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5, 12, 13}));
    // Making province 3 a neighbour of province 1 brings 7 back through its main castle 31, while
    // group 8 in province 4 stays out.
    Fixture_Rinkoku(1, 3);
    Gaikou_GouzokuTaisyou_List(kA, list);
    EXPECT_EQ(As_Vector(list), (std::vector<int16_t>{5, 7, 12, 13}));
    EXPECT_EQ(Gaikou_BushogSiroKuni_Check(kA, 7), 1);
    EXPECT_EQ(Gaikou_BushogSiroKuni_Check(kA, 8), 0);
}

TEST(Gouzoku, WinningAwayIsListedByWhatTheHouseCanPay) {
    Lists_World();
    std::array<int16_t, BUSHOG_MAX> list;
    // From B (rank 4) it costs 2 x (30 + 100) = 260, from house 3 (rank 0) 2 x (30 + 10) = 80.
    struct Case {
        int32_t money;
        std::vector<int16_t> listed;
        int8_t item;
    };
    // 260 covers both prices; 259 covers only house 3's 80; at 79 the list is empty and command 38
    // is greyed, so the menu item follows the list.
    const Case cases[] = {
        {260, {7, 13}, MENU_KANOU}, {259, {13}, MENU_KANOU}, {80, {13}, MENU_KANOU}, {79, {}, MENU_FUKANOU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        daimyouk_table[kA].money = c.money;
        Gaikou_JineiIdouTaisyou_List(kA, list);
        EXPECT_EQ(As_Vector(list), c.listed);
        Gaikou_GouzokuMenu_Set();
        EXPECT_EQ(Koumoku(MEIREI_GOUZOKU_FIRST, MEIREI_JINEI_IDOU), c.item);
    }
}

TEST(Gouzoku, MenuItems) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::array<int8_t, 4> items;  // 35, 36, 37, 38
    };
    constexpr int8_t K = MENU_KANOU;
    constexpr int8_t F = MENU_FUKANOU;
    const Case cases[] = {
        {"a local clan at peace", {}, {F, K, K, F}},
        {"a local clan at war", [] { Slot(kG, kA)->kind = KANKEI_KOUSEN; }, {K, K, K, F}},
        {"B's outside vassals", [] { Group(6, BUSHOG_TOZAMA, kB, 12, 1); }, {F, K, K, K}},
        {"no CP", [] { daimyouk_table[kA].keikaku.command_points = 0; }, {F, F, F, F}},
        {"35 costs more than the treasury",
         [] {
             Slot(kG, kA)->kind = KANKEI_KOUSEN;
             daimyouk_table[kA].money = 159;
         },
         {F, F, K, F}},
        {"no envoy candidate", [] { busho_table[kEnvoy].acted = 1; }, {F, F, F, F}},
        {"the envoy beyond reach",
         [] {
             // Moving the envoy to castle 90 in a new, unlinked province 9 greys all four
             // commands, as having no envoy does.
             Fixture_Province(9, 90, 100);
             busho_table[kEnvoy].serving_castle = 90;
         },
         {F, F, F, F}},
        {"the group approached", [] { bushog_table[kG].approached = 1; }, {F, F, F, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dantai_World();
        if (c.setup)
            c.setup();
        // Filling with 7 shows which bytes the call writes; byte 4 must keep its 7, so the menu
        // set touches only the four command bytes.
        std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), 7);
        Gaikou_GouzokuMenu_Set();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(siji_sentaku.item_state[i], c.items[i]) << "command " << 35 + i;
        EXPECT_EQ(siji_sentaku.item_state[4], 7);
    }
}

TEST(Gouzoku, DialogueSteps) {
    Lists_World();
    // Province 3 becomes a neighbour and the marks are cleared, so groups 7 and 12 join the target
    // list.
    Fixture_Rinkoku(1, 3);
    Gaikou_Flag_Clear();
    sys_joutai.meirei_bangou = MEIREI_GOUZOKU_SISYA;
    Gaikou_GouzokuList_Make(0);
    // Groups 5, 7, 12 and 13 have main castles in provinces 1 and 3.
    ASSERT_EQ(siji_sagyou.province_count, 2);
    EXPECT_EQ(siji_sagyou.province_list[0], 1);
    EXPECT_EQ(siji_sagyou.province_list[1], 3);
    // chosen_province holds a province number, not an index: 1 gives groups 5, 12 and 13, and 3
    // later gives group 7.
    siji_sagyou.chosen_province = 1;
    Gaikou_GouzokuList_Make(1);
    ASSERT_EQ(siji_sagyou.castle_count2, 3);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 5);
    EXPECT_EQ(siji_sagyou.castle_list2[1], 12);
    EXPECT_EQ(siji_sagyou.castle_list2[2], 13);
    siji_sagyou.chosen_castle2 = 0;
    // Steps 10 to 12 narrow down the envoy's side: first the province, then the castle, then the
    // general. Here that is A's only province, castle 10 and the envoy.
    Gaikou_GouzokuList_Make(10);
    ASSERT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 1);
    Gaikou_GouzokuList_Make(11);
    ASSERT_EQ(siji_sagyou.castle_count, 1);
    EXPECT_EQ(siji_sagyou.castle_list[0], Castle_Of(kA));
    siji_sagyou.chosen_castle = 0;
    Gaikou_GouzokuList_Make(12);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], kEnvoy);

    // 35 lists only the group at war; 38 only B's and house 3's outside vassals.
    sys_joutai.meirei_bangou = MEIREI_GOUZOKU_WAGI;
    Gaikou_GouzokuList_Make(0);
    // chosen_province is still 1, so only the group at war is listed for 35.
    Gaikou_GouzokuList_Make(1);
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
    sys_joutai.meirei_bangou = MEIREI_JINEI_IDOU;
    Gaikou_GouzokuList_Make(0);
    siji_sagyou.chosen_province = 3;
    Gaikou_GouzokuList_Make(1);
    ASSERT_EQ(siji_sagyou.castle_count2, 1);
    EXPECT_EQ(siji_sagyou.castle_list2[0], 7);
}

// ---- Effects ----

// A computer house's effect with its stored answer.
void Cpu(int answer) {
    // With B as the player, A's effect runs as a computer house: it reads its answer from target2
    // and draws nothing, as Draw_Count checks.
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = static_cast<int16_t>(answer);
}

TEST(Gouzoku, PeaceWithAGroup) {
    struct Case {
        int answer;
        uint8_t value;
        uint8_t act;
        uint8_t value_after;
        uint8_t act_after;
        uint8_t kind_after;
    };
    // Acceptance adds 30 to the value and takes 30 from the act counter; refusal moves each by 10.
    // The value is capped at 200 and the counter floored at 0. For example, 190/20 accepted gives
    // 220 capped to 200 and counter 0, while 230 accepted is pulled back to 200.
    const Case cases[] = {{1, 190, 20, 200, 0, KANKEI_NASI},
                          {0, 195, 5, 200, 0, KANKEI_KOUSEN},
                          {1, 100, 50, 130, 20, KANKEI_NASI},
                          {0, 100, 50, 110, 40, KANKEI_KOUSEN},
                          {1, 230, 0, 200, 0, KANKEI_NASI}};
    for (const Case& c : cases) {
        Dantai_World();
        *Slot(kG, kA) = {kA, KANKEI_KOUSEN, c.value, c.act};
        Cpu(c.answer);
        EXPECT_EQ(Draw_Count(Gaikou_GouzokuWagi_Exec), 0);
        const bushog_kankei_daimyou& s = *Slot(kG, kA);
        EXPECT_EQ(s.value1, c.value_after);
        EXPECT_EQ(s.value2, c.act_after);
        EXPECT_EQ(s.kind, c.kind_after);
    }
    // The player's house rolls its judgement: its one draw, and the stored answer.
    Dantai_World();
    Slot(kG, kA)->kind = KANKEI_KOUSEN;
    // With troop support 1300 and a next draw of 0, the player's judgement accepts after exactly
    // one draw and stores 1 in target2.
    siro_table[Castle_Of(kA)].troop_support = 1300;
    Next_Draw_Set(0);
    EXPECT_EQ(Draw_Count(Gaikou_GouzokuWagi_Exec), 1);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(Slot(kG, kA)->kind, KANKEI_NASI);
}

TEST(Gouzoku, OutsideVassalsMade) {
    struct Case {
        const char* what;
        uint8_t politics;
        uint8_t character;
        uint8_t standing;
        int draw;
        int gain;
    };
    // The gain to A's slot follows envoy and head politics, A's character and standing, and the
    // draw: 5 or 3 for the ordinary envoy at draws 0 and 30, 20 for able ones, 1 for weak ones.
    const Case cases[] = {{"ordinary, draw 0", 80, 5, 10, 0, 5},
                          {"ordinary, draw 30", 80, 5, 10, 30, 3},
                          {"able envoy and head", 255, 80, 20, 0, 20},
                          {"weak envoy and head, draw 30", 10, 0, 0, 30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dantai_World();
        // The group's second castle starts as a clan castle; both castles must end up as A's with
        // the outside-vassal code, and member 502 moves to A with the leader.
        Fixture_Castle(12, 1, DAIMYOUK_NONE, kGLeader, kG).holder_code = STANDING_GOUZOKU;
        Fixture_General(502, DAIMYOUK_NONE, kG);
        Fixture_Member(kG, 502);
        busho_table[kEnvoy].politics = busho_table[Head_Of(kA)].politics = c.politics;
        daimyouk_table[kA].character = c.character;
        daimyouk_table[kA].standing = c.standing;
        Cpu(1);
        Next_Draw_Set(c.draw);
        Gaikou_Tozamaka_Exec();
        const bushog& g = bushog_table[kG];
        EXPECT_EQ(g.state, BUSHOG_TOZAMA);
        EXPECT_EQ(g.house, kA);
        EXPECT_EQ(Slot(kG, kA)->kind, BUSHOG_KANKEI_SERVED);
        EXPECT_EQ(Slot(kG, kA)->value1, 100 + c.gain);
        for (int16_t castle : {kGCastle, int16_t{12}}) {
            EXPECT_EQ(siro_table[castle].house, kA);
            EXPECT_EQ(siro_table[castle].holder_code, STANDING_TOZAMA);
        }
        EXPECT_EQ(busho_table[kGLeader].house, kA);
        EXPECT_EQ(busho_table[502].house, kA);
    }
    // A refusal: the slot loses 5, not below 0.
    for (uint8_t before : {uint8_t{100}, uint8_t{3}}) {
        Dantai_World();
        Slot(kG, kA)->value1 = before;
        Cpu(0);
        Gaikou_Tozamaka_Exec();
        // The loss is floored at zero: 100 becomes 95, and 3 becomes 0.
        EXPECT_EQ(Slot(kG, kA)->value1, before - std::min<uint8_t>(before, 5));
        EXPECT_EQ(bushog_table[kG].state, BUSHOG_GOUZOKU);
        EXPECT_EQ(siro_table[kGCastle].house, DAIMYOUK_NONE);
    }
}

// G as B's outside vassals with slots of A (value 100) and B (value 60), a second castle 12.
void Tozama_Of_B() {
    Dantai_World();
    Fixture_RulingGroup(kG, BUSHOG_TOZAMA, kB, kGLeader, kGCastle, STANDING_TOZAMA);
    // Castle 12 keeps the STANDING_SYUKUSYOU code when won away, while the main castle takes
    // STANDING_TOZAMA.
    Fixture_Castle(12, 1, kB, kGLeader, kG).holder_code = STANDING_SYUKUSYOU;
    Fixture_GroupSlot(kG, kB, BUSHOG_KANKEI_SERVED, 60);
}

TEST(Gouzoku, OutsideVassalsWonAway) {
    Tozama_Of_B();
    Cpu(1);
    Next_Draw_Set(0);
    Gaikou_JineiIdou_Exec();
    // The effect sets the target house to B, the group's former house.
    EXPECT_EQ(siji_sagyou.target_house, kB);
    EXPECT_EQ(bushog_table[kG].house, kA);
    EXPECT_EQ(bushog_table[kG].state, BUSHOG_TOZAMA);
    EXPECT_EQ(Slot(kG, kA)->kind, BUSHOG_KANKEI_SERVED);
    // Winning away moves 5 of standing: A's slot rises from 100 to 105 and becomes served, while
    // B's slot drops from 60 to 55 and loses its kind.
    EXPECT_EQ(Slot(kG, kA)->value1, 105);
    EXPECT_EQ(Slot(kG, kB)->kind, KANKEI_NASI);
    EXPECT_EQ(Slot(kG, kB)->value1, 55);
    EXPECT_EQ(siro_table[kGCastle].house, kA);
    EXPECT_EQ(siro_table[kGCastle].holder_code, STANDING_TOZAMA);
    EXPECT_EQ(siro_table[12].house, kA);
    EXPECT_EQ(siro_table[12].holder_code, STANDING_SYUKUSYOU);
    EXPECT_EQ(busho_table[kGLeader].house, kA);

    // Refused, or a former house keeping no slot: nothing changes (the missing slot is reported).
    Expect_Hook("Gaikou_JineiIdou_Exec");
    for (bool refused : {true, false}) {
        Tozama_Of_B();
        if (!refused)
            Slot(kG, kB)->house = DAIMYOUK_NONE;
        Cpu(refused ? 0 : 1);
        const int reported = Hook_Calls("Gaikou_JineiIdou_Exec");
        EXPECT_EQ(Draw_Count(Gaikou_JineiIdou_Exec), 0);
        EXPECT_EQ(Hook_Calls("Gaikou_JineiIdou_Exec") > reported, !refused);
        EXPECT_EQ(bushog_table[kG].house, kB);
        EXPECT_EQ(Slot(kG, kA)->value1, 100);
        EXPECT_EQ(Slot(kG, kA)->kind, KANKEI_NASI);
        EXPECT_EQ(siro_table[kGCastle].house, kB);
        EXPECT_EQ(busho_table[kGLeader].house, kB);
    }
}

TEST(Gouzoku, PlayersExecution) {
    // The envoy: the cost paid, the envoy and the group marked, the slot warmed.
    Dantai_World();
    sys_joutai.meirei_bangou = MEIREI_GOUZOKU_SISYA;
    daimyouk_table[kA].money = 100;
    daimyouk_table[kA].keikaku.command_points = 3;
    Gaikou_Gouzoku_Exec();
    // The envoy command here costs 100 coins and 1 CP.
    EXPECT_EQ(daimyouk_table[kA].money, 0);
    EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 2);
    EXPECT_EQ(busho_table[kEnvoy].acted, 1);
    EXPECT_EQ(bushog_table[kG].approached, 1);
    EXPECT_GT(Slot(kG, kA)->value1, 100);

    // 38 is priced by the chosen group's house, whatever the target house field held before and
    // whatever the answer.
    for (int draw : {0, 999}) {
        Tozama_Of_B();
        Gaikou_House(3, RANK_JITOU);
        Slot(kG, kB)->value1 = 31;  // sA - 3 sF = 5235 - 4650 = 585
        sys_joutai.meirei_bangou = MEIREI_JINEI_IDOU;
        siji_sagyou.target_house = 3;
        Next_Draw_Set(draw);
        Gaikou_Gouzoku_Exec();
        EXPECT_EQ(bushog_table[kG].house, draw == 0 ? kA : kB);
        EXPECT_EQ(daimyouk_table[kA].money, 1000000 - 260);
        EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 98);
        EXPECT_EQ(bushog_table[kG].approached, 1);
    }
}

}  // namespace
