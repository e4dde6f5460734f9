// A field battle fought without its screen, turn by turn as the battle screen's step machine runs
// it: the opening and its weather, then each turn the turn count, the morale events, the weather,
// the recovery and the initiative, the two sides' order phases in that order and the sunset test.
// In each phase a fixed policy gives every unit that may act, in index order, one order: attack
// an enemy ahead, else fire at one in reach, else advance. The tests and the benchmarks share it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Called after every order ("order"), morale step ("morale") and turn ("turn").
using Yasen_Driver_Check = std::function<void(const char* where)>;

// The generals of the house who stand at the castle (active, not absent), at most `max`.
std::vector<int16_t> Yasen_Driver_Busyo(int8_t house, int16_t castle, int max);
// Forms the battle of the army `attackers` marching from castle `from` (the house acting as the
// player's, side 0, attacking) against the defenders `defenders` of castle `target`, as the watched
// forming forms it, and fixes its battlefield. False when a side has no unit.
bool Yasen_Driver_Hensei(int16_t from, int16_t target, const std::vector<int16_t>& attackers,
                         const std::vector<int16_t>& defenders);
// The opening and its weather; both sides on the opening's markers (side 0 at column 8, side 1 at
// column 2, rows 1 to size class + 3, the further units in reserve).
void Yasen_Driver_Kaisen();
// One turn; 1 while the battle goes on, 0 once its result is written.
int Yasen_Driver_Turn(const Yasen_Driver_Check& check = {});
// The opening and every turn until the result; the turns fought.
int Yasen_Driver_Run(const Yasen_Driver_Check& check = {});
