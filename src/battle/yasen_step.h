// The field-battle step machine and the dialogues it runs.
#pragma once

#include <cstdint>

// One frame of the battle logic.
void Yasen_Step_Run();
// The static state of the machine's waits and of the order being shown, back to idle (a battle's
// first frame does it).
void Yasen_Step_Reset();

// The deployment dialogue: its opening (sub-state 22), the formation choice (23), the placing of
// the generals (24, by step).
void Yasen_Haichi_Begin();
void Yasen_Jinkei_Step();
void Yasen_Haichi_Step(int8_t step);
// A click on the battle map or side 0's list while placing: kind 0 formation, 1 ambush, 2 detached.
void Yasen_Haichi_Click(uint8_t kind);
// The Yes and No buttons of the deployment's questions.
void Yasen_HaichiButton_Click();
// The answer to the deployment question of the kind (haichi_kakunin_kind); when the battle begins
// side 0's list is back at its top.
void Yasen_HaichiKakunin_Run(uint8_t kind);

// The report lines (sub-state 40), the morale lines (43), the detached force (39) and the
// reserves (41) during the battle.
void Yasen_Houkoku_Step();
void Yasen_SikiMes_Step();
void Yasen_Betudou_Step();
void Yasen_Yobi_Step();

// The temporary-unit offer: with mode 0 at step 'e' it is opened when side 0 may form one, else
// the battle (or the siege) goes on; at steps 'f', 'h' and 'i' it shows the step's prompt. Any
// other mode does nothing.
void Kassen_RinjiButai_Run(uint8_t mode);
