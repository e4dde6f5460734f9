// The morale events between two turns: rest, fighting spirit, outside vassals leaving, the rumour
// of a fallen commander and collusion, with their lines.
#include "battle_rules/yasen_sikiage.h"

#include <cstring>
#include <string>

#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "kassen_rules/kassen_world.h"

namespace {

constexpr int16_t kTozamaGroup = 7;

class SikiageTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        // Side 0: commander 30, heir 31, outside generals 32 and 33 (in an outside-vassal group that
        // does not list them). Side 1: commander 40, outside generals 42 and 43.
        Fixture_Group(kTozamaGroup, BUSHOG_TOZAMA, kJike, 39);
        for (const int16_t g : {30, 31, 32, 33})
            Fixture_General(g, kJike, g >= 32 ? kTozamaGroup : BUSHOG_NONE);
        for (const int16_t g : {40, 42, 43})
            Fixture_General(g, kTeki, g >= 42 ? kTozamaGroup : BUSHOG_NONE);
        Fixture_Heir(kJike, 31);
        Name(30, "織田", "信長");
        Name(32, "前田", "利家");
        Name(40, "今川", "義元");
        Name(42, "松平", "元康");
    }
    static void Name(int16_t g, const char* family, const char* given) {
        std::memset(busho_table[g].family_name, 0, BUSHO_NAME_LEN);
        std::memset(busho_table[g].given_name, 0, BUSHO_NAME_LEN);
        std::memcpy(busho_table[g].family_name, family, std::strlen(family));
        std::memcpy(busho_table[g].given_name, given, std::strlen(given));
    }
    static void Commanders() {
        kassen.soudaisyou[0] = 30;
        kassen.soudaisyou[1] = 40;
        kassen.soudaisyou[2] = kassen.soudaisyou[3] = -1;
    }
    static std::string Line(int i) { return kassen.siki_mes[i]; }
};

// Outside generals: not head or heir of the house, not leader or listed member of the group, not
// a commander; the garrison and no general are not.
TEST_F(SikiageTest, OutsideGenerals) {
    Commanders();
    Fixture_Member(kTozamaGroup, 33);
    struct Case {
        int16_t general;
        int tozama;
    } const cases[] = {{32, 1}, {33, 0}, {31, 0}, {30, 0}, {10, 0}, {39, 0}, {42, 1}, {kKassenSyubihei, 0},
                       {-1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Yasen_Tozama_Check(c.general), c.tozama) << c.general;
    kassen.rinji_butai[0] = 2;
    kassen.rinji_modori[0] = 0;
    EXPECT_EQ(Yasen_BunkatuMoto_Check(0, 0), 0);
    EXPECT_EQ(Yasen_BunkatuMoto_Check(0, 2), 1);
    EXPECT_EQ(Yasen_BunkatuMoto_Check(1, 0), 1);
}

// A side of two units only rests; the rest takes 5 to 15 fatigue from a unit whose draw falls below
// its general's intellect.
TEST_F(SikiageTest, TwoUnitsRestOnly) {
    Commanders();
    busho_table[30].strategy = 100;
    busho_table[30].valour = 100;
    Fixture_Butai(0, 0, 30, 1, 8).hirou = 30;
    Fixture_Butai(0, 1, 32, 2, 8).hirou = 3;
    kassen.side[0].butai[1].boost = 1;
    kassen.side[0].butai[0].hit_flag = 1;
    Fixture_Butai(1, 0, 40, 1, 2);
    {
        ScriptedDraws draws{99, 10, 0, 0};
        Yasen_Sikiage_Run();
    }
    EXPECT_EQ(kassen.side[0].butai[0].hirou, 15);
    EXPECT_EQ(kassen.side[0].butai[1].hirou, 3);
    EXPECT_EQ(kassen.side[0].butai[0].boost, 0);
    EXPECT_EQ(kassen.siki_mes_kazu, 0);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubTenkou);
}

// The origin of a split unit neither rests nor rises; the others rise by 30 morale with a boost
// of 4, and side 0's write their line.
TEST_F(SikiageTest, SpiritAndTheOriginUnit) {
    Commanders();
    for (const int16_t g : {30, 31}) {
        busho_table[g].strategy = 100;
        busho_table[g].valour = 100;
    }
    Fixture_Butai(0, 0, 30, 1, 8).hirou = 50;
    Fixture_Butai(0, 1, 31, 2, 8).hirou = 50;
    Fixture_Butai(0, 2, 30, 3, 8).hirou = 50;
    for (int i = 0; i < 3; ++i)
        kassen.side[0].butai[i].siki = 240;
    kassen.rinji_butai[0] = 2;
    kassen.rinji_modori[0] = 0;
    {
        ScriptedDraws draws{0, 3, 0, 0, 0, 0};
        Yasen_Sikiage_Run();
    }
    EXPECT_EQ(kassen.side[0].butai[0].hirou, 50);
    EXPECT_EQ(kassen.side[0].butai[0].boost, 0);
    EXPECT_EQ(kassen.side[0].butai[0].siki, 240);
    EXPECT_EQ(kassen.side[0].butai[1].hirou, 42);
    EXPECT_EQ(kassen.side[0].butai[2].hirou, 45);
    EXPECT_EQ(kassen.side[0].butai[1].boost, 4);
    EXPECT_EQ(kassen.side[0].butai[1].siki, 255);
    ASSERT_EQ(kassen.siki_mes_kazu, 2);
    EXPECT_EQ(kassen.siki_mes_kind[0], 0);
    EXPECT_EQ(kassen.siki_mes_kind[2], 255);
    EXPECT_EQ(Line(1), "織田信長様の部隊の志気が高揚しております");
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubSikiage);
}

