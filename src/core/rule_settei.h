// The rule switches, the realm-conquest stages and the per-turn command marks of the player's
// house. Saved whole with every game and replaced whole by a load; a new game keeps it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct rule_settei_rec {
    uint8_t final_battle;        // 【関ヶ原】 0/1; shown nowhere, read by nobody
    uint8_t heir_small;          // 【架空世継】 0/1; shown nowhere, read by nobody
    uint8_t fictional_generals;  // 【架空武将】 0/1; shown nowhere, read by nobody
    uint8_t successor;           // 後継武将: 0 rebirth, 1 random, 2 none
    uint8_t successor_name;      // 後継武将名: 1 通常, 0 慣習
    uint8_t reborn_famous;       // 【転生武将】 0/1; shown nowhere, read by nobody
    uint8_t random_houses;       // ランダム昇格大名: 1 raises five groups to houses at a new game
    uint8_t player_stage;        // the player's realm-conquest stage 0, 1, 2
    uint8_t other_stage;         // a computer house's realm-conquest stage 0, 1, 2
    int8_t other_house;          // that computer house
    uint8_t reserved_10[2];
    uint8_t command_mark[22];  // per command number 0 to 21: 1 once the player issued it this turn
    uint8_t reserved_34[3];
    uint8_t list_sorted;  // 1 once an information list was sorted by a column; not read
};

static_assert(sizeof(rule_settei_rec) == 38);
static_assert(offsetof(rule_settei_rec, final_battle) == 0);
static_assert(offsetof(rule_settei_rec, heir_small) == 1);
static_assert(offsetof(rule_settei_rec, fictional_generals) == 2);
static_assert(offsetof(rule_settei_rec, successor) == 3);
static_assert(offsetof(rule_settei_rec, successor_name) == 4);
static_assert(offsetof(rule_settei_rec, reborn_famous) == 5);
static_assert(offsetof(rule_settei_rec, random_houses) == 6);
static_assert(offsetof(rule_settei_rec, player_stage) == 7);
static_assert(offsetof(rule_settei_rec, other_stage) == 8);
static_assert(offsetof(rule_settei_rec, other_house) == 9);
static_assert(offsetof(rule_settei_rec, reserved_10) == 10);
static_assert(offsetof(rule_settei_rec, command_mark) == 12);
static_assert(offsetof(rule_settei_rec, reserved_34) == 34);
static_assert(offsetof(rule_settei_rec, list_sorted) == 37);
static_assert(std::is_signed_v<decltype(rule_settei_rec::other_house)>);

// The rule record; written by the options screen, the end-of-game checks and the command rules.
extern rule_settei_rec rule_settei;
