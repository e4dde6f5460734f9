// The siege screen's panels as their builders give them: the castle header, the two unit lists
// with their colours, the costs and money, the relief notice's pages and the entering units' list.
#include "siege/koujousen_gamen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/gamen_work.h"
#include "core/kuni.h"
#include "core/rinji_hensei.h"
#include "core/siji_sentaku.h"
#include "siege_rules/koujousen_koudou.h"
#include "support/koujousen_world.h"

namespace {

// Tests start from KoujousenWorld with shared names, castle 0 named, the selection sub-state and
// dialog phase 0. Rows joins a whole list into one string, so the gaps and colours are checked in
// one expectation.
class KoujouGamenTest : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        Names_Set();
        Name(siro_table[0].name, "躑躅ヶ崎");
        sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
        gamen_work.dialog_phase = 0;
    }
    static std::string Rows(uint8_t s, uint8_t role) {
        koujou_butai_gyou rows[13];
        const int n = Koujousen_ButaiList_Get(s, role, rows);
        std::string out;
        for (int i = 0; i < n; ++i) {
            // Fields run y:unit:name:name colour:soldiers:soldier colour/. Unit is the unit's
            // index on its side, not the row's, so a dropped unit shows as a jump in that field
            // while y stays 20 apart.
            out += std::to_string(rows[i].y) + ":" + std::to_string(rows[i].butai) + ":" + rows[i].mei + ":" +
                   std::to_string(rows[i].mei_iro) + ":" + rows[i].heisuu + ":" +
                   std::to_string(rows[i].heisuu_iro) + "/";
        }
        return out;
    }
};

TEST_F(KoujouGamenTest, SoldierBandsAtTheirEdges) {
    // 66 of 100 is white, 65 down to 33 is yellow, and 32 and below is red. 2 of 3 is white, a
    // total of 0 is red whatever the part, and 60000 of 60000 tests the top of the uint16_t range.
    struct Case {
        uint16_t total, part;
        uint8_t band;
    } const cases[] = {
        {0, 0, kKoujouIroAka},      {0, 500, kKoujouIroAka},        {100, 66, kKoujouIroSiro},
        {100, 65, kKoujouIroKiiro}, {100, 33, kKoujouIroKiiro},     {100, 32, kKoujouIroAka},
        {3, 2, kKoujouIroSiro},     {60000, 60000, kKoujouIroSiro},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Koujousen_HeisuuIro_Get(c.total, c.part), c.band) << c.total << " " << c.part;
}

TEST_F(KoujouGamenTest, HeaderNameByByteLengthAndItsFigures) {
    // The name gets 城 appended, and x is 42 - 7 × (bytes / 2): the 4-byte 岩櫃 gives 28 and the
    // 8-byte 躑躅ヶ崎 gives 14. An odd byte length, as in "a", "abc" or the 5-byte "a岩櫃", gives an
    // empty name and x -1.
    struct Case {
        const char* name;
        const char* mei;
        int16_t x;
    } const cases[] = {
        {"", "城", 42},
        {"沼", "沼城", 35},
        {"岩櫃", "岩櫃城", 28},
        {"小田原", "小田原城", 21},
        {"躑躅ヶ崎", "躑躅ヶ崎城", 14},
        {"a", "", -1},
        {"abc", "", -1},
        {"ab", "ab城", 35},
        {"a岩櫃", "", -1},
    };
    // These figures stay fixed across the cases and come out right-aligned: level and fort level
    // in 3 characters, provisions in 6.
    siro_table[kSiro].level = 7;
    siro_table[kSiro].provisions = 12345;
    siro_table[kSiro].siege_fort_level = 3;
    for (const Case& c : cases) {
        Name(siro_table[kSiro].name, c.name);
        koujou_header h;
        Koujousen_Header_Get(0, h);
        EXPECT_STREQ(h.mei, c.mei) << c.name;
        EXPECT_EQ(h.mei_x, c.x) << c.name;
        EXPECT_STREQ(h.level, "  7");
        EXPECT_STREQ(h.hyourou, " 12345");
        EXPECT_STREQ(h.tukejiro, "  3");
    }
    // The defenders' castle is side 1's for the attacking player and side 0's for the defending one.
    kassen.mokuteki_siro = 0;
    koujou_header h;
    Koujousen_Header_Get(1, h);
    EXPECT_STREQ(h.mei, "躑躅ヶ崎城");
    // Side 0 does not follow the target castle; its empty name matches the odd-length "a岩櫃" that
    // the loop left on kSiro.
    Koujousen_Header_Get(0, h);
    EXPECT_STREQ(h.mei, "");
}