// An outside vassal in a spirited state leaves when F + 100 T + L falls below the draw; a sum that
// would wrap in 16 bits (to 50 here) or a negative sum never passes.
TEST_F(SikiageTest, Desertion) {
    struct Case {
        uint16_t side0, side1;  // soldiers of the two sides
        uint16_t sentou;        // the deserter's fighting strength (of 1,000 at start)
        int kankei;             // his group's relation toward his house, -1 no slot
        bool leaves;
    } const cases[] = {
        {16383, 150, 1000, -1, false},  // 150 + 100 x 16,383 = 1,638,450: 50 when wrapped
        {100, 16383, 10, 60, true},     // 1 + 0 + 10
        {100, 16383, 10, 0, false},     // 1 + 0 - 50
        {100, 16383, 1000, -1, false},  // 150
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Commanders();
        std::memset(bushog_table[kTozamaGroup].house_slots, 0xFF,
                    sizeof bushog_table[kTozamaGroup].house_slots);
        if (c.kankei >= 0)
            Fixture_GroupSlot(kTozamaGroup, kJike, 1, static_cast<uint8_t>(c.kankei));
        Fixture_Butai(0, 0, 30, 1, 8, 1);
        kassen_butai& t = Fixture_Butai(0, 1, 32, 2, 8, 1000);
        t.sentou_heisuu = c.sentou;
        t.heisuu = static_cast<uint16_t>(c.side0 - 2);
        t.boost = 1;
        Fixture_Butai(0, 2, 31, 3, 8, 1);
        Fixture_Butai(1, 0, 40, 1, 2, c.side1);
        {
            // Rest for four units, the spirit of units 0 and 2, the desertion draw.
            ScriptedDraws draws{9999, 9999, 9999, 9999, 9999, 9999, 99};
            Yasen_Sikiage_Run();
        }
        EXPECT_EQ(t.haisou, c.leaves ? 1 : 0) << c.side0 << " " << c.kankei;
        if (c.leaves) {
            EXPECT_EQ(t.map_x, 255);
            EXPECT_EQ(t.haiti_kind, 1);
            ASSERT_EQ(kassen.siki_mes_kazu, 1);
            EXPECT_EQ(kassen.siki_mes_kind[0], 1);
            EXPECT_EQ(Line(0), "外様武将の前田利家が戦場を放棄しました");
        } else {
            EXPECT_EQ(kassen.siki_mes_kazu, 0);
        }
    }
}

// The rumour that side 0's commander fell routs its outside generals: the first writes event 2,
// each event 15; fatigue that would reach 255 becomes 100. Side 1's rumour writes event 7.
TEST_F(SikiageTest, RumourOfAFallenCommander) {
    Commanders();
    busho_table[30].strategy = 50;
    busho_table[31].strategy = 50;
    busho_table[40].strategy = 100;
    kassen.soudaisyou[2] = 31;
    kassen_butai& c = Fixture_Butai(0, 0, 30, 1, 8);
    c.hit_flag = 1;
    c.sentou_heisuu = 0;
    Fixture_Butai(0, 1, 32, 2, 8).hirou = 200;
    Fixture_Butai(0, 2, 33, 3, 8).hirou = 0;
    Fixture_Butai(0, 3, 31, 4, 8).hirou = 0;
    Fixture_Butai(1, 0, 40, 1, 2);
    {
        // Rest for five units, spirit for side 0's four, the rumour (F x R = 0 below 50), two gains.
        ScriptedDraws draws{9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 50, 0, 0};
        Yasen_Sikiage_Run();
    }
    EXPECT_EQ(kassen.side[0].butai[1].hirou, 100);
    EXPECT_EQ(kassen.side[0].butai[2].hirou, 150);
    EXPECT_EQ(kassen.side[0].butai[1].haisou, 1);
    EXPECT_EQ(kassen.side[0].butai[2].haisou, 1);
    EXPECT_EQ(kassen.side[0].butai[3].haisou, 0);
    EXPECT_EQ(kassen.side[0].butai[0].haisou, 0);
    ASSERT_EQ(kassen.siki_mes_kazu, 3);
    EXPECT_EQ(Line(0), "総大将織田信長様が討ち死にされたとの噂が流れております");
    EXPECT_EQ(Line(1), "前田利家は敗走しました。");
    EXPECT_EQ(kassen.siki_mes_kind[0], 2);
    EXPECT_EQ(kassen.siki_mes_kind[1], 3);
    EXPECT_EQ(kassen.siki_mes_kind[2], 3);

    Kassen_Clear();
    Commanders();
    kassen_butai& e = Fixture_Butai(1, 0, 40, 1, 2);
    e.hit_flag = 1;
    e.sentou_heisuu = 0;
    Fixture_Butai(1, 1, 42, 2, 2);
    Fixture_Butai(1, 2, 43, 3, 2);
    Fixture_Butai(0, 0, 30, 1, 8);
    {
        // Rest for four units, spirit for side 1's three, the rumour, two gains.
        ScriptedDraws draws{9999, 9999, 9999, 9999, 9999, 9999, 9999, 50, 0, 0};
        Yasen_Sikiage_Run();
    }
    ASSERT_EQ(kassen.siki_mes_kazu, 2);
    EXPECT_EQ(Line(0), "敵総大将今川義元が討ち死の噂が流れ、敵武将が敗走しております！");
    EXPECT_EQ(Line(1), Line(0));
    EXPECT_EQ(kassen.siki_mes_kind[1], 2);
}

