// The movement of the computer side's formation units: the advance check, the soldier lead, the
// rising ground, fire and room for a fresher gunner, relief, withdrawal and falling back.
#include "battle_ai/yasen_sikou_idou.h"

#include "battle_ai/battle_ai_world.h"
#include "battle_ai/yasen_sikou_turn.h"

namespace {

class YasenSikouIdouTest : public BattleAiWorld {
protected:
    void SetUp() override {
        BattleAiWorld::SetUp();
        sys.firearms = 0;
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
    }
};

// The advance check over the rows r - 1 to r + 1: an enemy formation unit one column ahead stops
// it; then an enemy that has acted lets it go (under stance 1 only with the soldier lead); else
// an enemy two columns ahead stops it.
TEST_F(YasenSikouIdouTest, AdvanceCheck) {
    struct Case {
        uint8_t stance;
        uint8_t row, column;  // the enemy; the unit stands at 3/3
        uint8_t role, acted;
        uint16_t own, enemy;  // soldiers now
        int want;
    } const cases[] = {
        {0, 2, 4, 0, 1, 1000, 1000, 0}, {0, 4, 4, 0, 0, 1000, 1000, 0}, {0, 5, 4, 0, 0, 1000, 1000, 1},
        {0, 4, 4, 1, 0, 1000, 1000, 1}, {0, 3, 5, 0, 0, 1000, 1000, 0}, {0, 3, 5, 0, 1, 1000, 1000, 1},
        {1, 3, 5, 0, 1, 1000, 1000, 0}, {1, 3, 5, 0, 1, 3001, 1000, 1}, {1, 3, 5, 0, 1, 3000, 1000, 0},
        {1, 3, 6, 0, 0, 1000, 1000, 1},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.stance[1] = c.stance;
        Butai(1, 0, 3, 3, c.own);
        kassen_butai& e = Butai(0, 0, c.row, c.column, c.enemy);
        e.haiti_kind = c.role;
        e.turn_joutai = c.acted;
        EXPECT_EQ(Yasen_Sikou_Zensin_Check(0), c.want)
            << int{c.stance} << " " << int{c.row} << "/" << int{c.column} << " " << c.own;
    }
}

// The soldier lead: the last side-0 unit not routed against side 1's, 3 x a < b.
TEST_F(YasenSikouIdouTest, SoldierLead) {
    struct Case {
        uint16_t a, b;
        bool routed_last;
        int want;
    } const cases[] = {{100, 301, false, 1}, {100, 300, false, 0}, {100, 300, true, 0}, {0, 0, false, 0}};
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai(0, 0, 1, 8, 50);
        Butai(0, 1, 2, 8, c.a);
        if (c.routed_last)
            Butai(0, 2, 3, 8, 1).haisou = 1;
        Butai(1, 0, 1, 3, c.b);
        EXPECT_EQ(Yasen_Sikou_Heisuu_Yuui_Check(), c.want) << c.a;
    }
}

// The rising ground: the three cells ahead on the unit's row, each lower than the next; cells
// off the battlefield read 0.
TEST_F(YasenSikouIdouTest, RisingGround) {
    struct Case {
        uint8_t column;
        std::vector<int> h;  // columns + 1 to + 3
        int want;
    } const cases[] = {
        {3, {1, 3, 4}, 0}, {3, {3, 3, 4}, 1}, {3, {4, 3, 1}, 1}, {3, {1, 4, 4}, 1}, {8, {1, 3, 4}, 1},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai(1, 0, 2, c.column);
        for (int k = 0; k < 3; ++k)
            if (uint8_t* m = Kassen_Masu_Ptr(c.column + 1 + k, 2))
                *m = static_cast<uint8_t>(c.h[k]);
        EXPECT_EQ(Yasen_Sikou_Noborizaka_Check(0), c.want) << int{c.column};
    }
}

