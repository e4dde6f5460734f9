// The event pictures of the update phase.
#include "cmdscreen/event_gazou.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/siji_calls.h"
#include "core/debug_hook.h"
#include "core/map_gamen.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"
#include "platform/surface.h"

namespace {

// What the update steps last drew over the screen (the event picture with its lit provinces, the
// naval result line) and the screen's picture right after, so that a frame in which nothing else
// was drawn since (the screen's picture unchanged) and that would draw the same again draws
// nothing. A drawing cache, not game state: its stamps name pictures of this process only, and a
// new game's screen has stamps none kept had.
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
event_gazou_kept_rec event_gazou_kept{};

constexpr int kEventSurface = 6;
constexpr int kEventW = 384;
constexpr int kEventH = 224;
constexpr int kNameBytes = 32;

// What the picture and the lit provinces are drawn from: the event picture's and the pieces'
// pictures; false when one is not known (being written) or the lighting is not the game's own.
bool Event_Pictures(uint64_t (&out)[std::size(event_gazou_kept_rec{}.pictures)]) {
    if (!plat::display_ready() || siji_calls.map_kunihighlight_draw != Map_KuniHighlight_Draw)
        return false;
    const plat::Surface* picture = Gamen_Surface_Get(kEventSurface);
    const plat::Surface* piece2 = Gamen_Surface_Get(KUNI_PIECE_SURFACE2);
    const plat::Surface* piece3 = Gamen_Surface_Get(KUNI_PIECE_SURFACE3);
    if (picture == nullptr || piece2 == nullptr || piece3 == nullptr)
        return false;
    auto keys = [](const plat::Surface* s) {
        return (uint64_t{s->colour_key_lo()} << 32) | s->colour_key_hi();
    };
    out[0] = picture->stamp();
    out[1] = piece2->stamp();
    out[2] = keys(piece2);
    out[3] = piece3->stamp();
    out[4] = keys(piece3);
    return out[0] != 0 && out[1] != 0 && out[3] != 0;
}

// The lit provinces, then the picture over them. Drawn again over what they left they leave the
// same pixels, so a frame in which nothing was drawn since they were and that would draw them from
// the same pictures and provinces draws nothing.
void Event_Draw() {
    event_gazou_kept_rec& kept = event_gazou_kept;
    uint64_t pictures[std::size(kept.pictures)] = {};
    const bool known = Event_Pictures(pictures);
    const bool same = Event_Kept_Shown() && known &&
                      std::equal(std::begin(pictures), std::end(pictures), std::begin(kept.pictures)) &&
                      kept.loaded == event_gazou_loaded &&
                      kept.highlight_count == map_gamen.highlight_count &&
                      std::equal(std::begin(map_gamen.highlight), std::end(map_gamen.highlight),
                                 std::begin(kept.highlight));
    if (!same) {
        siji_calls.map_kunihighlight_draw();
        // A picture that did not load is not shown: surface 6 may hold a battle map or the wipe's
        // strip.
        if (event_gazou_loaded == 1)
            Gamen_Surface_Blt(0, MAP_VIEW_TOP, kEventSurface, 0, 0, kEventW, kEventH, 0);
    }
    if (known) {
        std::copy(std::begin(pictures), std::end(pictures), std::begin(kept.pictures));
        kept.loaded = event_gazou_loaded;
        kept.highlight_count = map_gamen.highlight_count;
        std::copy(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), std::begin(kept.highlight));
    } else {
        std::fill(std::begin(kept.pictures), std::end(kept.pictures), uint64_t{0});
    }
    Event_Kept_Note();
}

}  // namespace

void Event_Gazou_Name(int8_t number, char* out, int size) {
    // Two digits: a leading 0 below 10, else the number's first two digits.
    char all[8];
    std::snprintf(all, sizeof all, "%d", number);
    char digits[8];
    if (number >= 0 && number < 10)
        std::snprintf(digits, sizeof digits, "0%d", number);
    else
        std::snprintf(digits, sizeof digits, "%.2s", all);
    std::snprintf(out, static_cast<size_t>(size), "event\\e%s.bmp", digits);
}

bool Event_Kept_Shown() {
    event_gazou_kept_rec& kept = event_gazou_kept;
    const uint64_t now = plat::display_ready() ? plat::back_buffer().stamp() : 0;
    if (now != 0 && now == kept.screen_stamp)
        return true;
    kept = {};
    return false;
}

bool Event_KeptLine_Shown(const char* line) {
    event_gazou_kept_rec& kept = event_gazou_kept;
    if (Event_Kept_Shown() && std::strncmp(kept.line, line, sizeof kept.line) == 0)
        return true;
    std::snprintf(kept.line, sizeof kept.line, "%s", line);
    return false;
}

void Event_Kept_Note() {
    event_gazou_kept.screen_stamp = plat::display_ready() ? plat::back_buffer().stamp() : 0;
}

bool Event_Gazou_Shown() {
    // The all-computer mode shows no event pictures: nothing is loaded, kept or drawn.
    return auto_mode_flag == 0;
}

void Event_Gazou_Show(int8_t number, int highlight) {
    if (!Event_Gazou_Shown())
        return;
    switch (sys_joutai.sub_state) {
        case SUB_EVENT_GAZOU_YOMI: {
            char path[kNameBytes];
            Event_Gazou_Name(number, path, sizeof path);
            event_gazou_loaded = Gamen_Bmp_Load(kEventSurface, path) == 1 ? 1 : 0;
            if (event_gazou_loaded == 0)
                Debug_Trace_Out("Event_Gazou_Show", number, 0);
            map_gamen.event_province = static_cast<uint8_t>(highlight);
            sys_joutai.sub_state = SUB_EVENT_GAZOU_HYOUJI;
            Event_Draw();
            break;
        }
        case SUB_EVENT_GAZOU_HYOUJI:
            Event_Draw();
            break;
        case SUB_EVENT_GAZOU_OWARI:
            map_gamen.highlight_count = 0;
            break;
        default:
            break;
    }
}
