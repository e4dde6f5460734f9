// The selection screens of 加増 (the stipend slider), 官職 (the title list) and 寄騎配備 (the
// commander list, then the house's direct generals beside the commander's attached generals).
#pragma once

#include <cstdint>

// 加増 after the general: step 6 with the slider at its left end.
void Naisei_Kazou_Start();
// Step 6: the slider sets the amount; Yes with an amount shows the result, which then pays.
void Naisei_Kazou_Click();
// The slider drag rule of step 6, run after its handler.
void Naisei_KazouSlider_Drag();
// The most 加増 may grant: the player's house's money, held within 0 to 30,000, read from the
// house whenever the amount is worked out.
int32_t Naisei_Kazou_Max();
// The amount of a slider position: whole thousands, a fortieth of the maximum for every 5 pixels,
// never above the maximum.
int16_t Naisei_Kazou_Gaku(int slider_pos, int32_t max);

// 官職 after the general: step 7 with his titles in the castle list.
void Naisei_Kansyoku_Start();
// Step 7: a title row chooses the title and asks the confirmation.
void Naisei_Kansyoku_Click();

// Step 8: a commander row opens the two lists of step 9.
void Naisei_Yorioya_Click();
// Step 9: marks in the active list, the switch between the lists, the return button and Yes.
void Naisei_Yoriki_Click();
// The generals of the marked rows of the active list as the second castle list, with their money
// and the CP of the command.
void Naisei_YorikiTaisyou_Make();
// The chosen commander (the general at the chosen row of the castle list), -1 none.
int16_t Naisei_Yorioya_Get();
