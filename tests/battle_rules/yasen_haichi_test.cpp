// The deployment grid: cell positions, the hit tests at their boundary pixels, the placing of
// side 0's units and the formation preview.
#include "battle_rules/yasen_haichi.h"

#include "core/haichi_waku.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class HaichiTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        haichi_waku.fill({-1, -1});
        haichi_ten.fill({-1, -1});
        kassen.sentaku_butai = kKassenNasi;
    }
    static int X(int column) { return 64 * column - 16; }
    int Y(int row) const { return Yasen_Masu_Top(kassen.kibo) + 40 * row; }
};

TEST_F(HaichiTest, CellPositions) {
    EXPECT_EQ(Yasen_Masu_Top(0), 110);
    EXPECT_EQ(Yasen_Masu_Top(4), 30);
    EXPECT_EQ(Yasen_Masu_Top(5), 0);
    kassen.kibo = 2;
    kassen_butai& a = Fixture_Butai(0, 0, 30);
    kassen_butai& b = Fixture_Butai(0, 1, 31);
    b.haiti_kind = 2;
    b.gamen_y = 7;
    Fixture_Butai(1, 0, 40);
    Yasen_Butai_Iti_Set(0, 9, 3, 9, 0);
    Yasen_Butai_Iti_Set(1, 9, 3, 9, 0);
    Yasen_Butai_Iti_Set(0, 9, 1, 2, 1);
    Yasen_Butai_Iti_Set(4, 9, 2, 11, 2);
    EXPECT_EQ(a.gamen_x, 560);
    EXPECT_EQ(a.gamen_y, 190);
    // Only the x of a unit outside the formation.
    EXPECT_EQ(b.gamen_x, 560);
    EXPECT_EQ(b.gamen_y, 7);
    EXPECT_EQ(kassen.side[1].butai[0].gamen_x, 112);
    EXPECT_EQ(kassen.side[1].butai[0].gamen_y, 110);
    EXPECT_EQ(haichi_ten[4].x, 688);
    EXPECT_EQ(haichi_ten[4].y, 150);
}

// The slot at row 3, column 9 of size class 2 is the box x 560 to 624, y 190 to 230, edges
// included; where neighbouring slots share an edge, the one found first by column, row and index
// wins.
TEST_F(HaichiTest, SlotHitAtItsEdges) {
    kassen.kibo = 2;
    haichi_waku[0] = {4, 9};
    haichi_waku[1] = {3, 10};
    haichi_waku[2] = {3, 9};
    struct Case {
        int x, y;
        int hit;
        int8_t slot;
    } const cases[] = {{624, 230, 1, 2}, {560, 190, 1, 2},  {559, 200, 0, -1}, {625, 200, 1, 1},
                       {600, 231, 1, 0}, {600, 189, 0, -1}, {560, 270, 1, 0},  {688, 230, 1, 1}};
    for (const Case& c : cases) {
        kassen.haiti_masu = -1;
        EXPECT_EQ(Yasen_HaichiWaku_Hit(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), c.hit)
            << c.x << "," << c.y;
        EXPECT_EQ(kassen.haiti_masu, c.slot) << c.x << "," << c.y;
    }
}

TEST_F(HaichiTest, SpotHitsSkipUnusedSpots) {
    kassen.kibo = 0;
    haichi_ten[1] = {100, 200};
    haichi_ten[0] = {300, 300};
    EXPECT_EQ(Yasen_HaichiTen_Hit(10, 20), 0);
    EXPECT_EQ(Yasen_FukuheiTen_Hit(164, 240), 1);
    EXPECT_EQ(kassen.haiti_masu, 1);
    EXPECT_EQ(Yasen_HaichiTen_Hit(165, 240), 0);
    // Spots past size class + 3 are not looked at.
    haichi_ten[4] = {0, 0};
    EXPECT_EQ(Yasen_HaichiTen_Hit(1, 1), 0);
    EXPECT_EQ(Yasen_BetsudouTen_Hit(164, 240), 0);
    EXPECT_EQ(Yasen_BetsudouTen_Hit(300, 340), 1);
    EXPECT_EQ(kassen.haiti_masu, 9);
}

