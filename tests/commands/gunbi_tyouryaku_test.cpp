// Subversion: 侍大将の調略 with its stipend offer and 城主の調略 with the whole group, their rolls
// (fixed bars for a computer house), the strength-ratio gates and what passes to the acting house.
#include "commands/gunbi_tyouryaku.h"

#include <gtest/gtest.h>

#include <string>

#include "cmdscreen_rules/gunbi_jikkou.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "core/gunbi_meirei_types.h"
#include "gunbi_jikkou_world.h"

namespace {

// Fixture for both subversion commands: a captain T and a lord L, both of O, with castles and the
// group set up so each test only picks strengths, offer and target.
class GunbiTyouryaku : public GunbiJikkouWorld {
protected:
    static constexpr int16_t T = 60;       // a captain of O at castle 15: 知謀 100, loyalty 50
    static constexpr int16_t L = 70;       // the lord of castles 16 and 17, leader of group 71
    static constexpr int16_t kGroup = 71;  // a lord group of O (state 2)

    void SetUp() override {
        GunbiJikkouWorld::SetUp();
        busho& t = Fixture_General(T, O);
        t.serving_castle = 15;
        t.strategy = 100;
        t.loyalty = 50;
        // Group 71 is made ruling group of castle 16 under L; castle 17 is added to it on the next
        // line.
        Fixture_RulingGroup(kGroup, BUSHOG_LORD, O, L, 16, STANDING_SYUKUSYOU);
        Fixture_Castle(17, 2, O, L, kGroup);
        // The group's slot toward O, which the lord test expects to find turned toward H
        // afterwards.
        Fixture_GroupSlot(kGroup, O, BUSHOG_KANKEI_SERVED, 100, 20);
        busho& l = busho_table[L];
        // The lord's formula uses these: strategy 200 and loyalty 0 give the + 400 term the lord
        // test quotes.
        l.strategy = 200;
        l.loyalty = 0;
        l.experience = 100;
        // Every castle starts at strength 0, so a test sets only the acting and target castles it
        // compares; the support 80 and order 50 are the starting values the lord test expects
        // lowered to 40.
        for (int16_t c : {10, 11, 12, 15, 16, 17}) {
            Fixture_Strength(c, 0);
            siro_table[c].support = 80;
            siro_table[c].public_order = 50;
        }
        Fixture_Gunbi_Sentaku(10, G);
        // The default target is T; the lord tests overwrite this with L.
        siji_sagyou.value_word2 = T;
    }
    // Castle 10 is the acting side and 15 is T's castle, so the ratio is a / t.
    static void Strength(int32_t a, int32_t t) {
        Fixture_Strength(10, a);
        Fixture_Strength(15, t);
    }
    // The slider amount is the offer and the slider maximum is the reference it is measured
    // against.
    static void Offer(uint32_t offer, uint32_t reference) {
        gamen_work.slider_amount = offer;
        gamen_work.slider_max = reference;
    }
    template <typename Test>
    static void Ransuu(int count, Test test) {
        const uint32_t s = Fixture_Ransuu_Sagasu(count, test);
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
    }
};

TEST_F(GunbiTyouryaku, TheOfferWeighsFortyAUnit) {
    // Computer house: V = A x 100 / T + 200 - 50 - 100 + 40 F against 1,500, T = 100.
    struct Case {
        const char* name;
        int32_t a;
        uint32_t offer;
        uint32_t reference;
        bool success;
    } cases[] = {
        {"offer equal to the reference, V 1500", 1370, 500, 500, false},
        {"offer equal to the reference, V 1501", 1371, 500, 500, true},
        {"an offer below the reference adds nothing", 1371, 499, 500, false},
        {"twice the reference adds 160", 1291, 1000, 500, true},
        {"reference 0: F is the offer, 2", 1371, 2, 0, true},
        {"reference 0: F is the offer, 1", 1371, 1, 0, false},
    };
    // The zero-reference rows depend on this switch; the build stops if it is off.
    static_assert(TYOURYAKU_SANSYOU0_TEIJI);
    // With a target strength of 100 the first term equals A, so the first row is 1370 + 200 - 50 -
    // 100 + 80 = 1500; that fails because only values above 1,500 pass, whereas 1371 passes. An
    // offer equal to the reference adds 80, twice the reference adds 160, and less than the
    // reference adds nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A computer house meets the fixed bar instead of a draw, so each row is decided by
        // arithmetic alone.
        As_Computer();
        Strength(c.a, 100);
        Offer(c.offer, c.reference);
        Gunbi_SamuraiTyouryaku_Exec();
        EXPECT_EQ(busho_table[T].house, c.success ? H : O);
        // The plot mark is set whether the attempt succeeds or fails.
        EXPECT_EQ(busho_table[T].plot_mark, 1);
        TearDown();
    }
}

