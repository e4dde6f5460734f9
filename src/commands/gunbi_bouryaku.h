// The plots against a castle of another house or group: 城の破壊, 兵糧の減少 and 城の混乱. Each pays
// its money and 2 CP, rolls its success from the executing general's 知謀 against the best 知謀 at
// the castle, rolls whether it is exposed, and on exposure worsens the relation of the acting house
// with the castle's owner house or, for a castle without one, its ruling group.
#pragma once

#include <cstdint>

// The executors: the target castle is the second castle list at its chosen row, the executing
// general the second general list at the chosen row. A general of the temple sect plots without
// paying money; any other plot needs more money than its cost and otherwise does nothing.
void Gunbi_SiroHakai_Exec();
void Gunbi_HyourouGensyou_Exec();
void Gunbi_SiroKonran_Exec();

// The relation change between the acting house and house o after an exposure, degree 0 to 4 (war
// from degree 1, the acting house's standing -3 from degree 3); a degree above 4 or an owner of -1
// changes no relation. Generals whose castle changed hands are then moved and every castle's lord
// standing code recomputed.
void Gunbi_RokenDaimyouk_Hendou(uint8_t degree, int8_t house);
// The change in the group's slot toward the acting house, degree 0 to 2; degree 2 is the group,
// which served the house, breaking away as a local clan with its castles and members. The closing
// moves and codes follow as for a house.
void Gunbi_RokenBushog_Hendou(uint8_t degree, int8_t acting, int16_t group);

// The exposure degree toward an owner house by the kind of the acting house's cell toward it; 255
// for a kind outside the table.
uint8_t Gunbi_RokenDegree_Get(int8_t kind);

// Kept on purpose: a computer house's success roll is this value in place of the draw (the draw is
// still made), which a plot succeeds against only when its general's 知謀 beats the best at the
// castle by more than 550, so a computer house's castle plots never take effect (yet pay, mark,
// train and may be exposed).
constexpr int BOURYAKU_CPU_KOTEITI = 750;
