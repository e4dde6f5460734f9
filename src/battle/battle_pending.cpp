// Field-battle functions the shell calls before the battle is built.
#include "battle/kassen_syutujin.h"
#include "battle/yasen_gamen.h"
#include "battle/yasen_map.h"
#include "battle/yasen_mouse.h"
#include "battle/yasen_step.h"

void Yasen_Gamen_Draw() {}
void Yasen_Step_Run() {}
void Kassen_Syutujin_Run() {}
int Kassen_Syutujin_Start(int8_t /*house*/) {
    return 0;
}
int Kassen_SyutujinList_Start(int16_t /*entry*/) {
    return 0;
}
void Yasen_Map_Load(uint8_t /*kibo*/, uint8_t /*tikei*/, uint8_t /*tenkou*/) {}
void Yasen_Gamen_Init() {}
void Yasen_Mouse_Click() {}
void Yasen_Mouse_Move() {}
void Yasen_Sentaku_Clear() {}
