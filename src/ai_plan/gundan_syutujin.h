// The marches of a computer house: which army groups go, what they cost, and their filing into the
// house's army slots; the follow-up marches of a campaign turn.
#pragma once

#include <cstdint>

// Decides the first n groups by the campaign form (turns 2, 4, 5 of the year).
void Gundan_Syutujin_Kisetu(int8_t house, int8_t n);
// Decides the first n groups by the off-season form (turns 0, 1, 3).
void Gundan_Syutujin_Kisetugai(int8_t house, int8_t n);
// Files group g into the first free army slot 0 to 31 of the house.
void Gundan_GunSlot_Set(int8_t house, int8_t g);
// The follow-up march toward a castle under siege.
void Sikou_SonsyouSiro_Syutujin(int8_t house);
// The follow-up march toward one target slot drawn at random.
void Sikou_Mokuhyou_Syutujin(int8_t house);
// Decides and files one group (the follow-up marches).
void Sikou_Gundan_Syutujin1(int8_t house, int8_t g);
// 1 when a castle's lord counts as the house's own: of its house and not in an outside-vassal
// group of it.
int Siro_Jousyu_Jike_Hantei(int8_t house, int16_t lord);
