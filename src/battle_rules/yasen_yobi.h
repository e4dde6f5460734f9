// The placements during a field battle: the detached force on the side lane, the reserves that
// relieve a unit of the formation or take a free row, and their candidate positions (haichi_ten).
#pragma once

#include <cstdint>

// The detached force stands at row 0, column 11, drawn here below the grid's last row.
constexpr int16_t kBetudouGamenX = 688;
constexpr int16_t kBetudouGamenY = 270;
constexpr int16_t kBetudouGamenDy = 20;

// Side 0's unit becomes the detached force.
void Yasen_Betudou_Haiti(uint8_t unit);
// The last detached force placed goes back to the reserve.
void Yasen_Betudou_Torikesi();
// The free formation rows of side 0.
int8_t Yasen_JinkeiAki_Count();
// The candidate positions: mode 0 and 1 the free rows (mode 0 also chooses the last), mode 3 the
// units that may be relieved.
void Yasen_YobiKouho_Set(uint8_t mode);
// One candidate: the cell behind the unit, or the free row's cell.
void Yasen_KoutaiIti_Set(uint8_t unit);
void Yasen_AkiIti_Set(uint8_t row);
// The reserve b relieves unit a; the reserve b takes the chosen free row (siji_sagyou.yasen_sentaku).
void Yasen_Yobi_Koutai(uint8_t a, uint8_t b);
void Yasen_Yobi_Haiti(uint8_t b);
