// The player's army slots: filing, the slot of an ally's battle, the relief army, the army order's
// swap, the commander of an army and the defenders of an attacked castle; and the march cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen_rules/gun_slot_sousa.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/bushog.h"
#include "screens_military/syutujin_kettei.h"
#include "senryaku_world.h"

namespace {

using namespace senryaku_world;

// Records the kinds passed to the relief hook. SetUp clears it and installs the hook, and TearDown
// resets the hooks so later tests do not write here.
std::vector<int> gozume_calls;

class GunSlotWorld : public SenryakuWorld {
protected:
    void SetUp() override {
        SenryakuWorld::SetUp();
        for (int16_t g = 10; g < 13; ++g)
            Man(g, H, 1);
        gozume_calls.clear();
        gunji_calls.kassen_gozumebutai_set = [](uint8_t kind) { gozume_calls.push_back(kind); };
    }
    void TearDown() override {
        Gunji_Calls_Reset();
        SenryakuWorld::TearDown();
    }
    static gun_slot& Slot(int8_t house, int slot) { return gun_slot_table[house].slot[slot]; }
    // Clamps member_count to 0..12, so the copy covers at most twelve entries whatever the slot
    // holds.
    static std::vector<int16_t> Members(const gun_slot& s) {
        return {s.members, s.members + std::clamp<int>(s.member_count, 0, 12)};
    }
};

// Each Gun_Slot_Set files the listed generals 10 and 11 into the next plan slot, 0 first, with the
// attack and rally castles. Only the listed generals are marked as acted, so 12 stays 0. Once all
// kGunSlotPlanCount slots are full, a further call leaves H's whole slot block byte-for-byte
// unchanged.
TEST_F(GunSlotWorld, FilesThirtyTwoArmiesThenNothing) {
    Busyo_List({10, 11});
    siji_sagyou.attack_castle = 4;
    siji_sagyou.rally_castle = 1;
    for (int i = 0; i < kGunSlotPlanCount; ++i) {
        Gun_Slot_Set();
        const gun_slot& s = Slot(H, i);
        ASSERT_EQ(s.state, 1) << i;
        EXPECT_EQ(s.target_castle, 4);
        EXPECT_EQ(s.rally_castle, 1);
        EXPECT_EQ(Members(s), (std::vector<int16_t>{10, 11}));
    }
    EXPECT_EQ(busho_table[10].acted, 1);
    EXPECT_EQ(busho_table[11].acted, 1);
    EXPECT_EQ(busho_table[12].acted, 0);
    gun_slot_block before;
    std::memcpy(&before, &gun_slot_table[H], sizeof before);
    Gun_Slot_Set();
    EXPECT_EQ(std::memcmp(&before, &gun_slot_table[H], sizeof before), 0);
}

// The defenders the player chose for his attacked castle go to slot 64, aimed at the castle, and
// the announcement goes on with the attacker acting: the house whose army slot marched, or no house
// for a sortie of the sortie list, which no house launched.
TEST_F(GunSlotWorld, DefendersGoToSlot64AndTheAnnouncementGoesOn) {
    // Both sources run through the same steps: the attacker's army at slot 5 aims at castle 7, and
    // slot_cursor 5 points the announcement at it.
    for (const bool sortie : {false, true}) {
        SCOPED_TRACE(sortie ? "sortie list" : "army slots");
        Fixture_GunSlot_Empty();
        if (sortie)
            Fixture_Syutujin(5, 7, 4, {20});
        else
            Fixture_Gun(E, 5, 7, 4, {20});
        sys_joutai.battle_source = sortie ? BATTLE_SOURCE_SYUTUJIN : BATTLE_SOURCE_GUNSLOT;
        sys_joutai.partner_house = sortie ? int8_t{-1} : E;
        sys_joutai.slot_cursor = 5;
        sys_joutai.strategy_resume = SENRYAKU_SAIKAI_KAKUNIN;
        sys_joutai.acting_house = H;
        siji_sentaku.dialog_open = 1;
        siji_sagyou.siji_step = 4;
        Busyo_List({12, 10});
        Gun_Slot_Set();
        const gun_slot& s = Slot(H, kGunSlotPlayerSpecial);
        EXPECT_EQ(s.target_castle, 7);
        EXPECT_EQ(s.rally_castle, 7);
        EXPECT_EQ(Members(s), (std::vector<int16_t>{12, 10}));
        EXPECT_EQ(busho_table[12].acted, 1);
        // The defenders go only to the special slot; plan slot 0 stays empty.
        EXPECT_EQ(Slot(H, 0).state, kGunSlotEmpty);
        // After filing, the castle battle is set up and the announcement sub-state is entered with
        // order 107. The turn passes to the computer side, and the dialog and the step are closed.
        EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
        EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_HAPPYOU);
        EXPECT_EQ(sys_joutai.meirei_bangou, 107);
        EXPECT_EQ(sys_joutai.acting_house, sortie ? -1 : E);
        EXPECT_EQ(sys_joutai.computer_turn, 1);
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
}

// With strategy_resume at SENRYAKU_SAIKAI_KIRIKAE the listed generals become side 0 units in list
// order, each aimed at and starting from kassen.mokuteki_siro 5. The relief hook is called once
// with kind 1, and no army slot of H changes.
TEST_F(GunSlotWorld, ReliefArmyTakesSideZeroWithoutASlot) {
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_KIRIKAE;
    kassen.mokuteki_siro = 5;
    Busyo_List({11, 12, 10});
    const gun_slot_block before = gun_slot_table[H];
    Gun_Slot_Set();
    EXPECT_EQ(gozume_calls, std::vector<int>{1});
    ASSERT_EQ(kassen.butai_kazu[0], 3);
    for (int i = 0; i < 3; ++i) {
        const kassen_butai& u = kassen.side[0].butai[i];
        EXPECT_EQ(u.busyo, siji_sagyou.busyo_list[i]);
        EXPECT_EQ(u.mokuteki_siro, 5);
        EXPECT_EQ(u.moto_siro, 5);
        EXPECT_EQ(busho_table[u.busyo].acted, 1);
    }
    EXPECT_EQ(std::memcmp(&before, &gun_slot_table[H], sizeof before), 0);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
}

struct IrekaeCase {
    std::vector<int> marked;
    bool swaps;
};

class GunSlotIrekae : public GunSlotWorld, public ::testing::WithParamInterface<IrekaeCase> {};

// Slots 1 and 3 differ in state and follow_on, so the test can tell content from flags. With
// exactly rows 1 and 3 marked, their targets, rally castles and members trade places, while state
// and follow_on stay with the slot number. Both marked rows then read 255. No mark or a single
// mark swaps nothing, and every case ends with siji_step 0.
TEST_P(GunSlotIrekae, OnlyTwoMarksSwapTheArmiesAndTheirStatesStay) {
    Fixture_Gun(H, 1, 4, 1, {10});
    Fixture_Gun(H, 3, 5, 2, {11, 12});
    Slot(H, 3).state = 0;
    Slot(H, 1).follow_on = 1;
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    for (int r : GetParam().marked)
        siji_sagyou.gyou_sentaku[r] = 1;
    siji_sagyou.siji_step = 5;
    Gun_Slot_Irekae();
    const gun_slot& a = Slot(H, 1);
    const gun_slot& b = Slot(H, 3);
    const bool s = GetParam().swaps;
    EXPECT_EQ(a.target_castle, s ? 5 : 4);
    EXPECT_EQ(a.rally_castle, s ? 2 : 1);
    EXPECT_EQ(Members(a), s ? (std::vector<int16_t>{11, 12}) : (std::vector<int16_t>{10}));
    EXPECT_EQ(b.target_castle, s ? 4 : 5);
    EXPECT_EQ(Members(b), s ? (std::vector<int16_t>{10}) : (std::vector<int16_t>{11, 12}));
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(a.follow_on, 1);
    EXPECT_EQ(b.follow_on, 0);
    if (s) {
        EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 255);
        EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 255);
    }
    EXPECT_EQ(siji_sagyou.siji_step, 0);
}

