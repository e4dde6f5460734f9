// The cost of the chosen command.
#pragma once

// Sets the CP and money cost of the chosen command: by the game state and the execution number it
// calls the cost setter of the command's family, which writes the politics and diplomacy cost
// fields or, in armaments and strategy, the cost cells of the candidate lists. Other states: nothing.
void Siji_Cost_Keisan();
