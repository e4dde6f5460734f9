// The diplomacy screen's tests on a small world built in code (the house-diplomacy world of the
// rules tests, with its group): the headless back-end with a display and the interface fonts, the
// real menu selection, the mouse entries the window procedure calls, and the dialog layer of the
// diplomacy frame on the virtual clock. The seam table records the list codes requested and the
// executors called (passing the calls on to the real rules); the map's hit tests answer the
// province or castle a test clicks; the texts drawn are read from the back-end's call log.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cmdscreen/siji_menu.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/bakufu.h"
#include "commands/gaikou_dantai_world.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/gouzoku.h"
#include "commands/gouzoku_kouka.h"
#include "commands/jiin.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/gaikou_timer.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "flow/mouse_dispatch.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/text.h"
#include "platform/window.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_gamen.h"
#include "support/platform_fixture.h"

// One call through the seam table: the builder's kind letter and list code, or an executor.
struct gaikou_call {
    char what;  // 'd' houses, 'g' groups, 't' outside vassals, 'j' temple, 'c' court, 'b' shogunate,
                // 'D' 'G' 'T' 'J' 'C' 'B' their executors, 'w' the peace answer, 'k' a proposer's
                // weighing, 'm' a menu setter, 's' the cost
    int code;
    bool operator==(const gaikou_call&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const gaikou_call& c) {
    return os << c.what << c.code;
}

class GaikouDialogTest : public ::testing::Test {
public:
    // The calls made through the seam since the last Calls_Take.
    static std::vector<gaikou_call>& Calls() {
        static std::vector<gaikou_call> calls;
        return calls;
    }
    // What the map's hit tests find under the pointer.
    static uint8_t& Kuni_Hit() {
        static uint8_t kuni = 255;
        return kuni;
    }
    static int16_t& Siro_Hit() {
        static int16_t castle = -1;
        return castle;
    }
    // 1 when a general takes orders (the test of the armaments screens).
    static int& Sirei() {
        static int sirei = 1;
        return sirei;
    }

protected:
    void SetUp() override {
        plat::headless::reset();
        plat::set_data_root(folder_.path());
        Dantai_World();
        // A of rank 3 may approach every house in play.
        daimyouk_table[kA].rank = RANK_SYUGO;
        Names_Set();
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_GAIKOU;
        sys_joutai.partner_house = -1;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.turn_hold = 0;
        siji_sentaku.dialog_open = 0;
        siji_sentaku.button_held = -1;
        siji_sentaku.pressed_button = -1;
        siji_sentaku.button_code = -1;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        gamen_desktop_bpp = 16;
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        Seam_Install();
    }
    void TearDown() override {
        gaikou_calls = gaikou_calls_start;
        for (uint32_t& font : sys_joutai.font) {
            plat::delete_font(font);
            font = 0;
        }
        plat::delete_font(tate_font);
        tate_font = 0;
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        Table_Registry_ResetAll();
    }

public:
    // Names for the houses, generals, group, provinces and castles the lines show.
    template <size_t N>
    static void Name(char (&field)[N], const char* name) {
        std::memset(field, 0, N);
        std::memcpy(field, name, std::min(N, std::strlen(name)));
    }
    static void Names_Set() {
        Name(daimyouk_table[kA].name, "織田");
        Name(daimyouk_table[kB].name, "今川");
        Name(daimyouk_table[3].name, "北条");
        Name(daimyouk_table[DAIMYOUK_SYOUGUN].name, "足利");
        Name(daimyouk_table[DAIMYOUK_JISYA].name, "本願寺");
        Name(busho_table[Head_Of(kA)].family_name, "織田");
        Name(busho_table[Head_Of(kA)].given_name, "信長");
        Name(busho_table[kEnvoy].family_name, "柴田");
        Name(busho_table[kEnvoy].given_name, "勝家");
        Name(busho_table[Head_Of(kB)].family_name, "今川");
        Name(busho_table[Head_Of(kB)].given_name, "義元");
        Name(busho_table[Head_Of(DAIMYOUK_SYOUGUN)].family_name, "足利");
        Name(busho_table[Head_Of(DAIMYOUK_SYOUGUN)].given_name, "義輝");
        Name(bushog_table[kG].name, "雑賀");
        Name(kuni_table[Province_Of(kA)].name, "尾張");
        Name(kuni_table[Province_Of(kB)].name, "駿河");
        Name(siro_table[Castle_Of(kA)].name, "清洲");
        Name(siro_table[Castle_Of(kB)].name, "駿府");
    }