INSTANTIATE_TEST_SUITE_P(Marks, GunSlotIrekae,
                         ::testing::Values(IrekaeCase{{}, false}, IrekaeCase{{3}, false},
                                           IrekaeCase{{1, 3}, true}));

// With target2 at -1 the answer swaps nothing and returns 0. With target2 1 and a yes in
// hai_iie_flag it swaps slots 0 and 1 and returns 1. It then resets value_word and target2 to -1
// and the flag to 0.
TEST_F(GunSlotWorld, ArmyOrderYesSwapsOnlyWithBothArmiesChosen) {
    Fixture_Gun(H, 0, 4, 1, {10});
    Fixture_Gun(H, 1, 5, 2, {11});
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    siji_sagyou.value_word = 0;
    siji_sagyou.target2 = -1;
    EXPECT_EQ(Gun_Slot_Junban_Kettei(), 0);
    EXPECT_EQ(Slot(H, 0).target_castle, 4);
    siji_sagyou.target2 = 1;
    hai_iie_flag = 1;
    EXPECT_EQ(Gun_Slot_Junban_Kettei(), 1);
    EXPECT_EQ(Slot(H, 0).target_castle, 5);
    EXPECT_EQ(siji_sagyou.value_word, -1);
    EXPECT_EQ(siji_sagyou.target2, -1);
    EXPECT_EQ(hai_iie_flag, 0);
}

