/*
 * Defines the pointer record and the click-sound and question flags, all starting at zero.
 */
#include "core/mouse_joutai.h"

mouse_joutai_rec mouse_joutai{};
uint8_t click_oto_flag = 0;
uint8_t kakunin_flag = 0;
