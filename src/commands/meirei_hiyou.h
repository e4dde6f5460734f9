// The cost of the chosen command and its payment, shared by every command family: the two cost
// fields the screens read (the CP in the command work record, the money in the UI work record), the
// tests of a house's CP and treasury against them, the payment of the player's house and of a
// computer house, the money tables by house rank, and the menu item states the availability
// setters write.
#pragma once

#include <cstdint>

#include "core/daimyouk_types.h"

// ---- The money tables by house rank (the diplomacy commands read them) ----

// Rows of hiyou_table.
enum hiyou_retu : uint8_t {
    HIYOU_T10 = 0,
    HIYOU_T50 = 1,
    HIYOU_T100 = 2,
};
constexpr int HIYOU_RETU_MAX = 3;
constexpr int HIYOU_RANK_MAX = 7;  // ranks 0 (地頭) to 6 (天下人)

// One row: the money by house rank, and the zero word that follows it.
struct hiyou_row {
    uint16_t by_rank[HIYOU_RANK_MAX];
    uint16_t zero;
};
extern const hiyou_row hiyou_table[HIYOU_RETU_MAX];

// The money of a row for a house rank; 0 (and the debug hook) for a row or rank outside the table.
uint16_t Hiyou_Get(int row, uint8_t rank);
// The 50 and 100 rows, which most diplomacy costs are priced in.
inline uint32_t Hiyou_T50(uint8_t rank) {
    return Hiyou_Get(HIYOU_T50, rank);
}
inline uint32_t Hiyou_T100(uint8_t rank) {
    return Hiyou_Get(HIYOU_T100, rank);
}

// ---- The cost fields ----

// Kept on purpose: the CP cost field keeps only the low byte of the computed CP, so a command
// priced above 255 CP (2 CP a castle over 130 castles) costs the remainder.
constexpr uint16_t MEIREI_CP_MASK = 0xFF;

// Writes the cost of the chosen command: the low byte of the CP and the money.
void Meirei_Hiyou_Set(int32_t cp, uint32_t money);
uint8_t Meirei_Cp_Get();
uint32_t Meirei_Kane_Get();

// ---- Tests and payment ----

// The CP test: the house's CP byte is at least the CP cost.
bool Meirei_Cp_Check(int8_t house);
// The money test: the treasury, read as unsigned, is at least the money cost, also unsigned (a
// treasury holding a negative value passes every money test).
bool Meirei_Kane_Check(int8_t house);
// The player's payment: the house's CP byte loses the CP cost and the treasury the money cost,
// each stopping at 0.
void Meirei_Hiyou_Siharai(int8_t house);

// The phase whose CP share a computer house pays from.
enum meirei_bumon : uint8_t {
    BUMON_NAISEI = 0,  // politics
    BUMON_JINJI = 1,   // personnel
    BUMON_GAIKOU = 2,  // diplomacy
    BUMON_GUNBI = 3,   // armaments
};
// A computer house's payment: the CP cost from the phase's CP share and the money cost from the
// money budget, each only when asked for and each stopping at 0. Its CP byte and treasury are left.
void Meirei_Hiyou_CpuSiharai(int8_t house, meirei_bumon bumon, bool cp_part, bool money_part);

// ---- Menu item states ----

// Writes the state byte at the given offset of the command-selection record (items +9 to +24)
// from an availability answer: 2 (greyed) for 0, 0 (enabled) for 1; any other answer leaves it.
void Meirei_MenuItem_Set(int offset, int answer);
constexpr int8_t MENU_KANOU = 0;    // enabled
constexpr int8_t MENU_FUKANOU = 2;  // greyed
