// The whole command screen: its calls and parts on a world built in code, golden pictures of
// whole screens of the demo world, and every house of the demo scenarios drawn in every state
// that shows the screen.
#include "cmdscreen/siji_gamen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cmdscreen/event_gazou.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/kousin_gamen.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_menu_panel.h"
#include "cmdscreen/siji_sikou.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/kousin_jiken_joutai.h"
#include "core/kuni_jouhou.h"
#include "core/kuni_map.h"
#include "core/kuni_types.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/gazou_set.h"
#include "gfx/gamen_kept.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "shell/service_calls.h"
#include "siji_draw_fixture.h"
#include "update/kousin_daimyouk.h"
#include "update/kousin_mes.h"

namespace {

// What the screen called through its call list, in order.
std::vector<std::string> calls;

class SijiDemoGamen : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        calls.clear();
        siji_calls.itiran_sirolist_draw = [] { calls.push_back("castle page"); };
        siji_calls.itiran_busyolist_draw = [](int16_t g) {
            calls.push_back("general page " + std::to_string(g));
        };
        siji_calls.kuni_jouhou_keisan = [] {
            calls.push_back("statistics");
            // The line drawn after the recomputation holds the soldiers to 999,999.
            kuni_jouhou.soldiers = 5000000;
            return 1;
        };
        siji_calls.teban_jike_mikoudou = [] {
            calls.push_back("bottom bar");
            return 0;
        };
        siji_calls.map_jikokuhighlight_draw = [] { calls.push_back("highlights"); };
        siji_calls.map_kunimark_mode_draw = [](int mode) {
            calls.push_back("province marks " + std::to_string(mode));
        };
        siji_calls.map_siromark_mode_draw = [](int mode) {
            calls.push_back("castle marks " + std::to_string(mode));
        };
        sys_joutai.game_state = GAME_STATE_NAISEI;
        jikoku_list.pointed_castle = -1;
        map_gamen.view_kind = MAP_VIEW_ZENKOKU;
        siji_sentaku.open_menu = -1;
        // The player's house has its head, as a house in play does: the house bar names him.
        Fixture_General(kPlayerHead, kPlayer, BUSHOG_NONE, MIBUN_TOUSYU);
        daimyouk_table[kPlayer].head = kPlayerHead;
    }
    static constexpr int16_t kPlayerHead = 100;
};

// The panel shows beside a province map (the whole-country map covers its place).
TEST_F(SijiDemoGamen, RightPanelOnlyWithItsCastle) {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    map_gamen.current_province = 2;
    Map_ViewGenten_Set(2);
    wheel_joutai.pending = 1;
    wheel_joutai.step = 3;
    siji_sagyou.busyo_kazu = 40;
    siji_sagyou.busyo_top = 0;
    Clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"bottom bar"}));
    EXPECT_EQ(wheel_joutai.pending, 1) << "the wheel waits for the layer drawn over the screen";
    EXPECT_TRUE(Blank({480, 92, 800, 572}));
    EXPECT_EQ(siji_sagyou.busyo_top, 0);

    jikoku_list.pointed_castle = 5;
    jikoku_list.page = 0;
    calls.clear();
    Clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"castle page", "bottom bar"}));
    EXPECT_EQ(wheel_joutai.pending, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 3) << "the wheel turned list kind 0";
    EXPECT_TRUE(Shows(480, 100, {480, 160, 776, 172})) << "the frame of kind 2";

    jikoku_list.page = 1;
    jikoku_list.pointed_general = 77;
    calls.clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"general page 77", "bottom bar"}));
}

