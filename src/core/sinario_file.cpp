#include "core/sinario_file.h"

sinario_slot sinario_file[kSaveSlotCount]{};
uint8_t save_kekka = 0;
