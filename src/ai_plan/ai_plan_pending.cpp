// Planning and strategy functions of the computer players that built code calls before they are
// written; each answers the empty result of its contract.
#include "ai_plan/sikou_senryaku.h"

void Sikou_Syutujin_Main(int8_t /*house*/) {}
