// The generals' lives decided each turn: deaths by illness or old age, sudden deaths, illness, and
// the generals who enter play (update step 12 shows them; the final-battle set-up runs them
// silently).
#pragma once

#include <cstdint>

// Whether the active ordinary general dies of illness or old age this turn (one draw for every
// such general): always at 99, else 4 % for each year his age passes his life span.
bool Busyo_Byousi_Hantei(int16_t general);
// Whether the active ordinary general dies suddenly this turn: two draws for every such general,
// a third (the 10 % chance) only when the first two fall below his risk.
bool Busyo_Kyuusi_Hantei(int16_t general);
// Whether the active ordinary general falls ill: a chance of age + 50 - life span in 10,000.
bool Busyo_Byouki_Hantei(int16_t general);
// The illness: the life span may lose a year, and 1 to 3 turns of illness are added (at most 6).
void Busyo_Byouki_Exec(int16_t general);

// In the first turn of a year, every general (but the reserved records) whose year of first
// appearance has come enters play; one with no castle at all enters as an absent masterless
// general.
void Busyo_Toujou_Check();
// The reserved records that never enter play this way.
constexpr int16_t BUSYO_TOUJOU_SAIGO = 2958;
