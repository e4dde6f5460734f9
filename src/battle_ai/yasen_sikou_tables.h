// The four formation tables of the computer side: for each formation code 1 to 4, size class,
// unit-count case and (codes 1 and 2) variant, the cells handed out in order.
#pragma once

#include <cstdint>

constexpr int kSikouJinkeiCount = 4;  // formation codes 1 to 4
constexpr int kSikouKiboCount = 5;
constexpr int kSikouKazuCase = 5;  // at most five unit-count cases (size class 4)
constexpr int kSikouVariant = 2;
constexpr int kSikouMasuMax = 7;  // cells of an entry: at most size class + 3

// One cell: battle row and column.
struct sikou_masu {
    uint8_t row;
    uint8_t column;
};

// One entry: its cells in the order they are handed out.
struct sikou_jinkei_entry {
    uint8_t count;
    sikou_masu masu[kSikouMasuMax];
};

// The unit-count case of the size class for a side of `kazu` units: the counts the size class
// names get their own case (size 0: 1, 2; size 1: 2, 3; size 2: 2, 3, 4; size 3: 3, 4, 5;
// size 4: 3, 4, 5, 6), every other count the last case.
int Yasen_Sikou_KazuCase_Get(int kibo, int kazu);
// The entry for a formation code 1 to 4, a size class, a unit count and a variant; null for codes
// or size classes outside the tables.
const sikou_jinkei_entry* Yasen_Sikou_Jinkei_Entry(int code, int kibo, int kazu, int variant);
// 1 when the second army seats a unit on `row` for its size class and unit count.
int Yasen_Sikou2_Gyou_Siyou(int kibo, int kazu, int row);
