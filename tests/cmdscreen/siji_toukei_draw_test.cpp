// The figures of the top bar: the shown province and the player's house.
#include "cmdscreen/siji_toukei_draw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "siji_draw_fixture.h"
#include "support/hook_expect.h"

namespace {

constexpr int16_t kHead = 100;
constexpr int16_t kMainCastle = 20;
constexpr int8_t kMainProvince = 3;
constexpr int8_t kRuler = 4;

// Formats one long with a printf format into a 64-byte buffer, which is how every expected figure
// is built.
std::string Format(const char* format, long v) {
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

class SijiDemoToukei : public SijiDrawTest {
protected:
    // The player's house gets head 100, main castle 20 in province 3 and the figures below, and
    // house 4 is the ruler named in the province line. kuni_jouhou is zeroed before it is filled,
    // so no field keeps a value from another test.
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        Fixture_Province(kMainProvince, kMainCastle, kMainCastle + 1);
        daimyouk& d = Fixture_House(kPlayer, kHead, kMainCastle);
        Fixture_Castle(kMainCastle, kMainProvince, kPlayer);
        Fixture_General(kHead, kPlayer);
        Fixture_House(kRuler, -1, -1);
        // Each name is copied with its NUL padding to the field's full width.
        std::memcpy(busho_table[kHead].family_name, "織田\0\0\0\0", 8);
        std::memcpy(busho_table[kHead].given_name, "信長\0\0\0\0", 8);
        std::memcpy(daimyouk_table[kRuler].name, "今川\0\0\0\0\0\0", 10);
        std::memcpy(kuni_table[kMainProvince].name, "尾張\0\0", 6);
        std::memcpy(kuni_table[5].name, "美濃\0\0", 6);
        d.rank = 4;
        d.money = 12345;
        d.standing = 7;
        d.kokudaka_shown = 57;
        d.keikaku.command_points = 42;
        kuni_jouhou = {};
        kuni_jouhou.kokudaka = 570000;
        kuni_jouhou.dominant_house = kRuler;
        kuni_jouhou.town = 1234;
        kuni_jouhou.share = 40;
        kuni_jouhou.support = 55;
        kuni_jouhou.castles = 3;
        kuni_jouhou.generals = 12;
        kuni_jouhou.soldiers = 4500;
        kuni_jouhou.other_generals = 9;
        kuni_jouhou.revenue = 80000;
        kuni_jouhou.provinces = 2;
        kuni_jouhou.house_soldiers = 9000;
        kuni_jouhou.house_generals = 30;
        // The whole-country view keeps the province name out of the line;
        // ProvinceNameOnlyOnAProvinceMap switches the view.
        map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    }
    // The house part as documented, for the record as it stands.
    static std::vector<siji_op> Bar(const char* rank, const std::string& kokudaka, long soldiers = -1) {
        const daimyouk& d = daimyouk_table[kPlayer];
        // A negative soldiers argument takes the figure from kuni_jouhou; a test passes it only
        // when the drawn value is clamped.
        if (soldiers < 0)
            soldiers = kuni_jouhou.house_soldiers;
        return {Text(Format("%3ld", d.keikaku.command_points), 546, 6, 2),
                Text(Format("%8ld", d.money), 624, 6, 2),
                Text("織田信長", 8, 42, 2),
                Text(rank, 100, 42, 2),
                Text(Format("%2ld", d.standing), 166, 42, 2),
                Text(Format("%2ld", kuni_jouhou.provinces), 196, 42, 2),
                Text(Format("%4ld", kuni_jouhou.house_generals), 220, 42, 2),
                Text(Format("%6ld", soldiers), 252, 42, 2),
                Text(kokudaka, 300, 42, 2)};
    }
    // The province part as documented; `name` and `ruler` empty leave those texts out.
    static std::vector<siji_op> Toukei(const std::string& name, const std::string& ruler, int ruler_x,
                                       const std::string& town, int town_x, long soldiers = -1) {
        if (soldiers < 0)
            soldiers = kuni_jouhou.soldiers;
        // The name, ruler and town texts are left out when empty, so the nothing-drawn case can
        // drop all three.
        std::vector<siji_op> ops;
        if (!name.empty())
            ops.push_back(Text(name, 468, 6, 2));
        ops.push_back(Text(Format("%7ld", kuni_jouhou.revenue), 354, 42, 2));
        if (!ruler.empty())
            ops.push_back(Text(ruler, ruler_x, 42, 2));
        ops.push_back(Text(Format("%3ld", kuni_jouhou.share) + "％", 484, 42, 2));
        // Kokudaka is shown in units of 10000: 570000 gives "  57" followed by 万石.
        ops.push_back(Text(Format("%4ld", kuni_jouhou.kokudaka / 10000) + "万石", 530, 42, 2));
        if (!town.empty())
            ops.push_back(Text(town, town_x, 42, 2));
        ops.push_back(Text(Format("%3ld", kuni_jouhou.support), 624, 42, 2));
        ops.push_back(Text(Format("%2ld", kuni_jouhou.castles), 656, 42, 2));
        ops.push_back(Text(Format("%4ld", kuni_jouhou.generals), 684, 42, 2));
        ops.push_back(Text(Format("%6ld", soldiers), 722, 42, 2));
        ops.push_back(Text(Format("%4ld", kuni_jouhou.other_generals), 768, 42, 2));
        return ops;
    }
};

TEST_F(SijiDemoToukei, HouseBarByRankKokudakaAndSoldiers) {
    // Rank 4 draws 戦国大名, and kokudaka_shown 57 gives "  57万石".
    EXPECT_TRUE(Draws(Siji_DaimyoukBar_Draw, Bar("戦国大名", "  57万石")));
    // Rank 9 is past the seven names and draws the error text. kokudaka_shown 0 is drawn as 1. A
    // soldier count of 1234567 is drawn as 999999 and stored back as 999999.
    daimyouk_table[kPlayer].rank = 9;
    daimyouk_table[kPlayer].kokudaka_shown = 0;
    kuni_jouhou.house_soldiers = 1234567;
    EXPECT_TRUE(Draws(Siji_DaimyoukBar_Draw, Bar(" エラー ", "   1万石", 999999)));
    EXPECT_EQ(kuni_jouhou.house_soldiers, 999999);
    const char* ranks[] = {"  地頭  ", "  国人  ", " 守護代 ", "  守護  ",
                           "戦国大名", "  覇者  ", " 天下人 "};
    // kokudaka_shown is still 0 here, hence 1万石 for every rank.
    for (uint8_t r = 0; r < 7; ++r) {
        daimyouk_table[kPlayer].rank = r;
        EXPECT_TRUE(Draws(Siji_DaimyoukBar_Draw, Bar(ranks[r], "   1万石"))) << int{r};
    }
    // A bad player's house draws nothing, and is reported.
    Expect_Hook("Siji_DaimyoukBar_Draw");
    sys_joutai.player_house = -1;
    EXPECT_TRUE(Draws(Siji_DaimyoukBar_Draw, {}));
}

TEST_F(SijiDemoToukei, ProvinceLineByRulerTownAndSoldiers) {
    // With ruler 4, the line shows its name with 家 at 426 and the four-figure town at 592.
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("", "今川家", 444 - 18, "1234", 604 - 12)));
    // With no dominant house, the ruler text becomes 勢力混在 at 420 and town 99999 moves 3 left to
    // 589. Soldiers of 1000000 are drawn and stored as 999999.
    kuni_jouhou.dominant_house = -1;
    kuni_jouhou.town = 99999;
    kuni_jouhou.soldiers = 1000000;
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("", "勢力混在", 420, "99999", 589, 999999)));
    EXPECT_EQ(kuni_jouhou.soldiers, 999999);
    // A ruling house of nine bytes (odd with 家) and a six-figure castle town are not drawn.
    kuni_jouhou.dominant_house = kRuler;
    std::memcpy(daimyouk_table[kRuler].name, "今川義元a\0", 10);
    kuni_jouhou.town = 100000;
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("", "", 0, "", 0)));
}

