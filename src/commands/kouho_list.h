// The candidate-list builders of the command dialogs: narrowing a candidate list by where the
// generals stand and by province, copying a finished list into a candidate list of the command
// screen with its count, order, top row and scroll stops, and the orders those lists are shown in.
// The scratch lists of one dialog live in kouho_sagyou (core/kouho_sagyou.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/debug_hook.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// The entry of the chosen row of a candidate list, taken only when the row lies below both the
// list's count and its capacity (the count is a field of the work record, the row may be none).
template <typename T, size_t N, typename Out>
bool Kouho_Row_Take(const T (&list)[N], int row, int count, Out& out) {
    if (row < 0 || row >= count || row >= static_cast<int>(N))
        return false;
    out = list[row];
    return true;
}

// The id at the chosen row of a candidate list. A list not yet filled (count 0) answers none
// quietly, as the menus price their commands before any dialog; a row outside a filled list, or an
// entry that `valid` refuses, is reported under `where` and answers none.
template <typename T, size_t N>
int16_t Kouho_Row_Get(const T (&list)[N], int row, int count, bool (*valid)(int), const char* where) {
    int16_t id = -1;
    if (!Kouho_Row_Take(list, row, count, id)) {
        if (count > 0)
            Debug_Trace_Out(where, row, count);
        return -1;
    }
    if (!valid(id)) {
        Debug_Trace_Out(where, row, id);
        return -1;
    }
    return id;
}

// ---- Narrowing ----

// The castles where the listed generals stand (-1 filled), without repeats, in order of first
// appearance; a general who stands nowhere adds none. Reads up to the first -1.
void Busyo_SiroList_Make(busho_view generals, siro_span castles);
// The listed generals who stand at the castle (-1 filled), in list order.
void Busyo_SiroList_Filter(busho_view generals, int16_t castle, busho_span out);
// The same done in place, without repeats.
void BusyoList_Siro_Filter(busho_span generals, int16_t castle);
// The provinces of the listed castles (255 filled), without repeats, in order of first appearance.
void Siro_KuniList_Make(siro_view castles, kuni_span provinces);
// The listed castles that lie in the province (-1 filled, at most 30), in list order; returns how
// many.
uint8_t Siro_KuniList_Filter(siro_view castles, int8_t province, kuni_siro_span out);

// ---- Screen-list setters ----

// The scroll stops of a list of `count` rows just set: one per row, at most as many as the record
// holds (a general list of 3000 rows would run over the button bytes behind them).
void Kouho_Stops_Set(int count);
// Clears a 16-bit list of the work record to -1 and copies the source into it up to the first -1
// or the list's capacity; returns the count.
int16_t Kouho_Copy(std::span<int16_t> target, std::span<const int16_t> source);

// Each clears its list of the command work record and its count, copies the entries up to the
// first free cell or the list's capacity, and orders them. The setters that reset the top row also
// write the scroll stops of a list of more than 8 rows.

// The province list (also title classes and titles), ascending.
void Kouho_KuniList_Set(std::span<const uint8_t> provinces);
// Castle list A, kokudaka descending.
void Kouho_BusyoList_Set(std::span<const int16_t> castles);
// Castle list A, by the key of the current politics command.
void Kouho_NaiseiSiroList_Set(std::span<const int16_t> castles);
// Castle list B, by the key of the current politics command. Kept on purpose: it resets the top
// row of list A, not list B's own, while its stops count list B's rows.
void Kouho_TaisyouSiroList_Set(std::span<const int16_t> castles);
// Castle list A, castle id ascending.
void Kouho_SiroList_Set(std::span<const int16_t> castles);
// The general list: mode 0 by politics helped by followers, descending; mode 2 by rank and
// ability when the prompt is 22 (世継昇格), else as given; any other mode as given.
void Kouho_NaiseiBusyoList_Set(std::span<const int16_t> generals, int mode);
// The general list ordered for personnel command `code`: 10 to 16 ability total descending, 18
// ability total ascending with ties by stipend descending, 19 ability total ascending, any other
// as given.
void Kouho_JinjiBusyoList_Set(std::span<const int16_t> generals, int code);
// Kind 0: the general list, kind 1: castle list A, kind 2: the second general list (256 cells),
// ordered by BusyoList_Nouryoku_Sort (mode 1 for kind 1, else 0); neither top row nor stops.
void Kouho_List_Set(std::span<const int16_t> list, int kind);
constexpr int KOUHO_BUSYO2_MAX = 256;  // cells of the second general list these setters use
constexpr int KOUHO_STOP_ROWS = 8;     // a list of more rows gets scroll stops

// ---- Orders ----

// Orders a castle list (up to its first -1) for politics command n (1 to 9) by the command's key:
// 本城移動 castle level maximum, 開墾 open land, 楽市楽座 castle town, 鉱山開発 mine, 築港 port,
// 道普請 kokudaka, each descending; 兵農分離 separation rate ascending; 矢銭 levy counter and 棟別銭
// house-tax counter descending, ties by the smaller castle town or kokudaka. The ids are first put
// in ascending order. Any other n leaves the list.
void SiroList_Naisei_Sort(int n, siro_span castles);
// Rank byte ascending, equal ranks by ability total descending; the first 600 entries.
void BusyoList_RankNouryoku_Sort(std::span<int16_t> generals);
constexpr int16_t RANK_NOURYOKU_SORT_MAX = 600;
// The ids ascending, then mode 0: 武勇, 統率力, 知謀, 政治力, each descending; mode 1: soldiers with
// those of the attached generals, then the number of attached generals, descending. Any other mode
// leaves the ids ascending.
void BusyoList_Nouryoku_Sort(std::span<int16_t> generals, int mode);
