// The province (kuni) record: byte for byte a record of kuni.dat and of the save file.
#pragma once

#include "core/record_layout.h"

constexpr int KUNI_MAX = 65;  // provinces 0..64
constexpr int8_t KUNI_NONE = -1;
constexpr bool Kuni_Id_Valid(int id) {
    return id >= 0 && id < KUNI_MAX;
}
// The name field is 6 bytes; a reader takes at most these 6 (up to the first NUL), never the
// region byte behind it.
constexpr int KUNI_NAME_LEN = 6;
constexpr int KUNI_RINGOKU_MAX = 10;  // neighbouring provinces per list

struct kuni {
    uint8_t id;
    char name[KUNI_NAME_LEN];
    uint8_t region1;                       // region of the first division (1..9)
    int8_t neighbours1[KUNI_RINGOKU_MAX];  // weather, disasters, map highlights; -1 empty
    int8_t neighbours2[KUNI_RINGOKU_MAX];  // armaments targets, lists, computer houses; -1 empty
    uint8_t recruit_quality;               // quality of the province's recruits
    int8_t dominant_house;                 // owns more than 75 % of the castle value, -1 none
    int16_t governor;                      // 太守, general, -1 none
    uint8_t heavy_rain;                    // the weather and disaster flags of this turn
    uint8_t typhoon;
    uint8_t drought;
    uint8_t fine_weather;
    uint8_t bad_harvest;
    uint8_t famine;
    uint8_t epidemic;
    uint8_t castle_epidemic;
    uint8_t heavy_snow;
    uint8_t unrest;  // 隣国不穏化 this turn
    uint8_t unused42[10];
    uint8_t closed;      // route searches and stationing skip it
    uint8_t sea_closed;  // closed to the sea by the typhoon
    uint8_t region2;     // region of the second division
    uint8_t unused55;
};

static_assert(sizeof(kuni) == 56);
RECORD_AT(kuni, id, 0);
RECORD_AT(kuni, name, 1);
RECORD_AT(kuni, region1, 7);
RECORD_AT(kuni, neighbours1, 8);
RECORD_AT(kuni, neighbours2, 18);
RECORD_AT(kuni, recruit_quality, 28);
RECORD_AT(kuni, dominant_house, 29);
RECORD_AT(kuni, governor, 30);
RECORD_AT(kuni, heavy_rain, 32);
RECORD_AT(kuni, typhoon, 33);
RECORD_AT(kuni, drought, 34);
RECORD_AT(kuni, fine_weather, 35);
RECORD_AT(kuni, bad_harvest, 36);
RECORD_AT(kuni, famine, 37);
RECORD_AT(kuni, epidemic, 38);
RECORD_AT(kuni, castle_epidemic, 39);
RECORD_AT(kuni, heavy_snow, 40);
RECORD_AT(kuni, unrest, 41);
RECORD_AT(kuni, unused42, 42);
RECORD_AT(kuni, closed, 52);
RECORD_AT(kuni, sea_closed, 53);
RECORD_AT(kuni, region2, 54);
RECORD_AT(kuni, unused55, 55);
RECORD_ID_UNSIGNED(kuni, id);
RECORD_ID_SIGNED(kuni, neighbours1);
RECORD_ID_SIGNED(kuni, neighbours2);
RECORD_ID_SIGNED(kuni, dominant_house);
RECORD_ID_SIGNED(kuni, governor);
