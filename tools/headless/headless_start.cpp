// The driver's --start.
#include "headless_start.h"

#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/query_list.h"
#include "flow/scenario_start.h"
#include "shell/winmain.h"

bool Headless_Game_Start(int scenario, int house) {
    // The opening ends as a click on it ends it.
    Douga_End();
    if (Title_Scene_Start() == 0) {
        return false;
    }
    // The title menu's choice of a scenario is kept where the new-game loading reads it.
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    gamen_kirikae.target_code = KIRIKAE_SCENARIO_LOAD;
    if (Scenario_Data_Load() == 0) {
        return false;
    }
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_InPlay(static_cast<int8_t>(house))) {
        return false;
    }
    const int16_t castle = daimyouk_table[house].main_castle;
    if (!Siro_Id_Valid(castle)) {
        return false;
    }
    // The house choice: the house alone in its province's list, chosen.
    gamen_kirikae.choice_province = siro_table[castle].province;
    gamen_kirikae.choice_count = 1;
    gamen_kirikae.choice_house[0] = static_cast<int8_t>(house);
    gamen_kirikae.choice_top = 0;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Request(KIRIKAE_GAME_START);
    return true;
}
