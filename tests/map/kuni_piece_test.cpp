// Province pieces and highlights, seen through the blits they make.
#include "map/kuni_piece.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core/gamen_flag.h"
#include "core/jikoku_list.h"
#include "core/kouho_sagyou.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "map/map_fixture.h"
#include "map/map_view.h"

namespace {

// Builds each expected blit string from the piece tables and compares the list with what `Blits()`
// records after `Watch()`. Because every sheet pixel is filled, a blit that reads the wrong
// rectangle or the wrong sheet shows up in the recorded picture.
class KuniPieceTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Every pixel of the piece sheets set, each its own value.
        for (int s : {2, 3}) {
            // Fills each pixel of sheets 2 and 3 with 1 + x + 3y + s. For example, sheet 2 at (10,
            // 1) gets 1 + 10 + 3 + 2 = 16. The smallest value is 3, so no pixel of either sheet is
            // ever zero, and the builder test below relies on that.
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 800; ++x)
                    Surface(s).set_pixel(x, y, static_cast<uint16_t>(1 + x + y * 3 + s));
            }
        }
        // Sets every slot to -1, so the highlight list starts with no provinces in it.
        std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    }
    // Finds the version of a piece among its three copies, which lie side by side: the source
    // moves right by version times the piece width. For example, province 0 (left 0, right 97) at
    // version 2 reads columns 194 to 291. Pieces below 48 sit on sheet 2 and the rest on sheet 3.
    static std::string Piece(int p, int version, const std::string& dst, int x, int y) {
        const kuni_piece_row& r = kuni_piece_table[p];
        const int dx = version * (r.right - r.left);
        return Blit(p < 48 ? 2 : 3, r.left + dx, r.top, r.right + dx, r.bottom, dst, x, y);
    }
    // Small pieces always come from sheet 2. The lit copy sits 2 × shift to the right; for
    // province 0, with shift 76, it starts 152 columns past the unlit one.
    static std::string Small(int p, bool lit, const std::string& dst, int x, int y) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        const int dx = lit ? 2 * r.shift : 0;
        return Blit(2, r.left + dx, r.top, r.right + dx, r.bottom, dst, x, y);
    }
    static std::string OnScreen(int p, int version) {
        // Places the piece at its table position, 92 rows lower, where the map begins on the
        // screen. The demo tests add the same 92 to the pointer's y.
        return Piece(p, version, "back", kuni_piece_table[p].x, kuni_piece_table[p].y + 92);
    }
};

// Expects every piece at version 0, in table order, followed by province 0's inset taken from
// sheet 2 (252..364 × 255..355) and placed at 597,215. Those are the `KUNI0_INSET` values checked
// in the table test.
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
    // With a count of 0, the draw ignores the list, even though slot 0 holds a province.
    map_gamen.highlight_count = 0;
    Map_KuniHighlight_Draw();
    EXPECT_TRUE(Blits().empty());

    map_gamen.highlight[0] = -1;
    map_gamen.highlight[1] = 50;
    // Slot 0 holds -1 and is skipped, and slot 2 lies past the count. That leaves only province
    // 50, drawn at version 1.
    map_gamen.highlight[2] = 7;  // past the count
    map_gamen.highlight_count = 2;
    Map_KuniHighlight_Draw();
    EXPECT_EQ(Blits(), (std::vector<std::string>{OnScreen(50, 1)}));

    Watch();
    // Draws province 0 and also its inset's first highlight copy, at source 366 = 254 + 112, the
    // inset highlight width. It then replaces the list with that one province and clears the slot
    // that followed it.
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
    // The player's provinces are drawn at version 2. Province 0 also brings the inset's second
    // highlight copy, at 478 = 366 + 112, and places it at 597,307, which is the inset's 215 plus
    // 92.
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
    // Mark mode 0 draws every piece, with listed provinces at version 2 and the rest at version 0,
    // plus province 0's inset. Because the inset comes right after province 0, province 9 sits at
    // index 10.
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
    // The hold flag set before this call has been counted down to zero.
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
    // Positions are the small table's x,y offset by 480,48; for province 0 that is 720,56. Index 3
    // holds province 4, so province 3 is left out and province 2, drawn after it, is the lit copy.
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
    // Keeps a copy of sheet 2 to show that the builder draws onto its own map and does not write
    // to the sheet.
    std::vector<uint16_t> before(Surface(2).row(0), Surface(2).row(0) + 800 * 600);
    sys_joutai.acting_house = 2;
    Watch();
    // On another house's turn, held province 3 is only marked in `small_highlight` without being
    // drawn. Lost province 4 is drawn unlit onto the small map, and its mark is cleared.
    Map_KuniHighlight_Make();
    const syoukuni_piece_row& r4 = syoukuni_piece_table[4];
    EXPECT_EQ(Blits(), (std::vector<std::string>{Small(4, false, "syoukuni", r4.x, r4.y)}));
    EXPECT_EQ(map_gamen.small_highlight[3], 1);
    EXPECT_EQ(map_gamen.small_highlight[4], 0);
    // The player's own turn draws the held provinces every time.
    sys_joutai.acting_house = 1;
    Watch();
    // On the player's turn, province 3 is drawn lit. Province 4 is not drawn, because its mark is
    // now 0.
    Map_KuniHighlight_Make();
    const syoukuni_piece_row& r3 = syoukuni_piece_table[3];
    EXPECT_EQ(Blits(), (std::vector<std::string>{Small(3, true, "syoukuni", r3.x, r3.y)}));
    EXPECT_EQ(std::vector<uint16_t>(Surface(2).row(0), Surface(2).row(0) + 800 * 600), before);
    // Sheet pixels are never zero, so a nonzero pixel inside province 3's place shows that the
    // piece reached the small map.
    EXPECT_NE(Map_SyouKuniMap_Get()->pixel(r3.x + 1, r3.y + 1), 0);
}

}  // namespace

