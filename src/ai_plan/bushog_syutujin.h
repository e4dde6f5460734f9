// The general groups that belong to no house (local clans and houseless outside vassals) at the
// end of the first strategy phase: their castles grow, their best generals take up guns once
// firearms have arrived, and each local clan may attack a neighbour through a sortie record.
#pragma once

#include <cstdint>
#include <span>

// The whole step, once per turn.
void Senryaku_Syuuryou_BushoG();

// The group's best general takes guns from each of its producing castles.
void BushoG_Teppou_Haibun(int16_t group);
// The group's attack, if it makes one: 1 when a sortie was written. `order` counts the sorties
// made before it.
int BushoG_Syutujin(int16_t group, int order);
// The castle the group attacks, -1 none. `castles`: the castles it rules.
int16_t BushoG_Kougeki_Siro_Sentei(int16_t group, std::span<const int16_t> castles);
// The group's castle next to the target it gathers at, -1 none.
int16_t BushoG_SyuuketuSiro_Get(int16_t group, int16_t target);
// The group's generals able to reach the rally castle within 40 days, in id order. The count.
int BushoG_Syutujin_Busyo(int16_t rally, int16_t group, std::span<int16_t> out);
// Fills the generals' troop work pairs from their own soldiers and the garrisons the group's
// castles lend; every lending castle gets the lent-garrison mark.
void BushoG_Heiryoku_Set(int16_t group, int16_t rally, std::span<const int16_t> generals,
                         std::span<const int16_t> castles);
// Writes the sortie into the first free record: 1, or 0 when every record is in use.
int Syutujin_Kiroku(std::span<const int16_t> generals, int16_t rally, int16_t target);
// The first sortie record not in use, -1 when all are.
int Syutujin_Aki_Get();
