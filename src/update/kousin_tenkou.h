// Step 8 of the update phase: the weather kinds in turn, each decided (update_rules/tenkou.h) and
// then shown, one message at a time.
#pragma once

#include <cstdint>

#include "update_rules/tenkou.h"

// Step 8, once a frame: each kind decides and shows what it struck; a kind with nothing to show
// takes one frame. 1 once the ninth kind has finished (the step then starts over at kind 0).
uint8_t Kousin_Tenkou_Main();

// The message operations, one frame of showing a kind's entries each: 1 once the last has been
// shown for its time.
uint8_t Tenkou_Ooame_Disp();
uint8_t Tenkou_Taifuu_Disp();
uint8_t Tenkou_Kanbatu_Disp();
uint8_t Tenkou_Kouten_Disp();
uint8_t Tenkou_Kyousaku_Disp();
uint8_t Tenkou_Housaku_Disp();
uint8_t Tenkou_Kikin_Disp();
uint8_t Tenkou_Ekibyou_Disp();
uint8_t Tenkou_Ooyuki_Disp();
