// Helpers shared by the files of the data repair run.
#pragma once

#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"

// A house takes part in the repair passes while its extinct flag is not 1.
inline bool Syuufuku_Daimyouk_Asobi(int house) {
    return Daimyouk_Id_Valid(house) && daimyouk_table[house].extinct != 1;
}

// The passes that walk the generals leave out the last ids while the battle being fought was
// raised by an uprising (its generals are made up for that battle).
constexpr int16_t SYUUFUKU_IKKI_BUSHO_FIRST = 2959;
bool Syuufuku_Busho_Jogai(int16_t general);

// Removes the general from the house's heir list (later entries move up); 1 when he was there.
int Syuufuku_Yotugi_Sakujo(int8_t house, int16_t general);
