// The diplomacy screen on the demo world: the first scenario offers every command to some house,
// the screen's golden pictures, and every house of every demo scenario walking each command it is
// offered to its confirmation and back, and answering every act a computer house may announce.
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ai_phase/gaikou_map.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_gamen.h"
#include "commands/gaikou_menu.h"
#include "core/bushog.h"
#include "core/debug_hook.h"
#include "core/kans.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/gazou_set.h"
#include "gfx/bitmap_load.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "screens_politics/gaikou_fixture.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_teian.h"
#include "support/demo_dir.h"
#include "support/golden.h"
#include "update/kousin_daimyouk.h"

namespace {

constexpr int kCommands = 53;

// The house submenus' relation kinds by command, as the houses menu groups them.
int Submenu_Of(int number) {
    constexpr int kLast[] = {2, 7, 13, 18, 21, 25, 29, 32, 34};
    for (int i = 0; i < 9; ++i) {
        if (number <= kLast[i])
            return GAIKOU_SUBMENU_FIRST + i;
    }
    return -1;
}

class GaikouDemo : public GaikouDialogTest {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        gamen_desktop_bpp = 16;
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        ASSERT_TRUE(Load(1));
    }
    void TearDown() override {
        if (IsSkipped())
            return;
        siji_calls = siji_calls_start;
        GaikouDialogTest::TearDown();
    }

