// The general group (bushog) record: byte for byte a record of bushog.dat and of the save file.
#pragma once

#include "core/record_layout.h"

constexpr int BUSHOG_MAX = 1000;  // groups 0..999
constexpr int16_t BUSHOG_NONE = -1;
constexpr bool Bushog_Id_Valid(int id) {
    return id >= 0 && id < BUSHOG_MAX;
}
constexpr int BUSHOG_NAME_LEN = 10;
constexpr int BUSHOG_MEMBER_MAX = 8;
constexpr int BUSHOG_HOUSE_SLOT_MAX = 8;   // relation slots toward houses
constexpr int BUSHOG_GROUP_SLOT_MAX = 16;  // relation slots toward other groups

// Group state (offset 2).
enum bushog_state : uint8_t {
    BUSHOG_UNUSED = 0,   // unused, or left without an active member
    BUSHOG_INSIDE = 1,   // inside a house, relation slot of kind 3 toward it
    BUSHOG_LORD = 2,     // formed around a castle lord inside a house
    BUSHOG_TOZAMA = 3,   // outside vassals (外様)
    BUSHOG_GOUZOKU = 4,  // local clan (豪族)
    BUSHOG_HOUSE = 5,    // became a house, or the remnant of a ruined house
};

// Kinds of a group's relation slots toward a house or another group.
constexpr uint8_t BUSHOG_KANKEI_NASI = 0;     // none
constexpr uint8_t BUSHOG_KANKEI_KEIKAI = 1;   // wary
constexpr uint8_t BUSHOG_KANKEI_TEKITAI = 2;  // hostile
constexpr uint8_t BUSHOG_KANKEI_SERVED = 3;   // relation kind marking the house the group serves

// A relation slot toward a house; the key is the house (-1 empty).
struct bushog_kankei_daimyou {
    int8_t house;
    uint8_t kind;
    uint8_t value1;
    uint8_t value2;
};

// A relation slot toward another general group; the key is the group (-1 empty).
struct bushog_kankei_bushog {
    int16_t group;
    uint8_t value1;
    uint8_t value2;
};

struct bushog {
    int16_t id;
    uint8_t state;  // bushog_state
    char name[BUSHOG_NAME_LEN];
    uint8_t unused13;
    int16_t leader;                      // general, -1 none
    int16_t members[BUSHOG_MEMBER_MAX];  // generals, -1 empty
    int16_t main_castle;                 // -1 none
    int8_t house;                        // house it serves, -1 none
    bushog_kankei_daimyou house_slots[BUSHOG_HOUSE_SLOT_MAX];
    uint8_t unused67;
    bushog_kankei_bushog group_slots[BUSHOG_GROUP_SLOT_MAX];
    int8_t wait_count;  // turns; a state-5 group restores a house only at 0
    uint8_t loyalty;    // toward its house
    uint8_t loyalty_ceiling;
    uint8_t unused135;
    int32_t money;
    uint8_t free;               // 1: the record holds no group
    uint8_t outside_step_mark;  // per-turn flag of the outside-group step
    uint8_t wait_count2;        // second wait count in turns
    int8_t approached;          // approached by a diplomacy command this turn
};

static_assert(sizeof(bushog_kankei_daimyou) == 4);
static_assert(sizeof(bushog_kankei_bushog) == 4);
static_assert(sizeof(bushog) == 144);
RECORD_AT(bushog, id, 0);
RECORD_AT(bushog, state, 2);
RECORD_AT(bushog, name, 3);
RECORD_AT(bushog, unused13, 13);
RECORD_AT(bushog, leader, 14);
RECORD_AT(bushog, members, 16);
RECORD_AT(bushog, main_castle, 32);
RECORD_AT(bushog, house, 34);
RECORD_AT(bushog, house_slots, 35);
RECORD_AT(bushog, unused67, 67);
RECORD_AT(bushog, group_slots, 68);
RECORD_AT(bushog, wait_count, 132);
RECORD_AT(bushog, loyalty, 133);
RECORD_AT(bushog, loyalty_ceiling, 134);
RECORD_AT(bushog, unused135, 135);
RECORD_AT(bushog, money, 136);
RECORD_AT(bushog, free, 140);
RECORD_AT(bushog, outside_step_mark, 141);
RECORD_AT(bushog, wait_count2, 142);
RECORD_AT(bushog, approached, 143);
RECORD_AT(bushog_kankei_daimyou, kind, 1);
RECORD_AT(bushog_kankei_daimyou, value1, 2);
RECORD_AT(bushog_kankei_daimyou, value2, 3);
RECORD_AT(bushog_kankei_bushog, value1, 2);
RECORD_AT(bushog_kankei_bushog, value2, 3);
RECORD_ID_SIGNED(bushog, id);
RECORD_ID_SIGNED(bushog, leader);
RECORD_ID_SIGNED(bushog, members);
RECORD_ID_SIGNED(bushog, main_castle);
RECORD_ID_SIGNED(bushog, house);
RECORD_ID_SIGNED(bushog_kankei_daimyou, house);
RECORD_ID_SIGNED(bushog_kankei_bushog, group);
