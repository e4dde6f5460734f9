// The computer side's deployment: the formation tables, the formation draw, the stance, the unit
// strength, the temporary units, the ambush and the detached-sally allowance.
#include "battle_ai/yasen_sikou.h"

#include <set>

#include "battle_ai/battle_ai_world.h"
#include "battle_ai/yasen_sikou2.h"
#include "battle_ai/yasen_sikou_tables.h"
#include "core/rinji_hensei.h"

namespace {

class YasenSikouTest : public BattleAiWorld {};

// The draw value that yields each code under stance 0 (codes 1, 2, 1, 4, 3 for draws 0 to 4).
constexpr int kCodeDraw[5] = {-1, 0, 1, 4, 3};

// Every formation code, size class, unit-count case and variant: the units, strongest first, take
// the entry's cells in order on distinct battle rows and columns 2 to 5; the rest stay off.
TEST_F(YasenSikouTest, SeatingFollowsTheTables) {
    constexpr int kCounts[5][5] = {{1, 2, 7}, {2, 3, 9}, {2, 3, 4, 8}, {3, 4, 5, 10}, {3, 4, 5, 6, 13}};
    constexpr int kCases[5] = {3, 3, 4, 4, 5};
    for (int code = 1; code <= 4; ++code) {
        for (int kibo = 0; kibo <= 4; ++kibo) {
            for (int c = 0; c < kCases[kibo]; ++c) {
                for (int variant = 0; variant < 2; ++variant) {
                    Kassen_Clear();
                    kassen.kibo = static_cast<uint8_t>(kibo);
                    const int n = kCounts[kibo][c];
                    for (int i = 0; i < n; ++i)
                        Butai(1, i, kKassenNasi, kKassenNasi, static_cast<uint16_t>(5000 - 100 * i));
                    {
                        const ScriptedDraws draws{kCodeDraw[code], variant};
                        Yasen_Sikou_Jinkei_Haichi();
                    }
                    const std::string what = std::to_string(code) + " size " + std::to_string(kibo) +
                                             " units " + std::to_string(n) + " variant " +
                                             std::to_string(variant);
                    ASSERT_EQ(kassen.jinkei[1], code) << what;
                    const sikou_jinkei_entry* e = Yasen_Sikou_Jinkei_Entry(code, kibo, n, variant);
                    ASSERT_NE(e, nullptr) << what;
                    const int seated = std::min<int>(e->count, kibo + 3);
                    std::set<int> rows;
                    for (int i = 0; i < n; ++i) {
                        const kassen_butai& b = kassen.side[1].butai[i];
                        if (i < seated && i < n) {
                            EXPECT_EQ(b.map_x, e->masu[i].row) << what << " unit " << i;
                            EXPECT_EQ(b.map_y, e->masu[i].column) << what << " unit " << i;
                            EXPECT_GE(b.map_x, 1) << what;
                            EXPECT_LE(b.map_x, kibo + 3) << what;
                            EXPECT_GE(b.map_y, 2) << what;
                            EXPECT_LE(b.map_y, 5) << what;
                            EXPECT_TRUE(rows.insert(b.map_x).second) << what << " row repeated";
                            EXPECT_EQ(b.haiti_kind, 0) << what;
                        } else {
                            EXPECT_EQ(b.map_x, kKassenNasi) << what << " unit " << i;
                        }
                    }
                }
            }
        }
    }
}

// A few entries as the tables give them, read back cell by cell.
TEST_F(YasenSikouTest, TableEntries) {
    struct Case {
        int code, kibo, kazu, variant;
        const char* cells;
    } const cases[] = {
        {1, 0, 1, 0, "2/3"},
        {1, 4, 9, 1, "6/4 3/3 1/5 7/5 2/4 5/3 4/2"},
        {2, 4, 13, 1, "3/4 6/3 1/2 4/5 5/4 2/3 7/2"},
        {2, 3, 4, 0, "5/3 2/3 3/4 1/2"},
        {3, 2, 5, 1, "4/4 2/3 5/4 3/3 1/2"},
        {4, 4, 6, 0, "2/5 5/3 7/2 1/5 4/4 6/3"},
        {4, 1, 1, 0, "3/3 1/4 2/3 4/2"},  // a single unit takes the last case's cells
    };
    for (const Case& c : cases) {
        const sikou_jinkei_entry* e = Yasen_Sikou_Jinkei_Entry(c.code, c.kibo, c.kazu, c.variant);
        ASSERT_NE(e, nullptr);
        std::string got;
        for (int i = 0; i < e->count; ++i)
            got += (i ? " " : "") + std::to_string(e->masu[i].row) + "/" + std::to_string(e->masu[i].column);
        EXPECT_EQ(got, c.cells) << c.code << " " << c.kibo << " " << c.kazu;
    }
    EXPECT_EQ(Yasen_Sikou_Jinkei_Entry(0, 0, 1, 0), nullptr);
    EXPECT_EQ(Yasen_Sikou_Jinkei_Entry(5, 0, 1, 0), nullptr);
    EXPECT_EQ(Yasen_Sikou_Jinkei_Entry(1, 5, 1, 0), nullptr);
}

// Size class 1 with one unit: the first cell of the last count case of the drawn code.
TEST_F(YasenSikouTest, SingleUnitInSizeClassOne) {
    struct Case {
        int draw, variant;
        const char* cell;
    } const cases[] = {{0, 0, "2/3"}, {0, 1, "3/3"}, {1, 0, "2/4"},
                       {1, 1, "3/4"}, {4, 0, "2/3"}, {3, 1, "3/3"}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 1;
        Butai(1, 0, kKassenNasi, kKassenNasi);
        const ScriptedDraws draws{c.draw, c.variant};
        Yasen_Sikou_Jinkei_Haichi();
        EXPECT_EQ(Cell(kassen.side[1].butai[0]), c.cell) << c.draw << " " << c.variant;
    }
}

// The formation draw by first mover and stance.
TEST_F(YasenSikouTest, FormationDraw) {
    struct Case {
        uint8_t sente, stance;
        int modulus;
        std::vector<int> codes;
    } const cases[] = {
        {0, 0, 5, {1, 2, 1, 4, 3}},
        {1, 0, 5, {1, 2, 1, 4, 3}},
        {0, 1, 3, {1, 4, 3}},
        {1, 1, 3, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        for (int d = 0; d < c.modulus; ++d) {
            // The draw is taken modulo its count: a raw value one count higher gives the same.
            const ScriptedDraws draws{d + c.modulus};
            EXPECT_EQ(Yasen_Sikou_Jinkei_Chuusen(c.sente, c.stance), c.codes[d])
                << int{c.sente} << int{c.stance} << " draw " << d;
        }
    }
}

// The score of every band and of the six boundaries, each taking the band below it.
TEST_F(YasenSikouTest, StanceScore) {
    struct Case {
        uint32_t ratio;
        int score;
    } const cases[] = {
        {0, 0},   {50, 0},  {51, 2},  {70, 2},  {71, 3},   {74, 3},   {75, 3},   {76, 4},  {89, 4},
        {90, 4},  {91, 5},  {109, 5}, {110, 5}, {111, 6},  {119, 6},  {120, 6},  {121, 7}, {124, 7},
        {125, 7}, {126, 8}, {149, 8}, {150, 8}, {151, 10}, {400, 10}, {~0u, 10},
    };
    int last = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Yasen_Sikou_Taisei_Ten(c.ratio), c.score) << c.ratio;
        EXPECT_GE(c.score, last) << c.ratio;
        last = c.score;
    }
}

