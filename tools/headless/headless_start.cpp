// The driver's --start.
#include "headless_start.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "cmdscreen_rules/kuni_toukei.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "flow/house_choice.h"
#include "flow/scenario_start.h"
#include "platform/cp932.h"
#include "platform/headless.h"
#include "shell/winmain.h"

HeadlessStart Headless_Game_Start(int scenario, int house) {
    // The opening ends as a click on it ends it.
    Douga_End();
    if (Title_Scene_Start() == 0) {
        return HeadlessStart::NotLoaded;
    }
    // The title menu's choice of a scenario is kept where the new-game loading reads it.
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    gamen_kirikae.target_code = KIRIKAE_SCENARIO_LOAD;
    if (Scenario_Data_Load() == 0) {
        return HeadlessStart::NotLoaded;
    }
    // A damaged scenario leaves the game on the title menu.
    if (sys_joutai.game_state != TAITORU_NEWGAME) {
        return HeadlessStart::Damaged;
    }
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_InPlay(static_cast<int8_t>(house))) {
        return HeadlessStart::NotInPlay;
    }
    const int16_t castle = daimyouk_table[house].main_castle;
    if (!Siro_Id_Valid(castle)) {
        return HeadlessStart::NotInPlay;
    }
    // The house choice: a click on the province lists its houses; the house must be among them.
    const int8_t province = siro_table[castle].province;
    gamen_kirikae.choice_province = province;
    Kuni_Daimyouk_List_Make(province);
    for (int row = 0; row < gamen_kirikae.choice_count; ++row) {
        if (gamen_kirikae.choice_house[row] == house) {
            // The house choice's screen stands until the change: the house chosen as there.
            Taitoru_DaimyoukRow_Choose(row);
            Gamen_Kirikae_Request(KIRIKAE_GAME_START);
            return HeadlessStart::Started;
        }
    }
    return HeadlessStart::NotOffered;
}

std::string Headless_Last_Message() {
    constexpr std::string_view kBox = "message_box ";
    const std::vector<std::string>& log = plat::headless::call_log();
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (line->starts_with(kBox)) {
            return line->substr(kBox.size());
        }
    }
    return {};
}

std::string Headless_House_Name(int house) {
    if (!Daimyouk_Id_Valid(house)) {
        return {};
    }
    const char* name = daimyouk_table[house].name;
    return plat::cp932_to_utf8(std::string(name, strnlen(name, sizeof daimyouk_table[house].name)));
}
