// The keyboard (Escape asks the quit question) and the shared elapsed-time test with which the
// timed screens pace themselves.
#pragma once

// Escape (virtual key 27) outside the opening asks whether to quit; every other key is ignored.
void Sys_Key_Down(int virtual_key);

// With restart 1 the one shared timer starts now. True when more than `ms` milliseconds have
// passed since the last start (exactly `ms` is not yet enough). Restarting moves the start for
// every caller.
bool Jikan_Keika_Check(int restart, int ms);

// Asks "覇道連環Ⅳを終了しますか？" in a box owned by the window and destroys the window on Yes
// (the shut-down follows). Shared by Escape and the window's close command.
void Sys_Quit_Ask();
