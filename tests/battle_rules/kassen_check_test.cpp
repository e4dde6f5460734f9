// The launch's tests of armies and sorties, the fought-castle test, the search for an army
// marching out of the attacked castle, and the early pieces the forming and launch ask.
#include "battle_rules/kassen_check.h"

#include <algorithm>
#include <vector>

#include "ai_plan/gundan_mokuhyou.h"
#include "cmdscreen_rules/gun_slot_busyo.h"
#include "core/busho.h"
#include "core/engun_haken.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "kassen_rules/kassen_world.h"

namespace {

class CheckTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        Fixture_General(31, kJike);
        Fixture_General(32, kJike);
        Fixture_General(41, kTeki);
    }
};

TEST_F(CheckTest, ArmySlotCheck) {
    struct Case {
        const char* what;
        void (*set)(gun_slot&);
        int result;
        uint8_t state;
        int8_t count;
        unsigned hooks;
    } const cases[] = {
        {"an army that may march", [](gun_slot&) {}, 1, 1, 2, 0},
        {"an empty slot", [](gun_slot& s) { s.state = kGunSlotEmpty; }, 1, kGunSlotEmpty, 2, 0},
        {"its rally castle lost", [](gun_slot&) { siro_table[kJikeSiro].house = kTeki; }, 0, kGunSlotEmpty, 2,
         0},
        {"a siege fort before it", [](gun_slot&) { siro_table[kJikeSiro].siege_fort_level = 3; }, 0,
         kGunSlotEmpty, 2, 0},
        {"a member dead", [](gun_slot&) { busho_table[32].dead = 1; }, 0, kGunSlotEmpty, 1, 0},
        {"no members", [](gun_slot& s) { s.member_count = 0; }, 0, kGunSlotEmpty, 0, 1},
        {"a member off the table", [](gun_slot& s) { s.members[1] = 3000; }, 0, kGunSlotEmpty, 2, 1},
        {"an empty entry within the count", [](gun_slot& s) { s.members[0] = -1; }, 0, kGunSlotEmpty, 2, 1},
        {"no rally castle", [](gun_slot& s) { s.rally_castle = -5; }, 0, kGunSlotEmpty, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fixture_Gun(kJike, 3, kTekiSiro, kJikeSiro, {31, 32});
        gun_slot& s = gun_slot_table[kJike].slot[3];
        c.set(s);
        EXPECT_EQ(Hooks([&c] { EXPECT_EQ(Kassen_GunSlot_Check(kJike, 3), c.result); }), c.hooks);
        EXPECT_EQ(s.state, c.state);
        EXPECT_EQ(s.member_count, c.count);
        if (c.count == 1) {
            EXPECT_EQ(s.members[1], -1);
        }
        TearDown();
    }
}

TEST_F(CheckTest, SortieCheck) {
    Fixture_Group(5, BUSHOG_GOUZOKU, -1, 41);
    siro_table[kTekiSiro].group = 5;
    struct Case {
        int16_t group;
        void (*set)();
        int result;
    } const cases[] = {
        {5, [] {}, 1},
        {6, [] {}, 0},
        {5, [] { siro_table[kTekiSiro].siege_fort_level = 1; }, 0},
        {5, [] { busho_table[41].dead = 1; }, 0},
    };
    for (const auto& c : cases) {
        Fixture_Syutujin(7, kJikeSiro, kTekiSiro, {41});
        siro_table[kTekiSiro].siege_fort_level = 0;
        busho_table[41].dead = 0;
        c.set();
        EXPECT_EQ(Kassen_Syutujin_Check(c.group, 7), c.result);
        EXPECT_EQ(syutujin_table[7].attack.state, c.result == 1 ? 1 : kGunSlotEmpty);
    }
}

TEST_F(CheckTest, FoughtCastles) {
    KougekiSiro_Clear(kougeki_siro_sikou);
    EXPECT_EQ(Kassen_SiroKougeki_Check(kTekiSiro), 1);
    KougekiSiro_Set(kougeki_siro_sikou, 4, kTekiSiro);
    EXPECT_EQ(Kassen_SiroKougeki_Check(kTekiSiro), 0);
    EXPECT_EQ(Kassen_SiroKougeki_Check(kJikeSiro), 1);
}

// The intercepting army: an army slot of another house rallying at the castle and aimed at a
// castle not its own (a later one wins); else a sortie from the castle against another group.
TEST_F(CheckTest, InterceptingArmySearch) {
    Fixture_House(3, -1, -1);
    Fixture_Castle(300, 3, 3);
    Fixture_Gun(kTeki, 2, kJikeSiro, kTekiSiro, {41});
    Fixture_Gun(kTeki, 9, kTekiSiro, kTekiSiro, {41});  // aimed at its own castle
    Fixture_Gun(3, 1, kJikeSiro, kTekiSiro, {41});
    Kassen_GeigekiGun_Search(kJike, -1, kTekiSiro);
    EXPECT_EQ(geigeki_gun.found, 1);
    EXPECT_EQ(geigeki_gun.house, 3);
    EXPECT_EQ(geigeki_gun.index, 1);
    // The attacker's own armies do not count; a house that is gone neither.
    daimyouk_table[3].extinct = 1;
    Kassen_GeigekiGun_Search(kTeki, -1, kTekiSiro);
    EXPECT_EQ(geigeki_gun.found, 0);
    // A sortie battle's attacker is no house: every house counts.
    Kassen_GeigekiGun_Search(-1, 8, kTekiSiro);
    EXPECT_EQ(geigeki_gun.house, kTeki);
    EXPECT_EQ(geigeki_gun.index, 2);
    // A sortie from the castle against a castle of another group.
    for (gun_slot& s : gun_slot_table[kTeki].slot)
        s.state = kGunSlotEmpty;
    Fixture_Group(8, BUSHOG_GOUZOKU, -1, 32);
    Fixture_Group(9, BUSHOG_GOUZOKU, -1, 41);
    siro_table[kJikeSiro].group = 8;
    siro_table[kTekiSiro].group = 9;
    Fixture_Syutujin(12, kJikeSiro, kTekiSiro, {41});
    Kassen_GeigekiGun_Search(kJike, 7, kTekiSiro);
    EXPECT_EQ(geigeki_gun.found, 1);
    EXPECT_EQ(geigeki_gun.house, -1);
    EXPECT_EQ(geigeki_gun.group, 8);
    EXPECT_EQ(geigeki_gun.index, 12);
    // Not when the attacking group holds the sortie's target.
    Kassen_GeigekiGun_Search(kJike, 8, kTekiSiro);
    EXPECT_EQ(geigeki_gun.found, 0);
}

TEST_F(CheckTest, SortieProvinceShown) {
    Fixture_Province(5, 300, 310);
    Fixture_Castle(305, 5, kTeki);
    busho_table[41].residence = 305;
    Fixture_Group(9, BUSHOG_GOUZOKU, -1, 41).main_castle = kJikeSiro;
    Kassen_SenjouKuni_Set(0, -1, 41);
    EXPECT_EQ(map_gamen.highlight_count, 1);
    EXPECT_EQ(map_gamen.highlight[0], 5);
    EXPECT_EQ(map_gamen.highlight[1], -1);
    Kassen_SenjouKuni_Set(1, 9, -1);
    EXPECT_EQ(map_gamen.highlight[0], 3);
}

// The early pieces: generals lent to the player, whether a list holds a leader, and the computer
// houses' target test.
TEST_F(CheckTest, LentGeneralsAndLeaders) {
    engun_haken[kJike].count = 2;
    engun_haken[kJike].generals[0] = 41;
    engun_haken[kJike].generals[1] = 42;
    engun_haken[kJike].generals[2] = 43;
    EXPECT_EQ(Engun_Busyo_Check(41), 1);
    EXPECT_EQ(Engun_Busyo_Check(42), 1);
    EXPECT_EQ(Engun_Busyo_Check(43), 0);
    EXPECT_EQ(Engun_Busyo_Check(31), 0);

    for (int16_t g : {33, 34, 35})
        Fixture_General(g, kJike);
    Fixture_Heir(kJike, 33);
    busho_table[34].army_leader = 1;
    Fixture_Group(6, BUSHOG_LORD, kJike, 35);
    busho_table[35].group = 6;
    busho_table[41].army_leader = 1;  // lent
    struct Leader {
        const char* what;
        int16_t general;
    } const leaders[] = {
        {"the head", 10}, {"an heir", 33}, {"a flagged general", 34}, {"a group leader", 35}, {"nobody", 31}};
    for (const Leader& l : leaders) {
        SCOPED_TRACE(l.what);
        const int expected = l.general == 31 ? 0 : 1;
        std::fill(std::begin(siji_sagyou.gyou_sentaku), std::end(siji_sagyou.gyou_sentaku), uint8_t{0});
        siji_sagyou.busyo_list[0] = 32;
        siji_sagyou.busyo_list[1] = l.general;
        siji_sagyou.busyo_kazu = 2;
        for (int kind : {0, 2, 4})
            EXPECT_EQ(Busyo_SoudaisyouList_Check(kind), expected) << kind;
        // The marked rows only.
        EXPECT_EQ(Busyo_SoudaisyouList_Check(5), 0);
        siji_sagyou.gyou_sentaku[1] = 1;
        EXPECT_EQ(Busyo_SoudaisyouList_Check(5), expected);
        EXPECT_EQ(Busyo_SoudaisyouList_Check(12), expected);
        // Side 0's battle units.
        Kassen_Clear();
        Fixture_Butai(0, 0, l.general);
        EXPECT_EQ(Busyo_SoudaisyouList_Check(10), expected);
        EXPECT_EQ(Busyo_SoudaisyouList_Check(11), expected);
        kassen.butai_kazu[0] = 0;
        EXPECT_EQ(Busyo_SoudaisyouList_Check(10), 0);
    }
    // A lent general leads no marked list of kind 12.
    siji_sagyou.busyo_list[1] = 41;
    EXPECT_EQ(Busyo_SoudaisyouList_Check(12), 0);
    EXPECT_EQ(Busyo_SoudaisyouList_Check(13), 1);  // the other kinds take lent generals too

    Fixture_Castle(301, 3, -1);
    for (int16_t castle : {kJikeSiro, kTekiSiro, int16_t{301}})
        EXPECT_EQ(Sikou_Siro_Mokuhyou_Kanou(kTeki, castle), 1);
}

}  // namespace
