// Planning and strategy functions of the computer players that built code calls before they are
// written; each answers the empty result of its contract.
#include "ai_plan/sikou_senryaku.h"

void Senryaku_Syuuryou_Siro_Busho() {}
void Senryaku_Syuuryou_BushoG() {}
