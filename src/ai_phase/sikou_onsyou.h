// The loyalty rewards of a computer house's personnel turn: generals whose loyalty falls short of
// their role and whose stipend falls short of what they deserve get a governorship, a castle, a
// marriage into the head's family, a court title or a raise; and the two stipend measures of the
// placement block (the heirs' stipends and a leader's followers' raise).
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// A reward candidate: the general and the kind he was listed by (0 main force, 1 politician, 2 short
// of troops, 3 second line, 4 non-combat or attached).
struct onsyou_kouho {
    int16_t general;  // -1 after the last
    uint8_t kind;
};
constexpr int ONSYOU_KOUHO_MAX = 3000;
using onsyou_span = std::span<onsyou_kouho, ONSYOU_KOUHO_MAX>;
constexpr int ONSYOU_KUBUN_KAZU = 5;
// The loyalty bound of each candidate kind.
extern const uint8_t onsyou_tyuusei_bound[ONSYOU_KUBUN_KAZU];

// The result of a reward decision.
constexpr int ONSYOU_SHIPPAI = 0;    // not affordable
constexpr int ONSYOU_SEIKOU = 1;     // done
constexpr int ONSYOU_GAITOUGAI = 2;  // not applicable: the chain goes on

// The reward pass, paid from a budget of half the personnel share.
void Sikou_Onsyou_Main(int8_t house);
// The candidate list: main force, politicians, short of troops, second line, the rest, each ordered
// by its loyalty key, lowest first; returns the number of entries.
int Sikou_OnsyouKouho_List(int8_t house, onsyou_span out);
// The house's generals of role 1, 2 or 3 (outside-vassal groups left out) short of the role's
// loyalty bound, by loyalty key; any other role leaves the list empty.
int16_t Sikou_OnsyouKubun_List(int8_t house, busho_span out, uint8_t role);
// The house's best politicians not in the role-1 list, short of loyalty 150, by loyalty key.
int16_t Sikou_OnsyouSeiji_List(int8_t house, busho_span out, busho_view role1);
// Non-combat and attached generals short of loyalty 100, by loyalty key.
int16_t Sikou_OnsyouSonota_List(int8_t house, busho_span out);
// The loyalty test and key: a member of a clan inside the house is judged by his clan.
bool Sikou_Onsyou_Tyuusei_Check(int16_t general, uint8_t bound);
uint8_t Sikou_Onsyou_Tyuusei_Get(int16_t general);

// Keeps the candidates whose stipend (a clan member: his clan's) falls short.
void Sikou_OnsyouHouroku_Filter(int8_t house, onsyou_span list);
// Removes the candidates past their life span, past decline with no ability above 88, or with no
// ability above 48.
void Sikou_OnsyouJumyou_Filter(onsyou_span list);
// Removes the general's first entry and closes the gap (capacity entries at most).
void Sikou_OnsyouKouho_Sakujo(onsyou_span list, int16_t general, int capacity);
// What a general deserves: experience² x (kokudaka without outside groups / 10000) / 10000, at
// least 1000, formed without wrapping.
uint64_t Sikou_Houroku_Hituyou_Get(int8_t house, int16_t general);
bool Sikou_Houroku_Fusoku_Check(int8_t house, int16_t general);
bool Sikou_BushogHouroku_Fusoku_Check(int8_t house, int16_t group);

// The reward links: 1 done, 0 not affordable, 2 not applicable. The budget is lowered by the CP
// spent (the raise spends the personnel share only).
int Sikou_Taisyu_Kettei(int8_t house, int16_t general, uint8_t& budget);
int Sikou_Konin_Kettei(int8_t house, int16_t general, uint8_t& budget);
int Sikou_Kansyoku_Kettei(int8_t house, int16_t general, uint8_t& budget);
int Sikou_Kazou_Kettei(int8_t house, int16_t general, uint8_t& budget);
// The head still holds more castles than a new governor of the province would (g + p < h).
bool Sikou_TaisyuSiro_Check(int8_t house, int16_t general, int8_t province);
// Work-record set-up of a governorship.
void Sikou_TaisyuTaisyou_Set(int16_t general, int8_t province);
// Twice the stipends of the captains and the lordless heirs stay below the head's castles' yield.
bool Sikou_Kazou_Yoyuu_Check(int8_t house);
// The raise of each house rank, and the followers' stipend bound (three times this).
constexpr int ONSYOU_RANK_KAZU = 7;
extern const uint32_t onsyou_kazou_table[ONSYOU_RANK_KAZU];
extern const uint32_t onsyou_yoriki_kazou_table[ONSYOU_RANK_KAZU];

// Every active heir of standing 1 without a residence and short of 5000 gets 5000 + a drawn amount
// (a multiple of 1000, at most 10,000) and the troop capacity of it.
void Sikou_YotugiHouroku_Set(int8_t house);
// Raises the stipends of the followers of one of the weakest leaders, until a raise is not made.
void Sikou_YorikiKazou_Kettei(int8_t house);
