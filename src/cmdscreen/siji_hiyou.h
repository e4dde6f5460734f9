// The cost of the chosen command.
#pragma once

// Sets the CP and money cost of the chosen command from the game state and its execution number.
void Siji_Cost_Keisan();