TEST_F(KoujouGamenTest, UnitListsCloseGapsColourAndHide) {
    // Side 0 has unit 0 routed, unit 1 as the commander and unit 2 down to 400 fighting soldiers.
    // Side 1 has unit 0 wiped, the garrison with 0 soldiers as commander, and then the lord.
    Butai(0, 0, 11).haisou = 1;
    Butai(0, 1, 12);
    Butai(0, 2, 13).sentou_heisuu = 400;
    kassen.soudaisyou[0] = 12;
    Butai(1, 0, kTaisyou).zenmetu = 1;
    Butai(1, 1, kKassenSyubihei, 0);
    std::memcpy(kassen.syubihei_mei, "岩櫃城守備兵岩櫃", 16);  // 16 bytes, no NUL
    Butai(1, 2, kJousyu);
    kassen.soudaisyou[1] = kKassenSyubihei;
    // Attacking player: the defenders' list at the left from y 280, the attackers' from y 134.
    EXPECT_EQ(Rows(0, 0), "280:1:岩櫃城守備兵岩櫃:1:     0:2/300:2:武田信玄:0:  1000:0/");
    // Unit 1 commands, so its name takes colour 1; unit 2's 400 of 1000 soldiers fall in the
    // middle band, colour 1.
    EXPECT_EQ(Rows(0, 1), "134:1:武田信玄:1:  1000:0/154:2:武田信玄:0:  1000:1/");
    // The defending player's own units are side 0, on the left.
    EXPECT_EQ(Rows(1, 0), "280:1:武田信玄:1:  1000:0/300:2:武田信玄:0:  1000:1/");
    // 'J' hides the defenders and keeps the attackers; 'V' and 'W' hide both.
    sys_joutai.sub_state = SUB_KOUJOUSEN_TAIKYAKU;
    EXPECT_EQ(Rows(0, 0), "");
    EXPECT_NE(Rows(0, 1), "");
    for (const int8_t sub : {SUB_KOUJOUSEN_NYUUJOU, SUB_KOUJOUSEN_TOUYOU}) {
        sys_joutai.sub_state = sub;
        EXPECT_EQ(Rows(0, 0) + Rows(0, 1), "") << int{sub};
    }
    // A side with every unit out shows an empty list.
    sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
    // Units 1 and 2 now join the wiped unit 0, which leaves side 1 with nothing to list.
    kassen.side[1].butai[1].haisou = kassen.side[1].butai[2].zenmetu = 1;
    EXPECT_EQ(Rows(0, 0), "");
}

TEST_F(KoujouGamenTest, TemporaryUnitColoursOfThePlayersSide) {
    // Units 0 to 3 are led by generals 11 to 14 and unit 4 by the commander; Fixture_General adds
    // general 14 to kSeme.
    Fixture_General(14, kSeme);
    for (int u = 0; u < 4; ++u)
        Butai(0, u, static_cast<int16_t>(11 + u));
    Butai(0, 4, kSemeTousyu);
    busho_table[13].mibun = MIBUN_KAROU;  // no captain
    kassen.soudaisyou[0] = kSemeTousyu;
    kassen.sentaku_butai = 1;
    // The formation is cleared first so that only the group, its leader and the pick set below
    // count; the pick turns unit 0 red at KOUJOU_STEP_RINJI_BUTAI.
    std::memset(&rinji_hensei, 0, sizeof rinji_hensei);
    rinji_hensei.kumi[0].rinji_kazu = 1;
    rinji_hensei.kumi[0].rinji_kumi[0][0] = 14;  // unit 3's general leads a group already
    rinji_hensei.rinji_sentaku[0] = 1;
    sys_joutai.sub_state = SUB_KOUJOUSEN_RINJI;
    // There is one digit per row and no unit is out, so digit n is unit n's name colour: 0 white,
    // 1 yellow, 2 red, 3 grey.
    const auto iro = [](uint8_t s, uint8_t role) {
        koujou_butai_gyou rows[13];
        const int n = Koujousen_ButaiList_Get(s, role, rows);
        std::string out;
        for (int i = 0; i < n; ++i)
            out += std::to_string(rows[i].mei_iro);
        return out;
    };
    struct Case {
        int8_t step;
        const char* attackers;  // the player's side as attacker (s 0): the colours of units 0..4
    } const cases[] = {
        // Captains white, the chosen red, others grey: a captain who leads a unit formed already
        // cannot lead another and is grey too.
        {KOUJOU_STEP_RINJI_TAISYOU, "02333"},
        {KOUJOU_STEP_RINJI_BUTAI, "23333"},  // picked red; the chosen, group leaders, non-captains grey
        {KOUJOU_STEP_RINJI_TEIAN, "00001"},  // other steps: white, the commander yellow
    };
    for (const Case& c : cases) {
        sys_joutai.meirei_bangou = c.step;
        EXPECT_EQ(iro(0, 1), c.attackers) << int{c.step};
    }
    // Outside 'd' the player's units are white or yellow.
    sys_joutai.sub_state = SUB_KOUJOUSEN_SENTAKU;
    sys_joutai.meirei_bangou = KOUJOU_STEP_RINJI_TAISYOU;
    EXPECT_EQ(iro(0, 1), "00001");
}

