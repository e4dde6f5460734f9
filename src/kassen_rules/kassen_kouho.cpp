/*
 * Builds the work list of the player's generals at one castle who can take the field. It rebuilds
 * the house's candidate generals and keeps only those that pass the free checks.
 */
#include "kassen_rules/kassen_kouho.h"

#include <algorithm>
#include <iterator>

#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

void Siro_SyutujinKouho_List(int16_t castle) {
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), int16_t{-1});
    const int8_t state = sys_joutai.game_state;
    // The phase value is zeroed only around the rebuild and restored at once, so the candidates
    // are built as outside any phase and the caller's state survives.
    sys_joutai.game_state = 0;
    Siji_Kouho_Make(sys_joutai.player_house);
    sys_joutai.game_state = state;
    siji_sagyou.busyo_kazu = 0;
    siji_sagyou.busyo_top = 0;
    const int n =
        std::clamp<int>(siji_kouho.general_count, 0, static_cast<int>(std::size(siji_kouho.generals)));
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (!Busho_Id_Valid(g))
            continue;
        const busho& b = busho_table[g];
        if (b.attached_to == -1 && b.engaged == 0 && b.acted != 1 && Busyo_Siro_Get(g) == castle)
            siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
    }
}
