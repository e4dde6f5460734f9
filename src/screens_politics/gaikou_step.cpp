// What the diplomacy dialog's files share: the target kinds, the list builders by kind, the map
// settings and the list thumbs.
#include "screens_politics/gaikou_step.h"

#include <array>

#include "core/gamen_flag.h"
#include "core/map_gamen.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_hit.h"
#include "ui/list_window.h"

// Command 28 is tested first because it lies inside the houses' range 1 to 34; moved below, it
// would map to DAIMYOUK. Numbers outside 1 to 53 (0, negatives, 54 and up) give NASI. For example,
// 47 and 50 give TYOUTEI, and 53 gives BAKUFU.
gaikou_taisyou Gaikou_Taisyou_Get(int number) {
    if (number == GAIKOU_NO_KUNIGAE)
        return GAIKOU_TAISYOU_KUNIGAE;
    if (number >= 1 && number <= 34)
        return GAIKOU_TAISYOU_DAIMYOUK;
    if (number >= 35 && number <= 38)
        return GAIKOU_TAISYOU_GOUZOKU;
    if (number >= 39 && number <= 41)
        return GAIKOU_TAISYOU_TOZAMA;
    if (number >= 42 && number <= 46)
        return GAIKOU_TAISYOU_JIIN;
    if (number >= 47 && number <= 50)
        return GAIKOU_TAISYOU_TYOUTEI;
    if (number >= 51 && number <= 53)
        return GAIKOU_TAISYOU_BAKUFU;
    return GAIKOU_TAISYOU_NASI;
}

// Only these seven numbers count; every other number, including those outside 1 to 34, gives
// false.
bool Gaikou_Konin_Bangou(int number) {
    switch (number) {
        case 4:
        case 9:
        case 15:
        case 20:
        case 23:
        case 27:
        case 31:
            return true;
        default:
            return false;
    }
}

// `code` is passed through unchanged to the builder. A number whose kind is NASI builds nothing
// and leaves the current lists as they are.
void Gaikou_KouhoList_Make(int number, int code) {
    switch (Gaikou_Taisyou_Get(number)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
        case GAIKOU_TAISYOU_KUNIGAE:
            // The fief change's lists are handed on by the houses' builder.
            gaikou_calls.gaikou_daimyouklist_make(code);
            break;
        case GAIKOU_TAISYOU_GOUZOKU:
            gaikou_calls.gaikou_gouzokulist_make(code);
            break;
        case GAIKOU_TAISYOU_TOZAMA:
            gaikou_calls.gaikou_tozamalist_make(code);
            break;
        case GAIKOU_TAISYOU_JIIN:
            gaikou_calls.gaikou_jiinlist_make(code);
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
            gaikou_calls.gaikou_tyouteilist_make(code);
            break;
        case GAIKOU_TAISYOU_BAKUFU:
            gaikou_calls.gaikou_bakufulist_make(code);
            break;
        default:
            break;
    }
}

// A list kind that List_Kind_Get does not know is skipped silently. `count` is narrowed to int16_t
// for the thumb calculation.
void Gaikou_Thumb_Keisan(uint8_t kind, int count) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k != nullptr)
        List_ScrollThumb_Keisan(kind, k->bar_x, k->geometry_top, k->geometry_bottom,
                                static_cast<int16_t>(count));
}

// Both map modes write the same three fields, so whichever is called last decides the view kind
// and which marks are shown.
void Gaikou_KuniSentaku_Mode() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
}

void Gaikou_SiroSentaku_Mode() {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
}

namespace {

// Sized as 28 list rows, then a left and a right rectangle per fief-change row, then ten single
// entries: six named buttons followed by the peace buttons.
constexpr size_t kHitCount = GAIKOU_LIST_ROWS + 2 * GAIKOU_KUNIGAE_ROWS + 10;

// Fills entries in a fixed order, so the list rows are indexes 0 to 27 and the fief-change pairs
// follow them (left before right).
constexpr std::array<gaikou_hit_entry, kHitCount> Hit_Rects() {
    std::array<gaikou_hit_entry, kHitCount> out{};
    size_t n = 0;
    for (int r = 0; r < GAIKOU_LIST_ROWS; ++r) {
        Hit_Rect row = GAIKOU_HIT_LIST_ROW0;
        // Row r is row 0 moved down by r pitches; for example, row 3's top is row 0's top plus 3 ×
        // GAIKOU_HIT_LIST_PITCH, and its bottom moves by the same amount.
        row.top = static_cast<int16_t>(row.top + GAIKOU_HIT_LIST_PITCH * r);
        row.bottom = static_cast<int16_t>(row.bottom + GAIKOU_HIT_LIST_PITCH * r);
        out[n++] = {"list row", row};
    }
    for (const gaikou_row_band& b : GAIKOU_HIT_KUNIGAE_ROWS) {
        out[n++] = {"fief change's left row", {GAIKOU_HIT_HIDARI_X0, b.top, GAIKOU_HIT_HIDARI_X1, b.bottom}};
        out[n++] = {"fief change's right row", {GAIKOU_HIT_MIGI_X0, b.top, GAIKOU_HIT_MIGI_X1, b.bottom}};
    }
    out[n++] = {"Yes", GAIKOU_HIT_YES};
    out[n++] = {"No", GAIKOU_HIT_NO};
    out[n++] = {"move button's press", GAIKOU_HIT_IDOU_PRESS};
    out[n++] = {"move button's release", GAIKOU_HIT_IDOU_RELEASE};
    out[n++] = {"left list's wheel", GAIKOU_HIT_WHEEL_HIDARI};
    out[n++] = {"right list's wheel", GAIKOU_HIT_WHEEL_MIGI};
    for (const Hit_Rect& r : GAIKOU_HIT_WAGI)
        out[n++] = {"peace button", r};
    return out;
}

// Built during constant evaluation, so writing past kHitCount fails to compile. Entries left
// unwritten stay default-initialised.
constexpr std::array<gaikou_hit_entry, kHitCount> kHitRects = Hit_Rects();

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const gaikou_hit_entry> Gaikou_Hit_Rects() {
    return kHitRects;
}
