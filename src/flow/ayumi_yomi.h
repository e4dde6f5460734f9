// The history viewer's reading of the history files: the next turn, the next battle of the date
// on screen, browsing the battles, and the houses that held a province. The readers read whole
// entries only: a trailing entry cut short counts as the end of its file; a missing file reads as
// empty and is not created.
#pragma once

#include <cstdint>

// Reads the next turn entry into the calendar, the viewer's holdings and the house names. 1 when
// more turn entries follow the one read, else 0.
int Ayumi_Turn_Read();
// When the next battle entry belongs to the date on screen: reads it, turns the panel picture and
// answers 1; else the panel is put away and 0.
int Ayumi_Kassen_Read();
// Shows the battle entry before (direction 0) or after (1) the one on screen, with its date on
// the calendar. 1.
int Ayumi_KassenPage_Read(int direction);
// Puts the battle file's read position after every entry not later than the date on screen.
void Ayumi_KassenCount_Get();
// The houses that held a castle in the province on screen, in house order, into the house list;
// at most 8 rows counted.
void Ayumi_KuniDaimyouk_List(int8_t province);
