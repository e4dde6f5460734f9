// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include <cstring>

#include "data/kaiiki_route.h"
#include "data/koyomi.h"
#include "data/query_list.h"
#include "data/rinsetu.h"

// until the other query set lands

int Busyo_IsKatudou(int16_t /*general*/) {
    return 0;
}

uint8_t Busyo_Nouryoku_Kouka(int16_t /*general*/, nouryoku_kind2 /*kind*/) {
    return 0;
}

uint8_t Busyo_NouryokuYoriki_Get2(int16_t /*general*/, nouryoku_kind2 /*kind*/) {
    return 0;
}

void Kuni_SiroRange_Get(int8_t /*province*/, int16_t* first, int16_t* end) {
    *first = 0;
    *end = 0;
}

void Tihou_KuniRange_Get(uint8_t /*region*/, int8_t* first, int8_t* end) {
    *first = 0;
    *end = 0;
}

void Tihou_KuniRange_Get2(uint8_t /*region*/, int8_t* first, int8_t* end) {
    *first = 0;
    *end = 0;
}

int16_t Daimyouk_BusyoList_Make(int8_t /*house*/, int16_t* list) {
    std::memset(list, 0xFF, BUSHO_LIST_MAX * sizeof(int16_t));
    return 0;
}

void Daimyouk_BusyoList_Make2(int8_t /*house*/, int16_t* list) {
    std::memset(list, 0xFF, BUSHO_LIST_MAX * sizeof(int16_t));
}

int16_t Siro_BusyoList_Make(int16_t /*castle*/, int16_t* list) {
    std::memset(list, 0xFF, BUSHO_LIST_MAX * sizeof(int16_t));
    return 0;
}

int16_t Busyo_JousyuSiroList_Make(int16_t /*general*/, int16_t* list) {
    std::memset(list, 0xFF, SIRO_LIST_MAX * sizeof(int16_t));
    return 0;
}

uint8_t Daimyouk_KatudouList_Make(uint8_t* list) {
    std::memset(list, 0xFF, DAIMYOUK_LIST_MAX);
    return 0;
}

int16_t Busyo_Genzaiti_Get(int16_t /*general*/) {
    return -1;
}

int16_t Kaiiki_Route_Get(int16_t /*castle*/) {
    return -1;
}

// until the demo world lands
const int16_t kaiiki_route[KAIIKI_ROUTE_MAX][KAIIKI_ROUTE_LEN] = {};

// until the loading lands
const nengou_row nengou_table[NENGOU_MAX] = {};
