// The player's deployment before a field battle: the formation slots offered for the size class
// and the number of units, the answers to the deployment's questions, the placements cleared, and
// the offer of an ambush or a detached force.
#pragma once

#include <cstdint>

// The answers of the deployment's questions (Yasen_HaichiKakunin_Run's kinds).
enum haichi_kakunin_kind : uint8_t {
    HAICHI_KAKUNIN_HAICHI = 0,       // "陣形に対しての武将の配置はよろしいですか？"
    HAICHI_KAKUNIN_FUKUHEI_TOU = 1,  // "伏兵を配置しますか？"
    HAICHI_KAKUNIN_FUKUHEI = 2,      // "伏兵の配置はよろしいですか？"
    HAICHI_KAKUNIN_BETUDOU_TOU = 3,  // "別働隊を配置しますか？"
    HAICHI_KAKUNIN_BETUDOU = 4,      // "別働隊の配置はよろしいですか？"
    HAICHI_KAKUNIN_JINKEI = 5,       // "陣形はこれで宜しいですか？"
    HAICHI_KAKUNIN_SONOTA = 6,       // no question: the pressed answer is kept alone
};

// The mountain pass: the ambush instead of the detached force.
constexpr uint8_t kTikeiTouge = 3;
// At most this many detached units are offered.
constexpr uint8_t kBetudouJougen = 3;

// The plain line: formation 0, slot i of the size class in row i + 1, column 9.
void Yasen_HaichiWaku_Init();
// The slots of side 0's formation and size class, those the unit count leaves out withdrawn (-1),
// the others marked by spots.
void Yasen_HaichiWaku_Keisan();
// The answer (kassen.gamen_button's Yes and No) to the deployment question of the kind; 1 when
// the battle begins (its caller then puts side 0's list back at its top).
int Yasen_HaichiKakunin_Kettei(uint8_t kind);
// Clears placements: kind 0 every side 0 unit (step '('), kind 1 the selected ambush unit (step
// ','), kind 2 the selected detached unit (step '/').
void Yasen_Haichi_Reset(uint8_t kind);
// At the placement question (step ')') with a side 0 unit left unplaced: the detached units
// offered (kassen.betudou_jougen, from the intellects of side 0's second general and commander
// and a draw), 1 when any; on a pass none.
int Yasen_Fukuhei_Kanou();
// The battle begins (sub-state 25): the enemy's sighting and places when side 0 moves first, both
// sides' acted flags cleared, side 0's list back at its top.
void Yasen_Haichi_Kaisi();
