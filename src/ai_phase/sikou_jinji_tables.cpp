// The figures of the computer houses' personnel decisions: loyalty bounds of the reward kinds, the
// raises by rank, the troop-strength limits of a receiver by kokudaka and the captains one
// attachment takes.
#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_yoriki.h"

// Main force, politicians, short of troops, second line, the rest.
const uint8_t onsyou_tyuusei_bound[ONSYOU_KUBUN_KAZU] = {150, 150, 120, 130, 100};

// By house rank 0 to 6.
const uint32_t onsyou_kazou_table[ONSYOU_RANK_KAZU] = {1000, 1000, 2000, 2000, 3000, 4000, 5000};
const uint32_t onsyou_yoriki_kazou_table[ONSYOU_RANK_KAZU] = {1000, 1000, 2000, 3000, 4000, 5000, 8000};

// Kokudaka below 10, 50, 100, 200, 300, then any.
const uint32_t yoriki_kokudaka_bound[YORIKI_KOKUDAKA_TAI - 1] = {10, 50, 100, 200, 300};
const int32_t yoriki_heisuu_jougen[3][YORIKI_KOKUDAKA_TAI] = {
    {2000, 3000, 5000, 8000, 10000, 999999},      // clan leader
    {3000, 5000, 10000, 999999, 999999, 999999},  // head
    {2500, 3000, 5000, 10000, 999999, 999999},    // heir
};

// Candidates 1, 2 to 4, 5 to 9, 10 to 14, 15 to 19, 20 or more.
const int16_t yoriki_kazu_bound[YORIKI_KAZU_TAI] = {1, 2, 5, 10, 15, 20};
const int16_t yoriki_kazu_table[YORIKI_KAZU_TAI] = {1, 1, 2, 3, 4, 5};
