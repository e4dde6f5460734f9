// The shared yardsticks of houses, groups and generals: kokudaka and castle-value totals by a
// selection kind, one castle's value, ability totals and ages, posts, the strongest or ablest
// member of a house, rankings of castle, general, group and house lists, the display names, the
// era of a date and the province list the map view highlights.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/kans_types.h"
#include "core/namae_field.h"

struct siro;

// syuukei_kubun: which castles a total counts (the key is a house, group or general by kind).
enum syuukei_kubun : int {
    SYUUKEI_DAIMYOUK = 0,       // owned by the house
    SYUUKEI_HITOZAMA = 1,       // owned by the house, not ruled by an outside-vassal group
    SYUUKEI_BUSHOG = 2,         // ruled by the group
    SYUUKEI_NASI = 3,           // none
    SYUUKEI_JOUSYU = 4,         // the general is lord
    SYUUKEI_HONJOU = 5,         // province form: every castle; value form: main castle and its neighbours
    SYUUKEI_TEKI = 6,           // owned by a house at war with the house or its sworn enemy
    SYUUKEI_TYOKKATU = 7,       // the house's head is lord and no group rules it
    SYUUKEI_BUSHOG_JOUSYU = 8,  // ruled by the general's group with the general as lord
};

// ---- Totals and values ----

uint32_t Siro_KokudakaGoukei_Calc(int kind, int16_t key);
uint32_t Kuni_KokudakaGoukei_Calc(int kind, int8_t province, int16_t key);
uint32_t Siro_KatiGoukei_Calc(int kind, int16_t key);
uint32_t Kuni_KatiGoukei_Calc(int kind, int8_t province, int16_t key);
// siro_kati: kokudaka + 15 x (castle town + the mine value when below 1, else 0).
int32_t Siro_Kati_Get(int16_t castle);
// The same value of a castle record that need not stand in the castle table (the demo world's
// builder values its castles before it writes them).
int32_t Siro_Kati_Calc(const siro& castle);
uint16_t Busyo_NouryokuGoukei_Get(int16_t general);  // four effective abilities plus rank
uint16_t Busyo_GunjiNouryoku_Get(int16_t general);   // valour + leadership + strategy, helped
uint16_t Busyo_NouryokuHyouka_Get(int16_t general);  // valour + 2 (leadership + strategy) + 3 politics
uint8_t Busyo_Nenrei_Get(int16_t general);           // age 1..99

// ---- Houses, groups and generals ----

uint8_t Daimyouk_Aki_Find();                    // first extinct house slot 0..98, 255 none
int16_t Bushog_Aki_Find();                      // first free group, -1 none
uint8_t Daimyouk_SiroKazu_Check(int8_t house);  // castles owned, counting stopped at 2
uint8_t Bushog_SiroKazu_Check(int16_t group);
int Daimyouk_Kuni_Exists(int8_t house);  // dominant house of some province
// The ablest of the head and the heir list (the head on a tie); -1 when none.
int16_t Daimyouk_Saikyou_Busyo_Get(int8_t house);
uint8_t Daimyouk_TibouMax_Get(int8_t house, int16_t excluded);
uint8_t Siro_BuyuuMax_Get(int16_t general);
uint8_t Daimyouk_HonjouBuyuuMax_Get(int8_t house);
uint8_t Daimyouk_Top_Get();  // the house in play with the greatest castle value, 255 none
int16_t Bushog_Saidai_Find(const int16_t* groups);
uint8_t Busyo_Taisyu_Check(int16_t general);  // 255 not active, 1 governor, 0 not
int Busyo_Jousyu_Check(int16_t general);
uint8_t Busyo_Yakusyoku_Get(int16_t general);  // 2 governor (or not active), 3 lord, 4 other
uint8_t Busyo_Tousyu_Check(int16_t general);   // 1 head or leader, 2 heir or member, 0 other
int8_t Siro_Kuni_Get2(int16_t castle);         // as Siro_Kuni_Get
// The rank the house's standing calls for compared with its rank: 0 equal, 1 higher, -1 lower.
int8_t Daimyouk_Kakaku_Check(int8_t house);

// ---- Rankings; each rewrites the list in the new order ----

void Siro_Kokudaka_Sort(int16_t* castles);  // ascending
void Siro_Kokudaka_SortDesc(int16_t* castles);
void Siro_KokudakaJoukaku_Sort(int16_t* castles);  // kokudaka, then castle level, descending
void Siro_Kati_Sort(int16_t* castles, int order);  // order 0 descending, 1 ascending
void Siro_KatiRandom_Sort(int16_t* castles);       // value, level, a draw; descending
void Siro_Heisuu_Sort(int16_t* castles);           // garrison, descending
void Busyo_Heisuu_Sort(int16_t* generals);         // soldiers, descending
// Ability total descending; no_random 0 breaks ties by a draw.
void Busyo_Nouryoku_Sort(int16_t* generals, int no_random);
// Ability total ascending; with flag 1 equal totals by stipend descending.
void Busyo_NouryokuHouroku_Sort(int16_t* generals, int flag);
void Busyo_GunjiNouryoku_Sort(int16_t* generals);
void Busyo_Senryoku_Sort(int16_t* generals, int order);   // strength score
void Daimyouk_Atai1462_Sort(uint8_t* houses, int order);  // relative power
void Daimyouk_HonjouKokudaka_Sort(uint8_t* houses);       // main castle's kokudaka, descending
// By id ascending first, then by castle value; returns the number of houses.
uint8_t Daimyouk_Kati_Sort(uint8_t* houses, int order);
void Bushog_Kati_Sort(int16_t* groups, int order);
void Busyo_Seiji_Sort(int16_t* generals);  // politics helped by followers, descending

// ---- Names, regions, dates and map lists ----

constexpr int NAMAE_TEXT_LEN = 18;  // what Namae_Text_Get may write, NUL included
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
void Koyomi_Nengou_Set(uint16_t year, uint8_t turn);      // sets the era and era year of sys
uint8_t Koyomi_Nengou_Find(uint16_t year, uint8_t turn);  // the era index of a date
// Fills the map view's province highlight list by kind; returns its number of entries.
uint8_t Map_KuniList_Make(int kind, int16_t key, int clear);
