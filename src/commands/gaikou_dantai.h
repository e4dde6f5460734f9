// What the diplomacy commands toward general groups, the temple sect, the court and the shogunate
// share: the chosen group of the dialogue, the item bytes of their menus, the settling of a
// judgement, the gains drawn from the envoy's and the head's politics, the general steps of their
// dialogues, and the groups' relation slots and reach.
#pragma once

#include <array>
#include <cstdint>

#include "commands/gaikou_internal.h"
#include "core/bushog_types.h"
#include "core/query_list_types.h"

// The group at the chosen row of the second castle list; -1 outside the list.
int16_t Gaikou_Bushog_Get();

// Writes the item byte of the command in the menu whose first command is `first`: 2 (greyed) for
// an answer 0, 0 (enabled) for 1.
void Gaikou_Koumoku_Set(int first, int command, int answer);

// The judgement result an effect goes by: the player's house rolls the judgement with a draw and
// stores it in the work record; any other house's stored result is used.
int Gaikou_Kekka_Settle(int (*hantei)(int));

// (e + h + 5s) / (d + a draw modulo n), the integer part, held within lo..hi.
int Gaikou_Zouka_Calc(const gaikou_sanyo& x, int n, int d, int lo, int hi);

// The general steps of a dialogue. Kind 0: the source list kept in the work record and the
// provinces where its generals stand loaded as the province list; 1: their castles in the chosen
// province loaded as the castle list (at most 30); 2: those standing at the chosen castle loaded as
// the general list in the loader's mode. The source is read only at kind 0.
void Gaikou_BusyoStep_List(int kind, busho_view source, int mode);

// The group's relation slot for the house; nullptr, with the debug hook, when it keeps none (or
// either id is bad).
bushog_kankei_daimyou* Gaikou_Slot_Get(int16_t group, int8_t house, const char* where);

// For every group, whether one of the castles it rules lies in a province of the set.
using gaikou_bushog_set = std::array<bool, BUSHOG_MAX>;
gaikou_bushog_set Gaikou_BushogKuni_Mark(const gaikou_kuni_set& provinces);
// 1 when some envoy of the list reaches some group of the list (groups, then envoys, in order).
int Gaikou_BushogSisya_Check(bushog_view groups, busho_view envoys);
