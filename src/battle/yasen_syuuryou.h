// The close of a field battle: the history's end record, the aftermath, the army slot or sortie
// emptied, and the screen that follows.
#pragma once

// Sub-state 33 (nothing while a screen change is pending).
void Yasen_Syuuryou_Run();
