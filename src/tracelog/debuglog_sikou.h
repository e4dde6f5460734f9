// The pre-politics thinking trace of a computer house ("Dpmf\政治前COM思考処理蓄積.txt") and the
// lists it prints: the house's most important provinces, its target provinces by rank, and its
// active generals. Nothing in the game calls them; they change no game data.
#pragma once

#include <cstdint>

constexpr int DEBUGLOG_JUUYOU_MAX = 5;
constexpr int DEBUGLOG_HYOUTEKI_MAX = 65;
constexpr int DEBUGLOG_BUSYO_MAX = 3000;

// Appends the house's block; mode 1 opens the file (creating it) and writes nothing. The close
// result: 1 when the file was open, else 0 (also for a house that is none, which goes to the
// debug hook and opens nothing).
int DebugLog_SeijimaeSikou_Write(int8_t house, uint8_t mode);
// `out` filled with 255, then with the provinces of the house's importance table in rank order,
// ranks 0 upward, at most 5.
void DebugLog_SyokokuJuuyou_List(int8_t house, uint8_t out[DEBUGLOG_JUUYOU_MAX]);
// The same over its target-province table, every ranked province.
void DebugLog_HyoutekiKuni_List(int8_t house, uint8_t out[DEBUGLOG_HYOUTEKI_MAX]);
// 1 when the general's house is the house, or his group's is; else 0.
int DebugLog_BusyoSyozoku_Check(int8_t house, int16_t general);
// `out` filled with -1, then every active general of the house (by DebugLog_BusyoSyozoku_Check)
// in id order; returns how many.
int DebugLog_KatudouBusyo_List(int8_t house, int16_t out[DEBUGLOG_BUSYO_MAX]);
