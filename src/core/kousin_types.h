// The types of the update phase's work records (core/kousin_step_joutai.h): the sizes of their
// lists and what the deciders hand to the steps that show them.
#pragma once

#include <cstdint>

#include "core/busho_types.h"

// ---- Sizes ----

// The generals of one side of an event's field battle, commander first, -1 after the last.
constexpr int JIKEN_KASSEN_BUSYO_MAX = 12;
constexpr int TAIKOU_SLOT_MAX = 10;  // slot 0 the realm, 1 to 9 the regions
// The attacks of one uprising incident.
constexpr int IKKI_KOUGEKI_MAX = 20;
// Room for an old name: a general's "family given" or a castle's name.
constexpr int KAIMEI_NAME_LEN = 20;
// The renames shown in one turn.
constexpr int SEIJI_KAIMEI_MAX = 200;
constexpr int TENKOU_KIGEN_MAX = 10;  // origins (or typhoon rows) of one kind in a turn
constexpr int TENKOU_YUKI_MAX = 10;   // regions struck by heavy snow

// ---- What the deciders hand to the steps that show them ----

// A takeover: the new house and the old one (255 after the last pair).
struct nottori_pair {
    uint8_t new_house;
    uint8_t old_house;
};

// A coup: the house and the head it deposed (house 255 after the last).
struct soudou_pair {
    uint8_t house;
    uint8_t padding_1 = 0;  // named, so that every copy of a pair carries the same bytes
    int16_t former_head;
};

// One discovered plotter: the general, the level of the plot work on him and the plotting house.
struct naiou_hakken {
    int16_t general;  // -1 after the last entry
    uint8_t level;
    uint8_t house;
};

// A conflict: the ally, and the lowest-numbered house it fights that the house does not.
struct doumei_kuitigai {
    uint8_t ally = 255;  // 255 ends the list
    uint8_t enemy = 255;
};

// Two houses, and for a change of enmity whether it deepened (1) or was settled (0).
struct kankei_henka {
    uint8_t house = 255;  // 255 ends the list
    uint8_t other = 255;
    uint8_t flag = 0;
};

// A clan's offer to serve a house.
struct gouzoku_kizoku {
    int16_t group = -1;  // -1 ends the list
    int8_t house = -1;
};

// A group that changed sides: to the new house (-1: released as a local clan) from the old one.
struct tozama_rihan {
    int16_t group = -1;  // -1 ends the list
    int8_t house = -1;
    int8_t old_house = -1;
};

// A general who parted from the group he was pledged to.
struct busyo_ketsubetu {
    int16_t group = -1;  // -1 ends the list
    int16_t general = -1;
};

// A request: the general, the money he asks, and the soldier limit and training he keeps without it.
struct kyuujutu_youkyuu {
    int16_t general = -1;
    int32_t amount = 0;
    uint16_t soldier_limit = 0;
    uint8_t training = 0;
};

// One attack of the turn: the castle besieged and the leader of the force, -1 castle none.
struct ikki_kougeki_rec {
    int16_t siro;
    int16_t busho;
};

// Where a candidate turns.
enum sikan_syurui : uint8_t {
    SIKAN_SYUSSIN_DAIMYOUK = 0,  // the house he came from
    SIKAN_SYUSSIN_GROUP = 1,     // the clan he is pledged to
    SIKAN_KETUEN = 2,            // the kinsman he follows
    SIKAN_ZAIKOKU = 3,           // the province where he lives
    SIKAN_NASI = 255,
};

// One candidate.
struct sikan_kouho_rec {
    int16_t general;  // -1 ends the list
    uint8_t kind;     // sikan_syurui
    uint8_t house;    // the house he is headed for, 255 none
    uint8_t welcome;  // 1: he joins that house without being asked
    uint8_t placed;   // 1: he was placed already and no house decides
};

// An empty candidate slot.
constexpr sikan_kouho_rec SIKAN_KOUHO_AKI = {BUSHO_NONE, SIKAN_NASI, 255, 0, 0};
