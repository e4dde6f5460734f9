// The movement of the computer side's formation units that did not strike: advance, fire, fall
// back, withdraw, or make way for a fresher unit from the reserve.
#pragma once

#include <cstdint>

// Issues at most one order or a relief; the caller marks the unit as acted afterwards.
void Yasen_Sikou_Idou(uint8_t unit);
// Fire from guns, or room made for a fresher gunner; 1 when an order was issued.
int Yasen_Sikou_Syageki(uint8_t unit);
// 1 when the unit may advance one column.
int Yasen_Sikou_Zensin_Check(uint8_t unit);
// 1 when side 1's last unit not routed has more than three times the soldiers of side 0's.
int Yasen_Sikou_Heisuu_Yuui_Check();
// 0 when the ground ahead of the unit rises (each of the next three cells lower than the one
// after it), else 1.
int Yasen_Sikou_Noborizaka_Check(uint8_t unit);
// Relief, withdrawal or falling back; 1 when relieved or ordered to withdraw.
int Yasen_Sikou_Koutai(uint8_t unit);
// A relief by the best candidate; 1 when done.
int Yasen_Sikou_Koutai_Sentaku(uint8_t unit);
// The relief takes the unit's place one column behind; the unit goes to the reserve.
void Yasen_Sikou_Butai_Irekae(uint8_t unit, uint8_t relief);
// The same three for a relief by a gunner with more guns.
int Yasen_Sikou_Teppou_Koutai_Check(uint8_t unit);
int Yasen_Sikou_Teppou_Koutai_Sentaku(uint8_t unit);
int Yasen_Sikou_Teppou_Koutai(uint8_t unit);
// The arrival mark of a unit that has just relieved another.
uint8_t& Yasen_Sikou_Toutyaku(struct kassen_butai& b);