TEST_F(KoujouGamenTest, CostsOfSideZeroRedOnlyBelowTheMoney) {
    // Side 0's 3000 + 2000 = 5000 soldiers set the encirclement cost; side 1's 500 does not enter
    // it.
    Butai(0, 0, 11, 3000);
    Butai(0, 1, 12, 2000);
    Butai(1, 0, kTaisyou, 500);
    siro_table[kSiro].level = 5;
    siro_table[kSiro].kind = 2;
    koujou_hiyou h;
    // Encirclement 5000 / 100 = 50; stratagem 50 + 20 x 7 = 190; the fort's cost from the rules.
    const uint16_t fort = Koujousen_Bougyoryoku_Get(0);
    // aka holds the expected red flags of costs 1 to 3. A cost is red only when the money is below
    // it, so 50 of money against a cost of 50 is not red.
    struct Case {
        int32_t money;
        bool aka[3];
    } const cases[] = {
        {0, {true, true, fort > 0}},
        {50, {false, true, fort > 50}},
        {190, {false, false, fort > 190}},
        {100000, {false, false, false}},
    };
    for (const Case& c : cases) {
        daimyouk_table[kSeme].money = c.money;
        Koujousen_Hiyou_Get(h);
        EXPECT_STREQ(h.hiyou[0], "      0");
        EXPECT_STREQ(h.hiyou[1], "     50");
        EXPECT_STREQ(h.hiyou[2], "    190");
        EXPECT_EQ(std::stoi(h.hiyou[3]), fort);
        EXPECT_EQ(std::stoi(h.hiyou[4]), c.money);
        // The zero cost and the money itself are never red.
        EXPECT_FALSE(h.aka[0]);
        EXPECT_FALSE(h.aka[4]);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(h.aka[k + 1], c.aka[k]) << c.money << " cost " << k;
    }
    // The defending player sees side 0's costs too, against his own money.
    kassen.sikou_kougeki = 1;
    sys_joutai.player_house = kMamori;
    daimyouk_table[kMamori].money = 60;
    Koujousen_Hiyou_Get(h);
    EXPECT_STREQ(h.hiyou[1], "     50");
    EXPECT_FALSE(h.aka[1]);
    EXPECT_STREQ(h.hiyou[4], "     60");
}

TEST_F(KoujouGamenTest, ReliefTotalsRoundUpToHundreds) {
    struct Case {
        uint32_t n, out;
    } const cases[] = {{0, 0}, {1, 100}, {100, 100}, {1234, 1300}, {1201, 1300}, {59999, 60000}};
    // Totals round up to the hundred: 1201 and 1234 both give 1300, 1 gives 100, 100 stays 100 and
    // 0 stays 0.
    for (const Case& c : cases)
        EXPECT_EQ(Koujousen_Gaisuu_Get(c.n), c.out) << c.n;
}

TEST_F(KoujouGamenTest, ReliefPagesForEitherPlayer) {
    // Only unit 0 of side 0 is neither routed nor tired, which matches the 1 general shown on the
    // pages.
    Butai(0, 0, 11);
    Butai(0, 1, 12).haisou = 1;
    Butai(0, 2, 13).tired_flag = 1;
    Butai(1, 0, kTaisyou);
    kassen.heisuu_goukei[0] = 1234;
    kassen.heisuu_goukei[1] = 0;
    // The 3 generals from busyo_kazu and the 1 change places between the two players' pages, while
    // the rounded 1300 is the enemy's figure on both.
    siji_sagyou.busyo_kazu = 3;
    kassen.soudaisyou[1] = kTaisyou;
    char text[128];
    struct Case {
        uint8_t s;
        int16_t page;
        const char* text;
    } const cases[] = {
        {0, 0, "真田幸隆が、後詰めの軍を送って参りました"},
        {0, 1, "敵の兵力は武将 3人、兵数  1300ほどです"},
        {0, 2, "味方は武将 1人、兵数     0ほどが集められます"},
        {0, 3, "後詰めの敵と野戦をしますか？"},
        {0, 4, ""},
        {1, 0, "真田幸隆は、岩櫃城で攻城戦をしています"},
        {1, 1, "今、後詰を送れば岩櫃城を攻めている寄せ手の疲れを衝く事ができます"},
        {1, 2, "敵の兵力は武将 1人、兵数  1300ほどです 味方は武将 3人、兵数     0ほどが集められます"},
        {1, 3, "岩櫃城に後詰めをいたしますか？"},
    };
    // Side 0's player has pages 0 to 3; page 4 gives an empty text.
    for (const Case& c : cases) {
        Koujousen_GozumeMes_Get(c.s, c.page, text);
        EXPECT_STREQ(text, c.text) << int{c.s} << " page " << c.page;
    }
}

