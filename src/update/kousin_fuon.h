// Update step 14, unrest inside the houses: eleven sub-steps run in order, each deciding for every
// house first and then showing the player's share (castle building, clans rising and leaving,
// captains deserting, treachery found out, overthrows, takeovers, coups, successions, the court's
// envoy and restorations). The step entry Kousin_Fuon_Main is declared with the other steps.
#pragma once

#include <cstdint>

#include "battle_ai/jidou_kassen.h"
#include "core/busho_types.h"
#include "core/daimyouk_types.h"
#include "core/siro_types.h"
#include "update/kousin_jiken.h"
#include "update/nottori.h"
#include "update_rules/naiou.h"

// The step's event state: its sub-step, the list shown and the message timer.
extern kousin_jiken_rec fuon_jiken;

// What the sub-steps keep between frames besides the event state. Memory only.
struct fuon_sinkou_rec {
    // Desertions: 1 where the deserter at the same place of the list took his group with him.
    uint8_t whole_group[BUSHO_MAX];
    nottori_pair nottori[DAIMYOUK_MAX];
    soudou_pair soudou[DAIMYOUK_MAX];
    uint8_t katoku[DAIMYOUK_MAX];

    // Treachery: the house whose plotters are dealt with, and its list.
    int16_t naiou_house;
    int16_t naiou_entry;
    int16_t naiou_count;
    naiou_hakken naiou[BUSHO_MAX];
    uint8_t naiou_shown;     // 1 once the sub-step showed anything (its picture stays)
    uint8_t naiou_stage;     // the prompt's stage, 1 to 3
    uint32_t naiou_open_ms;  // when the prompt opened
    uint8_t naiou_role;
    uint8_t naiou_answer;
    uint8_t naiou_result;
    int8_t naiou_province;  // the province marked, -1 none

    // Overthrows.
    uint8_t gekokujou_houses[DAIMYOUK_MAX];
    int16_t gekokujou_clans[DAIMYOUK_MAX];
    uint8_t announce;       // the announcement shown, 0 or 1
    uint8_t result;         // gekokujou_kekka
    uint16_t after_battle;  // 1 while the outcome of a battle on its screen is to be read
    uint8_t new_house;      // the usurper's new house, 255 none
    uint8_t defended;       // 1 when somebody defends
    uint8_t kekka_junbi;    // 1 until the outcome's message is set up
    uint8_t no_heir;        // 1 when the overthrown house has no heir left
    int8_t gekokujou_province;
    uint32_t mes_start_ms;  // when the player's message began
    int16_t defenders[JIKEN_KASSEN_BUSYO_MAX];
    int16_t attackers[JIKEN_KASSEN_BUSYO_MAX];

    // The court's envoy.
    int16_t tyoutei_house;
    int16_t tyoutei_general;
    int8_t tyoutei_title;

    // Restorations.
    uint8_t saikou_houses[DAIMYOUK_MAX];
    int16_t saikou_castles[SIRO_MAX];
    int16_t saikou_castle_of[BUSHO_MAX];
    uint8_t saikou_stationed[BUSHO_MAX];
    uint8_t saikou_stage;   // 1 the house, 2 its castles, 3 the generals displaced
    int16_t saikou_item;    // the castle or general shown
    uint8_t jingle_played;  // 1 once the sub-step's jingle played (castle building, restorations)
    int8_t saikou_province;
};
extern fuon_sinkou_rec fuon_sinkou;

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
