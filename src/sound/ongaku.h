// Music choice and effect sounds: which track fits the screen, the one-shot tracks, and the
// effect slots 5 to 21.
#pragma once

#include "sound/sound_player.h"

constexpr int BGM_TABLE_MAX = 18;
constexpr int EFFECTSOUND_TABLE_MAX = 16;
constexpr int ONGAKU_PATH_MAX = 260;
constexpr int EFFECT_SLOT_FIRST = 5;  // effectsound_table row 0
constexpr int EFFECT_SLOT_JINGLE = 21;
constexpr int EFFECT_SLOT_CLICK = 20;

// The music tracks; the row number is the track number.
extern const char bgm_table[BGM_TABLE_MAX][ONGAKU_PATH_MAX];
// The effects of slots 5 to 20, in slot order (slot 21, the jingle, is loaded by name).
extern const char effectsound_table[EFFECTSOUND_TABLE_MAX][ONGAKU_PATH_MAX];
extern const char effectsound_jingle[];
// The prologue's music of the final battle's set-up; repeats.
extern const char ongaku_kessen_path[];

// Chooses and starts the music of the current screen. The house argument is not read.
void Ongaku_Bgm_Select(int scene, int state, int house);
// While sound is on and a wave-output device exists: makes `track` the current track and starts
// it from its beginning, even when it already plays. The first argument is not read.
void Ongaku_Bgm_Play(int ignored, int track);
// 1 when a music file repeats, 0 for the one-shot files.
int Ongaku_Loop_Check(const char* path);
// Notes whether a wave-output device exists (ongaku_settei offset 281).
void Ongaku_WaveDevice_Check();

// Mode 1 plays the slot once from its start while sound is on; other modes do nothing.
void EffectSound_Play(int mode, int slot);
// The jingle of the player's turn, while sound is on.
void EffectSound_Teban_Play();
// Loads the effect slots 5 to 21. A file that cannot be loaded is named in one line on the
// terminal and only its slot stays silent. 0 without a sound device (sound is then off), else 1.
int EffectSound_All_Load();
// Stops the music and frees the effect slots 0 to 21.
void EffectSound_All_Free();

// The sound player calls of this file, replaceable so a test can record them.
struct ongaku_call_list {
    int (*stream_open)(const char* file_name);
    int (*stream_start)();
    void (*bgm_stop)();
    int (*slot_load)(int slot, const char* file_name);
    int (*slot_play)(int slot);
    void (*slot_free)(int slot);
};
extern ongaku_call_list ongaku_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const ongaku_call_list ongaku_calls_start;
