// The moves of a unit on the field: the refusals of an advance beside the enemy, the rapid
// advance, falling back with rest, the return to camp, the field's column bounds, and the
// follow-up attack a bold general may make after his advance.
#include "battle_rules/yasen_idou.h"

#include <vector>

#include "battle_rules/yasen_command.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class IdouTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        kassen.kibo = 2;  // rows 1 to 5
        for (int16_t g : {30, 31, 40, 41})
            Fixture_General(g, g < 40 ? kJike : kTeki);
    }
    // Side 0's unit 0 (general 30) and side 1's unit 0 (general 40) at their places.
    static void Ryougun(uint8_t row0, uint8_t col0, uint8_t row1, uint8_t col1) {
        Kassen_Clear();
        Fixture_Butai(0, 0, 30, row0, col0);
        Fixture_Butai(1, 0, 40, row1, col1);
    }
};

// Which cells refuse a move of a formation unit: an enemy in a neighbouring row (within the
// field's rows) at the column it would move to, or, for side 1's rapid advance, at either column
// it would pass. Side 0's rapid advance is never refused; a unit outside the formation is never
// refused; no move leaves columns 0 to 12. A refused move changes nothing and answers 0.
TEST_F(IdouTest, Refusals) {
    enum Move { kZensin, kKyuuzen };
    struct Case {
        const char* name;
        int side;
        Move move;
        uint8_t row, column, haiti;
        uint8_t enemy_row, enemy_column;
        int result;
        uint8_t column_after;
    } const cases[] = {
        {"side 0, enemy beside the next column above", 0, kZensin, 2, 8, 0, 1, 7, 0, 8},
        {"side 0, enemy beside the next column below", 0, kZensin, 2, 8, 0, 3, 7, 0, 8},
        {"side 0, enemy straight ahead", 0, kZensin, 2, 8, 0, 2, 7, 1, 7},
        {"side 0, enemy two rows off", 0, kZensin, 2, 8, 0, 4, 7, 1, 7},
        {"side 0, enemy on the flank row", 0, kZensin, 1, 8, 0, 0, 7, 1, 7},
        {"side 0, enemy beside the unit's own column", 0, kZensin, 2, 8, 0, 1, 8, 1, 7},
        {"side 0 ambush beside an enemy", 0, kZensin, 2, 8, 2, 1, 7, 1, 7},
        {"side 1, enemy beside", 1, kZensin, 2, 3, 0, 3, 4, 0, 3},
        {"side 1, clear", 1, kZensin, 2, 3, 0, 3, 6, 1, 4},
        {"side 1 rapid, enemy at the first column", 1, kKyuuzen, 2, 3, 0, 1, 4, 0, 3},
        {"side 1 rapid, enemy at the second column", 1, kKyuuzen, 2, 3, 0, 3, 5, 0, 3},
        {"side 1 rapid, clear", 1, kKyuuzen, 2, 3, 0, 1, 6, 1, 5},
        {"side 0 rapid beside an enemy", 0, kKyuuzen, 2, 8, 0, 1, 7, 1, 6},
        {"side 0 at column 0", 0, kZensin, 2, 0, 0, 5, 11, 0, 0},
        {"side 0 rapid at column 1", 0, kKyuuzen, 2, 1, 0, 5, 11, 0, 1},
        {"side 1 at column 12", 1, kZensin, 2, 12, 0, 5, 0, 0, 12},
    };
    for (const Case& c : cases) {
        if (c.side == 0)
            Ryougun(c.row, c.column, c.enemy_row, c.enemy_column);
        else
            Ryougun(c.enemy_row, c.enemy_column, c.row, c.column);
        kassen_butai& u = kassen.side[c.side].butai[0];
        u.haiti_kind = c.haiti;
        const kassen_butai before = u;
        const int r = c.move == kZensin ? Yasen_Zensin(0, c.side) : Yasen_Kyuuzen(0, c.side);
        EXPECT_EQ(r, c.result) << c.name;
        EXPECT_EQ(u.map_y, c.column_after) << c.name;
        if (r == 0) {
            EXPECT_EQ(u.map_x, before.map_x) << c.name;
            EXPECT_EQ(u.turn_joutai, 0) << c.name;
            EXPECT_EQ(u.rapid_advance, 0) << c.name;
            EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_NASI) << c.name;
        } else {
            EXPECT_EQ(u.turn_joutai, 1) << c.name;
            EXPECT_EQ(u.rapid_advance, c.move == kKyuuzen ? 1 : 0) << c.name;
        }
    }
}

