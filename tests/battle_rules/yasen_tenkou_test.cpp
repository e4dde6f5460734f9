// The start of a field-battle turn: the weather, its fog, snow and sound, the storm that breaks a
// battle off, the unattended twin, the units' recovery and the initiative.
#include "battle_rules/yasen_tenkou.h"

#include <string>
#include <vector>

#include "battle_rules/yasen_rule_calls.h"
#include "core/busho.h"
#include "core/kassen_youkyuu.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

class TenkouTest : public KassenWorld {
protected:
    static constexpr int8_t kYukiKuni = 3;
    static constexpr int8_t kDanKuni = 60;

    void SetUp() override {
        KassenWorld::SetUp();
        kassen_youkyuu = {};
        sys.turn = 2;  // not winter
        siro_table[kTekiSiro].province = kDanKuni;
    }
    void TearDown() override {
        kassen_youkyuu = {};
        KassenWorld::TearDown();
    }
    // One unit of each side standing on a size class 2 field, neither at the far end.
    static void Ryougun_Tatteiru() {
        Fixture_General(30, kJike);
        Fixture_General(40, kTeki);
        Fixture_Butai(0, 0, 30, 2, 8);
        Fixture_Butai(1, 0, 40, 2, 2);
        kassen.kibo = 2;
    }
    // The weather of turn `turn` from the running level, with the tendency draw (0 gives -1, 30
    // gives 0, 70 gives +1), the drift draw and any further draws.
    static int Tenkou(uint8_t turn, int16_t level, const std::vector<int>& draws) {
        kassen.turn = turn;
        kassen.tenkou_level = level;
        ScriptedDraws scripted(draws);
        return Yasen_Tenkou_Kettei();
    }
};

// The first weather is drawn below 99, so it is never a storm; before turn 10 a drift past 99 is
// light rain (level 80); from turn 10 the same drift is a storm that runs the judgement (both
// sides standing: undecided, the attacker's storm line) and ends the battle.
TEST_F(TenkouTest, DriftAndStorm) {
    kassen.turn = 0;
    {
        ScriptedDraws scripted({98});
        EXPECT_EQ(Yasen_Tenkou_Kettei(), 1);
    }
    EXPECT_EQ(kassen.tenkou, 4);
    EXPECT_EQ(kassen.tenkou_level, 98);
    kassen.tenkou = 0;
    kassen.turn = 0;
    {
        ScriptedDraws scripted({99 + 30});
        EXPECT_EQ(Yasen_Tenkou_Kettei(), 1);
    }
    EXPECT_EQ(kassen.tenkou, 1);

    kassen.tenkou = 0;
    EXPECT_EQ(Tenkou(5, 98, {70, 30}), 1);
    EXPECT_EQ(kassen.tenkou, 3);
    EXPECT_EQ(kassen.tenkou_level, 80);
    EXPECT_EQ(kassen.weather_trend, 1);

    Ryougun_Tatteiru();
    kassen.tenkou = 0;
    EXPECT_EQ(Tenkou(10, 98, {70, 30}), 0);
    EXPECT_EQ(kassen.tenkou, 7);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_HIKIWAKE);
    EXPECT_EQ(std::string(kassen.houkoku[0]), "嵐のため御味方、退却いたします");
    // A drift below 0 is clear weather.
    kassen.tenkou = 0;
    EXPECT_EQ(Tenkou(12, 5, {0, 0}), 1);
    EXPECT_EQ(kassen.tenkou_level, 0);
    EXPECT_EQ(kassen.tenkou, 0);
}

// Fog forms only from clouds after light rain (or after rain turning to clouds), once; while it
// lies it may stay on another such turn, and any other weather lifts it for good.
TEST_F(TenkouTest, Fog) {
    struct Case {
        const char* name;
        uint8_t w0, kiri;
        int16_t level;  // with tendency 0 and drift 15 the new value is the level
        std::vector<int> fog_draws;
        uint8_t code, kiri_after;
    } const cases[] = {
        {"clouds after light rain, 24", 3, 0, 60, {24}, 2, 1},
        {"clouds after light rain, 25", 3, 0, 60, {25}, 2, 0},
        {"clouds after rain", 4, 0, 60, {0}, 2, 1},
        {"light rain after rain", 4, 0, 85, {}, 3, 0},
        {"clouds after clouds", 2, 0, 60, {}, 2, 0},
        {"fog stays, 24", 3, 1, 60, {24}, 2, 1},
        {"fog lifts, 25", 3, 1, 60, {25}, 2, 2},
        {"fog lifts in fine weather", 2, 1, 10, {}, 0, 2},
        {"fog stays in clouds", 2, 1, 60, {}, 2, 1},
        {"lifted fog never returns", 3, 2, 60, {}, 2, 2},
    };
    for (const Case& c : cases) {
        kassen.tenkou = c.w0;
        kassen.kiri = c.kiri;
        std::vector<int> draws{30, 15};
        draws.insert(draws.end(), c.fog_draws.begin(), c.fog_draws.end());
        EXPECT_EQ(Tenkou(3, c.level, draws), 1) << c.name;
        EXPECT_EQ(kassen.tenkou, c.code) << c.name;
        EXPECT_EQ(kassen.kiri, c.kiri_after) << c.name;
    }
}

