// What the armaments dialogs' files share: the prompt line and the amount figure, the names the
// lines are formatted with, the general lists in use and the map's mark modes.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/busho_types.h"
#include "core/siro_types.h"

namespace gunbi {

// The prompt or result line at (8, 580) in font 1, white.
void Line_Out(const char* text);
// The amount figure at (716, 538) in font 2, white.
void Suuryou_Out(const char* text);

// A general's family and given names, each ended with a NUL.
struct Namae {
    char family[BUSHO_NAME_LEN + 1] = {};
    char given[BUSHO_NAME_LEN + 1] = {};
};
// False with empty names for none (-1), and for any other bad id (reported).
bool Busyo_Namae(int16_t general, Namae* out);
// A castle's name ended with a NUL; false with an empty name for none or a bad id (reported).
bool Siro_Namae(int16_t castle, char (&out)[SIRO_NAME_LEN + 1]);
// A province's name (its 6-byte field cut at a whole character); false (reported) for a bad id.
bool Kuni_Namae(int province, char (&out)[8]);

// The entry of a list at a row, -1 quietly for a row outside 0..count-1 and -1 (reported) for an
// entry that is no id.
int16_t Busyo_At(const int16_t* list, int count, int row);
int16_t Siro_At(const int16_t* list, int count, int row);
// The row of an id among the first `count` entries of a list (at most `capacity`), -1 none.
template <typename T>
int Index_Of(const T* list, int count, int capacity, int id) {
    const int n = std::clamp(count, 0, capacity);
    for (int i = 0; i < n; ++i) {
        if (list[i] == id)
            return i;
    }
    return -1;
}
// The general at the chosen row of the general list, and the castle at the chosen row of the
// castle list.
int16_t Sentaku_Busyo();
int16_t Sentaku_Siro();
// The first marked row of the list's rows (up to the mark area's end), -1 none.
int Mark_First(int count);

// The general list a step shows: the second list in the second pass of betrayal and subversion.
bool Busyo2_Siyou();
const int16_t* Busyo_List();
int16_t Busyo_Kazu();

// The mark modes of the map: the provinces of the list on the whole-country map, or the castles of
// the marked province (kind 0 the listed castles, 1 the plots' targets).
void Kuni_Mark_On();
void Siro_Mark_On(uint8_t kind);

// The general list's scroll bar: list kind 30 for 兵士募集 and 鉄砲購入 (their panel holds the
// slider), else 0.
uint8_t List_Kind();
// The general list's scroll thumb recomputed for the list in use.
void Busyo_Thumb();
// A new general list: its scroll thumb recomputed, its top row 0 and its row marks cleared.
void Busyo_List_New();
// Clears the row marks of the first `count` rows (all 999 for -1).
void Marks_Clear(int count = -1);

}  // namespace gunbi
