// The second army of a battle without the screen: its rows and columns, its re-seating by
// strength, its reserve test, and the two orders of deployment by the first mover.
#include "battle_ai/yasen_sikou2.h"

#include <set>

#include "battle_ai/battle_ai_world.h"
#include "battle_ai/kassen_jinei.h"
#include "battle_ai/yasen_sikou_tables.h"
#include "core/haichi_waku.h"

namespace {

class YasenSikou2Test : public BattleAiWorld {};

// Every size class and unit count: the rows used as the rules list them, columns 6 + the player's
// table (7 to 10), the units on battle rows first by row with role 0.
TEST_F(YasenSikou2Test, RowsAndColumns) {
    struct Case {
        int kibo, kazu;
        std::set<int> rows;
    } const cases[] = {
        {0, 1, {1}},
        {0, 2, {2, 3}},
        {0, 3, {1, 2, 3}},
        {1, 1, {1, 2, 3, 4}},
        {1, 2, {2, 4}},
        {1, 5, {1, 2, 3, 4}},
        {2, 2, {1, 3, 5}},
        {2, 3, {2, 4, 5}},
        {2, 4, {1, 3, 4, 5}},
        {2, 6, {1, 2, 3, 4, 5}},
        {3, 3, {2, 4, 6}},
        {3, 4, {2, 3, 5, 6}},
        {3, 5, {1, 2, 4, 5, 6}},
        {3, 8, {1, 2, 3, 4, 5, 6}},
        {4, 3, {1, 3, 5, 7}},
        {4, 4, {2, 4, 6, 7}},
        {4, 5, {2, 3, 4, 6, 7}},
        {4, 6, {1, 2, 4, 5, 6, 7}},
        {4, 12, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        for (int code_draw = 0; code_draw < 5; ++code_draw) {
            Kassen_Clear();
            kassen.kibo = static_cast<uint8_t>(c.kibo);
            for (int i = 0; i < c.kazu; ++i)
                Butai(1, i, kKassenNasi, kKassenNasi, static_cast<uint16_t>(3000 - 10 * i));
            {
                const ScriptedDraws draws{code_draw};
                Yasen_Sikou_Jinkei_Haichi2();
            }
            const std::string what = "size " + std::to_string(c.kibo) + " units " + std::to_string(c.kazu) +
                                     " code " + std::to_string(kassen.jinkei[0]);
            // At most one unit per used row; as many seated as rows used (and units there are).
            std::set<int> rows;
            std::set<int> columns;
            int last_row = 0;
            bool off = false;
            for (int i = 0; i < c.kazu; ++i) {
                const kassen_butai& b = kassen.side[1].butai[i];
                if (b.map_x == kKassenNasi) {
                    off = true;
                    EXPECT_EQ(b.map_y, kKassenNasi) << what;
                    continue;
                }
                EXPECT_FALSE(off) << what << ": a seated unit after one off the field";
                EXPECT_TRUE(c.rows.count(b.map_x)) << what << " row " << int{b.map_x};
                EXPECT_TRUE(rows.insert(b.map_x).second) << what;
                EXPECT_GT(b.map_x, last_row) << what;
                last_row = b.map_x;
                EXPECT_GE(b.map_y, 7) << what;
                EXPECT_LE(b.map_y, 10) << what;
                columns.insert(b.map_y);
                EXPECT_EQ(b.haiti_kind, i < c.kibo + 3 ? 0 : 1) << what;
            }
            EXPECT_EQ(rows.size(), std::min(c.rows.size(), static_cast<size_t>(c.kazu))) << what;
            // The columns are those of the player's table for the code.
            for (const int col : columns) {
                bool found = false;
                for (int p = 0; p < c.kibo + 3; ++p)
                    found |= 6 + jinkei_table[kassen.jinkei[0]][c.kibo][p].depth == col;
                EXPECT_TRUE(found) << what << " column " << col;
            }
        }
    }
}

// With exactly two units the re-seating leaves the seating as it was; with more, the strongest
// (most soldiers) unit takes the cell the code prefers.
TEST_F(YasenSikou2Test, Reseating) {
    Kassen_Clear();
    kassen.kibo = 2;
    Butai(1, 0, 1, 9, 100);
    Butai(1, 1, 3, 7, 900);
    kassen.jinkei[0] = 2;
    Yasen_Sikou_Butai_Seiretu(1);
    EXPECT_EQ(Cell(kassen.side[1].butai[0]), "1/9");
    EXPECT_EQ(Cell(kassen.side[1].butai[1]), "3/7");
    struct Case {
        uint8_t code;
        const char* first;  // the cell of the unit with the most soldiers
    } const cases[] = {{1, "3/7"}, {2, "2/9"}, {3, "1/9"}, {4, "3/7"}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 2;
        Butai(1, 0, 1, 9, 100);
        Butai(1, 1, 2, 9, 500);
        Butai(1, 2, 3, 7, 900);
        Butai(1, 3, kKassenNasi, kKassenNasi, 50);
        kassen.jinkei[0] = c.code;
        Yasen_Sikou_Butai_Seiretu(1);
        std::string strongest = "?";
        int seated = 0;
        for (int i = 0; i < 4; ++i) {
            const kassen_butai& b = kassen.side[1].butai[i];
            if (b.heisuu_kaisi == 900)
                strongest = Cell(b);
            seated += b.map_x != kKassenNasi ? 1 : 0;
            EXPECT_EQ(b.haiti_kind, b.map_x == kKassenNasi ? 1 : 0);
        }
        EXPECT_EQ(strongest, c.first) << int{c.code};
        EXPECT_EQ(seated, 3) << int{c.code};
        EXPECT_EQ(kassen.side[1].butai[3].heisuu_kaisi, 50) << int{c.code};
    }
}

// The second army's reserve test: off the field or not acted, not left, nobody on the flank row.
TEST_F(YasenSikou2Test, ReserveCheck) {
    struct Case {
        uint8_t row, acted, routed, flank;
        int want;
    } const cases[] = {
        {255, 1, 0, 0, 1}, {2, 0, 0, 0, 1}, {2, 1, 0, 0, 0}, {255, 0, 1, 0, 0}, {2, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen_butai& b = Butai(1, 0, c.row, c.row == 255 ? 255 : 8);
        b.turn_joutai = c.acted;
        b.haisou = c.routed;
        if (c.flank) {
            Butai(1, 1, 0, 7).turn_joutai = 1;
        }
        EXPECT_EQ(Yasen_Sikou_Yobi_Check2(), c.want) << int{c.row} << int{c.acted};
    }
}

// The deployment of both armies in either order, as a battle without the screen runs it: with
// the first mover 0 side 1 ends on columns 7 to 10 and side 0 on 2 to 5; with 1 the other way.
// Each army keeps its own stance, formation code and allowance.
TEST_F(YasenSikou2Test, DeploymentOrder) {
    for (const uint8_t sente : {uint8_t{0}, uint8_t{1}}) {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.sente = sente;
        for (int i = 0; i < 6; ++i) {
            Butai(0, i, kKassenNasi, kKassenNasi, static_cast<uint16_t>(2000 + i));
            Butai(1, i, kKassenNasi, kKassenNasi, static_cast<uint16_t>(1000 + i));
        }
        plat::rand_seed(7);
        if (sente == 1) {
            Yasen_Sikou_Haichi(0);
            Yasen_Sikou_Haichi(1);
            Yasen_Sikou_Haichi(3);
            Kassen_Jinei_Koukan();
            Yasen_Sikou_Taisei_Kettei2();
            Yasen_Sikou_Jinkei_Haichi2();
            Yasen_Sikou_Fukuhei_Haichi2();
            Kassen_Jinei_Koukan();
        } else {
            Yasen_Sikou_Taisei_Kettei2();
            Yasen_Sikou_Jinkei_Haichi2();
            Yasen_Sikou_Fukuhei_Haichi2();
            Kassen_Jinei_Koukan();
            Yasen_Sikou_Haichi(0);
            Yasen_Sikou_Haichi(1);
            Yasen_Sikou_Haichi(3);
            Kassen_Jinei_Koukan();
        }
        const int lo1 = sente == 0 ? 7 : 2;
        const int hi1 = sente == 0 ? 10 : 5;
        const int lo0 = sente == 0 ? 2 : 7;
        const int hi0 = sente == 0 ? 5 : 10;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < 6; ++i) {
                const kassen_butai& b = kassen.side[side].butai[i];
                if (b.map_x < 1 || b.map_x > 5 || b.haiti_kind != 0)
                    continue;
                EXPECT_GE(b.map_y, side == 1 ? lo1 : lo0) << int{sente} << " side " << side;
                EXPECT_LE(b.map_y, side == 1 ? hi1 : hi0) << int{sente} << " side " << side;
            }
        }
        EXPECT_GE(kassen.jinkei[0], 1);
        EXPECT_GE(kassen.jinkei[1], 1);
        // Both armies had reserves on open ground.
        EXPECT_EQ(kassen.cpu_mark, 3);
        EXPECT_EQ(kassen.betudou_jougen, 3);
    }
}

}  // namespace
