// The politics dialog's step machine: the bottom-bar tracking run after every step handler and the
// handlers of the acting general's province, castle and general and of the two confirmations.
// Each runs on the press, every move with the button held and the release; a step acts at the
// release, after a fresh hit test there.
#pragma once

// The Yes and No buttons under a press or drag (their button code and the click sound); a release
// on No after it went down there steps the dialog back. Yes is the step handlers' own.
void Naisei_YesNo_Track();
// The same without the step back (the confirmation answers its No itself).
void Naisei_KakuninYesNo_Track();

// Step 0: a province of the province list on the whole-country map.
void Naisei_Kuni_Click();
// Step 1: a castle mark of the castle list on the province map.
void Naisei_Siro_Click();
// Step 2: a row of the general list.
void Naisei_Busyo_Click();
// Step 3: Yes carries the command out, No steps back.
void Naisei_Kakunin_Click();
// Steps 4, 14 and 15: the questions of 寄騎配備, 家督譲渡 and 転封.
void Naisei_Kakunin2_Click();

// The close of the dialog after an execution or at the end of its result: the turn reset.
void Naisei_Dialog_Close();