// The advance runs the judgement and side 0's rapid advance does not: with side 1 off the field
// the advance ends the battle for side 0.
TEST_F(IdouTest, JudgementAfterAdvance) {
    Ryougun(2, 8, 255, 255);
    EXPECT_EQ(Yasen_Kyuuzen(0, 0), 1);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_NASI);
    Ryougun(2, 8, 255, 255);
    EXPECT_EQ(Yasen_Zensin(0, 0), 1);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_SIDE0);
}

// Falling back: with rest 0 the fatigue falls by ((leadership byte / 30 + 3) x (r + 50)) / 100,
// 4 to 12 for a byte of 150, never below 0; the unit steps away from the enemy, but not off the
// field's columns.
TEST_F(IdouTest, FallBack) {
    struct Case {
        int side;
        int rest;
        int draw;
        uint8_t column, hirou;
        uint8_t column_after, hirou_after;
    } const cases[] = {
        {0, 0, 0, 8, 50, 9, 46},  {0, 0, 100, 8, 50, 9, 38},  {0, 0, 100, 8, 5, 9, 0},
        {1, 1, -1, 3, 50, 2, 50}, {0, 1, -1, 12, 50, 12, 50}, {1, 1, -1, 0, 50, 0, 50},
    };
    busho_table[30].leadership = 150;
    busho_table[30].rank = 20;  // the stored byte counts, not the effective ability
    busho_table[40].leadership = 150;
    for (const Case& c : cases) {
        Ryougun(2, 8, 2, 3);
        kassen_butai& u = kassen.side[c.side].butai[0];
        u.map_y = c.column;
        u.hirou = c.hirou;
        {
            ScriptedDraws scripted(c.draw < 0 ? std::vector<int>{} : std::vector<int>{c.draw});
            Yasen_Koutai(0, c.side, c.rest);
        }
        EXPECT_EQ(u.map_y, c.column_after) << c.side << " " << int{c.column};
        EXPECT_EQ(u.hirou, c.hirou_after) << c.side << " " << c.draw;
        EXPECT_EQ(u.turn_joutai, 1);
    }
}

// Returning to camp: off the field; side 1 always to the reserve kind, side 0 from the formation
// only (an ambush or detached unit keeps its kind).
TEST_F(IdouTest, ReturnToCamp) {
    struct Case {
        int side;
        uint8_t haiti, haiti_after;
    } const cases[] = {{0, 0, 1}, {0, 2, 2}, {0, 3, 3}, {1, 0, 1}, {1, 2, 1}, {1, 3, 1}};
    for (const Case& c : cases) {
        Ryougun(2, 8, 2, 3);
        Fixture_Butai(c.side, 1, c.side == 0 ? 31 : 41, 3, c.side == 0 ? 8 : 3);
        kassen_butai& u = kassen.side[c.side].butai[0];
        u.haiti_kind = c.haiti;
        Yasen_Kijin(c.side, 0);
        EXPECT_EQ(u.map_x, 255);
        EXPECT_EQ(u.map_y, 255);
        EXPECT_EQ(u.haiti_kind, c.haiti_after) << c.side << " " << int{c.haiti};
        EXPECT_EQ(u.turn_joutai, 1);
    }
}

// The follow-up attack after an advance: a draw below valour - 100, so never for a valour of 100
// or less, and only while the attack is offered (an enemy ahead).
TEST_F(IdouTest, FollowUp) {
    struct Case {
        uint8_t valour;
        int draw;
        bool enemy;
        int result;
    } const cases[] = {
        {150, 49, true, 1},
        {150, 50, true, 0},
        {100, 0, true, 0},
        {150, 0, false, 0},
    };
    for (const Case& c : cases) {
        Ryougun(2, 8, 2, c.enemy ? 7 : 2);
        kassen_butai& u = kassen.side[0].butai[0];
        u.gamen_x = 300;
        u.gamen_y = 200;
        busho_table[30].valour = c.valour;
        {
            ScriptedDraws scripted({c.draw});
            EXPECT_EQ(Yasen_TuigekiKanou_Check(0), c.result)
                << int{c.valour} << " " << c.draw << " " << c.enemy;
        }
    }
    // Any one of the field menu's seven orders available is enough.
    for (int e = 0; e < 30; ++e)
        kassen.gamen_button[e].state = 0;
    EXPECT_EQ(Yasen_CommandAri_Check(), 0);
    kassen.gamen_button[YASEN_BTN_KIJIN].state = 1;
    EXPECT_EQ(Yasen_CommandAri_Check(), 1);
    kassen.gamen_button[YASEN_BTN_KIJIN].state = 0;
    kassen.gamen_button[YASEN_BTN_LANE_KOUGEKI].state = 1;
    EXPECT_EQ(Yasen_CommandAri_Check(), 0);
}

}  // namespace