// The relief: more than 10 fresher and more than half as strong; it enters one column behind,
// acted, with the arrival mark; the unit goes to the reserve. The pick is the highest index among
// candidates stronger than another.
TEST_F(YasenSikouIdouTest, Relief) {
    struct Case {
        uint8_t fatigue;   // the unit's; the reserve is fresh
        uint16_t reserve;  // soldiers of the reserve (the unit has 1000)
        int relieved;
    } const cases[] = {{11, 1000, 1}, {10, 1000, 0}, {50, 501, 1}, {50, 500, 0}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen_butai& u = Butai(1, 0, 2, 4, 1000);
        u.hirou = c.fatigue;
        u.heisuu = static_cast<uint16_t>((1000 * 100 + 99 - c.fatigue) / (100 - c.fatigue));
        kassen_butai& r = Butai(1, 1, kKassenNasi, kKassenNasi, c.reserve);
        r.turn_joutai = 1;  // a reserve that has acted is still a candidate off the field
        u.turn_joutai = 1;  // the unit itself is no candidate once it has acted
        EXPECT_EQ(Yasen_Sikou_Koutai_Sentaku(0), c.relieved) << int{c.fatigue} << " " << c.reserve;
        if (c.relieved) {
            const kassen_butai& nr = kassen.side[1].butai[1];
            const kassen_butai& nu = kassen.side[1].butai[0];
            EXPECT_EQ(Cell(nr), "2/3");
            EXPECT_EQ(nr.haiti_kind, 0);
            EXPECT_EQ(nr.turn_joutai, 1);
            EXPECT_EQ(nr.reserved_31[0], 1);
            EXPECT_EQ(Cell(nu), "255/255");
            EXPECT_EQ(nu.haiti_kind, 1);
            EXPECT_EQ(nu.turn_joutai, 1);
            EXPECT_EQ(nu.reserved_31[0], 0);
        }
    }
    // Three candidates of 300, 900 and 600: the highest index stronger than another is the 600.
    Kassen_Clear();
    kassen_butai& u = Butai(1, 0, 2, 4, 1000);
    u.hirou = 90;
    u.turn_joutai = 1;
    Butai(1, 1, kKassenNasi, kKassenNasi, 300);
    Butai(1, 2, kKassenNasi, kKassenNasi, 900);
    Butai(1, 3, kKassenNasi, kKassenNasi, 600);
    EXPECT_EQ(Yasen_Sikou_Koutai_Sentaku(0), 1);
    EXPECT_EQ(Cell(kassen.side[1].butai[3]), "2/3");
    // All candidates equally strong: no pick.
    Kassen_Clear();
    Butai(1, 0, 2, 4, 1000).hirou = 90;
    kassen.side[1].butai[0].turn_joutai = 1;
    Butai(1, 1, kKassenNasi, kKassenNasi, 300);
    Butai(1, 2, kKassenNasi, kKassenNasi, 300);
    EXPECT_EQ(Yasen_Sikou_Koutai_Sentaku(0), 0);
}

// Giving way: with a reserve a relief, else withdrawal (order 10, answer 1); without one a fall
// back (order 9, answer 0); in column 1 nothing.
TEST_F(YasenSikouIdouTest, GiveWay) {
    struct Case {
        uint8_t column;
        bool reserve;
        uint8_t reserve_fatigue;
        int answer;
        int meirei;
        bool relieved;
    } const cases[] = {
        {4, true, 0, 1, MEIREI_NASI, true},     {4, true, 80, 1, MEIREI_KIJIN, false},
        {4, false, 0, 0, MEIREI_KOUTAI, false}, {1, true, 0, 0, MEIREI_NASI, false},
        {1, false, 0, 0, MEIREI_NASI, false},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        kassen_butai& u = Butai(1, 0, 2, c.column, 1000);
        u.hirou = 80;
        u.turn_joutai = 1;
        if (c.reserve)
            Butai(1, 1, kKassenNasi, kKassenNasi, 2000).hirou = c.reserve_fatigue;
        EXPECT_EQ(Yasen_Sikou_Koutai(0), c.answer) << int{c.column} << c.reserve;
        EXPECT_EQ(kassen.side[1].butai[0].meirei, c.meirei) << int{c.column} << c.reserve;
        EXPECT_EQ(kassen.side[1].butai[0].map_x == kKassenNasi, c.relieved) << int{c.column};
    }
}

