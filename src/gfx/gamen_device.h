// The display device: the twelve work surfaces holding the current screen's pictures, the blits
// every screen composes its frame with, the once-per-frame presentation of the back buffer and
// the restore after a lost device.
#pragma once

#include <cstdint>
#include <memory>

#include "core/gamen_settei.h"
#include "core/gazou_ryouiki.h"
#include "platform/surface.h"
#include "platform/types.h"

constexpr int kGamenSurfaceCount = 12;

// The work surfaces, 800x600, colour key 0. Index: 0 buttons or frame kit, 1 main map or siege
// background, 2 and 3 whole-country maps, 4 title back picture, 5 province map, 6 event picture
// or battle map (the wipe's strip), 7 house wall, 8-10 frame-kit parts, 11 map marks. Created by
// Gamen_WorkSurface_Create at start-up, released at shut-down; null while absent.
extern std::unique_ptr<plat::Surface> gamen_surface[kGamenSurfaceCount];

// True when the desktop ran at exactly 800x600 at window creation: the game then runs full
// screen. Set by Sys_Window_Create, read by the device set-up and the presentation.
extern bool gamen_full_screen;

// The desktop colour depth, read once after start-up; the bitmap loader converts by it.
extern int gamen_desktop_bpp;

// The device choice: the first display that offers an 800x600 RGB 16-bit mode becomes the
// device; when none does, or the displays cannot be listed, the default display is taken and
// reported to the debug hook. Answers the display's index.
int Gamen_Device_Choose();
// What the enumeration of the device choice carries from display to display.
struct gamen_enum_context {
    int trying = -1;     // the display whose modes are being walked
    bool found = false;  // a mode of it matched
    int chosen = -1;     // the display that became the device, -1 none yet
};
// Called once per display (identifier, description, driver name, the context): walks the
// display's modes; a display with a matching mode becomes the device. 1 goes on, 0 stops.
int Gamen_Device_Enum(int id, const char* description, const char* driver, void* context);
// Called once per mode of the display being tried: the first mode of 800x600, RGB and 16 bits
// stops the walk. 1 goes on, 0 stops.
int Gamen_Mode_Enum(const plat::DisplayMode* mode, void* context);

// Releases whatever display objects exist, then sets up the display in the mode of the
// full-screen flag. 1 or 0 (a failure with a message has destroyed the window).
int Gamen_Device_Init();
int Gamen_Window_Init();
int Gamen_FullScreen_Init();

// A work surface of the given size with source colour key (key, key). The video-memory wish is
// ignored: every surface lives in memory. On failure shows the message, destroys the window and
// returns null.
std::unique_ptr<plat::Surface> Gamen_Surface_Create(uint32_t window, int width, int height, uint32_t key,
                                                    int video_memory);
// Creates the work surfaces that do not exist yet. 1, or 0 when one could not be made.
int Gamen_WorkSurface_Create();
// Releases every work surface (shut-down).
void Gamen_WorkSurface_Release();
// The work surface of that index, or null (bad index or not created).
plat::Surface* Gamen_Surface_Get(int index);

// Copies the rectangle (left, top, right, bottom) of work surface `index` to (x, y) of the back
// buffer, clipped to the screen; keyed (non-zero) skips black source pixels. 1 (0 for a bad
// index).
int Gamen_Surface_Blt(int x, int y, int index, int left, int top, int right, int bottom, int keyed);
// The same copy onto `target`, a surface the size of the screen, in place of the back buffer (a
// picture composed off the screen once, to be shown on it many times).
int Gamen_Surface_BltTo(plat::Surface& target, int x, int y, int index, int left, int top, int right,
                        int bottom, int keyed);
// The same for a rectangle of a picture and for look `look` of a region of the pictures' table.
int Gamen_Rect_Blt(int x, int y, int index, gazou_rect r, int keyed = 0);
int Gamen_Ryouiki_Blt(int x, int y, int index, gazou_ryouiki_id id, int look = 0, int keyed = 0);
// Scales a rectangle of work surface `index` into a rectangle of the back buffer by an integer
// scale, clipped to the screen. 0 when either rectangle has no width or height, else 1.
int Gamen_Surface_StretchBlt(int dst_left, int dst_top, int dst_right, int dst_bottom, int index, int left,
                             int top, int right, int bottom, int keyed);

// Shows the back buffer; once per frame.
void Gamen_BackBuffer_Present();
// Reloads the pictures of the current screen after the device was lost. 1 or 0.
int Gamen_Surface_Restore();
// The window's client rectangle (800x600 at the client origin).
void Gamen_ClientRect_Get(uint32_t window, plat::Rect* rect);
// Bits per pixel of the desktop.
int Gamen_Desktop_Bpp_Get();

// The reloads of Gamen_Surface_Restore by scene and state; installed by the shell at start-up,
// which knows the screens (until then nothing is reloaded), and replaceable so a test can see which
// screen's pictures were reloaded.
struct gamen_reload_call_list {
    int (*slides)();        // opening, final-battle set-up, ending slides
    int (*title_menu)();    // title menu
    int (*slot_screen)();   // save slots
    int (*house_choice)();  // house choice
    void (*options)();      // options screen (re-entered)
    int (*field_battle)();  // game state 9
    int (*siege)();         // game state 12 (result ignored)
    int (*update)();        // every other game state
    int (*history)();       // ending history screen (result ignored)
    void (*bgm_select)(int scene, int state, int house);
};
extern gamen_reload_call_list gamen_reload_calls;
// Reloading nothing, which Call_Tables_Reset puts back; the shell's installation follows.
extern const gamen_reload_call_list gamen_reload_calls_start;

// Presentation attempts in full screen before the frame is skipped: a failing presentation must
// not hang the game.
constexpr int kGamenPresentTries = 4;
