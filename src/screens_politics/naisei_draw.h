// The politics dialog's layer over the command screen: the panels, list frames, scroll bars and
// buttons of each step, the special screens of 転封, 加増 and 寄騎配備, the greyed Yes, and the
// command's text function last. The timed steps run their clocks here and end here.
#pragma once

#include <cstdint>

// The step's drawing and then the command's text function with the step.
void Naisei_Step_Draw(int8_t prompt, int8_t step);
// 寄騎配備's two list windows (steps 8 and 9), its return button and pressed Yes.
void Naisei_Yoriki_Draw(int8_t step);
// 転封's panel and its four buttons (step 5, or 12 for the editor).
void Naisei_Tenpu_Draw(int8_t step);
// 加増's slider.
void Naisei_Kazou_Draw();
// Step 11's two answer buttons in place of Yes and No, with the answer rule's covers.
void Naisei_KuniSiro_Draw();
// The band of the general whose stipend is raised (加増, step 6).
void Naisei_BusyoJouhou_Draw(int16_t general);
// Which of 転封's two lists the wheel scrolls: the one under the pointer, unless an arrow is held.
void Naisei_TenpuWheel_Set();
// 寄騎配備's value line: its CP and money; at step 9 the commander's name.
void Naisei_YorikiHiyou_Draw();
// The marked rows of 寄騎配備's direct list.
int Naisei_YorikiSentaku_Count();
// The cost line "消費CP%2d 消費資金%5d" at (506, 486); nothing calls it.
void Naisei_CostLine_Draw();
// The castles whose lord is the general; nothing calls it.
int16_t Siro_JousyuKazu_Count(int16_t general);

// The wait of a timed step on the result timer: true once `ms` milliseconds have passed since its
// first frame (at once in a frame with the left button held), the timer then idle again.
bool Naisei_Kekka_Wait(int ms);
