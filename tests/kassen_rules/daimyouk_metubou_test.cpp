// A house whose head has nowhere to go is wound up.
#include "kassen_rules/daimyouk_metubou.h"

#include <gtest/gtest.h>

#include "support/koujousen_world.h"

namespace {

class MetubouTest : public KoujousenWorld {
protected:
    static constexpr int16_t kInside = 9;  // a group serving the house without castles
    static constexpr int16_t kInsideLeader = 40;
    static constexpr int16_t kInsideMember = 41;
    static constexpr int16_t kSyukusyou = 42;    // senior general, lord of castle 5
    static constexpr int16_t kTeate = 43;        // attached to the head, no castle
    static constexpr int16_t kTeateJousyu = 44;  // attached to the head, lord of castle 6
    static constexpr int16_t kMuen = 12;         // of the attacking house, no castle at all

    void SetUp() override {
        KoujousenWorld::SetUp();
        Fixture_House(3, -1, -1);
        Fixture_House(4, -1, -1);
        Fixture_House(5, -1, -1);
        Fixture_Kankei(kMamori, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(kMamori, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(kMamori, 5, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
        Fixture_Kankei(kMamori, kSeme, KANKEI_FUSEN, KANKEI_FUSEN);
        daimyouk_table[kMamori].standing = 2;
        siro_table[3].holder_code = 6;
        siro_table[4].holder_code = 4;
        Fixture_GroupSlot(kGroup, kMamori, BUSHOG_KANKEI_SERVED, 9);
        Fixture_Group(kInside, BUSHOG_INSIDE, kMamori, kInsideLeader);
        Fixture_GroupSlot(kInside, kMamori, BUSHOG_KANKEI_SERVED, 9);
        Fixture_General(kInsideLeader, kMamori, kInside).residence = 3;
        Fixture_General(kInsideMember, kMamori, kInside).residence = 3;
        Fixture_Member(kInside, kInsideMember);
        Fixture_General(kSyukusyou, kMamori, BUSHOG_NONE, MIBUN_SYUKUSYOU).residence = 5;
        siro_table[5].house = kMamori;
        siro_table[5].group = -1;
        siro_table[5].lord = kSyukusyou;
        Fixture_General(kTeate, kMamori);
        Fixture_General(kTeateJousyu, kMamori).residence = 6;
        siro_table[6].house = kMamori;
        siro_table[6].lord = kTeateJousyu;
        for (const int16_t g : {kTeate, kTeateJousyu}) {
            Fixture_Attach(kMamoriTousyu, g);
            busho_table[g].attached_to = kMamoriTousyu;
        }
        for (int16_t g = 40; g <= 44; ++g) {
            busho_table[g].rank = 2;
            busho_table[g].allegiance_house = -1;
            busho_table[g].allegiance_group = -1;
            busho_table[g].related_general = -1;
            busho_table[g].attached_to = busho_table[g].attached_to == kMamoriTousyu ? kMamoriTousyu : -1;
        }
        busho_table[kMamoriTousyu].rank = 4;
        busho_table[kMamoriTousyu].wait_count = 9;
        busho_table[kMuen].residence = -1;
        siro_table[0].lord = kSemeTousyu;
    }
};

TEST_F(MetubouTest, TheHouseFallsApart) {
    Daimyouk_Metubou_Run(0, kMamori, kMamoriTousyu, kSiro);
    const daimyouk& d = daimyouk_table[kMamori];
    // Castles released, but the lost one.
    EXPECT_EQ(siro_table[kSiro].house, kMamori);
    EXPECT_EQ(siro_table[3].house, -1);
    EXPECT_EQ(siro_table[3].holder_code, 8);
    EXPECT_EQ(siro_table[4].house, -1);
    EXPECT_EQ(siro_table[4].holder_code, 5);
    // Diplomacy: war and sworn enmity stay, the rest ends on both sides.
    EXPECT_EQ(d.kankei[3].kind, KANKEI_KOUSEN);
    EXPECT_EQ(d.kankei[5].kind, KANKEI_SYUKUTEKI);
    EXPECT_EQ(d.kankei[4].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[4].kankei[kMamori].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[kSeme].kankei[kMamori].kind, KANKEI_NASI);
    EXPECT_EQ(d.standing, 0);
    EXPECT_GE(d.fall_count, 6);
    EXPECT_LE(d.fall_count, 20);
    // The group holding a castle goes its own way as a local clan.
    EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[kGroup].house, -1);
    EXPECT_EQ(busho_table[kGroupMember].house, -1);
    EXPECT_EQ(busho_table[kGroupMember].absent, 0);
    // The group serving without castles dissolves; its generals leave the map.
    EXPECT_EQ(bushog_table[kInside].state, BUSHOG_UNUSED);
    for (const int16_t g : {kInsideLeader, kInsideMember}) {
        const busho& b = busho_table[g];
        EXPECT_EQ(b.absent, 1) << g;
        EXPECT_EQ(b.house, -1) << g;
        EXPECT_EQ(b.group, -1) << g;
        EXPECT_EQ(b.stipend, 2000) << g;
        EXPECT_GE(b.wait_count, 1) << g;
        EXPECT_LE(b.wait_count, 6) << g;
    }
    EXPECT_EQ(busho_table[kInsideLeader].wait_count, bushog_table[kInside].wait_count2);
    // The senior general keeps his castle on his own.
    EXPECT_EQ(busho_table[kSyukusyou].house, -1);
    EXPECT_EQ(busho_table[kSyukusyou].absent, 0);
    EXPECT_EQ(siro_table[5].house, -1);
    EXPECT_EQ(siro_table[5].holder_code, 7);
    EXPECT_EQ(siro_table[5].lord, kSyukusyou);
    // Attached to the head: without a castle he leaves; with one he is only released.
    EXPECT_EQ(busho_table[kTeate].absent, 1);
    EXPECT_EQ(busho_table[kTeate].house, -1);
    EXPECT_EQ(busho_table[kTeateJousyu].absent, 0);
    EXPECT_EQ(busho_table[kTeateJousyu].attached_to, -1);
    EXPECT_EQ(siro_table[6].lord, kTeateJousyu);
    // The head leaves the map; his wait is not set.
    const busho& h = busho_table[kMamoriTousyu];
    EXPECT_EQ(h.absent, 1);
    EXPECT_EQ(h.house, -1);
    EXPECT_EQ(h.mibun, MIBUN_RONIN);
    EXPECT_EQ(h.stipend, 4000);
    EXPECT_EQ(h.wait_count, 9);
    // The record stands, head and all, until the update phase's fallen-house step marks it extinct.
    EXPECT_EQ(d.head, kMamoriTousyu);
    EXPECT_EQ(d.extinct, 0);
    // Kept: the castle-less pass covers the whole table, the attacking house included.
    EXPECT_EQ(busho_table[kMuen].absent, 1);
    EXPECT_EQ(busho_table[kSemeTousyu].absent, 0);
}

TEST_F(MetubouTest, RuinedShogunHouseIsAtWarWithTheAttacker) {
    Fixture_House(100, 30, -1);
    Fixture_General(30, 100);
    Fixture_Kankei(100, kSeme, KANKEI_DOUMEI, KANKEI_DOUMEI);
    kassen.bougyo_ke = 100;
    Daimyouk_Metubou_Run(0, 100, 30, kSiro);
    EXPECT_EQ(daimyouk_table[100].kankei[kSeme].kind, KANKEI_KOUSEN);
    EXPECT_EQ(daimyouk_table[kSeme].kankei[100].kind, KANKEI_KOUSEN);
}

TEST_F(MetubouTest, ReleaseKeepsOtherHoldersCodes) {
    siro_table[3].holder_code = 2;
    Daimyouk_Siro_Release(kMamori, kSiro);
    EXPECT_EQ(siro_table[3].house, -1);
    EXPECT_EQ(siro_table[3].holder_code, 2);
    EXPECT_EQ(siro_table[kSiro].house, kMamori);
    EXPECT_EQ(siro_table[0].house, kSeme);
}

}  // namespace
