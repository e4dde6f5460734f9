// Fixed ids of the world that the rules name: the capital, the regions, the reserved house slots
// and general records, and the castles and provinces that particular events single out. The
// scenario data is built around them, so the game and the demo data tool share this one header.
#pragma once

#include <cstdint>

// --- The capital ---
constexpr int KUNI_SYUTO = 30;   // the capital province; its ruling house may court the imperial court
constexpr int SIRO_SYUTO = 310;  // the capital's special castle, in the capital province

// --- Regions (tihou_kubun) ---
// Provinces are numbered so that every region is a consecutive range (first, end one past the last).
struct tihou_kuni_range {
    uint8_t first;
    uint8_t end;
};
constexpr int TIHOU_MAX = 10;  // regions per division
// Division 1 (kuni +7): 0 the whole country (an empty range), then 奥羽 .. 九州 as 1 to 9.
constexpr tihou_kuni_range TIHOU_KUNI_RANGE1[TIHOU_MAX] = {
    {0, 0}, {0, 2}, {2, 11}, {11, 18}, {18, 21}, {21, 28}, {28, 37}, {37, 51}, {51, 56}, {56, 65},
};
// Division 2 (kuni +54): 奥羽 .. 九州 as 0 to 9. The design fixes all but 山陰 (6), 山陽 (7) and
// 四国 (8); this world splits division 1's 中国 at province 43 into 山陰 and 山陽 and keeps 四国.
constexpr tihou_kuni_range TIHOU_KUNI_RANGE2[TIHOU_MAX] = {
    {0, 2}, {2, 11}, {11, 18}, {18, 21}, {21, 28}, {28, 37}, {37, 43}, {43, 51}, {51, 56}, {56, 65},
};
constexpr int TIHOU1_OUU = 1;       // 奥羽 in division 1
constexpr int TIHOU1_KANTOU = 2;    // 関東 in division 1
constexpr int TIHOU1_KYUUSYUU = 9;  // 九州 in division 1

// --- Firearms ---
// Provinces whose ports may receive the first firearms (all in 九州).
constexpr uint8_t TEPPOU_DENRAI_KUNI[] = {60, 63, 64};
// Castles whose gun production the update phase raises in a given year.
struct teppou_zousan {
    int16_t castle;
    uint16_t year;
    int16_t amount;
};
constexpr teppou_zousan TEPPOU_ZOUSAN[] = {{354, 1564, 30}, {339, 1567, 50}, {286, 1570, 50}};

// --- The temple sect ---
// Provinces where the sect's followers rise, and the core of them.
constexpr uint8_t IKKOU_KUNI[] = {13, 14, 16, 23, 24, 25, 26, 28, 32, 33, 34, 36};
constexpr uint8_t IKKOU_KAKU_KUNI[] = {13, 14, 25, 26, 32, 36};

// --- Coastal clans ---
// Port castles held by the local clans that the computer houses court as sea powers.
constexpr int16_t SUIGUN_SIRO[] = {230, 423, 438, 462, 463, 464, 486, 487};

// --- Province maps ---
// Province 0 has two map pictures; part a shows these castles, part b every other castle.
constexpr int KUNI_BUNKATU = 0;
constexpr int16_t BUNKATU_A_SIRO[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 30, 31, 42};
// The road marker 50 of a province map always names the road from castle 17 to castle 19.
constexpr int MICHI_MARKER_TOKUBETU = 50;
constexpr int16_t MICHI_TOKUBETU_SIRO = 17;
constexpr int16_t MICHI_TOKUBETU_RINSETU = 19;

// --- Houses ---
constexpr int DAIMYOUK_AKI_FIRST = 94;  // 94 to 98: slots kept free for groups that rise to houses
constexpr int DAIMYOUK_AKI_LAST = 98;
constexpr int DAIMYOUK_MUHON = 99;        // the slot a rebel vassal clan's new house takes
constexpr int DAIMYOUK_KATUDOU_MAX = 94;  // houses of a scenario take ids below this

// --- Reserved general records ---
// Leaders of forces outside the houses, recognised by record number and kind byte (busho +86).
constexpr int BUSHO_SCENARIO_LAST = 2899;  // no scenario general stands above this id
constexpr int BUSHO_IKKI_FIRST = 2959;     // peasant-uprising leaders 2959 to 2978
constexpr int BUSHO_IKKI_LAST = 2978;
constexpr int BUSHO_MONTO_FIRST = 2979;  // sect-uprising leaders 2979 to 2998
constexpr int BUSHO_MONTO_LAST = 2998;
constexpr int BUSHO_MONTO_SOUDAISYOU = 2999;  // the sect's commander
constexpr int8_t BUSHO_KIND_IKKI = 3;         // kind byte of a peasant-uprising leader
constexpr int8_t BUSHO_KIND_MONTO = 4;        // kind byte of a sect-uprising leader

// --- Scenarios ---
// The start year the history viewer gives a scenario number (sys_joutai +84).
constexpr uint16_t Scenario_StartYear(int scenario) {
    return scenario == 1 ? 1582 : scenario == 2 ? 1557 : 1537;
}
