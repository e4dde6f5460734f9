// The field-battle screen: the texts of the status bar, the side labels and the unit lists, the row
// icons and hill tiles as tables of cases; pictures of whole screens of the demo world; and the
// drawing leaving the battle as it found it.
#include "battle/yasen_gamen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/yasen_command_menu.h"
#include "battle/yasen_mes.h"
#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "core/bushog.h"
#include "core/system_popup.h"
#include "platform/headless.h"
#include "yasen_gamen_fixture.h"

namespace {

// Text tests on the world alone: no pictures are loaded and nothing is drawn, so they run without
// the demo folder.
class YasenGamenText : public YasenWorld {};

TEST_F(YasenGamenText, EnemyListShowsMoreByTurnsSeen) {
    struct Case {
        uint8_t seen;
        const char* mei;
        const char* rank;
        const char* heisuu;
        const char* teppou;
        const char* siki;
        const char* hirou;
    };
    // Each turn the enemy unit has been seen reveals one more column: name and soldiers at 1, guns
    // at 2, morale at 3, fatigue at 4, and the rank only at 5; at 0 even the name is dashes.
    static const Case kCases[] = {
        {0, "------------", "--", "------", "---", "---", "---"},
        {1, "岡部元信", "--", "  1000", "---", "---", "---"},
        {2, "岡部元信", "--", "  1000", "  50", "---", "---"},
        {3, "岡部元信", "--", "  1000", "  50", " 80", "---"},
        {4, "岡部元信", "--", "  1000", "  50", " 80", " 10"},
        {5, "岡部元信", "Ｃ", "  1000", "  50", " 80", " 10"},
    };
    for (const Case& c : kCases) {
        kassen.side[1].butai[1].field_turns = c.seen;
        yasen_list_gyou g;
        Yasen_ButaiList_Gyou(1, 1, g);
        SCOPED_TRACE(c.seen);
        EXPECT_STREQ(g.mei, c.mei);
        EXPECT_STREQ(g.rank, c.rank);
        EXPECT_STREQ(g.heisuu, c.heisuu);
        EXPECT_STREQ(g.teppou, c.teppou);
        EXPECT_STREQ(g.siki, c.siki);
        EXPECT_STREQ(g.hirou, c.hirou);
    }
    // The guns column shows the soldiers when they are not above the general's guns.
    kassen.side[1].butai[1].heisuu = 150;
    // field_turns is still 5 from the last case, so every column is shown; 150 soldiers against
    // the unit's 50 guns and its general's 200 show 150.
    yasen_list_gyou g;
    Yasen_ButaiList_Gyou(1, 1, g);
    EXPECT_STREQ(g.teppou, " 150");
}

TEST_F(YasenGamenText, OwnListGunsColumn) {
    enum Pair { None, Split, Source };
    struct Case {
        uint16_t guns;
        uint16_t heisuu;
        Pair pair;
        const char* text;
    };
    // With no pair, 300 guns over 1000 soldiers show 300, 3000 guns show 1000, and 12000 guns show
    // 9999 whatever the soldiers. With a pair, 300 guns show 150 in each half, while 1 gun shows 0
    // in the split half and 1 in its source.
    static const Case kCases[] = {
        {300, 1000, None, " 300"},   {3000, 1000, None, "1000"}, {12000, 60000, None, "9999"},
        {12000, 5000, None, "9999"}, {300, 1000, Split, " 150"}, {300, 1000, Source, " 150"},
        {3000, 1000, Split, "1000"}, {1, 1000, Split, "   0"},   {1, 1000, Source, "   1"},
        {1, 1, Split, "   0"},       {1, 1, Source, "   1"},
    };
    kassen.rinji_butai[0] = 1;
    kassen.rinji_modori[0] = 0;
    for (const Case& c : kCases) {
        // A source case reads unit 0, the unit split from; every other case reads unit 1, the
        // split half.
        const int unit = c.pair == Source ? 0 : 1;
        // Both units take the same general, so the guns written to busho_table below are the ones
        // each row reads.
        kassen.side[0].butai[unit].busyo = kJikeBusyo;
        kassen.side[0].butai[unit].heisuu = c.heisuu;
        busho_table[kJikeBusyo].guns = c.guns;
        // A None case clears both pair markers and the next paired case sets them again, so the
        // cases may run in any order.
        if (c.pair == None) {
            kassen.rinji_butai[0] = kassen.rinji_modori[0] = -1;
        } else {
            kassen.rinji_butai[0] = 1;
            kassen.rinji_modori[0] = 0;
        }
        yasen_list_gyou g;
        Yasen_ButaiList_Gyou(0, static_cast<uint8_t>(unit), g);
        EXPECT_STREQ(g.teppou, c.text) << c.guns << " guns, " << c.heisuu << " soldiers, pair " << c.pair;
    }
    // The split half is named by its general's retainers.
    yasen_list_gyou g;
    // The last case left unit 1 paired with unit 0 and both led by kJikeBusyo, so unit 1's row is
    // the split half.
    Yasen_ButaiList_Gyou(0, 1, g);
    EXPECT_STREQ(g.mei, "柴田寄騎衆");
    Yasen_ButaiList_Gyou(0, 0, g);
    EXPECT_STREQ(g.mei, "柴田勝家");
}

TEST_F(YasenGamenText, SideLabelsOnlyForEvenLengthsUpToTwelve) {
    struct Case {
        const char* attacker_house;  // nullptr: none
        uint8_t sikou_kougeki;
        uint8_t kigen;
        const char* left;
        const char* right;
    };
    // sikou_kougeki 0 puts the defender on the left and 1 puts the attacker there, and kigen 2
    // turns that left label into 岡部軍. An empty house name gives only 家, a three-byte name gives
    // nothing, and 長宗我部土佐 comes out as 長宗我部土家.
    static const Case kCases[] = {
        {"織田", 0, 0, "今川家", "織田家"},    {"織田", 1, 0, "織田家", "今川家"},
        {"織田", 1, 2, "岡部軍", "今川家"},    {"", 0, 0, "今川家", "家"},
        {"ABC", 0, 0, "今川家", ""},           {"長宗我部土佐", 0, 0, "今川家", "長宗我部土家"},
        {nullptr, 0, 0, "今川家", "独立勢力"},
    };
    for (const Case& c : kCases) {
        kassen.sikou_kougeki = c.sikou_kougeki;
        kassen.kassen_kigen = c.kigen;
        // 255 stands for no attacking house, and the right label then reads 独立勢力; the house name
        // stays as the previous case wrote it.
        kassen.kougeki_ke = c.attacker_house == nullptr ? 255 : kJike;
        if (c.attacker_house != nullptr)
            Name(daimyouk_table[kJike].name, c.attacker_house);
        char left[32];
        char right[32];
        Yasen_SeiryokuMei_Text(0, left);
        Yasen_SeiryokuMei_Text(1, right);
        EXPECT_STREQ(left, c.left);
        EXPECT_STREQ(right, c.right);
    }
    // A group's name when the side has no house.
    kassen.kougeki_ke = 255;
    // With no attacking house but group 5 set, the right label takes the group's name from
    // bushog_table.
    kassen.kougeki_group = 5;
    Fixture_Group(5, 1, -1, kJikeBusyo);
    Name(bushog_table[5].name, "本願寺衆");
    char right[32];
    Yasen_SeiryokuMei_Text(1, right);
    EXPECT_STREQ(right, "本願寺衆");
}

TEST_F(YasenGamenText, StatusBarTexts) {
    struct Weather {
        int8_t tenkou;
        uint8_t kiri;
        const char* text;
    };
    // Fog 1 turns only cloudy weather (2) into fog; fog 2, or fog with light rain (3), keeps the
    // weather's own text, and weather 8 and 9 both read 吹雪.
    static const Weather kWeather[] = {
        {0, 0, "快晴"}, {1, 0, "晴れ"}, {2, 0, "曇り"}, {2, 1, " 霧 "}, {2, 2, "曇り"}, {3, 1, "小雨"},
        {4, 0, " 雨 "}, {5, 0, " 霙 "}, {6, 0, " 雪 "}, {7, 0, " 嵐 "}, {8, 0, "吹雪"}, {9, 0, "吹雪"},
    };
    for (const Weather& w : kWeather) {
        kassen.kiri = w.kiri;
        EXPECT_STREQ(Yasen_Tenkou_Text(w.tenkou), w.text) << int{w.tenkou} << " fog " << int{w.kiri};
    }
    char text[32];
    // The turns to sunset are saisyuu_turn minus turn: 15 - 3 = 12, and 15 - 10 = 5, padded to two
    // places.
    Yasen_Nitibotu_Text(3, 15, text);
    EXPECT_STREQ(text, "日没まで12ターン");
    Yasen_Nitibotu_Text(10, 15, text);
    EXPECT_STREQ(text, "日没まで 5ターン");

    // The battlefield: the road from the origin castle, a full eight bytes, or the terrain's name.
    char mei[16];
    Yasen_SenjouMei_Text(mei);
    EXPECT_STREQ(mei, "桶狭間");
    // A twelve-byte place name is cut to its first eight bytes.
    Name(siro_table[kTekiSiro].rinsetu[0].place_name, "長篠設楽ヶ原");
    Yasen_SenjouMei_Text(mei);
    EXPECT_STREQ(mei, "長篠設楽");
    static const char* const kTikei[] = {"平野", "荒地", " 川 ", " 峠 ", "エラー"};
    // The place name 地形 makes the field take its terrain's name by kassen.tikei: 0 to 3 are named,
    // and 4 gives エラー.
    Name(siro_table[kTekiSiro].rinsetu[0].place_name, "地形");
    for (uint8_t t = 0; t < 5; ++t) {
        kassen.tikei = t;
        Yasen_SenjouMei_Text(mei);
        EXPECT_STREQ(mei, kTikei[t]);
    }
    // Side 0 marched from the castle it attacks: side 1's road names the field.
    Name(siro_table[kJikeSiro].rinsetu[0].place_name, "清洲口");
    // All three units of both sides are moved, so no unit still names the old road.
    for (int u = 0; u < 3; ++u) {
        kassen.side[0].butai[u].moto_siro = kTekiSiro;
        kassen.side[1].butai[u].mokuteki_siro = kJikeSiro;
        kassen.side[1].butai[u].moto_siro = kTekiSiro;
    }
    Yasen_SenjouMei_Text(mei);
    EXPECT_STREQ(mei, "清洲口");
}

TEST_F(YasenGamenText, RowIconsAndCellPositions) {
    struct Case {
        uint8_t side;
        uint8_t haisou;
        uint8_t haiti_kind;
        uint8_t map_x;
        uint8_t map_y;
        int icon;
    };
    // haisou 1 gives icon 10 on either side. On side 0, haiti_kind 1, 2 and 3 give 7, 8 and 9, and
    // a kind-0 unit gets 2, 6 or 7 by its cell, or -1 off the map. An enemy at map_x 255 gets 7 in
    // column 0 and -1 in column 5.
    static const Case kCases[] = {
        {0, 1, 0, 3, 8, 10},  {0, 0, 1, 255, 255, 7}, {0, 0, 2, 0, 11, 8}, {0, 0, 3, 0, 11, 9},
        {0, 0, 0, 3, 8, 2},   {0, 0, 0, 7, 8, 6},     {0, 0, 0, 0, 8, 7},  {0, 0, 0, 255, 255, -1},
        {1, 0, 0, 255, 0, 7}, {1, 0, 0, 255, 5, -1},  {1, 1, 1, 2, 3, 10}, {1, 0, 0, 1, 3, 0},
    };
    for (const Case& c : kCases) {
        // Every case rewrites all four fields of unit 0 of its side, so no case inherits the last
        // one's cell.
        kassen_butai& b = kassen.side[c.side].butai[0];
        b.haisou = c.haisou;
        b.haiti_kind = c.haiti_kind;
        b.map_x = c.map_x;
        b.map_y = c.map_y;
        EXPECT_EQ(Yasen_ButaiListMark_Get(c.side, 0), c.icon)
            << int{c.side} << " kind " << int{c.haiti_kind} << " at " << int{c.map_x} << "," << int{c.map_y};
    }
    // The enemy reserve keeps its deployment kind: the icon is all the drawing changes.
    EXPECT_EQ(kassen.side[1].butai[0].haiti_kind, 0);

    struct Iti {
        int8_t kibo;
        uint8_t map_x;
        uint8_t map_y;
        int16_t x;
        int16_t y;
    };
    // Screen places can fall left of the screen: size class 0 puts row 1, column 0 at x -16.
    static const Iti kIti[] = {
        {0, 1, 0, -16, 150}, {2, 3, 11, 688, 190}, {4, 7, 12, 752, 310}, {1, 0, 5, 304, 90}};
    for (const Iti& i : kIti) {
        EXPECT_EQ(Yasen_Masu_Iti_Get(i.kibo, i.map_x, i.map_y, 0), i.x);
        EXPECT_EQ(Yasen_Masu_Iti_Get(i.kibo, i.map_x, i.map_y, 1), i.y);
    }
}

class BattleDemoGamen : public BattleDemoGamenBase {
protected:
    // The record's bytes, padding included (the record is cleared whole, so they are all set).
    static std::vector<unsigned char> Bytes(const kassen_rec& k) {
        std::vector<unsigned char> out(sizeof k);
        std::memcpy(out.data(), &k, sizeof k);
        return out;
    }
};

// The hill tile by terrain and weather, with fog and snow cover, only on cells of height 4.
TEST_F(BattleDemoGamen, HillTilesByTerrainAndWeather) {
    struct Case {
        uint8_t tikei;
        uint8_t tenkou;
        uint8_t kiri;
        uint8_t sekisetu;
        int tile;
    };
    // Fog 1 on cloudy weather gives tile 1 even with snow 2, while snow 2 without fog gives 5;
    // snow 4 on light rain gives 2, though light rain on terrain 1 gives 16.
    static const Case kCases[] = {
        {0, 0, 0, 0, 0},  {0, 1, 0, 3, 5},  {0, 2, 1, 0, 1},  {0, 2, 0, 2, 5},
        {0, 2, 1, 2, 1},  {1, 3, 0, 0, 16}, {2, 4, 0, 0, 9},  {3, 5, 0, 0, 26},
        {3, 7, 0, 0, 24}, {2, 8, 0, 0, 13}, {1, 6, 0, 1, 19}, {0, 3, 0, 4, 2},
    };
    // Only one cell has height 4, so a correct draw is exactly one hill tile, and the height-3
    // cell must add nothing.
    std::memset(kassen.map_takasa, 0, sizeof kassen.map_takasa);
    kassen.map_takasa[6 * 9 + 2] = 4;  // column 6, row 2
    kassen.map_takasa[0 * 9 + 4] = 3;  // not a hill
    // Each case draws the hills and keeps the picture, then blits the expected tile alone at row
    // 2, column 6 of size class 2, the record's size class.
    for (const Case& c : kCases) {
        kassen.tikei = c.tikei;
        kassen.tenkou = c.tenkou;
        kassen.kiri = c.kiri;
        kassen.sekisetu = c.sekisetu;
        Clear();
        Yasen_Oka_Draw();
        const auto drawn = Shot();
        Clear();
        Yasen_Rect_Blt(YASEN_RECT_OKA, c.tile, Yasen_Masu_Iti_Get(2, 2, 6, 0),
                       Yasen_Masu_Iti_Get(2, 2, 6, 1));
        EXPECT_TRUE(Same_Pixels(*drawn, *Shot()))
            << "terrain " << int{c.tikei} << " weather " << int{c.tenkou};
    }
}

// A whole frame leaves the battle record, the spots and the selection as they were: a watched
// battle and an unwatched one reach the same states.
TEST_F(BattleDemoGamen, DrawingWritesNothing) {
    // Thirteen units per side, with an enemy at map_x 255, a second unit led by the enemy
    // commander, the commander's unit at 9, unit 2 selected and the field menu open, so each
    // drawing path has something to draw.
    Kassen_Set(13, 13);
    kassen.side[1].butai[4].map_x = 255;
    kassen.side[1].butai[4].map_y = 0;
    kassen.side[1].butai[5].busyo = kTekiBusyo;
    kassen.soudaisyou_butai[1] = 9;
    kassen.sentaku_butai = 2;
    kassen.gamen_button[YASEN_BTN_MENU].pressed = 1;
    haichi_ten[0] = {-1, -1};
    // Each sub-state picks different drawing, and every one must leave the record and the spots
    // unchanged.
    for (const int8_t sub : {23, 24, 29, 36, 39, 41, 100}) {
        sys_joutai.sub_state = sub;
        // Snapshots are taken per sub-state, so a change in one is not hidden by the next.
        const std::vector<unsigned char> before = Bytes(kassen);
        const auto ten = haichi_ten;
        Yasen_Gamen_Draw();
        Yasen_Cursor_Draw(kassen.kibo, 1);
        Yasen_TaisyouKouho_Draw();
        Yasen_CommandMenu_Draw();
        EXPECT_EQ(before, Bytes(kassen)) << "sub-state " << int{sub};
        EXPECT_EQ(std::memcmp(ten.data(), haichi_ten.data(), sizeof ten), 0);
    }
}

// The selected unit is framed by the cursor, and missing while its order is shown.
TEST_F(BattleDemoGamen, SelectedUnitFramedOrHidden) {
    kassen.sentaku_butai = 1;
    const kassen_butai& b = kassen.side[0].butai[1];
    // Reports any non-zero pixel in the 64 by 40 box at the selected unit's screen place.
    auto Box_Drawn = [&] {
        for (int y = b.gamen_y; y < b.gamen_y + 40; ++y) {
            for (int x = b.gamen_x; x < b.gamen_x + 64; ++x) {
                if (plat::back_buffer().pixel(x, y) != 0)
                    return true;
            }
        }
        return false;
    };
    sys_joutai.sub_state = kYasenSubPlayer;
    Clear();
    Yasen_MikataMark_Draw();
    const auto framed = Shot();
    Clear();
    // The expected picture puts the cursor under unit 1's own mark, gives unit 0 the commander's
    // mark because soudaisyou_butai[0] is 0, and gives unit 2 the plain mark.
    Yasen_Rect_Blt(YASEN_RECT_CURSOR, 0, b.gamen_x, b.gamen_y);
    Yasen_Rect_Blt(YASEN_RECT_MARK_MIKATA, 0, b.gamen_x, b.gamen_y);
    for (int u : {0, 2})
        Yasen_Rect_Blt(u == 0 ? YASEN_RECT_MARK_MIKATA_SOU : YASEN_RECT_MARK_MIKATA, 0,
                       kassen.side[0].butai[u].gamen_x, kassen.side[0].butai[u].gamen_y);
    EXPECT_TRUE(Same_Pixels(*framed, *Shot())) << "unit 0 leads as the commander";
    // During the execution sub-state, neither the cursor nor the selected unit's mark is drawn.
    sys_joutai.sub_state = kYasenSubJikkou;
    Clear();
    Yasen_MikataMark_Draw();
    EXPECT_FALSE(Box_Drawn());
}

// The open menus: each entry's look by its state (available, pointed, anything else unavailable)
// at its own place, the edges around them; the flank menu's attack shows the charge's picture.
TEST_F(BattleDemoGamen, CommandMenuLooks) {
    struct Entry {
        int button;
        yasen_rect_id picture;
    };
    static const Entry kField[] = {
        {YASEN_BTN_KOUGEKI, YASEN_RECT_MENU_KOUGEKI}, {YASEN_BTN_TOTUGEKI, YASEN_RECT_MENU_TOTUGEKI},
        {YASEN_BTN_SYAGEKI, YASEN_RECT_MENU_SYAGEKI}, {YASEN_BTN_ZENSIN, YASEN_RECT_MENU_ZENSIN},
        {YASEN_BTN_KYUUZEN, YASEN_RECT_MENU_KYUUZEN}, {YASEN_BTN_KOUTAI, YASEN_RECT_MENU_KOUTAI},
        {YASEN_BTN_KIJIN, YASEN_RECT_MENU_KIJIN},
    };
    static const Entry kLane[] = {
        {YASEN_BTN_LANE_KOUGEKI, YASEN_RECT_MENU_TOTUGEKI}, {YASEN_BTN_LANE_SYAGEKI, YASEN_RECT_MENU_SYAGEKI},
        {YASEN_BTN_LANE_UE, YASEN_RECT_MENU_ZENSIN},        {YASEN_BTN_LANE_SITA, YASEN_RECT_MENU_KOUTAI},
        {YASEN_BTN_LANE_KIJIN, YASEN_RECT_MENU_KIJIN},
    };
    EXPECT_EQ(kYasenLaneKougekiRect, YASEN_RECT_MENU_TOTUGEKI);
    auto Check = [](int frame, const Entry* entries, int n) {
        // States cycle 1, 2, 0 by entry, which must look normal, lit and off in turn.
        static constexpr uint8_t kStates[3] = {1, 2, 0};
        // pressed opens the menu whose frame is this button; its top edge goes at 500, 100, with
        // entries 16 pixels apart from 502, 108.
        kassen_button& f = kassen.gamen_button[frame];
        f.pressed = 1;
        f.x = 500;
        f.y = 100;
        for (int i = 0; i < n; ++i) {
            kassen_button& e = kassen.gamen_button[entries[i].button];
            e.state = kStates[i % 3];
            e.x = 502;
            e.y = static_cast<int16_t>(108 + 16 * i);
        }
        Clear();
        Yasen_CommandMenu_Draw();
        const auto drawn = Shot();
        Clear();
        Yasen_Rect_Blt(YASEN_RECT_MENU_UE, 0, 500, 100);
        for (int i = 0; i < n; ++i) {
            const int look = i % 3 == 0 ? kYasenLookNormal : i % 3 == 1 ? kYasenLookLit : kYasenLookOff;
            Yasen_Rect_Blt(entries[i].picture, look, 502, 108 + 16 * i);
        }
        // The bottom edge follows the last entry: 108 + 16 * 7 = 220 for the field menu, and 188
        // for the lane menu.
        Yasen_Rect_Blt(YASEN_RECT_MENU_SITA, 0, 500, 108 + 16 * n);
        EXPECT_TRUE(Same_Pixels(*drawn, *Shot())) << "menu " << frame;
        // Closing the menu keeps the next check's picture to its own menu.
        f.pressed = 0;
    };
    Check(YASEN_BTN_MENU, kField, 7);
    Check(YASEN_BTN_LANE_MENU, kLane, 5);
    Clear();
    Yasen_CommandMenu_Draw();
    EXPECT_EQ(Ink_Box(plat::back_buffer(), 0).right, 0) << "no menu open, nothing drawn";
}

// The player's order phase: a unit selected with its field menu open, one entry pointed, hills,
// enemies seen and unseen, the next-unit button pointed.
TEST_F(BattleDemoGamen, GoldenOrderPhaseWithFieldMenu) {
    Kassen_Set(6, 5);
    kassen.kibo = 3;
    kassen.tikei = 2;
    kassen.tenkou = 4;
    // Size class 3 on the river in rain must name this map file, and the load replaces the one
    // SetUp read.
    EXPECT_EQ(Map_Load(), "Battlemap\\kawa_ame01.bmp");
    Name(siro_table[kTekiSiro].rinsetu[0].place_name, "地形");
    // Size class 3 moves every cell on the screen, so each unit is placed again at its own cell.
    for (int side = 0; side < 2; ++side) {
        for (int u = 0; u < kassen.butai_kazu[side]; ++u)
            Place(side, u, kassen.side[side].butai[u].map_x, kassen.side[side].butai[u].map_y);
    }
    Place(1, 0, 2, 7);  // straight ahead of side 0's unit 1 at row 2, column 8
    // Enemy unit 3 is unseen, and enemy unit 4 and own unit 5 stand off the map with deployment
    // kind 1.
    kassen.side[1].butai[3].butai_33 = 0;
    kassen.side[1].butai[3].field_turns = 0;
    kassen.side[1].butai[4].map_x = 255;
    kassen.side[1].butai[4].map_y = 255;
    kassen.side[1].butai[4].haiti_kind = 1;
    kassen.side[0].butai[5].map_x = 255;
    kassen.side[0].butai[5].map_y = 255;
    kassen.side[0].butai[5].haiti_kind = 1;
    kassen.side[0].butai[2].turn_joutai = 1;
    kassen.map_takasa[5 * 9 + 3] = 4;
    kassen.map_takasa[9 * 9 + 1] = 4;
    kassen.sentaku_butai = 1;
    siji_sagyou.yasen_sentaku = 1;
    // The attack entry's place is read after this call, and the hover point lies 10 right and 8
    // down of its corner.
    Yasen_Command_Kanou(1);
    const kassen_button& kougeki = kassen.gamen_button[YASEN_BTN_KOUGEKI];
    Yasen_CommandMenu_Hover(static_cast<int16_t>(kougeki.x + 10), static_cast<int16_t>(kougeki.y + 8));
    kassen.gamen_button[YASEN_BTN_TUGI].pressed = 1;
    Clear();
    Yasen_Gamen_Draw();
    Yasen_PlayerTeban_Draw();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "yasen_b_order_phase"));
}

