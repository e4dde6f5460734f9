// The routines kept beside the traces: the kokudaka ranking of the information screen's house
// list and the ranking it keeps, the check of the provinces' castle ranges, and the test filler.
// Nothing in the game calls them.
#pragma once

// Reorders the first rows of the information screen's house list (the general list of the command
// work record, with its row marks) by kokudaka, largest first; equal kokudaka by the smaller
// house id. A row count above the marks' room goes to the debug hook and changes nothing.
void Itiran_Daimyouk_KokudakaSort();
// In the politics phase copies kokudaka_juni into kokudaka_juni_zen first; then rebuilds the
// house list (its top row and selection reset), ranks it, and keeps its first 15 house ids in
// kokudaka_juni (255 past its end).
void Daimyouk_KokudakaJuni_Update();
// 1 when every province's castle range starts at 0 or above, ends at most one past castle 599 and
// does not end before it starts; else 0.
int Dccf_SiroHani_Check();
// Fills sample records and lets them go; its only effect is that the running slide sequence is
// freed.
void DebugLog_Test_Fill();
