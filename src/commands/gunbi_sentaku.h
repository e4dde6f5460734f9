// The operands of the armaments command in progress, as the player's dialog (or a computer house)
// leaves them in the work records: the castle and the general of the chosen rows, the amount, the
// castle worked on, and the target of a plot. A row outside its list, or an entry that is no id,
// gives none (-1) and goes to the debug hook; a list not yet filled gives none quietly.
#pragma once

#include <cstdint>

// The castle at the chosen row of the castle list.
int16_t Gunbi_SentakuSiro_Get();
// The general at the chosen row of the general list (the executing general).
int16_t Gunbi_SentakuBusyo_Get();
// The general at the chosen row of the second general list (the executor of a plot).
int16_t Gunbi_SentakuBusyo2_Get();
// The general at the top row of the general list.
int16_t Gunbi_SentouBusyo_Get();
// The amount chosen with the slider: soldiers, guns, ships, castle levels or provisions.
uint32_t Gunbi_Suuryou_Get();
// The castle in the value word: the castle 城の普請 works on, the destination of 武将駐留.
int16_t Gunbi_SagyouSiro_Get();
// The plot's target castle: the second castle list at its chosen row.
int16_t Gunbi_TaisyouSiro_Get();
// The plot's target general (the second value word).
int16_t Gunbi_TaisyouBusyo_Get();
// The target province of 隣国不穏化 (the target byte).
int8_t Gunbi_TaisyouKuni_Get();