// Snow cover moves only in the winter turns (two-month turns 0 and 5), by the new weather, and
// is 0 outside the snow country; there rain turns to sleet and snow.
TEST_F(TenkouTest, Snow) {
    struct Case {
        uint8_t sys_turn;
        int8_t province;
        int16_t level;
        uint8_t sekisetu, code, sekisetu_after;
    } const cases[] = {
        {0, kYukiKuni, 10, 5, 0, 3}, {5, kYukiKuni, 10, 1, 0, 1}, {0, kYukiKuni, 30, 5, 1, 4},
        {0, kYukiKuni, 30, 0, 1, 0}, {0, kYukiKuni, 85, 5, 5, 6}, {5, kYukiKuni, 95, 5, 6, 7},
        {2, kYukiKuni, 85, 5, 3, 5}, {2, kYukiKuni, 10, 5, 0, 5}, {0, kDanKuni, 95, 5, 4, 0},
        {0, 0, 85, 0, 5, 1},         {0, 51, 85, 0, 5, 1},        {0, 52, 85, 3, 3, 0},
    };
    for (const Case& c : cases) {
        sys.turn = c.sys_turn;
        siro_table[kTekiSiro].province = c.province;
        kassen.tenkou = 0;
        kassen.sekisetu = c.sekisetu;
        EXPECT_EQ(Tenkou(3, c.level, {30, 15}), 1);
        EXPECT_EQ(kassen.tenkou, c.code) << int{c.sys_turn} << " " << int{c.province} << " " << c.level;
        EXPECT_EQ(kassen.sekisetu, c.sekisetu_after)
            << int{c.sys_turn} << " " << int{c.province} << " " << c.level;
    }
    EXPECT_EQ(Yasen_YukiKuni_Check(-1), 0);
    EXPECT_EQ(Yasen_YukiKuni_Check(0), 1);
    EXPECT_EQ(Yasen_YukiKuni_Check(51), 1);
    EXPECT_EQ(Yasen_YukiKuni_Check(52), 0);
    // The opening clears the cover.
    sys.turn = 0;
    siro_table[kTekiSiro].province = kYukiKuni;
    kassen.sekisetu = 9;
    kassen.turn = 0;
    {
        ScriptedDraws scripted({10});
        Yasen_Tenkou_Kettei();
    }
    EXPECT_EQ(kassen.sekisetu, 0);
}

// The weather is heard (slots 13, 14, 15, 16, 14, 16 for codes 3 to 8) only when the player's
// house acts, in a field battle, without fog on the field; the map is reloaded whenever the
// player's house acts or is attacked, except at turn 1, which keeps the opening's weather.
TEST_F(TenkouTest, SoundAndMap) {
    struct Case {
        uint8_t code;
        int8_t acting;
        uint8_t attacked, kind, kiri;
        int slot;  // 0: none
    } const cases[] = {
        {3, kJike, 0, 1, 0, 13}, {4, kJike, 0, 1, 0, 14}, {5, kJike, 0, 1, 0, 15}, {6, kJike, 0, 1, 0, 16},
        {7, kJike, 0, 1, 0, 14}, {8, kJike, 0, 1, 0, 16}, {2, kJike, 0, 1, 2, 0},  {0, kJike, 0, 1, 0, 0},
        {4, kTeki, 1, 1, 0, 0},  {4, kJike, 0, 2, 0, 0},  {4, kJike, 0, 1, 1, 0},  {4, kJike, 0, 1, 2, 14},
    };
    for (const Case& c : cases) {
        kassen_youkyuu = {};
        sys_joutai.acting_house = c.acting;
        kassen.sikou_kougeki = c.attacked;
        kassen.jidou_kassen = c.kind;
        kassen.kiri = c.kiri;
        kassen.tenkou = c.code;
        EXPECT_EQ(Tenkou(1, 0, {}), 1);
        EXPECT_EQ(kassen.tenkou, c.code);
        EXPECT_EQ(kassen_youkyuu.kouka_oto, c.slot) << int{c.code};
        EXPECT_EQ(kassen_youkyuu.map_load, 0) << int{c.code};
    }

    struct MapCase {
        int8_t acting;
        uint8_t attacked;
        bool loads;
    } const maps[] = {{kJike, 0, true}, {kTeki, 1, true}, {kTeki, 0, false}};
    for (const MapCase& m : maps) {
        kassen_youkyuu = {};
        sys_joutai.acting_house = m.acting;
        kassen.sikou_kougeki = m.attacked;
        kassen.kibo = 2;
        kassen.tikei = 1;
        kassen.tenkou = 0;
        kassen.kiri = 0;
        EXPECT_EQ(Tenkou(4, 40, {30, 15}), 1);
        // The screen loads the map of the weather the turn drew.
        EXPECT_EQ(kassen_youkyuu.map_load, m.loads ? 1 : 0);
        EXPECT_EQ(kassen.tenkou, 1);
    }
}

