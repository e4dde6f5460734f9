// 順番組替 (prompt 13): the player's filed armies in slot order; two of them chosen and swapped,
// which decides which march is fought first. The command costs nothing.
#pragma once

#include <cstdint>

// Per frame: the list's panel, at steps 0 and 5 the list and the prompt, the Yes cover while two
// armies are not chosen. Writes the command's CP and money 0.
void Senryaku_Junban_Draw(int8_t step);
// The army rows (target castle, leader, member count, total soldiers) and the prompt line.
void Senryaku_Junban_Text();
// A row of the list (x 484 to 776, on the release): chooses or unchooses that army; two chosen
// give step 5 and uncover Yes.
void Senryaku_JunbanList_Click();
// The Yes of the army order: the press at step 5 shows it pressed, the release on it swaps the two
// chosen armies; the command stays open.
void Senryaku_JunbanKettei_Click();
// The step back of prompt 13: drops the second chosen army, else the first, else closes the
// command.
void Senryaku_Junban_Modoru();
