// The strategy lists of the player's strategy turn.
#pragma once

// Builds the strategy lists from the candidate lists of the turn.
void Siji_KouhoSenryaku_Make();
