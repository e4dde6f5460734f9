// The set-up of the final great battle and its camp-choice screen.
#pragma once

// One step of the set-up; 1 on the frame that ends it.
int Kessen_Junbi_Run();
// The camp-choice screen.
void Daimyou_Gaiyou_Disp();
