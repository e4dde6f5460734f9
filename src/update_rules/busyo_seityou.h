// Growth, ageing, loyalty and pay of the generals, every turn in step 12: experience and levels,
// growth while young and decline past the decline age; the stipends that push the loyalty target
// (the discontent sub-step, update/busyo_fuman.cpp); senior generals paid by their castles.
#pragma once

#include <cstdint>

// Five passes over all generals, each complete before the next: experience, level, the level cap of
// age, growth (first turn of a year only), decline.
void Busyo_Seityou_Rouka();
// The level a general of that age may keep past his decline age (10 while young, at least 1).
uint8_t Busyo_LevelJougen_Get(int y, uint8_t decline_age);
// Every active senior general is paid the kokudaka of the castles he is lord of, in whole
// thousands, at most 1,000,000.
void Busyo_SamuraiDaisyou_Houroku_Set();

// The stipend that keeps a general's loyalty target from falling and the one that raises it, from
// his experience and his house's kokudaka in units of 10,000 (products taken at full width).
struct busyo_houroku_kijun {
    uint32_t low;
    uint32_t high;
};
busyo_houroku_kijun Busyo_Houroku_Kijun(uint16_t experience, uint32_t kokudaka_man);

constexpr uint8_t BUSYO_LEVEL_MAX = 10;
constexpr uint16_t BUSYO_KEIKEN_MAX = 65'535;
constexpr uint32_t BUSYO_HOUROKU_MAX = 1'000'000;
