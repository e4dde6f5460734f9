// Siege rules that built code calls before they are written; each answers the empty result of its
// contract.
#include "core/siji_kouho.h"
#include "siege_rules/busyo_unmei.h"
#include "siege_rules/koujousen_taikyaku.h"

// Nothing happens to the fallen general until the fates are applied.
void Yasen_Busyo_Unmei(int /*f*/, int /*unit*/) {}
void Kassen_Busyo_Unmei() {}
void Unmei_Yoriki_Exec2(int16_t /*general*/) {}
void Busyo_Sibou_Seiri(int16_t /*general*/) {}
// Nobody retreats until the aftermath is built: the fate report is left empty (the candidate list
// it shares its cells with is not a report).
void Kassen_Taikyaku_Run(uint8_t /*s*/) {
    siji_kouho.general_count = 0;
}
// Nobody surrenders and nobody retreats: the fate report is left empty.
int Koujousen_Taikyaku_Run(uint8_t /*s*/) {
    siji_kouho.general_count = 0;
    return 0;
}
void Koujousen_Taikyaku_Ryougun(uint8_t /*s*/) {}
