// The debug hooks: every subsystem passes its internal error texts and values here (a bad id, an
// impossible state, a failed allocation). Release builds ignore them; debug builds echo them to the
// debugger output. A call never changes the game.
#pragma once

// Texts are CP932.
void Debug_Trace_Out(const char* title, int value1, int value2);
void Debug_Overflow_Out();
void Debug_Mes_Out(const char* text);
void Debug_MesBox_Out(const char* text, const char* title);
void Debug_Value_Out(int game_state, int value);

// How many hook calls have been made since start-up; lets a test see that an error was reported.
unsigned Debug_Hook_Count();
// The last text passed to Debug_Mes_Out ("" before any); lets a test see which error it was.
const char* Debug_Mes_Last();
