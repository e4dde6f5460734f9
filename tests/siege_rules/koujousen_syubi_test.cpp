// The defenders formed from the castle, the participants list, the garrison unit, the ordering of
// a side and the relief candidates.
#include "siege_rules/koujousen_syubi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/koujousen.h"
#include "core/kuni.h"
#include "kassen_rules/kassen_engun.h"
#include "support/koujousen_world.h"

namespace {

// SyubiTest adds nothing to KoujousenWorld; every case below builds its world through the shared
// fixture helpers.
class SyubiTest : public KoujousenWorld {};

// Busyo lists the generals of the first butai_kazu units of a side in slot order, so each
// comparison checks both who was formed and the order of the slots.
std::vector<int16_t> Busyo(int side) {
    std::vector<int16_t> v;
    for (int i = 0; i < kassen.butai_kazu[side]; ++i)
        v.push_back(kassen.side[side].butai[i].busyo);
    return v;
}

// The mode picks the side that receives the defenders: modes 0 and 2 fill side 1 and mode 1 fills
// side 0. Only mode 2 adds kByouki to the units and to the participants and marks him engaged.
// kYoriki and kTyuuton join the participants in every mode without leading a unit, so their
// sankasya_butai flag must be 0.
TEST_F(SyubiTest, DefendersAndParticipantsOfTheCastle) {
    struct Case {
        uint8_t mode;
        int side;
        std::vector<int16_t> units;
    };
    const Case cases[] = {
        {0, 1, {kYotugi, kTaisyou, kJousyu}},
        {1, 0, {kYotugi, kTaisyou, kJousyu}},
        {2, 1, {kYotugi, kByouki, kTaisyou, kJousyu}},
    };
    for (const Case& c : cases) {
        // Again() runs before each mode because the engaged flags and participant list checked
        // below are written by the previous mode.
        Again();
        Koujousen_Syubigun_Hensei(c.mode);
        EXPECT_EQ(Busyo(c.side), c.units) << int{c.mode};
        std::vector<int16_t> want = {kYotugi, kYoriki, kTaisyou, kJousyu, kTyuuton};
        if (c.mode == 2)
            want.push_back(kByouki);
        std::vector<int16_t> got(kassen_sankasya.sankasya_busyo,
                                 kassen_sankasya.sankasya_busyo + kassen_sankasya.sankasya_kazu);
        // The participants are compared as sorted sets because their order is checked separately,
        // through the class key further down.
        std::sort(want.begin(), want.end());
        std::vector<int16_t> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, want) << int{c.mode};
        for (int i = 0; i < kassen_sankasya.sankasya_kazu; ++i) {
            const int16_t g = kassen_sankasya.sankasya_busyo[i];
            EXPECT_EQ(busho_table[g].engaged, 1) << g;
            const bool unit = std::find(c.units.begin(), c.units.end(), g) != c.units.end();
            EXPECT_EQ(kassen_sankasya.sankasya_butai[i], unit ? 1 : 0) << g;
            if (i > 0) {
                // The key keeps classes 1 to 24 and turns anything else into 255, so the list must
                // rise by class with unclassed entries last. For example, 3, 7, 0 passes as 3, 7,
                // 255, but 0, 3 fails as 255, 3.
                auto key = [](uint8_t b) { return b >= 1 && b <= 24 ? b : 255; };
                EXPECT_LE(key(kassen_sankasya.sankasya_bunrui[i - 1]),
                          key(kassen_sankasya.sankasya_bunrui[i]));
            }
        }
        EXPECT_EQ(busho_table[kByouki].engaged, c.mode == 2 ? 1 : 0);
    }
}

// Generals 40 to 50 and the lord 60 make twelve residents, exactly a full side. Side 1 (mode 0)
// expects 48 in the last slot, while side 0 (mode 1) expects the lord 60 there.
TEST_F(SyubiTest, FullCastleTakesTwelveAndTheLordReplacesTheLastOnSideZeroOnly) {
    for (int16_t g = 40; g <= 50; ++g)
        Fixture_General(g, kMamori).residence = kSiro;
    Fixture_General(60, kMamori).residence = kSiro;
    siro_table[kSiro].lord = 60;
    for (const int side : {0, 1}) {
        // Only Kassen_Clear runs between the two sides, so the residents set up above stay for
        // both formations.
        Kassen_Clear();
        Koujousen_Syubigun_Hensei(side == 0 ? 1 : 0);
        ASSERT_EQ(kassen.butai_kazu[side], 12);
        EXPECT_EQ(kassen.side[side].butai[11].busyo, side == 0 ? 60 : 48);
    }
}

