// The frame every armaments executor follows: its operands from the work records, the payment of
// money and CP with a floor of 0, and the hand-over of the result: the result step for the player's
// house, the reset of the command screen's selection for a computer house.
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/daimyouk_types.h"
#include "core/siro_types.h"

// The acting house, reported and -1 when it is no house.
int8_t Gunbi_Ie_Get(const char* where);

// The operands an executor acts with. A castle command fills the castle, a plot the target; the
// other stays none.
struct gunbi_sousa {
    int8_t house = DAIMYOUK_NONE;  // the acting house
    int16_t castle = SIRO_NONE;    // the castle at the chosen row of the castle list
    int16_t target = BUSHO_NONE;   // the plot's target general
    int16_t general = BUSHO_NONE;  // the executing general
};
// A castle command's operands: the acting house, the chosen castle and the chosen general. False,
// reported under `where`, when any is none.
bool Gunbi_SiroSousa_Get(const char* where, gunbi_sousa* s);
// A plot's operands: the acting house, its target general and the general who executes it. False,
// reported under `where`, when any is none or the target's house is no house.
bool Gunbi_BouryakuSousa_Get(const char* where, gunbi_sousa* s);
// 1 while the acting house is the player's.
bool Gunbi_Player_Check();
// The house's treasury, read unsigned as every armaments test reads it.
uint32_t Gunbi_Kane_Get(int8_t house);
// The house pays the money, not below 0.
void Gunbi_Kane_Siharai(int8_t house, uint64_t cost);
// The house pays the CP, not below 0.
void Gunbi_Cp_Siharai(int8_t house, int cp);
// The player's result step: step 20 and a held button marked spent; for a computer house the
// command screen's selection is to be reset (GUNBI_KOUSIN_SENTAKU), which leaves its work records.
void Gunbi_Kekka_Watasi();

// What the command screen refreshes once an armaments executor has returned, since a rule draws
// nothing itself; the screen that called the executor does it, in this order.
enum gunbi_gamen_kousin : uint8_t {
    GUNBI_KOUSIN_TEPPOU_THUMB = 1,  // the guns dialog's general list was rebuilt: its scroll thumb
    GUNBI_KOUSIN_SENTAKU = 2,       // a computer house's result was handed over: Gamen_Sentaku_Init
};
// Notes a refresh while an executor runs.
void Gunbi_Kousin_Yoyaku(uint8_t kousin);
// The refreshes noted since the last call, which forgets them.
uint8_t Gunbi_Kousin_Uketori();
// The held-button byte marked spent when it reads held (the player's path only).
void Gunbi_Button_Sumi();
// The result cells of the player's house; a computer house's are left as they are.
void Gunbi_KekkaValue1_Set(int32_t value);
void Gunbi_KekkaValue2_Set(int32_t value);
void Gunbi_KekkaBusyo_Set(int16_t general);
void Gunbi_KekkaTaisyou_Set(int16_t target);
// The second-pass flag of recruiting and the guns purchase (gamen_work +4274).
uint8_t Gunbi_NiKaime_Get();
void Gunbi_NiKaime_Set(uint8_t flag);
// The amount of the selection, and its storing back.
void Gunbi_Suuryou_Set(uint32_t amount);
// The five plot words move down one place and the fifth becomes a draw in 0..65534.
void Gunbi_Bouryaku_Kousin(uint16_t (&words)[5]);
// The closing of a plot on a general, whatever its roll: the target's marks and plot words, the
// executing general's growth and acted mark, the result cells, the hand-over and the CP.
void Gunbi_Bouryaku_Simekukuri(int8_t house, int16_t general, int16_t target, int cp);
// Every castle's lord standing code recomputed from its lord.
void Siro_JousyuMibun_Kousin();
// After a plot against house `from` by house `to`: the relation value of from's cell toward to
// loses value_down, the base relation value base_down (each not below 0), the act counter gains
// act_up (at most 250); each result is stored in both cells of the pair. Nothing for a house that
// is no house or for a house toward itself.
void Gunbi_Kankei_Gensan(int8_t from, int8_t to, int value_down, int base_down, int act_up);
