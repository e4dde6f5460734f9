// Command-screen functions other parts call before the command screens are built.
#include "cmdscreen/siji_daimyouk_bar.h"
#include "cmdscreen/siji_gamen.h"

void Siji_Gamen_Draw() {}
void Siji_SikouJunbi_Draw() {}
void Siji_SitaPanel_Draw() {}
void Siji_DaimyoukBar_Draw() {}
