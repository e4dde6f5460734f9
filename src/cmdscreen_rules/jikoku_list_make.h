// The own-province list of the command screen.
#pragma once

#include <cstdint>

// Rebuilds the own-province list of the player's house (whoever is acting): every province where
// it holds a castle, once, in province order.
void Jikoku_List_Make();
// 1 when the province is in the own-province list, else 0.
int Jikoku_Kuni_Check(int8_t province);
