#include "battle/yasen_mouse.h"

void Yasen_Mouse_Click() {}
void Yasen_Mouse_Move() {}
void Yasen_Sentaku_Clear() {}
void Yasen_ListWheel_Set() {}
void Yasen_BarButton_Clear() {}
void Yasen_BarButton_Hover(int16_t) {}
void Yasen_BarButton_Kettei() {}
void Yasen_YesNo_Hit() {}
void Yasen_YesNoJoutai_Hit() {}
