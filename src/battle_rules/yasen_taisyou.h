// The target of a player's attack, charge or gun fire: the candidates among side 1's units, and
// the click that picks one of several.
#pragma once

#include <cstdint>

// A ranged order reaches this many columns beyond the three cells ahead, less one, by era.
// The order kinds (siji_sagyou.nerai_kind).
constexpr int16_t kNeraiKougeki = 0;
constexpr int16_t kNeraiTotugeki = 1;
constexpr int16_t kNeraiSyageki = 2;
// The target's box on the screen.
constexpr int kNeraiHaba = 64;
constexpr int kNeraiTakasa = 40;

// At step 37 of sub-state 35: marks side 1's candidates for side 0's unit and the order kind;
// one candidate starts the order (sub-state 36), several ask for a click (step 38); a charge with
// no enemy straight ahead gives no order (back to the giving phase).
void Yasen_KougekiTaisyou_Kettei(int8_t unit, int16_t kind);
// A click on a marked candidate's box starts the order (sub-state 36). 1 when it did.
int Yasen_KougekiTaisyou_Click(int16_t x, int16_t y);
