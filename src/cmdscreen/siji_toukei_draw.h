// The figures of the command screen's top bar: the shown province as the player's house sees it
// (its name on the first line, its statistics on the right of the second) and the player's house
// (CP and money on the first line, head, rank and totals on the left of the second).
#pragma once

// The province part; while a province map is shown with no current province, the current
// province becomes that of the player's main castle. The soldiers are held to 999,999 in
// kuni_jouhou itself.
void Siji_KuniToukei_Draw();
// The same, drawn a second time in a frame after the statistics were recomputed.
void Siji_KuniToukei2_Draw();
// The house part, for the player's house; the house's soldiers are held to 999,999 in kuni_jouhou.
void Siji_DaimyoukBar_Draw();
// The player's CP and money one line lower; no screen calls it.
void Siji_CpSikin_Draw();
