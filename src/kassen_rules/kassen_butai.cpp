/*
 * Bounds-checked readers of the battle record. Side counts are clamped to kKassenButaiCount, and
 * unit, commander-cell and grid lookups give null, -1 or 0 when out of range, so callers never
 * index past a table.
 */
#include "kassen_rules/kassen_butai.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/namae_field.h"

int Kassen_ButaiKazu_Get(int side) {
    if (side != 0 && side != 1)
        return 0;
    // The count is clamped because the stored byte may exceed the array.
    return std::min<int>(kassen.butai_kazu[side], kKassenButaiCount);
}

kassen_butai* Kassen_Butai_Get(int side, int unit) {
    // A bad side yields a count of 0, so this check also rejects it.
    if (unit < 0 || unit >= Kassen_ButaiKazu_Get(side))
        return nullptr;
    return &kassen.side[side].butai[unit];
}

bool Kassen_Busyo_Valid(int16_t general) {
    return Busho_Id_Valid(general);
}

int16_t Kassen_ButaiBusyo_Get(int side, int unit) {
    const kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr || !Busho_Id_Valid(b->busyo))
        return -1;
    return b->busyo;
}

int16_t Kassen_SoudaisyouBusyo_Get(int cell) {
    if (cell < 0 || cell > 3)
        return -1;
    const int16_t g = kassen.soudaisyou[cell];
    return Busho_Id_Valid(g) ? g : int16_t{-1};
}

void Kassen_BusyoMei_Get(int16_t general, char (&family)[9], char (&given)[9]) {
    std::memset(family, 0, sizeof family);
    std::memset(given, 0, sizeof given);
    if (!Busho_Id_Valid(general)) {
        // -1 and the garrison marker are expected non-generals and are not traced.
        if (general != -1 && general != kKassenSyubihei)
            Debug_Trace_Out("Kassen_BusyoMei_Get", general, 0);
        return;
    }
    Namae_Field_Copy(family, busho_table[general].family_name, BUSHO_NAME_LEN);
    Namae_Field_Copy(given, busho_table[general].given_name, BUSHO_NAME_LEN);
}

uint8_t* Kassen_Masu_Ptr(int column, int row) {
    if (column < 0 || column >= kSenjouRetu || row < 0 || row >= kSenjouGyou)
        return nullptr;
    // The table is column-major: (2, 3) is index 2 x 9 + 3 = 21.
    return &kassen.map_takasa[column * kSenjouGyou + row];
}

uint8_t Kassen_Masu_Get(int column, int row) {
    const uint8_t* p = Kassen_Masu_Ptr(column, row);
    return p != nullptr ? *p : 0;
}
