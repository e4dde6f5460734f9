// House finances: the yearly rice income and the money income of a turn, which the computer
// houses budget with and the command screens show; the income and expenses of step 15.
#pragma once

#include <cstdint>

// Kept on purpose: a computer house's rice income is raised by a fifth (x 12 / 10).
constexpr uint32_t SYUUNYUU_CPU_BUNSI = 12;
constexpr uint32_t SYUUNYUU_CPU_BUNBO = 10;
// The most a house's funds may hold.
constexpr int32_t DAIMYOUK_KIN_MAX = 10'000'000;
// The harvest turn: the rice income, the yearly expenses and the harvest aid.
constexpr uint8_t SYUUSI_NENKAN_TURN = 4;
// Relief of a poor computer house: below this it receives two draws of 0 to this figure each.
constexpr int32_t KYUUSAI_SAITEI = 5'000;

// The yearly rice income of the house from the castles its head holds as lord; a computer
// house's is raised by a fifth. 0 for an id outside the table.
uint32_t Daimyouk_Syuunyuu_Keisan(int8_t house);
// The money income of one turn from the castle towns and mines of the castles its head holds as
// lord. 0 for an id outside the table.
uint32_t Daimyouk_TurnSyuunyuu_Keisan(int8_t house);

// Income of every house in play: each turn its money income, in the harvest turn its rice
// income too; funds at most 10,000,000.
void Daimyouk_Syuusi_Kousin();
// Expenses of every house in play: in the harvest turn the household, the head's army, the
// captains' stipends and the castles' upkeep (a computer house pays what it has, the player's
// house pays in soldiers, training, loyalty or castle levels what it cannot pay); every turn the
// relief of a poor computer house and the stationing upkeep of the player's house.
void Daimyouk_Sisyutu_Kousin();
// The player's stationed generals and their attached generals are paid for, in paying order;
// one the funds cannot pay loses soldiers and loyalty instead.
void Daimyouk_Tyuuryuu_Hi();