struct SoudaisyouCase {
    const char* name;
    int kind;
    std::vector<int16_t> members;
    int16_t expected;
};

class GunSlotSoudaisyou : public GunSlotWorld, public ::testing::WithParamInterface<SoudaisyouCase> {
protected:
    // 12 an heir, 14 carries the commander flag, 15 and 16 lead groups of state 2; 13 none of them.
    void SetUp() override {
        GunSlotWorld::SetUp();
        for (int16_t g = 13; g < 17; ++g)
            Man(g, H, 1);
        busho_table[12].mibun = MIBUN_YOTUGI;
        Fixture_Heir(H, 12);
        busho_table[14].army_leader = 1;
        Fixture_Group(40, BUSHOG_LORD, H, 16);
        busho_table[16].group = 40;
        Fixture_Group(41, BUSHOG_LORD, H, 15);
        busho_table[15].group = 41;
    }
};

// The arguments are the kind, slot 2 and the member count; the slot is first filled with the
// case's members.
TEST_P(GunSlotSoudaisyou, PicksTheCommander) {
    const SoudaisyouCase& c = GetParam();
    Fixture_Gun(H, 2, 4, 1, std::span<const int16_t>(c.members));
    EXPECT_EQ(Gun_Slot_Soudaisyou_Get(c.kind, 2, static_cast<int>(c.members.size())), c.expected);
}

// General 0 wins even when listed after the heir, and the heir and the flagged 14 each win over
// 13. Of the two group leaders 15 wins though listed last, and the flag beats a group leader. When
// nobody qualifies, or with kind 1 even with general 0, the result is -1.
INSTANTIATE_TEST_SUITE_P(Members, GunSlotSoudaisyou,
                         ::testing::Values(SoudaisyouCase{"HeadAfterHeir", 0, {12, 0}, 0},
                                           SoudaisyouCase{"HeirOnly", 0, {13, 12}, 12},
                                           SoudaisyouCase{"FlagOnly", 0, {13, 14}, 14},
                                           SoudaisyouCase{"LowerGroupLeader", 0, {16, 13, 15}, 15},
                                           SoudaisyouCase{"FlagBeatsGroupLeader", 0, {15, 14}, 14},
                                           SoudaisyouCase{"Nobody", 0, {13}, -1},
                                           SoudaisyouCase{"OtherKind", 1, {0}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunSlotWorld, AttackedCastleDefendersAreTheFirstTwelveFreeGenerals) {
    // Eighteen generals at castle 2; 41 is attached, 43 acted, 45 lent away: fifteen remain.
    for (int16_t g = 40; g < 58; ++g)
        Man(g, H, 2);
    Fixture_Attach(42, 41);
    busho_table[43].acted = 1;
    busho_table[45].engaged = 1;
    Man(60, H, 3);  // elsewhere
    Fixture_Gun(E, 3, 2, 4, {20});
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    sys_joutai.partner_house = E;
    sys_joutai.slot_cursor = 3;
    sys_joutai.game_state = GAME_STATE_SENRYAKU_GO;
    // Set nonzero so the test can see the call clear the starting soldiers of side 0's first unit;
    // game_state must stay as set.
    kassen.side[0].butai[0].heisuu_kaisi = 900;
    Senryaku_SyutujinBusyo_List();
    // Walking 40 to 57 and skipping 41, 43 and 45 gives 40, 42, 44 and 46 to 54 as the first
    // twelve. So 54 is marked as acted and 55, the thirteenth free general, is not. The general at
    // castle 3 is not taken.
    const std::vector<int16_t> expected{40, 42, 44, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    EXPECT_EQ(std::vector<int16_t>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu),
              expected);
    const gun_slot& s = Slot(H, kGunSlotPlayerSpecial);
    EXPECT_EQ(s.target_castle, 2);
    EXPECT_EQ(s.rally_castle, 2);
    EXPECT_EQ(Members(s), expected);
    EXPECT_EQ(busho_table[54].acted, 1);
    EXPECT_EQ(busho_table[55].acted, 0);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 0);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU_GO);
}