TEST_F(SijiDemoGamen, MarksAndRecomputedStatisticsWhileADialogIsOpenOnAProvinceMap) {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    map_gamen.current_province = 2;
    Map_ViewGenten_Set(2);
    siji_sentaku.dialog_open = 1;
    sys_joutai.meirei_bangou = 4;
    siji_sentaku.meirei_bangou_jikkou = 4;
    gamen_flag.kuni_mark = 1;
    gamen_flag.kuni_mark_mode = 2;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = 3;
    gamen_flag.siro_mark_hold = 0;
    Siji_Gamen_Draw();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"province marks 2", "castle marks 3", "bottom bar", "statistics"}));
    EXPECT_EQ(kuni_jouhou.soldiers, 999999) << "the line drawn again after the statistics";
    // The skip flag keeps the castle marks away for one frame and is cleared.
    gamen_flag.siro_mark_hold = 1;
    calls.clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"province marks 2", "bottom bar", "statistics"}));
    EXPECT_EQ(gamen_flag.siro_mark_hold, 0);
    // No dialog: only the castle label (nothing under the pointer here), no statistics.
    siji_sentaku.dialog_open = 0;
    calls.clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"bottom bar"}));
    // The whole-country map draws no castle marks, whatever the flags.
    siji_sentaku.dialog_open = 1;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    calls.clear();
    Siji_Gamen_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"highlights", "bottom bar"}));
}

// The province view's wall and scaled map are drawn from a kept composition: every frame shows
// what drawing the wall and scaling the map afresh shows, with nothing changed, after the wall or
// the map changed, the map's part moved, something drawn over the view between frames or in the
// frame before the map, and a new game's pictures.
TEST_F(SijiDemoGamen, TheKeptProvinceViewShowsWhatAFreshDrawShows) {
    constexpr int kWall = 7;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    map_gamen.current_province = 2;
    Map_ViewGenten_Set(2);
    // Pictures whose every row and column band differs, so that a misplaced copy shows.
    auto paint = [](int surface, uint16_t base) {
        plat::Surface& s = *gamen_surface[surface];
        for (int y = 0; y < s.height(); y += 4)
            s.fill_rect({0, y, s.width(), y + 4}, static_cast<uint16_t>(base + y * 3));
        for (int x = 0; x < s.width(); x += 40)
            s.fill_rect({x, 0, x + 8, s.height()}, static_cast<uint16_t>(base + x * 5 + 1));
    };
    paint(kWall, 0x1000);
    paint(MAP_VIEW_SURFACE, 0x4000);
    // The castle page, drawn before the map, drawing into the map's box.
    siji_calls.itiran_sirolist_draw = [] { plat::back_buffer().fill_rect({100, 300, 200, 340}, 0xFFFF); };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing changed", [] {}},
        {"the wall changed",
         [&] {
             gamen_surface[kWall]->fill_rect({0, 200, 800, 210}, 0x07E0);
         }},
        {"the map changed",
         [&] {
             gamen_surface[MAP_VIEW_SURFACE]->fill_rect({10, 10, 60, 20}, 0xF800);
         }},
        {"the map's part moved", [] { map_gamen.source.left += 8, map_gamen.source.right += 8; }},
        {"drawn over between frames",
         [] {
             plat::back_buffer().fill_rect({400, 100, 700, 500}, 0x001F);
         }},
        {"drawn over before the map",
         [&] {
             jikoku_list.pointed_castle = 5;
             jikoku_list.page = 0;
         }},
        {"a new game's pictures",
         [&] {
             jikoku_list.pointed_castle = -1;
             Gamen_WorkSurface_Release();
             ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
             Kit_Load('a');
             paint(kWall, 0x2000);
             paint(MAP_VIEW_SURFACE, 0x6000);
         }},
    };
    for (const Case& c : cases) {
        Siji_Gamen_Draw();
        c.change();
        const std::unique_ptr<plat::Surface> before = Shot();
        Siji_Gamen_Draw();
        const std::unique_ptr<plat::Surface> kept = Shot();
        // The same frame drawn afresh: a map written through a lock has no known picture.
        plat::blit(plat::back_buffer(), 0, 0, *before, {0, 0, 800, 600}, false);
        plat::Surface& map = *gamen_surface[MAP_VIEW_SURFACE];
        map.lock();
        Siji_Gamen_Draw();
        map.unlock();
        EXPECT_TRUE(Same(*kept, *Shot())) << c.what;
    }
}

// ---- the demo world ----

// A house of the first demo scenario whose main castle's province holds several castles.
constexpr int8_t kDemoHouse = 10;

// The scenario's tables, keeping the program's part of the system record (window and fonts).
bool Demo_Load(int scenario) {
    uint8_t program[kSysJoutaiProgramBytes];
    std::memcpy(program, &sys_joutai, sizeof program);
    Table_Registry_ResetAll();
    std::memcpy(&sys_joutai, program, sizeof program);
    Map_Dccf_Load();
    Scenario_Table_Clear();
    return Scenario_Files_Read(scenario) == 1;
}

