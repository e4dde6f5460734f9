// The cost of the strategy commands.
#pragma once

// Writes the CP and money of the strategy command of the prompt number into the cost cells of the
// candidate lists (siji_kouho).
void Senryaku_Cost_Set();
