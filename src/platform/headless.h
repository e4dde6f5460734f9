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
// get_event before frame F runs (F = frames completed so far).
void queue_event(int frame, const Event& event);
// Message-box answers, taken in order by the next message boxes.
void queue_answer(Answer answer);
// After this many frames get_event delivers Quit(0). -1: no limit.
void set_frame_limit(int frames);
int frames_done();
// Called after each frame's wait (frame index, counted from 0).
void set_frame_end_hook(std::function<void(int frame)> hook);
// While inactive the loop blocks in wait_event: the headless clock then moves to the frame of
// the next scripted event (32 ms a frame); with none left, Quit(0) is posted.

// --- the virtual clock (starts at 0x10000000, never 0) ---
void set_ms(uint32_t ms);
void advance_ms(uint32_t ms);
void set_calendar_seconds(int64_t seconds);

// --- failures to simulate ---
void fail_display_init(DisplayInit failure);       // next display_init returns it
void fail_surface_creation_after(int successes);   // -1: never fail
void set_desktop_size(Size size);
void set_back_buffer_bits(int bits);               // reported bit count of the back buffer
void simulate_lost_device();                       // next present returns Lost
void set_cursor_client_pos(Point p);

// --- observation ---
// One line per platform call of interest ("display_init window", "message_box <utf8 text>",
// "destroy_window", "present", "cursor_show -1", ...).
const std::vector<std::string>& call_log();
void clear_call_log();
// The last presented frame (a copy of the back buffer at present time), shifted by the offset.
const Surface& frame_store();
int present_count();
Point present_offset();

// Back to a fresh state (clock, script, failures, log, window, display).
void reset();

}  // namespace plat::headless
