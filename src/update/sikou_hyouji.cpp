/*
 * Shows which computer house is being planned: its name goes into a formatted sentence on the
 * message line, and the province of its main castle is highlighted when it has one.
 */
#include "update/sikou_hyouji.h"

#include <cstdio>

#include "ai_plan/sikou_keikaku.h"
#include "core/daimyouk.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "map/kuni_piece.h"
#include "ui/mes_window.h"

void Kousin_Sikou_Hyouji() {
    const uint8_t house = Sikou_Keikaku_Daimyouk_Get();
    // An id at or above DAIMYOUK_MAX means no house was planned this frame.
    if (house >= DAIMYOUK_MAX || static_cast<int8_t>(house) == sys_joutai.player_house)
        return;
    char name[NAMAE_TEXT_LEN] = {};
    Namae_Text_Get(NAMAE_DAIMYOUK, house, name);
    char text[64];
    std::snprintf(text, sizeof text, "%s家の思考中です", name);
    Mes_Text_Disp(text);
    const int16_t main_castle = daimyouk_table[house].main_castle;
    // A main castle of -1 means the house holds none, so nothing is highlighted.
    if (main_castle != -1)
        Map_Kuni_Kyouchou(Siro_Kuni_Get(main_castle));
}
