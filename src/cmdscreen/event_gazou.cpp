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
#include "gfx/gamen_kept.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"
#include "platform/surface.h"

namespace {

constexpr int kEventSurface = 6;
constexpr int kEventW = 384;
constexpr int kEventH = 224;
constexpr int kNameBytes = 32;

// The event picture whose stamp the key holds (the screen keeps a drawing made from an equal key).
void Event_Picture_Draw(const void* /*key*/) {
    Gamen_Surface_Blt(0, MAP_VIEW_TOP, kEventSurface, 0, 0, kEventW, kEventH, 0);
}

// The lit provinces, then the picture over them; a frame that keeps the screen and made the same
// drawings the frame before draws nothing.
void Event_Draw() {
    siji_calls.map_kunihighlight_draw();
    // A picture that did not load is not shown: surface 6 may hold a battle map or the wipe's
    // strip.
    if (event_gazou_loaded != 1)
        return;
    const plat::Surface* picture = Gamen_Surface_Get(kEventSurface);
    const uint64_t stamp = picture != nullptr ? picture->stamp() : 0;
    if (stamp == 0)
        Event_Picture_Draw(nullptr);
    else
        Gamen_Kasane(&stamp, sizeof stamp, Event_Picture_Draw);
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