// The opening clears the acted marks; later turns keep them for the recovery.
TEST_F(TenkouTest, OpeningClearsMarks) {
    kassen.side[0].koudou_zumi[3] = 1;
    kassen.side[1].koudou_zumi[12] = 1;
    kassen.turn = 0;
    {
        ScriptedDraws scripted({10});
        EXPECT_EQ(Yasen_Tenkou_Kettei(), 1);
    }
    EXPECT_EQ(kassen.side[0].koudou_zumi[3], 0);
    EXPECT_EQ(kassen.side[1].koudou_zumi[12], 0);
}

// The unattended twin: the first level is a draw modulo 100; later a negative drift is clear
// weather and nothing holds a drift past 99 before turn 10, so it is a storm that ends the
// battle; fog and the snow country as watched, without snow cover.
TEST_F(TenkouTest, Unwatched) {
    kassen.turn = 1;
    kassen.side[0].koudou_zumi[0] = 1;
    {
        ScriptedDraws scripted({199});
        EXPECT_EQ(Yasen_JidouTenkou_Kettei(), 1);
    }
    EXPECT_EQ(siji_sagyou.unwatched_weather, 99);
    EXPECT_EQ(kassen.tenkou, 4);
    EXPECT_EQ(kassen.side[0].koudou_zumi[0], 0);

    kassen.turn = 2;
    siji_sagyou.unwatched_weather = 5;
    {
        ScriptedDraws scripted({0, 0});
        EXPECT_EQ(Yasen_JidouTenkou_Kettei(), 1);
    }
    EXPECT_EQ(siji_sagyou.unwatched_weather, 0);
    EXPECT_EQ(kassen.tenkou, 0);

    kassen.turn = 3;
    siji_sagyou.unwatched_weather = 60;
    kassen.kiri = 0;
    {
        ScriptedDraws scripted({30, 15, 24});
        EXPECT_EQ(Yasen_JidouTenkou_Kettei(), 1);
    }
    EXPECT_EQ(kassen.kiri, 1);
    {
        ScriptedDraws scripted({30, 15});
        EXPECT_EQ(Yasen_JidouTenkou_Kettei(), 1);
    }
    EXPECT_EQ(kassen.kiri, 2);

    sys.turn = 5;
    siro_table[kTekiSiro].province = kYukiKuni;
    Ryougun_Tatteiru();
    kassen.turn = 5;
    siji_sagyou.unwatched_weather = 98;
    {
        ScriptedDraws scripted({70, 30});
        EXPECT_EQ(Yasen_JidouTenkou_Kettei(), 0);
    }
    EXPECT_EQ(kassen.tenkou, 8);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_HIKIWAKE);
    EXPECT_EQ(std::string(kassen.houkoku[0]), "吹雪のため御味方、退却いたします");
    EXPECT_EQ(kassen.sekisetu, 0);
    // Nothing is asked of a screen.
    EXPECT_EQ(kassen_youkyuu.kouka_oto, 0);
    EXPECT_EQ(kassen_youkyuu.map_load, 0);
}

