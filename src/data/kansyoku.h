// Court titles (官職): the classes of the titles and their prices, which generals may rise and to
// which classes, the random choice of a title within a class, the grant and a computer house's
// purchase. The player's five-step title dialog fills its lists in screens_politics/.
#pragma once

#include <cstdint>
#include <span>

#include "core/kansyoku_menu.h"
#include "core/kansyoku_types.h"
#include "core/query_list_types.h"

// Prices of the classes in money (0 for classes 0 to 10); compared with a house's money as unsigned
// 32-bit values.
extern const int32_t kansyoku_kakaku[KAIKYUU_KAKAKU_MAX];

// The titles of each class 0 to 18, first to last, and the factor of the court favour a title of
// the class costs (a head's purchase of a grantable title pays the factor itself); indexed by class.
struct kaikyuu_range {
    int8_t first;
    int8_t last;
    int16_t favour;
};
extern const kaikyuu_range kansyoku_kaikyuu_range[KAIKYUU_COUNT];

// The title range of class 11..18; outputs untouched for any other class.
void Kansyoku_Range_Get(uint8_t kaikyuu, int8_t* first, int8_t* last);
// The list cleared to 255, then the title ids of the class.
void Kansyoku_List_Make(std::span<uint8_t, KANSYOKU_LIST_LEN> list, uint8_t kaikyuu);
// A random title of the class; -1 (with a debug text) for a class outside 11..18.
int8_t Kansyoku_Random_Get(uint8_t kaikyuu);
// The first title among 0 to 94 of the class; -1 when none.
int8_t Kansyoku_Kaikyuu_Find(uint8_t kaikyuu);
// The class a holder of the title may rise to: 18 for no title, else one class up; 255 above 11.
uint8_t Kansyoku_TugiKaikyuu_Get(int8_t title);
// The list cleared, then the generals of the house who may receive a title the house can pay for.
void Kansyoku_KouhoList_Make(int8_t house, busho_span list);
// Whether Kansyoku_KouhoList_Make would list anybody.
int Kansyoku_Kanou_Check(int8_t house);
// The list cleared, then the classes the general may receive and his house can pay for, lowest
// rank first.
void Kansyoku_KaikyuuList_Make(std::span<uint8_t, KANSYOKU_KAIKYUU_LIST_LEN> list, int16_t general);
// Grants the title; a grant to the head is paid in money and court favour and becomes the house's.
void Kansyoku_Juyo_Exec(int8_t house, int16_t general, int8_t title);
// A computer house's purchase.
void Kansyoku_Sikou_Exec(int8_t house);