    // The scenario's tables, keeping the program's part of the system record (window and fonts).
    static bool Load(int scenario) {
        uint8_t program[kSysJoutaiProgramBytes];
        std::memcpy(program, &sys_joutai, sizeof program);
        Table_Registry_ResetAll();
        std::memcpy(&sys_joutai, program, sizeof program);
        Map_Dccf_Load();
        Scenario_Table_Clear();
        if (Scenario_Files_Read(scenario) != 1)
            return false;
        Daimyouk_HyoujiKokudaka_Set();
        Seam_Install();
        siji_calls = siji_calls_start;
        return true;
    }
    // The house's diplomacy turn, the dialog closed, with the pictures of its screen.
    static void Turn(int8_t house) {
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_GAIKOU;
        sys_joutai.player_house = house;
        sys_joutai.acting_house = house;
        sys_joutai.partner_house = -1;
        sys_joutai.computer_turn = 0;
        sys_joutai.turn_hold = 0;
        sys_joutai.meirei_bangou = 0;
        Gamen_Sentaku_Init();
        siji_sentaku.button_held = -1;
        siji_sentaku.pressed_button = -1;
        hai_iie_flag = 0;
        Table_Registry_Reset(&gaikou_timer);
    }
    static void Pictures() {
        ASSERT_EQ(Gazou_ZenkokuMap_Load(), 1);
        ASSERT_EQ(Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp"), 1);
    }

    // Whether the acting house is offered the command in its menu.
    static bool Offered(int number) {
        if (number <= 34) {
            std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
            Gaikou_DaimyoukMenu_Set();
            return Gaikou_MenuKankei_Check(Submenu_Of(number)) == 1 &&
                   Gaikou_DaimyoukKoumoku_Check(number) == 1;
        }
        struct group {
            int first;
            void (*set)();
        };
        const group groups[] = {{35, Gaikou_GouzokuMenu_Set},
                                {39, Gaikou_TozamaMenu_Set},
                                {42, Gaikou_JiinMenu_Set},
                                {47, Gaikou_TyouteiMenu_Set},
                                {51, Gaikou_BakufuMenu_Set}};
        for (int g = 4; g >= 0; --g) {
            if (number >= groups[g].first) {
                std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
                groups[g].set();
                return siji_sentaku.item_state[number - groups[g].first] == MENU_KANOU;
            }
        }
        return false;
    }
    // The commands offered to the house in its turn.
    static std::set<int> Offers(int8_t house) {
        Turn(house);
        std::set<int> out;
        for (int n = 1; n <= kCommands; ++n) {
            if (Offered(n))
                out.insert(n);
        }
        Turn(house);
        return out;
    }

    // The fief change's rows: a province or an offered castle on the right, the move button.
    static void Click_Migi(int r) { Click(700, 138 + 16 * r); }
    static void Click_Idou() { Click(756, 544); }

    // One event toward the command's confirmation with the first row of each step: false once the
    // confirmation stands (Yes live, the question asked, or the result shown) or nothing is left.
    static bool Forward() {
        Frame();
        switch (siji_sagyou.siji_step) {
            case GAIKOU_STEP_KUNI:
                if (siji_sagyou.province_count <= 0)
                    return false;
                Click_Kuni(siji_sagyou.province_list[0]);
                return true;
            case GAIKOU_STEP_SIRO:
                if (siji_sagyou.castle_count <= 0)
                    return false;
                Click_Siro(siji_sagyou.castle_list[0]);
                return true;
            case GAIKOU_STEP_BUSYO:
                if (hai_iie_flag == 1)
                    return false;
                Click_Row(0);
                return hai_iie_flag == 1 || siji_sagyou.siji_step != GAIKOU_STEP_BUSYO;
            case GAIKOU_STEP_DAIMYOUK:
            case GAIKOU_STEP_BUSHOG:
            case GAIKOU_STEP_KANSYOKU:
                Click_Row(0);
                return true;
            case GAIKOU_STEP_KUNIGAE_KUNI:
                Click_Migi(0);
                return true;
            case GAIKOU_STEP_KUNIGAE_SIRO:
                if (siji_sagyou.target3 == 1 || siji_sagyou.castle_count <= 0)
                    return false;
                Click_Migi(0);
                Click_Idou();
                return true;
            case GAIKOU_STEP_KONIN:
                Wait_Ms(2001);
                return true;
            case GAIKOU_STEP_KUNIGAE_ZOKKOU:
                Click_Yes();
                return true;
            default:
                return false;
        }
    }
    // Steps back until the dialog closes, letting the timed steps run out.
    static void Back() {
        for (int i = 0; i < 40 && siji_sentaku.dialog_open == 1; ++i) {
            Frame();
            const int8_t step = siji_sagyou.siji_step;
            if (step == GAIKOU_STEP_KEKKA || step == GAIKOU_STEP_KONIN || step == GAIKOU_STEP_KEKKA2) {
                Wait_Ms(2001);
            } else if (step == GAIKOU_STEP_KAKUNIN && sys_joutai.meirei_bangou == GAIKOU_NO_WAGI) {
                Click_No();  // the peace terms' question takes no step back
            } else {
                Right_Click();
            }
        }
        Frame();
    }

    // The diplomacy frame as the state's frame composes it.
    static void Compose() {
        plat::back_buffer().fill(0);
        Siji_Gamen_Draw();
        if (sys_joutai.partner_house != -1)
            Map_KuniHighlight_Draw();
        Gaikou_Gamen_Draw();
    }
    // The n-th house in play.
    static int8_t Nth(int n) {
        for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
            if (Daimyouk_InPlay(h) && n-- == 0)
                return h;
        }
        return -1;
    }
    // The first house of the scenario offered the command, -1 none.
    static int8_t House_Offered(int number) {
        for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
            if (!Daimyouk_InPlay(h))
                continue;
            Turn(h);
            if (Offered(number)) {
                Turn(h);
                return h;
            }
        }
        return -1;
    }
    // The command walked to the step by the first house offered it, on its screen's pictures.
    static bool Walked(int number, int8_t step) {
        if (House_Offered(number) < 0)
            return false;
        Pictures();
        return Walk_To(number, step) == step;
    }
    // The second house posts the act to the target as a computer house would: the castles the
    // target gives up (its main castle) and the proposer's in return, the highlight, the kind.
    static void Post(int8_t kind, int8_t target) {
        const int8_t proposer = Nth(1);
        siji_sagyou.castle_list[0] = daimyouk_table[target].main_castle;
        siji_sagyou.castle_count = 1;
        siji_sagyou.castle_top = 0;
        siji_sagyou.castle_top2 = 0;
        sys_joutai.acting_house = proposer;
        sys_joutai.computer_turn = 1;
        sys_joutai.sub_state = kind;
        siji_sagyou.castle_count2 = 1;
        Map_Honjou_Kuni_Set(proposer, target);
        Gaikou_TeianHyouji_Set(proposer, target);
        siji_sagyou.castle_list2[0] = daimyouk_table[proposer].main_castle;
    }
    // The player's answer `a` on the act's panel: the peace offer's four buttons, Yes or No to a
    // question (for the fief change after turning its two pages), a click on a notice.
    static void Answer(teian_panel panel, int a) {
        switch (panel) {
            case teian_panel::Wagi:
                Click(GAIKOU_HIT_WAGI[a].left + 10, GAIKOU_HIT_WAGI[a].top + 10);
                return;
            case teian_panel::Kunigae:
                for (int page = 0; page < 2; ++page) {
                    Wait_Ms(2001);
                    Frame();
                    Click_Yes();
                    Frame();
                }
                Wait_Ms(2001);
                Frame();
                [[fallthrough]];
            case teian_panel::Question:
                if (a == 0)
                    Click_Yes();
                else
                    Click_No();
                return;
            case teian_panel::Notice:
                Click_Yes();
                return;
            case teian_panel::None:
                return;
        }
    }
    // Walks the command from its menu until the step, -1 when it never comes.
    static int Walk_To(int number, int8_t step) {
        Open_Command(number);
        for (int i = 0; i < 40; ++i) {
            if (siji_sagyou.siji_step == step)
                return step;
            if (!Forward())
                break;
        }
        return siji_sagyou.siji_step == step ? step : -1;
    }
};

