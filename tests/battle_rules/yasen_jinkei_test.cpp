// The player's deployment: the slots a formation offers for the size class and the unit count, the
// offer of detached units, the answers to the deployment's questions, the target of an order, the
// temporary unit's candidates, and the placements of the detached force and the reserves.
#include "battle_rules/yasen_jinkei.h"

#include <set>
#include <vector>

#include "battle_rules/kassen_rinji.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_meirei.h"
#include "battle_rules/yasen_taisyou.h"
#include "battle_rules/yasen_yobi.h"
#include "core/busho.h"
#include "core/haichi_waku.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class JinkeiTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        haichi_waku.fill({-1, -1});
        haichi_ten.fill({-1, -1});
        kassen.sentaku_butai = kKassenNasi;
        siji_sagyou.yasen_sentaku = -1;
    }
    // Side 0 with n generals 30.. off the field, none placed.
    static void Mikata(int n) {
        for (int i = 0; i < n; ++i)
            Fixture_Butai(0, i, static_cast<int16_t>(30 + i));
    }
    static void Chibou(int16_t general, uint8_t value) {
        Fixture_General(general, kJike);
        busho_table[general].strategy = value;
        busho_table[general].rank = 0;
    }
    static void Hai(bool yes) {
        kassen.gamen_button[YASEN_BTN_HAI].pressed = yes ? 1 : 0;
        kassen.gamen_button[YASEN_BTN_IIE].pressed = yes ? 0 : 1;
    }
};

// Every size class and unit count: the slots withdrawn (both words -1), the others placed.
TEST_F(JinkeiTest, SlotsWithdrawnBySizeAndUnits) {
    struct Case {
        int kibo;
        int n;
        std::set<int> out;
    } const cases[] = {
        {0, 1, {0, 2}},    {0, 2, {1}},       {0, 3, {}},     {1, 2, {1, 3}}, {1, 3, {0}},
        {1, 4, {}},        {2, 2, {0, 2, 4}}, {2, 3, {1, 3}}, {2, 4, {2}},    {2, 5, {}},
        {3, 3, {1, 3, 5}}, {3, 4, {1, 4}},    {3, 5, {3}},    {3, 2, {}},     {4, 3, {0, 2, 4, 6}},
        {4, 4, {1, 3, 5}}, {4, 5, {1, 5}},    {4, 6, {3}},    {4, 7, {}},     {1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size class " << c.kibo << ", " << c.n << " units");
        Kassen_Clear();
        haichi_waku.fill({-1, -1});
        kassen.kibo = static_cast<uint8_t>(c.kibo);
        kassen.jinkei[0] = 2;
        Mikata(c.n);
        Yasen_HaichiWaku_Keisan();
        for (int j = 0; j < c.kibo + 3; ++j) {
            const bool out = c.out.count(j) != 0;
            EXPECT_EQ(haichi_waku[j].row == -1 && haichi_waku[j].column == -1, out) << "slot " << j;
            if (!out) {
                EXPECT_EQ(haichi_waku[j].row, jinkei_table[2][c.kibo][j].row);
                EXPECT_EQ(haichi_waku[j].column, Yasen_JinkeiWaku_Retu(2, c.kibo, j));
                EXPECT_EQ(haichi_ten[j].x, 64 * haichi_waku[j].column - 16);
            }
        }
    }
}

// The plain line: formation 0, slot i at row i + 1, column 9; the units stay off the field.
TEST_F(JinkeiTest, PlainLine) {
    kassen.kibo = 1;
    kassen.jinkei[0] = 3;
    Mikata(2);
    Yasen_HaichiWaku_Init();
    EXPECT_EQ(kassen.jinkei[0], 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(haichi_waku[i].row, i + 1);
        EXPECT_EQ(haichi_waku[i].column, 9);
    }
    EXPECT_EQ(kassen.side[0].butai[1].map_x, kKassenNasi);
    EXPECT_EQ(kassen.side[0].butai[1].gamen_x, 64 * 9 - 16);
}

// The detached units offered: (draw + (A + B) / 2) / 100, at most 3, with A the second general's
// intellect and B the commander's; any terrain; only at the placement question with a unit left.
TEST_F(JinkeiTest, OfferCount) {
    struct Case {
        uint8_t a, b;
        int r;
        uint8_t tikei;
        int kazu, result;
    } const cases[] = {
        {100, 100, 0, 0, 1, 1}, {100, 100, 99, 0, 1, 1}, {100, 100, 100, 0, 2, 1}, {40, 40, 59, 0, 0, 0},
        {40, 40, 60, 0, 1, 1},  {250, 250, 50, 0, 3, 1}, {250, 250, 100, 3, 3, 1}, {250, 250, 49, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.a} << " " << int{c.b} << " r " << c.r);
        Chibou(31, c.a);
        Chibou(30, c.b);
        kassen.soudaisyou[0] = 30;
        kassen.soudaisyou[2] = 31;
        kassen.tikei = c.tikei;
        Mikata(2);
        kassen.side[0].butai[0].turn_joutai = 1;
        sys_joutai.meirei_bangou = kYasenStepHaichiKakunin;
        ScriptedDraws draws({c.r});
        EXPECT_EQ(Yasen_Fukuhei_Kanou(), c.result);
        EXPECT_EQ(kassen.betudou_jougen, c.kazu);
    }
    // Every unit placed, or another step: no offer and no draw.
    kassen.side[0].butai[1].turn_joutai = 1;
    EXPECT_EQ(Yasen_Fukuhei_Kanou(), 0);
    kassen.side[0].butai[1].turn_joutai = 0;
    sys_joutai.meirei_bangou = kYasenStepHaichi;
    EXPECT_EQ(Yasen_Fukuhei_Kanou(), 0);
}

