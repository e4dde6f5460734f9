// Forming the two sides of a battle: who fills which side, the watched forming's soldiers, caps
// and estimates, the relief battle, and the choice of the commanders.
#include "kassen_rules/kassen_hensei.h"

#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/engun_haken.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/rinji_hensei.h"
#include "core/siro.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_gawa.h"
#include "kassen_rules/kassen_narabekae.h"
#include "kassen_rules/kassen_world.h"
#include "platform/random.h"

namespace {

std::vector<int16_t> Generals(int side) {
    std::vector<int16_t> out;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i)
        out.push_back(kassen.side[side].butai[i].busyo);
    return out;
}

class HenseiTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        for (int16_t g : {31, 32, 33, 34, 35})
            Fixture_General(g, kJike).soldiers = 1000;
        for (int16_t g : {41, 42, 43, 44, 45, 46})
            Fixture_General(g, kTeki).soldiers = 1000;
        plat::rand_seed(7);
    }
};

// The sides by where the battles come from and who attacks.
TEST_F(HenseiTest, EachCaseFillsItsSidesFromItsArmies) {
    struct Case {
        const char* what;
        int8_t source;
        uint8_t player_attacks;
        uint8_t geigeki;  // 0 none, 1 a house's slot, 2 a sortie
        uint8_t fort;
        int (*form)(int16_t);
        std::vector<int16_t> side0;
        std::vector<int16_t> side1;
    };
    const Case cases[] = {
        {"slots, the player attacks, an army of the defender marches out",
         2,
         1,
         1,
         0,
         Kassen_Butai_Hensei,
         {31, 32},
         {45}},
        {"slots, the player attacks the siege fort", 2, 1, 0, 1, Kassen_Butai_Hensei, {31, 32}, {}},
        {"slots, the player attacks", 2, 1, 0, 0, Kassen_Butai_Hensei, {31, 32}, {46}},
        {"slots, an army of the player's meets the attack", 2, 0, 1, 0, Kassen_Butai_Hensei, {34}, {41, 42}},
        {"slots, the player defends", 2, 0, 0, 0, Kassen_Butai_Hensei, {33}, {41, 42}},
        {"sorties, the player attacks", 0, 1, 0, 0, Kassen_Butai_Hensei, {31, 32}, {46}},
        {"sorties, the player defends", 0, 0, 0, 0, Kassen_Butai_Hensei, {33}, {43, 44}},
        {"sorties, an army of the player's meets the attack",
         0,
         0,
         1,
         0,
         Kassen_Butai_Hensei,
         {34},
         {43, 44}},
        {"unwatched slots", 2, 0, 0, 0, Kassen_JidouButai_Hensei, {41, 42}, {46}},
        {"unwatched slots, an army marches out", 2, 0, 1, 0, Kassen_JidouButai_Hensei, {41, 42}, {34}},
        {"unwatched sorties", 0, 0, 0, 0, Kassen_JidouButai_Hensei, {43, 44}, {35}},
        {"unwatched sorties, a sortie marches out", 0, 0, 2, 0, Kassen_JidouButai_Hensei, {43, 44}, {44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fixture_Gun(kJike, 0, kTekiSiro, kJikeSiro, {31, 32});
        Fixture_Gun(kJike, kGunSlotPlayerSpecial, kJikeSiro, kJikeSiro, {33});
        Fixture_Gun(kJike, 6, kTekiSiro, kJikeSiro, {34});
        Fixture_Gun(kTeki, 0, kJikeSiro, kTekiSiro, {41, 42});
        Fixture_Gun(kTeki, 5, 300, kTekiSiro, {45});
        Fixture_Gun(kGunSlotBattleBlock, kGunSlotPlayerSpecial, kTekiSiro, kTekiSiro, {46});
        Fixture_Syutujin(9, kJikeSiro, kTekiSiro, {43, 44});
        syutujin_table[9].defence.member_count = 1;
        syutujin_table[9].defence.members[0] = 35;
        Fixture_Syutujin(4, 300, kTekiSiro, {44});
        sys_joutai.battle_source = c.source;
        sys_joutai.slot_cursor = 9;
        sys_joutai.acting_house = kTeki;
        sys_joutai.partner_house = kTeki;
        kassen.sikou_kougeki = c.player_attacks ? 0 : 1;
        kassen.sentou_tyuu = 1;
        kassen.tukejiro_sen = c.fort;
        if (c.geigeki == 1)
            geigeki_gun = {1, c.player_attacks ? kTeki : kJike, -1,
                           static_cast<int16_t>(c.player_attacks ? 5 : 6)};
        else if (c.geigeki == 2)
            geigeki_gun = {1, -1, 0, 4};
        const int16_t slot = c.player_attacks ? 0 : (c.source == 2 ? 0 : 9);
        EXPECT_EQ(c.form(slot), 1);
        EXPECT_EQ(Generals(0), c.side0);
        EXPECT_EQ(Generals(1), c.side1);
        TearDown();
    }
}

// The watched forming leaves out absent, dead, ill and wounded members; the others take every
// member listed, the unwatched one at most 12 (the record cut to 12).
TEST_F(HenseiTest, OnlyTheWatchedFormingLeavesOutMembersWhoCannotFight) {
    busho_table[32].illness = 3;
    busho_table[33].absent = 1;
    busho_table[34].dead = 1;
    Fixture_Gun(kJike, 0, kTekiSiro, kJikeSiro, {31, 32, 33, 34});
    sys_joutai.battle_source = 2;
    kassen.sentou_tyuu = 1;
    Kassen_Butai_Hensei(0);
    EXPECT_EQ(Generals(0), (std::vector<int16_t>{31}));

    sys_joutai.acting_house = kJike;
    Kassen_JidouButai_Hensei(0);
    EXPECT_EQ(Generals(0), (std::vector<int16_t>{31, 32, 33, 34}));

    gun_slot& big = gun_slot_table[kJike].slot[0];
    big.member_count = 15;
    for (int i = 0; i < 12; ++i)
        big.members[i] = 31;
    EXPECT_EQ(Hooks([] { Kassen_JidouButai_Hensei(0); }), 1u);
    EXPECT_EQ(Kassen_ButaiKazu_Get(0), 12);
    EXPECT_EQ(big.member_count, 12);
}

// Soldiers, caps and estimates of the watched forming.
TEST_F(HenseiTest, SoldiersCapsAndEstimatesOfTheWatchedForming) {
    struct Case {
        const char* what;
        uint16_t soldiers;
        uint8_t leadership;
        bool residence;  // a castle of his own: membership 3
        int link_cost;   // -1 no road between the army's castles
        uint16_t cap;
    } const cases[] = {
        {"membership 3, leadership 120, a road of cost 2", 3000, 120, true, 2, 220 * 8},
        {"membership 4, leadership 100", 3000, 100, false, 2, 150 * 8},
        {"no road: (leadership + base) x 10, cut to the soldiers", 1000, 100, false, -1, 1000},
        {"a cost above 9 counts as 9", 3000, 100, false, 12, 150 * 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        busho& b = busho_table[31];
        b.soldiers = c.soldiers;
        b.leadership = c.leadership;
        b.residence = c.residence ? kJikeSiro : SIRO_NONE;
        Fixture_Castle(150, 3, kJike);
        Fixture_Castle(160, 3, kTeki);
        if (c.link_cost >= 0)
            Fixture_Link(160, 150, static_cast<uint8_t>(c.link_cost));
        Fixture_Gun(kJike, 0, 160, 150, {31});
        sys_joutai.battle_source = 2;
        kassen.sentou_tyuu = 1;
        const unsigned hooks = Hooks([] { Kassen_Butai_Hensei(0); });
        EXPECT_EQ(hooks, c.link_cost > 9 ? 1u : 0u);
        ASSERT_EQ(Kassen_ButaiKazu_Get(0), 1);
        const kassen_butai& u = kassen.side[0].butai[0];
        EXPECT_EQ(u.sentou_jougen, std::min<int>(c.cap, u.heisuu_kaisi));
        EXPECT_EQ(u.sentou_heisuu, u.sentou_jougen);
        EXPECT_EQ(u.heisuu, u.heisuu_kaisi);
        EXPECT_GE(u.mitumori, u.heisuu / 2);
        EXPECT_LE(u.mitumori, u.heisuu * 3 / 2);
        TearDown();
    }
}

// A unit of 7 soldiers starts the watched battle with 10 to 59; unwatched it keeps 7.
TEST_F(HenseiTest, AUnitOfFewSoldiers) {
    busho_table[31].soldiers = 8;  // 8 x (80 + 0 + 10) / 100 = 7
    Fixture_Gun(kJike, 0, kTekiSiro, kJikeSiro, {31});
    sys_joutai.battle_source = 2;
    sys_joutai.acting_house = kJike;
    kassen.sentou_tyuu = 1;
    for (int lift : {0, 49}) {
        // The own troops' draw, the lift, then the estimate.
        ScriptedDraws draws({0, lift, 0});
        Kassen_Butai_Hensei(0);
        EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 10 + lift);
    }
    ScriptedDraws draws({0, 0});
    Kassen_JidouButai_Hensei(0);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 7);
}

// The event forming: the defending house's slot 0 against its slot 1, side 0 at most 500
// soldiers now.
TEST_F(HenseiTest, TheEventFormingTakesTheHousesTwoSlots) {
    kassen.kassen_kigen = KASSEN_KIGEN_EVENT;
    kassen.bougyo_ke = kJike;
    busho_table[32].illness = 5;
    Fixture_Gun(kJike, 0, kJikeSiro, kTekiSiro, {31, 32});
    Fixture_Gun(kJike, 1, kJikeSiro, kTekiSiro, {33});
    Kassen_Butai_Hensei(0);
    EXPECT_EQ(Generals(0), (std::vector<int16_t>{31, 32}));
    EXPECT_EQ(Generals(1), (std::vector<int16_t>{33}));
    EXPECT_EQ(kassen.side[0].butai[0].heisuu, std::min<uint16_t>(kassen.side[0].butai[0].heisuu_kaisi, 500));
    EXPECT_EQ(kassen.side[1].butai[0].heisuu, kassen.side[1].butai[0].heisuu_kaisi);
}

// A relief battle fills no side: the garrison units leave, the temporary units merge again, the
// defenders bring their estimated soldiers (the full computation when that is 0 or their morale
// is).
TEST_F(HenseiTest, AReliefBattleUsesTheUnitsInPlace) {
    kassen.gozume_sen = 1;
    kassen.sikou_kougeki = 0;  // side 1 defends
    busho_table[41].soldiers = 2000;
    busho_table[41].residence = kTekiSiro;
    siro_table[kTekiSiro].lord = 41;
    siro_table[kTekiSiro].garrison = 4000;
    Fixture_Butai(0, 0, 31);
    Fixture_Butai(0, 1, kKassenSyubihei);
    Fixture_Butai(0, 2, 32);
    Fixture_Butai(1, 0, 41).siki = 50;
    Fixture_Butai(1, 1, 42).siki = 0;
    Fixture_Butai(1, 2, kKassenSyubihei);
    // Group 0 of the temporary units: 31 leading, 35 merged before the relief battle.
    Rinji_Hensei_Side_Clear(0);
    rinji_hensei.kumi[0].rinji_kazu = 1;
    rinji_hensei.kumi[0].rinji_kumi[0][0] = 31;
    rinji_hensei.kumi[0].rinji_kumi[0][1] = 35;
    rinji_hensei.hozon[0].hozon_kazu = 1;
    rinji_hensei.hozon[0].hozon_butai[0].busyo = 35;
    rinji_hensei.hozon[0].hozon_butai[0].heisuu_kaisi = 500;
    Kassen_Butai_Hensei(0);
    EXPECT_EQ(Generals(0), (std::vector<int16_t>{31, 32}));
    EXPECT_EQ(Generals(1), (std::vector<int16_t>{41, 42}));
    // 2,000 at 90 to 100 per cent and the garrison of his castle at 80 to 90.
    const uint16_t s41 = kassen.side[1].butai[0].heisuu_kaisi;
    EXPECT_GE(s41, 1800 + 3200);
    EXPECT_LE(s41, 2000 + 3600);
    // Morale 0: computed in full, 900 to 1,000.
    EXPECT_GE(kassen.side[1].butai[1].heisuu_kaisi, 900);
    EXPECT_LE(kassen.side[1].butai[1].heisuu_kaisi, 1000);
    // The merged member's soldiers join his leader again.
    EXPECT_GE(kassen.side[0].butai[0].heisuu_kaisi, 900 + 500);
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kazu, 1);
}

