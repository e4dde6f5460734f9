// The call tables the shell sets for the presentation services: the reloads the display's restore
// runs by scene and state with the music choice after them (the shell knows which screen each
// scene shows), the sound the slide sequences play and the scene steps at their ends.
#include "shell/service_calls.h"

#include "core/gamen_kirikae.h"
#include "core/sys_joutai.h"
#include "flow/gazou_set.h"
#include "flow/mouse_dispatch.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "platform/process.h"
#include "shell/transition.h"
#include "shell/transition_setup.h"
#include "shell/winmain.h"
#include "sound/ongaku.h"

namespace {

int Gamen_Reload_Slides() {
    return Movie_Slide_Reload();
}

void Gamen_Reload_Options() {
    Taitoru_Option_Start();
}

constexpr gamen_reload_call_list kGamenReloadCalls = {
    Gamen_Reload_Slides,  Gazou_Taitoru_Reload, Gazou_NewGame2_Reload,  Gazou_NewGame_Load,
    Gamen_Reload_Options, Yasen_Gazou_Reload,   Koujousen_Gazou_Reload, Kousin_Gazou_Reload,
    Gazou_Movie_Reload,   Ongaku_Bgm_Select,
};

}  // namespace

gamen_reload_call_list gamen_reload_calls = kGamenReloadCalls;

void Gamen_Reload_Calls_Reset() {
    gamen_reload_calls = kGamenReloadCalls;
}

// The slides' sound goes through the sound module's own call table, so a test that records
// ongaku_calls sees the slides' calls too.
movie_sound_call_list movie_sound_calls = {
    [](const char* file_name) { return ongaku_calls.stream_open(file_name); },
    [] { return ongaku_calls.stream_start(); },
    [] { ongaku_calls.bgm_stop(); },
    [](int slot, const char* file_name) { return ongaku_calls.slot_load(slot, file_name); },
    [](int slot) { ongaku_calls.slot_free(slot); },
    EffectSound_Play,
    Ongaku_Bgm_Select,
};

void Movie_Kirikae_Request(int code) {
    gamen_kirikae.target_code = static_cast<int8_t>(code);
    gamen_kirikae.pending = 1;
}

movie_scene_call_list movie_scene_calls = {
    [] {
        Movie_Kirikae_Request(KIRIKAE_TAITORU);
        plat::cursor_show(true);
    },
    [] { Movie_Kirikae_Request(KIRIKAE_TAITORU); },
    [] {
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KESSEN;
        sys_joutai.sub_state = SUB_KESSEN_JUNBI;
        sys_joutai.meirei_bangou = 0;
    },
    [] {
        sys_joutai.sub_state = SUB_KESSEN_SENTAKU;
        Movie_Kirikae_Request(KIRIKAE_LOADED_MAP);
    },
};

mouse_scene_call_list mouse_scene_calls = {
    Douga_Click_Skip,
};
