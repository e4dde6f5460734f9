// The candidate lists of a house's command turn and the availability of the menus.
#pragma once

#include <cstdint>

// Builds every candidate list of the house for the current phase.
void Siji_Kouho_Make(int8_t house);
// Works out which commands of one menu group the acting house may choose in the phase and stores
// the items' states in the command selection. The third argument is not read.
void Siji_CommandKanou_Check(int game_state, int menu_group, int unused);