// The formation choice with formation 1 previewed on the plain in fine weather.
TEST_F(BattleDemoGamen, GoldenFormationChoice) {
    Kassen_Set(5, 5);
    kassen.kibo = 2;
    kassen.tikei = 0;
    kassen.tenkou = 1;
    EXPECT_EQ(Map_Load(), "Battlemap\\heiya_hare03.bmp");
    for (int u = 0; u < 5; ++u) {
        // Side 0 has no unit on the map yet, and butai_33 is 1 only for enemy units 0 to 2.
        kassen.side[0].butai[u].map_x = kassen.side[0].butai[u].map_y = 255;
        kassen.side[1].butai[u].butai_33 = u < 3 ? 1 : 0;
    }
    kassen.player_teban = 0;
    sys_joutai.sub_state = kYasenSubJinkei;
    sys_joutai.meirei_bangou = 0;
    // The point 720, 318 must preview formation 1 for side 0, which is checked before drawing.
    Yasen_Jinkei_Preview(720, 318);
    ASSERT_EQ(kassen.jinkei[0], 1);
    Clear();
    Yasen_Gamen_Draw();
    Yasen_Jinkei_Draw();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "yasen_a_formation_choice"));
}

// Side 0's attack at its drawing stage 2 on the wasteland under clouds.
TEST_F(BattleDemoGamen, GoldenAttackAtStageTwo) {
    Kassen_Set(4, 4);
    kassen.kibo = 2;
    kassen.tikei = 1;
    kassen.tenkou = 2;
    EXPECT_EQ(Map_Load(), "Battlemap\\kouya_kumori02.bmp");
    Place(1, 1, 2, 7);  // straight ahead of side 0's unit 1 (row 2, column 8)
    kassen_skip_flag = 0;
    sys_joutai.sub_state = kYasenSubJikkou;
    sys_joutai.battle_step = kYasenSubPlayer;
    // Side 0's unit 1 acts against enemy unit 1, each with its own order number.
    kassen.koudou_butai = 1;
    kassen.taisyou_butai = 1;
    kassen.sentaku_butai = 1;
    kassen.side[0].butai[1].meirei = 1;
    kassen.side[1].butai[1].meirei = 4;
    // Runs at most 40 frames of 32 ms each. The loop stops right after the step that brings
    // douga_tick into 21 to 30, the stage this picture shows, leaving that frame's drawing in the
    // buffer.
    for (int frame = 0; frame < 40 && !(kassen.douga_tick > 20 && kassen.douga_tick <= 30); ++frame) {
        plat::headless::advance_ms(32);
        Clear();
        Yasen_Gamen_Draw();
        Yasen_Step_Run();
    }
    // The step must still be executing the order, not past it, when the tick is reached.
    ASSERT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
    ASSERT_GT(kassen.douga_tick, 20);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "yasen_c_attack_stage2"));
}

