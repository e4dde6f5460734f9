// Province pieces and highlights on the whole-country map.
#pragma once

#include <cstdint>

constexpr int KUNI_PIECE_COUNT = 65;
// Provinces below this take their pieces from work surface 2, the others from surface 3.
constexpr int KUNI_PIECE_SURFACE3_FIRST = 48;

// A province's piece: where it lies on the whole-country picture and its rectangle in its piece
// surface. The highlighted versions lie one and two piece widths to the right.
struct kuni_piece_row {
    int16_t x;
    int16_t y;
    int16_t unused_4;
    int16_t unused_6;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A province's piece on the small whole-country map, its rectangle in surface 2 and the shift:
// the highlighted small piece lies twice the shift to the right.
struct syoukuni_piece_row {
    int16_t x;
    int16_t y;
    int16_t unused_4;
    int16_t unused_6;
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    uint8_t shift;
};

// Province 0's inset (its far part) in surface 2: the normal version, and the rectangle whose
// shifted copies are its two highlighted versions; where the normal one lies on the picture.
struct kuni_piece_rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
constexpr kuni_piece_rect KUNI0_INSET = {252, 255, 364, 355};
constexpr kuni_piece_rect KUNI0_INSET_HIGHLIGHT = {254, 255, 366, 355};
constexpr int16_t KUNI0_INSET_X = 597;
constexpr int16_t KUNI0_INSET_Y = 215;

// The piece tables, by province id; constant, shared with the demo pictures.
extern const kuni_piece_row kuni_piece_table[KUNI_PIECE_COUNT];
extern const syoukuni_piece_row syoukuni_piece_table[KUNI_PIECE_COUNT];

// Draws the provinces of the map view's highlight list onto the back buffer.
void Map_KuniHighlight_Draw();
// Lays the 65 province pieces (and province 0's inset) onto the whole-country map in work
// surface 1.
void Map_KuniPiece_Compose();
