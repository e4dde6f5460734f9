// Residence changes a computer house makes (居城変更): a main-force general moves into one of his
// castles near a target, and a rear general moves into one of his castles in a front province. At
// most one general each per phase.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The two decisions of the placement block.
void Sikou_Kyojou_Kettei(int8_t house);   // toward the targets
void Sikou_Kyojou_Kettei2(int8_t house);  // into a front province

// The general to move among the candidates (greatest worth, lowest id among equals), -1 none: a
// main-force general living farther than 30 from every target with a castle nearer than 30 to one;
// a non-combat or second-line general living outside the front with a castle in a front province.
int16_t Sikou_KyojouBusyo_Select(int8_t house, busho_view candidates);
int16_t Sikou_KyojouBusyo_Select2(int8_t house, busho_view candidates);
// His new residence, -1 none: his castle at most 30 from a target, nearest first (greater value,
// then lower id, among equals); his castle in the most important front province (greater value,
// then lower id, among equals).
int16_t Sikou_KyojouSiro_Select(int8_t house, int16_t general);
int16_t Sikou_KyojouSiro_Select2(int8_t house, int16_t general);

// True when his residence lies farther than the radius from every target (no target: true).
bool Sikou_KyojouEnkaku_Check(int8_t house, int16_t general, uint8_t radius);
// True when one of his own castles but the residence lies nearer than the radius to some target.
bool Sikou_KyojouKinrin_Check(int8_t house, int16_t general, uint8_t radius);
// True when one of his own castles but the residence lies in a front province.
bool Sikou_ZensenKuniSiro_Check(int8_t house, int16_t general);

// The work record of 居城変更: the general at row 0 of the general list (chosen), the castle alone
// in the first castle list (chosen, count 1).
void Sikou_KyojouTaisyou_Set(int16_t general, int16_t castle);
