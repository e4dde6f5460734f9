// Phase turns of the computer houses that built code calls before they are written; each answers
// the empty result of its contract.
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_jousyu.h"
#include "ai_phase/sikou_kyojou.h"
#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_phase.h"
#include "ai_phase/sikou_tenpu.h"
#include "ai_phase/sikou_yoriki.h"

// The personnel decision blocks and the temple sect's politics decide nothing yet.
bool Sikou_JiinNaisei_Main(int8_t /*house*/) {
    return true;
}
// Castle lords, residence changes and fief transfers appoint, move and transfer no one yet; the
// castle a reward would give is not applicable.
int Sikou_Jousyu_Kettei(int8_t /*house*/, int16_t /*general*/, uint8_t& /*budget*/) {
    return ONSYOU_GAITOUGAI;
}
void Sikou_SinJousyu_Kettei(int8_t /*house*/) {}
void Sikou_Kyojou_Kettei(int8_t /*house*/) {}
void Sikou_Kyojou_Kettei2(int8_t /*house*/) {}
void Sikou_KougekiTenpu_Kettei(int8_t /*house*/) {}
void Sikou_BoueiTenpu_Kettei(int8_t /*house*/) {}
void Sikou_ZouJousyu_Kettei(int8_t /*house*/) {}
void Sikou_YotugiJousyu_Kettei(int8_t /*house*/) {}