TEST_F(KoujouGamenTest, ReliefSenderAboveTheCastle) {
    Name(busho_table[kMamoriTousyu].family_name, "上杉");
    Name(busho_table[kGroupTousyu].family_name, "長野");
    Name(busho_table[kJousyu].family_name, "斎藤");
    // The sender falls back in order. Side 1's commander, if a general, is named in full; failing
    // that come house kMamori's kMamoriTousyu, then group kGroup's kGroupTousyu, then the lord.
    // With all four at -1 the line carries no name, and given names stay the 信玄 from Names_Set.
    struct Case {
        int16_t commander;
        int8_t house;
        int16_t group;
        int16_t lord;
        const char* text;
    } const cases[] = {
        {kTaisyou, kMamori, kGroup, kJousyu, "真田幸隆が、後詰めの軍を送って参りました"},
        {kKassenSyubihei, kMamori, kGroup, kJousyu, "上杉信玄が、後詰めの軍を送って参りました"},
        {-1, -1, kGroup, kJousyu, "長野信玄が、後詰めの軍を送って参りました"},
        {-1, -1, -1, kJousyu, "斎藤信玄が、後詰めの軍を送って参りました"},
        {-1, -1, -1, -1, "後詰めの軍が参りました"},
    };
    char text[128];
    for (const Case& c : cases) {
        kassen.soudaisyou[1] = c.commander;
        siro_table[kSiro].house = c.house;
        siro_table[kSiro].group = c.group;
        siro_table[kSiro].lord = c.lord;
        Koujousen_GozumeMes_Get(0, 0, text);
        EXPECT_STREQ(text, c.text) << c.commander << " " << int{c.house} << " " << c.group << " " << c.lord;
    }
}

TEST_F(KoujouGamenTest, EnteringUnitsListAndPrompt) {
    Butai(0, 0, 11, 1500);
    Butai(0, 1, 12, 800);
    busho_table[11].valour = 210;
    // Grade 0 shows valour 210 as the letter Ａ; grade 255 shows the figure instead, so leadership
    // 87 appears as " 8".
    busho_table[11].grade_valour = 0;
    busho_table[11].grade_leadership = 255;  // the figure
    busho_table[11].leadership = 87;
    busho_table[11].rank = 7;
    siji_sagyou.gyou_sentaku[1] = 1;
    koujou_tyuuryuu_gyou r;
    ASSERT_TRUE(Koujousen_TyuuryuuGyou_Get(0, r));
    // Rows start at y 201 and sit 20 apart; row 1 is red because it is the selected one.
    EXPECT_EQ(r.y, 201);
    EXPECT_STREQ(r.mei, "武田信玄");
    EXPECT_STREQ(r.nouryoku[0], "Ａ");
    EXPECT_STREQ(r.nouryoku[1], " 8");
    EXPECT_STREQ(r.lv, " 7");
    EXPECT_STREQ(r.heisuu, "  1500");
    EXPECT_FALSE(r.aka);
    ASSERT_TRUE(Koujousen_TyuuryuuGyou_Get(1, r));
    EXPECT_EQ(r.y, 221);
    EXPECT_TRUE(r.aka);
    EXPECT_FALSE(Koujousen_TyuuryuuGyou_Get(2, r));
    // With sikou_kougeki 1 the builder gives no rows, not even row 0.
    kassen.sikou_kougeki = 1;
    EXPECT_FALSE(Koujousen_TyuuryuuGyou_Get(0, r));
    Name(kuni_table[3].name, "上野");
    char text[128];
    Koujousen_TyuuryuuMes_Get(text);
    EXPECT_STREQ(text, "岩櫃城（所在国：上野国）に駐留させる武将を選択して下さい");
}

}  // namespace
