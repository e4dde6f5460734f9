// The aftermath of a rebellion the house lost: the generals at its main castle fall or scatter,
// the rebel clan becomes a house of its own, other vassal clans may follow it, the castles are
// split, and the beaten house goes on under an heir or is ruined.
#pragma once

#include <cstdint>

#include "core/kousin_step_joutai.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// The rebels' house slot: 99 while it is free, else the first free slot below it.
constexpr int8_t MUHON_SLOT = 99;

// The castle split's classes, one per castle.
enum muhon_siro_bunrui : uint16_t {
    MUHON_SIRO_MIKETTEI = 0,       // the beaten house's direct castle, undecided
    MUHON_SIRO_IKOU = 1,           // the new house's direct castle, or one that goes to it
    MUHON_SIRO_SINKE = 2,          // another castle of the new house
    MUHON_SIRO_NOKORI = 3,         // a castle of the beaten house that stays
    MUHON_SIRO_ZANRYUU = 4,        // decided to stay with the beaten house
    MUHON_SIRO_KANKEI_NASI = 999,  // not involved
};

// The slot the rebels' house takes, -1 when every slot is held.
int8_t Muhon_Slot_Get();

// The whole aftermath; 1 when the beaten house was ruined.
uint8_t Muhon_Haiboku_Exec(int8_t house, int16_t group);
// The generals at the main castle: heirs fall, the others by the draw; all leave the house.
void Muhon_Honjou_Kanraku(int8_t house);
// The clan becomes the new house, sworn enemy of the beaten one.
void Muhon_Daimyouka_Exec(int8_t house, int16_t group, int8_t new_house);
// Ruined when no heir is active, or when no castle is left under the house's head or an heir
// lord; else the first active heir into `heir`.
bool Muhon_Metsubou_Hantei(int8_t house, int16_t* heir);
// The vassal clans that go over to the new house: all of a ruined house, else by a draw each
// among the clans without kin.
void Muhon_Negaeri_Exec(int8_t house, int8_t new_house, uint8_t ruined);
void Muhon_BushogIkou_Exec(int8_t house, int8_t new_house, int16_t group);
void Muhon_BushogKizoku_Henkou(int8_t house, int8_t new_house, int16_t group);
// The castles that go to the new house, its main castle among them.
void Muhon_SiroBunkatu_Exec(int8_t house, int8_t new_house, uint8_t ruined);
int16_t Muhon_SiroBunkatu_List(int8_t house, int8_t new_house, siro_span castles);
void Muhon_SiroBunrui_Set(int8_t house, int8_t new_house);
// The class an undecided castle takes from its road neighbours (itself while they disagree).
uint16_t Muhon_SiroRinsetu_Hantei(int16_t castle);
// The class of a province's undecided castles: to the side whose castles there are worth more.
uint16_t Muhon_KuniKisuu_Hantei(int8_t province);
void Muhon_SiroIkou_Exec(int8_t house, int8_t new_house, siro_view castles);
// The captains follow their castles.
void Muhon_BusyoIkou_Exec(int8_t house, int8_t new_house);
// A house led by the beaten house's line may pass to the new house.
void Muhon_Kanrei_Ikou(int8_t house, int8_t new_house, uint8_t ruined);
// The heir takes over at a new main castle; true (ruined) when none can be found.
bool Muhon_Keisyou_Exec(int8_t house, int8_t new_house, int16_t heir);
int16_t Muhon_Honjou_Select(int8_t house, int16_t heir);
int16_t Honjou_Kouho_Select(int8_t house, siro_view castles);
// Every captain outside a vassal clan serves at the house's main castle.
void Daimyouk_Kasira_Saihaiti(int8_t house);
// The beaten house is ruined: its captains join the new house, its heirs scatter.
void Muhon_Metsubou_Exec(int8_t house, int8_t new_house);
