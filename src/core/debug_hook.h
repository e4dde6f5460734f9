// The debug hooks: every subsystem passes its internal error texts and values here (a bad id, an
// impossible state, a failed allocation). Debug builds echo them to the debugger output; release
// builds keep them quiet unless a run asks for them (Debug_Hook_Echo_Set). A call never changes the
// game.
#pragma once

#include <cstdint>

// Texts are CP932.
void Debug_Trace_Out(const char* title, int value1, int value2);
void Debug_Overflow_Out();
void Debug_Mes_Out(const char* text);
void Debug_MesBox_Out(const char* text, const char* title);
void Debug_Value_Out(int game_state, int value);

// Whether each call is also printed on stderr, one line each: from the start in debug builds, not
// in release builds; the headless driver turns it on in any build when its run asks for it.
void Debug_Hook_Echo_Set(bool on);
bool Debug_Hook_Echo();

// How many hook calls have been made since start-up (the number of the next call in the record
// below).
unsigned Debug_Hook_Count();

// ---- The record of the calls ----
// Every call is kept, in both builds, in a record of the last DEBUG_HOOK_RECORD_MAX calls: which
// hook, where it came from, and its values. A test reads it to see which errors were reported.

enum class debug_hook_kind : uint8_t { trace, overflow, mes, mesbox, value };

constexpr unsigned DEBUG_HOOK_RECORD_MAX = 512;
constexpr unsigned DEBUG_HOOK_TEXT_MAX = 96;  // bytes kept of a text, its end included

struct debug_hook_call {
    debug_hook_kind kind;
    // Where the call came from: the title of a trace or a message box, the text of a message,
    // "overflow" and "Debug_Value_Out" for the two hooks without a text. Cut to the room.
    char where[DEBUG_HOOK_TEXT_MAX];
    // The text of a message box ("" for the other hooks).
    char text[DEBUG_HOOK_TEXT_MAX];
    int value1;  // a trace's two values, the game state and value of Debug_Value_Out
    int value2;
};

// Call n (counting from 0 at start-up), or null when it has not been made yet or is no longer
// kept (calls before Debug_Hook_Count() - DEBUG_HOOK_RECORD_MAX).
const debug_hook_call* Debug_Hook_Call(unsigned n);
