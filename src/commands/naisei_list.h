// The candidate lists of the politics dialogs, one per list code: the province, castle and general
// of the executing general (codes 0 to 2), the targets by castle (10, 11) or by whole province (12,
// 13; for 道普請 code 12 lists the other end of the road), and the mode byte (20). The lists follow
// the rules of commands/naisei_rules.h and keep what one code leaves for the next in kouho_sagyou.
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// List codes.
constexpr int NAISEI_LIST_KUNI = 0;           // provinces where a candidate stands
constexpr int NAISEI_LIST_SIRO = 1;           // castles of the chosen province where candidates stand
constexpr int NAISEI_LIST_BUSYO = 2;          // candidates at the chosen castle
constexpr int NAISEI_LIST_TAISYOU_KUNI = 10;  // target provinces, castle mode
constexpr int NAISEI_LIST_TAISYOU_SIRO = 11;  // target castles of the chosen province, castle mode
constexpr int NAISEI_LIST_ZENKUNI = 12;       // target provinces, whole-province mode
constexpr int NAISEI_LIST_ZENSIRO = 13;       // the castles a whole-province command covers
constexpr int NAISEI_LIST_MODE = 20;          // the mode byte for the chosen general

// The mode byte (the candidate-list record's +65): which target modes the chosen general has.
constexpr uint8_t NAISEI_MODE_RYOUHOU = 0;  // both
constexpr uint8_t NAISEI_MODE_ZENKUNI = 1;  // whole province only
constexpr uint8_t NAISEI_MODE_IKKOU = 2;    // one castle only (also when he reaches nothing)

// Builds the list of the code for the current prompt number: 本城移動, commands 2 to 8, 道普請.
void Naisei_TaisyouList_Make(int code);
void Naisei_HonjouIdouList_Make(int code);
void Naisei_SiroTaisyouList_Make(int n, int code);
void Naisei_MitibusinList_Make(int code);

// ---- Filters of executing generals (outputs -1 filled, in input order) ----

// The candidates who reach some target by castle.
void Naisei_SiroJikkouBusyo_Filter(int8_t house, siro_view targets, busho_view generals, busho_span out);
// The candidates who reach some province of Naisei_TaisyouKuni_List (none when it is empty).
void Naisei_JikkouBusyo_Filter(int8_t house, int n, siro_view targets, busho_view generals, busho_span out);
// In place: the castle-mode candidates.
void Naisei_SiroBusyo_Filter(busho_span generals, siro_view targets);
// In place: the castle-mode candidates, then the whole-province ones not already listed.
void Naisei_Busyo_Filter(int n, busho_span generals, siro_view targets);

// ---- Targets of one general (outputs -1 filled) ----

// Away from the main castle, only the castle where he stands, if it is a target; at the main
// castle, the main castle if it is a target, then the targets next to it, in target order.
void Naisei_SiroTaisyouSiro_List(siro_view targets, int16_t general, siro_span out);
// The targets of the provinces of Naisei_TaisyouKuni_List that he reaches, in target order.
void Naisei_KuniTaisyouSiro_List(int8_t house, int n, int16_t general, siro_view targets, siro_span out);
// In place: his castle-mode targets.
void Naisei_BusyoSiro_Filter(int16_t general, siro_span targets);
// Narrows the targets to his castle-mode targets followed by his whole-province ones and answers
// the mode byte; a general who reaches nothing gets 2 and the debug hook a text.
uint8_t Naisei_Mode_Get(int n, int16_t general, siro_span targets);
// For a general at the main castle: mode 3 the provinces of the targets that are the main castle
// or next to it; mode 1 the provinces of Naisei_TaisyouKuni_List next to it or the main castle's
// own; any other mode none (255 filled).
void Naisei_HonjouKuniList_Make(int n, int8_t house, siro_view targets, int16_t main_castle,
                                kuni_span provinces, int mode);
// In place: the castles of the province, gaps closed.
void SiroList_Kuni_Filter(siro_span castles, int8_t province);
// 道普請: both lists narrowed to the generals and castles of good pairs (the general reaches the
// castle, which has a workable link he can pay for), in the order first found.
void Naisei_MitibusinPair_Filter(busho_span generals, siro_span targets);
