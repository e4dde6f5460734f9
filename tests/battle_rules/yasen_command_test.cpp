// The command menus of side 0's units: what each may do from where it stands, what a chosen entry
// sets up, and the four buttons of the bottom bar.
#include "battle_rules/yasen_command.h"

#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "kassen_rules/kassen_world.h"

namespace {

class YasenCommandTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        Fixture_General(30, kJike).guns = 300;
        Fixture_General(31, kJike).guns = 0;
        sys.year = 1560;
        sys.firearms = 1;
        kassen.kibo = 2;
    }
    static uint8_t State(int entry) { return kassen.gamen_button[entry].state; }
};

// The field menu by what stands ahead (lanes 1 to 5).
TEST_F(YasenCommandTest, FieldMenu) {
    enum { K = 1, T = 2, S = 4, Z = 8, Q = 16, KO = 32, KI = 64 };
    struct Case {
        uint8_t column;
        int16_t general;
        uint8_t tenkou, kiri;
        int enemy_x, enemy_y;  // -1 none
        int entries;           // the available entries as bits
    } const cases[] = {
        {8, 30, 0, 0, 3, 7, K | T | S | KO | KI},
        {8, 30, 3, 0, 3, 7, K | T | KO | KI},      // light rain: no gun fire
        {8, 30, 2, 1, 3, 7, K | T | S | KO | KI},  // fog: gun fire still
        {8, 31, 0, 0, 4, 7, K | KO | KI},          // diagonally ahead, no guns
        {8, 30, 0, 0, 3, 6, Z | S | KO | KI},      // two ahead: in gun reach only
        {8, 30, 0, 0, 2, 6, Z | KO | KI},          // two ahead diagonally: no rapid advance
        {8, 31, 0, 0, -1, -1, Z | Q | KO | KI},
        {3, 31, 0, 0, -1, -1, Z | KO | KI},  // column 3: no rapid advance
        {11, 31, 0, 0, -1, -1, Z | Q | KI},  // the rear column: no falling back
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.tenkou = c.tenkou;
        kassen.kiri = c.kiri;
        Fixture_Butai(0, 0, c.general, 3, c.column);
        if (c.enemy_x >= 0)
            Fixture_Butai(1, 0, 40, static_cast<uint8_t>(c.enemy_x), static_cast<uint8_t>(c.enemy_y));
        Yasen_Command_Kanou(0);
        int got = 0;
        for (int e = YASEN_BTN_KOUGEKI; e <= YASEN_BTN_KIJIN; ++e)
            if (State(e) == 1)
                got |= 1 << (e - YASEN_BTN_KOUGEKI);
        EXPECT_EQ(got, c.entries) << int{c.column} << " enemy " << c.enemy_x << "," << c.enemy_y;
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_MENU].pressed, 1);
    }
}

// Gun fire reaches 2, 3 and 4 columns straight ahead by the era; the farthest becomes the target.
// A split unit whose general has one gun cannot fire.
TEST_F(YasenCommandTest, GunReach) {
    struct Case {
        uint16_t year;
        uint8_t enemy_y;
        bool fires;
    } const cases[] = {{1565, 6, true},  {1565, 5, false}, {1575, 5, true},
                       {1575, 4, false}, {1585, 4, true},  {1585, 3, false}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        sys.year = c.year;
        Fixture_Butai(0, 0, 30, 3, 8);
        Fixture_Butai(1, 0, 40, 3, c.enemy_y);
        Yasen_Command_Kanou(0);
        EXPECT_EQ(State(YASEN_BTN_SYAGEKI), c.fires ? 1 : 0) << c.year << " " << int{c.enemy_y};
        if (c.fires) {
            EXPECT_EQ(kassen.taisyou_butai, 0);
            EXPECT_EQ(siji_sagyou.nerai_mark[0], 0);  // the line of fire marks no candidate
        }
    }
    Kassen_Clear();
    kassen.kibo = 2;
    busho_table[30].guns = 1;
    Fixture_Butai(0, 0, 30, 3, 8);
    Fixture_Butai(0, 1, 30, 2, 8);
    kassen.rinji_butai[0] = 1;
    kassen.rinji_modori[0] = 0;
    Fixture_Butai(1, 0, 40, 2, 7);
    Yasen_Command_Kanou(1);
    EXPECT_EQ(State(YASEN_BTN_SYAGEKI), 0);
    EXPECT_EQ(State(YASEN_BTN_KOUGEKI), 1);
    Yasen_Command_Kanou(0);
    EXPECT_EQ(State(YASEN_BTN_SYAGEKI), 1);
    EXPECT_EQ(siji_sagyou.nerai_mark[0], 1);
}