// Collusion: a general of side 1 on the betrayal list of side 0's house passes the test at 0, and
// side 1's other outside generals leave with event 4; a value that would wrap to 10 does not pass.
TEST_F(SikiageTest, Collusion) {
    struct Case {
        uint8_t loyalty;
        uint16_t listed_strength;
        bool colludes;
    } const cases[] = {{0, 150, true}, {40, 32773 - 150, false}};
    for (const Case& c : cases) {
        Kassen_Clear();
        Commanders();
        std::memset(daimyouk_table[kJike].naiou, 0xFF, sizeof daimyouk_table[kJike].naiou);
        Fixture_Naiou(kJike, 42);
        busho_table[42].loyalty = c.loyalty;
        busho_table[30].strategy = busho_table[40].strategy = 50;  // the commanders' ratio R is 1
        for (int i = 0; i < 3; ++i)
            Fixture_Butai(0, i, static_cast<int16_t>(30 + i), static_cast<uint8_t>(1 + i), 8, 50);
        Fixture_Butai(1, 0, 42, 1, 2, 150).sentou_heisuu = c.listed_strength;
        Fixture_Butai(1, 1, 43, 2, 2, 150).hirou = 50;
        {
            // Rest for five units, spirit for side 0's three, the collusion draw, then one gain.
            std::vector<int> d(8, 9999);
            d.push_back(99);
            if (c.colludes)
                d.push_back(0);
            ScriptedDraws draws(d);
            Yasen_Sikiage_Run();
        }
        EXPECT_EQ(kassen.side[1].butai[1].haisou, c.colludes ? 1 : 0);
        EXPECT_EQ(kassen.side[1].butai[0].haisou, 0);
        if (c.colludes) {
            ASSERT_EQ(kassen.siki_mes_kazu, 1);
            EXPECT_EQ(kassen.siki_mes_kind[0], 4);
        } else {
            EXPECT_EQ(kassen.siki_mes_kazu, 0);
        }
    }
}

// Every line's text and kind, and never more than 96 lines.
TEST_F(SikiageTest, Lines) {
    Commanders();
    Fixture_Butai(0, 0, 32, 1, 8);
    Fixture_Butai(1, 0, 42, 1, 2);
    struct Case {
        int event, side;
        uint8_t kind;
        std::string text;
    } const cases[] = {
        {0, 0, 0, "前田利家様の部隊の志気が高揚しております"},
        {1, 1, 1, "外様武将の松平元康が戦場を放棄しました"},
        {2, 0, 2, "総大将織田信長様が討ち死にされたとの噂が流れております"},
        {3, 0, 3, "前田利家様の裏切りの噂が流れております"},
        {4, 1, 4, "敵方の松平元康が内応し陣場を放棄されました！"},
        {5, 0, 5, "御味方の前田利家様が陣場を放棄しました！"},
        {7, 1, 2, "敵総大将今川義元が討ち死の噂が流れ、敵武将が敗走しております！"},
        {15, 0, 3, "前田利家は敗走しました。"},
    };
    for (const Case& c : cases) {
        kassen.siki_mes_kazu = 0;
        Yasen_Sikiage_Message_Add(c.event, c.side, 0);
        ASSERT_EQ(kassen.siki_mes_kazu, 1) << c.event;
        EXPECT_EQ(Line(0), c.text) << c.event;
        EXPECT_EQ(kassen.siki_mes_kind[0], c.kind) << c.event;
    }
    kassen.siki_mes_kazu = 0;
    for (int i = 0; i < 100; ++i)
        Yasen_Sikiage_Message_Add(15, 0, 0);
    EXPECT_EQ(kassen.siki_mes_kazu, 96);
    Yasen_Sikiage_Message_Add(6, 0, 0);
    EXPECT_EQ(kassen.siki_mes_kazu, 96);
}

}  // namespace
