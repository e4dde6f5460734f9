// The successor who takes over a general's record when he leaves play: a young relative of the same
// house, group, castles and troops, reborn from a general's record of the scenario file or drawn at
// random, with his standing, stipend, abilities, life and grades settled anew.
#pragma once

#include <cstdint>

#include "core/busho_types.h"

// Rebuilds the record as the successor under the successor rule (keisyou_mode). Draws in this
// order: the name, the birth year, the abilities and loyalty (drawn rule), the life (drawn rule),
// then the grades.
void Busyo_Keisyousya_Set(int16_t general, uint8_t mode);

// Record `record` of the current scenario's busho.dat. False, and the debug hook told, when the
// scenario has no such file (scenarios outside 1 to 3), the file is missing or the record cannot be
// read whole; *out is then unchanged.
bool Busyo_SinarioKiroku_Read(int16_t record, busho* out);

// His new standing, after he has left the posts a young successor does not keep.
int8_t Busyo_KeisyouMibun_Kettei(int16_t general);
// Gives up his castles (to his house's head) but his residence castle, and (Taisyu) his
// governorships.
void Busyo_TaisyuSiro_Syukusyou(int16_t general);
void Busyo_JousyuSiro_Syukusyou(int16_t general);
// His stipend under his new standing.
int32_t Busyo_KeisyouHouroku_Kettei(int16_t general);

// A reborn ability at the age given: the source's ability less its square times (36 - age) in
// ten-thousandths, at least 1.
uint8_t Busyo_NouryokuWakasa_Hosei(uint8_t age, uint8_t value);
// A drawn ability: two draws of 0 to base, plus age - 25, at least 0.
uint8_t Busyo_RandomNouryoku_Get(uint8_t age, int base);
