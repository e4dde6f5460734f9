// Castle marks: the cell rebuild, the digits, the drawing order into the view surface and the mark
// modes.
#include "core/siro_mark.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "map/map_fixture.h"
#include "map/map_mark.h"
#include "map/map_view.h"

namespace {

constexpr int8_t P = 1;     // the player's house
constexpr int8_t WAR = 2;   // at war with it
constexpr int8_t ALLY = 3;  // its military ally
// Castles 20, 21 and 22 are the ones these tests place in province 7.
constexpr int16_t C = 20;   // the castle under test, in province 7
constexpr int16_t LORD = 50;
constexpr int16_t G = 9;  // the lord's group

// SetUp gives C a lord from the house at war with the player, at level 25 of 60 and town 800 of
// 3000. Cases fall back on these values unless they override them.
class SiroMarkTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Fixture_Province(7, 20, 23);
        Fixture_House(P, 10, -1);
        Fixture_House(WAR, 11, -1);
        Fixture_House(ALLY, 12, -1);
        Fixture_Kankei(P, WAR, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(P, ALLY, KANKEI_DOUMEI, KANKEI_DOUMEI);
        siro& s = Fixture_Castle(C, 7, WAR, LORD);
        s.level = 25;
        s.max_level = 60;
        s.town = 800;
        s.max_town = 3000;
        Fixture_General(LORD, WAR);
    }
    // The cell is returned by value, so a case reads it before a later rebuild can overwrite it.
    static siro_mark_rec Reset() {
        Map_SiroMark_Reset(C);
        return siro_mark[C];
    }
};

// The rows show the bands. Level 0 gives class 0; 1 to 10 give 1; 11 gives 2; 40 gives 4; 41 gives
// 5. Town 499 gives 0, 500 and 800 give 1, and 1999 gives 2. Port -1 gives -1, 9 gives 0, 10 gives
// 1 and 50 gives 2. A town of 2500 is classed 3 before it is cut to its maximum of 1500.
TEST_F(SiroMarkTest, CellClassesAndTheCastleRepairs) {
    struct Case {
        const char* name;
        uint8_t level, max_level, abandoned;
        uint16_t town, max_town;
        int16_t port;
        int level_class, town_class, port_class;
        uint8_t level_after, abandoned_after;
        uint16_t town_after;
    };
    const Case cases[] = {
        {"level 0 sets the abandoned flag", 0, 60, 0, 800, 3000, -1, 0, 1, -1, 0, 1, 800},
        {"the abandoned flag forces level 0", 30, 60, 1, 800, 3000, -1, 0, 1, -1, 0, 1, 800},
        {"level 101 becomes the maximum", 101, 90, 0, 800, 3000, -1, 5, 1, -1, 90, 0, 800},
        {"levels 1, 10, 11, 40, 41", 1, 60, 0, 800, 3000, -1, 1, 1, -1, 1, 0, 800},
        {"level 10", 10, 60, 0, 800, 3000, -1, 1, 1, -1, 10, 0, 800},
        {"level 11", 11, 60, 0, 800, 3000, -1, 2, 1, -1, 11, 0, 800},
        {"level 40", 40, 60, 0, 800, 3000, -1, 4, 1, -1, 40, 0, 800},
        {"level 41", 41, 60, 0, 800, 3000, -1, 5, 1, -1, 41, 0, 800},
        {"town 499", 25, 60, 0, 499, 3000, -1, 3, 0, -1, 25, 0, 499},
        {"town 500", 25, 60, 0, 500, 3000, -1, 3, 1, -1, 25, 0, 500},
        {"town 1999", 25, 60, 0, 1999, 3000, -1, 3, 2, -1, 25, 0, 1999},
        {"a town above its maximum is cut after its class", 25, 60, 0, 2500, 1500, -1, 3, 3, -1, 25, 0, 1500},
        {"port 9", 25, 60, 0, 800, 3000, 9, 3, 1, 0, 25, 0, 800},
        {"port 10", 25, 60, 0, 800, 3000, 10, 3, 1, 1, 25, 0, 800},
        {"port 50", 25, 60, 0, 800, 3000, 50, 3, 1, 2, 25, 0, 800},
    };
    // Every case writes into the same siro_table[C]. Each one therefore sets all the fields the
    // rebuild reads or repairs.
    for (const Case& c : cases) {
        siro& s = siro_table[C];
        s.level = c.level;
        s.max_level = c.max_level;
        s.abandoned = c.abandoned;
        s.town = c.town;
        s.max_town = c.max_town;
        s.port_level = c.port;
        const siro_mark_rec m = Reset();
        EXPECT_EQ(m.level_class, c.level_class) << c.name;
        EXPECT_EQ(m.town_class, c.town_class) << c.name;
        EXPECT_EQ(m.port_class, c.port_class) << c.name;
        EXPECT_EQ(s.level, c.level_after) << c.name;
        EXPECT_EQ(s.abandoned, c.abandoned_after) << c.name;
        EXPECT_EQ(s.town, c.town_after) << c.name;
    }
}