// The flank menu: attack on an enemy anywhere in the unit's column, gun fire with guns, dry weather
// and firearms in the realm, moves along the flank rows 2 to 11; its layout stops before the Yes
// and No buttons. A unit off the field gets the flank menu with nothing available.
TEST_F(YasenCommandTest, FlankMenu) {
    struct Case {
        uint8_t column;
        int enemy_x;
        uint8_t tenkou, firearms;
        int blocker_y;  // a side-0 unit in the flank at this column, -1 none
        uint8_t kougeki, syageki, ue, sita;
    } const cases[] = {
        {6, 5, 0, 1, -1, 1, 1, 1, 1},  {6, 5, 3, 1, -1, 1, 0, 1, 1},   {6, 5, 0, 0, -1, 1, 0, 1, 1},
        {2, -1, 0, 1, -1, 0, 0, 0, 1}, {11, -1, 0, 1, -1, 0, 0, 1, 0}, {6, -1, 0, 1, 5, 0, 0, 0, 1},
        {6, -1, 0, 1, 7, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.tenkou = c.tenkou;
        sys.firearms = c.firearms;
        for (int e = 0; e < 30; ++e)
            kassen.gamen_button[e] = {9, 9, 9, 9};
        kassen.gamen_button[YASEN_BTN_MENU].pressed = 1;
        kassen_butai& u = Fixture_Butai(0, 0, 30, 0, c.column);
        u.gamen_x = 700;
        u.gamen_y = 100;
        if (c.enemy_x >= 0)
            Fixture_Butai(1, 0, 40, static_cast<uint8_t>(c.enemy_x), c.column);
        if (c.blocker_y >= 0)
            Fixture_Butai(0, 1, 31, 0, static_cast<uint8_t>(c.blocker_y));
        Yasen_Command_Kanou(0);
        EXPECT_EQ(State(YASEN_BTN_LANE_KOUGEKI), c.kougeki) << int{c.column};
        EXPECT_EQ(State(YASEN_BTN_LANE_SYAGEKI), c.syageki) << int{c.column};
        EXPECT_EQ(State(YASEN_BTN_LANE_UE), c.ue) << int{c.column};
        EXPECT_EQ(State(YASEN_BTN_LANE_SITA), c.sita) << int{c.column};
        EXPECT_EQ(State(YASEN_BTN_LANE_KIJIN), 1);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_MENU].pressed, 0);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed, 1);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_MENU].x, 612);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_MENU].y, 136);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_KIJIN].y, 136 + 8 + 64);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_KOUGEKI].x, 614);
        for (int e = 20; e <= 22; ++e) {
            EXPECT_EQ(kassen.gamen_button[e].state, 9);
            EXPECT_EQ(kassen.gamen_button[e].y, 9);
        }
    }
    Kassen_Clear();
    Fixture_Butai(0, 0, 30, 255, 255);
    for (int e = 0; e < 30; ++e)
        kassen.gamen_button[e] = {};
    Yasen_Command_Kanou(0);
    for (int e = YASEN_BTN_KOUGEKI; e <= YASEN_BTN_LANE_KIJIN; ++e)
        EXPECT_EQ(State(e), 0) << e;
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed, 1);
}

