// A field battle set up in code for the battle screen's tests: houses 1 (the player's) and 2 with a
// castle each joined by a road, their generals named, and the battle record as the deployment
// leaves it, side 0 the player's attackers. With the demo folder, the screen, its fonts and the
// battle screen's pictures are loaded for pictures drawn whole.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "battle/yasen_gamen.h"
#include "battle/yasen_gamen_draw.h"
#include "battle/yasen_gamen_rect.h"
#include "battle/yasen_step.h"
#include "battle_rules/yasen_senjou.h"
#include "core/gamen_work.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/golden.h"

// Every test starts from a world rebuilt by SetUp and a battle record filled by Kassen_Set(3, 3),
// so a test may change any field without undoing it; TearDown only resets the call tables.
class YasenWorld : public ::testing::Test {
protected:
    // House 1 is the player's and the attacker (kougeki_ke); house 2 defends castle 200, which is
    // the record's kassen_siro.
    static constexpr int8_t kJike = 1;
    static constexpr int8_t kTeki = 2;
    static constexpr int16_t kJikeSiro = 100;
    static constexpr int16_t kTekiSiro = 200;
    // The generals of side 0's units are 10 + unit, of side 1's 30 + unit.
    static constexpr int16_t kJikeBusyo = 10;
    static constexpr int16_t kTekiBusyo = 30;

    void SetUp() override {
        Fixture_World_Reset();
        Call_Tables_Reset();
        Fixture_Province(3, 100, 300);
        Fixture_House(kJike, kJikeBusyo, kJikeSiro);
        Fixture_House(kTeki, kTekiBusyo, kTekiSiro);
        Name(daimyouk_table[kJike].name, "織田");
        Name(daimyouk_table[kTeki].name, "今川");
        Fixture_Castle(kJikeSiro, 3, kJike, kJikeBusyo);
        Fixture_Castle(kTekiSiro, 3, kTeki, kTekiBusyo);
        Fixture_Link(kJikeSiro, kTekiSiro, 3);
        // The defender's first road gets the place name that the status bar shows as the
        // battlefield, as StatusBarTexts checks.
        Name(siro_table[kTekiSiro].rinsetu[0].place_name, "桶狭間");
        static constexpr const char* kSei[3] = {"柴田", "丹羽", "滝川"};
        static constexpr const char* kMei[3] = {"勝家", "長秀", "一益"};
        // There is one general per unit slot on each side, so any unit count up to
        // kKassenButaiCount has a named general; side 0's three names repeat, so units 0 and 3 are
        // both 柴田勝家.
        for (int i = 0; i < kKassenButaiCount; ++i) {
            busho& a = Fixture_General(static_cast<int16_t>(kJikeBusyo + i), kJike);
            Name(a.family_name, kSei[i % 3]);
            Name(a.given_name, kMei[i % 3]);
            a.guns = 300;
            a.grade_valour = 1;
            busho& b = Fixture_General(static_cast<int16_t>(kTekiBusyo + i), kTeki);
            Name(b.family_name, "岡部");
            Name(b.given_name, "元信");
            b.guns = 200;
            b.grade_valour = 2;
        }
        sys_joutai.player_house = kJike;
        sys_joutai.game_state = GAME_STATE_YASEN;
        sys_joutai.sub_state = 29;
        sys_joutai.meirei_bangou = 0;
        Kassen_Set(3, 3);
        siji_sentaku.button_held = -1;
        siji_sentaku.drag_flag = 0;
        siji_sagyou.yasen_sentaku = -1;
        // Every deployment spot starts empty as {-1, -1}; DrawingWritesNothing checks that drawing
        // leaves them so.
        for (haichi_ten_rec& t : haichi_ten)
            t = {-1, -1};
        Yasen_Step_Reset();
    }
    void TearDown() override { Call_Tables_Reset(); }

    template <size_t N>
    static void Name(char (&field)[N], const char* text) {
        // Zeroing the field first ends any shorter text; a text of N bytes or more is cut to its
        // first N bytes and keeps no terminating zero.
        std::memset(field, 0, N);
        std::memcpy(field, text, std::min(N, std::strlen(text)));
    }

