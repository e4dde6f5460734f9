// The end of a field battle: the judgement after every order, rout and storm, the sunset test at
// the end of a turn and the answer to the retreat question. Each ending writes the result and its
// one report line and sends the step machine to the report (sub-state 40) with the close (33) as
// the phase to follow.
#pragma once

#include <cstdint>

// The field battle's sub-states these rules move to.
constexpr int8_t kYasenSubTurnKaisi = 25;  // the next turn begins
constexpr int8_t kYasenSubPlayer = 29;     // side 0's order phase
constexpr int8_t kYasenSubCpu = 30;        // side 1's order phase
constexpr int8_t kYasenSubTurnOwari = 32;  // the end-of-turn test
constexpr int8_t kYasenSubSyuuryou = 33;   // the battle's close
constexpr int8_t kYasenSubNerai = 35;      // the targeting of an order
constexpr int8_t kYasenSubJikkou = 36;     // one order carried out
constexpr int8_t kYasenSubHoukoku = 40;    // the report lines shown
constexpr int8_t kYasenSubSikiage = 43;    // the morale lines shown
constexpr int8_t kYasenSubTenkou = 26;     // the turn's weather

// Judges the battle after an order, a rout or a storm: when one side is beaten (or the weather
// breaks the battle off) the result and its line are written; otherwise nothing changes.
void Yasen_Kekka_Hantei();
// The end-of-turn test: at the sunset turn the battle ends undecided, else the next turn begins.
void Yasen_Nitibotu_Check();
// The retreat question's answer: Yes withdraws side 0 (side 1 wins), No goes back to side 0's
// order phase; both answer flags are cleared. (Also known as Yasen_Taikyaku_Kettei.)
void Yasen_Taikyaku_Check();