// The rows the cases trace are: -1 for the player's own lord, 0 at war, 1 sworn enemy, 3 military
// ally, 4 outside vassals serving the player, and 6 for no relation.
TEST_F(SiroMarkTest, RelationRowsFromTheLordsHouseAndGroup) {
    struct Case {
        const char* name;
        int16_t lord;
        int8_t lord_house;
        int16_t lord_group;  // -1, or group G in the state given
        uint8_t group_state;
        std::vector<std::pair<int8_t, uint8_t>> slots;  // G's slots (house, kind), in order
        int16_t castle_group;                           // the castle's ruling group (G or -1)
        int row;
    };
    const Case cases[] = {
        {"no lord", -1, WAR, -1, 0, {}, -1, 6},
        {"the lord serves the player's house", LORD, P, -1, 0, {}, -1, -1},
        {"the lord's house at war with the player", LORD, WAR, -1, 0, {}, -1, 0},
        {"military alliance", LORD, ALLY, -1, 0, {}, -1, 3},
        {"no relation", LORD, 4, -1, 0, {}, -1, 6},
        {"outside vassals serving the player", LORD, P, G, BUSHOG_TOZAMA, {{P, 3}}, G, 4},
        {"a house-internal group of another house", LORD, 4, G, BUSHOG_LORD, {{P, 3}}, G, 6},
        {"the last slot naming the player decides", LORD, -1, G, BUSHOG_LORD, {{P, 1}, {5, 2}, {P, 2}}, G, 1},
        {"the last slot naming the player decides, reversed",
         LORD,
         -1,
         G,
         BUSHOG_LORD,
         {{P, 2}, {P, 1}},
         G,
         0},
        // A lord of neither house nor group: the castle's group's hostile slots give rows 0 and 1.
        {"the castle's group hostile (kind 1)", LORD, -1, -1, 0, {{P, 1}}, G, 0},
        {"the castle's group a sworn enemy (kind 2)", LORD, -1, -1, 0, {{P, 2}}, G, 1},
        {"the castle's group serving the player", LORD, -1, -1, 0, {{P, 3}}, G, 6},
        {"no group at the castle", LORD, -1, -1, 0, {}, -1, 6},
    };
    // The world is rebuilt for each case, so groups, slots and generals from one case cannot leak
    // into the next.
    for (const Case& c : cases) {
        Fixture_World_Reset();
        sys_joutai.player_house = P;
        Fixture_House(P, 10, -1);
        Fixture_House(WAR, 11, -1);
        Fixture_House(ALLY, 12, -1);
        Fixture_House(4, 13, -1);
        Fixture_Kankei(P, WAR, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(P, ALLY, KANKEI_DOUMEI, KANKEI_DOUMEI);
        // A lord_house of -1 still gives the castle to WAR. The "no lord" case ends in row 6, not
        // 0, so the castle's house alone does not set the row.
        Fixture_Castle(C, 7, c.lord_house == -1 ? WAR : c.lord_house, c.lord, c.castle_group);
        // Group G exists in every case. It only matters where lord_group or castle_group names it.
        bushog& g = Fixture_Group(G, c.group_state, c.lord_house, -1);
        int slot = 0;
        for (const auto& [house, kind] : c.slots) {
            g.house_slots[slot].house = house;
            g.house_slots[slot++].kind = kind;
        }
        if (c.lord != -1)
            Fixture_General(LORD, c.lord_house, c.lord_group);
        EXPECT_EQ(Reset().relation, c.row) << c.name;
    }
}

// Five generals live at C. Attached 101, dead 102 and 103, stationed at castle 21, are not
// counted, which leaves 100 and 104: two.
TEST_F(SiroMarkTest, FreeGeneralsAtTheCastle) {
    for (int16_t g = 100; g < 105; ++g)
        Fixture_General(g, WAR).residence = C;
    busho_table[101].attached_to = 100;  // attached: not free
    busho_table[102].dead = 1;
    busho_table[103].stationed = 1;  // stationed elsewhere
    busho_table[103].stationed_castle = 21;
    EXPECT_EQ(Reset().free_generals, 2);
}

// The rebuild of every cell at once gives each castle the cell its own rebuild gives.
TEST_F(SiroMarkTest, TheWholeRebuildMatchesTheCastlesOwn) {
    // Residence 20 + g % 3 gives castle 20 generals 102, 105, 108 and 111, and castle 22 generals
    // 101, 104, 107 and 110. The generals come from both houses.
    for (int16_t g = 100; g < 112; ++g)
        Fixture_General(g, g % 2 == 0 ? WAR : P).residence = static_cast<int16_t>(20 + g % 3);
    busho_table[101].attached_to = 100;
    busho_table[104].absent = 1;
    busho_table[105].stationed = 1;
    busho_table[105].stationed_castle = 22;
    Fixture_General(112, P).residence = -1;  // stands nowhere
    Fixture_Castle(21, 7, P, 10).town = 1500;
    Fixture_Castle(22, 7, ALLY).abandoned = 1;
    // The rebuild repairs the castles as it goes: each way starts from the same tables.
    static siro before[SIRO_MAX];
    // The rebuild repairs castle fields as it goes; for example, castle 22's abandoned flag forces
    // its level to 0. Restoring the snapshot lets each single rebuild start from the same tables
    // as the whole rebuild did.
    std::copy(std::begin(siro_table), std::end(siro_table), before);
    Map_SiroMark_AllReset();
    siro_mark_rec all[SIRO_MAX];
    std::copy(std::begin(siro_mark), std::end(siro_mark), all);
    std::copy(std::begin(before), std::end(before), siro_table);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        Map_SiroMark_Reset(c);
        const siro_mark_rec& one = siro_mark[c];
        // The two rebuilds must agree byte for byte on every cell.
        ASSERT_EQ(std::memcmp(&one, &all[c], sizeof one), 0) << c;
    }
    // Castle 20 loses 105, which is stationed at 22, and keeps 102, 108 and 111. Castle 22 drops
    // attached 101 and absent 104, then gains 105 from castle 20, which gives 107, 110 and 105:
    // three.
    EXPECT_EQ(siro_mark[20].free_generals, 3);
    EXPECT_EQ(siro_mark[22].free_generals, 3);
}

