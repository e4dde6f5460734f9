// A small world built in code for the rules tests. Fixture_World_Reset empties every table the way
// a scenario leaves an unused record (no house in play, no general appeared, no group in use,
// every id field -1); the builders then set up the few provinces, castles, houses, groups and
// generals a test needs, each with the fields the rules read and nothing else.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kans.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"

constexpr uint16_t FIXTURE_YEAR = 1560;

// Resets every registered table, then empties the scenario records; the calendar stands at the
// year given, turn 0. Every province is left without castles and every sea area without
// neighbours. The court titles carry their classes (0..18 high titles, then 11..18).
void Fixture_World_Reset(uint16_t year = FIXTURE_YEAR);

// A house in play with its head and main castle (either may be -1). The head gets standing 0.
daimyouk& Fixture_House(int8_t house, int16_t head, int16_t main_castle);
// An active general of the house (or -1), in the group (or -1), with the standing given.
busho& Fixture_General(int16_t general, int8_t house, int16_t group = BUSHOG_NONE,
                       int8_t mibun = MIBUN_SAMURAI);
// Castles first..end-1 lie in the province: its castle range and their province bytes.
void Fixture_Province(int8_t province, int16_t first, int16_t end);
// A castle of the province, owned by the house (or -1), with its lord and ruling group.
siro& Fixture_Castle(int16_t castle, int8_t province, int8_t house, int16_t lord = BUSHO_NONE,
                     int16_t group = BUSHOG_NONE);
// A group in use in the state given, serving the house, with its leader as member 0.
bushog& Fixture_Group(int16_t group, uint8_t state, int8_t house, int16_t leader);
// Puts the general into the group: his group field and the group's next free member cell.
void Fixture_Member(int16_t group, int16_t general);
// A road link both ways with its travel cost, in the first free link slot of each castle.
void Fixture_Link(int16_t a, int16_t b, uint8_t cost = 0);
// Marks the province as struck by a disaster this turn (closed to the route walks), or clears it.
void Fixture_Disaster(int8_t province, bool struck = true);
// Attaches the general to the master, in the master's first free slot.
void Fixture_Attach(int16_t master, int16_t general);
// Sets the relation kind of house a toward house b and of b toward a.
void Fixture_Kankei(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba);
// Sets the first relation value, the act counter and the count-down of a's cell toward b.
void Fixture_KankeiValues(int8_t a, int8_t b, uint8_t value, uint8_t act_counter, uint8_t truce);
// Appends the general to the house's heir list and makes the house his house link.
void Fixture_Heir(int8_t house, int16_t general);
// The mine value and the maximum mine value of the castle (-1: no mine).
void Fixture_Mine(int16_t castle, int32_t mine, int32_t max_mine);
// The relation slot of the group toward the house, in its first free slot, with its value and
// fourth byte.
void Fixture_GroupSlot(int16_t group, int8_t house, uint8_t kind, uint8_t value = 0, uint8_t fourth = 0);
// Both cells of houses a and b: relation value, act counter and base value.
void Fixture_KankeiPair(int8_t a, int8_t b, uint8_t value, uint8_t act_counter = 0, uint8_t base_value = 50);
// Makes the provinces neighbours of each other in both neighbour lists.
void Fixture_Rinkoku(int8_t a, int8_t b);
// The kokudaka and the +84 strength of the castle, with no mine and no castle town, so its castle
// value is its kokudaka.
void Fixture_Strength(int16_t castle, int32_t kokudaka, int32_t atai84 = 0);

// The house's planning block as the planning pass leaves it with no plan: no hostile bloc, camp,
// target, rally castle, planned castle or proposal; the CP shares and the money share given.
daimyouk_keikaku& Fixture_Keikaku(int8_t house, uint8_t cp_development, uint8_t cp_personnel = 0,
                                  uint8_t cp_diplomacy = 0, uint8_t cp_armaments = 0,
                                  uint32_t armaments_budget = 0);

// ---- Commands toward groups, the temple sect, the court and the shogunate ----

// The court titles as the class table has them: every title of classes 0 to 18 carries its class
// (titles 0 and 1 class 0 too), and the figures a house needs for a title of class c: castle value
// total 1000 x (19 - c), court favour the class's favour factor, price 100 x (19 - c), CP 1 + (18 -
// c) / 6.
void Fixture_Titles();
// A group in use in the state given, serving the house (or -1), ruling the castle (or -1, owned by
// the house, with the group's leader as its lord and the holder code given) as its main castle;
// its leader an active general of the house in the group.
bushog& Fixture_RulingGroup(int16_t group, uint8_t state, int8_t house, int16_t leader, int16_t castle,
                            int8_t holder);