    static void Seam_Install() {
        gaikou_calls = gaikou_calls_start;
        Calls().clear();
        Kuni_Hit() = 255;
        Siro_Hit() = -1;
        Sirei() = 1;
        gaikou_calls.gaikou_daimyouklist_make = [](int code) {
            Calls().push_back({'d', code});
            Gaikou_DaimyoukList_Make(code);
        };
        gaikou_calls.gaikou_gouzokulist_make = [](int code) {
            Calls().push_back({'g', code});
            Gaikou_GouzokuList_Make(code);
        };
        gaikou_calls.gaikou_tozamalist_make = [](int code) {
            Calls().push_back({'t', code});
            Gaikou_TozamaList_Make(code);
        };
        gaikou_calls.gaikou_jiinlist_make = [](int code) {
            Calls().push_back({'j', code});
            Gaikou_JiinList_Make(code);
        };
        gaikou_calls.gaikou_tyouteilist_make = [](int code) {
            Calls().push_back({'c', code});
            Gaikou_TyouteiList_Make(code);
        };
        gaikou_calls.gaikou_bakufulist_make = [](int code) {
            Calls().push_back({'b', code});
            Gaikou_BakufuList_Make(code);
        };
        gaikou_calls.gaikou_daimyouk_exec = [] {
            Calls().push_back({'D', 0});
            Gaikou_Daimyouk_Exec();
        };
        gaikou_calls.gaikou_gouzoku_exec = [] {
            Calls().push_back({'G', 0});
            Gaikou_Gouzoku_Exec();
        };
        gaikou_calls.gaikou_tozama_exec = [] {
            Calls().push_back({'T', 0});
            Gaikou_Tozama_Exec();
        };
        gaikou_calls.gaikou_jiin_exec = [] {
            Calls().push_back({'J', 0});
            Gaikou_Jiin_Exec();
        };
        gaikou_calls.gaikou_tyoutei_exec = [] {
            Calls().push_back({'C', 0});
            Gaikou_Tyoutei_Exec();
        };
        gaikou_calls.gaikou_bakufu_exec = [] {
            Calls().push_back({'B', 0});
            Gaikou_Bakufu_Exec();
        };
        gaikou_calls.gaikou_daimyoukmenu_set = [] { Calls().push_back({'m', 1}); };
        gaikou_calls.gaikou_gouzokumenu_set = [] { Calls().push_back({'m', 35}); };
        gaikou_calls.gaikou_tozamamenu_set = [] { Calls().push_back({'m', 39}); };
        gaikou_calls.gaikou_jiinmenu_set = [] { Calls().push_back({'m', 42}); };
        gaikou_calls.gaikou_tyouteimenu_set = [] { Calls().push_back({'m', 47}); };
        gaikou_calls.gaikou_bakufumenu_set = [] { Calls().push_back({'m', 51}); };
        gaikou_calls.siji_cost_keisan = [] {
            Calls().push_back({'s', 0});
            Siji_Cost_Keisan();
        };
        gaikou_calls.map_kuni_hittest = [] { return Kuni_Hit(); };
        gaikou_calls.map_siro_hittest = [](int, int, int) { return Siro_Hit(); };
        gaikou_calls.busyo_sirei_kanou = [](int16_t) { return static_cast<uint8_t>(Sirei()); };
    }

    static std::vector<gaikou_call> Calls_Take() {
        std::vector<gaikou_call> out = Calls();
        Calls().clear();
        return out;
    }
    // The list codes requested since the last take, leaving the other calls.
    static std::vector<int> Codes_Take() {
        std::vector<int> codes;
        for (const gaikou_call& c : Calls_Take()) {
            if (c.what >= 'a' && c.what <= 'z' && c.what != 'w' && c.what != 'k' && c.what != 'm' &&
                c.what != 's')
                codes.push_back(c.code);
        }
        return codes;
    }
    static int Count(char what) {
        int n = 0;
        for (const gaikou_call& c : Calls()) {
            if (c.what == what)
                ++n;
        }
        return n;
    }

