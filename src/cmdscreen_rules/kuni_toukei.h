// The statistics of the command screen's top bar (kuni_jouhou) with the houses' kokudaka and their
// rank, and the houses of a province for the new-game choice.
#pragma once

#include <cstdint>

// Fills kuni_jouhou for the player's house and the map's current province, refreshing the
// house's kokudaka; does nothing while another house acts. Answers 1 (no caller reads it).
int Kuni_Jouhou_Keisan();
// Forgets the statistics Kuni_Jouhou_Keisan keeps while nothing they depend on changes: the next
// call works them out afresh.
void Kuni_Jouhou_Kept_Clear();
// The same for the given province even while another house acts; the acting house and the map's
// province are put back afterwards.
void Kuni_Jouhou_PlayerCalc(int8_t province);
// The province figures of the house: kokudaka, ruling house, castle town, share, support, castles
// and the house's revenue. Recomputes every province's ruling house on the way.
void Kuni_Toukei_Calc(int8_t house, int8_t province);
// Stores the house's kokudaka in units of 10,000 koku, rounded half up.
void Daimyouk_Kokudaka_Set(int8_t house);
// The house's rank by kokudaka among all houses, 0 for the largest; an equal kokudaka ranks the
// lower house number first.
uint8_t Daimyouk_Kokudaka_Juni(int8_t house);
// Lists the houses whose main castle lies in the province as the new-game choices (at most 12),
// refreshing each one's kokudaka.
void Kuni_Daimyouk_List_Make(int8_t province);