int Main_Province(int8_t house) {
    return siro_table[daimyouk_table[house].main_castle].province;
}

class SijiDemoScreens : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        Call_Tables_Reset();
        ASSERT_TRUE(Demo_Load(1));
        Daimyouk_HyoujiKokudaka_Set();
    }
    // The player's command turn in the state, at rest, with the pictures of its screen.
    static void Turn(int8_t state, int8_t acting = kDemoHouse) {
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = state;
        sys_joutai.player_house = kDemoHouse;
        sys_joutai.acting_house = kDemoHouse;
        sys_joutai.partner_house = -1;
        Gamen_Sentaku_Init();
        sys_joutai.acting_house = acting;
        sys_joutai.computer_turn = acting == kDemoHouse ? 0 : 1;
        ASSERT_EQ(Gazou_ZenkokuMap_Load(), 1);
        ASSERT_EQ(Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp"), 1);
        mouse_joutai.x = 700;
        mouse_joutai.y = 300;
    }
    static void Menu(int8_t kind, int8_t rows) {
        siji_sentaku.open_menu = kind;
        siji_sentaku.bar_open[kind - 9] = 1;
        siji_sentaku.item_count = rows;
        siji_sentaku.menu_opening = rows;
        siji_sentaku.menu_tick = 0;
    }
    // The house's main province picked and its map shown: the castle marks' modes read the picked
    // province from the screen flags, as after a province click.
    static void Province_Map() {
        map_gamen.view_kind = MAP_VIEW_KUNI;
        gamen_flag.kuni = static_cast<uint8_t>(Main_Province(kDemoHouse));
        ASSERT_EQ(Map_Kuni_Load(Main_Province(kDemoHouse)), 1);
        map_gamen.view_kind = MAP_VIEW_KUNI;
    }
};

