// Controls of the headless back-end, for tests and the headless driver. Calling them while the
// real back-end runs has no effect.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace plat::headless {

// --- the frame script ---
// Frames are counted by frame_wait_until. An event queued for frame F is delivered by
// get_event before frame F runs (F = frames completed so far); an event for a frame already
// past is delivered at once. Events of one frame keep the order they were queued in. A
// delivered mouse event also moves the pointer that cursor_client_pos reports.
void queue_event(int frame, const Event& event);
// Message-box answers, taken in order by the next message boxes, which then answer at once
// without being drawn. An answer the box cannot give (Yes or No for an Ok box, Ok for a Yes/No
// box) is used up and the box gives its default. With no answer queued the box is drawn and runs
// on the scripted events (key 13, key 27, clicks on its buttons), one frame per 32 ms (the
// frame-end hook is called, so a shot shows it); once the script holds nothing more, or at the
// frame limit, it takes its default.
void queue_answer(Answer answer);
// After this many frames get_event delivers Quit(0). -1: no limit.
void set_frame_limit(int frames);
int frames_done();
// Counts `frames` as done, for a run that begins from a state kept at the end of an earlier run's
// frame `frames - 1`: the next frame is frame `frames`.
void set_frames_done(int frames);
// Called after each frame's wait (frame index, counted from 0).
void set_frame_end_hook(std::function<void(int frame)> hook);
// While inactive the loop blocks in wait_event: the headless clock then moves to the frame of
// the next scripted event (32 ms a frame; frames_done jumps with it, the frame-end hook is not
// called for the frames skipped, and the frame limit stops the jump); with none left it jumps to
// the frame limit, and without a limit Quit(0) is posted.

// --- the virtual clock (starts at 0x10000000, never 0) ---
// frame_wait_until jumps the clock to the deadline when it is behind it.
void set_ms(uint32_t ms);
void advance_ms(uint32_t ms);
void set_calendar_seconds(int64_t seconds);  // default 0
// --- failures to simulate ---
void fail_display_init(DisplayInit failure);      // next display_init returns it
void fail_surface_creation_after(int successes);  // -1: never fail
// The displays the back-end reports (default: one display with one 800x600 mode), and a failure
// of the next listings of them.
void set_displays(const std::vector<DisplayInfo>& displays);
void fail_display_enum();
// The display the game chose last (0 until it chooses).
int chosen_display();
void fail_create_window();            // next create_window returns false
void set_desktop_size(Size size);     // default 1024x768
void set_back_buffer_bits(int bits);  // reported bit count of the back buffer
void simulate_lost_device();          // next present returns Lost
void set_cursor_client_pos(Point p);
// The file layer's calls that fail on demand, for a save that cannot be written: after
// `successes` more calls of the kind succeed, the next one fails, once (-1 disarms). Write is a
// File::write (it writes nothing and returns 0); Commit is the flush and sync of a Replace file
// before its rename (and of each file of a ReplaceSet); Rename is that rename (a ReplaceSet's
// renames of new files over their targets; putting old targets back is never failed). A failed
// commit or rename discards the temporary file and leaves the target as it was.
enum class FileFault { Write, Commit, Rename };
void fail_file_after(FileFault kind, int successes);
// The same, but every call of the kind from that one on fails until disarmed (-1) or reset: a disk
// that has filled up.
void fail_file_from(FileFault kind, int successes);

// --- observation ---
// One line per platform call of interest, in call order:
//   "create_window"                 create_window (logged also when it fails)
//   "show_window"  "raise_window"  "text_input_off"
//   "destroy_window"                before the window procedure gets Destroy
//   "display_init window"           display_init(false); "display_init fullscreen" for true
//   "display_release"               only when a display existed
//   "display_enum"                  display_enum; "display_enum failed" when it cannot list them
//   "display_mode I WxH"            each mode of display I offered to the game's callback
//   "display_choose I"              display_choose, with the index taken
//   "create_surface 800x600"        create_surface; "create_surface 800x600 failed" on failure
//   "message_box <utf8 text>"       the text only, converted from CP932
//   "cursor_show <counter>"         the counter after the call, e.g. "cursor_show -1"
//   "present"                       a shown frame; "present lost" / "present failed" otherwise
//   "restore_display"
//   "post_quit <code>"
//   "blit SRC l,t,r,b -> DST x,y [keyed]"   every blit while log_blits is on, the rectangle and
//                                   point as asked, surfaces by name ("?" unnamed)
//   "text FONT X,Y R,G,B <utf8 text>"   every horizontal text drawn while log_texts is on: the
//                                   font's id, the top-left point, the colour and the text
const std::vector<std::string>& call_log();
void clear_call_log();
// Puts every blit into the call log from now on (off again after reset).
void log_blits(bool on);
// Puts every horizontal text drawn into the call log from now on (off again after reset).
void log_texts(bool on);
// The last presented frame (a copy of the back buffer at present time), shifted by the offset.
const Surface& frame_store();
int present_count();
// The offset the last present used.
Point present_offset();

// Back to a fresh state (clock, script, failures, log, window, display, cursor counter, present
// offset). The window procedure is not called.
void reset();

}  // namespace plat::headless
