// The game-system record.
#pragma once

#include "core/sys_types.h"

// The one game-system record; loaded from sys.dat, advanced by the update phase, changed by the
// commands and the end-of-game checks.
extern sys_record sys;