// Both armies' stances from the two sides' strengths (each unit's strength its soldiers): the
// first army attacks from score 5 (attacker flag 0) or 6 (flag 1); the second army's ratio and
// answer are reversed. A side without strength gives ratio 0.
TEST_F(YasenSikouTest, Stance) {
    struct Case {
        uint16_t s0, s1;
        uint8_t attacker;
        uint8_t first, second;
    } const cases[] = {
        {110, 100, 0, 1, 1},  // first: R 110 score 5; second: R 90 score 4
        {90, 100, 0, 0, 0},   // first: 90 → 4; second: 111 → 6
        {100, 111, 0, 0, 0},  // first: 90 → 4; second: 111 → 6 ≥ 5: 0
        {100, 110, 0, 0, 0},  // first: 90; second: 110 → 5 ≥ 5
        {100, 109, 0, 1, 0},  // first: 91 → 5; second: 109 → 5
        {100, 90, 0, 1, 1},   // first: 111 → 6; second: 90 → 4 < 5
        {100, 110, 1, 0, 1},  // first: 110 → 5 < 6; second: R 90 → 4 < 6
        {100, 111, 1, 1, 1},  // first: 111 → 6; second: 90 → 4
        {111, 100, 1, 0, 0},  // first: 90 → 4; second: 111 → 6, not below 6
        {100, 0, 0, 0, 1},    // first: S1 0 → 0; second: 0 → 0 below 5
        {0, 100, 1, 0, 1},    // first: S0 0 → 0; second: R 0
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.sikou_kougeki = c.attacker;
        if (c.s0)
            Butai(0, 0, 1, 8, c.s0);
        if (c.s1)
            Butai(1, 0, 1, 3, c.s1);
        Yasen_Sikou_Taisei_Kettei();
        EXPECT_EQ(kassen.stance[1], c.first) << c.s0 << " " << c.s1 << " " << int{c.attacker};
        kassen.stance[1] = 7;
        Yasen_Sikou_Taisei_Kettei2();
        EXPECT_EQ(kassen.stance[0], c.second) << c.s0 << " " << c.s1 << " " << int{c.attacker};
        EXPECT_EQ(kassen.stance[1], 7);
    }
}

