// The call tables the shell installs at start-up for the services below it (declared and given
// their quiet defaults beside the services: gamen_reload_calls, movie_sound_calls,
// movie_scene_calls, mouse_scene_calls, the battle history record of the battles fought without
// their screen in battle_ai_calls, the battle screen's unit-list thumbs in kassen_rule_calls, and
// the battle AI's choices in the siege's koujousen_calls), and the screen-change request they make.
#pragma once

// Puts the shell's calls into those tables.
void Service_Calls_Install();

// Puts every call table of the game back to the value it holds as the program starts (each one's
// *_start, beside its declaration): the game's own functions, and the quiet defaults of those
// above, which Service_Calls_Install then fills; the siege's table gets the battle AI's choices
// back at once (Koujousen_Calls_Reset), and the frame dispatch's tables their handlers
// (Frame_Dispatch_Reset). The one reset a test needs after replacing calls or handlers.
void Call_Tables_Reset();

// Requests a screen change: the code (kirikae_code), then the pending flag.
void Movie_Kirikae_Request(int code);
