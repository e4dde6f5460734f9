// The switch of the player's house.
#include "update/player_kirikae.h"

#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"

// The house becomes the player's before either picture loads, so a failed load still leaves the
// switch made; the rank picks both the kit and the wall.
int Player_Daimyouk_Kirikae(int8_t house) {
    if (!Daimyouk_Id_Valid(house)) {
        Debug_Trace_Out("Player_Daimyouk_Kirikae", house, 0);
        return 0;
    }
    sys_joutai.player_house = house;
    const int rank = daimyouk_table[house].rank;
    if (Gazou_Kit_Load(rank, 0) != 1)
        return 0;
    return Gazou_Wall_Load(rank) == 1 ? 1 : 0;
}
