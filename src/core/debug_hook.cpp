#include "core/debug_hook.h"

#include <cstdio>

#ifndef HADOU4_RELEASE
#include <string>

#include "platform/debug.h"
#endif

namespace {

unsigned hook_count = 0;
// The last text passed to Debug_Mes_Out, kept in both builds (cut to the room).
char last_mes[256] = {};

#ifndef HADOU4_RELEASE
void Echo(const std::string& line) {
    plat::debug_out(line);
}
#endif

}  // namespace

void Debug_Trace_Out([[maybe_unused]] const char* title, [[maybe_unused]] int value1,
                     [[maybe_unused]] int value2) {
    ++hook_count;
#ifndef HADOU4_RELEASE
    char values[48];
    std::snprintf(values, sizeof values, " %d %d", value1, value2);
    Echo(std::string(title ? title : "") + values);
#endif
}

void Debug_Overflow_Out() {
    ++hook_count;
#ifndef HADOU4_RELEASE
    Echo("overflow");
#endif
}

void Debug_Mes_Out([[maybe_unused]] const char* text) {
    ++hook_count;
    std::snprintf(last_mes, sizeof last_mes, "%s", text ? text : "");
#ifndef HADOU4_RELEASE
    Echo(text ? text : "");
#endif
}

void Debug_MesBox_Out([[maybe_unused]] const char* text, [[maybe_unused]] const char* title) {
    ++hook_count;
#ifndef HADOU4_RELEASE
    Echo(std::string(title ? title : "") + ": " + (text ? text : ""));
#endif
}

void Debug_Value_Out([[maybe_unused]] int game_state, [[maybe_unused]] int value) {
    ++hook_count;
#ifndef HADOU4_RELEASE
    char line[48];
    std::snprintf(line, sizeof line, "state %d value %d", game_state, value);
    Echo(line);
#endif
}

unsigned Debug_Hook_Count() {
    return hook_count;
}

const char* Debug_Mes_Last() {
    return last_mes;
}