// Under stance 0 a unit with fatigue 62 or more never advances or fires.
TEST_F(YasenSikouIdouTest, TiredUnitUnderStanceZero) {
    for (const uint8_t fatigue : {uint8_t{61}, uint8_t{62}, uint8_t{90}}) {
        Kassen_Clear();
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        kassen.stance[1] = 0;
        Butai(1, 0, 2, 3, 1000).hirou = fatigue;
        Butai(0, 0, 2, 9, 1000);
        Yasen_Sikou_Idou(0);
        const int m = kassen.side[1].butai[0].meirei;
        if (fatigue < 62)
            EXPECT_EQ(m, MEIREI_ZENSIN);
        else
            EXPECT_EQ(m, MEIREI_KOUTAI) << int{fatigue};
    }
}

// Under stance 1 a tired gunner (52 to 70) is relieved by a gunner with more guns in preference to
// a stronger unit without; a unit with 71 or more by the best candidate.
TEST_F(YasenSikouIdouTest, GunnerRelief) {
    for (const uint8_t fatigue : {uint8_t{60}, uint8_t{75}}) {
        Kassen_Clear();
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        kassen.stance[1] = 1;
        kassen.tenkou = 3;  // no fire is tried
        kassen_butai& u = Butai(1, 0, 2, 4, 1000, 10);
        u.hirou = fatigue;
        u.turn_joutai = 1;
        Butai(1, 1, kKassenNasi, kKassenNasi, 3000, 0);   // strong, no guns
        Butai(1, 2, kKassenNasi, kKassenNasi, 1000, 20);  // a better gunner
        Butai(1, 3, kKassenNasi, kKassenNasi, 2000, 0);
        Yasen_Sikou_Idou(0);
        // The best candidate is the highest index stronger than another, not the strongest.
        const int relief = fatigue == 60 ? 2 : 3;
        EXPECT_EQ(Cell(kassen.side[1].butai[relief]), "2/3") << int{fatigue};
        EXPECT_EQ(kassen.side[1].butai[0].map_x, kKassenNasi);
    }
}

// Fire: a fresh gunner fires at its target; a tired one facing a fresher enemy on its row falls
// back (no gunner in reserve) or withdraws for a relief (a gunner in reserve), not in column 1.
TEST_F(YasenSikouIdouTest, FireAndRoom) {
    struct Case {
        uint8_t fatigue, enemy_fatigue, column;
        bool reserve_gunner;
        int meirei;
    } const cases[] = {
        {10, 0, 3, false, MEIREI_SYAGEKI},  {60, 10, 3, false, MEIREI_KOUTAI},
        {60, 10, 1, false, MEIREI_SYAGEKI}, {60, 10, 3, true, MEIREI_KIJIN},
        {60, 70, 3, true, MEIREI_SYAGEKI},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        sys.firearms = 1;
        Phase_Open(kYasenSubCpu, kSikouStepKoudou);
        Butai(1, 0, 2, c.column, 1000, 50).hirou = c.fatigue;
        if (c.reserve_gunner)
            Butai(1, 1, kKassenNasi, kKassenNasi, 1000, 50);
        Butai(0, 0, 2, static_cast<uint8_t>(c.column + 1), 1000).hirou = c.enemy_fatigue;
        EXPECT_EQ(Yasen_Sikou_Syageki(0), 1) << int{c.fatigue} << " " << int{c.column};
        EXPECT_EQ(kassen.side[1].butai[0].meirei, c.meirei) << int{c.fatigue} << " " << int{c.column};
    }
    // No firearms yet, or rain: no fire.
    Kassen_Clear();
    sys.firearms = 0;
    Butai(1, 0, 2, 3, 1000, 50);
    Butai(0, 0, 2, 4, 1000);
    EXPECT_EQ(Yasen_Sikou_Syageki(0), 0);
}

}  // namespace
