// A field battle fought to its end without the screen, for the tests and the benchmarks: the two
// armies formed as a battle without its screen forms them, the opening, and then each turn the
// morale events, the weather, the recovery and the initiative, and both sides' order phases in
// initiative order. A fixed policy gives each unit that may act, in index order, one order: attack
// the enemy ahead if any, else fire at one in the line of fire, else advance. Each order is stored
// as the menus and the targeting store it and carried out by the screenless execution; each phase
// ends with the hand-over, each turn with the sunset test.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// When the observer is called: after an order, after the start of a turn, at the end.
enum class yasen_driver_point { meirei, turn, owari };

struct yasen_driver_setup {
    int8_t house = -1;                   // the attacking house (side 0)
    int16_t from = -1;                   // its castle
    int16_t target = -1;                 // the castle attacked, whose house defends (side 1)
    std::span<const int16_t> attackers;  // at most 12 each
    std::span<const int16_t> defenders;
    int tikei = -1;  // the terrain and size class, -1 as the battlefield's choice gives them
    int kibo = -1;
};

// The house's active generals who stand at the castle, at most n in id order: an army for a battle.
std::vector<int16_t> Yasen_Driver_Standing(int8_t house, int16_t castle, int n = 12);
// Forms the battle (the record cleared as a launch clears it) and opens it: both sides on the
// opening's markers (side 0 at column 8, side 1 at column 2, lanes 1 to size class + 3), further
// units in reserve. The opening's weather is drawn. 1, or 0 when a side has no unit.
int Yasen_Driver_Setup(const yasen_driver_setup& setup);
// Fights the formed battle one turn: 1 while it goes on, 0 once it has a result.
int Yasen_Driver_Turn(const std::function<void(yasen_driver_point)>& observe = {});
// Fights it to its end (at most `turns_max` turns): the number of turns fought.
int Yasen_Driver_Run(const std::function<void(yasen_driver_point)>& observe = {}, int turns_max = 64);
// A digest of the battle record and the general table (FNV-1a over their bytes).
uint64_t Yasen_Driver_Digest();
