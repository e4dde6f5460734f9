// The input side of the list windows: press tests of the thumb, the track and the arrows,
// dragging, scrolling by rows (arrows, auto-repeat, wheel). The list's top row and row count
// stay in the screen's record (`siji_sagyou` or the field battle's `kassen`); these operations
// move the top row there.
#include "ui/list_scroll.h"

#include <algorithm>
#include <cstdint>

#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "ui/hit_rect.h"
#include "ui/list_window.h"
#include "ui/list_window_internal.h"

namespace {

// The top-row and row-count cells a kind scrolls.
enum class List_Cells : uint8_t {
    None,         // this step shows no scrollable list of the kind
    Generals,     // the work general list
    FirstIds,     // the first id list
    SecondIds,    // the second id list
    Provinces,    // the province byte list (8-bit top row and count)
    TekiUnits,    // the field battle's left-hand list: side 1's (the enemy's) units
    MikataUnits,  // its right-hand list: side 0's (the player's) units
};

// The side whose units a field-battle list shows; its top row and count are that side's, the same
// cells the screen draws the list from.
int List_Unit_Side(List_Cells c) {
    return c == List_Cells::TekiUnits ? 1 : 0;
}

List_Cells List_Cells_Of(uint8_t kind) {
    const int8_t step = siji_sagyou.siji_step;
    switch (kind) {
        case 0:
        case 5:
        case 30:
        case 77:
            return List_Cells::Generals;
        case 1:
        case 6:
        case 20:
        case 35:
        case 50:
            return List_Cells::FirstIds;
        case 3:
            return List_Cells::SecondIds;
        case 4:
            return step == 10 ? List_Cells::Provinces : List_Cells::FirstIds;
        case 10:
            return List_Cells::TekiUnits;
        case 11:
            return List_Cells::MikataUnits;
        case 15:
            return step == 5 ? List_Cells::Provinces : step == 12 ? List_Cells::FirstIds : List_Cells::None;
        case 16:
            return step == 5 || step == 12 ? List_Cells::SecondIds : List_Cells::None;
        default:
            return List_Cells::None;
    }
}

// Whether a drag of the kind's thumb derives the list's top row: the strategy list's kind 20
// only moves its thumb, and the diplomacy and politics lists that change with the dialog step
// follow the thumb only in the steps that show them.
bool List_Drag_Derives(uint8_t kind) {
    const int8_t step = siji_sagyou.siji_step;
    if (kind == 20) {
        return false;
    }
    if (kind == 4 && step != 10 && step != 11) {
        return false;
    }
    return List_Cells_Of(kind) != List_Cells::None;
}

int List_Top_Get(List_Cells c) {
    switch (c) {
        case List_Cells::Generals:
            return siji_sagyou.busyo_top;
        case List_Cells::FirstIds:
            return siji_sagyou.castle_top;
        case List_Cells::SecondIds:
            return siji_sagyou.castle_top2;
        case List_Cells::Provinces:
            return siji_sagyou.province_top;
        case List_Cells::TekiUnits:
        case List_Cells::MikataUnits:
            return Kassen_ItiranTop(List_Unit_Side(c));
        case List_Cells::None:
            break;
    }
    return 0;
}

int List_Count_Get(List_Cells c) {
    switch (c) {
        case List_Cells::Generals:
            return siji_sagyou.busyo_kazu;
        case List_Cells::FirstIds:
            return siji_sagyou.castle_count;
        case List_Cells::SecondIds:
            return siji_sagyou.castle_count2;
        case List_Cells::Provinces:
            return siji_sagyou.province_count;
        case List_Cells::TekiUnits:
        case List_Cells::MikataUnits:
            return kassen.butai_kazu[List_Unit_Side(c)];
        case List_Cells::None:
            break;
    }
    return 0;
}

// Callers only store top rows clamped to 0..count - R, so the 8-bit cells never wrap.
void List_Top_Set(List_Cells c, int top) {
    switch (c) {
        case List_Cells::Generals:
            siji_sagyou.busyo_top = static_cast<int16_t>(top);
            break;
        case List_Cells::FirstIds:
            siji_sagyou.castle_top = static_cast<int16_t>(top);
            break;
        case List_Cells::SecondIds:
            siji_sagyou.castle_top2 = static_cast<int16_t>(top);
            break;
        case List_Cells::Provinces:
            siji_sagyou.province_top = static_cast<uint8_t>(top);
            break;
        case List_Cells::TekiUnits:
        case List_Cells::MikataUnits:
            Kassen_ItiranTop(List_Unit_Side(c)) = static_cast<uint8_t>(top);
            break;
        case List_Cells::None:
            break;
    }
}

// The top row of a list scrolled to its end. A slot's thumb can belong to another list of the
// screen than the one scrolled (kind 1 scrolls the first id list under kind 0's thumb), so the
// list may hold fewer than R rows: the top row then stays 0 rather than going negative.
int List_Top_Last(int count, int rows) {
    return std::max(count - rows, 0);
}

bool List_Pointer_In(int left, int top, int right, int bottom) {
    return Hit_Rect{left, top, right, bottom}.In(mouse_joutai.x, mouse_joutai.y);
}

// Whether the slot holds a thumb a press can take. A record zero-filled at the turn's start holds
// an empty rectangle at the screen's corner until the screen computes its thumb; nothing is drawn
// there, so a press at (0, 0), or anywhere in that column, takes nothing.
bool List_Thumb_Takable(int slot) {
    const int32_t* r = gamen_work.thumb_rect[slot];
    return List_Slot_HasThumb(slot) && r[0] < r[2];
}

// The thumb snapped to the list's top row, pinned to the track's bottom at the list's end; a
// thumb that reaches the bottom puts the list at its end. The up flag of the slot keeps a list
// being scrolled up from snapping back to its end.
void List_Thumb_Place(const List_Kind_Data& k, List_Cells cells, int h, bool honour_up_flag) {
    const int slot = k.slot;
    const List_Track& t = list_track[k.track];
    const int count = List_Count_Get(cells);
    const int top = List_Top_Get(cells);
    int32_t* rect = gamen_work.thumb_rect[slot];
    rect[1] = List_Trunc(t.top + top * gamen_work.row_pitch[slot]);
    rect[3] = rect[1] + h;
    if (top == count - k.scroll_rows) {
        rect[3] = t.bottom;
        rect[1] = t.bottom - h;
    }
    if ((!honour_up_flag || gamen_work.up_pressed[slot] == 0) && rect[3] >= t.bottom) {
        List_Top_Set(cells, List_Top_Last(count, k.scroll_rows));
        rect[3] = t.bottom;
    }
}

}  // namespace