TEST_F(HaichiTest, UnitHitAndTheReserveDialogue) {
    kassen_butai& a = Fixture_Butai(0, 0, 30, 255);
    a.gamen_x = 100;
    a.gamen_y = 100;
    kassen_butai& b = Fixture_Butai(0, 1, 31, 2, 11);
    b.gamen_x = 100;
    b.gamen_y = 100;
    EXPECT_EQ(Yasen_Butai_Hit(164, 140), 1);
    EXPECT_EQ(kassen.sentaku_butai, 1);
    EXPECT_EQ(Yasen_Butai_Hit(165, 140), 0);
    // In the reserve dialogue a unit at column 11 is refused and the selection stays.
    kassen.sentaku_butai = kKassenNasi;
    sys_joutai.sub_state = kYasenSubYobi;
    EXPECT_EQ(Yasen_Butai_Hit(100, 100), 0);
    EXPECT_EQ(kassen.sentaku_butai, kKassenNasi);
    b.map_y = 5;
    b.turn_joutai = 1;
    EXPECT_EQ(Yasen_Butai_Hit(100, 100), 0);
    b.turn_joutai = 0;
    EXPECT_EQ(Yasen_Butai_Hit(100, 100), 1);
    // The check drops a selection the dialogue refuses.
    b.map_x = 0;
    Yasen_YobiSentaku_Check();
    EXPECT_EQ(kassen.sentaku_butai, kKassenNasi);
}

// The list rows: 8 of 17 pixels from y 430; with 4 units a row past them changes nothing.
TEST_F(HaichiTest, ListClickRows) {
    for (int i = 0; i < 4; ++i)
        Fixture_Butai(0, i, static_cast<int16_t>(30 + i), i == 1 ? 2 : 255);
    struct Case {
        int y;
        uint8_t kind;
        uint8_t before;
        uint8_t after;
    } const cases[] = {
        {429, 0, 9, 9},          {430, 0, 9, 0},          {446, 0, 9, 0},          {447, 0, 9, 1},
        {463, 0, 9, 1},          {430 + 5 * 17, 0, 9, 9}, {430 + 5 * 17, 1, 9, 9}, {430 + 5 * 17, 2, 9, 9},
        {430 + 5 * 17, 3, 9, 9}, {447, 1, 9, 255},        {430, 1, 9, 0},          {566, 1, 2, 255},
        {566, 0, 2, 2},          {447, 3, 9, 1},          {430, 3, 9, 255},
    };
    for (const Case& c : cases) {
        kassen.sentaku_butai = c.before;
        Yasen_ButaiList_Click(static_cast<int16_t>(c.y), c.kind);
        EXPECT_EQ(kassen.sentaku_butai, c.after) << c.y << " kind " << int{c.kind};
    }
    // Kind 2 on a short list places the unit at once as a detached unit.
    haichi_ten[0] = {688, 270};
    Yasen_ButaiList_Click(430, 2);
    EXPECT_EQ(kassen.sentaku_butai, kKassenNasi);
    EXPECT_EQ(kassen.side[0].butai[0].haiti_kind, 3);
    EXPECT_EQ(kassen.side[0].butai[0].map_y, kHaitiRetuBetudou);
    EXPECT_EQ(kassen.side[0].butai[0].gamen_x, 688);
    EXPECT_EQ(sys_joutai.meirei_bangou, kHaitiStepBetudou);
}

// Placing on a slot takes off the unit placed on its row; the last slot filled completes the
// deployment.
TEST_F(HaichiTest, PlacingOnSlots) {
    kassen.kibo = 0;
    for (int i = 0; i < 4; ++i)
        Fixture_Butai(0, i, static_cast<int16_t>(30 + i), 255);
    haichi_waku[0] = {1, 9};
    haichi_waku[1] = {2, 9};
    haichi_waku[2] = {3, 9};
    kassen.sentaku_butai = 0;
    kassen.haiti_masu = 0;
    Yasen_HaichiWaku_Set();
    kassen.sentaku_butai = 1;
    Yasen_HaichiWaku_Set();
    const kassen_butai& a = kassen.side[0].butai[0];
    EXPECT_EQ(a.map_x, 255);
    EXPECT_EQ(a.gamen_x, 0);
    EXPECT_EQ(a.gamen_y, 0);
    EXPECT_EQ(a.turn_joutai, 0);
    EXPECT_EQ(kassen.side[0].butai[1].map_x, 1);
    EXPECT_EQ(kassen.side[0].butai[1].gamen_y, 150);
    sys_joutai.meirei_bangou = 0;
    for (int8_t slot : {1, 2}) {
        kassen.sentaku_butai = static_cast<uint8_t>(slot + 1);
        kassen.haiti_masu = slot;
        Yasen_HaichiWaku_Set();
    }
    EXPECT_EQ(sys_joutai.meirei_bangou, kHaitiStepKanryou);
}

