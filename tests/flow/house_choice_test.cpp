// The new-game house choice on the demo world's first scenario: the marked provinces, the house
// rows, Yes and No, and the start of the game with the chosen house.
#include "flow/house_choice.h"

#include <optional>
#include <string>
#include <utility>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "flow/title_fixture.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_view.h"

namespace {

constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kBlack = 0x0000;
constexpr int kYesX = 755;
constexpr int kNoX = 785;
constexpr int kButtonY = 587;

int Count(uint16_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            n += plat::back_buffer().pixel(x, y) == colour;
    }
    return n;
}

class TitleDemoHouse : public TitleDemoTest {
protected:
    void SetUp() override {
        TitleDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Title_Scene_Start(), 1);
        Click(400, 300);  // the first scenario
        Frames_Until_Settled();
        ASSERT_EQ(sys_joutai.game_state, TAITORU_NEWGAME);
        ASSERT_EQ(sys_joutai.scene, SCENE_TAITORU);
        Clicks() = 0;
    }

    // A point of the province's piece that the map's hit test gives to it, away from the house
    // list; nothing when the piece has none.
    static std::optional<std::pair<int, int>> Point_Of(int kuni) {
        const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
        for (int y = r.y + MAP_VIEW_TOP; y <= r.y + MAP_VIEW_TOP + (r.bottom - r.top); ++y) {
            for (int x = r.x; x <= r.x + (r.right - r.left); ++x) {
                if (x >= 90 && x <= 430 && y >= 110 && y <= 360)
                    continue;
                mouse_joutai.x = static_cast<int16_t>(x);
                mouse_joutai.y = static_cast<int16_t>(y);
                if (Map_Kuni_HitTest() == kuni)
                    return std::make_pair(x, y);
            }
        }
        return std::nullopt;
    }

    // The houses 0 to 99 whose main castle lies in the province.
    static std::vector<int> Houses_In(int kuni) {
        std::vector<int> houses;
        const map_range range = kuni_siro_range[kuni];
        for (int h = 0; h < 100; ++h) {
            const int16_t c = daimyouk_table[h].main_castle;
            if (daimyouk_table[h].extinct != 1 && c >= range.first && c < range.end)
                houses.push_back(h);
        }
        return houses;
    }

    // The province of the main castle of the first house in play, and a point of it.
    int First_Kuni(std::pair<int, int>* at) {
        for (int h = 0; h < 100; ++h) {
            const int16_t c = daimyouk_table[h].main_castle;
            if (daimyouk_table[h].extinct == 1 || !Siro_Id_Valid(c))
                continue;
            const int kuni = siro_table[c].province;
            if (auto p = Point_Of(kuni)) {
                *at = *p;
                return kuni;
            }
        }
        return -1;
    }

    static int Row_Y(int k) { return 156 + 17 * k; }
};

TEST_F(TitleDemoHouse, OnlyProvincesWithAMainCastleOfAHouseInPlayAreOffered) {
    std::pair<int, int> at;
    const int kuni = First_Kuni(&at);
    ASSERT_GE(kuni, 0);
    const std::vector<int> houses = Houses_In(kuni);
    ASSERT_FALSE(houses.empty());
    EXPECT_EQ(Taitoru_Kuni_Hit(static_cast<int8_t>(kuni)), 1);
    // With its houses gone, or only the houses 100 and 101 there, the province is not offered.
    for (int h : houses)
        daimyouk_table[h].extinct = 1;
    daimyouk_table[100].main_castle = kuni_siro_range[kuni].first;
    daimyouk_table[101].main_castle = kuni_siro_range[kuni].first;
    daimyouk_table[100].extinct = 0;
    daimyouk_table[101].extinct = 0;
    EXPECT_EQ(Taitoru_Kuni_Hit(static_cast<int8_t>(kuni)), 0);
    Click(at.first, at.second);
    EXPECT_EQ(gamen_kirikae.choice_province, -1);
    EXPECT_EQ(Clicks(), 0);
    // Extinct 2 (ruined for a while) still offers it.
    daimyouk_table[houses[0]].extinct = 2;
    EXPECT_EQ(Taitoru_Kuni_Hit(static_cast<int8_t>(kuni)), 1);
    Click(at.first, at.second);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(gamen_kirikae.choice_province, kuni);
    ASSERT_EQ(gamen_kirikae.choice_count, 1);
    EXPECT_EQ(gamen_kirikae.choice_house[0], houses[0]);
    for (int8_t bad : {int8_t{-1}, int8_t{65}, int8_t{100}})
        EXPECT_EQ(Taitoru_Kuni_Hit(bad), 0);
}

