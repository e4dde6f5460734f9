// The call tables the shell sets for the presentation services (declared beside the services:
// gamen_reload_calls, movie_sound_calls, movie_scene_calls), and the screen-change request they
// make.
#pragma once

// Requests a screen change: the code (kirikae_code), then the pending flag.
void Movie_Kirikae_Request(int code);