TEST_F(SyubiTest, GarrisonUnit) {
    struct Case {
        const char* what;
        bool generals;
        // The expected soldiers are the level of castle 1, the unit's moto_siro or mokuteki_siro,
        // times 100: level 5 gives 500, and level 0 gives 10 rather than 0. With a fort, its level
        // 7 gives 700 and the name switches to the fort suffix.
        uint8_t fort;  // 0: at the castle
        uint8_t moto_level;
        uint8_t quality;
        const char* name;
        uint16_t soldiers;
        uint8_t siki;
    };
    const Case cases[] = {
        {"level 5", true, 0, 5, 30, "岐阜城守備兵", 500, 42},
        {"a castle at level 0", true, 0, 0, 30, "岐阜城守備兵", 10, 42},
        {"a fort at 7", true, 7, 5, 30, "付城守備兵", 700, 42},
        {"morale held at 255", true, 0, 5, 250, "岐阜城守備兵", 500, 255},
        {"no general: the garrison commands", false, 0, 5, 30, "岐阜城守備兵", 500, 42},
    };
    for (const Case& c : cases) {
        Again();
        // The castle name is copied as four raw bytes, and the expected garrison name is that name
        // followed by the suffix, read up to the first zero within 16 bytes.
        std::memcpy(siro_table[kSiro].name, "岐阜", 4);
        kuni_table[3].recruit_quality = c.quality;
        siro_table[kSiro].siege_fort_level = c.fort;
        kassen.tukejiro_sen = c.fort != 0 ? 1 : 0;
        Butai(0, 0, 11);
        siro_table[1].level = c.moto_level;
        if (c.generals)
            Butai(1, 0, kTaisyou).moto_siro = 1;
        else
            kassen.side[0].butai[0].mokuteki_siro = 1;
        {
            // The draws are scoped so that the script ends before the assertions, and the ability
            // checks at index 0 (60) and index 2 (20) hold only under these three draws.
            ScriptedDraws draws({30, 20, 10});
            Koujousen_Syubihei_Hensei();
        }
        // With a general on side 1, the garrison is appended after his unit in slot 1. Without
        // one, it becomes the only unit and also the commander (soudaisyou).
        const int n = c.generals ? 2 : 1;
        ASSERT_EQ(kassen.butai_kazu[1], n) << c.what;
        const kassen_butai& g = kassen.side[1].butai[n - 1];
        EXPECT_EQ(g.busyo, kKassenSyubihei) << c.what;
        EXPECT_EQ(g.heisuu, c.soldiers) << c.what;
        EXPECT_EQ(g.sentou_heisuu, c.soldiers) << c.what;
        EXPECT_EQ(g.siki, c.siki) << c.what;
        EXPECT_EQ(std::string(kassen.syubihei_mei, strnlen(kassen.syubihei_mei, 16)), c.name) << c.what;
        EXPECT_EQ(kassen.syubihei_nouryoku[0], 60);
        EXPECT_EQ(kassen.syubihei_nouryoku[2], 20);
        EXPECT_EQ(kassen.soudaisyou[1], c.generals ? -1 : kKassenSyubihei) << c.what;
    }
}

