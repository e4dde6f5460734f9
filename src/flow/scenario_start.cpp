// The title scene's start and a new game's loading: the scene and cursor steps and the pictures
// around the table work of the scenario loading.
#include "flow/scenario_start.h"

#include <cstdio>
#include <cstring>

#include "commands/dokuritu.h"
#include "core/gamen_kirikae.h"
#include "core/jikoku_list.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/map_gamen.h"
#include "core/rule_settei.h"
#include "core/siji_sentaku.h"
#include "core/suiteiti_syokika.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "flow/gazou_set.h"
#include "flow/save_file.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_kept.h"
#include "platform/process.h"
#include "update_rules/daimyouk_kousin.h"

namespace {

constexpr char kBoxTitle[] = "覇道連環IV";

}  // namespace

int Title_Scene_Start() {
    sys_joutai.scene = SCENE_TAITORU;
    sys_joutai.game_state = TAITORU_MENU;
    sys_joutai.sub_state = SUB_TAITORU;
    sys_joutai.return_scene = 0;
    sys_joutai.return_state = 0;
    sys_joutai.return_sub_state = 0;
    sys_joutai.return_step = 0;
    gamen_kirikae.target_code = KIRIKAE_NASI;
    // The save folder is looked at once as the title opens: nothing is saved while it shows, and
    // its menu is drawn every frame.
    Save_SlotSiyou_Look();
    plat::cursor_show(true);
    // A failed picture set has already destroyed the window.
    if (Gazou_Taitoru_Reload() == 0)
        return 0;
    return Title_Scene_Data_Load();
}

int Title_Scene_Data_Load() {
    // Every game, new or loaded, begins at the title: nothing of one played before in this process
    // carries over into it, nor what its screens kept.
    Table_Registry_Game_Reset();
    Gamen_Kept_Reset();
    if (Ayumi_WorkFile_Delete() == 0 || Scenario_Pack_Check() == 0)
        return 0;
    sys_joutai.partner_house = -1;
    for (int n = 1; n <= SCENARIO_OFFERED; ++n) {
        if (Scenario_Comment_Load(n) == 0) {
            char text[128];
            std::snprintf(text, sizeof text,
                          "申し訳ありませんが、覇道連環Ⅳを正常に起動を行う事ができません。(ERR-SCMT-%d)", n);
            plat::message_box(text, kBoxTitle, plat::Buttons::Ok, plat::Icon::None, true);
            return 0;
        }
    }
    return 1;
}

int Scenario_Data_Load() {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    sys_joutai.budget_drawn = 0;
    sys_joutai.scene = SCENE_TAITORU;
    sys_joutai.game_state = TAITORU_NEWGAME;
    sys_joutai.sub_state = SUB_TAITORU;
    // A failed picture set has already destroyed the window.
    if (Gazou_NewGame_Load() == 0)
        return 0;
    if (Scenario_NewGame_Load() == 1)
        return 1;
    // A damaged scenario has been named to the player: back to the title menu.
    return Title_Scene_Start();
}

int Scenario_NewGame_Load() {
    gamen_kirikae.choice_row = -1;
    Scenario_Table_Clear();
    const int n = Scenario_Bangou_Select();
    if (n != 0 && Scenario_Files_Read(n) == 0) {
        // Nothing of the damaged scenario stays for a rule to read.
        Scenario_Table_Clear();
        Table_Registry_Reset(kans_table);
        Table_Registry_Reset(kaisr_table);
        Table_Registry_Reset(kaibs_table);
        return 0;
    }
    Daimyouk_HyoujiKokudaka_Set();
    gamen_kirikae.choice_province = -1;
    gamen_kirikae.choice_row = -1;
    gamen_kirikae.choice_top = 0;
    siji_sentaku.title_yes_look = 0;
    siji_sentaku.title_no_look = 0;
    if (rule_settei.random_houses == 1)
        Dokuritu_Syoki_Exec();
    jikoku_list.count = 0;
    std::memset(jikoku_list.kuni, 255, sizeof jikoku_list.kuni);
    // The progress of the start-of-game estimates.
    suiteiti_syokika_percent = 0;
    return 1;
}