void List_ScrollButton_Hit(uint8_t /*kind*/) {
    for (int slot = 0; slot < 2; ++slot) {
        const int32_t* r = gamen_work.thumb_rect[slot];
        if (List_Thumb_Takable(slot) && List_Pointer_In(r[0], r[1], r[2], r[3])) {
            gamen_work.drag[slot] = 1;
            gamen_work.up_pressed[slot] = 0;
            gamen_work.down_pressed[slot] = 0;
        }
    }
}

void List_ScrollBar_Step(uint8_t kind) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr) {
        return;
    }
    const int slot = k->slot;
    const int32_t* r = gamen_work.thumb_rect[slot];
    const List_Track& t = list_track[k->track];
    gamen_work.drag[slot] = List_Thumb_Takable(slot) && List_Pointer_In(r[0], t.top, r[2], t.bottom) ? 1 : 0;
    gamen_work.up_pressed[slot] = 0;
    gamen_work.down_pressed[slot] = 0;
}

void List_ScrollBar_Drag(uint8_t kind) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr) {
        return;
    }
    List_ScrollBar_Step(kind);
    const int slot = k->slot;
    if (gamen_work.drag[slot] != 1) {
        return;
    }
    // The thumb's middle follows the pointer, within the track.
    const List_Track& t = list_track[k->track];
    int32_t* rect = gamen_work.thumb_rect[slot];
    const int h = rect[3] - rect[1];
    rect[1] = mouse_joutai.y - h / 2;
    rect[3] = rect[1] + h;
    if (rect[1] < t.top) {
        rect[1] = t.top;
        rect[3] = t.top + h;
    }
    if (rect[3] > t.bottom) {
        rect[3] = t.bottom;
        rect[1] = t.bottom - h;
    }
    if (!List_Drag_Derives(kind)) {
        return;
    }
    // The top row is the last row whose line lies above the thumb's top plus one row; the row
    // lines are accumulated by adding the pitch, as the thumb moved over them.
    const List_Cells cells = List_Cells_Of(kind);
    const int count = List_Count_Get(cells);
    const double pitch = gamen_work.row_pitch[slot];
    int top = 0;
    double line = t.top;
    for (int i = 0; i < count; ++i) {
        if (rect[1] + pitch > line) {
            top = i;
        }
        line += pitch;
    }
    if (top >= count - k->scroll_rows) {
        top = List_Top_Last(count, k->scroll_rows);
    }
    List_Top_Set(cells, top);
    List_Thumb_Place(*k, cells, rect[3] - rect[1], false);
}

