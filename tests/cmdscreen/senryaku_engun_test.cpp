// The player's request for reinforcements: the houses worth asking by province and by house, and
// the request with its draw, its cost and its mark.
#include "cmdscreen_rules/senryaku_engun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "cmdscreen_rules/senryaku_busyo.h"
#include "commands/sikou_engun.h"
#include "platform/random.h"
#include "senryaku_world.h"

namespace {

using namespace senryaku_world;

constexpr int8_t B = 4;  // a second friend, whose main castle 8 also lies in province 2

std::vector<int> Kuni_List() {
    return {siji_sagyou.province_list, siji_sagyou.province_list + siji_sagyou.province_count};
}
// busyo_list and busyo_kazu hold houses here, filed by Senryaku_EngunDaimyouList_Make, which is
// why the expected lists name A and B.
std::vector<int> Ie_List() {
    return {siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu};
}

// A's general 31 at its main castle 7 and B's general 41 at castle 8, both with 600 soldiers and a
// road to our main castle 0.
class SenryakuEngun : public SenryakuWorld {
protected:
    void SetUp() override {
        SenryakuWorld::SetUp();
        Fixture_House(B, 40, 8);
        Fixture_Castle(8, 2, B);
        At(Fixture_General(40, B, BUSHOG_NONE, MIBUN_TOUSYU), 8);
        Fixture_Kankei(H, B, KANKEI_SINJUU, KANKEI_SYUSUJI);
        Man(31, A, 7, 600);
        Man(41, B, 8, 600);
        Road(7, 0, 2);
        Road(8, 0, 2);
    }
    // Makes the province the only row and picks it, as the screen would after the player chooses a
    // province, then builds the house list for it.
    static void Ie_Of(int8_t province) {
        siji_sagyou.province_list[0] = province;
        siji_sagyou.province_count = 1;
        siji_sagyou.chosen_province = 0;
        Senryaku_EngunDaimyouList_Make();
    }
};

TEST_F(SenryakuEngun, ProvinceWithTwoFriendsListsBoth) {
    Senryaku_EngunKouho_Make();
    EXPECT_EQ(Kuni_List(), std::vector<int>{2});
    Ie_Of(2);
    EXPECT_EQ(Ie_List(), (std::vector<int>{A, B}));
}

// The temple house is allied both ways and has 5000 soldiers one day away in province 1. Province
// 1 still stays off the list, and its house list is empty.
TEST_F(SenryakuEngun, TempleSectIsNeverAsked) {
    Fixture_House(DAIMYOUK_JISYA, -1, 6);
    Fixture_Castle(6, 1, DAIMYOUK_JISYA);
    Fixture_Kankei(H, DAIMYOUK_JISYA, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Man(50, DAIMYOUK_JISYA, 6, 5000);
    Road(6, 0, 1);
    Senryaku_EngunKouho_Make();
    EXPECT_EQ(Kuni_List(), std::vector<int>{2});
    Ie_Of(1);
    EXPECT_EQ(Ie_List(), std::vector<int>{});
}

// Here 31 is attached to 32. With B's 41 cut to 400, A's attached 600 alone does not put province
// 2 on the list. Once 41 has 600 again it does, and the house list still names A.
TEST_F(SenryakuEngun, AttachedStrongGeneralCountsOnlyInTheHouseList) {
    Man(32, A, 7, 100);
    Fixture_Attach(32, 31);
    busho_table[41].soldiers = 400;
    Senryaku_EngunKouho_Make();
    EXPECT_EQ(Kuni_List(), std::vector<int>{});
    busho_table[41].soldiers = 600;
    Senryaku_EngunKouho_Make();
    EXPECT_EQ(Kuni_List(), std::vector<int>{2});
    Ie_Of(2);
    EXPECT_EQ(Ie_List(), (std::vector<int>{A, B}));
}

TEST_F(SenryakuEngun, HouseThatAskedThisTurnIsNotListed) {
    daimyouk_table[A].keikaku.reinforced = 1;
    Ie_Of(2);
    EXPECT_EQ(Ie_List(), std::vector<int>{B});
}

// Every link of castle 8, and castle 0's link to it, is cleared so B has no road to our main
// castle.
TEST_F(SenryakuEngun, HouseWithoutARoadIsNotOffered) {
    for (siro_rinsetu& l : siro_table[8].rinsetu)
        l.neighbour = SIRO_NONE;
    for (siro_rinsetu& l : siro_table[0].rinsetu) {
        if (l.neighbour == 8)
            l.neighbour = SIRO_NONE;
    }
    Ie_Of(2);
    EXPECT_EQ(Ie_List(), std::vector<int>{A});
}

// Seed 7 draws a refusal at friendship -70: step 21, A recorded as partner and no generals sent,
// yet command points end at 3 and the reinforced mark is set.
TEST_F(SenryakuEngun, RefusedRequestStillCostsAndMarks) {
    daimyouk_table[A].kankei[H].friendship = -70;
    Fixture_Purse(H, 5, 1000);
    plat::rand_seed(7);
    Senryaku_EngunIrai_Exec(H, A);
    EXPECT_EQ(siji_sagyou.siji_step, 21);
    EXPECT_EQ(sys_joutai.partner_house, A);
    EXPECT_EQ(daimyouk_table[H].keikaku.command_points, 3);
    EXPECT_EQ(daimyouk_table[H].keikaku.reinforced, 1);
    EXPECT_EQ(engun_haken[H].count, 0);
}

// The request decides as the asked house's answer and its choice of generals do on the same state.
class SenryakuEngunSeed : public SenryakuEngun, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SenryakuEngunSeed, RequestEqualsTheAnswerAndTheChoice) {
    daimyouk_table[A].kankei[H].friendship = -35;
    Fixture_Purse(H, 5, 1000);
    // The world is copied before the answer and the choice run, and restored after, so the request
    // starts from the very state they saw.
    std::vector<busho> generals(busho_table, busho_table + BUSHO_MAX);
    std::vector<daimyouk> houses(daimyouk_table, daimyouk_table + DAIMYOUK_MAX);
    plat::rand_seed(GetParam());
    const int agreed = Engun_Oujiru_Hantei(H, A) == 1 && Engun_Busyo_Sentei(H, A) == 1;
    const engun_haken_rec expected = engun_haken[H];
    // The generator state after the pair must equal the state after the request, so the request
    // draws exactly as many numbers.
    const uint32_t after = plat::rand_state();
    std::copy(generals.begin(), generals.end(), busho_table);
    std::copy(houses.begin(), houses.end(), daimyouk_table);
    // The choice's record is cleared so that only the request's own writing is compared.
    std::memset(engun_haken, 0, sizeof engun_haken);
    plat::rand_seed(GetParam());
    Senryaku_EngunIrai_Exec(H, A);
    // Seeds 19 and 20 draw an agreement, 1 and 2 a refusal.
    EXPECT_EQ(agreed, GetParam() >= 19);
    EXPECT_EQ(siji_sagyou.siji_step, agreed ? 20 : 21);
    EXPECT_EQ(std::memcmp(&expected, &engun_haken[H], sizeof expected), 0);
    EXPECT_EQ(plat::rand_state(), after);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SenryakuEngunSeed, ::testing::Values(1u, 2u, 19u, 20u));

}  // namespace