TEST_F(GunbiTyouryaku, ACommanderNeedsAStrengthRatioAbove2) {
    // The player's roll with V far above any draw: the ratio alone decides.
    for (int32_t a : {200, 300}) {
        SCOPED_TRACE(a);
        SetUp();
        Strength(a, 100);
        // A zero reference makes the offer itself the factor, so 100,000 swamps any draw; ratios
        // of 2 and 3 then settle it.
        Offer(100000, 0);
        Gunbi_SamuraiTyouryaku_Exec();
        EXPECT_EQ(busho_table[T].house, a == 300 ? H : O);
        // result_value1 records the outcome for the result step: 1 for success, 0 for failure.
        EXPECT_EQ(siji_kouho.result_value1, a == 300 ? 1 : 0);
        TearDown();
    }
}

TEST_F(GunbiTyouryaku, ASubvertedCommanderJoinsTheHouse) {
    // T is attached to general 61 between 80 and 81, and a member of group 71 between 70 and 72.
    for (int16_t g : {61, 80, 81, 72})
        Fixture_General(g, O);
    // T sits in the middle slot of 61's attached list, so his removal must shift 81 down.
    busho_table[61].attached[0] = 80;
    busho_table[61].attached[1] = T;
    busho_table[61].attached[2] = 81;
    busho_table[T].attached_to = 61;
    Fixture_Member(kGroup, T);
    Fixture_Member(kGroup, 72);
    busho& t = busho_table[T];
    // 65530 plus the gain from joining is expected to stop at 65535.
    t.experience = 65530;
    // 248 is expected raised to 250.
    t.loyalty_ceiling = 248;
    t.stationed = 1;
    Fixture_KankeiPair(O, H, 100, 0, 50);
    Strength(1000, 100);
    Offer(700, 0);
    daimyouk_table[H].money = 100;  // less than the cost: carried out all the same
    // Going through Gunbi_Command_Jikkou charges money and command points as well as running the
    // subversion.
    Gunbi_Command_Jikkou(GUNBI_SAMURAI_TYOURYAKU);
    EXPECT_EQ(Money(), 0);
    // Command points fall from 10 to 8.
    EXPECT_EQ(Cp(), 8);
    ASSERT_EQ(t.house, H);
    EXPECT_EQ(t.group, BUSHOG_NONE);
    EXPECT_EQ(t.serving_castle, 10);
    EXPECT_EQ(t.stipend, 700);
    EXPECT_EQ(t.allegiance_house, H);
    EXPECT_EQ(t.experience, 65535);
    EXPECT_EQ(t.loyalty, 80);
    EXPECT_EQ(t.loyalty_ceiling, 250);
    EXPECT_EQ(t.stationed, 0);
    EXPECT_EQ(t.attached_to, BUSHO_NONE);
    // The attached list closes up: 80, then 81, then BUSHO_NONE.
    EXPECT_EQ(busho_table[61].attached[0], 80);
    EXPECT_EQ(busho_table[61].attached[1], 81);
    EXPECT_EQ(busho_table[61].attached[2], BUSHO_NONE);
    // The group's member list closes up the same way, leaving L and 72.
    EXPECT_EQ(bushog_table[kGroup].members[0], L);
    EXPECT_EQ(bushog_table[kGroup].members[1], 72);
    EXPECT_EQ(bushog_table[kGroup].members[2], BUSHO_NONE);
    // Both directions of the O–H relation move away from the values set by the pair fixture above.
    EXPECT_EQ(daimyouk_table[O].kankei[H].value, 80);
    EXPECT_EQ(daimyouk_table[H].kankei[O].base_value, 40);
    EXPECT_EQ(daimyouk_table[H].kankei[O].act_counter, 10);
}

