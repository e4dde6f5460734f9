// The candidate tests of a house restoration: the qualifying remnant groups and ruined houses, the
// castles a restored house may rise on, and the claim and chance filters, as a table of edge cases.
#include "update_rules/oie_saikou_kouho.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/id_list_types.h"
#include "core/kousin_sinkou.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

class OieSaikouKouho : public ::testing::Test {
protected:
    static constexpr int16_t kCastle = 20;
    static constexpr int8_t kHouse = 5;   // the ruined house
    static constexpr int16_t kGroup = 7;  // a remnant group

    void SetUp() override {
        Fixture_World_Reset();
        Kousin_Sinkou_StartValues_Set();
        Fixture_Province(2, 20, 30);
        Fixture_House(1, 1, 29);
        for (int16_t c = 20; c < 30; ++c)
            Fixture_Castle(c, 2, 1);
        plat::rand_seed(3);
    }
    // Castle 20 of the house's former holding with the stability and claim.
    static void Claim(uint8_t stability, int16_t claim) {
        siro& s = siro_table[kCastle];
        s.support = stability;
        s.former_countdown = claim;
        s.former_house = kHouse;
    }
    // A general of house 1 standing at castle 20 with the soldiers and the ability total given.
    static void Stander(int16_t id, uint16_t soldiers, uint8_t total) {
        busho& b = Fixture_General(id, 1);
        b.residence = kCastle;
        b.soldiers = soldiers;
        b.valour = b.leadership = b.strategy = 0;
        b.politics = total;
    }
    static std::array<int16_t, SIRO_LIST_MAX> Castles(std::initializer_list<int16_t> ids) {
        std::array<int16_t, SIRO_LIST_MAX> list;
        list.fill(SIRO_NONE);
        int i = 0;
        for (int16_t c : ids)
            list[i++] = c;
        return list;
    }
};

TEST_F(OieSaikouKouho, ClaimAndChanceFilters) {
    struct Case {
        const char* name;
        uint8_t stability;
        int16_t claim;
        bool standers;  // two generals of 300 soldiers and ability total 150 stand there
        bool claim_keeps;
        int chance_keeps;  // of 20 seeds
        int chance_draws;
    } cases[] = {
        {"40 + 90 is not below 60; generals stand there", 40, 60, true, false, 0, 0},
        {"empty, 40 against 60: chance 200", 40, 60, false, true, 20, 1},
        {"empty, 40 against 20: chance 0", 40, 20, false, false, 0, 1},
        {"empty, stability 0", 0, 60, false, true, 0, 1},
        {"empty, 40 against 40: chance 100", 40, 40, false, false, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Claim(c.stability, c.claim);
        if (c.standers) {
            Stander(100, 300, 150);
            Stander(101, 300, 150);
        }
        const auto list = Castles({kCastle, 21});
        std::array<int16_t, SIRO_LIST_MAX> out;
        EXPECT_EQ(OieSaikou_SiroKouho_List(kHouse, out, list, SAIKOU_KIND_DAIMYOUK), c.claim_keeps ? 1 : 0);
        int kept = 0;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            plat::rand_seed(seed);
            const uint32_t before = plat::rand_state();
            kept += OieSaikou_SiroKakuritu_List(kHouse, out, list, SAIKOU_KIND_DAIMYOUK);
            EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), c.chance_draws);
        }
        EXPECT_EQ(kept, c.chance_keeps);
        TearDown();
    }
}

