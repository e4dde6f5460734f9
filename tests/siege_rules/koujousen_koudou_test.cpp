// The siege actions: the assault bout and its turn, the encirclement, the stratagem, the siege
// fort and the costs.
#include "siege_rules/koujousen_koudou.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "platform/random.h"
#include "support/koujousen_world.h"

namespace {

class KoudouTest : public KoujousenWorld {
protected:
    // A unit whose strength per fighting soldier is q: no quality or morale, valour q.
    static kassen_butai& Tuyosa(int side, int unit, int16_t general, uint16_t soldiers, uint8_t q) {
        kassen_butai& b = Butai(side, unit, general, soldiers);
        // Valour sits on the general's busho_table row, so two units sharing a general would share
        // q; the tests give each unit its own id (11 + i, 21 + i).
        busho_table[general].valour = q;
        return b;
    }
};

// One bout between matched units of 2,000 with side 0 storming. The expected figures keep heisuu
// and sentou_heisuu apart: the attacker loses 75 against 150. The defender loses 37, which is 75 /
// 2 with the remainder dropped.
TEST_F(KoudouTest, BoutOfTwoEqualUnitsLosesAsTheGameCounts) {
    // The castle is set to kind 0 and level 0 here, while the other tests keep the level of 5 that
    // the rout test expects unchanged.
    siro_table[kSiro].kind = 0;
    siro_table[kSiro].level = 0;
    kassen_butai& a = Butai(0, 0, 11, 2000);
    kassen_butai& d = Butai(1, 0, 21, 2000);
    for (kassen_butai* b : {&a, &d}) {
        b->hinsitu = 50;
        b->siki = 40;
    }
    // Each side's soudaisyou is the general of its only unit.
    kassen.soudaisyou[0] = 11;
    kassen.soudaisyou[1] = 21;
    {
        // r1, r2, the attacker's roll, r4, r5, the defender's roll.
        ScriptedDraws draws({50, 0, 0, 50, 0, 0});
        // The scripted draws live only inside these braces, so every check below runs after the
        // bout with them gone.
        Koujousen_Kyousyuu_Jikkou(0);
    }
    EXPECT_EQ(a.heisuu, 2000 - 75);
    EXPECT_EQ(a.sentou_heisuu, 2000 - 150);
    EXPECT_EQ(a.hirou, 5);  // 300,000 x 50 / (2,000 x 1,500)
    EXPECT_EQ(d.heisuu, 2000 - 37);
    EXPECT_EQ(d.hirou, 0);  // side 0 attacks and r5 is 0
    // Both units end with turn_joutai 1 after fighting; the turn test expects the same mark on
    // each unit that has stormed or charged.
    EXPECT_EQ(a.turn_joutai, 1);
    EXPECT_EQ(d.turn_joutai, 1);
}

// Both sides have strength 1 per soldier, so 8,000 attackers against 4,000 x k defenders cost the
// attacker k soldiers. The level then falls by 2 / k with the remainder dropped: k 1 takes 5 to 3,
// k 2 takes it to 4, and k 3 leaves 5.
TEST_F(KoudouTest, WallsFallByTheWholeQuotientOfTwoOverTheAttackersLoss) {
    // The level_after column is worked out from kKabeHigaiBunsi being 2, so the assert makes the
    // table fail to build rather than disagree if the constant changes.
    static_assert(kKabeHigaiBunsi == 2);
    struct Case {
        int kougeki_son;
        int level_after;
    };
    // The defenders lose 1 soldier each time.
    for (const Case c : {Case{1, 3}, Case{2, 4}, Case{3, 5}}) {
        // Each case clears the battle and rebuilds both units and the castle, so one case's losses
        // and walls do not reach the next.
        Kassen_Clear();
        siro_table[kSiro].level = 5;
        siro_table[kSiro].siege_fort_level = 10;  // the castle factor down to its floor of 100
        Tuyosa(0, 0, 11, 8000, 1);
        Tuyosa(1, 0, 21, static_cast<uint16_t>(4000 * c.kougeki_son), 1);
        {
            ScriptedDraws draws({50, 0, 0, 50, 0, 0});
            Koujousen_Kyousyuu_Jikkou(0);
        }
        // The attacker's soldiers fall by exactly k, the loss that the level drop is divided by.
        EXPECT_EQ(kassen.side[0].butai[0].heisuu, 8000 - c.kougeki_son);
        EXPECT_EQ(siro_table[kSiro].level, c.level_after) << c.kougeki_son;
    }
}

// An attacker with 10 soldiers but only one fighting routs in its own part of the bout. haisou
// becomes 1 and only its three draws are taken. Neither the defender's 2,000 soldiers nor the
// level-5 walls change.
TEST_F(KoudouTest, AttackerRoutedInItsOwnPartInflictsNothing) {
    kassen_butai& a = Butai(0, 0, 11, 10);
    a.sentou_heisuu = 1;
    Butai(1, 0, 21, 2000);
    {
        ScriptedDraws draws({50, 0, 0});  // no defender part
        Koujousen_Kyousyuu_Jikkou(0);
    }
    EXPECT_EQ(a.haisou, 1);
    EXPECT_EQ(kassen.side[1].butai[0].heisuu, 2000);
    EXPECT_EQ(siro_table[kSiro].level, 5);
}

TEST_F(KoudouTest, AssaultTurnStormsEachAttackerOnceAndEndsOnAnEmptySide) {
    struct Case {
        const char* what;
        int attackers, defenders;
        bool totugeki;
        int want_bouts;
        int8_t gamen_nasi = 0;  // 1: fought without the screen, so no background is asked for
    };
    const Case cases[] = {
        {"each attacker storms once", 3, 5, false, 3},
        {"each defender charges once", 4, 3, true, 3},
        {"no defender: no bout", 3, 0, false, 0},
        {"no attacker: no bout", 0, 3, false, 0},
        {"unwatched: each attacker storms once", 2, 2, false, 2, 1},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        // A fixed seed is used instead of scripted draws, so each case repeats the same bouts
        // every run.
        plat::rand_seed(7);
        // totugeki_mode 2 hands the turn to side 1's units charging, so the final checks then look
        // at the defenders and count bouts against their number.
        map_gamen.totugeki_mode = c.totugeki ? 2 : 0;
        kassen.gamen_nasi = c.gamen_nasi;
        for (int i = 0; i < c.attackers; ++i)
            Tuyosa(0, i, static_cast<int16_t>(11 + i), 5000, 1);
        for (int i = 0; i < c.defenders; ++i)
            Tuyosa(1, i, static_cast<int16_t>(21 + i), 5000, 1);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = 21;
        int bouts = 0;
        // siji_step starts at 0 so that the first call fights a bout rather than testing for the
        // end.
        siji_sagyou.siji_step = 0;
        for (int frame = 0; frame < 100; ++frame) {
            // A call made while siji_step is 1 only tests whether the turn is over, so bouts are
            // counted just for calls with check 0. A result of 0 ends the loop, and the 100-frame
            // bound stops a turn that never ends.
            const uint8_t check = siji_sagyou.siji_step == 1 ? 1 : 0;
            const int answer = Koujousen_Koudou_Jikkou(1, check);
            if (answer == 0)
                break;
            // The attacking player's bout asks for the background of its damage; an end test never.
            EXPECT_EQ(answer, check == 0 && c.gamen_nasi == 0 ? kKoudouHaikeiKousin : 1) << c.what;
            bouts += check == 0 ? 1 : 0;
        }
        // The empty-side cases end the turn with no bout at all. The first two show that units act
        // once each whether the other side is larger or smaller.
        EXPECT_EQ(bouts, c.want_bouts) << c.what;
        const int side = c.totugeki ? 1 : 0;
        const int n = c.totugeki ? c.defenders : c.attackers;
        // want_bouts > 0 skips the turn_joutai check for the cases where no unit fought.
        for (int i = 0; i < n && c.want_bouts > 0; ++i)
            EXPECT_EQ(kassen.side[side].butai[i].turn_joutai, 1) << c.what << " unit " << i;
    }
}

// The success bound follows the intellect gap. Equal intellect at 60/60 and at 0/0 both succeed at
// r1 36 and fail at 37. A lead of 60 over 0 lifts the bound so that 74 succeeds and 75 fails.
TEST_F(KoudouTest, StratagemChanceByIntellect) {
    // 37 is the equal-intellect bound that the first four cases test on either side of.
    static_assert(kKeiryakuDoutouKakuritu == 37);
    struct Case {
        uint8_t ia, id;
        int r1;
        bool success;
    };
    const Case cases[] = {
        {60, 60, 36, true}, {60, 60, 37, false}, {0, 0, 36, true},
        {0, 0, 37, false},  {60, 0, 74, true},   {60, 0, 75, false},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai(0, 0, 11, 1000);
        Butai(1, 0, 21, 1000);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = 21;
        busho_table[11].strategy = c.ia;
        busho_table[21].strategy = c.id;
        siji_sagyou.siji_step = 0;
        // A success goes on to take two more draws, here 150 and 0; a failure takes only r1.
        ScriptedDraws draws(c.success ? std::vector<int>{c.r1, 150, 0} : std::vector<int>{c.r1});
        Koujousen_Keiryaku_Jikkou(0);
        // A siji_step of 5 or more is read as success.
        EXPECT_EQ(siji_sagyou.siji_step >= 5, c.success) << int{c.ia} << "/" << int{c.id} << " r " << c.r1;
    }
}

TEST_F(KoudouTest, StratagemResultStepsAlwaysEndTheAction) {
    struct Case {
        const char* what;
        uint16_t defenders;  // soldiers of the one defending unit (0: none at all, no drain)
        uint8_t level;
        std::vector<int> draws;
        int step;
        uint8_t level_after;
    };
    // siji_step tells the outcome: 1 for a drain with walls already at 0, and 2 for a failure with
    // no soldiers to starve. 3 and 4 mean walls falling by 1 after a drain or by 2 without one. 7
    // means burning after a drain, which leaves the walls at 5.
    const Case cases[] = {
        {"walls -1 after a drain", 1000, 5, {0, 50, 0}, 3, 4},
        {"walls -2 without a drain", 0, 5, {0, 50, 1}, 4, 3},
        {"walls at 0 stay: the drain's step", 1000, 0, {0, 50, 0}, 1, 0},
        {"failed, no soldiers to starve", 0, 5, {99}, 2, 5},
        {"burned after a drain", 1000, 5, {0, 250, 100}, 7, 5},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        siro_table[kSiro].level = c.level;
        siro_table[kSiro].provisions = 100000;
        Butai(0, 0, 11, 1000);
        // Side 1's count is cleared first so that the cases with defenders 0 have no defending
        // unit at all.
        kassen.butai_kazu[1] = 0;
        if (c.defenders != 0)
            Butai(1, 0, 21, c.defenders);
        kassen.soudaisyou[0] = 11;
        siji_sagyou.siji_step = 0;
        {
            ScriptedDraws draws(c.draws);
            Koujousen_Keiryaku_Jikkou(0);
        }
        EXPECT_EQ(siji_sagyou.siji_step, c.step) << c.what;
        EXPECT_EQ(siro_table[kSiro].level, c.level_after) << c.what;
    }
}

// Thinning the defenders leaves a unit at least one soldier, but never gives an empty unit one.
TEST_F(KoudouTest, StratagemThinsTheDefendersWithoutFillingAnEmptyUnit) {
    struct Case {
        uint16_t before, after;
    };
    // The same draws take 1,000 down to 850 but leave a single soldier at 1 and an empty unit at
    // 0.
    for (const Case c : {Case{1000, 850}, Case{1, 1}, Case{0, 0}}) {
        Kassen_Clear();
        Butai(0, 0, 11, 1000);
        Butai(1, 0, 21, c.before);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = 21;
        siji_sagyou.siji_step = 0;
        {
            ScriptedDraws draws({0, 150, 150});
            Koujousen_Keiryaku_Jikkou(0);
        }
        EXPECT_EQ(kassen.side[1].butai[0].heisuu, c.after) << c.before;
    }
}

// From provisions of 1,000, the drain grows with the attackers set against B of 3,500: no
// attackers still cost 50, exactly B costs 100, and 20,000 cost 300.
TEST_F(KoudouTest, EncirclementDrainsByTheAttackersAgainstTheWalls) {
    struct Case {
        uint16_t attackers;
        int32_t provisions_after;
    };
    // Level 5 + kind 2: B = 3,500; the defenders hold 2,000.
    for (const Case c : {Case{3500, 1000 - 100}, Case{0, 1000 - 50}, Case{20000, 1000 - 300}}) {
        Kassen_Clear();
        // Side 0's count is cleared so the case with 0 attackers has no unit, while the defenders
        // hold 2,000 in every case.
        kassen.butai_kazu[0] = 0;
        if (c.attackers != 0)
            Butai(0, 0, 11, c.attackers);
        Butai(1, 0, 21, 2000);
        kassen.soudaisyou[0] = 11;
        Koujousen_Houi_Jikkou(0);
        EXPECT_EQ(siro_table[kSiro].provisions, c.provisions_after) << c.attackers;
        EXPECT_EQ(siji_sagyou.siji_step, 1);
        // Provisions go back to 1,000 after each case, the amount every expected value is taken
        // from.
        siro_table[kSiro].provisions = 1000;
    }
}

TEST_F(KoudouTest, SiegeFortCostsAndBuilding) {
    // The 65,535 in the cost column is this bound.
    static_assert(kTukejiroHiyouJougen == 65535);
    struct Case {
        const char* what;
        int16_t soudaisyou;
        uint8_t level, fort;
        int8_t fort_house;
        int32_t money;
        uint16_t cost;
        uint8_t fort_after;
        int8_t house_after;
        int32_t money_after;
    };
    // Politics 60: (f + L)^2 x 2 x 240 / 150.
    const Case cases[] = {
        {"own fort +2", 11, 5, 10, kSeme, 100000, 720, 12, kSeme, 100000 - 720},
        {"own fort capped at 99", 11, 5, 98, kSeme, 100000, 33948, 99, kSeme, 100000 - 33948},
        {"another's fort halves plus 2", 11, 5, 20, kMamori, 100000, 2000, 12, kSeme, 100000 - 2000},
        {"cost held at 65,535, money floors at 0", 11, 200, 0, -1, 1000, 65535, 2, kSeme, 0},
        {"a fort at 99 is free", 11, 5, 99, kSeme, 100, 0, 99, kSeme, 100},
        {"no house pays and builds nothing", kKassenSyubihei, 5, 10, kMamori, 100000, 0, 10, kMamori, 100000},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.soudaisyou[0] = c.soudaisyou;
        kassen.syubihei_nouryoku[1] = 0;
        siro& s = siro_table[kSiro];
        s.level = c.level;
        s.siege_fort_level = c.fort;
        s.siege_fort_house = c.fort_house;
        daimyouk_table[kSeme].money = c.money;
        // The cost is checked only where a real commander leads; the kKassenSyubihei case checks
        // only that no money moves and the fort is left alone.
        if (c.soudaisyou != kKassenSyubihei) {
            EXPECT_EQ(Koujousen_Bougyoryoku_Get(0), c.cost) << c.what;
        }
        Koujousen_Tukejiro_Kouji(0);
        EXPECT_EQ(s.siege_fort_level, c.fort_after) << c.what;
        EXPECT_EQ(s.siege_fort_house, c.house_after) << c.what;
        EXPECT_EQ(daimyouk_table[kSeme].money, c.money_after) << c.what;
    }
}

// The actions offered depend on kSeme's money: encirclement needs 50 here and the stratagem 190.
TEST_F(KoudouTest, PlayerMayChooseWhatHeCanPay) {
    Butai(0, 0, 11, 5000);
    Butai(1, 0, 21, 1000);
    kassen.soudaisyou[0] = 11;
    kassen.turn = 1;
    daimyouk_table[kSeme].money = 50;
    EXPECT_EQ(Koujousen_HouiKanou_Check(), 1);      // 50
    EXPECT_EQ(Koujousen_KeiryakuKanou_Check(), 0);  // 50 + 20 x 7
    daimyouk_table[kSeme].money = 190;
    // 190 is the stratagem's cost exactly, so, as with 50 for encirclement, the bound is
    // inclusive.
    EXPECT_EQ(Koujousen_KeiryakuKanou_Check(), 1);
    daimyouk_table[kSeme].money = 100000;
    EXPECT_EQ(Koujousen_TukejiroKanou_Check(0), 1);
    kassen.turn = 2;
    EXPECT_EQ(Koujousen_TukejiroKanou_Check(0), 0);  // offered on the first turn only
    kassen.turn = 1;
    kassen.kougeki_ke = 255;
    daimyouk_table[kSeme].money = 0;
    EXPECT_EQ(Koujousen_HouiKanou_Check(), 1);  // a group's army pays nothing
}

}  // namespace