TEST_F(SijiDemoScreens, GoldenScreens) {
    struct Case {
        const char* name;
        void (*set)();
    };
    const Case cases[] = {
        {"cmd_update",
         [] {
             Turn(GAME_STATE_KOUSIN, -1);
             hai_iie_flag = 0;
             sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
         }},
        {"cmd_politics",
         [] {
             Turn(GAME_STATE_NAISEI);
             Menu(9, 9);
             siji_sentaku.item_state[3] = 1;
             siji_sentaku.item_state[6] = 2;
         }},
        {"cmd_diplomacy",
         [] {
             Turn(GAME_STATE_GAIKOU);
             Menu(9, 9);
             siji_sentaku.item_state[2] = 1;
             siji_sentaku.item_state[11] = 1;
         }},
        {"cmd_armaments",
         [] {
             Turn(GAME_STATE_GUNBI);
             Menu(9, 4);
             siji_sentaku.item_state[2] = 1;
             siji_calls.siji_commandkanou_set = [](int, int, int) {
                 siji_sentaku.item_state[10] = 0;
                 siji_sentaku.item_state[11] = 2;
                 siji_sentaku.item_state[12] = 2;
             };
         }},
        {"cmd_strategy2",
         [] {
             Turn(GAME_STATE_SENRYAKU);
             sys_joutai.second_strategy = 1;
             Province_Map();
             const int16_t castle = daimyouk_table[kDemoHouse].main_castle;
             mouse_joutai.x = static_cast<int16_t>(siro_mark_zahyou[castle].x + 16);
             mouse_joutai.y = static_cast<int16_t>(siro_mark_zahyou[castle].y + 92 + 16);
         }},
        {"cmd_dialog",
         [] {
             Turn(GAME_STATE_NAISEI);
             Province_Map();
             siji_sentaku.dialog_open = 1;
             sys_joutai.meirei_bangou = 4;
             siji_sentaku.meirei_bangou_jikkou = 4;
             gamen_flag.siro_mark = 1;
             gamen_flag.siro_mark_mode = 1;
             hai_iie_flag = 1;
         }},
        {"cmd_computer", [] { Turn(GAME_STATE_GAIKOU, static_cast<int8_t>(kDemoHouse + 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Call_Tables_Reset();
        c.set();
        Clear();
        Siji_Gamen_Draw();
        if (sys_joutai.game_state == GAME_STATE_KOUSIN)
            Event_Gazou_Show(5, -1);
        EXPECT_TRUE(Golden_Match(plat::back_buffer(), c.name));
    }
}

// The update phase's screen is kept while its frames only wait: each frame shows what the same
// frame drawn afresh shows (the command screen, the lit province, the event picture and the
// message line), after nothing changed (then the frame draws nothing), after each of its inputs
// changed, a drawing over the screen between frames, a drawing the keeping does not list, one
// drawing fewer, and a new game.
TEST_F(SijiDemoScreens, TheUpdatePhasesKeptScreenShowsWhatAFreshDrawShows) {
    Turn(GAME_STATE_KOUSIN, -1);
    hai_iie_flag = 0;
    plat::Surface& picture = *gamen_surface[6];
    picture.fill(0x0421);
    picture.fill_rect({10, 10, 200, 100}, 0xF800);
    event_gazou_loaded = 1;
    struct Inputs {
        int province = Main_Province(kDemoHouse);
        bool picture = true;
        const char* text = "一行目$二行目";
        bool unlisted = false;  // a drawing of the frame that the keeping does not list
    } in;
    kousin_mes_timer timer{};
    auto frame = [&] {
        Kousin_Gamen_Begin(Siji_Gamen_Draw);
        if (in.province >= 0)
            Map_Kuni_Kyouchou(in.province);
        if (in.unlisted)
            plat::back_buffer().fill_rect({300, 200, 360, 260}, 0x07E0);
        if (in.picture) {
            sys_joutai.sub_state = SUB_EVENT_GAZOU_HYOUJI;
            Event_Gazou_Show(5, -1);
        }
        if (in.text[0] != '\0') {
            std::snprintf(kousin_mes, sizeof kousin_mes, "%s", in.text);
            Kousin_Mes_Disp(timer, 0, KOUSIN_MES_JIKAN);
        }
        Gamen_Kept_End();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing changed", [] {}},
        {"the event picture changed",
         [&] {
             picture.fill_rect({0, 150, 384, 224}, 0x001F);
         }},
        {"the lit province changed", [&] { in.province = (in.province + 7) % KUNI_MAX; }},
        {"the message changed", [&] { in.text = "三行目"; }},
        {"the top bar's figures changed", [] { daimyouk_table[kDemoHouse].money += 1234; }},
        {"the house's rank changed",
         [] {
             daimyouk& d = daimyouk_table[kDemoHouse];
             d.rank = static_cast<uint8_t>((d.rank + 1) % 7);
         }},
        {"the house's standing changed", [] { daimyouk_table[kDemoHouse].standing += 3; }},
        {"the head renamed",
         [] {
             busho& head = busho_table[daimyouk_table[kDemoHouse].head];
             std::memcpy(head.given_name,
                         busho_table[(daimyouk_table[kDemoHouse].head + 1) % BUSHO_MAX].given_name,
                         sizeof head.given_name);
         }},
        {"the date changed", [] { sys.turn = static_cast<uint8_t>((sys.turn + 1) % 6); }},
        {"drawn over between frames",
         [] {
             plat::back_buffer().fill_rect({0, 0, 800, 600}, 0xFFFF);
         }},
        {"an unlisted drawing", [&] { in.unlisted = true; }},
        {"the unlisted drawing gone", [&] { in.unlisted = false; }},
        {"no picture", [&] { in.picture = false; }},
        {"no message", [&] { in.text = ""; }},
        {"a new game", [] { Gamen_Kept_Reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The frames settle into keeping the screen.
        for (int i = 0; i < 3; ++i)
            frame();
        const uint64_t settled = plat::back_buffer().stamp();
        frame();
        // A frame with a drawing the keeping does not list is drawn afresh every time.
        EXPECT_EQ(plat::back_buffer().stamp() == settled, !in.unlisted)
            << "a frame that only waits draws nothing";
        c.change();
        const uint64_t before = plat::back_buffer().stamp();
        frame();
        const std::unique_ptr<plat::Surface> kept = Shot();
        if (std::strcmp(c.what, "nothing changed") == 0) {
            EXPECT_EQ(plat::back_buffer().stamp(), before);
        }
        // The same frame drawn afresh over a screen of another picture.
        Gamen_Kept_Reset();
        plat::back_buffer().fill(0x1234);
        frame();
        EXPECT_TRUE(Same(*kept, *Shot()));
    }
}

// Every house of each demo scenario as the player's and acting house in every state that shows
// the command screen, its menus unfolded with each submenu parent lit, every province map once,
// and the preparation frame; then every general's grade cells.
TEST_F(SijiDemoScreens, EveryHouseOfTheDemoWorldInEveryState) {
    const int8_t states[] = {4, 5, 6, 7, 8, 10, 11, 20, 105};
    for (int scenario = 1; scenario <= 3; ++scenario) {
        SCOPED_TRACE("scenario " + std::to_string(scenario));
        ASSERT_TRUE(Demo_Load(scenario));
        Daimyouk_HyoujiKokudaka_Set();
        Map_SiroMark_AllReset();
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.partner_house = -1;
        siji_sentaku.dialog_open = 0;
        siji_sentaku.open_menu = -1;
        bool first = true;
        int houses = 0;
        for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
            if (!Daimyouk_InPlay(house))
                continue;
            ++houses;
            sys_joutai.player_house = sys_joutai.acting_house = house;
            map_gamen.view_kind = MAP_VIEW_ZENKOKU;
            Kuni_Jouhou_Keisan();
            for (const int8_t state : states) {
                sys_joutai.game_state = state;
                siji_sentaku.open_menu = -1;
                Siji_Gamen_Draw();
                Siji_SikouJunbi_Draw();
                if (!first)
                    continue;
                // The menus of the state, each unfolded, then with each of its submenus' parents lit.
                for (const siji_menu_def& m : Siji_Menu_Defs()) {
                    if (m.game_state != state)
                        continue;
                    std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
                    siji_sentaku.open_menu = m.kind;
                    siji_sentaku.item_count = siji_sentaku.menu_opening = static_cast<int8_t>(m.rows);
                    Siji_Gamen_Draw();
                    for (const siji_submenu_def& s : Siji_Submenu_Defs()) {
                        if (s.game_state != state || s.kind != m.kind)
                            continue;
                        std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
                        siji_sentaku.item_state[s.parent] = 1;
                        Siji_Gamen_Draw();
                    }
                }
            }
            if (first) {
                // Every province map once, with a dialog open and the pointer on a castle's mark.
                siji_sentaku.open_menu = -1;
                sys_joutai.game_state = GAME_STATE_NAISEI;
                gamen_flag.siro_mark = gamen_flag.kuni_mark = 1;
                for (int kuni = 0; kuni < KUNI_MAX; ++kuni) {
                    map_gamen.view_kind = MAP_VIEW_KUNI;
                    map_gamen.current_province = static_cast<uint8_t>(kuni);
                    Map_ViewGenten_Set(kuni);
                    const int16_t castle = kuni_siro_range[kuni].first;
                    mouse_joutai.x = static_cast<int16_t>(siro_mark_zahyou[castle].x + 8);
                    mouse_joutai.y = static_cast<int16_t>(siro_mark_zahyou[castle].y + 100);
                    siji_sentaku.dialog_open = static_cast<int8_t>(kuni % 2);
                    gamen_flag.siro_mark_mode = static_cast<uint8_t>(kuni % 5);
                    Siji_Gamen_Draw();
                }
                siji_sentaku.dialog_open = 0;
                map_gamen.view_kind = MAP_VIEW_ZENKOKU;
            }
            first = false;
        }
        EXPECT_GT(houses, 10);
        // Every general's four grade cells read as a letter or a figure.
        std::set<std::string> documented = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};
        for (int v = 0; v <= 25; ++v) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%2d", v);
            documented.insert(figure);
        }
        const busho* b = busho_table;
        for (int16_t g = 0; g < BUSHO_MAX; ++g, ++b) {
            const uint8_t grades[] = {b->grade_valour, b->grade_leadership, b->grade_strategy,
                                      b->grade_politics};
            for (uint8_t kind = 0; kind < 4; ++kind) {
                char text[kNouryokuRankTextBytes] = {};
                Nouryoku_Rank_Draw(text, g, kind, static_cast<int8_t>(grades[kind]));
                ASSERT_EQ(documented.count(text), 1u) << "general " << g << " kind " << int{kind};
            }
        }
    }
}

}  // namespace