// Each call gives the digit at one place, or 255 where that place lies above the leading digit. So
// 40 gives 255, 4, 0. Zero shows only in the ones place, and a negative value gives 255 in every
// place.
TEST_F(SiroMarkTest, DigitsOfAMarkValue) {
    struct Case {
        int value;
        uint8_t d100, d10, d1;
    };
    for (const Case c : {Case{105, 1, 0, 5}, Case{40, 255, 4, 0}, Case{7, 255, 255, 7}, Case{999, 9, 9, 9},
                         Case{0, 255, 255, 0}, Case{-3, 255, 255, 255}}) {
        EXPECT_EQ(Map_MarkKeta_Get(100, c.value), c.d100) << c.value;
        EXPECT_EQ(Map_MarkKeta_Get(10, c.value), c.d10) << c.value;
        EXPECT_EQ(Map_MarkKeta_Get(1, c.value), c.d1) << c.value;
    }
    EXPECT_EQ(Map_MarkKeta_Get(1000, 105), 255);
}

// The expected order is each province-7 castle in id order (body, flag, plate, digits), then list
// 1's ports, list 2's castles of other provinces and list 3's ports.
TEST_F(SiroMarkTest, DrawingOrderBodiesFlagsPlatesDigitsThenPortsAndOtherProvinces) {
    Fixture_Castle(20, 7, P);
    siro_table[20].siege_fort_level = 1;
    siro_mark[20] = {6, 2, 1, -1, 105};
    Fixture_Castle(21, 7, WAR);
    siro_mark[21] = {3, 0, 0, 1, 0};
    Fixture_Castle(22, 7, P);
    siro_mark[22] = {4, 1, 0, -1, 7};  // held for the player by outside vassals
    siro_mark_zahyou[20] = {100, 200};
    siro_mark_zahyou[21] = {300, 50};
    siro_mark_zahyou[22] = {10, 10};
    map_mark_range1[7] = {0, 1};
    map_mark_list1.siro[0] = 21;
    map_mark_list1.zahyou[0] = {334, 58};
    Fixture_Castle(40, 9, ALLY);
    siro_mark[40] = {3, 5, 3, 2, 0};
    map_mark_range2[7] = {0, 1};
    map_mark_list2.siro[0] = 40;
    map_mark_list2.zahyou[0] = {440, 440};
    map_mark_range3[7] = {0, 1};
    map_mark_list3.siro[0] = 40;
    map_mark_list3.zahyou[0] = {400, 448};
    Watch();
    EXPECT_EQ(Map_SiroMark_Draw(7), 1);
    const std::string v = "surface5";
    // Around a mark at (100,200), the flag goes at x+18 and the plate at (x+3, y+16). Hundreds,
    // tens and ones go at x+5, x+12 and x+19 on row y+23. A digit d is read from 8*d across.
    // Castle 22's single 7 therefore lands at 10 + 19 = 29.
    const std::vector<std::string> expected = {
        Blit(11, 288, 0, 320, 32, v, 100, 200),   // body: level 2, town 1, the player's row
        Blit(11, 48, 584, 62, 600, v, 118, 200),  // side-mark flag
        Blit(11, 0, 584, 6, 600, v, 103, 216),    // plate
        Blit(11, 8, 512, 16, 521, v, 105, 223),   // 1
        Blit(11, 0, 512, 8, 521, v, 112, 223),    // 0
        Blit(11, 40, 512, 48, 521, v, 119, 223),  // 5
        Blit(11, 0, 128, 32, 160, v, 300, 50),    // an ally's castle, no plate
        Blit(11, 128, 160, 160, 192, v, 10, 10),  // outside vassals keep their row
        Blit(11, 30, 584, 36, 600, v, 13, 26),    // its plate and digit in row 4
        Blit(11, 56, 557, 64, 566, v, 29, 33),
        Blit(11, 32, 384, 64, 416, v, 334, 58),     // the ally's port, in its row
        Blit(11, 736, 128, 768, 160, v, 440, 440),  // another province's castle
        Blit(11, 64, 384, 96, 416, v, 400, 448),    // and its port
    };
    EXPECT_EQ(Blits(), expected);

    // On province 0 the items of the hidden part are left out.
    Fixture_Province(0, 0, 30);
    siro_mark[12] = siro_mark[13] = {6, 0, 0, -1, 0};
    siro_mark_zahyou[12] = {1, 1};
    siro_mark_zahyou[13] = {2, 2};
    kuni_siro_range[0] = {12, 14};
    bunkatu_bubun = 1;
    Watch();
    Map_SiroMark_Draw(0);
    ASSERT_EQ(Blits().size(), 1u);
    EXPECT_NE(Blits()[0].find(" 2,2"), std::string::npos);
}

