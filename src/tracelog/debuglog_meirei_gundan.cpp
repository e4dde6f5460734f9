// The army groups of the command trace (kinds 102 to 104).
#include "core/debug_hook.h"
#include "core/sikou_gundan.h"
#include "core/siro_types.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_meirei_parts.h"
#include "tracelog/debuglog_tables.h"

namespace {

// Kind 102 lists every group that has a target. Kinds 103 and 104 dump the one group whose index
// is the step, with its members and one of two closing sets.
constexpr int kListKind = 102;
constexpr int kShikinKind = 103;

// Writes the target and rally castles, each with its name and number, then the group's required
// figure.
void Group_Lines(std::string& out, const sikou_gundan_rec& g) {
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_mokuhyou, DebugLog_SiroMei(g.target_castle).c_str(),
                    g.target_castle);
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_syuuketu, DebugLog_SiroMei(g.rally_castle).c_str(),
                    g.rally_castle);
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, debuglog_geigeki, g.required);
}

}  // namespace

bool DebugLog_Gundan_Dump(debuglog_meirei& m, int kind, int step) {
    if (kind == kListKind) {
        DebugLog_KaneGyou(m.out, m.house);
        DebugLog_Text(m.out, debuglog_gundan_midasi);
        for (const sikou_gundan_rec& g : sikou_gundan) {
            // A group whose target castle is none is skipped.
            if (g.target_castle != SIRO_NONE)
                Group_Lines(m.out, g);
        }
        return true;
    }
    // Here the step indexes the group table. A bad index or member count is reported and returns
    // false, and false drops the whole piece.
    if (step < 0 || step >= kSikouGundanCount) {
        Debug_Trace_Out("DebugLog_Meirei_Write", step, kSikouGundanCount);
        return false;
    }
    const sikou_gundan_rec& g = sikou_gundan[step];
    if (g.count > kSikouGundanBusyoMax) {
        Debug_Trace_Out("DebugLog_Meirei_Write", g.count, kSikouGundanBusyoMax);
        return false;
    }
    DebugLog_KaneGyou(m.out, m.house);
    Group_Lines(m.out, g);
    for (int i = 0; i < g.count; ++i)
        DebugLog_Syutujin_Busyo(m.out, g.generals[i], false);
    // Set 0 closes kind 103 and set 1 closes kind 104.
    for (const char* line : debuglog_gundan_shime[kind == kShikinKind ? 0 : 1])
        DebugLog_Text(m.out, line);
    return true;
}
