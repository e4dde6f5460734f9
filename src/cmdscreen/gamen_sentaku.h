// The command screen's selection: the turn reset that brings the screen back to rest, and the
// recording of a chosen castle or province and of the generals at a castle.
#pragma once

#include <cstdint>

// The turn reset: no menu, no dialog, step 0, empty work records, the whole-country map and
// fresh castle marks while the player's house acts; the right-hand panel's castle cleared and the
// statistics and the own-province list refreshed whoever acts.
void Gamen_Sentaku_Init();
// Fills the work general list with the active generals at the castle, resets its scroll bar and
// top row.
void Siro_BusyoPanel_Make(int16_t castle);
// Records a chosen castle: kinds 0 and 1 in selection slot 0 or 1 with the map centred on it;
// kind 2 in slot 2; kind 3 in slot 2 beside the first choice (slot 0 copied to slot 1, the map
// on it), slot 2 emptied when the castle lies in another province; any other kind as kind 2 with
// the map centred on the castle.
void Gamen_Sentaku_Set(uint8_t kind, int16_t castle);
// Records a chosen province in selection slot 0 or 1 and loads its map picture.
void Kuni_Sentaku_Set(uint8_t slot, int8_t province);
// What an armaments executor left to the screen (gunbi_gamen_kousin bits, commands/gunbi_waku.h):
// the guns dialog's scroll thumb over its general list, then the selection reset.
void Gunbi_Kekka_Kousin(uint8_t kousin);
