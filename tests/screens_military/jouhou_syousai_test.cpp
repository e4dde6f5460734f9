// The details strips of the information screens and the castle panel's pages, on a small world:
// the fields of each strip with their placeholders, the friendship bands on both sides of their
// bounds, the centred names, the gated figures of another house's castle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdscreen/siro_panel.h"
#include "core/jikoku_list.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "screens_military/gunbi_fixture.h"
#include "screens_military/jouhou_gamen.h"

namespace {

// Fixture helpers for drawing one strip or page and reading back what it drew; each test sets
// table fields directly and then looks up the text found at a fixed column and row.
class JouhouTest : public GunbiTest {
protected:
    // The subject of a strip: the list holds it at the chosen row.
    static void Sentaku(int16_t id) {
        // A one-entry list with row 0 chosen makes id the strip's subject, whatever rows an
        // earlier call left behind.
        siji_sagyou.busyo_list[0] = id;
        siji_sagyou.busyo_kazu = 1;
        siji_sagyou.chosen_row = 0;
    }
    // The text a drawing left at (x, y), "" when none.
    static std::string At(const std::vector<kit::text>& texts, int x, int y) {
        // Text_At gives null when nothing was drawn at that point, so an expected "" means the
        // field was left out, not drawn blank.
        const kit::text* t = kit::Text_At(texts, x, y);
        return t != nullptr ? t->bytes : std::string();
    }
    // The tests here pass mode 0 for the house strip, 1 for the group strip and 2 for the relation
    // strip; every text drawn during the single call is captured.
    static std::vector<kit::text> Strip(int8_t mode) {
        return kit::Texts([&] { Jouhou_Syousai_Draw(mode); });
    }
};

TEST_F(JouhouTest, TheHouseStripShowsItsFieldsAndPlaceholders) {
    Sentaku(kPlayer);
    // The counts are drawn right-aligned three wide, so 2 and 4 appear as "  2" and "  4" at 268
    // and 364.
    siji_sagyou.house_castle_count = 2;
    siji_sagyou.house_general_count = 4;
    kuni_table[0].recruit_quality = 77;
    Field(kans_table[5].name, KANS_NAME_LEN, "左近衛少将");
    // Title 5 makes the strip read the name stored at kans_table[5] and draw it at 88.
    daimyouk_table[kPlayer].court_title = 5;
    daimyouk_table[kPlayer].shogunate_office = 1;
    std::vector<kit::text> t = Strip(0);
    EXPECT_EQ(At(t, 16, 76), "甲府");
    EXPECT_EQ(At(t, 88, 76), "左近衛少将");
    EXPECT_EQ(At(t, 180, 76), "探題");
    EXPECT_EQ(At(t, 268, 76), "  2");
    EXPECT_EQ(At(t, 364, 76), "  4");
    EXPECT_EQ(At(t, 434, 76), " 77");
    // With main castle, title and office all -1, the first three fields fall back to the " － "
    // placeholder and the quality field is not drawn at all.
    daimyouk_table[kPlayer].main_castle = -1;
    daimyouk_table[kPlayer].court_title = -1;
    daimyouk_table[kPlayer].shogunate_office = -1;
    t = Strip(0);
    EXPECT_EQ(At(t, 16, 76), " － ");
    EXPECT_EQ(At(t, 88, 76), " － ");
    EXPECT_EQ(At(t, 180, 76), " － ");
    EXPECT_EQ(At(t, 434, 76), "");
    // The strip's background is the first blit: surface0's band 0,124 to 480,156 copied to the
    // back buffer at 0,60.
    const std::vector<std::string> b = kit::Blits([] { Jouhou_Syousai_Draw(0); });
    EXPECT_EQ(b.front(), "blit surface0 0,124,480,156 -> back 0,60");
}

TEST_F(JouhouTest, TheGroupStripNamesItsTieToThePlayersHouse) {
    // The group gets no main castle, so its castle field at 20 shows " － " in every case below.
    Fixture_General(30, -1);
    bushog& g = Fixture_Group(7, BUSHOG_GOUZOKU, -1, 30);
    g.main_castle = -1;
    Sentaku(7);
    const struct {
        int8_t house;
        std::vector<std::pair<int8_t, uint8_t>> slots;
        int8_t kind;  // toward the group's house
        const char* tie;
    } cases[] = {
        {-1, {}, 0, "なし"},
        {-1, {{kPlayer, 3}, {kPlayer, 1}}, 0, "交戦"},
        {-1, {{kPlayer, 1}, {kPlayer, 3}}, 0, "家臣"},
        {-1, {{kOther, 2}, {kPlayer, 2}}, 0, "宿敵"},
        {-1, {{kPlayer, 0}}, 0, "なし"},
        {kOther, {}, KANKEI_DOUMEI, "軍事同盟"},
        {kOther, {}, KANKEI_SYUKUTEKI, "宿敵"},
        {kPlayer, {}, 0, " － "},
    };
    for (const auto& c : cases) {
        // Every slot is emptied before each case so slots from the case before cannot decide the
        // tie.
        for (bushog_kankei_daimyou& s : g.house_slots)
            s = {-1, 0, 0, 0};
        for (const auto& [house, kind] : c.slots)
            Fixture_GroupSlot(7, house, kind);
        g.house = c.house;
        // A group belonging to another house shows the player's relation kind toward that house
        // instead of any slot.
        if (c.house == kOther)
            daimyouk_table[kPlayer].kankei[kOther].kind = c.kind;
        // Set on each pass because the last case, a group of the player's own house, depends on it
        // to draw " － ".
        daimyouk_table[kPlayer].kankei[kPlayer].kind = KANKEI_JIBUN;
        const std::vector<kit::text> t = Strip(1);
        EXPECT_EQ(At(t, 100, 76), c.tie);
        EXPECT_EQ(At(t, 20, 76), " － ");
    }
}

TEST_F(JouhouTest, TheRelationStripBandsTheFriendship) {
    Sentaku(kOther);
    const struct {
        int value;
        int act;
        const char* band;
    } cases[] = {{151, 0, "盟友"}, {150, 0, "盟友"}, {149, 0, "親密"}, {125, 0, "親密"}, {124, 0, "親睦"},
                 {101, 0, "親睦"}, {100, 0, "中立"}, {76, 0, "中立"},  {75, 0, "疎遠"},  {51, 0, "疎遠"},
                 {50, 0, "険悪"},  {26, 0, "険悪"},  {25, 0, "絶交"},  {10, 40, "絶交"}, {200, 50, "盟友"}};
    for (const auto& c : cases) {
        Fixture_KankeiValues(kPlayer, kOther, static_cast<uint8_t>(c.value), static_cast<uint8_t>(c.act), 0);
        EXPECT_EQ(At(Strip(2), 178, 76), c.band) << c.value << " - " << c.act;
    }
    daimyouk_kankei& k = daimyouk_table[kPlayer].kankei[kOther];
    k.kind = KANKEI_FUSEN;
    k.marriage = 2;
    const struct {
        uint8_t value;
        const char* letter;
    } letters[] = {{201, "Ａ"}, {200, "Ｂ"}, {151, "Ｂ"}, {150, "Ｃ"}, {51, "Ｄ"}, {50, "Ｅ"}};
    for (const auto& l : letters) {
        // Both values are set alike, so the letters at 316 and 366 must agree: above 200 Ａ, 151 to
        // 200 Ｂ, 150 Ｃ, 51 Ｄ, 50 Ｅ.
        k.base_value = l.value;
        k.act_counter = l.value;
        const std::vector<kit::text> t = Strip(2);
        EXPECT_EQ(At(t, 316, 76), l.letter) << int{l.value};
        EXPECT_EQ(At(t, 366, 76), l.letter) << int{l.value};
        EXPECT_EQ(At(t, 106, 76), "不戦同盟");
        // Marriage 2 shows あり at 246, while kind KANKEI_FUSEN shows 不戦同盟 at 106.
        EXPECT_EQ(At(t, 246, 76), "あり");
    }
    // The player's own house: its name, and dashes.
    daimyouk_table[kPlayer].kankei[kPlayer].kind = KANKEI_JIBUN;
    Field(daimyouk_table[kPlayer].name, DAIMYOUK_NAME_LEN, "武田");
    Sentaku(kPlayer);
    const std::vector<kit::text> t = Strip(2);
    EXPECT_EQ(At(t, 26, 76), "武田");
    // The three wide fields get the spaced " － ", while the two letter fields get a bare "－".
    for (int x : {106, 178, 246})
        EXPECT_EQ(At(t, x, 76), " － ") << x;
    EXPECT_EQ(At(t, 316, 76), "－");
    EXPECT_EQ(At(t, 366, 76), "－");
}

// Centred names start half their width left of the centre at six pixels a byte: the 4-byte name
// centred on 40 starts at 40 - 12, and "------" centred on 712 at 712 - 18.
TEST_F(JouhouTest, TheGeneralStripCentresItsNamesAndDrawsOnlyTheirListedLengths) {
    busho& b = busho_table[11];
    b.soldiers = 1200;
    b.soldier_limit = 3000;
    // Guns of 12000 are drawn as 9999, the four-digit cap.
    b.guns = 12000;
    b.stipend = 450;
    b.experience = 321;
    b.serving_castle = -1;
    Sentaku(11);
    std::vector<kit::text> t = kit::Texts(Jouhou_BusyoSyousai_Draw);
    EXPECT_EQ(At(t, 40 - 12, 78), "躑躅");   // the castle where he is, 4 bytes
    EXPECT_EQ(At(t, 102 - 12, 78), "なし");  // no group
    EXPECT_EQ(At(t, 138, 78), " 1200/ 3000");
    EXPECT_EQ(At(t, 222, 78), "9999");
    EXPECT_EQ(At(t, 282 - 12, 78), "なし");
    EXPECT_EQ(At(t, 322, 78), "Ｂ");
    EXPECT_EQ(At(t, 352, 78), "    450");
    EXPECT_EQ(At(t, 436, 78), "なし");  // attached to nobody, centred on 448
    EXPECT_EQ(At(t, 524, 78), " 0");
    EXPECT_EQ(At(t, 588, 78), "  321");
    EXPECT_EQ(At(t, 662 - 12, 78), "躑躅");
    EXPECT_EQ(At(t, 712 - 18, 78), "------");
    EXPECT_EQ(At(t, 772 - 18, 78), "------");
    // A name of odd length is not drawn; the head of the player's house shows no stipend.
    Name(1, "A躑躅");
    // The head of the player's house gets dashes for stipend and loyalty grade, whatever his
    // figures.
    Sentaku(kHead);
    t = kit::Texts(Jouhou_BusyoSyousai_Draw);
    EXPECT_EQ(At(t, 352, 78), "-------");
    EXPECT_EQ(At(t, 322, 78), "－");
    Sentaku(11);
    t = kit::Texts(Jouhou_BusyoSyousai_Draw);
    // After the odd-length name is stored, no text anywhere in the strip may carry it.
    for (const kit::text& x : t)
        EXPECT_NE(x.bytes, "A躑躅");
    // A loyalty grade byte outside 0 to 5 shows the loyalty itself.
    b.grade_loyalty = 255;
    b.loyalty = 88;
    EXPECT_EQ(At(kit::Texts(Jouhou_BusyoSyousai_Draw), 322, 78), " 88");
}

TEST_F(JouhouTest, TheCastlePageShowsTrueFiguresOnlyForAnOwnCastle) {
    siro& s = siro_table[0];
    // For a castle of the player's house the page draws the fine soldier count 1234, not the
    // coarse 1000.
    s.heisuu_fine = 1234;
    s.heisuu_coarse = 1000;
    s.kokudaka = 45000;
    s.level = 5;
    s.max_level = 20;
    s.port_level = -1;
    s.provisions = 3210;
    s.town = 800;
    s.max_town = 1500;
    s.gun_production = 12;
    // A port level or mine of -1 is drawn as dashes, three and five wide.
    s.mine = -1;
    s.public_order = 60;
    s.harvest_rate = 70;
    s.separation_rate = 40;
    Field(daimyouk_table[kPlayer].name, DAIMYOUK_NAME_LEN, "武田");
    jikoku_list.pointed_castle = 0;
    std::vector<kit::text> t = kit::Texts(Itiran_SiroList_Draw);
    EXPECT_EQ(At(t, 16, 62),
              "支配大名家 城主　　　　　 農兵数  　石高  　城郭Lv  港Lv  　軍 船  安宅船　鉄甲船");
    EXPECT_EQ(At(t, 16, 76), "武田");
    EXPECT_EQ(At(t, 70, 76), "武田信玄");
    EXPECT_EQ(At(t, 146, 76), " 1234");
    EXPECT_EQ(At(t, 190, 76), "45000石");
    EXPECT_EQ(At(t, 238, 76), " 5/20");
    EXPECT_EQ(At(t, 280, 76), "---");
    EXPECT_EQ(At(t, 325, 76), "---");
    EXPECT_EQ(At(t, 405, 76), "---");
    EXPECT_EQ(At(t, 432, 76), "  3210");
    EXPECT_EQ(At(t, 478, 76), "  800/1500");
    EXPECT_EQ(At(t, 560, 76), " 12");
    EXPECT_EQ(At(t, 608, 76), "-----");
    EXPECT_EQ(At(t, 740, 76), " 40％");
    // Another house's castle: the coarse estimate, the stored provisions band, dashes.
    siro_table[2].heisuu_coarse = 900;
    siro_table[2].port_level = 30;
    siro_panel_hyourou = 1;
    jikoku_list.pointed_castle = 2;
    t = kit::Texts(Itiran_SiroList_Draw);
    EXPECT_EQ(At(t, 146, 76), "  900");
    EXPECT_EQ(At(t, 280, 76), " 30");
    EXPECT_EQ(At(t, 325, 76), "---");
    EXPECT_EQ(At(t, 446, 76), "中");
    EXPECT_EQ(At(t, 432, 76), "");
    for (int x : {560, 652, 692, 740})
        EXPECT_EQ(At(t, x, 76), "---") << x;
    // The general list of another house's castle: names and standings, no figures.
    siji_sagyou.busyo_list[0] = kOtherHead;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.busyo_top = 0;
    t = kit::Texts(Itiran_SiroList_Draw);
    EXPECT_EQ(At(t, 490, 118), "北条氏康");
    EXPECT_EQ(At(t, 608, 118), "当主");
    EXPECT_EQ(At(t, 656, 118), "--");
    EXPECT_EQ(At(t, 764, 118), "－");
    // A castle held by a group of no house, and by nobody.
    Fixture_General(31, -1);
    Fixture_Group(4, BUSHOG_GOUZOKU, -1, 31);
    Field(bushog_table[4].name, BUSHOG_NAME_LEN, "真田");
    // With no house, the holder's kind and name come from the group; the header's first 8 bytes
    // change with it.
    siro_table[2].house = -1;
    siro_table[2].group = 4;
    t = kit::Texts(Itiran_SiroList_Draw);
    EXPECT_EQ(At(t, 16, 62).substr(0, 8), "支配一族");
    EXPECT_EQ(At(t, 16, 76), "真田");
    siro_table[2].group = -1;
    // Held by nobody, the header reads 支配勢力 and holder and lord are dashes.
    siro_table[2].lord = -1;
    t = kit::Texts(Itiran_SiroList_Draw);
    EXPECT_EQ(At(t, 16, 62).substr(0, 8), "支配勢力");
    EXPECT_EQ(At(t, 16, 76), "－");
    EXPECT_EQ(At(t, 70, 76), "－");
}

TEST_F(JouhouTest, TheGeneralPageHidesAnotherHousesFigures) {
    // Castle 2 is another house's, so every figure on the general page is dashed regardless of the
    // general's own values.
    busho& b = busho_table[kOtherHead];
    b.guns = 12000;
    jikoku_list.pointed_castle = 2;
    std::vector<kit::text> t = kit::Texts([] { Itiran_BusyoList_Draw(kOtherHead); });
    EXPECT_EQ(At(t, 138, 77), "-----/-----");
    EXPECT_EQ(At(t, 222, 77), "----");
    EXPECT_EQ(At(t, 282 - 12, 77), "----");
    EXPECT_EQ(At(t, 322, 77), "－");
    EXPECT_EQ(At(t, 352, 77), "-------");
    EXPECT_EQ(At(t, 588, 77), " -----");
    busho_table[11].guns = 12000;
    // Castle 1 counts as the player's here, so the same fields show the capped guns and the grade.
    jikoku_list.pointed_castle = 1;
    t = kit::Texts([] { Itiran_BusyoList_Draw(11); });
    EXPECT_EQ(At(t, 222, 77), "9999");
    EXPECT_EQ(At(t, 322, 77), "Ｂ");
    EXPECT_EQ(kit::Blits([] { Itiran_BusyoList_Draw(11); }).front(),
              "blit surface0 0,92,800,126 -> back 0,60");
    // A general who does not age shows no standing in the castle's list, and no age.
    siji_sagyou.busyo_list[0] = 11;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.busyo_top = 0;
    // Fixed class 0 makes Busyo_Karei_Check return 0, and such a general gets dashes for standing
    // and age.
    busho_table[11].fixed_class = 0;
    t = kit::Texts([] { Itiran_BusyoList_Draw(11); });
    EXPECT_EQ(At(t, 608, 118), "----");
    EXPECT_EQ(At(t, 656, 118), "--");
    EXPECT_EQ(Busyo_Karei_Check(11), 0);
    // An illness value puts 負傷 in the standing column even for a general who does not age.
    busho_table[11].illness = 3;
    t = kit::Texts([] { Itiran_BusyoList_Draw(11); });
    EXPECT_EQ(At(t, 608, 118), "負傷");
}

}  // namespace
