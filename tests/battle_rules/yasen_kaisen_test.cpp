// The opening of a field battle and its battlefield: the cells, the sunset turn, the initiative,
// the split of a lone unit, the terrain and size class, and the battle map's name.
#include "battle_rules/yasen_kaisen.h"

#include <string>

#include "battle_rules/yasen_senjou.h"
#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/siro.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class KaisenTest : public KassenWorld {};

// Plain ground, high ground where a cell's draw falls below the terrain's chance (10 of 71 on a
// plain or a river, 20 on wasteland and a pass), and the river down column 6.
TEST_F(KaisenTest, BattlefieldCells) {
    struct Case {
        uint8_t terrain;
        int draw;
        uint8_t cell;
    } const cases[] = {{0, 9, 4}, {0, 10, 3}, {1, 19, 4}, {1, 20, 3}, {3, 19, 4}, {2, 9, 4}, {7, 0, 3}};
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen.kibo = 1;
        std::vector<int> draws(9 * 4, 70);
        draws[0] = c.draw;  // column 2, row 1
        {
            ScriptedDraws scripted(draws);
            Yasen_SenjouMasu_Set(c.terrain);
        }
        EXPECT_EQ(Kassen_Masu_Get(2, 1), c.cell) << int{c.terrain} << " " << c.draw;
        EXPECT_EQ(Kassen_Masu_Get(2, 2), 3);
        EXPECT_EQ(Kassen_Masu_Get(6, 3), c.terrain == 2 ? 1 : 3);
        // Outside the lanes and the columns the cells stay 0, and off the table they read 0.
        EXPECT_EQ(Kassen_Masu_Get(6, 5), 0);
        EXPECT_EQ(Kassen_Masu_Get(1, 1), 0);
        EXPECT_EQ(Kassen_Masu_Get(11, 1), 0);
        EXPECT_EQ(Kassen_Masu_Get(2, 9), 0);
        EXPECT_EQ(Kassen_Masu_Get(-1, 0), 0);
    }
}

// The opening: the sunset turn 12 + (r + 1) / 5, the units off the field, the initiative by side
// 0's first army, and a lone unit split on a size class 1 or 2 battlefield.
TEST_F(KaisenTest, Opening) {
    Fixture_General(30, kJike).guns = 1;
    Fixture_General(40, kTeki).guns = 301;
    for (const int r : {0, 99}) {
        Kassen_Clear();
        kassen.kibo = 0;
        kassen.tikei = 3;
        Fixture_Butai(0, 0, 30, 2, 8).mokuteki_siro = kTekiSiro;
        Fixture_Butai(1, 0, 40, 3, 2);
        std::vector<int> draws{r};
        draws.resize(1 + 9 * 3, 70);
        {
            ScriptedDraws scripted(draws);
            EXPECT_EQ(Yasen_Kaisen(), 1);
        }
        EXPECT_EQ(kassen.saisyuu_turn, r == 0 ? 12 : 32);
        EXPECT_EQ(kassen.turn, 0);
        EXPECT_EQ(kassen.side[0].butai[0].map_x, 255);
        EXPECT_EQ(kassen.side[1].butai[0].map_y, 0);
        // The markers of the entries past the units.
        EXPECT_EQ(kassen.side[0].butai[2].map_x, 3);
        EXPECT_EQ(kassen.side[0].butai[2].map_y, 8);
        EXPECT_EQ(kassen.side[1].butai[2].map_y, 2);
        // Size class 0: nobody is split.
        EXPECT_EQ(Kassen_ButaiKazu_Get(0), 1);
        EXPECT_EQ(kassen.rinji_butai[0], -1);
        EXPECT_EQ(kassen.sente, 0);
    }
    // Size class 1: each lone unit splits in two; a one-gun general's half keeps 1 gun.
    Kassen_Clear();
    kassen.kibo = 1;
    kassen_butai& a = Fixture_Butai(0, 0, 30, 255, 255, 1001);
    a.mokuteki_siro = a.moto_siro = kJikeSiro;
    a.mitumori = 900;
    Fixture_Butai(1, 0, 40, 255, 255, 3000);
    Yasen_Kaisen();
    EXPECT_EQ(Kassen_ButaiKazu_Get(0), 2);
    EXPECT_EQ(kassen.rinji_butai[0], 1);
    EXPECT_EQ(kassen.rinji_modori[0], 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(kassen.side[0].butai[i].heisuu, 500);
        EXPECT_EQ(kassen.side[0].butai[i].mitumori, 450);
        EXPECT_EQ(kassen.side[0].butai[i].teppou, 1);
        EXPECT_EQ(kassen.side[0].butai[i].busyo, 30);
        EXPECT_EQ(kassen.side[1].butai[i].teppou, 150);
    }
    EXPECT_EQ(kassen.sente, 1);
    EXPECT_GE(kassen.saisyuu_turn, 12);
    EXPECT_LE(kassen.saisyuu_turn, 32);
}

