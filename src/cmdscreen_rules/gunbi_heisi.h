// 兵士募集 and 鉄砲購入: recruiting soldiers into a general's unit and buying guns for him. Both may
// share their amount among several generals of the castle: the money is paid once, and the second
// pass (the flag at gamen_work +4274) hands what is left to the next general chosen.
#pragma once

#include <cstdint>

// 兵士募集 at the castle of the selection for the general at the chosen row. The first pass (flag
// 0) takes the soldiers from the castle's kokudaka, harvest and public order and pays 10 a soldier
// (the amount cut to the money); when soldiers are left and another general listed at the castle has
// room, the flag becomes 1 and no CP is paid yet; when none has room the money of the soldiers left
// comes back (the treasury held at 9,999,999) and 1 CP is paid.
void Gunbi_Bosyuu_Jikkou(uint8_t second_pass);
// The CP of a guns purchase at the castle of the selection.
void Gunbi_TeppouCp_Siharai();
// The player's first pass of 鉄砲購入: the purchase cut to the largest amount whose price lies
// strictly below the treasury, paid, and the flag set for the hand-out.
void Gunbi_TeppouKounyuu_Siharai();
// Hands the guns to the general at the chosen row, up to his gun limit (a general above it is
// brought down to it); pays first when the flag is 0, and always for a computer house. Guns left
// over go to the next general chosen (step 21) or, when no listed general can take more, are lost.
void Gunbi_TeppouKounyuu_Run();

// The treasury recruiting gives money back into is held at this.
constexpr uint32_t BOSYUU_HENKIN_JOUGEN = 9999999;
// Kept on purpose: a computer house pays in every hand-out, the first as well as the later ones.
constexpr bool TEPPOU_CPU_MAIKAI_SIHARAI = true;
