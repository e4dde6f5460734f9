/*
 * System record and all-computer mode: off, with house 255 meaning none.
 */
#include "core/sys_joutai.h"

sys_joutai_rec sys_joutai{};
uint8_t auto_mode_flag = 0;
uint8_t auto_mode_house = 255;