// The answers of the deployment: (kind, terrain, offer, answer) -> (sub-state, step). An ambush is
// offered on a pass and a detached force elsewhere, both only with an offer; No to the ambush on a
// pass begins the battle.
TEST_F(JinkeiTest, AnswerTable) {
    constexpr int8_t kSame = 99;
    struct Case {
        uint8_t kind;
        int8_t step;
        uint8_t tikei;
        bool offer;
        bool yes;
        int8_t sub;
        int8_t next;
    } const cases[] = {
        {0, ')', 0, true, true, kYasenSubHaichi, '/'},
        {0, ')', 3, true, true, kYasenSubHaichi, '+'},
        {0, ')', 0, false, true, kYasenSubTurnKaisi, kSame},
        {0, ')', 3, false, true, kYasenSubTurnKaisi, kSame},
        {0, ')', 0, true, false, kYasenSubHaichi, '*'},
        {1, '+', 3, true, true, kYasenSubHaichi, ','},
        {1, '+', 3, true, false, kYasenSubTurnKaisi, kSame},
        {1, '+', 0, true, false, kYasenSubHaichi, '/'},
        {2, '-', 3, true, true, kYasenSubTurnKaisi, kSame},
        {2, '-', 3, true, false, kYasenSubHaichi, '.'},
        {3, '/', 0, true, true, kYasenSubHaichi, '0'},
        {3, '/', 0, true, false, kYasenSubTurnKaisi, kSame},
        {4, '1', 0, true, true, kYasenSubTurnKaisi, kSame},
        {4, '1', 0, true, false, kYasenSubHaichi, '2'},
        {5, '3', 0, true, true, kYasenSubHaichi, '('},
        {5, '3', 0, true, false, kYasenSubJinkei, '4'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " terrain " << int{c.tikei} << " offer "
                                        << c.offer << " yes " << c.yes);
        Kassen_Clear();
        Chibou(30, c.offer ? 200 : 10);
        kassen.soudaisyou[0] = 30;
        kassen.soudaisyou[2] = 30;
        kassen.tikei = c.tikei;
        kassen.kibo = 1;
        Mikata(3);
        kassen.side[0].butai[0].turn_joutai = 1;
        kassen.side[0].butai[0].map_x = 1;
        kassen.side[1].butai[0].turn_joutai = 1;
        kassen.butai_kazu[1] = 1;
        kassen.sentaku_butai = 1;
        sys_joutai.sub_state = c.kind == 5 ? kYasenSubJinkei : kYasenSubHaichi;
        sys_joutai.meirei_bangou = c.step;
        Hai(c.yes);
        const bool draws = c.kind == 0 && c.yes;
        ScriptedDraws script(draws ? std::vector<int>{0} : std::vector<int>{});
        const int kaisi = Yasen_HaichiKakunin_Kettei(c.kind);
        EXPECT_EQ(sys_joutai.sub_state, c.sub);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.next == kSame ? c.step : c.next);
        EXPECT_EQ(kaisi, c.sub == kYasenSubTurnKaisi ? 1 : 0);
        if (kaisi == 1) {
            // The battle begins: both sides' acted flags cleared, the list at its top, no selection.
            EXPECT_EQ(kassen.unit_list_thumb, 396);
            EXPECT_EQ(kassen.sentaku_butai, kKassenNasi);
            EXPECT_EQ(kassen.side[1].butai[0].turn_joutai, 0);
            EXPECT_EQ(kassen.side[0].butai[0].turn_joutai, 0);
        }
    }
}

