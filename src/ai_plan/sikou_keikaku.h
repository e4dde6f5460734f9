// The planning pass of update step 17 inside: the figures of the turn that every house's plan
// compares (stage, place, strength, independence, enclosure, friendship mode), the planning order,
// the plan of one house and the per-turn reset of a house's planning block.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/sikou_junban.h"
#include "core/siro_types.h"

class kati_ichiran;

// Friendship-keeping mode at stage 2: a house whose relative strength is above this many
// ten-thousandths of the first house's (1 %) keeps its friends even when not enclosed.
constexpr int16_t SIKOU_YUUKOU_KYOUKOKU = 100;

// The once-per-turn set-up, in the order the pass runs it.
void Sikou_Dankai_Set();
uint8_t Sikou_Dankai_Hantei();
void Sikou_Juni_Set();
void Daimyouk_KatiJuni_Set();
void Daimyouk_KatiHiritu_Set();
void Daimyouk_Dokuritu_Set();
void Sikou_Housin_Set();
void Sikou_GunjiFlag_Set(int8_t house);
void Sikou_Houi_Hantei(int8_t house);
void Sikou_Yuukou_Mode_Set(int8_t house);
// 1 when the strongest bordering friend is 3.5 to 6.5 times as strong as the house (a draw); the
// second form 2.1 to 3.9 times, the friend taken by castle value.
uint8_t Sikou_MikataYuui_Hantei(int8_t house);
uint8_t Sikou_MikataYuui_Hantei2(int8_t house);
// Independent houses first, then the others, each part by place; 255 after the last.
void Sikou_Sikoujun_Make(std::span<uint8_t, SIKOU_JUNBAN_MAX> order);
// Orders a house list by place, first place first (an exchange sort on the place byte).
void Sikou_Juni_Sort(std::span<uint8_t, 102> houses);

// Plans one house; always 1.
uint8_t Sikou_Daimyouk_Keikaku(int8_t house);
// Completes the military-planning flag of a house still on its opening plan.
void Sikou_SyokiSettei_Hantei(int8_t house);

// The per-turn reset of the house's planning block.
void Daimyouk_Keikaku_Reset(int8_t house);

// The house planned in the frame just run (its message and highlight go with it), 255 when the
// frame planned none.
uint8_t Sikou_Keikaku_Daimyouk_Get();

// The sums the step reads house after house (core/sikou_keikaku_memo.h): while the step plans a
// house they are worked out for the first house that asks and kept for the houses after it;
// outside the step each call works them out afresh. Every house's and group's castle value:
void Sikou_Keikaku_Kati(kati_ichiran& kati);
// One house's castle value (Siro_KatiGoukei_Calc of SYUUKEI_DAIMYOUK) from the same kept values.
uint32_t Sikou_Keikaku_KatiHouse(int house);
// The soldiers of the generals who reside or serve at each castle (Siro_Busyo_Heisi_Hyou).
std::array<uint32_t, SIRO_MAX> Sikou_Keikaku_Heisi();