    // The battle record with n0 and n1 units: side 0 in columns 8 and 9 of rows 1 up, side 1 in
    // columns 3 and 2, every unit seen, fresh, 1000 soldiers and 50 guns.
    static void Kassen_Set(int n0, int n1) {
        // Clearing the whole record, padding included, is what lets BattleDemoGamen::Bytes compare
        // records byte by byte.
        std::memset(&kassen, 0, sizeof kassen);
        // -1 in both pairs means there is no split unit on either side; OwnListGunsColumn sets
        // rinji_butai 1 and rinji_modori 0 to pair unit 1 with unit 0.
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
        kassen.kibo = 2;
        kassen.tikei = 0;
        kassen.tenkou = 1;
        kassen.turn = 3;
        kassen.saisyuu_turn = 15;
        kassen.kougeki_ke = kJike;
        kassen.bougyo_ke = kTeki;
        kassen.kougeki_group = -1;
        kassen.bougyo_group = -1;
        kassen.kassen_siro = kTekiSiro;
        kassen.sentaku_butai = 255;
        kassen.player_teban = 1;
        kassen.sente = 1;
        kassen.butai_kazu[0] = static_cast<uint8_t>(n0);
        kassen.butai_kazu[1] = static_cast<uint8_t>(n1);
        kassen.soudaisyou[0] = kJikeBusyo;
        kassen.soudaisyou[1] = kTekiBusyo;
        kassen.soudaisyou_butai[0] = 0;
        kassen.soudaisyou_butai[1] = 0;
        // The memset also cleared the record's buttons, so their places on the bar are set again
        // before any drawing.
        Yasen_BarButton_Iti_Set();
        for (int side = 0; side < 2; ++side) {
            const int n = side == 0 ? n0 : n1;
            for (int u = 0; u < n; ++u) {
                kassen_butai& b = kassen.side[side].butai[u];
                b.busyo = static_cast<int16_t>((side == 0 ? kJikeBusyo : kTekiBusyo) + u);
                b.heisuu_kaisi = b.heisuu = 1000;
                b.teppou = 50;
                b.siki = 80;
                b.hirou = 10;
                b.field_turns = 5;
                b.butai_33 = 1;
                b.mokuteki_siro = kTekiSiro;
                b.moto_siro = kJikeSiro;
                // Five units fill each column: side 0 fills column 8 then 9, and side 1 fills
                // column 3 then 2. For example, unit 7 goes to row 3, column 9 on side 0 and to
                // row 3, column 2 on side 1.
                const int row = 1 + u % 5;
                const int column = side == 0 ? 8 + u / 5 : 3 - u / 5;
                Place(side, u, static_cast<uint8_t>(row), static_cast<uint8_t>(column));
            }
        }
    }
    // Stores the row in map_x, the column in map_y, and that cell's screen place for the record's
    // current size class. Units must therefore be placed again after kassen.kibo changes, as the
    // golden tests do.
    static void Place(int side, int u, uint8_t row, uint8_t column) {
        kassen_butai& b = kassen.side[side].butai[u];
        b.map_x = row;
        b.map_y = column;
        b.gamen_x = Yasen_Masu_Iti_Get(static_cast<int8_t>(kassen.kibo), row, column, 0);
        b.gamen_y = Yasen_Masu_Iti_Get(static_cast<int8_t>(kassen.kibo), row, column, 1);
    }
    static void Mouse(int16_t x, int16_t y) {
        mouse_joutai.x = x;
        mouse_joutai.y = y;
    }
};

// The same battle drawn on the headless screen with the demo world's pictures.
class BattleDemoGamenBase : public YasenWorld {
protected:
    // Skips before touching anything when the demo folder is missing. The data root is set before
    // the world is built and the pictures are loaded, and the map read last uses the record
    // Kassen_Set leaves: size class 2, terrain 0, weather 1.
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        YasenWorld::SetUp();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        ASSERT_EQ(Gamen_Bmp_Load(kYasenKitSurface, "kfz\\kit_01d.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kYasenSpriteSurface, "kfz\\general.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kYasenPartsSurface, "Battlemap\\oka_parts_all.bmp"), 1);
        Map_Load();
    }
    void TearDown() override {
        YasenWorld::TearDown();
        Gamen_WorkSurface_Release();
        plat::headless::reset();
    }
    // The battle map of the record's size class, terrain and weather.
    static std::string Map_Load() {
        // Returns an empty string and loads nothing when no map name is given for the record's
        // size class, terrain, weather, fog and snow. A failed load is a test failure, but the
        // name is still returned for the caller to compare.
        char name[kYasenMapMeiLen];
        if (!Yasen_MapMei_Get(kassen.kibo, kassen.tikei, kassen.tenkou, kassen.kiri, kassen.sekisetu, name))
            return "";
        EXPECT_EQ(Gamen_Bmp_Load(kYasenMapSurface, name), 1) << name;
        return name;
    }
    // Fills with 0, the value that SelectedUnitFramedOrHidden takes as nothing drawn.
    static void Clear() { plat::back_buffer().fill(0); }
    // Copies the whole 800 by 600 screen, so a picture can be kept while the buffer is cleared and
    // redrawn.
    static std::unique_ptr<plat::Surface> Shot() {
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
};
