// The candidate lists of the personnel dialogs (commands 10 to 12 and 14 to 19; 転封 has its own in
// commands/jinji_tenpu.h): each list maker fills the work record's lists for a request code, keeping
// what one request leaves for the next in kouho_sagyou. Also the title range a general is offered
// and the notice of the followers a castle-lord appointment releases.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/bushog_types.h"

// Request codes.
constexpr int JINJI_REQ_KUNI = 0;           // provinces where a subject stands
constexpr int JINJI_REQ_SIRO = 1;           // castles of the chosen province where subjects stand
constexpr int JINJI_REQ_BUSYO = 2;          // the subjects at the chosen castle, in command order
constexpr int JINJI_REQ_KANSYOKU = 3;       // 官職: the titles offered to the chosen general
constexpr int JINJI_REQ_TAISYOU_KUNI = 10;  // provinces of the targets
constexpr int JINJI_REQ_TAISYOU_SIRO = 11;  // target castles of the chosen province
constexpr int JINJI_REQ_KAIJO_MES = 13;     // 城主任命: the notice of the followers released

// The list makers of commands 10, 11, 12, 14, 15, 16, 17, 18 and 19; a request the command does not
// know does nothing.
void Jinji_JousyuList_Make(int request);
void Jinji_TaisyuList_Make(int request);
void Jinji_KyojouList_Make(int request);
void Jinji_KoninList_Make(int request);
void Jinji_KazouList_Make(int request);
void Jinji_KansyokuList_Make(int request);
void Jinji_YorikiList_Make(int request);
void Jinji_TuihouList_Make(int request);
void Jinji_InkyoList_Make(int request);

// ---- Court titles offered ----

constexpr int JINJI_KANSYOKU_LIST_MAX = 100;
// Writes the ids first to last of Jinji_KansyokuRange_Get into the list, ascending; nothing for an
// empty range.
void Jinji_KansyokuKouho_List(int8_t house, int16_t general,
                              std::span<int16_t, JINJI_KANSYOKU_LIST_MAX> list);
// The title ids offered: up to the last title of the class above his (95 without a title), from the
// first title of the highest class below the head's that the house can pay (for a general with a
// title, the class above his is taken without a price test). Prices through Jinji_Cost_Set (16), so
// the chosen title and the cost fields keep the last one tried. A range that cannot be offered is
// empty: first above last.
void Jinji_KansyokuRange_Get(int16_t general, int8_t house, int8_t* first, int8_t* last);

// ---- Followers released by a castle-lord appointment ----

// 1 when the group is a band without castles (state 1) of two or more active members.
int Jinji_Ikka_Check(int16_t group);
// 1 when the general's group is such a band and one of its active members has a superior.
int Jinji_YorikiKaijo_Check(int16_t general);
// The active members of his group that have a superior, in id order, at most 10 (-1 filled);
// returns their number.
int Jinji_YorikiKaijo_Select(int16_t general, std::span<int16_t, BUSHO_ATTACHED_MAX> list);
// How many members of his band lose their superior when he is appointed; with one, that member and
// his superior, with several the ablest (ties to the lower id) and superior -1.
int Jinji_YorikiKaijo_Find(int16_t general, int16_t* superior, int16_t* member);
// Writes the notice into the second report line for the member and the count (1 to 10).
void Jinji_YorikiKaijo_Mes(int16_t superior, int16_t member, int count);
