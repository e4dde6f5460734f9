// Province pieces and highlights, seen through the blits they make.
#include "map/kuni_piece.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cmdscreen/jikoku_list.h"
#include "cmdscreen/siji_sagyou.h"
#include "cmdscreen/siji_sentaku.h"
#include "core/gamen_flag.h"
#include "core/kouho_sagyou.h"
#include "data/siro.h"
#include "map/map_fixture.h"
#include "map/map_gamen.h"

namespace {

class KuniPieceTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Every pixel of the piece sheets set, each its own value.
        for (int s : {2, 3}) {
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x)
                    Surface(s).set_pixel(x, y, static_cast<uint16_t>(1 + x + y * 3 + s));
            }
        }
        std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    }
    static std::string Piece(int p, int version, const std::string& dst, int x, int y) {
        const kuni_piece_row& r = kuni_piece_table[p];
        const int dx = version * (r.right - r.left);
        return Blit(p < 48 ? 2 : 3, r.left + dx, r.top, r.right + dx, r.bottom, dst, x, y);
    }
    static std::string Small(int p, bool lit, const std::string& dst, int x, int y) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        const int dx = lit ? 2 * r.shift : 0;
        return Blit(2, r.left + dx, r.top, r.right + dx, r.bottom, dst, x, y);
    }
    static std::string OnScreen(int p, int version) {
        return Piece(p, version, "back", kuni_piece_table[p].x, kuni_piece_table[p].y + 92);
    }
};

TEST_F(KuniPieceTest, ComposeLaysEveryNormalPieceAndTheInsetOntoSurfaceOne) {
    Watch();
    Map_KuniPiece_Compose();
    std::vector<std::string> expected;
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p)
        expected.push_back(Piece(p, 0, "surface1", kuni_piece_table[p].x, kuni_piece_table[p].y));
    expected.push_back(Blit(2, 252, 255, 364, 355, "surface1", 597, 215));
    EXPECT_EQ(Blits(), expected);
}

TEST_F(KuniPieceTest, HighlightListDrawsTheFirstVersionOfItsEntries) {
    Watch();
    map_gamen.highlight[0] = 5;
    map_gamen.highlight_count = 0;
    Map_KuniHighlight_Draw();
    EXPECT_TRUE(Blits().empty());

    map_gamen.highlight[0] = -1;
    map_gamen.highlight[1] = 50;
    map_gamen.highlight[2] = 7;  // past the count
    map_gamen.highlight_count = 2;
    Map_KuniHighlight_Draw();
    EXPECT_EQ(Blits(), (std::vector<std::string>{OnScreen(50, 1)}));

    Watch();
    Map_Kuni_Kyouchou(0);
    EXPECT_EQ(Blits(),
              (std::vector<std::string>{OnScreen(0, 1), Blit(2, 366, 255, 478, 355, "back", 598, 307)}));
    EXPECT_EQ(map_gamen.highlight_count, 1);
    EXPECT_EQ(map_gamen.highlight[1], -1);

    Watch();
    Map_Kuni2_Kyouchou(3, 64);
    EXPECT_EQ(Blits(), (std::vector<std::string>{OnScreen(3, 1), OnScreen(64, 1)}));
}

TEST_F(KuniPieceTest, OverviewPassLightsThePlayersProvincesOrRunsTheMarkModes) {
    jikoku_list.count = 2;
    jikoku_list.kuni[0] = 0;
    jikoku_list.kuni[1] = 9;
    siji_sentaku.dialog_open = 0;
    Watch();
    Map_JikokuHighlight_Draw();
    EXPECT_EQ(Blits(), (std::vector<std::string>{
                           OnScreen(0, 2), Blit(2, 478, 255, 590, 355, "back", 597, 307), OnScreen(9, 2)}));
    // A dialog of the player's: the province mark mode 0 lights the listed provinces.
    siji_sentaku.dialog_open = 1;
    gamen_flag.kuni_mark = 1;
    gamen_flag.kuni_mark_mode = 0;
    siji_sagyou.province_list[0] = 9;
    siji_sagyou.province_count = 1;
    Watch();
    Map_JikokuHighlight_Draw();
    const std::vector<std::string> blits = Blits();
    ASSERT_EQ(blits.size(), 66u);
    EXPECT_EQ(blits[0], OnScreen(0, 0));
    EXPECT_EQ(blits[1], Blit(2, 252, 255, 364, 355, "back", 597, 307));
    EXPECT_EQ(blits[10], OnScreen(9, 2));
    // A proposal waiting for the player shows nothing.
    sys_joutai.partner_house = 4;
    Watch();
    Map_JikokuHighlight_Draw();
    EXPECT_TRUE(Blits().empty());
    // The one-frame hold of the castle marks is spent.
    sys_joutai.partner_house = -1;
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_hold = 1;
    Map_JikokuHighlight_Draw();
    EXPECT_EQ(gamen_flag.siro_mark_hold, 0);
}

TEST_F(KuniPieceTest, SmallMapModeLeavesTheTwoNamedProvincesBlank) {
    kouho_sagyou.map_kuni[0] = 2;
    kouho_sagyou.map_kuni[1] = 3;
    kouho_sagyou.map_kuni[2] = -1;
    siji_sagyou.selection[0][0] = 3;
    siji_sagyou.selection[1][0] = 40;
    Watch();
    Map_KuniMark_Mode_Draw(2);
    const std::vector<std::string> blits = Blits();
    ASSERT_EQ(blits.size(), 64u);
    EXPECT_EQ(blits[0], Small(0, false, "back", 480 + 240, 48 + 8));
    EXPECT_EQ(blits[2], Small(2, true, "back", 480 + 222, 48 + 40));
    EXPECT_EQ(blits[3], Small(4, false, "back", 480 + 222, 48 + 76));
}

TEST_F(KuniPieceTest, SmallMapBuilderRecordsDuringAComputerTurnAndNeverTouchesSurfaceTwo) {
    Fixture_Province(3, 60, 67);
    Fixture_Province(4, 67, 76);
    Fixture_Castle(61, 3, 1);          // the player holds province 3
    map_gamen.small_highlight[4] = 1;  // and has lost province 4
    map_gamen.view_kind = 0;
    map_gamen.highlight[0] = 3;
    map_gamen.highlight[1] = 4;
    map_gamen.highlight_count = 2;
    std::vector<uint16_t> before(Surface(2).row(0), Surface(2).row(0) + 800 * 600);
    sys_joutai.acting_house = 2;
    Watch();
    Map_KuniHighlight_Make();
    const syoukuni_piece_row& r4 = syoukuni_piece_table[4];
    EXPECT_EQ(Blits(), (std::vector<std::string>{Small(4, false, "syoukuni", r4.x, r4.y)}));
    EXPECT_EQ(map_gamen.small_highlight[3], 1);
    EXPECT_EQ(map_gamen.small_highlight[4], 0);
    // The player's own turn draws the held provinces every time.
    sys_joutai.acting_house = 1;
    Watch();
    Map_KuniHighlight_Make();
    const syoukuni_piece_row& r3 = syoukuni_piece_table[3];
    EXPECT_EQ(Blits(), (std::vector<std::string>{Small(3, true, "syoukuni", r3.x, r3.y)}));
    EXPECT_EQ(std::vector<uint16_t>(Surface(2).row(0), Surface(2).row(0) + 800 * 600), before);
    EXPECT_NE(Map_SyouKuniMap_Get()->pixel(r3.x + 1, r3.y + 1), 0);
}

}  // namespace