// Removing a unit closes the gap and chooses the commanders again.
TEST_F(HenseiTest, RemovingAUnitClosesTheGap) {
    Fixture_Butai(0, 0, 31);
    Fixture_Butai(0, 1, 10);  // the head
    Fixture_Butai(0, 2, 32);
    Kassen_Soudaisyou_Sentei(0);
    EXPECT_EQ(kassen.soudaisyou_butai[0], 1);
    Kassen_Butai_Sakujo(0, 0);
    EXPECT_EQ(Generals(0), (std::vector<int16_t>{10, 32}));
    EXPECT_EQ(kassen.soudaisyou_butai[0], 0);
    EXPECT_EQ(kassen.side[0].butai[2].busyo, 32);  // the former last entry keeps its bytes
}

// The commander rules in order; side 0 leaves out generals lent to the player except by level.
TEST_F(HenseiTest, CommanderRules) {
    struct Unit {
        int16_t general;
        void (*set)(int16_t);
    };
    const auto none = [](int16_t) {};
    const auto heir = [](int16_t g) { Fixture_Heir(busho_table[g].house, g); };
    const auto flag = [](int16_t g) { busho_table[g].army_leader = 1; };
    const auto group = [](int16_t g) {
        Fixture_Group(static_cast<int16_t>(g), BUSHOG_LORD, busho_table[g].house, g);
        busho_table[g].group = g;
    };
    const auto karou = [](int16_t g) { busho_table[g].mibun = MIBUN_KAROU; };
    const auto lord = [](int16_t g) { siro_table[kTekiSiro].lord = g; };
    const auto level = [](int16_t g) { busho_table[g].rank = static_cast<uint8_t>(g % 10); };
    const auto lent = [](int16_t g) {
        engun_haken[kJike].generals[engun_haken[kJike].count++] = g;
        busho_table[g].army_leader = 1;
        busho_table[g].rank = 9;
    };
    const auto routed = [](int16_t g) {
        for (kassen_butai& u : kassen.side[1].butai) {
            if (u.busyo == g)
                u.haisou = 1;
        }
    };
    struct Case {
        const char* what;
        int side;
        std::vector<Unit> units;
        int expected;
    };
    const Case cases[] = {
        {"1 the head", 1, {{41, flag}, {20, none}}, 1},
        {"2 an heir", 1, {{41, flag}, {42, heir}}, 1},
        {"3 the commander flag", 1, {{41, karou}, {42, flag}}, 1},
        {"4 side 0: the group leader of the lowest id", 0, {{33, group}, {32, group}, {34, karou}}, 1},
        {"4 side 1: the first group leader", 1, {{43, group}, {42, group}, {44, karou}}, 0},
        {"5 a chief retainer", 1, {{41, lord}, {42, karou}}, 1},
        {"6 the lord of the battle castle", 1, {{41, level}, {42, lord}, {43, none}}, 1},
        {"7 the highest level", 1, {{41, level}, {43, level}, {45, level}}, 2},
        {"8 two units: the last", 1, {{41, none}, {42, none}}, 1},
        {"9 unit 0", 1, {{41, none}, {42, none}, {43, none}}, 0},
        {"a lent general does not lead side 0", 0, {{31, none}, {32, lent}, {33, flag}}, 2},
        {"but may by level", 0, {{31, none}, {32, lent}, {33, none}}, 1},
        {"a routed unit and the garrison never lead",
         1,
         {{41, routed}, {kKassenSyubihei, none}, {43, flag}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        for (size_t i = 0; i < c.units.size(); ++i) {
            Fixture_Butai(c.side, static_cast<int>(i), c.units[i].general);
            if (c.units[i].general != kKassenSyubihei)
                c.units[i].set(c.units[i].general);
        }
        Kassen_Soudaisyou_Sentei(c.side);
        EXPECT_EQ(kassen.soudaisyou_butai[c.side], c.expected);
        TearDown();
    }
}

// The second general: the highest intellect among units 1 on, unit 0 when none is above 0.
TEST_F(HenseiTest, SecondGeneralByIntellect) {
    Fixture_Butai(1, 0, 41);
    Fixture_Butai(1, 1, 42);
    Fixture_Butai(1, 2, 43);
    busho_table[41].strategy = 90;
    busho_table[42].strategy = 60;
    busho_table[43].strategy = 60;
    Kassen_Soudaisyou_Sentei(1);
    EXPECT_EQ(kassen.soudaisyou_butai[3], 1);
}

// The formed sides' commanders: a side formed empty keeps unit 0 and no general.
TEST_F(HenseiTest, AnEmptySideHasNoCommanderGeneral) {
    sys_joutai.battle_source = 2;
    kassen.sentou_tyuu = 1;
    kassen.tukejiro_sen = 1;
    Fixture_Gun(kJike, 0, kTekiSiro, kJikeSiro, {10, 31});
    Kassen_Butai_Hensei(0);
    EXPECT_EQ(kassen.soudaisyou_butai[1], 0);
    EXPECT_EQ(kassen.soudaisyou[1], -1);
    EXPECT_EQ(kassen.soudaisyou[0], 10);
    EXPECT_EQ(Kassen_SoudaisyouBusyo_Get(1), -1);
}

}  // namespace
