// Politics and diplomacy screens the shell calls before they are built.
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/naisei_gamen.h"

void Naisei_Gamen_Draw() {}
void Gaikou_Gamen_Draw() {}
void Naisei_Gamen_Click() {}
void Gaikou_Gamen_Click() {}
void Naisei_Step_Back(int8_t /*step*/, uint8_t /*mode*/) {}
void Gaikou_Step_Back(int8_t /*step*/, uint8_t /*mode*/) {}
