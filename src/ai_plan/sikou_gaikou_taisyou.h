// The houses and general groups a house's diplomacy works on: the opening plan's two of each, the
// wartime one of each, and the steps toward the temple sect and the shogunate.
#pragma once

#include <cstdint>

// The year bands of the temple sect's provinces.
constexpr uint16_t SIKOU_JIIN_NEN_KAISI = 1550;
constexpr uint16_t SIKOU_JIIN_NEN_SYUURYOU = 1585;

void Sikou_Syoki_Keikaku(int8_t house);
void Sikou_Heiwa_GaikouTaisyou_Set(int8_t house);
void Sikou_GaikouTaisyou_Set(int8_t house);
void Sikou_Jiin_Bakufu_Set(int8_t house);
void Sikou_Jiin_Step_Set(int8_t house);
void Sikou_Bakufu_Step_Set(int8_t house);
void Sikou_SensouGaikou_Taisyou_Set(int8_t house);
void Sikou_Suigun_Taisyou_Set(int8_t house);
// The single choosers of the opening plan (two of each; four groups).
void Sikou_Doumei_Taisyou_Set(int8_t house);
void Sikou_Fusen_Taisyou_Set(int8_t house);
void Sikou_Kasin_Taisyou_Set(int8_t house);
void Sikou_Rinsetu_Taisyou_Set(int8_t house);
void Sikou_Syuuhen_Taisyou_Set(int8_t house);
void Sikou_Tozama_Taisyou_Set(int8_t house);
void Sikou_Bushog_Taisyou_Set(int8_t house);
