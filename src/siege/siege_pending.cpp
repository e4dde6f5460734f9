// Siege functions the shell calls before the siege is built.
#include "siege/koujousen_butai.h"
#include "siege/koujousen_mouse.h"
#include "siege/koujousen_state.h"

void Koujousen_State_Dispatch() {}
void Koujousen_Butai_Seiretsu(int /*side*/) {}
void Koujousen_Mouse_Down() {}
void Koujousen_Mouse_Click(int16_t /*x*/, int16_t /*y*/) {}
void Koujousen_Mouse_Move() {}
