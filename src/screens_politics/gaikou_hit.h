// Where the diplomacy screen takes its clicks: rectangles of the 800 by 600 screen, both ends
// included.
#pragma once

#include <cstdint>
#include <span>

#include "ui/hit_rect.h"

// The right-hand list's first row; row r lies 16r lower (28 rows).
constexpr Hit_Rect GAIKOU_HIT_LIST_ROW0 = {484, 118, 776, 132};
constexpr int GAIKOU_HIT_LIST_PITCH = 16;
// The bottom bar's Yes and No.
constexpr Hit_Rect GAIKOU_HIT_YES = {742, 576, 768, 598};
constexpr Hit_Rect GAIKOU_HIT_NO = {772, 576, 798, 598};
// The fief change's lists: their columns and their 22 rows (uneven, as the panel's bands lie).
constexpr int16_t GAIKOU_HIT_HIDARI_X0 = 428;
constexpr int16_t GAIKOU_HIT_HIDARI_X1 = 600;
constexpr int16_t GAIKOU_HIT_MIGI_X0 = 636;
constexpr int16_t GAIKOU_HIT_MIGI_X1 = 772;
struct gaikou_row_band {
    int16_t top;
    int16_t bottom;
};
constexpr gaikou_row_band GAIKOU_HIT_KUNIGAE_ROWS[22] = {
    {130, 146}, {146, 162}, {162, 178}, {178, 194}, {194, 210}, {210, 226}, {226, 242}, {242, 256},
    {256, 274}, {274, 290}, {290, 306}, {306, 322}, {322, 338}, {338, 354}, {354, 370}, {370, 386},
    {386, 402}, {402, 418}, {418, 434}, {434, 450}, {450, 466}, {466, 482},
};
// The move button: a press arms it on its face, a release acts a little beyond it.
constexpr Hit_Rect GAIKOU_HIT_IDOU_PRESS = {720, 532, 792, 556};
constexpr Hit_Rect GAIKOU_HIT_IDOU_RELEASE = {720, 520, 792, 574};
// Where the wheel scrolls the fief change's left and right lists.
constexpr Hit_Rect GAIKOU_HIT_WHEEL_HIDARI = {426, 122, 620, 480};
constexpr Hit_Rect GAIKOU_HIT_WHEEL_MIGI = {632, 122, 792, 480};
// The peace panel's buttons: accept, demand subordination, demand a marriage, refuse.
constexpr Hit_Rect GAIKOU_HIT_WAGI[4] = {
    {290, 325, 382, 349},
    {420, 325, 512, 349},
    {290, 355, 382, 379},
    {420, 355, 512, 379},
};

// Every rectangle above with its name, the list rows and the fief change's rows each whole.
struct gaikou_hit_entry {
    const char* name;
    Hit_Rect rect;
};
std::span<const gaikou_hit_entry> Gaikou_Hit_Rects();