// The first scenario: every diplomacy command is offered to some house in its first diplomacy
// phase; every relation kind stands between some houses; the shogun's and the temple sect's
// houses are named, the court has titles, and some houses keep outside vassals.
TEST_F(GaikouDemo, TheFirstScenarioOffersEveryCommand) {
    std::set<int> offered;
    std::array<bool, 8> kinds{};
    for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!Daimyouk_InPlay(h))
            continue;
        for (int8_t o = 0; o < DAIMYOUK_MAX; ++o) {
            const int8_t k = daimyouk_table[h].kankei[o].kind;
            if (o != h && Daimyouk_InPlay(o) && k >= 0 && k < 8)
                kinds[static_cast<size_t>(k)] = true;
        }
        for (int n : Offers(h))
            offered.insert(n);
    }
    for (int n = 1; n <= kCommands; ++n)
        EXPECT_TRUE(offered.count(n) == 1) << "command " << n << " is offered to no house";
    for (size_t k = 0; k < kinds.size(); ++k)
        EXPECT_TRUE(kinds[k]) << "relation kind " << k;
    EXPECT_NE(daimyouk_table[DAIMYOUK_SYOUGUN].name[0], 0);
    EXPECT_NE(daimyouk_table[DAIMYOUK_JISYA].name[0], 0);
    EXPECT_NE(kans_table[0].name[0], 0);
    int tozama = 0;
    for (const bushog& g : bushog_table)
        tozama += g.state == BUSHOG_TOZAMA ? 1 : 0;
    EXPECT_GT(tozama, 0);
}

// The screen's pictures on the first scenario.
TEST_F(GaikouDemo, GoldenScreens) {
    struct shot {
        const char* name;
        int number;  // the command walked, or the kind announced
        bool (*set)(int number);
    };
    const shot shots[] = {
        {"gaikou_house_list", 5,
         [](int n) {
             if (!Walked(n, GAIKOU_STEP_DAIMYOUK))
                 return false;
             siji_sagyou.gyou_sentaku[0] = 1;
             return true;
         }},
        {"gaikou_group_list", 36, [](int n) { return Walked(n, GAIKOU_STEP_BUSHOG); }},
        {"gaikou_title_list", 48, [](int n) { return Walked(n, GAIKOU_STEP_KANSYOKU); }},
        {"gaikou_kunigae", 28,
         [](int n) {
             if (!Walked(n, GAIKOU_STEP_KUNIGAE_SIRO))
                 return false;
             Click_Migi(0);
             Click_Idou();
             Click_Migi(0);
             return siji_sagyou.castle_count2 > 0 && siji_sagyou.castle_count > 0;
         }},
        {"gaikou_result", 5,
         [](int n) {
             if (!Walked(n, GAIKOU_STEP_BUSYO))
                 return false;
             Forward();
             Click_Yes();
             return siji_sagyou.siji_step == GAIKOU_STEP_KEKKA;
         }},
        {"gaikou_peace_offer", TEIAN_WAGI,
         [](int kind) {
             Turn(Nth(0));
             Pictures();
             gamen_work.slider_amount = 1;
             Post(static_cast<int8_t>(kind), Nth(0));
             return true;
         }},
        {"gaikou_kunigae_order", TEIAN_KUNIGAE,
         [](int kind) {
             Turn(Nth(0));
             Pictures();
             Post(static_cast<int8_t>(kind), Nth(0));
             Frame();
             Wait_Ms(2001);
             Frame();
             return gamen_work.dialog_phase == 1;
         }},
        {"gaikou_news", TEIAN_HUSEN,
         [](int kind) {
             Turn(Nth(0));
             Pictures();
             Post(static_cast<int8_t>(kind), Nth(2));
             Frame();
             return true;
         }},
    };
    for (const shot& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Load(1));
        ASSERT_TRUE(s.set(s.number)) << "the picture's state was not reached";
        Compose();
        EXPECT_TRUE(Golden_Match(plat::back_buffer(), s.name));
    }
}

