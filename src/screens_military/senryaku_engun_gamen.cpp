#include "screens_military/senryaku_engun_gamen.h"

void Senryaku_EngunIrai_Draw(int8_t) {}
void Senryaku_EngunIrai_Text(int8_t) {}
void Senryaku_EngunKekka_Text(int8_t) {}
void Senryaku_EngunKuni_Kettei() {}
void Senryaku_EngunDaimyou_Click() {}
void Senryaku_EngunIraiKettei_Click() {}
void Senryaku_EngunIrai_Modoru(int8_t) {}
void Senryaku_EngunKaitou_Draw(int8_t) {}
void Senryaku_EngunKaitou_Text(int8_t) {}
void Senryaku_EngunHakenList_Click() {}
void Senryaku_EngunKaitou_Click() {}
void Senryaku_EngunKyohiFuka_Click() {}
void Senryaku_EngunFuka_Click() {}
void Senryaku_EngunKaitou_Modoru(int8_t) {}
