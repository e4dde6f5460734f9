// Court titles (官職): the classes of the titles and their prices, which generals may rise and to
// which classes, the random choice of a title within a class, the grant, a computer house's
// purchase, and the lists of the player's five-step title dialog.
#pragma once

#include <cstdint>

// kansyoku_kaikyuu: titles 0 to 18 are high titles; 19 to 95 fall into the eight grantable
// classes 11 (highest) to 18 (lowest).
constexpr uint8_t KAIKYUU_JOUI = 11;
constexpr uint8_t KAIKYUU_KAI = 18;
constexpr uint8_t KAIKYUU_NONE = 255;
constexpr int KAIKYUU_KAKAKU_MAX = 19;              // the price table, indexed by class
constexpr int KANSYOKU_LIST_LEN = 100;              // the title list of a class
constexpr int KANSYOKU_KAIKYUU_LIST_LEN = 18;       // the class list of a general
constexpr int32_t KANSYOKU_SIKOU_MONEY_MIN = 1000;  // a computer house buys only from this money on

// Prices of the classes in money (0 for classes 0 to 10); compared with a house's money as unsigned
// 32-bit values.
extern const int32_t kansyoku_kakaku[KAIKYUU_KAKAKU_MAX];

// The titles of each grantable class, first to last, and the court favour a head pays for a title
// of the class; indexed by class - KAIKYUU_JOUI.
constexpr int KAIKYUU_GRANTABLE_COUNT = KAIKYUU_KAI - KAIKYUU_JOUI + 1;
struct kaikyuu_range {
    int8_t first;
    int8_t last;
    int16_t favour;
};
extern const kaikyuu_range kansyoku_kaikyuu_range[KAIKYUU_GRANTABLE_COUNT];

// The title range of class 11..18; outputs untouched for any other class.
void Kansyoku_Range_Get(uint8_t kaikyuu, int8_t* first, int8_t* last);
// The list cleared to 255, then the title ids of the class.
void Kansyoku_List_Make(uint8_t* list, uint8_t kaikyuu);
// A random title of the class; -1 (with a debug text) for a class outside 11..18.
int8_t Kansyoku_Random_Get(uint8_t kaikyuu);
// The first title among 0 to 94 of the class; -1 when none.
int8_t Kansyoku_Kaikyuu_Find(uint8_t kaikyuu);
// The class a holder of the title may rise to: 18 for no title, else one class up; 255 above 11.
uint8_t Kansyoku_TugiKaikyuu_Get(int8_t title);
// The generals of the house who may receive a title the house can pay for (3000 cells).
void Kansyoku_KouhoList_Make(int8_t house, int16_t* list);
// Whether Kansyoku_KouhoList_Make would list anybody.
int Kansyoku_Kanou_Check(int8_t house);
// The classes the general may receive and his house can pay for, lowest rank first (18 cells).
void Kansyoku_KaikyuuList_Make(uint8_t* list, int16_t general);
// Grants the title; a grant to the head is paid in money and court favour and becomes the house's.
void Kansyoku_Juyo_Exec(int8_t house, int16_t general, int8_t title);
// A computer house's purchase.
void Kansyoku_Sikou_Exec(int8_t house);
// Puts the candidates into the command work record's general list: the head first, then the
// others ablest first; sets the count, the top row and the scroll stops.
void Kansyoku_BusyoList_Set(int8_t house, int16_t* list);
// Fills the title dialog's list for step 0 to 4 for the player's house.
void Kansyoku_Menu_List(int step);

// The lists and choices of the title dialog, kept between its steps.
struct kansyoku_menu_work {
    int16_t kouho[3000];                  // the candidates of the house
    int16_t kouho_siro[600];              // the castles where they stand
    uint8_t kuni[65];                     // the provinces of those castles
    int16_t kuni_siro[30];                // the candidate castles of the chosen province
    int16_t siro_busyo[3000];             // the candidates standing at the chosen castle
    uint8_t kaikyuu[65];                  // the classes offered (the first 18 cells used), 255 free
    uint8_t kansyoku[KANSYOKU_LIST_LEN];  // the titles of the chosen class
    int8_t province;                      // the choices made so far, -1 (255) none
    int16_t castle;
    int16_t general;
    uint8_t kaikyuu_chosen;
};
extern kansyoku_menu_work kansyoku_menu;