// The first load draws the cell as it stood, with a source row at y 0. Only afterwards does it
// rebuild the relation to 0, so the second load reads one row lower, at y 32.
TEST_F(SiroMarkTest, TheLoadDrawsTheCellsAsTheyStoodThenRebuildsThem) {
    WriteBmp("map/map_07.bmp", {480, 480});
    Fixture_Castle(C, 7, P, 10);
    siro_mark_zahyou[C] = {100, 100};
    Map_SiroMark_Reset(C);
    // A castle of the player's own house gives relation -1.
    ASSERT_EQ(siro_mark[C].relation, -1);
    // The castle falls to the house at war with the player.
    siro_table[C].house = WAR;
    siro_table[C].lord = LORD;
    Watch();
    Map_Kuni_Load(7);
    ASSERT_FALSE(Blits().empty());
    EXPECT_EQ(Blits()[0], Blit(11, 384 + 32, 0, 384 + 64, 32, "surface5", 100, 100));  // the old row
    EXPECT_EQ(siro_mark[C].relation, 0);
    Watch();
    Map_Kuni_Load(7);
    EXPECT_EQ(Blits()[0], Blit(11, 384 + 32, 32, 384 + 64, 64, "surface5", 100, 100));
}

// The marks sit at x 100, 200 and 300 for castles 20, 21 and 22. Every shaded square is the same
// 32x32 piece blitted onto the back buffer.
TEST_F(SiroMarkTest, MarkModesShadeTheCastlesTheDialogDoesNotOffer) {
    Fixture_Castle(20, 7, P);
    Fixture_Castle(21, 7, WAR);
    Fixture_Castle(22, 7, ALLY);
    for (int16_t c = 20; c < 23; ++c)
        siro_mark_zahyou[c] = {static_cast<int16_t>(100 * (c - 19)), 30};
    gamen_flag.kuni = 7;
    auto shaded = [](int mode) {
        Watch();
        Map_SiroMark_Mode_Draw(mode);
        std::vector<int> xs;
        for (const std::string& b : Blits()) {
            EXPECT_EQ(b.rfind("blit surface1 128,512,160,544 -> back ", 0), 0u) << b;
            // The x value is read just after "-> back "; std::stoi stops at the comma.
            xs.push_back(std::stoi(b.substr(b.find("-> back ") + 8)));
        }
        return xs;
    };
    siji_sagyou.castle_list[0] = 20;
    siji_sagyou.castle_list[1] = 21;
    siji_sagyou.castle_count = 2;
    siji_sagyou.castle_list2[0] = 22;
    siji_sagyou.castle_count2 = 1;
    // Castle 20 is the player's and listed, so it stays lit. Castle 21 is listed but belongs to
    // another house, so it is shaded, and unlisted castle 22 is shaded too.
    EXPECT_EQ(shaded(0), (std::vector<int>{200, 300}));  // another house's castles are not lit
    // In politics at step 9 with the flag set, every listed castle is lit, the enemy's too.
    sys_joutai.game_state = 5;
    sys_joutai.meirei_bangou = 9;
    siji_sagyou.ready_flag = 1;
    EXPECT_EQ(shaded(0), (std::vector<int>{300}));
    EXPECT_EQ(shaded(1), (std::vector<int>{100, 200}));  // list 2, other houses only
    EXPECT_EQ(shaded(3), (std::vector<int>{300}));
    // With castle 22 centred, mode 3 shades nothing, although it shaded castle 22 just before.
    map_gamen.centred_castle = 22;
    EXPECT_EQ(shaded(3), (std::vector<int>{}));
    EXPECT_EQ(shaded(5), (std::vector<int>{}));
    // On province 0 a castle of the hidden part is neither lit nor shaded.
    Fixture_Province(0, 0, 30);
    gamen_flag.kuni = 0;
    bunkatu_bubun = 0;
    siji_sagyou.castle_count = 0;
    siro_mark_zahyou[12] = {50, 50};
    siro_mark_zahyou[13] = {60, 60};
    kuni_siro_range[0] = {12, 14};
    Watch();
    Map_SiroMark_Mode_Draw(0);
    // The mark at (50,50) is drawn at (50,142) on the back buffer: 92 is added for the view's top.
    // Castle 12 is shaded because it is unlisted, while castle 13, of the hidden part, gets no
    // blit at all.
    EXPECT_EQ(Blits(), (std::vector<std::string>{Blit(1, 128, 512, 160, 544, "back", 50, 142)}));
}

}  // namespace
