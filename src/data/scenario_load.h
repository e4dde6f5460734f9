// Scenario loading, the scenario pack, the scenario comment texts and the per-province map tables.
#pragma once

#include <cstdint>

#include "data/kuni_types.h"
#include "data/record_layout.h"
#include "data/siro_types.h"

// ---- Scenarios --------------------------------------------------------------------------------

constexpr int SCENARIO_MAX = 5;      // folders rhgs1 to rhgs5
constexpr int SCENARIO_OFFERED = 3;  // scenarios the new-game screen offers
constexpr int SCENARIO_PACK_HEAD_LEN = 31;
// The first bytes of the scenario pack "Qov4s.dll"; nothing after them is read.
inline constexpr char kScenarioPackHead[] = "The ringed hegemonies4 scenario";
static_assert(sizeof(kScenarioPackHead) == SCENARIO_PACK_HEAD_LEN + 1);

// The comment texts of the offered scenarios (syscmt.dat of rhgs1 to rhgs3): a title and two
// description lines each. A slot may be filled to its full width without a terminator.
constexpr int SYSCMT_TITLE_LEN = 60;
constexpr int SYSCMT_SETUMEI_LEN = 98;
constexpr int SYSCMT_SETUMEI_LINES = 2;
struct syscmt_rec {
    char title[SCENARIO_OFFERED][SYSCMT_TITLE_LEN];
    char setumei[SCENARIO_OFFERED][SYSCMT_SETUMEI_LINES][SYSCMT_SETUMEI_LEN];
};
static_assert(sizeof(syscmt_rec) == 768);
RECORD_AT(syscmt_rec, title[1], 60);
RECORD_AT(syscmt_rec, title[2], 120);
RECORD_AT(syscmt_rec, setumei, 180);
RECORD_AT(syscmt_rec, setumei[0][1], 278);
RECORD_AT(syscmt_rec, setumei[1][0], 376);
RECORD_AT(syscmt_rec, setumei[1][1], 474);
RECORD_AT(syscmt_rec, setumei[2][0], 572);
RECORD_AT(syscmt_rec, setumei[2][1], 670);

// The comment area; filled by the title scene's start, read by the title screens.
extern syscmt_rec syscmt;

// Zero-fills the scenario tables and marks the system record as holding no game.
void Scenario_Table_Clear();
// 1 when "Qov4s.dll" starts with the pack text; then 3 scenarios are offered. Otherwise shows
// the message and returns 0.
int Scenario_Pack_Check();
// Reads the three comment lines of scenario n (1 to 3) into its slots. 0 when its syscmt.dat is
// missing (nothing is shown), else 1.
int Scenario_Comment_Load(int n);
// Reads the castle and general rename tables of scenario n (1 to 5) and their counts.
void Scenario_Kaimei_Load(int n);
// Reads the data files of scenario n (1 to 5) into the cleared tables, in the file order, and
// records n in the system record. 0 for a scenario number out of range.
int Scenario_Files_Read(int n);
// The scenario the new-game screen chose, by the number of scenarios offered; 0 when none.
int Scenario_Bangou_Select();

// The title scene's start: scene and state, the title pictures, then the file work of
// Title_Scene_Data_Load. 1 when the title menu is ready, else 0.
int Title_Scene_Start();
// The file work of the title scene's start (no pictures): history files, pack check, comment
// texts. Shows the message of a failure and returns 0; else 1.
int Title_Scene_Data_Load();
// A new game's loading (scene-change code 1): the house-choice pictures, then
// Scenario_NewGame_Load. 1, or 0 when a picture failed.
int Scenario_Data_Load();
// The table work of a new game's loading (no pictures): clears and reads the chosen scenario,
// the shown kokudaka, the random houses and the resets of the new-game screen. Always 1.
int Scenario_NewGame_Load();

// ---- Map tables -------------------------------------------------------------------------------

constexpr int MAP_MARK_LIST1_MAX = 129;
constexpr int MAP_MARK_LIST2_MAX = SIRO_MAX;
constexpr int MAP_MARK_LIST3_MAX = 129;
constexpr int DDCCF_PAIR_MAX = 49;

// Map positions and entry ranges, -1 while not loaded.
struct map_zahyou {
    int16_t x;
    int16_t y;
};
struct map_range {
    int16_t first;
    int16_t end;  // one past the last
};
template <int N>
struct map_mark_list {
    int16_t siro[N];  // castle ids in slot order
    map_zahyou zahyou[N];
};

// Per province: the map origin of the province's map picture.
extern map_zahyou kuni_map_genten[KUNI_MAX];
// Per province: its castles, first to end - 1.
extern map_range kuni_siro_range[KUNI_MAX];
// Per province: its entries in the three castle-mark lists.
extern map_range map_mark_range1[KUNI_MAX];
extern map_range map_mark_range2[KUNI_MAX];
extern map_range map_mark_range3[KUNI_MAX];
// Per castle: the position of its mark on its province's map.
extern map_zahyou siro_mark_zahyou[SIRO_MAX];
// The castle-mark lists of the province maps (lists 2 and 3 start with castle id 0 in empty slots;
// only their ranges say which slots are used).
extern map_mark_list<MAP_MARK_LIST1_MAX> map_mark_list1;
extern map_mark_list<MAP_MARK_LIST2_MAX> map_mark_list2;
extern map_mark_list<MAP_MARK_LIST3_MAX> map_mark_list3;

// One road pair of a province map: a road marker's castle and the neighbouring castle.
struct ddccf_pair {
    int16_t siro;
    int16_t rinsetu;
};
// The road markers of one province's map picture; byte for byte a record of "map\ddccf.dll".
struct ddccf_rec {
    int8_t count;  // road pairs listed, as the file has it
    uint8_t unused1;
    ddccf_pair pair[DDCCF_PAIR_MAX];  // pair v (numbered from 1) is pair[v - 1]
};
static_assert(sizeof(ddccf_rec) == 198);
RECORD_AT(ddccf_rec, count, 0);
RECORD_AT(ddccf_rec, pair, 2);
RECORD_AT(ddccf_rec, pair[DDCCF_PAIR_MAX - 1].rinsetu, 196);
RECORD_ID_SIGNED(ddccf_pair, siro);
RECORD_ID_SIGNED(ddccf_pair, rinsetu);
extern ddccf_rec ddccf_table[KUNI_MAX];

// Reads "map\dccf.dll" and "map\ddccf.dll" into the map tables. Always 1: missing files leave the
// tables at -1.
int Map_Dccf_Load();
// The number of road pairs of a province's map, bounded to the pairs a record holds (0 to 49);
// 0 for a bad province.
int Map_Ddccf_Count_Get(int kuni);
// Road pair v (numbered from 1) of a province's map. 0 when v lies outside the record or the
// province is bad.
int Map_Ddccf_Pair_Get(int kuni, int v, ddccf_pair* out);
