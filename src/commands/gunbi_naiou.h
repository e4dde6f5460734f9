// Betrayal work (内応工作): 新規武将 wins a general of another side over in secret when its roll
// succeeds and enters him in the acting house's betrayal list (naiou_yotei: thirty entries of a
// general and a promise, inside the house record); 内応予定武将 strengthens the promises of a listed
// general without a roll. Also the four list filters of the plot dialogs that no command calls.
#pragma once

#include <cstdint>

// The executors: the target general is the second value word, the executing general the second
// general list at the chosen row. Both need more money than their cost and otherwise do nothing
// but show their result step.
void Gunbi_Naiou_Exec();
void Gunbi_NaiouKeizoku_Exec();

// Enters the general in the house's betrayal list: the first free entry, else the entry whose
// promise is strictly the lowest (entry 0 on a tie); the promise becomes 50 + a draw in 0..100, or
// 255 for a masterless target whose entry's old promise with it reaches 255. Returns the entry.
int Naiou_Yotei_Touroku(int8_t house, int16_t general);

// The filters over the command work record's lists (order kept, -1 behind, count stored). The
// strength ratio is A div T, A the acting house's castle strength, T the target's house or, without
// a house, his group's.
// General list: masterless generals at a ratio above 5, governors above 5, castle holders above 3,
// other generals above 1.
void Gunbi_NaiouKouho_Filter();
// General list: mode 1 the generals in the acting house's betrayal list; mode 0 the generals for
// whom some entry of the list names another general (or none).
void Gunbi_NaiouYotei_Filter(int mode);
// Second general list: the acting house's own generals, kept as their row numbers.
void Gunbi_JikeBusyo_Filter();
// General list: mode 0 the other generals (membership code 4) without a house at a ratio above 5 and
// with a house above 2; mode 1 every general at a ratio above 4.
void Gunbi_TyouryakuKouho_Filter(int mode);

// Kept on purpose: a tie for the lowest promise of a full list replaces this entry.
constexpr int NAIOU_DOUTEN_ENTRY = 0;
// Kept on purpose: a computer house's roll is this value in place of the draw (made all the same)
// against a target of a house, and NAIOU_CPU_RONIN against a masterless one (the draw runs to 999).
constexpr int NAIOU_CPU_KOTEITI = 750;
constexpr int NAIOU_CPU_RONIN = 1500;
// Kept on purpose: the filters' house test of a masterless target reads the castle list at the same
// row, as a general, in place of the general list's entry.
constexpr bool BOURYAKU_FILTER_IE_SIRO_LIST = true;