// No to the placements clears every placement; the ambush taken back returns to the reserve.
TEST_F(JinkeiTest, PlacementsCleared) {
    Mikata(3);
    for (int i = 0; i < 3; ++i) {
        kassen.side[0].butai[i].map_x = static_cast<uint8_t>(i + 1);
        kassen.side[0].butai[i].turn_joutai = 1;
    }
    Yasen_Haichi_Reset(0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kassen.side[0].butai[i].map_x, kKassenNasi);
        EXPECT_EQ(kassen.side[0].butai[i].turn_joutai, 0);
    }
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepHaichi);
    kassen_butai& u = kassen.side[0].butai[2];
    u.map_x = 0;
    u.map_y = 11;
    u.haiti_kind = 2;
    u.gamen_x = 688;
    kassen.sentaku_butai = 2;
    Yasen_Haichi_Reset(1);
    EXPECT_EQ(u.map_x, kKassenNasi);
    EXPECT_EQ(u.haiti_kind, 1);
    EXPECT_EQ(u.gamen_x, 0);
    EXPECT_EQ(kassen.sentaku_butai, kKassenNasi);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepFukuhei);
}

class NeraiTest : public JinkeiTest {
protected:
    void SetUp() override {
        JinkeiTest::SetUp();
        kassen.kibo = 2;
        sys.year = 1560;
        sys_joutai.sub_state = kYasenSubNerai;
        sys_joutai.meirei_bangou = kYasenStepNerai;
        sys_joutai.battle_step = kYasenSubPlayer;
        Fixture_Butai(0, 0, 30, 3, 8);
    }
};

