// The candidate lists of the politics dialogs.
#pragma once

// Builds the list of the code for the current prompt number.
void Naisei_TaisyouList_Make(int code);
