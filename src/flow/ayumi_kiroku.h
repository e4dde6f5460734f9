// The turn history written during play: "rhist\ayud.dat", one entry per turn with the provinces
// every house held (core/ayumi_joutai.h lays it out; the battle history is written by
// battle_rules/ayumi_kassen_kiroku.h). A missing "rhist" folder leaves it unwritten and play goes
// on.
#pragma once

#include "core/ayumi_joutai.h"

// Appends the turn's entry to the turn history file, then chooses the music for the current
// state. 1.
int Ayumi_Turn_Kiroku();
