// The own-province list of the command screen.
#pragma once

// Rebuilds the own-province list of the player's house.
void Jikoku_List_Make();
