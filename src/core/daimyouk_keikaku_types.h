// The planning block (daimyouk_keikaku) at the back of every house record: the computer house's
// situation, targets and budget of the turn, with the house's guard troops and command points that
// share its bytes. It lies inside the house record, so every offset is file and save format.
#pragma once

#include "core/record_layout.h"

constexpr int KEIKAKU_FIRST_OFFSET = 1448;  // where the block starts in the house record
constexpr int KEIKAKU_HOUSE_MAX = 102;
constexpr int KEIKAKU_PROVINCE_MAX = 65;
constexpr int KEIKAKU_TARGET_SLOT_MAX = 7;
constexpr int16_t KEIKAKU_SLOT_CLOSED = 999;  // a target slot closed for the turn
constexpr uint8_t KEIKAKU_HOUSE_NONE = 255;   // house ids of the block are bytes, 255 none

// An initial target province of the scenario (province 255 ends the list).
struct keikaku_syoki_kuni {
    uint8_t province;
    int8_t rank;  // lower first
};

// A province's rank (0 first, 255 none) and value in the importance and target tables.
struct keikaku_kuni_hyouka {
    uint8_t rank;
    uint8_t reserved[3];
    uint32_t value;
};

// Offsets in the comments are those of the house record.
struct daimyouk_keikaku {
    uint32_t guard_pool;      // +1448 guard troop pool of the house's marches
    uint32_t guard_pool_max;  // +1452
    uint8_t guard_quality;    // +1456 training of the house's troops
    uint8_t reserved1457;     // +1457 cleared when a group becomes a house
    uint8_t discipline;       // +1458 per-house rating from the scenario
    uint8_t target_hold;      // +1459 passes left before a new target house is drawn
    int8_t place;             // +1460 place by castle value this turn (0 first)
    uint8_t unused1461;
    int16_t relative_power;                   // +1462 castle value in ten-thousandths of the first's
    uint8_t enclosed;                         // +1464 every road neighbour is its own or a friend's
    uint8_t friendship_mode;                  // +1465 0 normal, 1 no diplomacy branch, 2 temple sect
    uint8_t military_plan;                    // +1466 0 opening plan, 1 military plan
    keikaku_syoki_kuni initial_provinces[5];  // +1467 scenario data
    uint8_t ally_targets[2];                  // +1477 allies to approach
    uint8_t pact_targets[2];                  // +1479 non-aggression partners to approach
    uint8_t vassal_targets[2];                // +1481 vassal houses to approach
    uint8_t neutral_targets[2];               // +1483 surrounding houses without relation
    uint8_t unused1485;
    int16_t tozama_targets[4];  // +1486 outside-vassal groups to approach
    int16_t group_targets[4];   // +1494 other general groups to approach
    uint8_t bloc_target1;       // +1502 strongest subordinate house of a hostile bloc
    uint8_t bloc_target2;       // +1503 strongest independent house of a hostile bloc
    int16_t gouzoku_target;     // +1504 holder of a fixed local-clan castle
    uint8_t temple_step;        // +1506 toward the temple sect: 0 none, 1 approach
    uint8_t shogun_step;        // +1507 toward house 100: 0, 1, 2
    uint8_t slot0_province;     // +1508 province of target slot 0 when chosen by province
    uint8_t unused1509;
    int16_t target_castles[KEIKAKU_TARGET_SLOT_MAX];  // +1510 -1 free, 999 closed
    int16_t rally_castles[KEIKAKU_TARGET_SLOT_MAX];   // +1524 -1 none
    uint8_t reinforced;                      // +1538 took part in a reinforcement this strategy phase
    uint8_t approached;                      // +1539 target of a diplomacy command this phase
    uint8_t border_targets[2];               // +1540 bordering houses without relation
    uint8_t camp[KEIKAKU_HOUSE_MAX];         // +1542 1 for every house of its camp
    uint8_t bloc_leader[KEIKAKU_HOUSE_MAX];  // +1644 leader of each house's hostile bloc, 255 none
    uint8_t unused1746[2];
    uint32_t bloc_power[KEIKAKU_HOUSE_MAX];        // +1748 by bloc leader
    uint32_t bloc_other_power[KEIKAKU_HOUSE_MAX];  // +2156 other enemies of each bloc
    int16_t bloc_ratio[KEIKAKU_HOUSE_MAX];         // +2564 percent, -1 none, cap 9999
    uint32_t camp_power;                           // +2768
    uint8_t situation;                             // +2772 0 superior, 1 balanced, 2 inferior
    uint8_t unused2773[3];
    keikaku_kuni_hyouka importance[KEIKAKU_PROVINCE_MAX];  // +2776 province importance
    uint8_t unused3296[40];
    keikaku_kuni_hyouka target_provinces[KEIKAKU_PROVINCE_MAX];  // +3336
    uint8_t unused3856[40];
    uint8_t target_house;                   // +3896 kept from turn to turn
    uint8_t propose_vassal;                 // +3897 proposal target, relation kind 6
    uint8_t propose_subordinate2;           // +3898 second kind-5 field, never filled
    uint8_t propose_subordinate;            // +3899 relation kind 5
    uint8_t propose_pact;                   // +3900 relation kind 2
    uint8_t propose_alliance;               // +3901 relation kind 3
    uint8_t propose_lord_line;              // +3902 relation kind 7
    uint8_t enemy_house;                    // +3903 among neighbours, or the overlord
    uint8_t enemy_slots_turned;             // +3904 free target slots turned against that enemy
    uint8_t inconstancy;                    // +3905 scenario data
    uint8_t exposed[KEIKAKU_PROVINCE_MAX];  // +3906 front-line province without target or rally
    uint8_t command_points;                 // +3971 CP of the turn (a house field)
    uint8_t reserved_cp;                    // +3972 CP reserved by the plan
    uint8_t unused3973;
    int16_t naisei7_castles[3];  // +3974 castles for politics command 7
    int16_t naisei8_castles[3];  // +3980 castles for politics command 8
    int16_t gun_castles[5];      // +3986 castles at which to buy guns
    int16_t move_castle;         // +3996 castle the main castle is to move to
    uint8_t unused3998;
    uint8_t cp_development;  // +3999 CP shares by command kind
    uint8_t cp_personnel;    // +4000
    uint8_t cp_diplomacy;    // +4001
    uint8_t cp_armaments;    // +4002
    uint8_t unused4003;
    uint32_t war_budget;        // +4004
    uint32_t sortie_budget;     // +4008
    uint32_t armaments_budget;  // +4012
    uint32_t guard_pool_work;   // +4016 work copy of the guard pool in an army-group pass
    uint32_t guard_allotted;    // +4020 guard troops allotted to the group evaluated
};

