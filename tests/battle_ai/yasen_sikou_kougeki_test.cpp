// The strikes of the computer side's units: the target slots, the comparison of a tired unit,
// the order choice, the scores, the height factor and the gun range.
#include "battle_ai/yasen_sikou_kougeki.h"

#include "battle_ai/battle_ai_world.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_sentou.h"

namespace {

class YasenSikouKougekiTest : public BattleAiWorld {
protected:
    void SetUp() override {
        BattleAiWorld::SetUp();
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
    }
};

// The formation unit's target: the slot (row - 1, straight, row + 1 one column ahead, and for a
// gunner its own row within range) with the most tired unit, the earlier slot on ties.
TEST_F(YasenSikouKougekiTest, TargetSlots) {
    struct Case {
        std::vector<int> fatigue;  // side-0 units at (2,4), (3,4), (4,4), (3,5); -1 absent
        uint16_t guns;
        int target;
    } const cases[] = {
        {{10, 20, 30, -1}, 0, 2},   {{30, 20, 30, -1}, 0, 0}, {{10, 30, 30, -1}, 0, 1},
        {{-1, -1, -1, 50}, 0, 255}, {{-1, -1, -1, 50}, 5, 3}, {{10, 10, 10, 10}, 5, 0},
        {{10, 10, 10, 11}, 5, 3},   {{-1, 20, -1, 90}, 0, 1},
    };
    const uint8_t cells[4][2] = {{2, 4}, {3, 4}, {4, 4}, {3, 5}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        Butai(1, 0, 3, 3, 1000, c.guns);
        int n = 0;
        int index[4];
        for (int k = 0; k < 4; ++k) {
            index[k] = -1;
            if (c.fatigue[k] < 0)
                continue;
            index[k] = n;
            Butai(0, n++, cells[k][0], cells[k][1]).hirou = static_cast<uint8_t>(c.fatigue[k]);
        }
        const uint8_t got = Yasen_Sikou_Mokuhyou_Sentaku(0, 0);
        EXPECT_EQ(got, c.target == 255 ? 255 : index[c.target])
            << c.fatigue[0] << c.fatigue[1] << c.fatigue[2];
    }
}

// The ambush and detached units' targets in their own column: the detached unit the freshest
// (below 100), the ambush the most tired of the first four from 60 on, the first of equals, at any
// turn.
TEST_F(YasenSikouKougekiTest, SameColumnTargets) {
    struct Case {
        uint8_t kind;
        std::vector<int> fatigue;
        uint8_t turn;
        int target;
    } const cases[] = {
        {3, {50, 20, 20}, 1, 1}, {3, {100, 120}, 1, 255},           {2, {50, 59}, 1, 255},
        {2, {70, 60, 70}, 1, 0}, {2, {10, 20, 30, 40, 99}, 1, 255}, {2, {61, 62}, 9, 1},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.turn = c.turn;
        kassen.kibo = 4;
        Butai(1, 0, 0, 5).haiti_kind = c.kind;
        for (size_t k = 0; k < c.fatigue.size(); ++k)
            Butai(0, static_cast<int>(k), static_cast<uint8_t>(k + 1), 5).hirou =
                static_cast<uint8_t>(c.fatigue[k]);
        Butai(0, static_cast<int>(c.fatigue.size()), 1, 6).hirou = 99;  // another column
        EXPECT_EQ(Yasen_Sikou_Mokuhyou_Sentaku(c.kind, 0), c.target)
            << int{c.kind} << " " << c.fatigue.size();
    }
}

// The height factor: 8 below the target, 10 level, 12 above; the scores kept in 8 bits; fire two
// columns away scores 9/10 of fire at one; fire at a unit without guns counts double; no guns,
// no fire.
TEST_F(YasenSikouKougekiTest, Scores) {
    Kassen_Clear();
    kassen.kibo = 2;
    Butai(1, 0, 2, 3, 3000, 500);
    Butai(0, 0, 2, 4, 20);
    const double melee = Yasen_Butai_Kougekiryoku_Get(0, 1, kKougekiKindKougeki) / (20.0 * 15);
    struct Case {
        int own, target;
        int h;
    } const heights[] = {{3, 4, 8}, {3, 3, 10}, {4, 3, 12}, {-1, 3, 8}};
    for (const Case& c : heights) {
        *Kassen_Masu_Ptr(3, 2) = static_cast<uint8_t>(c.own);
        *Kassen_Masu_Ptr(4, 2) = static_cast<uint8_t>(c.target);
        EXPECT_EQ(Yasen_Sikou_Kougeki_Ten(0, 0, 0, kKougekiKindKougeki),
                  static_cast<uint8_t>(static_cast<int64_t>(c.h * melee / 10) & 0xFF))
            << c.own << " " << c.target;
        // Ambush and detached units ignore the ground.
        EXPECT_EQ(Yasen_Sikou_Kougeki_Ten(2, 0, 0, kKougekiKindKougeki),
                  static_cast<uint8_t>(static_cast<int64_t>(melee) & 0xFF));
    }
    *Kassen_Masu_Ptr(3, 2) = *Kassen_Masu_Ptr(4, 2) = *Kassen_Masu_Ptr(5, 2) = 3;
    const double fire = Yasen_Butai_Kougekiryoku_Get(0, 1, kKougekiKindSyageki) / (20.0 * 15);
    auto fire_at = [&](int column, uint16_t target_guns) {
        Butai(0, 0, 2, static_cast<uint8_t>(column), 20, target_guns);
        return Yasen_Sikou_Kougeki_Ten(0, 0, 0, kKougekiKindSyageki);
    };
    EXPECT_EQ(fire_at(4, 0), static_cast<uint8_t>(static_cast<int64_t>(fire / 2 * 2 * (11 - 1) / 10) & 0xFF));
    EXPECT_EQ(fire_at(5, 0), static_cast<uint8_t>(static_cast<int64_t>(fire / 2 * 2 * (11 - 2) / 10) & 0xFF));
    EXPECT_EQ(fire_at(4, 10), static_cast<uint8_t>(static_cast<int64_t>(fire / 2 * (11 - 1) / 10) & 0xFF));
    busho_table[kassen.side[1].butai[0].busyo].guns = 0;
    EXPECT_EQ(fire_at(4, 0), 0);
    // No fighting soldiers in the target: nothing to strike.
    Butai(0, 0, 2, 4, 0);
    EXPECT_EQ(Yasen_Sikou_Kougeki_Ten(0, 0, 0, kKougekiKindKougeki), 0);
}

// The order choice of a formation unit: attack when adjacent, a charge straight ahead at least as
// good, fire at least as good; a unit without guns never fires; out of reach nothing. An ambush
// or detached unit fires whenever its fire score is at least its melee score.
TEST_F(YasenSikouKougekiTest, OrderChoice) {
    struct Case {
        uint8_t kind;
        uint8_t row, column;  // of the target; the unit stands at 3/3
        uint16_t guns;
        uint8_t weather;
        int meirei;
    } const cases[] = {
        {0, 3, 4, 0, 0, MEIREI_TOTUGEKI},  // charge ties or beats the attack: the later choice
        {0, 2, 4, 0, 0, MEIREI_KOUGEKI},     {0, 3, 6, 0, 0, MEIREI_NASI},
        {0, 3, 6, 60000, 0, MEIREI_SYAGEKI}, {0, 3, 6, 60000, 3, MEIREI_NASI},  // no fire in rain
        {0, 3, 7, 60000, 0, MEIREI_NASI},  // beyond the range of 1560 (3 columns)
        {2, 3, 3, 0, 0, MEIREI_SYAGEKI},   // a fire score of 0 ties a melee score of 0
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.tenkou = c.weather;
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        Butai(1, 0, 3, 3, c.kind == 2 ? 1 : 3000, c.guns);
        Butai(0, 0, c.row, c.column, 3000);
        const int issued = Yasen_Sikou_Kougeki_Meirei(c.kind, 0, 0);
        EXPECT_EQ(issued, c.meirei == MEIREI_NASI ? 0 : 1) << int{c.row} << "/" << int{c.column};
        EXPECT_EQ(kassen.side[1].butai[0].meirei, c.meirei) << int{c.row} << "/" << int{c.column};
        if (issued == 1) {
            EXPECT_EQ(kassen.side[0].butai[0].meirei, c.meirei + 3);
            EXPECT_EQ(kassen.taisyou_butai, 0);
            EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
            EXPECT_EQ(sys_joutai.battle_step, kYasenSubCpu);
        }
    }
}

// A tired unit compares strengths: under stance 0 it strikes when 10 x own >= 8 x enemy, under
// stance 1 when own >= enemy, else gives way; an exhausted target (76) is struck at once under
// stance 0.
TEST_F(YasenSikouKougekiTest, TiredUnitCompares) {
    struct Case {
        uint8_t stance;
        uint16_t own, enemy;
        uint8_t enemy_fatigue;
        bool strikes;
        int hikaku;  // the comparison's answer: the enemy (0) or give way (100)
    } const cases[] = {
        {0, 800, 1000, 0, true, 0},  {0, 790, 1000, 0, false, 100}, {0, 100, 1000, 76, true, 100},
        {1, 1000, 1000, 0, true, 0}, {1, 999, 1000, 0, false, 100}, {1, 100, 1000, 76, false, 100},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.stance[1] = c.stance;
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        kassen_butai& u = Butai(1, 0, 3, 3, c.own);
        u.hirou = 51;
        u.heisuu = static_cast<uint16_t>((c.own * 100 + 48) / 49);  // strength = own at fatigue 51
        Butai(0, 0, 3, 4, c.enemy).hirou = c.enemy_fatigue;
        kassen.side[0].butai[0].heisuu =
            static_cast<uint16_t>((c.enemy * 100 + 99 - c.enemy_fatigue) / (100 - c.enemy_fatigue));
        Yasen_Sikou_Kougeki(0, 0);
        EXPECT_EQ(kassen.side[1].butai[0].meirei != MEIREI_NASI && kassen.side[1].butai[0].meirei <= 3,
                  c.strikes)
            << int{c.stance} << " " << c.own << " " << c.enemy;
        EXPECT_EQ(Yasen_Sikou_Senryoku_Hikaku(0, c.stance), c.hikaku) << int{c.stance} << " " << c.own;
    }
    // Nobody ahead: no comparison.
    Kassen_Clear();
    Butai(1, 0, 3, 3);
    EXPECT_EQ(Yasen_Sikou_Senryoku_Hikaku(0, 0), 255);
}

// The gun range by year.
TEST_F(YasenSikouKougekiTest, GunRange) {
    struct Case {
        uint16_t year;
        int range;
    } const cases[] = {{1569, 3}, {1570, 4}, {1584, 4}, {1585, 5}};
    for (const Case& c : cases) {
        sys.year = c.year;
        EXPECT_EQ(Yasen_Sikou_Syatei_Get(), c.range) << c.year;
    }
}

// A detached unit that strikes nothing advances, alone or not.
TEST_F(YasenSikouKougekiTest, DetachedAdvances) {
    for (const int others : {0, 1}) {
        Kassen_Clear();
        Phase_Open(kYasenSubCpu, kSikouStepBetudou);
        Butai(1, 0, 0, 3).haiti_kind = 3;
        if (others)
            Butai(1, 1, 0, 5).haiti_kind = 3;
        Yasen_Sikou_Kougeki(3, 0);
        EXPECT_EQ(kassen.side[1].butai[0].meirei, MEIREI_ZENSIN);
        EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, 1);
    }
}

}  // namespace
