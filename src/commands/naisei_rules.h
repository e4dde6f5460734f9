// The politics commands 1 to 9: when each is offered.
#pragma once

// Writes the menu state of commands 1 to 9 for the acting house: greyed (2) when not available,
// else enabled (0).
void Naisei_Menu_Set();