// The strength of a unit: soldiers and guns, less fatigue, times quality; compared held at 65,535
// (50,000 soldiers at quality 160 rate 80,000, not 14,464). Routed and fallen units add nothing.
TEST_F(YasenSikouTest, UnitStrength) {
    kassen_butai& u = Butai(1, 0, 1, 3, 50000);
    busho& g = busho_table[u.busyo];
    u.siki = 255;  // 127
    g.valour = 160;
    g.leadership = 150;
    g.strategy = 200;  // (160 + 300 + 200) / 20 = 33
    EXPECT_EQ(Yasen_Sikou_ButaiSenryoku_Keisan(1, 0), 80000u);
    EXPECT_EQ(Yasen_Sikou_Senryoku_Get(0), 65535);
    struct Case {
        uint16_t soldiers, guns;
        uint8_t fatigue, morale;
        uint32_t raw;
    } const cases[] = {
        {1000, 0, 0, 200, 1000}, {1000, 10, 0, 200, 1200}, {1000, 0, 50, 200, 500},
        {1000, 0, 100, 200, 0},  {1000, 0, 0, 1, 0},       {999, 0, 1, 2, 9},  // 989 x 1 / 100
    };
    for (const Case& c : cases) {
        kassen_butai& b = Butai(1, 1, 2, 3, c.soldiers, c.guns);
        b.hirou = c.fatigue;
        b.siki = c.morale;
        EXPECT_EQ(Yasen_Sikou_ButaiSenryoku_Keisan(1, 1), c.raw) << c.soldiers << " " << int{c.fatigue};
    }
    u.haisou = 1;
    EXPECT_EQ(Yasen_Sikou_Gawa_Senryoku(1, false), Yasen_Sikou_ButaiSenryoku_Keisan(1, 1));
    u.haisou = 0;
    EXPECT_EQ(Yasen_Sikou_Gawa_Senryoku(1, false), 80000u + Yasen_Sikou_ButaiSenryoku_Keisan(1, 1));
    EXPECT_EQ(Yasen_Sikou_Gawa_Senryoku(1, true), 65535u + Yasen_Sikou_ButaiSenryoku_Keisan(1, 1));
}

