// The temporary units (臨時部隊) of the battle being fought: per side up to five groups of a
// leader and up to five captains merged into the leader's unit, with the members' units as they
// were when merged and their own guns. Shared by the field battle and the siege; memory only.
//
// A temporary unit is not the split unit of the opening (kassen.rinji_butai, the half split off a
// side's lone unit): this record belongs to the merges of the unit-array operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/kassen.h"

constexpr int kRinjiKumiCount = 5;      // groups per side
constexpr int kRinjiKumiBusyo = 11;     // a group: the leader, five members, five spare cells
constexpr int kRinjiKumiMember = 5;     // members 1 to 5 of a group
constexpr int kRinjiYobiCount = 10;     // the spare list of the offer
constexpr int kRinjiSentakuCount = 12;  // pick marks, by side 0 unit
constexpr int kRinjiSentakuMax = 5;     // members picked for one group

// The groups of one side.
struct rinji_kumi_side {
    int8_t rinji_kazu;  // groups formed, 0 to 5; kinds 26 to 29 read it as the group worked on
    uint8_t padding_1;
    int16_t rinji_kumi[kRinjiKumiCount][kRinjiKumiBusyo];  // leader's general, then members; -1
    uint32_t kumi_teppou[kRinjiKumiCount];                 // the leader's guns after each merge
};

static_assert(sizeof(rinji_kumi_side) == 132);
static_assert(offsetof(rinji_kumi_side, rinji_kumi) == 2);
static_assert(offsetof(rinji_kumi_side, kumi_teppou) == 112);
static_assert(std::is_signed_v<decltype(rinji_kumi_side::rinji_kazu)>);

// The merged members of one side, in merge order.
struct rinji_hozon_side {
    kassen_butai hozon_butai[kKassenButaiCount];  // each member unit as it was when merged
    int8_t hozon_kazu;                            // entries of hozon_butai in use
    uint8_t padding_547;
    int16_t busyo_teppou[kKassenButaiCount];  // each member general's own guns at the merge
};

static_assert(sizeof(rinji_hozon_side) == 574);
static_assert(offsetof(rinji_hozon_side, hozon_kazu) == 546);
static_assert(offsetof(rinji_hozon_side, busyo_teppou) == 548);

struct rinji_hensei_rec {
    uint8_t rinji_tyuu;  // 1 while the temporary-unit step of a battle runs
    uint8_t padding_1;
    int16_t rinji_daihyou;                      // the chosen leader (a side 0 unit index), -1 none
    int16_t rinji_yobi[kRinjiYobiCount];        // spare list of the offer, -1 when it opens
    uint8_t rinji_sentaku[kRinjiSentakuCount];  // 1 for each side 0 unit picked as a member
    rinji_kumi_side kumi[2];                    // side 0 (the player's), side 1 (the computer's)
    rinji_hozon_side hozon[2];
};

static_assert(std::is_standard_layout_v<rinji_hensei_rec> && std::is_trivially_copyable_v<rinji_hensei_rec>);
static_assert(offsetof(rinji_hensei_rec, rinji_daihyou) == 2);
static_assert(offsetof(rinji_hensei_rec, rinji_yobi) == 4);
static_assert(offsetof(rinji_hensei_rec, rinji_sentaku) == 24);
static_assert(offsetof(rinji_hensei_rec, kumi) == 36);
static_assert(offsetof(rinji_hensei_rec, hozon) == 300);
static_assert(sizeof(rinji_hensei_rec) == 1448);
static_assert(std::is_signed_v<decltype(rinji_hensei_rec::rinji_daihyou)>);

// The temporary units; written by the temporary-unit step, the unit-array operations and the
// forming of a battle's units.
extern rinji_hensei_rec rinji_hensei;

// The state of a side when no group is formed: count and saved count 0, every group -1, and
// for side 0 the pick marks 0.
void Rinji_Hensei_Side_Clear(int side);
// The start value: nothing running, no leader, the spare list and every group -1.
void Rinji_Hensei_StartValues_Set();