TEST_F(GunbiTyouryaku, AMasterlessCommandersGroupSlotTurnsHostile) {
    busho& t = busho_table[T];
    // T starts without a house, so it is his group's slot, not a house relation, that gets
    // rewritten.
    t.house = DAIMYOUK_NONE;
    Fixture_Group(90, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 91);
    Fixture_General(91, DAIMYOUK_NONE, 90);
    Fixture_Member(90, T);
    // Group 90 starts with a slot toward H holding values 20 and 245.
    Fixture_GroupSlot(90, H, 0, 20, 245);
    siro_table[17].group = 90;
    Fixture_Strength(17, 100);
    // A ratio of 5000 / 100 = 50 clears the gate of 2, and an offer below the reference adds
    // nothing.
    Fixture_Strength(10, 5000);
    Offer(0, 10);
    Gunbi_SamuraiTyouryaku_Exec();
    ASSERT_EQ(t.house, H);
    const bushog_kankei_daimyou& slot = bushog_table[90].house_slots[0];
    EXPECT_EQ(slot.value1, 0);
    // The second value is expected to reach exactly 250 from its starting 245.
    EXPECT_EQ(slot.value2, 250);
    EXPECT_EQ(slot.kind, 1);
}

TEST_F(GunbiTyouryaku, TheLordIsRefusedAtARatioOf4AndDrawnAt5) {
    // The lord: no post (class 1), 知謀 200, loyalty 0, so V = A x 100 / T + 400; a draw of 10.
    for (int32_t a : {400, 500}) {
        SCOPED_TRACE(a);
        SetUp();
        siji_sagyou.value_word2 = L;
        // No residence is the no-post case the comment above calls class 1.
        busho_table[L].residence = SIRO_NONE;
        Fixture_Strength(10, a);
        Fixture_Strength(16, 100);
        // A remainder of 10 is below V in both rounds (800 and 900), so the refusal at 400 comes
        // from the ratio gate of 4 and not from the draw.
        Ransuu(1, [](const int* x) { return x[0] % 10001 == 10; });
        Gunbi_JousyuTyouryaku_Exec();
        EXPECT_EQ(busho_table[L].house, a == 500 ? H : O);
        TearDown();
    }
}

TEST_F(GunbiTyouryaku, AnInLawGovernorWeighsFourTimes) {
    // Computer house, bar 7,500: V = A x 100 / (100 x c) with 知謀 and loyalty 0.
    struct Case {
        int32_t a;
        bool in_law;
        bool success;
    } cases[] = {{30000, true, false}, {30004, true, true}, {30000, false, true}, {22500, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + (c.in_law ? " in-law" : ""));
        SetUp();
        As_Computer();
        siji_sagyou.value_word2 = L;
        // L becomes governor of province 2, where castles 16 and 17 lie.
        kuni_table[2].governor = L;
        busho_table[L].strategy = 0;
        // army_leader marks the in-law case.
        busho_table[L].army_leader = c.in_law ? 1 : 0;
        Fixture_Strength(10, c.a);
        Fixture_Strength(16, 100);
        // The rows agree with c = 4 for an in-law governor and c = 3 otherwise: 30000 / 4 = 7500
        // does not pass, 30004 / 4 = 7501 does, 30000 / 3 = 10000 passes and 22500 / 3 = 7500
        // fails.
        Gunbi_JousyuTyouryaku_Exec();
        EXPECT_EQ(busho_table[L].house, c.success ? H : O);
        EXPECT_EQ(Cp(), 6);  // a governor costs 4 CP
        TearDown();
    }
}

