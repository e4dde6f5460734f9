// The fates of the generals of fallen units: the class by place, what each class passes on and
// clears, the order of the visits, and a fate applied once per unit.
#include "kassen_rules/busyo_unmei.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "data/busho_rules.h"
#include "support/koujousen_world.h"
#include "support/kousin_soak.h"

namespace {

class UnmeiTest : public KoujousenWorld {
protected:
    // Side 1's unit `unit` falls with its general.
    static kassen_butai& Fallen(int unit, int16_t general) {
        kassen_butai& b = Butai(1, unit, general);
        b.haisou = b.zenmetu = 1;
        return b;
    }
    static void Expect_Cleared(int16_t g) {
        const busho& b = busho_table[g];
        EXPECT_EQ(b.dead, 1);
        EXPECT_EQ(b.mibun, MIBUN_RONIN);
        EXPECT_EQ(b.house, -1);
        EXPECT_EQ(b.group, -1);
        EXPECT_EQ(b.residence, -1);
        EXPECT_EQ(b.serving_castle, -1);
        EXPECT_EQ(b.stationed_castle, -1);
        EXPECT_EQ(b.stationed, 0);
        EXPECT_EQ(b.attached_to, -1);
        for (int16_t y : b.attached)
            EXPECT_EQ(y, -1);
    }
};

// The class by the first test that holds: attached before head, then head, heir, group leader,
// member, senior general, captain, class byte 1, anyone else.
TEST_F(UnmeiTest, TheFateClassByPlace) {
    busho_table[kSemeTousyu].attached_to = 11;
    busho_table[kJousyu].mibun = MIBUN_SYUKUSYOU;
    busho_table[kTaisyou].mibun = MIBUN_SAMURAI;
    busho_table[kByouki].fixed_class = 1;
    busho_table[kByouki].mibun = MIBUN_KAROU;
    busho_table[kTyuuton].mibun = MIBUN_KAROU;
    const struct {
        int16_t general;
        uint8_t bunrui;
    } rows[] = {
        {kSemeTousyu, UNMEI_YORIKI},
        {kYoriki, UNMEI_YORIKI},
        {kMamoriTousyu, UNMEI_TOUSYU},
        {kYotugi, UNMEI_YOTUGI},
        {kGroupTousyu, UNMEI_GROUP_TOUSYU},
        {kGroupMember, UNMEI_GROUP_MEMBER},
        {kJousyu, UNMEI_SYUKUSYOU},
        {kTaisyou, UNMEI_SAMURAI},
        {kByouki, UNMEI_KAKU},
        {kTyuuton, UNMEI_SONOTA},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Busyo_UnmeiBunrui_Get(r.general), r.bunrui) << r.general;
}

// After each class routine the fallen general is dead with every post and tie cleared, and the
// castles he led passed on as his class says.
TEST_F(UnmeiTest, EveryRoutineClearsTheFallenAndPassesHisCastles) {
    struct Row {
        const char* what;
        int16_t general;
        int16_t new_lord;
        int8_t holder_code;
        bool releases;  // his attached generals' stationing ends
    };
    const Row rows[] = {
        {"heir: castles to the head, direct command", kYotugi, kMamoriTousyu, STANDING_TOUSYU, true},
        {"member of a house's group: the head", kGroupMember, kMamoriTousyu, STANDING_TOUSYU, true},
        {"senior general: the head", kJousyu, kMamoriTousyu, STANDING_TOUSYU, true},
        {"member of a group without house: its leader", kGroupMember, kGroupTousyu, -2, true},
        {"senior general without house or group: nobody", kJousyu, -1, -1, true},
        {"captain: castles not passed", kTaisyou, kTaisyou, 2, false},
        {"attached general", kYoriki, kYoriki, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Again();
        busho_table[kJousyu].mibun = MIBUN_SYUKUSYOU;
        busho_table[kTaisyou].mibun = MIBUN_SAMURAI;
        if (r.holder_code == -2) {
            busho_table[kGroupMember].house = -1;
            busho_table[kGroupTousyu].house = -1;
            bushog_table[kGroup].house = -1;
        }
        if (r.new_lord == -1)
            busho_table[kJousyu].house = -1;
        siro_table[3].lord = r.general;
        siro_table[3].holder_code = 2;
        if (r.general != kYoriki) {
            Fixture_Attach(r.general, 11);
            busho_table[11].attached_to = r.general;
        }
        busho_table[11].stationed = 1;
        Fallen(0, r.general);
        Kassen_Busyo_Unmei();
        Expect_Cleared(r.general);
        EXPECT_EQ(siro_table[3].lord, r.new_lord);
        EXPECT_EQ(siro_table[3].holder_code,
                  r.holder_code == -2 ? static_cast<int8_t>(Busyo_Mibun_Get(kGroupTousyu)) : r.holder_code);
        EXPECT_EQ(busho_table[11].attached_to, -1);
        EXPECT_EQ(busho_table[11].stationed, r.releases ? 0 : 1);
        for (int16_t h : daimyouk_table[kMamori].heirs)
            EXPECT_NE(h, r.general);
        for (int16_t y : busho_table[kTaisyou].attached)
            EXPECT_NE(y, r.general);
    }
}

// A fallen group leader: the group chooses its next leader and loses loyalty, his attached
// generals go to his house's main castle; a group left without anybody gives his castles to the
// house head, out of the group.
TEST_F(UnmeiTest, AFallenGroupLeader) {
    bushog& g = bushog_table[kGroup];
    g.main_castle = 4;
    g.loyalty = 50;
    g.loyalty_ceiling = 3;
    siro_table[4].lord = kGroupTousyu;
    Fixture_Attach(kGroupTousyu, 11);
    busho_table[11].attached_to = kGroupTousyu;
    Fallen(0, kGroupTousyu);
    Kassen_Busyo_Unmei();
    Expect_Cleared(kGroupTousyu);
    EXPECT_EQ(g.leader, kGroupMember);
    EXPECT_EQ(g.loyalty, 40);
    EXPECT_EQ(g.loyalty_ceiling, 0);
    EXPECT_EQ(busho_table[11].serving_castle, 3);
    EXPECT_EQ(busho_table[11].attached_to, -1);

    Again();
    bushog_table[kGroup].main_castle = 4;
    bushog_table[kGroup].members[0] = -1;
    busho_table[kGroupMember].group = -1;
    siro_table[4].lord = kGroupTousyu;
    Fallen(0, kGroupTousyu);
    Kassen_Busyo_Unmei();
    EXPECT_EQ(bushog_table[kGroup].leader, -1);
    EXPECT_EQ(siro_table[4].lord, kMamoriTousyu);
    EXPECT_EQ(siro_table[4].group, -1);
}

// A member leaves his group's slots, those behind him closing up; an attached general leaves his
// superior's, the others keeping their order.
TEST_F(UnmeiTest, ListsCloseUpBehindTheFallen) {
    bushog& g = bushog_table[kGroup];
    const int16_t members[8] = {11, 12, 13, kGroupMember, 14, 15, 16, 17};
    for (int i = 0; i < 8; ++i) {
        g.members[i] = members[i];
        Fixture_General(members[i], kMamori, kGroup);
    }
    busho& t = busho_table[kTaisyou];
    const int16_t followers[5] = {3, 4, kYoriki, 5, 6};
    std::fill(std::begin(t.attached), std::end(t.attached), int16_t{-1});
    for (int i = 0; i < 5; ++i) {
        t.attached[i] = followers[i];
        busho_table[followers[i]].attached_to = kTaisyou;
    }
    Fallen(0, kGroupMember);
    Fallen(1, kYoriki);
    Kassen_Busyo_Unmei();
    const int16_t members_after[8] = {11, 12, 13, 14, 15, 16, 17, -1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.members[i], members_after[i]) << i;
    const int16_t followers_after[5] = {3, 4, 5, 6, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.attached[i], followers_after[i]) << i;
}

// A governor loses every province before his class routine; a garrison unit has no fate; a head
// keeps his provinces for his successor.
TEST_F(UnmeiTest, AFallenGovernorLosesHisProvinces) {
    busho_table[kTaisyou].mibun = MIBUN_SAMURAI;
    kuni_table[3].governor = kTaisyou;
    kuni_table[4].governor = kTaisyou;
    kuni_table[5].governor = kMamoriTousyu;
    Fallen(0, kTaisyou);
    Fallen(1, kKassenSyubihei);
    busho_table[kTaisyou].dead = 1;  // killed in the fight: marked before the fates
    Kassen_Busyo_Unmei();
    EXPECT_EQ(kuni_table[3].governor, -1);
    EXPECT_EQ(kuni_table[4].governor, -1);
    EXPECT_EQ(kuni_table[5].governor, kMamoriTousyu);
    Expect_Cleared(kTaisyou);
}

// A fallen head is followed in his own house: by the first active heir, or, with nobody to follow
// him, he stays its head, dead. An allied head falling on the commander's side leaves the
// commander's house alone.
TEST_F(UnmeiTest, AFallenHeadIsFollowedInHisOwnHouse) {
    Fallen(0, kMamoriTousyu);
    Kassen_Busyo_Unmei();
    EXPECT_EQ(busho_table[kMamoriTousyu].dead, 1);
    EXPECT_EQ(daimyouk_table[kMamori].head, kYotugi);

    Again();
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (g != kMamoriTousyu && busho_table[g].house == kMamori)
            busho_table[g].house = 5;
    }
    std::fill(std::begin(daimyouk_table[kMamori].heirs), std::end(daimyouk_table[kMamori].heirs),
              int16_t{-1});
    Fallen(0, kMamoriTousyu);
    Kassen_Busyo_Unmei();
    EXPECT_EQ(daimyouk_table[kMamori].head, kMamoriTousyu);
    EXPECT_EQ(busho_table[kMamoriTousyu].dead, 1);

    Again();
    kassen.soudaisyou[0] = kSemeTousyu;
    Butai(0, 0, kSemeTousyu);
    kassen_butai& ally = Butai(0, 1, kMamoriTousyu);
    ally.haisou = ally.zenmetu = 1;
    Kassen_Busyo_Unmei();
    EXPECT_EQ(daimyouk_table[kSeme].head, kSemeTousyu);
    EXPECT_EQ(busho_table[kSemeTousyu].dead, 0);
    EXPECT_EQ(daimyouk_table[kMamori].head, kYotugi);
}

// The units of a side are visited from the first with the weather byte 0, from the last with 1: a
// head before his first heir makes that heir head first (and he falls as head, keeping his house);
// the heir before the head falls as an heir.
TEST_F(UnmeiTest, TheVisitOrderFollowsTheWeatherByte) {
    for (int8_t order : {0, 1}) {
        SCOPED_TRACE(order);
        Again();
        kassen.tenkou_ransuu = order;
        Fallen(0, kMamoriTousyu);
        Fallen(1, kYotugi);
        Kassen_Busyo_Unmei();
        EXPECT_EQ(daimyouk_table[kMamori].head, kYotugi2);
        EXPECT_EQ(busho_table[kYotugi].house, order == 0 ? kMamori : -1);
    }
}

// A fate is applied once per unit and battle: another pass, or the field battle's call for the same
// unit, changes no byte.
TEST_F(UnmeiTest, ASecondPassChangesNothing) {
    busho_table[kJousyu].mibun = MIBUN_SYUKUSYOU;
    siro_table[kSiro].lord = kJousyu;
    Fallen(0, kMamoriTousyu);
    Fallen(1, kJousyu);
    Fallen(2, kGroupTousyu);
    Kassen_Busyo_Unmei();
    SoakSnapshot before;
    before.Take();
    Kassen_Busyo_Unmei();
    Yasen_Busyo_Unmei(0, 1);
    SoakSnapshot after;
    after.Take();
    EXPECT_EQ(before.Difference(after), "");
}

}  // namespace
