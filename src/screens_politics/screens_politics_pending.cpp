// Politics and diplomacy screens the shell calls before they are built.
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/naisei_gamen.h"

void Naisei_Gamen_Draw() {}
void Gaikou_Gamen_Draw() {}
