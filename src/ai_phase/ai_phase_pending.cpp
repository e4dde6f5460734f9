// Phase turns of the computer houses that built code calls before they are written; each answers
// the empty result of its contract.
#include "ai_phase/sikou_phase.h"

void Sikou_Naisei_Main(int8_t /*house*/) {}
void Sikou_Gunbi_Main(int8_t /*house*/) {}
void Daimyouk_Gun_Seiri(int8_t /*house*/) {}
void Busyo_Teppou_Clamp() {}
// Local clans' free captains stay unattached until the computer houses' personnel rules land.
void Sikou_BushoG_Yoriki_Haibi() {}
void Sikou_BushoG_Yoriki_Haibi2() {}
