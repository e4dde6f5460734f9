// 援軍要請 (prompt 11: the player asks a friendly house for generals) and the answer to an ally's
// request (prompt 10: a computer house asked the player's house). The strategy screen's frame
// routes its draws, clicks and step backs here by prompt and step.
#pragma once

#include <cstdint>

// ---- 援軍要請 (prompt 11) ----

// Per frame: at step 3 the house list over its panel, at steps 20 and 21 the result line and its
// 2000 ms wait (then the dialog closed and the partner house 255), else the prompt line.
void Senryaku_EngunIrai_Draw(int8_t step);
// The prompt line of steps 0 and 3, and at step 3 the house list.
void Senryaku_EngunIrai_Text(int8_t step);
// The result line of steps 20 (agreed) and 21 (refused) with the asked house's name.
void Senryaku_EngunKekka_Text(int8_t step);
// What the shared march handlers do for prompt 11. Step 0, once the province is chosen on the map
// (selection slot 0): its row becomes the chosen province row, the houses of that province worth
// asking are listed, marks cleared, scroll reset, step 3 and the castle marks on. A province not in
// the list changes nothing.
void Senryaku_EngunKuni_Kettei();
// Step 3, a row of the house list (x 368 to 778): on the release it marks that house alone, or
// unmarks it when it was the marked one.
void Senryaku_EngunDaimyou_Click();
// Step 3, Yes (press shows it pressed; the release on it with a house marked asks that house:
// step 20 or 21).
void Senryaku_EngunIraiKettei_Click();
// The step back of prompt 11: step 0 closes the command, step 20 does nothing, any other step
// returns to step 0 on the whole-country map.
void Senryaku_EngunIrai_Modoru(int8_t step);

// ---- The answer to an ally's request (prompt 10) ----

// Per frame: at step 0 the general list and its header, the question or list line, the covers.
void Senryaku_EngunKaitou_Draw(int8_t step);
// The line of steps 10, 11, 12 with the requesting house's name, and at step 0 the list's line and
// the general list.
void Senryaku_EngunKaitou_Text(int8_t step);
// Step 0: a row of the general list (eight rows of 19 px from y 308, x 484 to 776) toggles its
// mark on the release (at most six marked); Yes with a mark sends the marked generals and hands
// the turn back to the requester.
void Senryaku_EngunHakenList_Click();
// Step 10 (on the press): Yes to the list (step 0), No refuses and ends the answer.
void Senryaku_EngunKaitou_Click();
// Step 11 (on the press): Yes to the list; No does nothing (the requester leads the player's house).
void Senryaku_EngunKyohiFuka_Click();
// Step 12 (on the press): Yes ends the answer (no general could be sent).
void Senryaku_EngunFuka_Click();
// The step back of prompt 10: only step 0 steps back, to the question it came from (11 when the
// requester leads the player's house, 12 with an empty list, else 10); every other step stays.
void Senryaku_EngunKaitou_Modoru(int8_t step);
