// The places of the field battle's step machine: the sub-states (sys_joutai.sub_state), the steps
// within them (sys_joutai.meirei_bangou) and the phase byte (sys_joutai.battle_step: the order
// phase that gave the current order, or the sub-state to go to after the report lines). A step
// the battle's screens name by a character is written as that character.
#pragma once

#include <cstdint>

// Sub-states.
constexpr int8_t kYasenSubKaisen = 20;         // the opening and the first weather
constexpr int8_t kYasenSubHensei = 21;         // the units formed, the battlefield chosen
constexpr int8_t kYasenSubKaisenMes = 22;      // the opening announcement
constexpr int8_t kYasenSubJinkei = 23;         // the formation chosen
constexpr int8_t kYasenSubHaichi = 24;         // the generals placed into the formation
constexpr int8_t kYasenSubTurnKaisi = 25;      // the next turn begins
constexpr int8_t kYasenSubTenkou = 26;         // the turn's weather
constexpr int8_t kYasenSubKaihuku = 27;        // the turn-start recovery
constexpr int8_t kYasenSubSente = 28;          // who orders first; the unit menus set up
constexpr int8_t kYasenSubPlayer = 29;         // side 0's order phase
constexpr int8_t kYasenSubCpu = 30;            // side 1's order phase
constexpr int8_t kYasenSubTurnOwari = 32;      // the end-of-turn test
constexpr int8_t kYasenSubSyuuryou = 33;       // the battle's close
constexpr int8_t kYasenSubKirikae = 34;        // a pending screen change carried out
constexpr int8_t kYasenSubNerai = 35;          // the targeting of an order
constexpr int8_t kYasenSubJikkou = 36;         // one order carried out
constexpr int8_t kYasenSubBetudou = 39;        // a detached force placed during the battle
constexpr int8_t kYasenSubHoukoku = 40;        // the report lines shown
constexpr int8_t kYasenSubYobi = 41;           // reserve generals placed during the battle
constexpr int8_t kYasenSubTaikyaku = 42;       // the retreat signal asked
constexpr int8_t kYasenSubSikiage = 43;        // the morale lines shown
constexpr int8_t kYasenSubSikiageKeisan = 44;  // the between-turn morale events
constexpr int8_t kYasenSubRinji = 100;         // the temporary-unit offer

// Steps.
constexpr int8_t kYasenStepNasi = -1;        // 255: no question open
constexpr int8_t kYasenStepKaisi = 0;        // a sub-state's first frame
constexpr int8_t kYasenStepNerai = 37;       // the targeting step picks or asks for the target
constexpr int8_t kYasenStepNeraiClick = 38;  // the player clicks the target
constexpr int8_t kYasenStepHaichi = '(';     // 40: generals into the formation
constexpr int8_t kYasenStepHaichiKakunin =
    ')';  // 41: "陣形に対しての武将の配置は…"; "別働隊を配置しますか？"
constexpr int8_t kYasenStepHaichiReset = '*';     // 42: the placements cleared
constexpr int8_t kYasenStepFukuheiTou = '+';      // 43: "伏兵を配置しますか？"
constexpr int8_t kYasenStepFukuhei = ',';         // 44: the ambush placed
constexpr int8_t kYasenStepFukuheiKakunin = '-';  // 45: "伏兵の配置はよろしいですか？"
constexpr int8_t kYasenStepFukuheiReset = '.';    // 46: the ambush taken back
constexpr int8_t kYasenStepBetudouTou = '/';      // 47: "別働隊を配置しますか？"
constexpr int8_t kYasenStepBetudou = '0';         // 48: the detached force placed
constexpr int8_t kYasenStepBetudouKakunin = '1';  // 49: "別働隊の配置はよろしいですか？"
constexpr int8_t kYasenStepBetudouReset = '2';    // 50: the detached force taken back
constexpr int8_t kYasenStepJinkeiKakunin = '3';   // 51: "陣形はこれで宜しいですか？"
constexpr int8_t kYasenStepJinkeiKetu = '4';      // 52: the formation question closes
constexpr int8_t kYasenStepKaisenWait = '5';      // 53: the opening announcement's wait
constexpr int8_t kYasenStepTebanKaisi = '8';      // 56: an order phase opens with its attack banner
constexpr int8_t kYasenStepHai = '9';             // 57: Yes given, the placing decided
constexpr int8_t kYasenStepBetudouSentaku = ':';  // 58: the detached force picked from the list
constexpr int8_t kYasenStepYobiTou = ';';  // 59: "予備武将を配置しますか？"; the placement asked
constexpr int8_t kYasenStepYobiSentaku = '<';   // 60: the first choice of a reserve placing
constexpr int8_t kYasenStepYobiKettei = '=';    // 61: the reserve chosen
constexpr int8_t kYasenStepRinjiTou = 'e';      // 101: the temporary-unit offer tested
constexpr int8_t kYasenStepRinjiSitumon = 'f';  // 102: "侍大将を合流させて…"
constexpr int8_t kYasenStepRinjiDaihyou = 'h';  // 104: the leader chosen
constexpr int8_t kYasenStepRinjiMember = 'i';   // 105: the members picked

// The phase byte's values besides the two order phases.
constexpr int8_t kYasenPhaseKettei = kYasenSubSyuuryou;  // 33: the battle decided
