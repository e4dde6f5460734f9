/*
 * Defines the screens' shared state: both result timers start idle (255), everything else at 0.
 */
#include "core/gunji_gamen_joutai.h"

uint8_t gunbi_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
uint8_t senryaku_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
uint8_t jouhou_tenmetu = 0;
uint8_t senryaku_tenmetu = 0;
uint8_t itiran_sort_muki[ITIRAN_MUKI_MAX] = {};
