// The text functions of the succession commands 20 to 22.
#pragma once

#include <cstdint>

void Keisyou_Yotugi_Text_Draw(int8_t step);
void Keisyou_Katoku_Text_Draw(int8_t step);
void Keisyou_Syoukaku_Text_Draw(int8_t step);