// The report line of a battle that goes on as a siege, on the pass in snow with snow on the
// ground.
TEST_F(BattleDemoGamen, GoldenReportLine) {
    Kassen_Set(3, 3);
    kassen.kibo = 0;
    kassen.tikei = 3;
    kassen.tenkou = 6;
    kassen.sekisetu = 3;
    EXPECT_EQ(Map_Load(), "Battlemap\\touge_kousetu.bmp");
    for (int side = 0; side < 2; ++side) {
        for (int u = 0; u < 3; ++u)
            Place(side, u, static_cast<uint8_t>(u + 1), kassen.side[side].butai[u].map_y);
    }
    kassen.map_takasa[4 * 9 + 2] = 4;
    kassen.map_takasa[6 * 9 + 1] = 4;
    kassen.player_teban = 0;
    // One report line is queued, and the buffer is captured after both the frame and one step of
    // the report sub-state.
    sys_joutai.sub_state = kYasenSubHoukoku;
    sys_joutai.battle_step = kYasenSubSyuuryou;
    kassen.houkoku_kazu = 1;
    Name(kassen.houkoku[0], "攻城戦に移行します");
    Clear();
    Yasen_Gamen_Draw();
    Yasen_Step_Run();
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "yasen_d_report_line"));
}

}  // namespace
