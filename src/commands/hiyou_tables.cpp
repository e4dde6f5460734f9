// The money tables by house rank that the diplomacy commands price with.
#include "commands/meirei_hiyou.h"

const hiyou_row hiyou_table[HIYOU_RETU_MAX] = {
    {{10, 20, 30, 50, 100, 200, 500}, 0},         // T10
    {{50, 100, 150, 250, 500, 1000, 2500}, 0},    // T50
    {{100, 200, 300, 500, 1000, 2000, 5000}, 0},  // T100
};
