/*
 * Builds one text block for a house and appends it to the house-information trace: a separator,
 * the date, the phase, the player's kokudaka, a heading, then one row for each general whose house
 * matches. The generals are found by scanning the whole general table.
 */
#include "tracelog/debuglog_daimyouk.h"

#include <string>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/sys_joutai.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr size_t kNamaeField = 24;  // "武将名：" and both names, NUL-padded

}  // namespace

int DebugLog_DaimyoukJouhou_Write() {
    // The kokudaka line uses the player's house even when the listed house differs.
    const int listed = auto_mode_flag != 0 ? auto_mode_house : sys_joutai.player_house;
    if (!Daimyouk_Check(listed, "DebugLog_DaimyoukJouhou_Write") ||
        !Daimyouk_Check(sys_joutai.player_house, "DebugLog_DaimyoukJouhou_Write"))
        return 0;
    std::string out;
    DebugLog_SepA(out);
    DebugLog_Hizuke(out, false);
    DebugLog_Text(out, debuglog_daimyouk_phase[DebugLog_Phase_Index()]);
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_daimyouk_kokudaka,
                    daimyouk_table[sys_joutai.player_house].kokudaka_shown);
    DebugLog_Text(out, debuglog_daimyouk_midasi);
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != listed)
            continue;
        std::string name = std::string(debuglog_daimyouk_namae) + DebugLog_BusyoSei(g) + DebugLog_BusyoMei(g);
        // Every name is made exactly 24 bytes, cut or NUL-padded, so the numbers after it start at
        // the same offset in each row.
        name.resize(kNamaeField, '\0');
        out += name;
        DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_daimyouk_suuti, b.loyalty, b.experience, b.stipend);
    }
    DebugLog_KaigyouNul(out);
    return DebugLog_Append(debuglog_daimyouk_file, out);
}
