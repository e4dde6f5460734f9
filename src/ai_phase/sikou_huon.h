// Unrest in a hostile neighbouring province and the plots against a computer house's target
// castles.
#pragma once

#include <cstdint>

void Sikou_Huon(int8_t house);
int8_t Sikou_HuonKuni_Select(int8_t house);
void Sikou_SiroBouryaku(int8_t house);
// 0 reduce provisions (well supplied), 1 confusion (two generals or more), 2 damage.
uint8_t Sikou_SiroBouryaku_Syurui(int16_t castle);
void Sikou_HyourouGensyou(int8_t house, int16_t castle);
void Sikou_SiroKonran(int8_t house, int16_t castle);
void Sikou_SiroHakai(int8_t house, int16_t castle);
