/*
 * Holds the slot directory, its byte count and the last save result; every year starts at 0, so no
 * slot reads as in use.
 */
#include "core/sinario_file.h"

sinario_slot sinario_file[kSaveSlotCount]{};
int64_t sinario_file_bytes = 0;
uint8_t save_kekka = 0;