namespace {

// A used rectangle of a piece sheet, both edges included (the hit test reads the right and bottom
// edges too).
struct Used {
    std::string what;
    int left, top, right, bottom;
};

TEST(KuniPieceTables, TellingRowsStayAndNoTwoPiecesOfASheetTouch) {
    struct Row {
        int kuni, x, y, left, top, right, bottom;
    };
    // Compares a handful of table rows with fixed values, so that a change to the table fails this
    // test.
    for (const Row r : {Row{0, 694, 0, 0, 0, 97, 236}, Row{1, 627, 82, 291, 82, 407, 254},
                        Row{47, 223, 263, 414, 552, 450, 598}, Row{48, 185, 262, 0, 0, 47, 42},
                        Row{64, 4, 362, 0, 257, 53, 327}}) {
        const kuni_piece_row& t = kuni_piece_table[r.kuni];
        EXPECT_EQ(std::vector<int>({t.x, t.y, t.left, t.top, t.right, t.bottom}),
                  std::vector<int>({r.x, r.y, r.left, r.top, r.right, r.bottom}))
            << r.kuni;
    }
    struct Small {
        int kuni, x, y, w, h, shift;
    };
    for (const Small s :
         {Small{0, 240, 8, 75, 123, 76}, Small{1, 256, 36, 35, 71, 36}, Small{64, 4, 188, 19, 31, 20}}) {
        const syoukuni_piece_row& t = syoukuni_piece_table[s.kuni];
        EXPECT_EQ(std::vector<int>({t.x, t.y, t.right - t.left, t.bottom - t.top, t.shift}),
                  std::vector<int>({s.x, s.y, s.w, s.h, s.shift}))
            << s.kuni;
    }
    EXPECT_EQ(KUNI0_INSET.left, 252);
    EXPECT_EQ(KUNI0_INSET_HIGHLIGHT.left, 254);
    EXPECT_EQ(KUNI0_INSET_X, 597);
    EXPECT_EQ(KUNI0_INSET_Y, 215);

    std::vector<Used> sheet[2];
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const kuni_piece_row& r = kuni_piece_table[p];
        // A piece's three versions span from left to left + 3w, which is the furthest `Piece`
        // reads, at version 2.
        const int w = r.right - r.left;
        // The three versions of a piece lie side by side.
        sheet[p < KUNI_PIECE_SURFACE3_FIRST ? 0 : 1].push_back(
            {"piece " + std::to_string(p), r.left, r.top, r.left + 3 * w, r.bottom});
    }
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        for (int v = 0; v < 2; ++v) {
            // The two versions of a small piece sit 2 × shift apart, matching what `Small` reads.
            const int dx = v * 2 * r.shift;
            sheet[0].push_back({"small " + std::to_string(p) + "/" + std::to_string(v), r.left + dx, r.top,
                                r.right + dx, r.bottom});
        }
    }
    sheet[0].push_back({"inset", KUNI0_INSET.left, KUNI0_INSET.top, KUNI0_INSET.right, KUNI0_INSET.bottom});
    // The two highlight copies begin one width to the right of the inset highlight rectangle. For
    // example, 254 + 112 = 366 through 364 + 224 = 588, which covers the sources 366 and 478 used
    // above.
    const int iw = KUNI0_INSET_HIGHLIGHT.right - KUNI0_INSET_HIGHLIGHT.left;
    sheet[0].push_back({"inset highlights", KUNI0_INSET_HIGHLIGHT.left + iw, KUNI0_INSET_HIGHLIGHT.top,
                        KUNI0_INSET_HIGHLIGHT.right + 2 * iw, KUNI0_INSET_HIGHLIGHT.bottom});
    // Surface 3 also carries the question window of the fief change and the attack warning, and
    // its buttons, which no piece may cover.
    sheet[1].push_back({"question window", 510, 0, 750, 96});
    sheet[1].push_back({"question buttons", 511, 104, 639, 168});
    for (const std::vector<Used>& s : sheet) {
        for (size_t i = 0; i < s.size(); ++i) {
            const Used& a = s[i];
            EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right < 800 && a.bottom < 600) << a.what;
            for (size_t j = i + 1; j < s.size(); ++j) {
                const Used& b = s[j];
                // Provinces 0 and 1 are telling rows that lie side by side.
                if (a.what == "piece 0" && b.what == "piece 1")
                    continue;
                // Rectangles include both edges, so pieces that merely share an edge count as
                // overlapping. Each rectangle must also lie within the 800 × 600 sheet.
                EXPECT_FALSE(a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom)
                    << a.what << " and " << b.what;
            }
        }
    }
}

}  // namespace