// Side 0 orders first for draws 0 to 50 of 0 to 100.
TEST_F(TenkouTest, Initiative) {
    int first = 0;
    for (int r = 0; r <= 100; ++r) {
        ScriptedDraws scripted({r});
        EXPECT_EQ(Yasen_Sente_Kettei(), 1);
        first += kassen.sente;
    }
    EXPECT_EQ(first, 51);
}

// The leading ability: valour when it counts at all, leadership when it is higher, intellect when
// higher still (each judged by the helped ability, taken as stored), at least ten times the rank.
TEST_F(TenkouTest, LeadingAbility) {
    struct Case {
        uint8_t valour, leadership, intellect, rank;
        int value;
    } const cases[] = {
        {90, 50, 80, 0, 90}, {0, 50, 80, 0, 80},  {60, 70, 65, 0, 70},
        {10, 10, 10, 5, 50}, {50, 60, 55, 0, 60},
    };
    for (const Case& c : cases) {
        busho& b = Fixture_General(30, kJike);
        b.valour = c.valour;
        b.leadership = c.leadership;
        b.strategy = c.intellect;
        b.rank = c.rank;
        EXPECT_EQ(Yasen_Busyo_Nouryoku_Get(30), c.value) << int{c.valour} << " " << int{c.leadership};
    }
    EXPECT_EQ(Yasen_Busyo_Nouryoku_Get(-1), 0);
}

class KaihukuTest : public TenkouTest {
protected:
    void SetUp() override {
        TenkouTest::SetUp();
        kassen.kibo = 2;
        kassen.turn = 4;  // estimates within m = 88
        busho& a = Fixture_General(30, kJike);
        a.valour = 90;
        a.leadership = 50;
        a.strategy = 100;  // leading ability 100, fatigue relief (100 / 20 + 5) = 10
        busho& b = Fixture_General(40, kTeki);
        b.valour = 90;
        b.leadership = 50;
        b.strategy = 80;  // leading ability 90
        b.guns = 300;
    }
    // Side 0's unit (general 30) and side 1's unit (general 40), each with 2,000 soldiers, strength
    // 1,000 and a cap of 1,800, on the field.
    static void Ryougun() {
        Kassen_Clear();
        kassen.kibo = 2;
        kassen.turn = 4;
        kassen_butai& a = Fixture_Butai(0, 0, 30, 2, 8, 2000);
        kassen_butai& b = Fixture_Butai(1, 0, 40, 2, 2, 2000);
        for (kassen_butai* u : {&a, &b}) {
            u->sentou_heisuu = 1000;
            u->sentou_jougen = 1800;
            u->siki = 100;
            u->hirou = 60;
            u->butai_33 = 1;
        }
    }
    // The draws of a recovery of both units, in its order: fatigue (side 0, side 1), strength
    // (side 0, side 1), estimates (side 0, side 1).
    static std::vector<int> Draws(int f0, int f1, int s0, int s1, int e0, int e1) {
        return {f0, f1, s0, s1, e0, e1};
    }
};

// Fatigue falls by ((intellect / 20 + 5) x (r + 50)) / 100: 5 to 15 for intellect 100; strength
// rises by ((leading ability / 3 + r) x (soldiers - strength)) / 200 up to the cap; the tired
// flags are worked out again; the estimates fall within m = 100 - 3 x turn.
TEST_F(KaihukuTest, FatigueStrengthEstimates) {
    struct Case {
        int fatigue_draw, strength_draw, estimate_draw;
        int hirou0, sentou1, mitumori1, teppou1;
    } const cases[] = {
        {0, 0, 0, 55, 1150, 880, 132},
        {100, 100, 87, 45, 1650, 2620, 393},
        {100, 100, 88, 45, 1650, 880, 132},
    };
    for (const Case& c : cases) {
        Ryougun();
        kassen.side[0].butai[0].tired_flag = 1;
        kassen.side[1].butai[0].tired_flag = 0;
        {
            ScriptedDraws scripted(
                Draws(c.fatigue_draw, 0, 0, c.strength_draw, c.estimate_draw, c.estimate_draw));
            EXPECT_EQ(Yasen_Butai_Kaihuku(), 1);
        }
        const kassen_butai& a = kassen.side[0].butai[0];
        const kassen_butai& b = kassen.side[1].butai[0];
        EXPECT_EQ(a.hirou, c.hirou0);
        EXPECT_EQ(b.sentou_heisuu, c.sentou1);
        EXPECT_EQ(b.mitumori, c.mitumori1);
        EXPECT_EQ(b.teppou, c.teppou1);
        EXPECT_EQ(a.mitumori, c.mitumori1);
        EXPECT_EQ(a.tired_flag, c.hirou0 > 50 ? 1 : 0);
        EXPECT_EQ(b.tired_flag, 1);  // fatigue 60 - 4 against half the morale, 50
    }
    // The cap holds, and a strength above the soldiers first falls to them.
    Ryougun();
    kassen.side[1].butai[0].sentou_jougen = 1200;
    kassen.side[0].butai[0].sentou_heisuu = 2500;
    {
        ScriptedDraws scripted(Draws(0, 0, 0, 100, 0, 0));
        Yasen_Butai_Kaihuku();
    }
    EXPECT_EQ(kassen.side[1].butai[0].sentou_heisuu, 1200);
    EXPECT_EQ(kassen.side[0].butai[0].sentou_heisuu, 1800);
    // An estimate never wraps past its 16 bits.
    Ryougun();
    kassen.turn = 0;
    kassen.side[0].butai[0].heisuu = kassen.side[0].butai[0].heisuu_kaisi = 60000;
    {
        ScriptedDraws scripted(Draws(0, 0, 0, 0, 99, 0));
        Yasen_Butai_Kaihuku();
    }
    EXPECT_EQ(kassen.side[0].butai[0].mitumori, 65535);
}