// The scenario tables a command may change.
struct World {
    std::vector<uint8_t> bytes;
    bool operator==(const World&) const = default;
};
World Snapshot() {
    World w;
    const auto add = [&w](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        w.bytes.insert(w.bytes.end(), b, b + n);
    };
    add(busho_table, sizeof busho_table);
    add(bushog_table, sizeof bushog_table);
    add(siro_table, sizeof siro_table);
    add(daimyouk_table, sizeof daimyouk_table);
    add(kuni_table, sizeof kuni_table);
    add(kans_table, sizeof kans_table);
    return w;
}

// Whether the walk stopped at the command's confirmation: Yes live, the question asked, or (the
// court path, which opens on its result) the result shown.
bool Confirmed() {
    const int8_t step = siji_sagyou.siji_step;
    return (hai_iie_flag == 1 && (step == GAIKOU_STEP_BUSYO || step == GAIKOU_STEP_KUNIGAE_SIRO)) ||
           step == GAIKOU_STEP_KAKUNIN || step == GAIKOU_STEP_KEKKA;
}

// The whole world's walks: one case per demo scenario, each with an entry of its own among the slow
// tests.
class GaikouDemoWalk : public GaikouDemo, public ::testing::WithParamInterface<int> {};

// Every house of the scenario, as the player's and acting house, walks each command it is offered
// with the first rows of each step to its confirmation and steps back until the dialog closes,
// leaving every scenario table as it was; no id is ever reported bad.
TEST_P(GaikouDemoWalk, EveryHouseWalksEveryCommand) {
    ASSERT_TRUE(Load(GetParam()));
    std::set<int> walked;
    for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!Daimyouk_InPlay(h))
            continue;
        for (int n : Offers(h)) {
            SCOPED_TRACE("house " + std::to_string(h) + " command " + std::to_string(n));
            walked.insert(n);
            Turn(h);
            Open_Command(n);
            ASSERT_EQ(siji_sentaku.dialog_open, 1);
            const World before = Snapshot();
            for (int i = 0; i < 40 && Forward(); ++i) {
            }
            EXPECT_TRUE(Confirmed()) << "stopped at step " << int{siji_sagyou.siji_step};
            Back();
            EXPECT_EQ(siji_sentaku.dialog_open, 0);
            // 武家貴族 is carried out as it opens; every other command left unconfirmed changes no
            // scenario table.
            if (n != GAIKOU_NO_BUKEKIZOKU) {
                EXPECT_TRUE(Snapshot() == before) << "a scenario table changed";
            }
        }
    }
    if (GetParam() == 1) {
        EXPECT_EQ(walked.size(), size_t{kCommands});
    }
}

// Every act a computer house may announce reaches the first house of the scenario, answered with
// each button, and passes as news between the second and the third; each ends and hands the turn
// back.
TEST_P(GaikouDemoWalk, EveryActIsAnsweredOrShownAsNews) {
    ASSERT_TRUE(Load(GetParam()));
    const int8_t player = Nth(0);
    for (const int8_t kind :
         {1, 2, 5, 10, 21, 25, 28, 35, 37, 38, 40, 49, 52, 54, 100, 101, 102, 103, 105, 106}) {
        const teian_kind_row* row = Gaikou_TeianKind_Get(kind);
        ASSERT_NE(row, nullptr) << int{kind};
        int answers = 1;
        if (row->panel == teian_panel::Question || row->panel == teian_panel::Kunigae)
            answers = 2;
        else if (row->panel == teian_panel::Wagi)
            answers = 4;
        for (int a = 0; a <= answers; ++a) {
            const bool news = a == answers;
            SCOPED_TRACE("kind " + std::to_string(kind) +
                         (news ? " as news" : " answer " + std::to_string(a)));
            Turn(player);
            gamen_work.slider_amount = 1;
            Post(kind, news ? Nth(2) : player);
            Frame();
            if (!news)
                Answer(row->panel, a);
            for (int i = 0; i < 10 && sys_joutai.partner_house != -1; ++i) {
                Frame();
                Wait_Ms(10001);
            }
            Frame();
            EXPECT_EQ(sys_joutai.partner_house, -1);
            EXPECT_EQ(sys_joutai.turn_hold, 0);
            EXPECT_EQ(siji_sentaku.dialog_open, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DemoScenarios, GaikouDemoWalk, ::testing::Values(1, 2, 3));

}  // namespace
