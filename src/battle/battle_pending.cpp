// Field-battle functions the shell calls before the battle is built.
#include "battle/kassen_syutujin.h"
#include "battle/yasen_gamen.h"
#include "battle/yasen_step.h"

void Yasen_Gamen_Draw() {}
void Yasen_Step_Run() {}
void Kassen_Syutujin_Run() {}
