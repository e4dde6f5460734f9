// Slide sequences: the opening of the program, the endings of a game and the prologue and
// epilogue of the final great war, told as pictures from the Movie\ folder that slide and
// dissolve inside the band y = 100 to 500, a narrative written in vertical columns from right to
// left, fades to and from black, sound cues and music, and at the end a request for the next
// screen. One sequence runs at a time; the frame handlers drive it once per frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/ending_text.h"
#include "core/slide_sequence.h"

constexpr int MOVIE_TEXT_LINES_MAX = 40;
constexpr int MOVIE_NENKANJI_MAX = 7;  // three kanji and the end zero

// The work surfaces the slides use: 0 and 1 the two main pictures, 2 and 4 the opening's, 3 the
// closing or background picture, 4 the reveal's scratch copy, 5 the vertical text (black
// background, colour key black).
constexpr int MOVIE_SURFACE_CLOSING = 3;
constexpr int MOVIE_SURFACE_SCRATCH = 4;
constexpr int MOVIE_SURFACE_TEXT = 5;

// The band the pictures move in.
constexpr int MOVIE_BAND_TOP = 100;
constexpr int MOVIE_BAND_BOTTOM = 500;

// --- the frame of every sequence ---

// Starts sequence `kind` with its text block (kinds 1 to 5, 7 to 9; null reads as zeros). 1, or
// 0 when the back buffer's pixel format has no fade routines, the kind is unknown or its
// pictures or sounds failed. The flag is not read. Callers free the previous sequence first.
int Movie_Slide_Start(int kind, const void* text_block, int flag);
// One frame of the running sequence; the caller presents the back buffer.
void Movie_Slide_Run(uint32_t window);
// Releases what the running sequence holds (its cue slots, its music); no sequence runs after.
void Movie_Slide_Free();
// After a lost device: restores the display, then loads the running sequence's pictures and
// text again. 1 or 0.
int Movie_Slide_Reload();

// The sequence's tick: 1/30 s since its first frame.
uint32_t Movie_Tick_Get();
// Writes an era year 1 to 99 in kanji numerals into out (MOVIE_NENKANJI_MAX bytes): 1 一,
// 10 十, 12 十二, 20 二十, 35 三十五; any other number gives an empty text.
void Movie_NenKanji_Make(char* out, int n);
// Loads a BMP file at its own size to (x, y) of work surface `surface`. 1 or 0.
int Movie_Bitmap_Load(int surface, const char* path, int x, int y);
// Writes the game path Movie\KKNN.bmp of picture NN of kind KK.
void Movie_Picture_Path(char* out, size_t size, int kind, int number);
// Loads Movie\KKNN.bmp (kind KK, number NN) into the surface at its top-left. 1 or 0.
int Movie_Picture_Load(int surface, int kind, int number);
// The scene steps at the end of the sequences; installed by the shell at start-up, which knows the
// scenes (until then they do nothing), and replaceable so a test can see them.
struct movie_scene_call_list {
    void (*opening_end)();  // the opening is over: the title, and the cursor shows again
    void (*title)();        // an ending is over: back to the title
    void (*kessen)();       // the realm pacified in final-battle mode: the final great war follows
    void (*kessen_end)();   // the final war's prologue is over: its battle
};
extern movie_scene_call_list movie_scene_calls;
extern const movie_scene_call_list movie_scene_calls_start;
// 1 while sound is on: music is opened and cues are loaded and played only then.
int Movie_Sound_On();

// The sound the sequences play: their music, their cue slots, the effects and the music choice of
// the screen after the opening. Installed by the shell at start-up, which owns the sound (until
// then the sequences are silent); replaceable so a test can record the calls.
struct movie_sound_call_list {
    int (*stream_open)(const char* file_name);
    int (*stream_start)();
    void (*bgm_stop)();
    int (*slot_load)(int slot, const char* file_name);
    void (*slot_free)(int slot);
    void (*effect_play)(int mode, int slot);
    void (*bgm_select)(int scene, int state, int house);
};
extern movie_sound_call_list movie_sound_calls;
// (each *_start: the silent, scene-less start, which Call_Tables_Reset puts back; the shell's
// installation follows)
extern const movie_sound_call_list movie_sound_calls_start;

// Results of the slides' surface work, and their names on the debugger output.
enum movie_dd_result : int {
    MOVIE_DD_OK = 0,
    MOVIE_DDERR_INVALIDOBJECT = 1,  // a surface that does not exist
    MOVIE_DDERR_SURFACELOST = 2,    // the display could not be restored
};
// Writes "Error : " and the name of the code to the debugger output; 0 writes nothing. Returns
// the code.
int Debug_DdErr_Text(int code);
// Copies rectangle (left, top, right, bottom) of work surface `source` to (x, y) of the back
// buffer, clipped; keyed skips black. MOVIE_DD_OK, or MOVIE_DDERR_INVALIDOBJECT without the
// surface.
int Movie_Surface_Blt(int x, int y, int source, int left, int top, int right, int bottom, int keyed);
