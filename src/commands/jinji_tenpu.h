// 転封, the fief transfer (personnel command 13): in its dialog the castles held directly by the
// head form a pool, and castles move between the pool and the general's new set, province by
// province, a castle joining only next to one of the set, the set keeping at least 80 % of the old
// kokudaka. The effect hands the castles over and moves the group's loyalty with the change.
//
// Where the dialog keeps its state: the whole pool in kouho_sagyou's target castles, the pool's
// castles of the chosen province (the view) in its province castles and in castle list A, the new
// set in castle list B. The new residence chosen (or -1) is the work record's value word, the
// remove-all flag the second cell of the second general list.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// Request codes of Jinji_TenpuList_Make beyond the common 0 to 2.
constexpr int TENPU_REQ_HAJIME = 3;    // build the pool; with one province, fill both lists
constexpr int TENPU_REQ_KUNI = 4;      // the chosen province's view and the general's castles
constexpr int TENPU_REQ_KUWAERU = 5;   // the first castle choice joins the set
constexpr int TENPU_REQ_HAZUSU = 6;    // list B's castle at the second index (or all) leaves
constexpr int TENPU_REQ_KUNI_SAI = 7;  // the provinces rebuilt from the pool
constexpr int TENPU_REQ_VIEW = 8;      // the view of the chosen province again
constexpr int TENPU_REQ_ZENBU = 9;     // the whole pool as list A, just before the effect

// The dialog's lists by request code 0 to 9.
void Jinji_TenpuList_Make(int request);
// Copies a castle list into castle list A (0) or B (1), kokudaka first, with its count, top row and
// scroll stops.
void Jinji_SiroList_Set(std::span<const int16_t> list, int which);
// 1 when the castle is a road neighbour of a castle of list B.
int Jinji_TenpuRinsetu_Check(int16_t castle);
// 1 when the province holds a castle that could join the new set next to one of its castles.
int Jinji_TenpuSiro_Check(int8_t province, int16_t general);
// 1 when the new set may be confirmed: at least 80 % of the kokudaka of his castles, not the same
// castles, and his residence kept or a new one chosen.
int Jinji_TenpuKettei_Check(int16_t general);
// The kokudaka of his castles without an allegiance mark.
uint32_t Jinji_TenpuGoukei_Calc(int16_t general);
// The number and the kokudaka of the province's castles the head would hold directly after the
// transfer (the chosen general's castles not in list B included).
int16_t Jinji_TenpuSiroKazu_Calc(int8_t house, int8_t province);
uint32_t Jinji_TenpuKokudaka_Calc(int8_t house, int8_t province);
// The number of provinces in the candidate province list.
int Jinji_TenpuSentakuKazu_Get();
// The effect: list B becomes the general's castles, the pool of list A not in it returns to the head.
bool Jinji_Tenpu_Exec();

// The move mode of the dialog: 0 until a castle has moved, then 1.
uint8_t Jinji_TenpuIdou_Get();
