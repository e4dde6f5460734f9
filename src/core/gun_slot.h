// Army slots and sorties: an army a house plans in the strategy phase waits in an army slot until
// the battle phase launches it; a general group's own attack waits in a sortie record. Both
// tables are cleared at every strategy phase and saved raw with a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// One army, 36 bytes. General and castle ids are signed, -1 none.
struct gun_slot {
    uint8_t state;          // 255 empty; 1 a planned march; 0 an army set up by an event battle
    uint8_t player_flag;    // 1 when the target castle is the player's, so the player fights it
    uint8_t spare_2;        // cleared with the slot, never read
    uint8_t spare_3;        // never written
    int16_t target_castle;  // the castle to attack, -1 none
    int16_t rally_castle;   // the own castle the army gathers at and marches from (sortie: the source)
    int8_t member_count;    // 0 to 12
    uint8_t spare_9;        // never written
    int16_t members[12];    // general ids in filing order; cells past the count may be 0
    uint8_t follow_on;      // 0 lets a won siege offer a follow-on march from this slot
    uint8_t spare_35;       // cleared with the slot
};

static_assert(sizeof(gun_slot) == 36);
static_assert(offsetof(gun_slot, state) == 0);
static_assert(offsetof(gun_slot, player_flag) == 1);
static_assert(offsetof(gun_slot, spare_2) == 2);
static_assert(offsetof(gun_slot, spare_3) == 3);
static_assert(offsetof(gun_slot, target_castle) == 4);
static_assert(offsetof(gun_slot, rally_castle) == 6);
static_assert(offsetof(gun_slot, member_count) == 8);
static_assert(offsetof(gun_slot, spare_9) == 9);
static_assert(offsetof(gun_slot, members) == 10);
static_assert(offsetof(gun_slot, follow_on) == 34);
static_assert(offsetof(gun_slot, spare_35) == 35);
static_assert(std::is_signed_v<decltype(gun_slot::target_castle)>);
static_assert(std::is_signed_v<decltype(gun_slot::rally_castle)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(gun_slot::members)>>);

constexpr uint8_t kGunSlotEmpty = 255;
constexpr int kGunSlotPlanCount = 32;      // slots 0 to 31: the armies filed in the strategy phase
constexpr int kGunSlotScanCount = 64;      // slots 0 to 63: what every scan of a house covers
constexpr int kGunSlotPlayerSpecial = 64;  // the player's army for another house's battle, or the
                                           // defenders of the player's attacked castle
constexpr int kGunSlotCount = 65;

// The slots of one house, 2,342 bytes.
struct gun_slot_block {
    gun_slot slot[kGunSlotCount];
    uint8_t spare_2340;  // cleared with the slots
    uint8_t spare_2341;  // never touched
};

static_assert(sizeof(gun_slot_block) == 2342);
static_assert(offsetof(gun_slot_block, slot) == 0);
static_assert(offsetof(gun_slot_block, spare_2340) == 2340);
static_assert(offsetof(gun_slot_block, spare_2341) == 2341);

constexpr int kGunSlotHouseCount = 102;   // blocks 0 to 101 belong to the houses of that number
constexpr int kGunSlotBattleBlock = 102;  // its slot 64 holds the defenders of the battle set up
constexpr int kGunSlotBlockCount = 103;

// The army slots, indexed by house (block 102: the battle being set up); written by the
// player's strategy screens, the computer houses' strategy, the sally-or-hold decision and the
// battle launch.
extern gun_slot_block gun_slot_table[kGunSlotBlockCount];

// One sortie of a general group, 74 bytes: the attacking army and the defenders chosen for it.
struct syutujin {
    gun_slot attack;   // state 255 empty, 1 in use, 0 held for incident battles
    gun_slot defence;  // the defenders picked by the sortie list's sally-or-hold decision
    uint8_t spare_72;  // cleared with the record
    uint8_t spare_73;  // never touched
};

static_assert(sizeof(syutujin) == 74);
static_assert(offsetof(syutujin, attack) == 0);
static_assert(offsetof(syutujin, defence) == 36);
static_assert(offsetof(syutujin, spare_72) == 72);
static_assert(offsetof(syutujin, spare_73) == 73);

constexpr int kSyutujinCount = 1000;
// Records 900 to 964 double as a per-province table of the plot routines: province p keeps one
// byte in the state byte of record 900 + p, and the first member holds the marker 9999.
constexpr int kSyutujinProvinceBase = 900;
constexpr int16_t kSyutujinProvinceMarker = 9999;

// The sortie records, filled from record 0 up by the computer houses at the end of the strategy
// phase; the system record holds how many are in use.
extern syutujin syutujin_table[kSyutujinCount];

// An empty army: state 255, player flag 0, castles -1, every other byte of the slot 0 (the
// members 0, not -1).
void Gun_Slot_Empty(gun_slot& slot);
// The start value of the army slots: every slot of houses 0 to 101 empty (block 102 zero).
void Gun_Slot_StartValues_Set();
// The start value of the sortie records: both parts of every record empty.
void Syutujin_StartValues_Set();