// ---- The march cost ----

class SyutujinHiyou : public GunSlotWorld {
protected:
    // Gives every costed general the same politics 100 and rank 0, so the cases differ only in
    // march soldiers, attachment and house rank.
    static busho& Seiji(int16_t g, uint16_t march) {
        busho& b = busho_table[g];
        b.politics = 100;
        b.rank = 0;
        b.march_soldiers = march;
        return b;
    }
};

TEST_F(SyutujinHiyou, OneGeneralAtRankZero) {
    Seiji(10, 2000);
    daimyouk_table[H].rank = 0;
    Busyo_List({10});
    EXPECT_EQ(Senryaku_SyutujinHiyou_Get(1), 120u);
}

// Senryaku_SyutujinHiyou_Get(1) returns the cost, 200 here with the attached 12 in the army.
// Get(0) returns whether the house can pay it, so money 199 gives 0 and exactly 200 gives 1.
TEST_F(SyutujinHiyou, TwoGeneralsAndAnAttachedOneAtRankOne) {
    Seiji(10, 1000);
    Seiji(11, 1000);
    Seiji(12, 500);
    Fixture_Attach(10, 12);
    daimyouk_table[H].rank = 1;
    Busyo_List({10, 11});
    EXPECT_EQ(Senryaku_SyutujinHiyou_Get(1), 200u);
    daimyouk_table[H].money = 199;
    EXPECT_EQ(Senryaku_SyutujinHiyou_Get(0), 0u);
    daimyouk_table[H].money = 200;
    EXPECT_EQ(Senryaku_SyutujinHiyou_Get(0), 1u);
}

// Only row 0 is marked, so the charge is the 120 of one general with 2000 soldiers, as in
// OneGeneralAtRankZero. Against 100 money both calls report 0 and the money ends at 0, not below.
// Against 500 the payment succeeds, and 500 - 120 leaves 380.
TEST_F(SyutujinHiyou, PaymentOfTheMarkedRowsNeverGoesBelowZero) {
    Seiji(10, 2000);
    Seiji(11, 2000);
    daimyouk_table[H].rank = 0;
    Busyo_List({10, 11});
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 0;
    daimyouk_table[H].money = 100;
    EXPECT_EQ(Senryaku_SyutujinHiyou_Siharai(0), 0);
    EXPECT_EQ(Senryaku_SyutujinHiyou_Siharai(1), 0);
    EXPECT_EQ(daimyouk_table[H].money, 0);
    daimyouk_table[H].money = 500;
    EXPECT_EQ(Senryaku_SyutujinHiyou_Siharai(0), 1);
    Senryaku_SyutujinHiyou_Siharai(1);
    EXPECT_EQ(daimyouk_table[H].money, 380);
}

// With rows 0 to 10 marked, eleven of the thirteen listed, the check passes; marking row 11 as a
// twelfth makes it return 0.
TEST_F(SyutujinHiyou, ThirteenthMarkIsRefused) {
    for (int16_t g = 40; g < 53; ++g)
        Man(g, H, 1);
    Busyo_List({40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52});
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    for (int r = 0; r < 11; ++r)
        siji_sagyou.gyou_sentaku[r] = 1;
    EXPECT_EQ(Senryaku_SentakuKazu_Check(), 1);
    siji_sagyou.gyou_sentaku[11] = 1;
    EXPECT_EQ(Senryaku_SentakuKazu_Check(), 0);
}

}  // namespace
