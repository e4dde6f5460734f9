// The places of the field battle's step machine that its rules move to: the sub-states
// (sys_joutai.sub_state), the steps within them (sys_joutai.meirei_bangou) and the phase byte
// (sys_joutai.battle_step: the order phase that gave the current order, or the sub-state to go to
// after the report lines).
#pragma once

#include <cstdint>

// Sub-states.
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

// Steps.
constexpr int8_t kYasenStepNerai = 37;       // the targeting step picks or asks for the target
constexpr int8_t kYasenStepTebanKaisi = 56;  // an order phase opens with its attack banner
