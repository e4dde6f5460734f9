// The succession commands 20 to 22 of the player's house.
#pragma once

// Writes the menu state of 20 to 22: greyed (2) when not available, else enabled (0).
void Keisyou_Menu_Set();
// Builds the dialog's list of the code for the current prompt number.
void Keisyou_TaisyouList_Make(int code);