    // The command chosen from its menu as the menu selection chooses it.
    static void Open(int8_t group, int8_t item) {
        siji_sentaku.menu_opening = 0;
        siji_sentaku.item_count = 0;
        Siji_Menu_Select(group, item);
    }
    // The command of the number, from the menu entry that offers it.
    static void Open_Command(int number) {
        if (number >= 1 && number <= 34) {
            Gaikou_DaimyoukMenu_Set();
            Open(0, static_cast<int8_t>(number == 28 ? 36 : number + 8));
        } else if (number <= 38) {
            Open(1, static_cast<int8_t>(number - 35));
        } else if (number <= 41) {
            Open(2, static_cast<int8_t>(number - 39));
        } else if (number <= 46) {
            Open(3, static_cast<int8_t>(number - 42));
        } else if (number <= 50) {
            Open(4, static_cast<int8_t>(number - 47));
        } else {
            Open(5, static_cast<int8_t>(number - 51));
        }
    }

    static uint32_t Pos(int x, int y) {
        return (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
    }
    static void Press(int x, int y) { Mouse_LButtonDown(Pos(x, y)); }
    static void Drag(int x, int y) { Mouse_Move(Pos(x, y)); }
    static void Release(int x, int y) { Mouse_LButtonUp(Pos(x, y)); }
    static void Click(int x, int y) {
        mouse_joutai.x = static_cast<int16_t>(x);
        mouse_joutai.y = static_cast<int16_t>(y);
        Press(x, y);
        Release(x, y);
    }
    static void Right_Click() { Mouse_RButtonDown(); }

    // The map's clicks: the hit tests find the province or castle under the pointer.
    static constexpr int kMapX = 240;
    static constexpr int kMapY = 300;
    static void Click_Kuni(int8_t province) {
        Kuni_Hit() = static_cast<uint8_t>(province);
        Click(kMapX, kMapY);
        Kuni_Hit() = 255;
    }
    static void Click_Siro(int16_t castle) {
        Siro_Hit() = castle;
        Click(kMapX, kMapY);
        Siro_Hit() = -1;
    }
    // Row r of the right-hand list, at its middle.
    static constexpr int kRowX = 600;
    static int Row_Y(int r) { return 125 + 16 * r; }
    static void Click_Row(int r) { Click(kRowX, Row_Y(r)); }
    // The bottom bar's Yes and No.
    static constexpr int kYesX = 755;
    static constexpr int kNoX = 785;
    static constexpr int kButtonY = 587;
    static void Click_Yes() { Click(kYesX, kButtonY); }
    static void Click_No() { Click(kNoX, kButtonY); }

    // One frame of the diplomacy phase's dialog layer, then the frame's 32 ms.
    static void Frame() {
        Gaikou_Gamen_Draw();
        plat::headless::advance_ms(32);
    }
    static void Wait_Ms(uint32_t ms) { plat::headless::advance_ms(ms); }

    // The texts the next drawing writes: "x,y r,g,b font text" (text in UTF-8).
    struct drawn_text {
        int x;
        int y;
        int r;
        int g;
        int b;
        int font;  // the interface font 0 to 5, -1 another
        std::string text;
    };
    template <typename Draw>
    static std::vector<drawn_text> Texts(Draw draw) {
        plat::headless::clear_call_log();
        plat::headless::log_texts(true);
        draw();
        plat::headless::log_texts(false);
        std::vector<drawn_text> out;
        for (const std::string& line : plat::headless::call_log()) {
            unsigned font = 0;
            drawn_text t{};
            int used = 0;
            // The text follows the colour after one blank, its own blanks kept.
            if (std::sscanf(line.c_str(), "text %u %d,%d %d,%d,%d%n", &font, &t.x, &t.y, &t.r, &t.g, &t.b,
                            &used) < 6 ||
                used == 0 || static_cast<size_t>(used) >= line.size())
                continue;
            ++used;
            t.font = -1;
            for (int f = 0; f < kUiFontCount; ++f) {
                if (sys_joutai.font[f] == font)
                    t.font = f;
            }
            t.text = line.substr(static_cast<size_t>(used));
            out.push_back(t);
        }
        return out;
    }
    // The prompt line drawn (at (8, 580)), "" none; the text in UTF-8.
    static std::string Prompt(const std::vector<drawn_text>& texts) {
        for (const drawn_text& t : texts) {
            if (t.x == 8 && t.y == 580)
                return t.text;
        }
        return "";
    }
    static std::string Utf8(const char* cp932) { return plat::cp932_to_utf8(cp932); }

    plat_test::TempFolder folder_;
};
