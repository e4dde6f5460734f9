// The castle (siro) record with its road links: byte for byte a record of siro.dat and of the save
// file.
#pragma once

#include "core/record_layout.h"

constexpr int SIRO_MAX = 600;  // castles 0..599; the castles of one province stand together
constexpr int16_t SIRO_NONE = -1;
constexpr bool Siro_Id_Valid(int id) {
    return id >= 0 && id < SIRO_MAX;
}
constexpr int SIRO_NAME_LEN = 8;
constexpr int SIRO_RINSETU_MAX = 8;  // road links per castle
constexpr int SIRO_PLOT_WORD_MAX = 5;
constexpr int SIRO_NAISEI_MARK_MAX = 8;  // politics commands 2..9
constexpr int SIRO_RINSETU_PLACE_LEN = 8;

// Siege-map terrain (offset 11).
enum siro_terrain : uint8_t {
    SIRO_TERRAIN_MOUNTAIN = 0,
    SIRO_TERRAIN_FORTIFIED_MOUNTAIN = 1,
    SIRO_TERRAIN_FLAT = 2,
    SIRO_TERRAIN_RIVERBANK = 3,
    SIRO_TERRAIN_SEA = 4,
};

// One road link; used links stand first and a neighbour of -1 ends the list.
struct siro_rinsetu {
    int16_t neighbour;                        // castle, -1 ends the list
    uint16_t road_value;                      // compared with the soldiers taken on a march
    uint8_t travel_cost;                      // route searches
    char place_name[SIRO_RINSETU_PLACE_LEN];  // the battlefield's name
    uint8_t terrain;                          // read by the battle set-up, 255 none
    uint8_t road_works;                       // 道普請 level 0..3
    uint8_t unused15;
};

struct siro {
    int16_t id;
    char name[SIRO_NAME_LEN];  // not always NUL-ended
    int8_t province;           // 0..64
    uint8_t terrain;           // siro_terrain
    uint8_t kind;
    uint8_t unused13;
    uint16_t fighting_capacity;  // soldiers of a side that count in a siege fight
    uint8_t level;
    uint8_t max_level;
    int8_t house;  // owner, -1 none
    uint8_t unused19;
    int16_t group;       // ruling general group, -1 held directly by the house
    int16_t lord;        // 城主, general, -1 none
    int8_t holder_code;  // the lord's standing as Busyo_Mibun_Get gives it
    uint8_t unused25[3];
    int32_t provisions;
    int32_t kokudaka;
    int32_t max_kokudaka;
    int32_t development;  // land-development value from the scenario
    uint16_t town;        // castle town
    uint16_t max_town;
    int16_t port_level;  // -1 no port
    int8_t sea_area;     // sea area of the port, -1 none
    uint8_t unused51;
    int16_t ships[3];  // ships of the three kinds
    int16_t gun_production;
    int32_t mine;  // -1 no mine
    int32_t max_mine;
    uint8_t support;  // popular support
    uint8_t unused69;
    int16_t former_countdown;  // former holder record: turns
    int8_t former_house;
    uint8_t unused73;
    int16_t former_group;
    uint8_t public_order;
    uint8_t harvest_rate;
    uint8_t separation_rate;  // 兵農分離, percent
    uint8_t unused79;
    int32_t economy_value;   // read by a house's revenue
    int32_t troop_support;   // a lord's soldier limit grows with its sum
    uint16_t economy_fixed;  // fixed value read by the castle economy step
    uint8_t economy_level;   // raised by the economy step below 100, lowered by 棟別銭
    uint8_t unused91;
    uint16_t garrison;
    uint16_t economy_work;
    uint8_t economy_mark;  // per-turn mark of the castle economy step
    uint8_t unused97[5];
    uint8_t training;          // troop training of the castle
    uint8_t confusion_mark;    // 城の混乱 this turn
    uint16_t heisuu_coarse;    // heisuu_suiteiti, coarse estimate of the garrison
    uint16_t heisuu_fine;      // heisuu_suiteiti, fine estimate
    uint8_t levy_strain;       // 矢銭 strain, at most 26
    uint8_t tax_strain;        // 棟別銭 strain
    uint8_t siege_fort_level;  // level (0 to 99) of the siege fort an enemy built before the castle
    int8_t siege_fort_house;   // the house holding that fort, -1 none
    uint8_t abandoned;         // 廃城 (the route searches' free passage)
    uint8_t uprising_turns;
    uint8_t sect_uprising_turns;
    uint8_t recruited;  // 兵士募集 this turn
    uint8_t guns_bought;
    uint8_t ships_built;
    uint8_t works_done;
    uint8_t provisions_bought;
    siro_rinsetu rinsetu[SIRO_RINSETU_MAX];
    uint16_t plot_words[SIRO_PLOT_WORD_MAX];
    uint8_t plot_done;       // castle plot carried out this turn
    uint8_t march_mark;      // source of a planned march or sortie
    int8_t rename_pending;   // scheduled renames still to come minus one, -1 none
    int8_t separation_step;  // from the scenario, never changed
    int8_t reinforcement_lent;
    uint8_t naisei_done[SIRO_NAISEI_MARK_MAX];  // politics commands 2..9 done this turn
    uint8_t unused271;
};

