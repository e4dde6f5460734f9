// Planning and strategy functions of the computer players that built code calls before they are
// written; each answers the empty result of its contract.
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"

uint8_t Sikou_Senryaku_Main() {
    return 1;
}
void Sikou_Yosan_Hikiate() {}
void Sikou_Syutujin_Main(int8_t /*house*/) {}
void Daimyouk_Mokuhyou_Seiri() {}
void Engun_Kiroku_Clear(int8_t /*house*/) {}
void Senryaku_Syuuryou_Siro_Busho() {}
void Senryaku_Syuuryou_BushoG() {}
// An empty camp: no power.
void Sikou_Jinei_Senryoku_Keisan(int8_t house) {
    if (Daimyouk_Id_Valid(house))
        daimyouk_table[house].keikaku.camp_power = 0;
}

// ---- Temporary: the target search's steps that the province targets call, until they land ----
#include "ai_plan/sikou_kaijou.h"
#include "ai_plan/sikou_mokuhyou.h"
#include "ai_plan/sikou_teian.h"

int16_t Sikou_Kaijou_SyuuketuSiro_Kettei(int8_t /*house*/, int16_t /*target*/) {
    return -1;
}
void Sikou_Gaikou_Keikaku(int8_t /*house*/) {}
void Sikou_MusyozokuSiro_Mokuhyou_Set(int8_t /*house*/) {}
// ---- End of the temporary block ----
