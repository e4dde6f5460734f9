// Update step 14, unrest inside the houses: eleven sub-steps run in order, each deciding for every
// house first and then showing the player's share (castle building, clans rising and leaving,
// captains deserting, treachery found out, overthrows, takeovers, coups, successions, the court's
// envoy and restorations). The step entry Kousin_Fuon_Main is declared with the other steps.
#pragma once

#include <cstdint>

#include "battle_ai/jidou_kassen.h"
#include "core/busho_types.h"
#include "core/daimyouk_types.h"
#include "core/kousin_step_joutai.h"
#include "core/siro_types.h"
#include "update/kousin_jiken.h"
#include "update/nottori.h"
#include "update_rules/naiou.h"

// The step as the program starts, and after a game that ended inside it.
void Kousin_Fuon_Reset();

// The sub-steps, in their order; each 1 when it has finished, else 0.
uint8_t Fuon_Tikujou_Step();
uint8_t Fuon_Muhon_Step();
uint8_t Fuon_Taikyo_Step();
uint8_t Fuon_Syuppon_Step();
uint8_t Fuon_Naiou_Step();
uint8_t Fuon_Gekokujou_Step();
uint8_t Fuon_Nottori_Step();
uint8_t Fuon_OieSoudou_Step();
uint8_t Fuon_Katoku_Step();
uint8_t Fuon_Tyoutei_Step();
uint8_t Fuon_OieSaikou_Step();

// Whether the court's envoy comes to the house this turn (one draw for a house not extinct with
// funds of 100 or more).
bool Tyoutei_Sisya_Hantei(int8_t house);

// The UI steps of the sub-steps with machines of their own (besides 0, 1 and the message windows'
// 4, 6, 8 and 10).
enum fuon_ui_step : int8_t {
    FUON_UI_NAIOU_ENTRY = 2,       // treachery: the next plotter
    FUON_UI_SYOBUN = 3,            // treachery: the answer carried out; overthrow: the outcome applied;
                                   // restoration: the next house
    FUON_UI_KEKKA = 5,             // treachery: its outcome shown; overthrow: the battle's outcome
    FUON_UI_KANSYOKU_KAKUNIN = 7,  // the envoy: the title's confirmation
    FUON_UI_KASSEN = 13,           // overthrow: the battle
    FUON_UI_NAIOU_TUGI = 14,       // treachery: on to the next plotter
};

// Shared by the sub-steps: the event picture closed and its highlights cleared, the UI step back
// at 0.
void Fuon_Show_Close();
// The province of the house's main castle, -1 when it has none.
int8_t Fuon_Honjou_Kuni(int house);