TEST_F(SijiDemoToukei, ProvinceNameOnlyOnAProvinceMap) {
    kuni_jouhou.dominant_house = -1;
    // On the whole-country map 70 is left alone. On the province map it is replaced by the house's
    // main province 3, whose name is drawn, while a later 5 is kept.
    map_gamen.current_province = 70;
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("", "勢力混在", 420, "1234", 592)));
    EXPECT_EQ(map_gamen.current_province, 70) << "the whole-country map leaves it";
    map_gamen.view_kind = MAP_VIEW_KUNI;
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("尾張", "勢力混在", 420, "1234", 592)));
    EXPECT_EQ(map_gamen.current_province, kMainProvince);
    map_gamen.current_province = 5;
    EXPECT_TRUE(Draws(Siji_KuniToukei_Draw, Toukei("美濃", "勢力混在", 420, "1234", 592)));
}

TEST_F(SijiDemoToukei, CpAndMoneyOneLineLower) {
    // Here CP and money sit at y 8, against y 6 on the house bar, with CP at 550 instead of 546.
    EXPECT_TRUE(Draws(Siji_CpSikin_Draw, {Text(" 42", 550, 8, 2), Text("   12345", 624, 8, 2)}));
}

// Figures are right-aligned in their width as printf's "%Nd" does: a minus sign before the
// digits, and a figure wider than its field written whole.
TEST_F(SijiDemoToukei, FiguresKeepTheirFieldsForSignsAndWideValues) {
    // A figure wider than the 8-wide money field, such as -12345678 or INT32_MIN, is written in
    // full with nothing cut off.
    const struct {
        int32_t money;
        const char* shown;
    } cases[] = {{0, "       0"},          {-500, "    -500"},         {-12345678, "-12345678"},
                 {123456789, "123456789"}, {INT32_MIN, "-2147483648"}, {INT32_MAX, "2147483647"}};
    for (const auto& c : cases) {
        daimyouk_table[kPlayer].money = c.money;
        // CP stays " 42" in every case; only the money text changes.
        EXPECT_TRUE(Draws(Siji_CpSikin_Draw, {Text(" 42", 550, 8, 2), Text(c.shown, 624, 8, 2)})) << c.money;
    }
}

}  // namespace