// The side is kind % 2. Kinds 0 and 1 keep only the usable units. Kinds 2 and 3 keep all four,
// raise the routed unit from 5 to 10 soldiers and clear its haisou, but leave the fallen unit
// routed. Kinds 4 and 5 also drop general 4's unit, which has exactly 10 soldiers.
TEST_F(SyubiTest, OrderingKinds) {
    struct Case {
        uint8_t kind;
        std::vector<int16_t> want;
        uint16_t back_soldiers;  // soldiers of the routed unit brought back (kinds 2, 3)
    };
    // Units: 0 usable, 1 routed at 5 soldiers, 2 fallen, 3 usable at exactly 10.
    const Case cases[] = {
        {0, {1, 4}, 0},        {1, {1, 4}, 0}, {2, {1, 2, 3, 4}, 10},
        {3, {1, 2, 3, 4}, 10}, {4, {1}, 0},    {5, {1}, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        const int side = c.kind % 2;
        Butai(side, 0, 1);
        Butai(side, 1, 2, 5).haisou = 1;
        kassen_butai& z = Butai(side, 2, 3);
        z.haisou = z.zenmetu = 1;
        Butai(side, 3, 4, 10);
        Koujousen_Butai_Seiretsu(c.kind);
        EXPECT_EQ(Busyo(side), c.want) << int{c.kind};
        if (c.back_soldiers != 0) {
            EXPECT_EQ(kassen.side[side].butai[1].haisou, 0);
            EXPECT_EQ(kassen.side[side].butai[1].heisuu, 10);
            EXPECT_EQ(kassen.side[side].butai[2].haisou, 1) << "the fallen stay out";
        }
    }
    // Thirteen units on side 0 go in over the twelve-slot limit. Kind 0 must cut the side back to
    // 12.
    Kassen_Clear();
    for (int i = 0; i < 13; ++i)
        Butai(0, i, static_cast<int16_t>(i));
    Koujousen_Butai_Seiretsu(0);
    EXPECT_EQ(kassen.butai_kazu[0], 12) << "kind 0 cuts side 0 to 12";
}

// The head's cap is 150 and general 11's is 100, from his residence castle within his house. The
// head's 5000 soldiers fight as (60 + 150) × 10 = 2100. The temporary unit in slot 2 folds back
// into slot 1 (rinji_modori): starting soldiers 300 + 700, current 300 + 600. The side shrinks to
// two units, and rinji_butai resets to -1.
TEST_F(SyubiTest, FightingCapsAndTheTemporaryUnitsReturn) {
    Butai(0, 0, kSemeTousyu, 5000);  // a head: 150
    Butai(0, 1, 11, 300);            // residence castle in his house: 100, soldiers below the cap
    kassen_butai& r = Butai(0, 2, 12, 700);
    r.heisuu = 600;
    kassen.rinji_butai[0] = 2;
    kassen.rinji_modori[0] = 1;
    Butai(1, 0, kTaisyou, 5000);
    {
        ScriptedDraws draws({0, 0, 0});
        Koujousen_Syubihei_Hensei();
    }
    EXPECT_EQ(kassen.rinji_butai[0], -1);
    ASSERT_EQ(kassen.butai_kazu[0], 2);
    EXPECT_EQ(kassen.side[0].butai[0].sentou_heisuu, (60 + 150) * 10);
    EXPECT_EQ(kassen.side[0].butai[1].heisuu_kaisi, 300 + 700);
    EXPECT_EQ(kassen.side[0].butai[1].heisuu, 300 + 600);
    EXPECT_EQ(kassen.side[0].butai[1].sentou_jougen, 300)
        << "below its cap the unit keeps its fighting soldiers";
}

// With side 0 asked, heisuu_goukei[1] holds side 0's total, 1234 + 66 = 1300, and heisuu_goukei[0]
// stays 0 even though side 1 has 500.
TEST_F(SyubiTest, ReliefCandidates) {
    Butai(0, 0, 11, 1234);
    Butai(0, 1, 12, 66);
    Butai(1, 0, 21, 500);
    Kassen_EngunKouho_List(0);
    EXPECT_EQ(kassen.heisuu_goukei[1], 1300u);
    EXPECT_EQ(kassen.heisuu_goukei[0], 0u);

    // The player (house 2) defends castle 2; castles 3 and 4 are his neighbours.
    Kassen_Clear();
    // With the player defending, the candidates must include the house head and the outside
    // group's head and member. They must exclude the commander already leading a unit, list no
    // general twice, and add relief soldiers to heisuu_goukei[1], while heisuu_goukei[0] takes
    // side 1's 900.
    sys_joutai.player_house = kMamori;
    kassen.sikou_kougeki = 1;
    Butai(0, 0, kTaisyou, 800);
    kassen.soudaisyou[0] = kTaisyou;
    Butai(1, 0, 11, 900);
    Kassen_EngunKouho_List(1);
    std::vector<int16_t> list(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu);
    for (const int16_t g : {kMamoriTousyu, kGroupTousyu, kGroupMember})
        EXPECT_NE(std::find(list.begin(), list.end(), g), list.end()) << g;
    EXPECT_EQ(std::find(list.begin(), list.end(), kTaisyou), list.end()) << "he leads a unit";
    std::vector<int16_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "nobody twice";
    EXPECT_GT(kassen.heisuu_goukei[1], 0u);
    EXPECT_EQ(kassen.heisuu_goukei[0], 900u);

    Kassen_Clear();
    Butai(0, 0, kTaisyou, 800);
    kassen.soudaisyou[0] = kTaisyou;
    // With the defending house's money at 0, no relief candidate is listed at all.
    daimyouk_table[kMamori].money = 0;
    Kassen_EngunKouho_List(1);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0) << "the house cannot pay";
}

}  // namespace
