// The generals of an opened castle: each gives himself up to the winner or retreats by his class.
// The two passes (Koujousen_Taikyaku_Run, Koujousen_Taikyaku_Ryougun) are declared with the other
// ends of a siege.
#pragma once

#include <cstdint>

// The row marks of the surrendered generals (siji_sagyou.gyou_sentaku, per participant).
constexpr uint8_t KOUSAN_MARK_KISOKU = 0;  // decided by rule
constexpr uint8_t KOUSAN_MARK_TOUYOU = 1;  // taken in by the winner
constexpr uint8_t KOUSAN_MARK_HANASU = 2;  // let go

// Where a general taken in goes: the winning house's main castle; for a winning group without a
// house, its main castle; -1 when there is neither.
int16_t Kousan_Ikisaki_Get(int8_t win_house, int16_t win_group);
// One participant by his mark and class: 1 disposed of (retreated, fled or taken in), 0 he gives
// himself up.
int Busyo_KousanTaikyaku_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, int8_t win_house,
                              int16_t win_group, uint8_t mark, uint8_t bunrui);
