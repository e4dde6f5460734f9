// The candidate lists of the armaments commands: for a list code (the command and its stage) the
// provinces where it can be carried out, the castles of a province, and the generals of a castle,
// built into the command work record (siji_sagyou) from the tables, the acting house and the
// candidate lists of its turn. Codes by command (province, castle, general; the executor's after
// the target's for the plots):
//   9 兵士募集 0, 0, 0 (1 when the executor refreshes)   10 鉄砲購入 1, 1, 2
//   19-21 ships 2, 2, 3                                  22 武将駐留 3, 3; 31, 32, 4
//   23 駐留解除 4, 31, 5                                  11 築城 5, 4, 6
//   12 城の普請 7, 5, 7                                   13 兵糧の増加 71, 6, 7
//   14 廃城 6, 7, 6                                       15-17 castle plots 81/83/85; 82/84/86, 81-83
//   24-27 betrayal and subversion 90/92/94/96 (general 85/87/89/91); 91/93/95/97 (general 86-92)
//   28 隣国不穏化 87; 88, 87, 84
#pragma once

#include <cstdint>

// Fills the list of one step: kind 0 the provinces, 1 the castles of the chosen province, 2 the
// generals of the chosen castle row; any other kind nothing.
void Gunbi_TaisyouList_Make(uint8_t kind, uint8_t code);

// The provinces of the code, each once, in the order found; the count, and the top row 0. While the
// availability pass runs (kouho_kakunin) every code but 3 and 81 to 88 stops at its first province,
// leaving the top row as it was. An unknown code leaves an empty list.
void Meirei_JikkouKuni_List(uint8_t code);
// The castles of the province that pass the code's test, into the castle list (the target codes
// into the second castle list); the count and the top row 0. An unknown code clears the castle list
// and leaves both counts.
void Meirei_JikkouSiro_List(uint8_t code, int8_t province);
// The generals of the castle at the row of the castle list (the target and executor codes of the
// plots read the chosen castles instead); every call ends with the chosen row -1. An unknown code
// changes nothing else.
void Meirei_JikkouBusyo_List(uint8_t code, int8_t row);
