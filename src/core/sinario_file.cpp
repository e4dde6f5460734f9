#include "core/sinario_file.h"

sinario_slot sinario_file[kSaveSlotCount]{};