static_assert(sizeof(keikaku_syoki_kuni) == 2);
static_assert(sizeof(keikaku_kuni_hyouka) == 8);
RECORD_AT(keikaku_kuni_hyouka, value, 4);
static_assert(sizeof(daimyouk_keikaku) == 4024 - KEIKAKU_FIRST_OFFSET);

// Asserts a block field at its offset in the house record.
#define KEIKAKU_AT(field, offset) RECORD_AT(daimyouk_keikaku, field, (offset)-KEIKAKU_FIRST_OFFSET)
KEIKAKU_AT(guard_pool, 1448);
KEIKAKU_AT(guard_pool_max, 1452);
KEIKAKU_AT(guard_quality, 1456);
KEIKAKU_AT(reserved1457, 1457);
KEIKAKU_AT(discipline, 1458);
KEIKAKU_AT(target_hold, 1459);
KEIKAKU_AT(place, 1460);
KEIKAKU_AT(unused1461, 1461);
KEIKAKU_AT(relative_power, 1462);
KEIKAKU_AT(enclosed, 1464);
KEIKAKU_AT(friendship_mode, 1465);
KEIKAKU_AT(military_plan, 1466);
KEIKAKU_AT(initial_provinces, 1467);
KEIKAKU_AT(ally_targets, 1477);
KEIKAKU_AT(pact_targets, 1479);
KEIKAKU_AT(vassal_targets, 1481);
KEIKAKU_AT(neutral_targets, 1483);
KEIKAKU_AT(unused1485, 1485);
KEIKAKU_AT(tozama_targets, 1486);
KEIKAKU_AT(group_targets, 1494);
KEIKAKU_AT(bloc_target1, 1502);
KEIKAKU_AT(bloc_target2, 1503);
KEIKAKU_AT(gouzoku_target, 1504);
KEIKAKU_AT(temple_step, 1506);
KEIKAKU_AT(shogun_step, 1507);
KEIKAKU_AT(slot0_province, 1508);
KEIKAKU_AT(unused1509, 1509);
KEIKAKU_AT(target_castles, 1510);
KEIKAKU_AT(rally_castles, 1524);
KEIKAKU_AT(reinforced, 1538);
KEIKAKU_AT(approached, 1539);
KEIKAKU_AT(border_targets, 1540);
KEIKAKU_AT(camp, 1542);
KEIKAKU_AT(bloc_leader, 1644);
KEIKAKU_AT(unused1746, 1746);
KEIKAKU_AT(bloc_power, 1748);
KEIKAKU_AT(bloc_other_power, 2156);
KEIKAKU_AT(bloc_ratio, 2564);
KEIKAKU_AT(camp_power, 2768);
KEIKAKU_AT(situation, 2772);
KEIKAKU_AT(unused2773, 2773);
KEIKAKU_AT(importance, 2776);
KEIKAKU_AT(unused3296, 3296);
KEIKAKU_AT(target_provinces, 3336);
KEIKAKU_AT(unused3856, 3856);
KEIKAKU_AT(target_house, 3896);
KEIKAKU_AT(propose_vassal, 3897);
KEIKAKU_AT(propose_subordinate2, 3898);
KEIKAKU_AT(propose_subordinate, 3899);
KEIKAKU_AT(propose_pact, 3900);
KEIKAKU_AT(propose_alliance, 3901);
KEIKAKU_AT(propose_lord_line, 3902);
KEIKAKU_AT(enemy_house, 3903);
KEIKAKU_AT(enemy_slots_turned, 3904);
KEIKAKU_AT(inconstancy, 3905);
KEIKAKU_AT(exposed, 3906);
KEIKAKU_AT(command_points, 3971);
KEIKAKU_AT(reserved_cp, 3972);
KEIKAKU_AT(unused3973, 3973);
KEIKAKU_AT(naisei7_castles, 3974);
KEIKAKU_AT(naisei8_castles, 3980);
KEIKAKU_AT(gun_castles, 3986);
KEIKAKU_AT(move_castle, 3996);
KEIKAKU_AT(unused3998, 3998);
KEIKAKU_AT(cp_development, 3999);
KEIKAKU_AT(cp_personnel, 4000);
KEIKAKU_AT(cp_diplomacy, 4001);
KEIKAKU_AT(cp_armaments, 4002);
KEIKAKU_AT(unused4003, 4003);
KEIKAKU_AT(war_budget, 4004);
KEIKAKU_AT(sortie_budget, 4008);
KEIKAKU_AT(armaments_budget, 4012);
KEIKAKU_AT(guard_pool_work, 4016);
KEIKAKU_AT(guard_allotted, 4020);
#undef KEIKAKU_AT
RECORD_ID_UNSIGNED(keikaku_syoki_kuni, province);
RECORD_ID_UNSIGNED(daimyouk_keikaku, ally_targets);
RECORD_ID_UNSIGNED(daimyouk_keikaku, pact_targets);
RECORD_ID_UNSIGNED(daimyouk_keikaku, vassal_targets);
RECORD_ID_UNSIGNED(daimyouk_keikaku, neutral_targets);
RECORD_ID_SIGNED(daimyouk_keikaku, tozama_targets);
RECORD_ID_SIGNED(daimyouk_keikaku, group_targets);
RECORD_ID_UNSIGNED(daimyouk_keikaku, bloc_target1);
RECORD_ID_UNSIGNED(daimyouk_keikaku, bloc_target2);
RECORD_ID_SIGNED(daimyouk_keikaku, gouzoku_target);
RECORD_ID_UNSIGNED(daimyouk_keikaku, slot0_province);
RECORD_ID_SIGNED(daimyouk_keikaku, target_castles);
RECORD_ID_SIGNED(daimyouk_keikaku, rally_castles);
RECORD_ID_UNSIGNED(daimyouk_keikaku, border_targets);
RECORD_ID_UNSIGNED(daimyouk_keikaku, bloc_leader);
RECORD_ID_UNSIGNED(daimyouk_keikaku, target_house);
RECORD_ID_UNSIGNED(daimyouk_keikaku, enemy_house);
RECORD_ID_SIGNED(daimyouk_keikaku, naisei7_castles);
RECORD_ID_SIGNED(daimyouk_keikaku, naisei8_castles);
RECORD_ID_SIGNED(daimyouk_keikaku, gun_castles);
RECORD_ID_SIGNED(daimyouk_keikaku, move_castle);
