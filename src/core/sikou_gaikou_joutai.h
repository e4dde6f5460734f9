// Where each computer house stands in its diplomacy turn between frames: the entry's stage, the
// proposal step and its sub-steps, the fief change being prepared, the step and entry of every
// ordered sequence, the act cursor and envoy of every partner routine, the shared act step, the
// temple sect's step and its road neighbours without relation. Memory only: a save never holds a
// diplomacy turn in the middle, so start-up, a new game and a load all begin from zero.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int GAIKOU_TEIAN_MAX = 6;  // proposal steps
constexpr int GAIKOU_JUNJO_MAX = 4;  // ordered sequences: default, superior, balanced, inferior
constexpr int GAIKOU_AITE_MAX = 13;  // partner routines that keep a cursor and an envoy
constexpr int JIIN_RINSETU_MAX = 102;

// The partner routines, in the order of their state slots.
enum gaikou_aite : uint8_t {
    AITE_MEISYU = 0,    // the overlord
    AITE_JIIN = 1,      // the temple sect
    AITE_BAKUFU = 2,    // house 100
    AITE_SUIGUN = 3,    // the naval clan
    AITE_RINKOKU = 4,   // a house without pact
    AITE_DOUMEI = 5,    // an ally
    AITE_HUSEN = 6,     // a pact partner
    AITE_JUUZOKU = 7,   // a subordinate
    AITE_SINJUU = 8,    // a vassal or the lord's line
    AITE_TEKIKOKU = 9,  // a house of a hostile bloc
    AITE_TOZAMA = 10,   // an own outside-vassal group
    AITE_BUSHOG = 11,   // a group near the house
    AITE_TYOUTEI = 12,  // the court
};

// The step of an act, a proposal or the temple sect's turn while its act is posted.
constexpr uint8_t GAIKOU_KOUI_TEIJI = 3;

struct sikou_gaikou_joutai_rec {
    uint8_t stage;                        // 0 set-up, 1 proposals (or the temple sect), 2 ordered
    uint8_t bakufu_flag;                  // 1: not house 100 itself, and house 100 holds a castle
    uint8_t stage_result;                 // 1 when the last stage call finished its stage
    uint8_t teian_step;                   // the proposal worked on, 0 to 5
    uint8_t teian_sub[GAIKOU_TEIAN_MAX];  // 0 idle, 3 posted
    int8_t kunigae_target;                // the vassal of the fief change, -1 none
    uint8_t reserved11;
    int16_t kunigae_min_castles;  // castles the new fief must count at least
    int16_t reserved14;
    uint32_t kunigae_kokudaka;                    // kokudaka the new fief must reach
    uint8_t junjo_step[GAIKOU_JUNJO_MAX];         // step of each sequence
    uint8_t junjo_entry[GAIKOU_JUNJO_MAX];        // entry cursor of each sequence's list step
    uint8_t bloc_tested;                          // 1 once this house's hostile-bloc test is made
    uint8_t bloc_answer;                          // 1 when a hostile bloc faces the house
    uint8_t koui_step;                            // shared act step: 0 none open, 3 posted
    uint8_t jiin_step;                            // the temple sect's turn: 0 ready, 3 notice posted
    uint8_t aite_cursor[GAIKOU_AITE_MAX];         // next act of each partner routine
    uint8_t aite_sisya_flag[GAIKOU_AITE_MAX];     // 1 once its envoy is chosen
    int16_t aite_sisya[GAIKOU_AITE_MAX];          // its envoy
    uint8_t jiin_rinsetu_list[JIIN_RINSETU_MAX];  // houses, 255 after the last
    uint8_t reserved186[2];
};

static_assert(sizeof(sikou_gaikou_joutai_rec) == 188);
static_assert(offsetof(sikou_gaikou_joutai_rec, teian_sub) == 4);
static_assert(offsetof(sikou_gaikou_joutai_rec, kunigae_target) == 10);
static_assert(offsetof(sikou_gaikou_joutai_rec, kunigae_min_castles) == 12);
static_assert(offsetof(sikou_gaikou_joutai_rec, kunigae_kokudaka) == 16);
static_assert(offsetof(sikou_gaikou_joutai_rec, junjo_step) == 20);
static_assert(offsetof(sikou_gaikou_joutai_rec, junjo_entry) == 24);
static_assert(offsetof(sikou_gaikou_joutai_rec, bloc_tested) == 28);
static_assert(offsetof(sikou_gaikou_joutai_rec, koui_step) == 30);
static_assert(offsetof(sikou_gaikou_joutai_rec, jiin_step) == 31);
static_assert(offsetof(sikou_gaikou_joutai_rec, aite_cursor) == 32);
static_assert(offsetof(sikou_gaikou_joutai_rec, aite_sisya_flag) == 45);
static_assert(offsetof(sikou_gaikou_joutai_rec, aite_sisya) == 58);
static_assert(offsetof(sikou_gaikou_joutai_rec, jiin_rinsetu_list) == 84);

// Written and read by the computer houses' diplomacy turns (ai_phase).
extern sikou_gaikou_joutai_rec sikou_gaikou_joutai;