TEST_F(TitleDemoHouse, ProvinceRowAndYesStartTheGame) {
    std::pair<int, int> at;
    const int kuni = First_Kuni(&at);
    ASSERT_GE(kuni, 0);
    // Yes does nothing before a house is chosen, before or after the province.
    Click(kYesX, kButtonY);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    Click(at.first, at.second);
    ASSERT_EQ(gamen_kirikae.choice_province, kuni);
    EXPECT_EQ(gamen_kirikae.choice_row, -1);
    Click(kYesX, kButtonY);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    Click(200, Row_Y(0));
    ASSERT_EQ(gamen_kirikae.choice_row, 0);
    const int8_t house = gamen_kirikae.choice_house[0];
    EXPECT_EQ(sys_joutai.player_house, house);
    EXPECT_EQ(sys_joutai.acting_house, house);
    const int seat_kuni = siro_table[daimyouk_table[house].main_castle].province;
    EXPECT_EQ(map_gamen.current_province, seat_kuni);
    // No never does anything.
    Click(kNoX, kButtonY);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    EXPECT_EQ(gamen_kirikae.choice_row, 0);
    // Pressed on Yes, the look shows; released there, the game starts.
    Move(kYesX, kButtonY);
    Press(kYesX, kButtonY);
    EXPECT_EQ(siji_sentaku.title_yes_look, 1);
    Release(kYesX, kButtonY);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_GAME_START);
    Frames_Until_Settled(400);
    EXPECT_EQ(sys_joutai.scene, SCENE_GAME);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
    EXPECT_EQ(sys_joutai.player_house, house);
    EXPECT_EQ(map_gamen.current_province, seat_kuni);
}

// Another province replaces the list and drops the chosen house.
TEST_F(TitleDemoHouse, AnotherProvinceDropsTheChoice) {
    std::pair<int, int> at;
    const int kuni = First_Kuni(&at);
    ASSERT_GE(kuni, 0);
    Click(at.first, at.second);
    Click(200, Row_Y(0));
    ASSERT_EQ(gamen_kirikae.choice_row, 0);
    for (int other = 0; other < KUNI_MAX; ++other) {
        if (other == kuni || Taitoru_Kuni_Hit(static_cast<int8_t>(other)) == 0)
            continue;
        const auto p = Point_Of(other);
        if (!p)
            continue;
        Click(p->first, p->second);
        EXPECT_EQ(gamen_kirikae.choice_province, other);
        EXPECT_EQ(gamen_kirikae.choice_row, -1);
        EXPECT_EQ(sys_joutai.player_house, -1);
        Click(kYesX, kButtonY);
        EXPECT_EQ(gamen_kirikae.pending, 0);
        return;
    }
    FAIL() << "no second province offered";
}

// More than eight houses: eight rows are drawn, and the row areas below them choose the further
// houses, which the prompt names. Houses 94 to 98 are listed in red.
TEST_F(TitleDemoHouse, ElevenHousesInOneProvince) {
    std::pair<int, int> at;
    const int kuni = First_Kuni(&at);
    ASSERT_GE(kuni, 0);
    const int16_t seat = kuni_siro_range[kuni].first;
    // Houses 90 to 100 have their main castle there; 100 is never listed.
    for (int h : Houses_In(kuni))
        daimyouk_table[h].extinct = 1;
    for (int h = 90; h <= 100; ++h) {
        daimyouk_table[h].extinct = 0;
        daimyouk_table[h].main_castle = seat;
        if (!Busho_Id_Valid(daimyouk_table[h].head))
            daimyouk_table[h].head = daimyouk_table[0].head;
    }
    Click(at.first, at.second);
    ASSERT_EQ(gamen_kirikae.choice_count, 10);
    EXPECT_EQ(gamen_kirikae.choice_house[9], 99);
    ASSERT_EQ(Taitoru_Daimyouk_Select(), 1);
    // Rows 0 to 3 are houses 90 to 93 (black), rows 4 to 7 houses 94 to 97 (red).
    for (int k = 0; k < 8; ++k) {
        const bool red = k >= 4;
        SCOPED_TRACE(k);
        EXPECT_GT(Count(red ? kRed : kBlack, 112, Row_Y(k) - 6, 400, Row_Y(k) + 9), 20);
        EXPECT_EQ(Count(red ? kBlack : kRed, 112, Row_Y(k) - 6, 400, Row_Y(k) + 9), 0);
    }
    // Nothing is drawn for rows 8 and 9: the picture is the one of a list of eight.
    const std::vector<uint16_t> ten(plat::back_buffer().row(280), plat::back_buffer().row(360));
    gamen_kirikae.choice_count = 8;
    ASSERT_EQ(Taitoru_Daimyouk_Select(), 1);
    EXPECT_EQ(std::vector<uint16_t>(plat::back_buffer().row(280), plat::back_buffer().row(360)), ten);
    gamen_kirikae.choice_count = 10;
    // A click in the row area of index 9, below the drawn rows, chooses house 99.
    Click(200, Row_Y(9));
    EXPECT_EQ(gamen_kirikae.choice_row, 9);
    EXPECT_EQ(sys_joutai.player_house, 99);
    // Where two rows meet, the later one takes the pixel.
    Click(200, 148 + 17);
    EXPECT_EQ(gamen_kirikae.choice_row, 1);
}

TEST_F(TitleDemoHouse, ProvincePointedAndAHouseChosen) {
    std::pair<int, int> at;
    const int kuni = First_Kuni(&at);
    ASSERT_GE(kuni, 0);
    Click(at.first, at.second);
    ASSERT_GE(gamen_kirikae.choice_count, 1);
    Click(200, Row_Y(0));
    ASSERT_EQ(gamen_kirikae.choice_row, 0);
    // A listed house without kokudaka shows 1万石.
    const int last = gamen_kirikae.choice_house[gamen_kirikae.choice_count - 1];
    daimyouk_table[last].kokudaka_shown = 0;
    Move(at.first, at.second);
    ASSERT_EQ(Taitoru_Daimyouk_Select(), 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "house_choice"));
}

}  // namespace
