// The strikes of the computer side's units: the target, the strength comparison of a tired unit,
// and the choice between attack, charge and gun fire.
#pragma once

#include <cstdint>

// Kind 0 a formation unit, 2 an ambush unit, 3 the detached unit (side-1 unit index). Issues at
// most one order; the unit is marked as acted when it does.
void Yasen_Sikou_Kougeki(uint8_t kind, uint8_t unit);
// The side-0 unit to strike, 255 none.
uint8_t Yasen_Sikou_Mokuhyou_Sentaku(uint8_t kind, uint8_t unit);
// Attack, charge or fire at the target, issued; 1 when an order was issued.
int Yasen_Sikou_Kougeki_Meirei(uint8_t kind, uint8_t unit, uint8_t target);
// The strongest enemy ahead when the unit is a match for it (mode 0: own x 10 >= enemy x 8, mode
// 1: own >= enemy), 100 to give way, 255 when no enemy stands ahead.
uint8_t Yasen_Sikou_Senryoku_Hikaku(uint8_t unit, uint8_t mode);
constexpr uint8_t kSikouYuzuru = 100;  // the comparison's answer: give way
// The detached unit that strikes nothing advances; 1 when an order was issued.
int Yasen_Sikou_Betudou_Idou(uint8_t unit);
// The three scores of the order choice (low 8 bits of the truncated value).
uint8_t Yasen_Sikou_Kougeki_Ten(uint8_t kind, uint8_t unit, uint8_t target, int k);
// The gun range in columns for the current year.
int Yasen_Sikou_Syatei_Get();
// 1 when the unit's general has guns.
bool Yasen_Sikou_Teppou_Aru(int side, int unit);
