// The computer side's preparation for a field battle: its temporary units, its stance, its
// formation drawn from the formation tables and seated on the low columns, and its ambush or
// detached-sally allowance. Every routine works on side 1 as its own side and side 0 as the enemy;
// in a battle without the screen the army being deployed stands in side 1 while it is deployed.
#pragma once

#include <cstdint>

// Mode 0 the stance, 1 the formation, 3 the detached and ambush units; any other mode nothing.
void Yasen_Sikou_Haichi(uint8_t mode);
// Merges side 1's captains (not the commander) into up to two temporary units.
void Kassen_RinjiButai_SikouHensei();
// The first army's stance (kassen.stance[1]) from the balance of the two sides' strengths.
void Yasen_Sikou_Taisei_Kettei();
// Draws the first army's formation code (kassen.jinkei[1]) and seats side 1 from the tables.
void Yasen_Sikou_Jinkei_Haichi();
// The first army's ambush on a mountain pass, else its detached-sally count (kassen.cpu_mark).
void Yasen_Sikou_Fukuhei_Haichi();
// The ambush on a mountain pass, else the detached-sally count `betudou` set to 3; only while
// Yasen_Sikou_Yobi_Check holds.
void Yasen_Sikou_Fukuhei_Run(uint8_t& betudou);
constexpr uint8_t kSikouBetudouKazu = 3;
// Mode 0 sorts side 1 by soldiers at start (most first, then lower general id); mode 1 re-seats
// side 1 by strength on the cells it holds. Nothing with exactly two side-1 units.
void Yasen_Sikou_Butai_Seiretu(uint8_t mode);
// 1 when side 1 has a unit off the field that has not acted nor left the battle, and no side-1
// unit stands on the flank row 0; else 0.
int Yasen_Sikou_Yobi_Check();

// A unit's strength from its soldiers, guns, fatigue, morale and general, unbounded; 0 for no unit.
uint32_t Yasen_Sikou_ButaiSenryoku_Keisan(int side, int unit);
// The strength of a side-1 unit as the rules compare it: held at 65,535.
uint16_t Yasen_Sikou_Senryoku_Get(uint8_t unit);
// The same for a unit of either side.
uint16_t Yasen_Sikou_Senryoku16_Get(int side, int unit);
// The sum of the strengths of the side's units still in the battle; `jougen16` sums the held
// 16-bit strengths (the second army's stance), else the unbounded ones.
uint32_t Yasen_Sikou_Gawa_Senryoku(int side, bool jougen16);
// The stance score (0 to 10) of a strength ratio in percent.
int Yasen_Sikou_Taisei_Ten(uint32_t ratio);
// Draws a formation code (1 to 4) for the first-mover flag and a stance.
uint8_t Yasen_Sikou_Jinkei_Chuusen(uint8_t sente, uint8_t stance);
// The side-1 unit the seating takes next: among the units off the field (row 255), the last one
// with soldiers at start at least the pick's and standing at most the pick's; 0 when none.
uint8_t Yasen_Sikou_Haichi_Kouho();
// 1 when the unit has left the battle (routed or its general fallen).
bool Yasen_Sikou_Taijou(const struct kassen_butai& b);