// Temporary units by the number of candidate captains: how many units side 1 keeps (the
// commander's unit among them) and the groups' sizes; merged units leave side 1.
TEST_F(YasenSikouTest, TemporaryUnits) {
    struct Case {
        int captains;
        int left;            // side-1 units afterwards, the commander's included
        int group0, group1;  // generals in lists 0 and 1, 0 when unused
    } const cases[] = {
        {0, 1, 0, 0}, {1, 2, 0, 0}, {2, 2, 2, 0},  {3, 2, 3, 0},  {5, 2, 5, 0},  {6, 3, 5, 0},
        {7, 3, 5, 2}, {8, 3, 5, 3}, {10, 3, 5, 5}, {11, 4, 5, 5}, {12, 4, 5, 6},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Rinji_Hensei_StartValues_Set();
        Butai(1, 0, 1, 3, 2000, 0, MIBUN_TOUSYU);
        kassen.soudaisyou[1] = kassen.side[1].butai[0].busyo;
        for (int i = 1; i <= c.captains; ++i)
            busho_table[Butai(1, i, 1, 3, 1000).busyo].rank = static_cast<uint8_t>(i % 3);
        sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
        Kassen_RinjiButai_SikouHensei();
        const std::string what = std::to_string(c.captains) + " captains";
        EXPECT_EQ(Kassen_ButaiKazu_Get(1), c.left) << what;
        auto size = [](int list) {
            int n = 0;
            for (const int16_t g : rinji_hensei.kumi[1].rinji_kumi[list])
                n += g >= 0 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(size(0), c.group0) << what;
        EXPECT_EQ(size(1), c.group1) << what;
        EXPECT_EQ(kassen.sentaku_butai, c.captains >= 2 ? kKassenNasi : 0) << what;
        // The commander stays, and no merged member is left in side 1.
        EXPECT_EQ(kassen.side[1].butai[0].busyo, kassen.soudaisyou[1]) << what;
        for (int list = 0; list < 2; ++list)
            for (int m = 1; m < kRinjiKumiBusyo; ++m)
                for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
                    EXPECT_NE(kassen.side[1].butai[i].busyo, rinji_hensei.kumi[1].rinji_kumi[list][m])
                        << what;
    }
}

// The leader of a group is the captain of the highest level, then the highest general id; six
// captains leave the sixth alone; a routed captain in a siege, a captain out of the formation in
// a field battle and the commander are never candidates.
TEST_F(YasenSikouTest, TemporaryUnitCandidates) {
    struct Case {
        int8_t game_state;
        uint8_t routed_unit;  // 255 none
        uint8_t reserve_unit;
        bool commander_captain;
        int left;
    } const cases[] = {
        {GAME_STATE_KOUJOUSEN, 2, 255, false, 3},       // the routed captain stays apart
        {GAME_STATE_KASSEN_GUNSLOT, 2, 255, false, 2},  // a routed captain counts in the field
        {GAME_STATE_KOUJOUSEN, 255, 3, false, 2},
        {GAME_STATE_KASSEN_GUNSLOT, 255, 3, false, 3},  // out of the formation: not a candidate
        {GAME_STATE_KASSEN_GUNSLOT, 255, 255, true, 2},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Rinji_Hensei_StartValues_Set();
        Butai(1, 0, 1, 3, 2000, 0, c.commander_captain ? MIBUN_SAMURAI : MIBUN_TOUSYU);
        kassen.soudaisyou[1] = kassen.side[1].butai[0].busyo;
        for (int i = 1; i <= 4; ++i)
            Butai(1, i, 1, 3, 1000);
        busho_table[kassen.side[1].butai[1].busyo].rank = 2;
        if (c.routed_unit != 255)
            kassen.side[1].butai[c.routed_unit].haisou = 1;
        if (c.reserve_unit != 255)
            kassen.side[1].butai[c.reserve_unit].haiti_kind = 1;
        sys_joutai.game_state = c.game_state;
        const int16_t leader = kassen.side[1].butai[1].busyo;
        Kassen_RinjiButai_SikouHensei();
        EXPECT_EQ(Kassen_ButaiKazu_Get(1), c.left) << int{c.game_state} << " " << int{c.routed_unit};
        EXPECT_EQ(rinji_hensei.kumi[1].rinji_kumi[0][0], leader);
    }
}

// The ambush on a mountain pass (the mean intellect of the commander and second general against
// 125 + a draw modulo 51), else the detached-sally count 3 whenever a unit is off the field.
TEST_F(YasenSikouTest, AmbushAndDetachedSally) {
    struct Case {
        uint8_t tikei;
        bool reserve;
        uint8_t flank;  // a unit already on the flank row
        std::vector<int> draws;
        uint8_t count;
        const char* cell;  // of the reserve unit afterwards
    } const cases[] = {
        {0, true, 0, {}, 3, "255/255"},   {1, false, 0, {}, 0, "-"},
        {0, true, 1, {}, 0, "255/255"},   {3, true, 0, {24, 2}, 0, "0/8"},  // 149 below 150
        {3, true, 0, {25}, 0, "255/255"},                                   // 150 not below 150
        {3, false, 0, {}, 0, "-"},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.tikei = c.tikei;
        Butai(1, 0, 1, 3);
        Butai(1, 1, 2, 3);
        busho_table[kassen.side[1].butai[0].busyo].strategy = 140;
        busho_table[kassen.side[1].butai[1].busyo].strategy = 160;
        kassen.soudaisyou[1] = kassen.side[1].butai[0].busyo;
        kassen.soudaisyou[3] = kassen.side[1].butai[1].busyo;
        Butai(1, 2, 3, 3);
        if (c.flank)
            Butai(1, 2, 0, 9).haiti_kind = 3;
        if (c.reserve)
            Butai(1, 3, kKassenNasi, kKassenNasi);
        {
            const ScriptedDraws draws{c.draws};
            Yasen_Sikou_Haichi(3);
        }
        EXPECT_EQ(kassen.cpu_mark, c.count) << int{c.tikei};
        if (c.reserve) {
            EXPECT_EQ(Cell(kassen.side[1].butai[3]), c.cell) << int{c.tikei};
            EXPECT_EQ(kassen.side[1].butai[3].haiti_kind, 1);
        }
    }
}

// The reserve test: a unit off the field that has not acted nor left the battle, and nobody on
// the flank row.
TEST_F(YasenSikouTest, ReserveCheck) {
    struct Case {
        uint8_t row, acted, routed, flank;
        int want;
    } const cases[] = {
        {255, 0, 0, 0, 1}, {255, 1, 0, 0, 0}, {255, 0, 1, 0, 0}, {2, 0, 0, 0, 0}, {255, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai(1, 0, 1, 3);
        kassen_butai& b = Butai(1, 1, c.row, c.row == 255 ? 255 : 3);
        b.turn_joutai = c.acted;
        b.haisou = c.routed;
        if (c.flank)
            Butai(1, 2, 0, 7);
        EXPECT_EQ(Yasen_Sikou_Yobi_Check(), c.want) << int{c.row} << int{c.acted} << int{c.routed};
    }
}

// Sorting by soldiers: most first, equal counts by the lower general id; two units are left as
// they are; the split unit and its origin follow their units.
TEST_F(YasenSikouTest, SortBySoldiers) {
    Butai(1, 0, 1, 3, 500);
    Butai(1, 1, 2, 3, 900);
    Yasen_Sikou_Butai_Seiretu(0);
    EXPECT_EQ(kassen.side[1].butai[0].heisuu_kaisi, 500);
    Butai(1, 2, 3, 3, 900);
    kassen.side[1].butai[1].busyo = 130;
    kassen.rinji_butai[1] = 0;
    kassen.rinji_modori[1] = 2;
    Yasen_Sikou_Butai_Seiretu(0);
    EXPECT_EQ(kassen.side[1].butai[0].busyo, 122);
    EXPECT_EQ(kassen.side[1].butai[1].busyo, 130);
    EXPECT_EQ(kassen.side[1].butai[2].busyo, 120);
    EXPECT_EQ(kassen.rinji_butai[1], 2);
    EXPECT_EQ(kassen.rinji_modori[1], 0);
}

}  // namespace
