// The rules of a title requested from the court (command 48 "官職"): the next title a general may
// request, whether his house qualifies for a title, the generals it may request one for, and the
// range of titles the court offers him. The class table (first and last title of classes 0 to 18,
// and the favour factor) is kansyoku_kaikyuu_range (data/kansyoku.h).
#pragma once

#include <cstdint>
#include <span>

#include "core/kansyoku_types.h"
#include "core/query_list_types.h"

// The next title the general may request: the first title of the class above his own (class 18
// without a title); -1 for none. A head rises to class 11 (class 0 while the warrior-nobility
// switch is on); any other general needs a head with a title above class 18 and stays at least one
// class below him.
int8_t Kansyoku_Jikai_Get(int16_t general);
// 1 when the house's castle value total, court favour, money and CP each reach the title's figure;
// 0 for no title (-1 or 255).
int Kansyoku_Sikaku_Check(int8_t house, int title);
// The list cleared, then the active generals of the house whose next title the house qualifies for.
void Kansyoku_BusyoList_Filter(int8_t house, busho_span list);
// The titles offered to the general for his next title T: from the first title of the highest class
// his house qualifies for (from class 0 or 11 for a head by the switch, from one below the head's
// class for any other), down to the last title of T's class. 1 with the range, 0 (first and last -1)
// without one.
int Kansyoku_Hani_Get(int16_t general, int title, int8_t* first, int8_t* last);
// The list cleared to -1, then the titles of the range of the general's next title in order; the
// count.
using kansyoku_id_span = std::span<int16_t, KANSYOKU_LIST_LEN>;
int Kansyoku_IdList_Make(int16_t general, kansyoku_id_span list);

// The class of the title (kans +11), 255 for no title or a bad id.
uint8_t Kansyoku_Kaikyuu_Get(int title);
