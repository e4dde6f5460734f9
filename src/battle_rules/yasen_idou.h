// The moves of a unit on the field: advance one column or two, fall back one, return to camp; and
// the test that lets a bold general attack right after his advance. Side 0 moves toward the lower
// columns, side 1 toward the higher.
#pragma once

// 1 when the unit advanced one column, 0 when the move was refused (nothing changes).
int Yasen_Zensin(int unit, int side);
// 1 when the unit advanced two columns, 0 when refused (only side 1 can be refused).
int Yasen_Kyuuzen(int unit, int side);
// Falls back one column; with rest 0 the unit first rests.
void Yasen_Koutai(int unit, int side, int rest);
// The unit leaves the field for the camp.
void Yasen_Kijin(int side, int unit);
// 1 when side 0's unit, just advanced, may attack at once (its menu then offers the attack only).
int Yasen_TuigekiKanou_Check(int unit);
// 1 when any of a field unit's seven orders in the battle screens' button table is available.
int Yasen_CommandAri_Check();
