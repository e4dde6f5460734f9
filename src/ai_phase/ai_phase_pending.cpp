// Phase turns of the computer houses that built code calls before they are written; each answers
// the empty result of its contract.
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_phase.h"
#include "ai_phase/sikou_yoriki.h"

// Local clans' free captains stay unattached until the computer houses' personnel rules land.
void Sikou_BushoG_Yoriki_Haibi() {}
void Sikou_BushoG_Yoriki_Haibi2() {}
// The personnel decision blocks and the temple sect's politics decide nothing yet.
void Sikou_Inkyo_Kettei(int8_t /*house*/) {}
void Sikou_Yoriki_Main(int8_t /*house*/) {}
void Sikou_Onsyou_Main(int8_t /*house*/) {}
void Sikou_Haiti_Main(int8_t /*house*/) {}
