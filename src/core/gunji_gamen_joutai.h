// The state the armaments and information screens keep across frames: the result wait of an
// armaments dialog, the blinking of a chosen group's castle marks and the direction of every sort
// column of the information lists. Memory only.
#pragma once

#include <cstdint>

// The result wait's timer: 255 idle, 1 to stamp the clock at the next frame, 0 while it runs.
constexpr uint8_t GUNBI_KEKKA_TIMER_IDLE = 255;
extern uint8_t gunbi_kekka_timer;
// The same for the result line of a strategy request (援軍要請).
extern uint8_t senryaku_kekka_timer;

// The blink counter of a chosen group's castle marks (0 to 9).
extern uint8_t jouhou_tenmetu;
// The blink counter of the strategy screens' target and rally markers (0 to 7), shared by every
// marker drawn.
extern uint8_t senryaku_tenmetu;

// The direction toggle of each sortable column: 0 the column's next sort runs in its first
// direction, 1 in the other. They last for the whole run: neither a new game nor a load resets
// them, and they are not saved.
enum itiran_muki_kou : uint8_t {
    MUKI_DAIMYOU_NAMAE = 0,
    MUKI_DAIMYOU_KOKUDAKA = 1,
    MUKI_DAIMYOU_RANK = 2,
    MUKI_BUSHOG_NAMAE = 3,
    MUKI_BUSHOG_KOKUDAKA = 4,
    MUKI_BUSHOG_HONJOU = 5,
    MUKI_BUSYO_NAMAE = 6,
    MUKI_BUSYO_NENREI = 7,
    MUKI_BUSYO_MIBUN = 8,
    MUKI_BUSYO_BUYUU = 9,
    MUKI_BUSYO_TOURITU = 10,
    MUKI_BUSYO_TIBOU = 11,
    MUKI_BUSYO_SEIJI = 12,
    MUKI_BUSYO_LV = 13,
    MUKI_BUSYO_TYUUSEI = 14,
};
constexpr int ITIRAN_MUKI_MAX = 15;
extern uint8_t itiran_sort_muki[ITIRAN_MUKI_MAX];
