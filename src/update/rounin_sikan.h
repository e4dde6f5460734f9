// Masterless generals seeking service (step 12, sub-step 4): each absent masterless general's ties
// decide where he turns (the house he came from, the clan he is pledged to, the kinsman he follows,
// the province where he lives). A welcome tie takes him in at once; a computer house hires him by
// its needs; the player sees his profile and decides. One turned away moves on and waits, or gives
// up the samurai life.
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/kousin_step_joutai.h"

// The chance a turn that an eligible general seeks service.
constexpr int SIKAN_KAKURITU = 25;
// The last record that may seek service; the reserved ones behind it never do.
constexpr int16_t SIKAN_SAIGO = 2958;
// During this time after the offer opens, clicks do not pass its announcement.
constexpr uint32_t SIKAN_KOUKOKU_MS = 500;

// Ties to what no longer exists are dropped: an extinct house of origin, a gone clan of origin, a
// family link to a dead general.
void Rounin_Kankei_Seiri();
// Fills the candidate list; the number of entries.
int16_t Rounin_SikanKouho_Make(sikan_kouho_rec* list);
// Settles where the candidate turns (a house, or a place taken at once).
void Rounin_Sikansaki_Kettei(sikan_kouho_rec& entry);
// The same for a candidate of kind 1: false to fall back on his family link.
bool Rounin_SyussinGroup_Kettei(sikan_kouho_rec& entry);
// The house a dormant clan's leader turns to: the strongest house in play the clan has not turned
// down; 255 none.
uint8_t BushoG_SikanDaimyouk_Sentaku(int16_t group);
// A castle of the general's province, drawn by weight (3 owned by a house, 2 held by a local clan,
// 1 otherwise); -1 when the province has none.
int16_t Kuni_RouninSiro_Sentaku(int16_t general);
// Whether the computer house hires the general.
bool Daimyouk_Touyou_Hantei(int8_t house, int16_t general);
// Kept as the game has it: a house with fewer general records than castles hires only a general
// this many times its average (and the clan test below).
constexpr double TOUYOU_HEIKIN_BAIRITU = 80.0;
// The general turned away moves to a province the house does not rule and waits; false when both
// draws fell on that house's provinces and he gave up the samurai life.
bool Rounin_Tagoku_Idou(int8_t house, int16_t general);
// Carries out the outcome: answer 1 join, 2 turned away.
void Rounin_Sikan_Exec(const sikan_kouho_rec& entry, uint8_t answer);
// A kind-1 general joins through his clan.
void Rounin_GroupSikan_Exec(int16_t general, int16_t group, int8_t house);
// A refused clan: its slot for the house falls to 0 and it lies dormant for 12 to 24 turns.
void BushoG_SikanKyohi_Set(int8_t house, int16_t group);
// The terms a computer house hires on: loyalty raised toward a target of at least 120, a stipend
// above 10,000 cut to 5,000 to 10,000.
void Busyo_Tyuusei_Houroku_Tyousei(int16_t general);
