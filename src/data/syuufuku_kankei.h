// Repair pass 10: the relation cells between houses, and the cell copies it is made of.
#pragma once

#include <cstdint>

int DataSyuufuku_Kankei_Seiri();  // 10: relation cells between houses
// Makes b's relation kind toward a answer a's kind toward b; 1 when it wrote a kind.
int DataSyuufuku_KankeiTaisyou_Seiri(int8_t a, int8_t b);
// Copy a's cell toward b into b's cell toward a when they differ: the first relation value, the
// act counter, the count-down. 1 when written.
int DataSyuufuku_KankeiCell_Copy(int8_t a, int8_t b);
int DataSyuufuku_KankeiCell_Copy2(int8_t a, int8_t b);
int DataSyuufuku_KankeiCell_Copy3(int8_t a, int8_t b);
