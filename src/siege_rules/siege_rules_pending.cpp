// Siege rules that built code calls before they are written; each answers the empty result of its
// contract.
#include "core/siji_kouho.h"
#include "siege_rules/busyo_unmei.h"
#include "siege_rules/koujousen_nyuujou.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_syouri.h"
#include "siege_rules/koujousen_taikyaku.h"

// The castle changes no hands and no winner's unit is thinned until the aftermath is built.
void Kassen_Siro_Senryou(uint8_t /*s*/) {}
void Koujousen_SyouriButai_Seiri(uint8_t /*s*/) {}
void Koujousen_KouhoSiro_Make(int16_t /*castle*/) {}
void Koujousen_KousanList_Make() {}
// Nobody enters the captured castle and nobody submits until the capture is built.
void Koujousen_Nyuujou_Exec(uint8_t /*s*/) {}
void Kassen_BushogKouhuku_Exec(uint8_t /*s*/) {}
void Kassen_DaimyoukJuuzoku_Exec(uint8_t /*s*/) {}
