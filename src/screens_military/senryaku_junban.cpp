#include "screens_military/senryaku_junban.h"

void Senryaku_Junban_Draw(int8_t) {}
void Senryaku_Junban_Text() {}
void Senryaku_JunbanList_Click() {}
void Senryaku_JunbanKettei_Click() {}
void Senryaku_Junban_Modoru() {}
