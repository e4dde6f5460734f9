// The start of every field-battle turn: the weather with its fog and snow (and the lighter twin of
// the battles fought without a screen), the recovery of the units, the side that orders first,
// and the leading ability of a general the recovery and the morale events read.
#pragma once

#include <cstdint>

// The first province id outside the snow country.
constexpr int kYukiKuniKazu = 52;

// The watched weather of the turn (the opening's at turn 0; turn 1 keeps it). 1 the battle goes
// on; 0 a storm or blizzard broke it off (the judgement has written the result and its line).
int Yasen_Tenkou_Kettei();
// The same for a battle fought without a screen: no snow cover, sound or drawing. 1 or 0.
int Yasen_JidouTenkou_Kettei();
// 1 when the province lies in the snow country, else 0.
int Yasen_YukiKuni_Check(int province);
// Turn-start recovery of both sides: fatigue, fighting strength, tired flags, spirited turns, hit
// flags, the estimates shown to the enemy, turns in the field and the acted flags. 1.
int Yasen_Butai_Kaihuku();
// Draws which side gives its orders first this turn (kassen.sente 1: side 0). 1.
int Yasen_Sente_Kettei();
// The general's leading ability: his valour, leadership or intellect, whichever leads, and at
// least ten times his level. 0 for no general.
int Yasen_Busyo_Nouryoku_Get(int16_t general);