// The terrain of the road between side 0's castles (side 1's when side 0 did not march) and the
// size class by terrain, total soldiers and the draw; side 0's formation 0.
TEST_F(KaisenTest, TerrainAndSizeClass) {
    Fixture_General(30, kJike);
    Fixture_General(40, kTeki);
    struct Case {
        uint8_t terrain;
        uint32_t total;
        bool three_a_side;
        int draw;  // -1 when no draw is made
        uint8_t kibo;
    } const cases[] = {
        {0, 30000, true, -1, 2},   {0, 31000, true, 11, 3},  {0, 31000, true, 10, 2},
        {0, 45000, true, 100, 2},  {0, 60000, true, 100, 2}, {0, 31000, false, 100, 2},
        {0, 60001, false, 100, 2}, {0, 61000, true, 11, 4},  {0, 61000, true, 10, 3},
        {1, 30000, false, -1, 1},  {1, 31000, false, 11, 2}, {1, 61000, true, 11, 3},
        {1, 61000, false, 100, 2}, {2, 31000, true, 11, 2},  {2, 31000, false, 100, 1},
        {2, 61000, true, 11, 3},   {3, 90000, true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.terrain) + " " + std::to_string(c.total));
        Kassen_Clear();
        siro_table[kJikeSiro].rinsetu[0].terrain = c.terrain;
        siro_table[kTekiSiro].rinsetu[0].terrain = c.terrain;
        const int n = c.three_a_side ? 3 : 1;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < n; ++i) {
                kassen_butai& u = Fixture_Butai(side, i, side == 0 ? 30 : 40);
                u.heisuu_kaisi = 0;
                u.mokuteki_siro = side == 0 ? kTekiSiro : kJikeSiro;
                u.moto_siro = side == 0 ? kJikeSiro : kTekiSiro;
            }
        }
        kassen.side[0].butai[0].heisuu_kaisi = static_cast<uint16_t>(c.total / 2);
        kassen.side[1].butai[0].heisuu_kaisi = static_cast<uint16_t>(c.total - c.total / 2);
        kassen.jinkei[0] = 3;
        gamen_work.dialog_phase = 7;
        {
            ScriptedDraws draws(c.draw < 0 ? std::vector<int>{} : std::vector<int>{c.draw});
            Yasen_Senjou_Kettei();
        }
        EXPECT_EQ(kassen.tikei, c.terrain);
        EXPECT_EQ(kassen.kibo, c.kibo);
        EXPECT_EQ(kassen.jinkei[0], 0);
        EXPECT_EQ(gamen_work.dialog_phase, 0);
    }
}

// The battle map is shown when the player's house acts or is attacked.
TEST_F(KaisenTest, TheBattleIsShownForThePlayer) {
    Fixture_Butai(0, 0, 10);
    sys_joutai.acting_house = kTeki;
    EXPECT_EQ(Yasen_Senjou_Kettei(), 0);
    kassen.sikou_kougeki = 1;
    EXPECT_EQ(Yasen_Senjou_Kettei(), 1);
    kassen.sikou_kougeki = 0;
    sys_joutai.acting_house = kJike;
    EXPECT_EQ(Yasen_Senjou_Kettei(), 1);
}

TEST_F(KaisenTest, BattleMapNames) {
    struct Case {
        uint8_t kibo, tikei, tenkou, kiri, sekisetu;
        const char* name;
    } const cases[] = {
        {0, 3, 3, 0, 0, "Battlemap\\touge_ame.bmp"},       {2, 0, 0, 0, 0, "Battlemap\\heiya_hare03.bmp"},
        {2, 1, 1, 0, 0, "Battlemap\\kouya_hare02.bmp"},    {3, 0, 2, 1, 0, "Battlemap\\heiya_kiri02.bmp"},
        {3, 2, 2, 0, 3, "Battlemap\\kawa_yukidoke01.bmp"}, {1, 2, 0, 0, 2, "Battlemap\\kawa_yukidoke03.bmp"},
        {4, 0, 2, 0, 0, "Battlemap\\heiya_kumori01.bmp"},  {4, 0, 6, 0, 0, "Battlemap\\heiya_kousetu01.bmp"},
        {3, 1, 7, 0, 0, "Battlemap\\kouya_arashi01.bmp"},  {2, 2, 8, 0, 0, "Battlemap\\kawa_hubuki02.bmp"},
    };
    for (const Case& c : cases) {
        char name[kYasenMapMeiLen];
        EXPECT_TRUE(Yasen_MapMei_Get(c.kibo, c.tikei, c.tenkou, c.kiri, c.sekisetu, name));
        EXPECT_STREQ(name, c.name);
    }
    char name[kYasenMapMeiLen];
    EXPECT_EQ(Hooks([&name] { EXPECT_FALSE(Yasen_MapMei_Get(0, 4, 0, 0, 0, name)); }), 1u);
    EXPECT_STREQ(name, "");
}

TEST_F(KaisenTest, TurnCounter) {
    kassen.turn = 4;
    EXPECT_EQ(Yasen_Turn_Kasan(), 1);
    EXPECT_EQ(kassen.turn, 5);
}

}  // namespace
