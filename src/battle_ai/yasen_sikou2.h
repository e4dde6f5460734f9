// The second army of a field battle without the screen: its stance, its formation seated on the
// high columns from the player's formation table, and its ambush or detached-sally allowance,
// each while it stands in side 1.
#pragma once

#include <cstdint>

// The second army's stance (kassen.stance[0]), reversed against the first army's.
void Yasen_Sikou_Taisei_Kettei2();
// Draws the second army's formation code (kassen.jinkei[0]) and seats side 1 on columns 7 to 10
// (no screen positions).
void Yasen_Sikou_Jinkei_Haichi2();
// The second army's ambush on a mountain pass, else its detached-sally count
// (kassen.betudou_jougen).
void Yasen_Sikou_Fukuhei_Haichi2();
// 1 when side 1 has a unit still in the battle that is off the field or has not acted, and no
// side-1 unit stands on the flank row 0; else 0.
int Yasen_Sikou_Yobi_Check2();
// The re-seating of side 1 by strength (Yasen_Sikou_Butai_Seiretu mode 1).
void Yasen_Sikou_Saihaichi();
