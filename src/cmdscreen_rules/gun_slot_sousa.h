// The operations on the player's house's army slots that the strategy screens and the battle
// announcement ask for: whether a general is free of every army, filing and swapping armies, the
// commander of an army, and the defenders of an attacked castle.
#pragma once

#include <cstdint>

// 0 when the general is a member of one of the player's slots 0 to 63 in use, 1 when not.
int Gun_Slot_BusyoAki_Check(int16_t general);

// Files an army of the player's house into the first empty slot among 0 to 31: state 1, the
// castles, the members in order, each member marked as having acted. The slot filed, or -1 when
// all 32 are in use (nothing is written then).
int Gun_Slot_Syutujin_Kiroku(int16_t target, int16_t rally, const int16_t* members, int count);
// Writes the player's slot 64 for a battle at the castle (target and rally both the castle) with
// the members in order, each marked as having acted.
void Gun_Slot_Tokubetu_Kiroku(int16_t castle, const int16_t* members, int count);

// The castle an attack announced to the player aims at: the target of the attacker's army slot at
// the slot cursor in the army slots' battles, else that of the sortie record at the cursor; -1
// (reported to the debug hook as `where`) when the cursor or the attacking house is none.
int16_t Syuurai_Siro_Get(const char* where);

// Swaps the two armies whose rows (0 to 31) carry mark 1 in the work record: their targets,
// rally castles, counts and members; their states and follow-on marks stay. Both marks become
// 255; with fewer than two marks nothing is swapped. The step becomes 0 in every case.
void Gun_Slot_Irekae();
// The army order's Yes: with both chosen armies set, swaps them, clears both choices to -1 and
// turns the confirm buttons off; 1 when it swapped, else 0.
int Gun_Slot_Junban_Kettei();

// The commander of the player's slot among its first count members: the house head; else an heir
// of the list; else a general with the commander flag; else the lowest id among the leaders of
// state-2 groups. -1 when none qualifies or kind is not 0.
int16_t Gun_Slot_Soudaisyou_Get(int kind, int slot, int count);
// The tests of that choice, each over the first count members of the player's slot.
int Gun_Slot_TousyuNasi_Check(int slot, int count);
int Daimyouk_JikeYotugi_Check(int16_t general);
int Gun_Slot_YotugiNasi_Check(int slot, int count);
int Gun_Slot_SoudaisyouFlagNasi_Check(int slot, int count);
