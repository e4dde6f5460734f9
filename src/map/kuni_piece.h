// Province pieces and highlights on the whole-country map.
#pragma once

#include <cstdint>

#include "platform/surface.h"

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
// The rows of the whole-country pieces the map draws and hit-tests: the program's table unless a
// test has put 65 rows of its own in place; nullptr restores it.
const kuni_piece_row* Kuni_Piece_Rows();
void Kuni_Piece_Rows_Set(const kuni_piece_row* rows);

// The piece surfaces: provinces below KUNI_PIECE_SURFACE3_FIRST and every small piece in work
// surface 2, the other big pieces in surface 3; the whole-country picture in surface 1.
constexpr int KUNI_PIECE_SURFACE2 = 2;
constexpr int KUNI_PIECE_SURFACE3 = 3;
constexpr int KUNI_ZENKOKU_SURFACE = 1;
// Where the two highlighted versions of the inset are shown on the screen.
constexpr int KUNI0_INSET_SCREEN_X1 = 598;
constexpr int KUNI0_INSET_SCREEN_X2 = 597;
constexpr int KUNI0_INSET_SCREEN_Y = 307;
// The small whole-country map: its size, and where the command screens show it.
constexpr int SYOUKUNI_MAP_W = 320;
constexpr int SYOUKUNI_MAP_H = 224;
constexpr int SYOUKUNI_MAP_X = 480;
constexpr int SYOUKUNI_MAP_Y = 48;

// Lays the 65 province pieces (and province 0's inset) onto the whole-country map in work
// surface 1.
void Map_KuniPiece_Compose();
// Draws the provinces of the map view's highlight list onto the back buffer.
void Map_KuniHighlight_Draw();
// Draws a province's piece where the map shows it: version 0 the plain piece, 1 and 2 the two
// highlighted ones (province 0 with its inset).
void Map_KuniPiece_Draw(int kuni, int version);
// Highlights one province, or two.
void Map_Kuni_Kyouchou(int kuni);
void Map_Kuni2_Kyouchou(int kuni1, int kuni2);
// Highlights the provinces of the command work record's province list.
void Map_KouhoKuni_Draw();
// The command screen's overview pass: the mark modes while a dialog is open, else the player's
// provinces.
void Map_JikokuHighlight_Draw();
// The whole-country map's first `height` rows shown from screen row `top`, followed by the
// overview pass, when that pass lights the player's own provinces, lights nothing (a proposal
// waiting, the system pop-up) or shows province mark mode 0: the picture the two leave is
// composed off the screen once and kept until the map, the pieces, the pass or the provinces lit
// change; a frame that shows it again copies only the rows drawn over since. False, drawing
// nothing, in any other case (the castle marks, the small map's mark mode).
bool Map_ZenkokuJikoku_Draw(int top, int height);
// The province mark modes: 0 on the whole-country map, 2 on the small map.
void Map_KuniMark_Mode_Draw(int mode);
// Brings the small map's highlights up to date with the provinces the player holds. The two
// arguments are not read.
void Map_KuniHighlight_Make(int unused1 = 0, int unused2 = 0);
void Map_JikokuPiece_Draw();
void Map_HighlightPiece_Draw();
// The small-map builder's handlers for the whole-country view: nothing to do.
void Map_ZenkokuHighlight_Draw();
void Map_ZenkokuHighlight2_Draw(int kuni);
// The small map the small-map builder draws into (made on first use; null if it cannot be).
plat::Surface* Map_SyouKuniMap_Get();
