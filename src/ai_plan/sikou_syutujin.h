// A computer house's turn in the strategy phase: it forms army groups against the target castles
// of its plan, raises their troops and files the marches; the same formation runs without
// generals in the politics phase. Sikou_Syutujin_Main itself is declared with the turn loop's
// entries (ai_plan/sikou_senryaku.h).
#pragma once

#include <cstdint>

// The politics phase's formation pass: refills the target slots and rally castles of the plan and
// builds the groups' castles (no generals, no march).
void Sikou_Gundan_Junbi(int8_t house);
// 1 when the house may still make a follow-up march: a real target slot with a rally castle, no
// army slot 0 to 31 in use, and turn 2, 4 or 5 of the year.
int Sikou_Syutujin_Kanou(int8_t house);
// Clears what the last phase left of the house's reinforcement state: the lent-troop work pairs
// of its active generals, its reinforcement record, the execution number and the suspended house.
void Sikou_Engun_Syokika(int8_t house);
// The start of every army-group pass: the levy marks of the head's castles cleared, the guard pool
// copied to its work copy (the temple sect's pool emptied instead), nothing allotted, every group
// empty.
void Sikou_Gundan_Work_Reset(int8_t house);
// The group castles from the target slots of the plan (after the top-up): bad slots freed, groups
// whose province is closed, whose castles share an owner, whose rally castle (groups 1 to 5) is
// besieged or that need a sea the house may not use dropped, repeated targets kept once (the
// last). The number of groups, at the front.
int Sikou_Gundan_Siro_Set(int8_t house);
// The strategy phase's formation pass: groups, generals, required strengths and the marches.
void Sikou_Gundan_Hensei(int8_t house);
// The follow-up marches when nothing marched in a campaign turn.
void Sikou_Syutujin_Tuika(int8_t house);
// The house's castle from which to march on the castle (road neighbours and sea-linked ports),
// -1 none.
int16_t Gundan_SyuuketuSiro_Get(int8_t house, int16_t castle);
// 1 when the house may march on the castle: not its own, and not held by a group bound to the
// house by relation 3.
int Sikou_Siro_Kougeki_Kanou(int8_t house, int16_t castle);
