// Overthrow from below (下剋上): a vassal clan whose leader outshines the house's ablest and whose
// castles outweigh the house's core rises against its lord. The armies of both sides are formed
// for the event battle, and its outcome applied: the clan becomes a new house that takes the old
// one's castles, retainers and clans, the old house driven out or ruined; or the clan is banished
// and left as a remnant.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_types.h"
#include "core/query_list_types.h"

// The usurping clan of each listed house, by house id.
using gekokujou_bushog_span = std::span<int16_t, DAIMYOUK_MAX>;
// One side's army: its commander first, -1 after the last.
using gekokujou_gun_span = std::span<int16_t, JIKEN_KASSEN_BUSYO_MAX>;

// The outcome of an overthrow's battle.
enum gekokujou_kekka : uint8_t {
    GEKOKUJOU_HAIBOKU = 0,  // the usurper was beaten in the field
    GEKOKUJOU_SYOURI = 1,   // the usurper won
    GEKOKUJOU_BOUEI = 2,    // the defence held
    GEKOKUJOU_MUBOUBI = 3,  // nobody was there to defend; the usurper won
};

// The chance shared by takeovers and overthrows: one draw modulo 201 below 120 less the clan's
// loyalty weighed by the house's discipline, worked out signed, so a loyal clan of a strict house
// never rises.
bool Gekokujou_Kakuritu(int16_t group, int8_t house);

// The houses overthrown this turn (cleared first, 255 after the last), with the usurping clan of
// each; never more than the free house slots, none in the final battle's mode. 1 when any.
uint8_t Gekokujou_List(daimyouk_span houses, gekokujou_bushog_span clans);
// The clan that rises against the house, or -1.
int16_t Gekokujou_BushoG_Sentaku(int8_t house);
// The defenders at the house's main castle, its commander first: 1 when anybody defends.
uint8_t Gekokujou_Bougun_Hensei(int8_t house, gekokujou_gun_span defenders);
// Both armies; 0 when nobody defends.
uint8_t Gekokujou_Kassen_Junbi(int8_t house, int16_t group, gekokujou_gun_span defenders,
                               gekokujou_gun_span attackers);
// The clan's castle from which it marches on the house's main castle, -1 when it has none.
int16_t Gekokujou_Syutujin_Siro(int8_t house, int16_t group);
// Applies the outcome: the usurper's new house, or 255.
uint8_t Gekokujou_Kekka_Exec(int8_t house, int16_t group, uint8_t result);
// Whether the group, offered to a new lord, stays loyal to the old order (one draw).
bool Gekokujou_Tyuusei_Hantei(int16_t lord, int16_t group);
// The clan becomes a house in the first free slot and takes over the house; the new house, or 255.
uint8_t Gekokujou_Seikou(int8_t house, int16_t group);
// The clan is banished and left as a remnant; its castles come under the head.
void Gekokujou_Sippai(int8_t house, int16_t group);
