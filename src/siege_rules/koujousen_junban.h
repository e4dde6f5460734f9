// The siege's shared routines over the two sides: the assault order, a side finished, a random
// usable unit, the soldier totals and the commander casualty roll after a bout.
#pragma once

#include <cstdint>

// The casualty roll's ratio is the loss divided by the fighting soldiers first, then times 100, as
// the game has it: a loss smaller than the fighting soldiers never starts a casualty event.
constexpr bool kHigaiWarizanSaki = true;
// A general (or the garrison) falls only when this draw of 10,000 comes below it.
constexpr int kBusyoSibouSakai = 200;

// Puts both sides in assault order (the attacking side's byte chooses which comes first) and
// marks them ordered (tenkou_ransuu 1): heads, heirs, army leaders, group leaders and the
// commander stand last.
void Koujousen_ButaiJunban_Set(uint8_t s);
// For the side whose turn to act is judged: 1 side 0 finished, 2 side 1 finished, 0 neither; the
// acting side counts as finished when none of its units may act (its acted marks are then
// cleared), the other when all its units are out.
int Kassen_Zenmetsu_Hantei(uint8_t side);
// 1 when every unit of the side is out (routed or fallen); a side without units too.
bool Koujousen_Zenmetsu_Check(int side);
// A random usable unit among the side's first `count` units; 0 when none is usable.
int Kassen_KadouButai_Select(int side, int count);
// The soldiers of the side's usable units / 100 (the cost of an encirclement).
uint32_t Kassen_Heisuu_Goukei(int side);
// The soldiers of the side's usable units, in order, that fit on the castle's walls (twice as
// many for the attacking side).
uint32_t Koujousen_SankaHeisuu_Get(uint8_t s, int side, int16_t castle);
// After a bout: unit `unit` of the attacking side (role 0) or the defending side (role 1) that
// lost `loss` soldiers may lose its general, one of his attached generals, or be destroyed as a
// garrison.
void Koujousen_BusyoHigai_Hantei(uint8_t s, int role, int unit, int64_t loss);