void List_ScrollBar_End(uint8_t kind) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr) {
        return;
    }
    const int slot = k->slot;
    if (gamen_work.drag[slot] == 1) {
        return;
    }
    // The unit lists of the field battle scroll only when they hold more than they show.
    if ((kind == 10 || kind == 11) && List_Count_Get(List_Cells_Of(kind)) < 9) {
        return;
    }
    gamen_work.up_pressed[slot] = 0;
    gamen_work.down_pressed[slot] = 0;
    const List_Arrow_Boxes& b = k->arrow;
    if (List_Pointer_In(b.left, b.up_top, b.right, b.up_bottom)) {
        gamen_work.up_pressed[slot] = 1;
    }
    if (List_Pointer_In(b.left, b.down_top, b.right, b.down_bottom)) {
        gamen_work.down_pressed[slot] = 1;
    }
}

void List_ScrollBar_Draw(uint8_t kind, int8_t step) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    const List_Cells cells = List_Cells_Of(kind);
    if (k == nullptr || cells == List_Cells::None) {
        return;
    }
    const int count = List_Count_Get(cells);
    int top = List_Top_Get(cells) + step;
    if (top < 0) {
        top = 0;
    }
    if (top >= count - k->scroll_rows) {
        top = List_Top_Last(count, k->scroll_rows);
    }
    List_Top_Set(cells, top);
    // A list without a thumb keeps the no-thumb rectangle: placing one would make the thumb
    // drawing take it for a thumb and draw the caps at the screen's left edge.
    const int slot = k->slot;
    if (!List_Slot_HasThumb(slot)) {
        return;
    }
    const int32_t* rect = gamen_work.thumb_rect[slot];
    List_Thumb_Place(*k, cells, rect[3] - rect[1], true);
}

void List_ScrollButton_Draw2(uint8_t kind) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k == nullptr) {
        return;
    }
    const int slot = k->slot;
    const bool up = gamen_work.up_pressed[slot] != 0;
    const bool down = gamen_work.down_pressed[slot] != 0;
    if (!up && !down) {
        // The counter is shared by both slots: a screen with two lists runs this for each of
        // them every frame, so only a frame with no arrow held in either slot restarts it;
        // otherwise the idle list would restart the held list's count every frame and a held
        // arrow would never repeat.
        const int other = 1 - slot;
        if (gamen_work.up_pressed[other] == 0 && gamen_work.down_pressed[other] == 0) {
            gamen_work.repeat_counter = 0;
        }
        return;
    }
    // One row every second frame.
    ++gamen_work.repeat_counter;
    if (gamen_work.repeat_counter >= 2) {
        gamen_work.repeat_counter = 0;
        List_ScrollBar_Draw(kind, up ? -1 : 1);
    }
}

void List_Wheel_Apply(uint8_t first_kind, uint8_t second_kind) {
    if (wheel_joutai.pending == 0) {
        return;
    }
    uint8_t kind = kListKindNone;
    if (second_kind == kListKindNone || wheel_joutai.target == 1) {
        kind = first_kind;
    } else if (wheel_joutai.target == 2) {
        kind = second_kind;
    }
    // A turn of many notches in one message must not wrap into the other direction.
    const int8_t step = static_cast<int8_t>(std::clamp<int>(wheel_joutai.step, INT8_MIN, INT8_MAX));
    if (kind != kListKindNone) {
        List_ScrollBar_Draw(kind, step);
    }
    wheel_joutai.pending = 0;
}
