#pragma once

#include <cstdint>

// What the update steps last drew over the screen (the event picture with its lit provinces, the
// naval result line) and the screen's picture right after, so that a frame in which nothing else
// was drawn since (the screen's picture unchanged) and that would draw the same again draws
// nothing. Memory only; written by the event picture and the naval results.
struct event_gazou_kept_rec {
    uint64_t screen_stamp;  // the screen's picture after that drawing, 0 none known
    // The event picture's and the province pieces' pictures it was drawn from (stamps, with the
    // pieces' colour keys); all 0 while none is kept.
    uint64_t pictures[5];
    uint8_t loaded;  // event_gazou_loaded then
    int8_t highlight_count;
    int8_t highlight[65];  // the provinces lit then, as map_gamen.highlight
    char line[128];        // the naval result line shown, "" none
};
extern event_gazou_kept_rec event_gazou_kept;