// A slot a larger battle left past the size class's slots is none: filling the slots offered
// completes the deployment.
TEST_F(HaichiTest, ASlotLeftByALargerBattleIsNotWaitedFor) {
    kassen.kibo = 0;
    for (int i = 0; i < 10; ++i)
        Fixture_Butai(0, i, static_cast<int16_t>(30 + i), 255);
    haichi_waku[0] = {1, 10};
    haichi_waku[1] = {2, 9};
    haichi_waku[2] = {3, 8};
    haichi_waku[3] = {4, 9};
    sys_joutai.meirei_bangou = 0;
    for (int8_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        kassen.sentaku_butai = static_cast<uint8_t>(slot);
        kassen.haiti_masu = slot;
        Yasen_HaichiWaku_Set();
    }
    EXPECT_EQ(sys_joutai.meirei_bangou, kHaitiStepKanryou);
}

// The formation menu's rows, the preview's slots, and no unit left on the field after it.
TEST_F(HaichiTest, FormationPreview) {
    kassen.kibo = 1;
    for (int i = 0; i < 5; ++i)
        Fixture_Butai(0, i, static_cast<int16_t>(30 + i), 255);
    kassen.jinkei[0] = 2;
    Yasen_Jinkei_Preview(0, 299);
    EXPECT_EQ(kassen.jinkei[0], 2);
    EXPECT_EQ(Yasen_Jinkei_Preview(750, 300), 1);
    EXPECT_EQ(kassen.jinkei[0], 0);
    Yasen_Jinkei_Preview(750, 379);
    EXPECT_EQ(kassen.jinkei[0], 4);
    // Formation 4 at size class 1: (1,3) (2,2) (3,2) (4,1) at columns 10, 9, 9, 8.
    EXPECT_EQ(haichi_waku[0].row, 1);
    EXPECT_EQ(haichi_waku[0].column, 10);
    EXPECT_EQ(haichi_waku[3].column, 8);
    EXPECT_EQ(kassen.side[0].butai[3].gamen_x, X(8));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(kassen.side[0].butai[i].map_x, 255);
}

// The slot columns: 11 - depth, or depth + 7 for formations 3 and 4 with the steps back.
TEST_F(HaichiTest, SlotColumns) {
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(0, 0, 0), 9);
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(3, 2, 1), 8);
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(3, 2, 2), 9);
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(3, 4, 6), 11);
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(4, 4, 0), 11);
    EXPECT_EQ(Yasen_JinkeiWaku_Retu(4, 4, 5), 8);
}

// Formation 4 at size class 4 offers a slot in column 11: a click there fills it, and filling
// every slot completes the deployment.
TEST_F(HaichiTest, TheColumnElevenSlotIsFilledByAClick) {
    kassen.kibo = 4;
    for (int i = 0; i < 7; ++i)
        Fixture_Butai(0, i, static_cast<int16_t>(30 + i), 255);
    Yasen_Jinkei_Preview(750, 364);
    ASSERT_EQ(haichi_waku[0].column, 11);
    sys_joutai.meirei_bangou = 0;
    for (int slot = 6; slot >= 0; --slot) {
        const haichi_waku_rec w = haichi_waku[slot];
        ASSERT_EQ(
            Yasen_HaichiWaku_Hit(static_cast<int16_t>(X(w.column) + 32), static_cast<int16_t>(Y(w.row) + 20)),
            1);
        ASSERT_EQ(kassen.haiti_masu, slot);
        kassen.sentaku_butai = static_cast<uint8_t>(slot);
        Yasen_HaichiWaku_Set();
    }
    EXPECT_EQ(kassen.side[0].butai[0].map_y, 11);
    EXPECT_EQ(sys_joutai.meirei_bangou, kHaitiStepKanryou);
}

// The preview clears what side 0 has seen of side 1 when side 1 deploys first and its unit 0
// stands on the field.
TEST_F(HaichiTest, SightClearedWhenSideOneDeploysFirst) {
    kassen.kibo = 0;
    Fixture_Butai(0, 0, 30, 255);
    Fixture_Butai(1, 0, 40, 2, 3).butai_33 = 1;
    Fixture_Butai(1, 1, 41, 255, 3).butai_33 = 1;
    kassen.sente = 1;
    Yasen_Jinkei_Preview(0, 300);
    EXPECT_EQ(kassen.side[1].butai[1].butai_33, 1);
    kassen.sente = 0;
    Yasen_Jinkei_Preview(0, 300);
    EXPECT_EQ(kassen.side[1].butai[0].butai_33, 0);
    EXPECT_EQ(kassen.side[1].butai[1].butai_33, 0);
}

}  // namespace