TEST_F(GunbiTyouryaku, TheLordBringsHisGroupItsCastlesAndMembers) {
    siji_sagyou.value_word2 = L;
    // 72 is a member serving at 16, so he follows the group.
    Fixture_General(72, O, kGroup).serving_castle = 16;
    Fixture_Member(kGroup, 72);
    busho_table[72].experience = 5;
    Fixture_General(73, O).serving_castle = 17;  // a general of O, not of the group, homed at 17
    busho_table[73].residence = 12;
    // The group's loyalty is expected to rise from 240 to 250.
    bushog_table[kGroup].loyalty = 240;
    Fixture_KankeiPair(O, H, 100, 0, 50);
    Fixture_Strength(10, 100000);
    Fixture_Strength(16, 100);
    Gunbi_JousyuTyouryaku_Exec();
    ASSERT_EQ(siji_kouho.result_value1, 1);
    // Both group castles change hands, and each drops from support 80 and order 50 to 40.
    for (int16_t c : {16, 17}) {
        EXPECT_EQ(siro_table[c].house, H) << c;
        EXPECT_EQ(siro_table[c].support, 40) << c;
        EXPECT_EQ(siro_table[c].public_order, 40) << c;
    }
    const bushog& g = bushog_table[kGroup];
    EXPECT_EQ(g.state, BUSHOG_TOZAMA);
    EXPECT_EQ(g.house, H);
    EXPECT_EQ(g.loyalty, 250);
    EXPECT_EQ(g.house_slots[0].house, H);
    EXPECT_EQ(g.house_slots[0].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(g.house_slots[0].value1, 130);
    EXPECT_EQ(busho_table[L].house, H);
    EXPECT_EQ(busho_table[L].experience, 140);  // once as the lord, once as a member
    EXPECT_EQ(busho_table[72].house, H);
    // Each member gains 20: 72 goes from 5 to 25, and L, counted as lord and again as member, goes
    // from 100 to 140.
    EXPECT_EQ(busho_table[72].experience, 25);
    // 73 serves at 17 without being in the group, so he is moved to 15, T's castle of O, and loses
    // his residence.
    EXPECT_EQ(busho_table[73].serving_castle, 15);
    EXPECT_EQ(busho_table[73].residence, SIRO_NONE);
    EXPECT_EQ(daimyouk_table[O].kankei[H].value, 80);
    // The cost is paid once, whatever the group size.
    EXPECT_EQ(Money(), 100000 - Gunbi_JousyuTyouryakuCost_Calc(L));
}

TEST_F(GunbiTyouryaku, ALordOfNoGroupIsRefusedLikeAShortPurse) {
    // 75 lives at 15 but belongs to no group; the command stops before any roll or payment.
    Fixture_General(75, O).residence = 15;
    siji_sagyou.value_word2 = 75;
    Fixture_Strength(10, 100000);
    Fixture_Strength(15, 100);
    const uint32_t before = plat::rand_state();
    Gunbi_JousyuTyouryaku_Exec();
    EXPECT_EQ(busho_table[75].house, O);
    EXPECT_EQ(Money(), 100000);
    EXPECT_EQ(Cp(), 10);
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
    EXPECT_EQ(siji_kouho.result_value1, 0);
    EXPECT_EQ(siji_kouho.result_target, 75);
    // No draw is taken, as with a short purse: the refusal comes before any roll.
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    EXPECT_EQ(siro_table[15].house, O);
    // The acting general is not marked as acted.
    EXPECT_EQ(busho_table[G].acted, 0);
}

TEST_F(GunbiTyouryaku, TheLordsSubversionNeedsMoreMoneyThanItsCost) {
    siji_sagyou.value_word2 = L;
    Fixture_Strength(10, 100000);
    Fixture_Strength(16, 100);
    // Money equal to the cost is refused; only a surplus lets the command go ahead.
    daimyouk_table[H].money = Gunbi_JousyuTyouryakuCost_Calc(L);
    const uint32_t before = plat::rand_state();
    Gunbi_JousyuTyouryaku_Exec();
    EXPECT_EQ(busho_table[L].house, O);
    EXPECT_EQ(Money(), static_cast<int32_t>(Gunbi_JousyuTyouryakuCost_Calc(L)));
    EXPECT_EQ(Cp(), 10);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    EXPECT_EQ(siji_sagyou.siji_step, GUNBI_STEP_KEKKA);
    // The relation cells stay as SetUp left them.
    EXPECT_TRUE(Cells_Untouched());
}

TEST_F(GunbiTyouryaku, ASideWithoutCastlesDividesByOne) {
    // O holds no castle strength: the ratio is A itself, so both gates open.
    Strength(1000, 0);
    Offer(0, 10);
    Gunbi_SamuraiTyouryaku_Exec();
    EXPECT_EQ(busho_table[T].house, H);
    siji_sagyou.value_word2 = L;
    // With castles 16 and 17 at zero, the lord's side also divides by one.
    Fixture_Strength(16, 0);
    Fixture_Strength(17, 0);
    Fixture_Strength(10, 1000);
    Gunbi_JousyuTyouryaku_Exec();
    EXPECT_EQ(busho_table[L].house, H);
}

}  // namespace
