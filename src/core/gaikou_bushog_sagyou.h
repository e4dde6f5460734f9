// The group list the diplomacy dialogues toward general groups keep from one step to the next: the
// groups of the chosen command that some envoy reaches, narrowed to the chosen province. Memory
// only; -1 marks free cells.
#pragma once

#include <cstdint>

#include "core/bushog_types.h"

// Written by the step lists of the commands toward groups and outside vassals.
extern int16_t gaikou_bushog_list[BUSHOG_MAX];