// ---- The armaments lists: ports and sea routes, plot marks, betrayal work, army slots, CP ----

// Puts an empty sea-route table and a flat map (every castle at the same place, so the route walks
// steer by link costs alone) in place of the program's tables; Fixture_Tables_Restore puts them
// back (call it in TearDown).
void Fixture_Kaiiki_Begin();
void Fixture_Tables_Restore();
// Row `row` of the sea-route table: the port, then the castles its ships reach (the fixture's
// table, after Fixture_Kaiiki_Begin).
void Fixture_SeaRoute(int row, std::initializer_list<int16_t> castles);
void Fixture_SeaRoute(int row, std::span<const int16_t> castles);
// A port of the level in the sea area.
void Fixture_Port(int16_t castle, int16_t level, int8_t sea_area);
// The house may use the sea area (1), or may not (0).
void Fixture_SeaAccess(int8_t sea_area, int8_t house, bool open = true);
// A betrayal-work record of the house naming the general, in its first free entry.
void Fixture_Naiou(int8_t house, int16_t general, uint8_t turns = 10);
// Every army slot of every house empty (state 255, no members); the registry's reset leaves them 0.
void Fixture_GunSlot_Empty();
// Army slot `slot` of the house in use (state 1) with these members.
void Fixture_GunSlot(int8_t house, int slot, std::initializer_list<int16_t> members);
// The house's CP and money.
void Fixture_Purse(int8_t house, uint8_t cp, int32_t money);

// ---- Battles: army slots and sorties with their castles, units at cells ----

// Army slot `slot` of the house (block 102 too) filed as a planned march (state 1): target and
// rally castles, the members.
void Fixture_Gun(int house, int slot, int16_t target, int16_t rally, std::initializer_list<int16_t> members);
void Fixture_Gun(int house, int slot, int16_t target, int16_t rally, std::span<const int16_t> members);
// The attacking part of sortie record `record` in use: target and source castles, the members.
void Fixture_Syutujin(int record, int16_t target, int16_t source, std::initializer_list<int16_t> members);
void Fixture_Syutujin(int record, int16_t target, int16_t source, std::span<const int16_t> members);
// Unit `unit` of the side: its general and cell (row, column; 255 off the field), its soldiers
// (at start, now, fighting), and the side's count raised to take it.
kassen_butai& Fixture_Butai(int side, int unit, int16_t general, uint8_t row = 255, uint8_t column = 255,
                            uint16_t soldiers = 1000);

// ---- The armaments executors: the selection, the targets and the random source ----

// The armaments command in progress: the castle at row 0 of the castle list, the executing general
// at row 0 of the general list and of the second general list, and the amount; the second-pass flag
// 0 and the dialog at step 3.
void Fixture_Gunbi_Sentaku(int16_t castle, int16_t general, uint32_t amount = 0);
// A plot's target castle (row 0 of the second castle list).
void Fixture_Gunbi_TaisyouSiro(int16_t castle);
// The generals of the house's turn (the candidate generals the lists read), in the order given.
void Fixture_Gunbi_Kouho(std::initializer_list<int16_t> generals);

// A state of the random source whose next `count` draws (as rand_next gives them) pass the test,
// searched from the state `from` up; 0 when none is found among the first 2^28.
template <typename Test>
uint32_t Fixture_Ransuu_Sagasu(int count, Test test, uint32_t from = 1) {
    int draws[16] = {};
    for (uint32_t s = from; s < from + (1u << 28); ++s) {
        uint32_t x = s;
        for (int i = 0; i < count && i < 16; ++i) {
            x = x * 214013u + 2531011u;
            draws[i] = static_cast<int>((x >> 16) & 0x7FFF);
        }
        if (test(draws))
            return s;
    }
    return 0;
}
// How many draws were made since the random source stood at `before` (at most 100,000).
int Fixture_Ransuu_Kaisuu(uint32_t before);

// ---- The demo world ----

// Demo scenario `scenario` (the data root already set) read into freshly reset tables with the map
// tables, in game state `game_state`, the random source seeded 1; fails the test when it cannot be
// read.
void Fixture_DemoScenario_Load(int scenario, int8_t game_state);
// The house acts, as the player's.
void Fixture_Act_As(int8_t house);
// The house in play that owns the most castles (the first of equals), -1 when none is in play.
int8_t Largest_House();
