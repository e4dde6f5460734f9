// The fates of the generals who fell in a battle.
#pragma once

#include <cstdint>

// The fate of the general of unit `unit` the moment he falls in a field battle: f 0 for a unit of
// side 1, 1 for a unit of side 0.
void Yasen_Busyo_Unmei(int f, int unit);
// The fates of the generals of every fallen unit of both sides, after a siege.
void Kassen_Busyo_Unmei();
// The ties of a fallen attached general are cleared.
void Unmei_Yoriki_Exec2(int16_t general);
// The ties of a dead general are cleared (posts, lists, groups).
void Busyo_Sibou_Seiri(int16_t general);
// Death rolls for the defending generals when the castle falls.
void Koujousen_RakujouSibou_Hantei(uint8_t s);
// The retreat of every participant of a lost castle, by retreat class.
void Kassen_Taikyaku_Run(uint8_t s);
// The close of a siege that did not take the castle: wounds, the fates pass, castle values.
void Kassen_Syuuryou(uint8_t s);