// One candidate starts the order at once; several ask for a click; none gives no order.
TEST_F(NeraiTest, Candidates) {
    struct Enemy {
        uint8_t row, column;
    };
    struct Case {
        const char* what;
        uint8_t row;  // side 0's unit's row (0 the lane)
        int16_t kind;
        int year;
        std::vector<Enemy> enemies;
        int8_t sub;
        int8_t step;
        uint8_t order;
    } const cases[] = {
        {"attack, one ahead-left", 3, 0, 1560, {{2, 7}}, kYasenSubJikkou, 37, 1},
        {"charge, one straight ahead", 3, 1, 1560, {{3, 7}}, kYasenSubJikkou, 37, 2},
        {"charge, none straight ahead", 3, 1, 1560, {{2, 7}}, kYasenSubPlayer, 0, 0},
        {"gun fire, one ahead", 3, 2, 1560, {{4, 7}}, kYasenSubJikkou, 37, 3},
        {"attack, two", 3, 0, 1560, {{2, 7}, {4, 7}}, kYasenSubNerai, 38, 0},
        {"attack, row 0 left out", 1, 0, 1560, {{1, 7}, {0, 7}}, kYasenSubJikkou, 37, 1},
        {"gun fire 1569, two columns", 3, 2, 1569, {{3, 6}}, kYasenSubJikkou, 37, 3},
        {"gun fire 1569, three columns", 3, 2, 1569, {{3, 5}}, kYasenSubPlayer, 0, 0},
        {"gun fire 1570, three columns", 3, 2, 1570, {{3, 5}}, kYasenSubJikkou, 37, 3},
        {"gun fire 1570, four columns", 3, 2, 1570, {{3, 4}}, kYasenSubPlayer, 0, 0},
        {"gun fire 1585, four columns", 3, 2, 1585, {{3, 4}}, kYasenSubJikkou, 37, 3},
        {"gun fire 1585, five columns", 3, 2, 1585, {{3, 3}}, kYasenSubPlayer, 0, 0},
        {"from the lane, same column", 0, 0, 1560, {{2, 8}}, kYasenSubJikkou, 37, 1},
        {"from the lane, gun fire", 0, 2, 1560, {{4, 8}}, kYasenSubJikkou, 37, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kassen.butai_kazu[1] = 0;
        sys.year = static_cast<uint16_t>(c.year);
        sys_joutai.sub_state = kYasenSubNerai;
        sys_joutai.meirei_bangou = kYasenStepNerai;
        kassen.side[0].butai[0].map_x = c.row;
        kassen.side[0].butai[0].meirei = 0;
        for (size_t i = 0; i < c.enemies.size(); ++i)
            Fixture_Butai(1, static_cast<int>(i), static_cast<int16_t>(40 + i), c.enemies[i].row,
                          c.enemies[i].column);
        Yasen_KougekiTaisyou_Kettei(0, c.kind);
        EXPECT_EQ(sys_joutai.sub_state, c.sub);
        if (c.sub == kYasenSubJikkou) {
            EXPECT_EQ(kassen.koudou_butai, 0);
            EXPECT_EQ(kassen.taisyou_butai, 0);
            EXPECT_EQ(kassen.side[0].butai[0].meirei, c.order);
            EXPECT_EQ(kassen.side[1].butai[0].meirei, c.order + 3);
        } else {
            EXPECT_EQ(sys_joutai.meirei_bangou, c.step);
            EXPECT_EQ(kassen.side[0].butai[0].meirei, 0);
        }
    }
}

// With several candidates a click inside a marked unit's 64 x 40 box, edges included, starts the
// order on it; a click outside, or on an unmarked unit, does nothing.
TEST_F(NeraiTest, ClickOnACandidate) {
    Fixture_Butai(1, 0, 40, 2, 7).gamen_x = 100;
    kassen.side[1].butai[0].gamen_y = 200;
    Fixture_Butai(1, 1, 41, 4, 7).gamen_x = 300;
    kassen.side[1].butai[1].gamen_y = 200;
    Fixture_Butai(1, 2, 42, 5, 1).gamen_x = 500;
    kassen.side[1].butai[2].gamen_y = 200;
    siji_sagyou.yasen_sentaku = 0;
    siji_sagyou.nerai_kind = kNeraiSyageki;
    Yasen_KougekiTaisyou_Kettei(0, kNeraiSyageki);
    ASSERT_EQ(sys_joutai.meirei_bangou, kYasenStepNeraiClick);
    EXPECT_EQ(Yasen_KougekiTaisyou_Click(165, 200), 0);
    EXPECT_EQ(Yasen_KougekiTaisyou_Click(520, 220), 0);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubNerai);
    EXPECT_EQ(Yasen_KougekiTaisyou_Click(364, 240), 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
    EXPECT_EQ(kassen.taisyou_butai, 1);
    EXPECT_EQ(kassen.side[0].butai[0].meirei, 3);
    EXPECT_EQ(kassen.side[1].butai[1].meirei, 6);
    EXPECT_EQ(Yasen_KougekiTaisyou_Click(100, 200), 0);
}

// The temporary unit: reserve captains who lead no army, take orders and lead no temporary unit
// yet; offered when more than one stands and fewer than two were formed.
TEST_F(JinkeiTest, TemporaryUnitCandidates) {
    Fixture_Group(50, BUSHOG_TOZAMA, kJike, 33);
    struct Case {
        const char* what;
        std::vector<int16_t> generals;  // each a reserve unit
        int8_t formed;
        int expected;
    } const cases[] = {
        {"two captains", {30, 31}, 0, 1},
        {"one captain", {30}, 0, 0},
        {"an army leader", {30, 32}, 0, 0},
        {"one in open revolt", {30, 33}, 0, 0},
        {"one leading a formed unit", {30, 31}, 1, 0},
        {"three, one leading", {30, 31, 34}, 1, 1},
        {"two formed already", {30, 31, 34}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kassen_Clear();
        Rinji_Hensei_StartValues_Set();
        for (int16_t g : {30, 31, 32, 34})
            Fixture_General(g, kJike);
        Fixture_General(33, kJike, 50);
        busho_table[32].army_leader = 1;
        for (size_t i = 0; i < c.generals.size(); ++i)
            Fixture_Butai(0, static_cast<int>(i), c.generals[i]).haiti_kind = 1;
        rinji_hensei.kumi[0].rinji_kazu = c.formed;
        if (c.formed > 0)
            rinji_hensei.kumi[0].rinji_kumi[0][0] = 31;
        EXPECT_EQ(Kassen_RinjiButai_Check(0), c.expected);
    }
    EXPECT_EQ(Kassen_BusyoSirei_Check(kKassenSyubihei), 1);
    EXPECT_EQ(Kassen_BusyoSirei_Check(-1), 0);
    // A formation unit is no candidate.
    Kassen_Clear();
    Rinji_Hensei_StartValues_Set();
    Fixture_Butai(0, 0, 30).haiti_kind = 0;
    Fixture_Butai(0, 1, 31).haiti_kind = 1;
    Fixture_Butai(0, 2, 34).haiti_kind = 1;
    EXPECT_EQ(Kassen_RinjiButai_Check(0), 1);
    kassen.side[0].butai[2].haiti_kind = 0;
    EXPECT_EQ(Kassen_RinjiButai_Check(0), 0);
}

// The strips of an order's roles: 13 for a commander (a side with a split unit has its commander
// first or second), + 1 when both units stand in one row, + 2 when side 1's row is one more.
TEST_F(JinkeiTest, SpriteRoles) {
    struct Case {
        uint8_t role;
        uint8_t koudou, taisyou;
        int8_t rinji0, rinji1;
        int16_t row0, row1;
        int8_t k, m;
    } const cases[] = {
        {MEIREI_ROLE_KOUDOU0, 2, 0, -1, -1, 3, 3, 13, 14},  {MEIREI_ROLE_KOUDOU0, 1, 0, -1, -1, 3, 4, 0, 2},
        {MEIREI_ROLE_TAISYOU1, 0, 4, -1, -1, 3, 2, 13, 13}, {MEIREI_ROLE_TAISYOU1, 0, 3, -1, -1, 2, 3, 0, 2},
        {MEIREI_ROLE_KOUDOU1, 1, 0, -1, 0, 5, 5, 13, 1},    {MEIREI_ROLE_TAISYOU0, 0, 0, 1, -1, 1, 1, 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "role " << int{c.role} << " units " << int{c.koudou} << "," << int{c.taisyou});
        kassen.soudaisyou_butai[0] = 2;
        kassen.soudaisyou_butai[1] = 4;
        kassen.koudou_butai = c.koudou;
        kassen.taisyou_butai = c.taisyou;
        kassen.rinji_butai[0] = c.rinji0;
        kassen.rinji_butai[1] = c.rinji1;
        EXPECT_EQ(Yasen_Sprite_Syurui_Get(c.role), c.k);
        EXPECT_EQ(Yasen_Sprite_Muki_Get(c.role, c.row0, c.row1), c.m);
        // The commander cells are read, never written.
        EXPECT_EQ(kassen.soudaisyou_butai[0], 2);
        EXPECT_EQ(kassen.soudaisyou_butai[1], 4);
    }
}

// A recorded unit that has no soldiers is looked for again by lane; one that stands is kept.
TEST_F(JinkeiTest, ActingUnitFoundAgain) {
    Fixture_Butai(0, 0, 30, 4, 5);
    Fixture_Butai(0, 1, 31, 2, 5, 0);
    Fixture_Butai(0, 2, 32, 1, 6);
    Fixture_Butai(1, 0, 40, 3, 4);
    kassen.koudou_butai = 1;
    kassen.taisyou_butai = 0;
    Yasen_KoudouButai_Hosei(0);
    EXPECT_EQ(kassen.koudou_butai, 2);
    EXPECT_EQ(kassen.taisyou_butai, 0);
    kassen.koudou_butai = 7;
    Yasen_KoudouButai_Hosei(0);
    EXPECT_EQ(kassen.koudou_butai, 7);
}

// Side 1's commander unit is the last of its commander's units that is not its split half.
TEST_F(JinkeiTest, CommanderCellSkipsTheSplitHalf) {
    Fixture_Butai(1, 0, 40);
    Fixture_Butai(1, 1, 41);
    Fixture_Butai(1, 2, 41);
    kassen.soudaisyou[1] = 41;
    kassen.rinji_butai[1] = 2;
    Yasen_Soudaisyou_Kousin();
    EXPECT_EQ(kassen.soudaisyou_butai[1], 1);
    kassen.rinji_butai[1] = -1;
    Yasen_Soudaisyou_Kousin();
    EXPECT_EQ(kassen.soudaisyou_butai[1], 2);
}

// The placements during the battle: the detached force under the grid's last row; every row taken
// offers the own units not yet acted, outside the lane and column 11; the reserve enters one
// column behind the relieved unit and both count as acted; one free row is chosen at once.
TEST_F(JinkeiTest, DetachedForceAndReserves) {
    kassen.kibo = 1;
    Fixture_Butai(0, 0, 30, 1, 8);
    Fixture_Butai(0, 1, 31, 2, 8).turn_joutai = 1;
    Fixture_Butai(0, 2, 32, 3, 11);
    Fixture_Butai(0, 3, 33, 4, 7);
    Fixture_Butai(0, 4, 34).haiti_kind = 1;
    Yasen_Betudou_Haiti(4);
    const kassen_butai& d = kassen.side[0].butai[4];
    EXPECT_EQ(d.map_x, 0);
    EXPECT_EQ(d.map_y, 11);
    EXPECT_EQ(d.haiti_kind, 3);
    EXPECT_EQ(d.gamen_x, 688);
    EXPECT_EQ(d.gamen_y, 290);
    Yasen_Betudou_Torikesi();
    EXPECT_EQ(d.map_x, kKassenNasi);
    EXPECT_EQ(d.haiti_kind, 1);
    EXPECT_EQ(d.turn_joutai, 0);

    EXPECT_EQ(Yasen_JinkeiAki_Count(), 0);
    Yasen_YobiKouho_Set(3);
    std::vector<int> offered;
    for (int i = 0; i < kHaichiTenCount; ++i)
        if (haichi_ten[i].x != -1)
            offered.push_back(i);
    EXPECT_EQ(offered, (std::vector<int>{0, 3}));
    EXPECT_EQ(haichi_ten[3].x, 64 * 7 - 16);
    Yasen_Yobi_Koutai(3, 4);
    // The re-sort may move the units: found by their generals.
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.busyo == 34) {
            EXPECT_EQ(b.map_x, 4);
            EXPECT_EQ(b.map_y, 8);
            EXPECT_EQ(b.turn_joutai, 1);
            EXPECT_EQ(b.haiti_kind, 0);
        } else if (b.busyo == 33) {
            EXPECT_EQ(b.map_x, kKassenNasi);
            EXPECT_EQ(b.turn_joutai, 1);
        }
    }

    Kassen_Clear();
    kassen.kibo = 1;
    Fixture_Butai(0, 0, 30, 1, 8);
    Fixture_Butai(0, 1, 31, 2, 8);
    Fixture_Butai(0, 2, 32, 4, 8);
    Fixture_Butai(0, 3, 33).haiti_kind = 1;
    EXPECT_EQ(Yasen_JinkeiAki_Count(), 1);
    Yasen_YobiKouho_Set(0);
    EXPECT_EQ(siji_sagyou.yasen_sentaku, 3);
    EXPECT_EQ(haichi_ten[3].x, 64 * 11 - 16);
    Yasen_Yobi_Haiti(3);
    bool found = false;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.busyo == 33) {
            found = true;
            EXPECT_EQ(b.map_x, 3);
            EXPECT_EQ(b.map_y, 11);
            EXPECT_EQ(b.turn_joutai, 1);
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
