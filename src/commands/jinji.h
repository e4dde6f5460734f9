// The personnel commands 10 to 19 as one command family: the menu state of their items, the
// availability test of each, their cost, the dialog's list requests by prompt number, and the
// executor the player's Yes runs (effect, result lines, payment, per-turn marks). The rules are in
// commands/jinji_sikaku.h, the lists in commands/jinji_list.h and commands/jinji_tenpu.h, the
// effects in commands/jinji_kouka.h, commands/jinji_tenpu.h and commands/tuihou.h.
#pragma once

#include <cstdint>

// Writes the menu state of 10 to 19 for the acting house: greyed (2) when not available, else
// enabled (0). Items are bytes 9 to 18 of the command-selection record.
void Jinji_Menu_Set();
// The availability test of command n; kept on purpose: for any other number it answers the
// previous call's answer.
int Jinji_Kanou_Check(int n);
// The offset of command n's item byte in the command-selection record (n - 1).
int Jinji_MenuIndex_Get(int n);
int Jinji_Jousyu_Check();
int Jinji_Taisyu_Check();
int Jinji_Kyojou_Check();
int Jinji_Tenpu_Check();
int Jinji_Konin_Check();
int Jinji_Kazou_Check();
int Jinji_Kansyoku_Check();
int Jinji_Yoriki_Check();
int Jinji_Tuihou_Check();
int Jinji_Inkyo_Check();

// Writes the CP and money of command n for the acting house (both 0 first): 10 1 CP and 50 x (rank
// + 1), 11 3 and 100 x (r + 1), 12 1 and 50 x (r + 1), 13 and 14 1 and 100 x (r + 1), 15 1 and 0,
// 16 1 and the chosen title's price while the prompt number is 16, 17 1 and a tenth of each marked
// follower's stipend, 18 2 and 150, 19 1 and 30 x (r + 1); any other number 0 and 0.
void Jinji_Cost_Set(int n);
// Kept on purpose: 官職 prices its title only while the prompt number is 16, so a computer house
// (another prompt number current) pays no money for a title.
constexpr bool JINJI_KANSYOKU_PROMPT_ONLY = true;

// The list maker of the current prompt number (10 to 19) for the request; other numbers do nothing.
void Jinji_Taisyou_Hyouka(int request);

// The player's Yes: the effect of the prompt number for the acting house, its result lines, the
// payment (CP byte and treasury, floors 0), the rule record's mark 12 + n and the acted marks of
// the generals concerned (0 becomes 2, 1 becomes 3). A chosen general who is no id, or a command the
// effect cannot carry out, changes nothing and is charged nothing.
void Jinji_Jikkou();

// The result lines of 隠居 (the name taken before the effect) and of 追放 (the party size is not
// shown).
void Jinji_InkyoKekka_Set(int16_t general, const char* name);
void Jinji_TuihouKekka_Set(int16_t general, int16_t party, uint8_t followers);
