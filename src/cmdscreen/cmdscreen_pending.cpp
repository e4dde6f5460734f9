// Command-screen functions the shell calls before the command screens are built.
#include "cmdscreen/siji_gamen.h"

void Siji_Gamen_Draw() {}