// Spirited turns run down; the last one ends when valour / 10 is below a draw modulo 50, taking
// 30 morale. The struck flags clear; units on the field count a turn (side 1 only when seen);
// acted flags and side 0's orders clear, except for routed units; acted marks of standing units
// clear.
TEST_F(KaihukuTest, FlagsAndTurns) {
    for (const int draw : {9, 10}) {
        Ryougun();
        kassen_butai& a = kassen.side[0].butai[0];
        kassen_butai& b = kassen.side[1].butai[0];
        a.boost = 3;
        b.boost = 1;
        b.siki = 20;
        a.hit_flag = b.hit_flag = 1;
        a.turn_joutai = b.turn_joutai = 1;
        a.meirei = b.meirei = 7;
        b.butai_33 = 0;
        a.field_turns = 4;
        kassen.side[0].koudou_zumi[0] = kassen.side[1].koudou_zumi[0] = 1;
        {
            ScriptedDraws scripted({0, 0, 0, 0, draw, 0, 0});
            Yasen_Butai_Kaihuku();
        }
        EXPECT_EQ(a.boost, 2);
        EXPECT_EQ(b.boost, draw == 10 ? 0 : 1);
        EXPECT_EQ(b.siki, draw == 10 ? 0 : 20);
        EXPECT_EQ(a.hit_flag, 0);
        EXPECT_EQ(b.hit_flag, 0);
        EXPECT_EQ(a.field_turns, 5);
        EXPECT_EQ(b.field_turns, 0);
        EXPECT_EQ(a.turn_joutai, 0);
        EXPECT_EQ(a.meirei, 0);
        EXPECT_EQ(b.turn_joutai, 0);
        EXPECT_EQ(b.meirei, 7);
        EXPECT_EQ(kassen.side[0].koudou_zumi[0], 0);
        EXPECT_EQ(kassen.side[1].koudou_zumi[0], 0);
    }
    // A routed unit takes no part: no draws, its acted flag set, its mark kept.
    Ryougun();
    kassen_butai& a = kassen.side[0].butai[0];
    a.haisou = 1;
    a.map_x = a.map_y = 255;
    a.hirou = 60;
    kassen.side[0].koudou_zumi[0] = 1;
    {
        ScriptedDraws scripted({0, 0, 0});
        Yasen_Butai_Kaihuku();
    }
    EXPECT_EQ(a.hirou, 60);
    EXPECT_EQ(a.turn_joutai, 1);
    EXPECT_EQ(kassen.side[0].koudou_zumi[0], 1);
    // Side 1 with a split pair shows no new estimates; a split general without guns whose
    // estimate shows some gets one back.
    Ryougun();
    Fixture_Butai(1, 1, 40, 3, 2, 2000).teppou = 5;
    kassen.rinji_butai[1] = 1;
    kassen.rinji_modori[1] = 0;
    busho_table[40].guns = 0;
    kassen.side[1].butai[0].mitumori = 77;
    {
        ScriptedDraws scripted({0, 0, 0, 0, 0, 0, 0});
        Yasen_Butai_Kaihuku();
    }
    EXPECT_EQ(kassen.side[1].butai[0].mitumori, 77);
    EXPECT_EQ(busho_table[40].guns, 1);
}

}  // namespace
