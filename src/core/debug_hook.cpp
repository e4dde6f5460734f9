/*
 * Keeps each debug hook call in a ring of the last DEBUG_HOOK_RECORD_MAX entries and, while echo
 * is on, also prints it as one line through the platform debug output. Every public hook calls
 * Record first, which fills slot hook_count % DEBUG_HOOK_RECORD_MAX and then raises the counter,
 * so call numbers only grow. Debug_Hook_Call maps a call number back to its slot while that call
 * is still kept.
 */
#include "core/debug_hook.h"

#include <cstdio>
#include <string>

#include "platform/debug.h"

namespace {

unsigned hook_count = 0;
// Whether each call is printed on stderr: from the start in debug builds only.
#ifdef HADOU4_RELEASE
bool hook_echo = false;
#else
bool hook_echo = true;
#endif
// The last calls, call n at n % DEBUG_HOOK_RECORD_MAX.
debug_hook_call hook_record[DEBUG_HOOK_RECORD_MAX] = {};

void Record(debug_hook_kind kind, const char* where, const char* text, int value1, int value2) {
    // The slot is taken before the counter is raised, so call n lands at n % 512; call 513
    // overwrites call 1's slot.
    debug_hook_call& c = hook_record[hook_count % DEBUG_HOOK_RECORD_MAX];
    c.kind = kind;
    // The "%s" copy cuts a long text to 95 bytes plus its end, and a null pointer is stored as "".
    std::snprintf(c.where, sizeof c.where, "%s", where ? where : "");
    std::snprintf(c.text, sizeof c.text, "%s", text ? text : "");
    c.value1 = value1;
    c.value2 = value2;
    ++hook_count;
}

void Echo(const std::string& line) {
    plat::debug_line_out(line);
}

}  // namespace

void Debug_Trace_Out(const char* title, int value1, int value2) {
    Record(debug_hook_kind::trace, title, nullptr, value1, value2);
    if (hook_echo) {
        char values[48];
        std::snprintf(values, sizeof values, " %d %d", value1, value2);
        Echo(std::string(title ? title : "") + values);
    }
}

void Debug_Overflow_Out() {
    Record(debug_hook_kind::overflow, "overflow", nullptr, 0, 0);
    if (hook_echo)
        Echo("overflow");
}

void Debug_Mes_Out(const char* text) {
    Record(debug_hook_kind::mes, text, nullptr, 0, 0);
    if (hook_echo)
        Echo(text ? text : "");
}

void Debug_MesBox_Out(const char* text, const char* title) {
    Record(debug_hook_kind::mesbox, title, text, 0, 0);
    if (hook_echo)
        Echo(std::string(title ? title : "") + ": " + (text ? text : ""));
}

void Debug_Value_Out(int game_state, int value) {
    Record(debug_hook_kind::value, "Debug_Value_Out", nullptr, game_state, value);
    if (hook_echo) {
        char line[48];
        std::snprintf(line, sizeof line, "state %d value %d", game_state, value);
        Echo(line);
    }
}

void Debug_Hook_Echo_Set(bool on) {
    hook_echo = on;
}

bool Debug_Hook_Echo() {
    return hook_echo;
}

unsigned Debug_Hook_Count() {
    return hook_count;
}

const debug_hook_call* Debug_Hook_Call(unsigned n) {
    // Only the last 512 calls are kept. With hook_count 600, n = 87 gives 600 - 87 = 513 > 512 and
    // returns null, while n = 88 gives 512 and is read from slot 88.
    if (n >= hook_count || hook_count - n > DEBUG_HOOK_RECORD_MAX)
        return nullptr;
    return &hook_record[n % DEBUG_HOOK_RECORD_MAX];
}
