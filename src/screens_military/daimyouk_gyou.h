// The house row of the command screens' house lists: the house's name at x 490, its head at 576,
// its kokudaka at 670 and its title at 722 plus the offset that centres it, coloured by the
// relation of the player's house toward it.
#pragma once

#include <cstddef>
#include <cstdint>

// The temple sect's title in the house lists, three full-width characters like "将軍家".
extern const char daimyouk_jisya_title[];

// The title of a house (houses 100 and 101 by id, the others by rank) and the x offset that centres
// it in its column.
const char* Daimyouk_Title_Get(int8_t house, int* offset);

// A kokudaka in units of 10,000 koku as the lists show it: "%4d万石", and "   1万石" for 0.
void Kokudaka_Text_Get(int32_t man_koku, char* out, size_t size);

// The variants of the row.
enum daimyouk_gyou_kind : uint8_t {
    DAIMYOUK_GYOU_JOUHOU = 0,  // name, head and kokudaka red on the marked row; the title by relation,
                               // the player's own house (and any kind past 8) blue
    DAIMYOUK_GYOU_SIRO = 1,    // the same with name, head and kokudaka always white
    DAIMYOUK_GYOU_KURO = 2,    // the same with any kind past 8 black
};
// Draws the row of the house at row top y in font 2; a bad id draws nothing (reported).
void Daimyouk_Gyou_Draw(int8_t house, int y, bool marked, daimyouk_gyou_kind kind);
