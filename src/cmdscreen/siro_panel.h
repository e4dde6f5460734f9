// The right-hand panel of the command screen: its castle and general pages over the information
// lists (cmdscreen/itiran.h).
#pragma once

#include <cstdint>

// The castle page: the castle's figures across the top of the screen (true figures only for the
// player's own castles) and the castle's general list.
void Itiran_SiroList_Draw();
// The general page of the general given, over the same list.
void Itiran_BusyoList_Draw(int16_t general);
// 1 when the general ages normally (his ageing byte is 255).
int Busyo_Karei_Check(int16_t general);
