// The set-up of the final great battle.
#pragma once

#include <cstdint>

// The camp the player chose on the final-battle summary: 4 East, 5 West, -1 none yet.
extern int8_t kessen_jin_sentaku;

// One step of the set-up; 1 on the frame that ends it.
int Kessen_Junbi_Run();
// The camp-choice screen.
void Daimyou_Gaiyou_Disp();