TEST_F(OieSaikouKouho, TheKeyAndTheKindChooseTheCastles) {
    Claim(0, 60);
    siro_table[21].former_group = kGroup;
    siro_table[21].former_countdown = 60;
    const auto list = Castles({kCastle, 21, 22});
    std::array<int16_t, SIRO_LIST_MAX> out;
    ASSERT_EQ(OieSaikou_SiroKouho_List(kGroup, out, list, SAIKOU_KIND_BUSHOG), 1);
    EXPECT_EQ(out[0], 21);
    EXPECT_EQ(out[1], SIRO_NONE);
    EXPECT_EQ(OieSaikou_SiroKouho_List(kHouse, out, list, 1), 0);
    const uint32_t before = plat::rand_state();
    EXPECT_EQ(OieSaikou_SiroKakuritu_List(kHouse, out, list, 3), 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
}

TEST_F(OieSaikouKouho, RuinedHousesNeedALivingAbsentHeir) {
    struct Case {
        const char* name;
        bool dead;
        bool on_list;
        uint8_t countdown;
        bool listed;
    } cases[] = {
        {"a living absent heir", false, true, 0, true},
        {"its only absent heir died", true, true, 0, false},
        {"not castle-less", false, false, 0, false},
        {"counting down", false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Fixture_House(kHouse, BUSHO_NONE, SIRO_NONE).fall_count = c.countdown;
        busho& heir = Fixture_General(50, DAIMYOUK_NONE);
        heir.absent = 1;
        heir.dead = c.dead ? 1 : 0;
        Fixture_Heir(kHouse, 50);
        if (c.on_list)
            kousin_sinkou.siro_nasi_list[0] = kHouse;
        std::array<uint8_t, DAIMYOUK_LIST_MAX> out;
        EXPECT_EQ(OieSaikou_Daimyouk_List(100, out), c.listed ? 1 : 0);
        EXPECT_EQ(out[0], c.listed ? kHouse : LIST8_AKI);
        TearDown();
    }
}

TEST_F(OieSaikouKouho, OneDrawPerQualifyingGroup) {
    // Groups 7, 8 and 9 qualify; 10 has only a present member, 11 counts down.
    for (int16_t g = 7; g <= 11; ++g) {
        Fixture_Group(g, BUSHOG_HOUSE, DAIMYOUK_NONE, static_cast<int16_t>(100 + g));
        busho& m = Fixture_General(static_cast<int16_t>(100 + g), DAIMYOUK_NONE, g);
        m.absent = g == 10 ? 0 : 1;
    }
    bushog_table[11].wait_count = 2;
    std::array<int16_t, BUSHOG_LIST_MAX> out;
    uint32_t before = plat::rand_state();
    EXPECT_EQ(OieSaikou_BushoG_List(100, out), 3);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    EXPECT_EQ(out[2], 9);
    EXPECT_EQ(out[3], BUSHOG_NONE);
    before = plat::rand_state();
    OieSaikou_BushoG_List(50, out);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 3);
}

TEST_F(OieSaikouKouho, RestorationCastles) {
    // Castle 29 is house 1's main castle; 21 belongs to the temple sect; 22 is free passage; 23 is
    // the main castle of a lord group (state 2) and 24 of a remnant group (state 5); 25 is held by a
    // local clan with no owner; 26 has neither owner nor group; 27 is the main castle of an extinct
    // house.
    siro_table[21].house = DAIMYOUK_JISYA;
    siro_table[22].abandoned = 1;
    Fixture_RulingGroup(30, BUSHOG_LORD, 1, 130, 23, STANDING_SYUKUSYOU);
    Fixture_Group(31, BUSHOG_HOUSE, DAIMYOUK_NONE, 131).main_castle = 24;
    Fixture_RulingGroup(32, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 132, 35, STANDING_GOUZOKU);
    Fixture_Castle(25, 2, DAIMYOUK_NONE, BUSHO_NONE, 32);
    Fixture_Castle(26, 2, DAIMYOUK_NONE);
    daimyouk_table[8].main_castle = 27;
    std::array<int16_t, SIRO_LIST_MAX> out;
    const int16_t n = OieSaikou_Siro_List(out);
    std::string listed;
    for (int i = 0; i < n; ++i)
        listed += std::to_string(out[i]) + " ";
    EXPECT_EQ(listed, "20 24 25 27 28 ");
}

}  // namespace
