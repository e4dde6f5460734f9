/*
 * Restart cells of the four end-of-turn dialogues; the registry refills them with 0xFF.
 */
#include "core/syuuryou_joutai.h"

uint8_t syuuryou_restart[SYUURYOU_DIALOGUE_COUNT] = {255, 255, 255, 255};
