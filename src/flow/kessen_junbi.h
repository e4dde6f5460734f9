// The set-up of the final great battle (game state 15) and its camp-choice screen.
#pragma once

// One step of the set-up, once a frame: 0 the groups, the split and the dates; 1 a silent turn;
// 2 five frames before the prologue slides; 3 the camp choice. 1 on the frame that ends it.
int Kessen_Junbi_Run();
// One turn of the silent years: the world runs on without screens, messages or sounds. Always 1.
int Kessen_Jikan_Run();
// The camp choice by the answer of the final battle's window; true once a camp is confirmed.
bool Kessen_Daimyouk_Select();
// The camp-choice screen, while the set-up is at its last step.
void Daimyou_Gaiyou_Disp();