static_assert(sizeof(siro_rinsetu) == 16);
RECORD_AT(siro_rinsetu, neighbour, 0);
RECORD_AT(siro_rinsetu, road_value, 2);
RECORD_AT(siro_rinsetu, travel_cost, 4);
RECORD_AT(siro_rinsetu, place_name, 5);
RECORD_AT(siro_rinsetu, terrain, 13);
RECORD_AT(siro_rinsetu, road_works, 14);
RECORD_AT(siro_rinsetu, unused15, 15);
RECORD_ID_SIGNED(siro_rinsetu, neighbour);

static_assert(sizeof(siro) == 272);
RECORD_AT(siro, id, 0);
RECORD_AT(siro, name, 2);
RECORD_AT(siro, province, 10);
RECORD_AT(siro, terrain, 11);
RECORD_AT(siro, kind, 12);
RECORD_AT(siro, unused13, 13);
RECORD_AT(siro, fighting_capacity, 14);
RECORD_AT(siro, level, 16);
RECORD_AT(siro, max_level, 17);
RECORD_AT(siro, house, 18);
RECORD_AT(siro, unused19, 19);
RECORD_AT(siro, group, 20);
RECORD_AT(siro, lord, 22);
RECORD_AT(siro, holder_code, 24);
RECORD_AT(siro, unused25, 25);
RECORD_AT(siro, provisions, 28);
RECORD_AT(siro, kokudaka, 32);
RECORD_AT(siro, max_kokudaka, 36);
RECORD_AT(siro, development, 40);
RECORD_AT(siro, town, 44);
RECORD_AT(siro, max_town, 46);
RECORD_AT(siro, port_level, 48);
RECORD_AT(siro, sea_area, 50);
RECORD_AT(siro, unused51, 51);
RECORD_AT(siro, ships, 52);
RECORD_AT(siro, gun_production, 58);
RECORD_AT(siro, mine, 60);
RECORD_AT(siro, max_mine, 64);
RECORD_AT(siro, support, 68);
RECORD_AT(siro, unused69, 69);
RECORD_AT(siro, former_countdown, 70);
RECORD_AT(siro, former_house, 72);
RECORD_AT(siro, unused73, 73);
RECORD_AT(siro, former_group, 74);
RECORD_AT(siro, public_order, 76);
RECORD_AT(siro, harvest_rate, 77);
RECORD_AT(siro, separation_rate, 78);
RECORD_AT(siro, unused79, 79);
RECORD_AT(siro, economy_value, 80);
RECORD_AT(siro, troop_support, 84);
RECORD_AT(siro, economy_fixed, 88);
RECORD_AT(siro, economy_level, 90);
RECORD_AT(siro, unused91, 91);
RECORD_AT(siro, garrison, 92);
RECORD_AT(siro, economy_work, 94);
RECORD_AT(siro, economy_mark, 96);
RECORD_AT(siro, unused97, 97);
RECORD_AT(siro, training, 102);
RECORD_AT(siro, confusion_mark, 103);
RECORD_AT(siro, heisuu_coarse, 104);
RECORD_AT(siro, heisuu_fine, 106);
RECORD_AT(siro, levy_strain, 108);
RECORD_AT(siro, tax_strain, 109);
RECORD_AT(siro, siege_fort_level, 110);
RECORD_AT(siro, siege_fort_house, 111);
RECORD_AT(siro, abandoned, 112);
RECORD_AT(siro, uprising_turns, 113);
RECORD_AT(siro, sect_uprising_turns, 114);
RECORD_AT(siro, recruited, 115);
RECORD_AT(siro, guns_bought, 116);
RECORD_AT(siro, ships_built, 117);
RECORD_AT(siro, works_done, 118);
RECORD_AT(siro, provisions_bought, 119);
RECORD_AT(siro, rinsetu, 120);
RECORD_AT(siro, plot_words, 248);
RECORD_AT(siro, plot_done, 258);
RECORD_AT(siro, march_mark, 259);
RECORD_AT(siro, rename_pending, 260);
RECORD_AT(siro, separation_step, 261);
RECORD_AT(siro, reinforcement_lent, 262);
RECORD_AT(siro, naisei_done, 263);
RECORD_AT(siro, unused271, 271);
RECORD_ID_SIGNED(siro, id);
RECORD_ID_SIGNED(siro, province);
RECORD_ID_SIGNED(siro, house);
RECORD_ID_SIGNED(siro, group);
RECORD_ID_SIGNED(siro, lord);
RECORD_ID_SIGNED(siro, sea_area);
RECORD_ID_SIGNED(siro, former_house);
RECORD_ID_SIGNED(siro, former_group);
RECORD_ID_SIGNED(siro, siege_fort_house);
