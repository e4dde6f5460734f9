// The army groups a computer house forms against its target castles in one strategy turn, and the
// candidate generals of the formation pass. Work records of the pass: kept in memory only, never
// saved.
#pragma once

#include <cstdint>

#include "core/record_layout.h"

constexpr int kSikouGundanCount = 7;      // one group per target slot
constexpr int kSikouGundanBusyoMax = 12;  // members of a group
constexpr int kGundanKouhoMax = 500;      // candidate generals of one pass

// One army group: target, the own castle it sets out from, its generals and the strength it must
// bring.
struct sikou_gundan_rec {
    int16_t target_castle;                   // -1 empty
    int16_t rally_castle;                    // -1 none
    int16_t generals[kSikouGundanBusyoMax];  // members in order, -1 empty
    int16_t count;                           // 0 to 12
    uint8_t unused30[2];
    double required;  // soldiers the group must bring at 100 %; 0 reads as 1.0 in a ratio
};

static_assert(sizeof(sikou_gundan_rec) == 40);
RECORD_AT(sikou_gundan_rec, target_castle, 0);
RECORD_AT(sikou_gundan_rec, rally_castle, 2);
RECORD_AT(sikou_gundan_rec, generals, 4);
RECORD_AT(sikou_gundan_rec, count, 28);
RECORD_AT(sikou_gundan_rec, required, 32);
RECORD_ID_SIGNED(sikou_gundan_rec, target_castle);
RECORD_ID_SIGNED(sikou_gundan_rec, rally_castle);
RECORD_ID_SIGNED(sikou_gundan_rec, generals);

// The candidate generals of a pass: a general beyond the 500th is not listed.
struct gundan_kouho_list {
    int16_t generals[kGundanKouhoMax];  // -1 empty
    int16_t count;
};

static_assert(sizeof(gundan_kouho_list) == 1002);
RECORD_AT(gundan_kouho_list, generals, 0);
RECORD_AT(gundan_kouho_list, count, 1000);
RECORD_ID_SIGNED(gundan_kouho_list, generals);

// The groups of the pass being run; written by the computer houses' strategy turn.
extern sikou_gundan_rec sikou_gundan[kSikouGundanCount];
// The candidate generals of the pass being run; written by the same turn.
extern gundan_kouho_list gundan_kouho;

// Empties one group: castles and generals -1, count 0, required strength 0.
void Sikou_Gundan_Clear(sikou_gundan_rec& g);
// The start value: every group empty.
void Sikou_Gundan_StartValues_Set();
// Empties the candidate list: every cell -1, count 0 (also its start value).
void Gundan_Kouho_Clear();