// A chosen entry: the targeting step for attack, charge and gun fire, the order itself for the
// moves; the phase that gave it is kept.
TEST_F(YasenCommandTest, Select) {
    struct Case {
        uint8_t x, entry;
        int8_t sub;
        int16_t kind;
        uint8_t meirei;
    } const cases[] = {
        {3, YASEN_BTN_KOUGEKI, kYasenSubNerai, 0, 0},      {3, YASEN_BTN_TOTUGEKI, kYasenSubNerai, 1, 0},
        {3, YASEN_BTN_SYAGEKI, kYasenSubNerai, 2, 0},      {3, YASEN_BTN_ZENSIN, kYasenSubJikkou, -1, 7},
        {3, YASEN_BTN_KYUUZEN, kYasenSubJikkou, -1, 8},    {3, YASEN_BTN_KOUTAI, kYasenSubJikkou, -1, 9},
        {3, YASEN_BTN_KIJIN, kYasenSubJikkou, -1, 10},     {0, YASEN_BTN_LANE_KOUGEKI, kYasenSubNerai, 0, 0},
        {0, YASEN_BTN_LANE_SYAGEKI, kYasenSubNerai, 2, 0}, {0, YASEN_BTN_LANE_UE, kYasenSubJikkou, -1, 7},
        {0, YASEN_BTN_LANE_SITA, kYasenSubJikkou, -1, 9},  {0, YASEN_BTN_LANE_KIJIN, kYasenSubJikkou, -1, 10},
        {0, YASEN_BTN_KOUGEKI, kYasenSubPlayer, -1, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Fixture_Butai(0, 0, 31, 1, 8);
        Fixture_Butai(0, 1, 30, c.x, 8);
        kassen.sentaku_butai = 1;
        siji_sagyou.nerai_kind = -1;
        siji_sagyou.yasen_sentaku = -1;
        sys_joutai.sub_state = kYasenSubPlayer;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.battle_step = 0;
        EXPECT_EQ(Yasen_CommandMenu_Select(c.entry), 1);
        EXPECT_EQ(sys_joutai.sub_state, c.sub) << int{c.entry};
        EXPECT_EQ(siji_sagyou.nerai_kind, c.kind) << int{c.entry};
        EXPECT_EQ(kassen.side[0].butai[1].meirei, c.meirei) << int{c.entry};
        const bool taken = c.sub != kYasenSubPlayer;
        EXPECT_EQ(siji_sagyou.yasen_sentaku, taken ? 1 : -1);
        EXPECT_EQ(sys_joutai.battle_step, taken ? kYasenSubPlayer : 0);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.sub == kYasenSubNerai ? kYasenStepNerai : 0);
    }
}

// The bar: next unit while a unit on the field has not acted; reserve with room in the formation
// and a free reserve; detached force off a pass, under the allowance, with a free unit off the
// field and the flank's row 11 clear; retreat always.
TEST_F(YasenCommandTest, BarButtons) {
    kassen.kibo = 0;  // three lanes
    kassen.betudou_jougen = 1;
    Fixture_Butai(0, 0, 30, 1, 8).turn_joutai = 1;
    Fixture_Butai(0, 1, 31, 2, 8);
    Fixture_Butai(0, 2, 32, 255, 255).haiti_kind = 1;
    Yasen_BarButton_Set();
    EXPECT_EQ(State(YASEN_BTN_TUGI), 1);
    EXPECT_EQ(State(YASEN_BTN_YOBI), 1);
    EXPECT_EQ(State(YASEN_BTN_BETUDOU), 1);
    EXPECT_EQ(State(YASEN_BTN_TAIKYAKU), 1);
    EXPECT_EQ(Yasen_BarButton_Kanou(7), 1);

    kassen.side[0].butai[1].turn_joutai = 1;
    kassen.side[0].butai[2].turn_joutai = 0;
    EXPECT_EQ(Yasen_ZenbuKoudou_Check(), 1);  // the reserve off the field does not count
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_TUGI), 0);
    // Two of three formation units acted, the third lane empty: room.
    EXPECT_EQ(Yasen_JinkeiAki_Check(), 1);
    Fixture_Butai(0, 3, 33, 3, 8).turn_joutai = 1;
    EXPECT_EQ(Yasen_JinkeiAki_Check(), 0);
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_YOBI), 0);
    kassen.side[0].butai[3].turn_joutai = 0;
    kassen.side[0].butai[3].map_y = 11;
    EXPECT_EQ(Yasen_JinkeiAki_Check(), 0);  // the free one stands in row 11 and every lane is held
    kassen.side[0].butai[3].map_y = 10;
    EXPECT_EQ(Yasen_JinkeiAki_Check(), 1);

    EXPECT_EQ(Yasen_TaikiButai_Check(), 1);
    kassen.tikei = 3;
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_BETUDOU), 0);
    kassen.tikei = 0;
    Fixture_Butai(0, 4, 34, 0, 11).haiti_kind = 3;
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_BETUDOU), 0);  // allowance used and row 11 held
    kassen.betudou_jougen = 2;
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_BETUDOU), 0);  // row 11 held
    kassen.side[0].butai[4].map_y = 9;
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_BETUDOU), 1);
    kassen.side[0].butai[2].turn_joutai = 1;
    EXPECT_EQ(Yasen_BarButton_Kanou(YASEN_BTN_BETUDOU), 0);
    EXPECT_EQ(Yasen_YobiButai_Check(), 0);
}

}  // namespace
