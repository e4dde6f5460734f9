// Armaments and strategy screens the shell calls before they are built.
#include "screens_military/gunbi_gamen.h"
#include "screens_military/senryaku_gamen.h"

void Gunbi_Phase_Frame() {}
void Senryaku_Phase_Frame() {}
