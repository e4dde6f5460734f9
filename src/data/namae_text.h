// The display names of houses, generals, groups, castles, provinces, regions and court titles, and
// the province list the map view highlights.
#pragma once

#include <cstdint>

#include "core/kans_types.h"
#include "core/namae_field.h"

constexpr int TIHOU_NAME_LEN = 8;
constexpr int KANSYOKU_NAME_LEN = 11;
// The court-title names by title id, and the region names of the two divisions.
extern const char kansyoku_meisyou[KANS_MAX][KANSYOKU_NAME_LEN];
extern const char tihou_meisyou1[10][TIHOU_NAME_LEN];
extern const char tihou_meisyou2[10][TIHOU_NAME_LEN];
extern const char kansyoku_nasi_text[];  // "なし"

// Kinds of Namae_Text_Get.
enum namae_kind : int {
    NAMAE_DAIMYOUK = 0,
    NAMAE_BUSHO = 1,  // "family given"
    NAMAE_BUSHOG = 2,
    NAMAE_SIRO = 3,
    NAMAE_KUNI = 4,  // the first 4 bytes
    NAMAE_TIHOU2 = 5,
    NAMAE_KANSYOKU = 6,  // -1 gives "なし"
    NAMAE_TIHOU1 = 7,
    NAMAE_BUSHO_TUMERU = 8,  // "familygiven"
    NAMAE_KAIBS = 9,
};
// Writes the display name of the id into out (NAMAE_TEXT_LEN bytes); any other kind leaves it.
void Namae_Text_Get(int kind, int16_t id, char* out);
const char* Namae_Text_Ptr(int kind, int16_t id);  // kinds 0 to 7 into one static text
// The region name of the province: division 1 by its first-division byte, any other by the second.
void Kuni_Tihou_Name_Get(int8_t province, int division, char* out);
// Fills the map view's province highlight list by kind; returns its number of entries.
uint8_t Map_KuniList_Make(int kind, int16_t key, int clear);
