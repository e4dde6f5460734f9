/*
 * Gives the siege the battle AI's functions: one constant table, copied whole into koujousen_calls
 * whenever Koujousen_Calls_Reset runs.
 */
#include "battle_ai/koujousen_sikou_calls.h"

#include "battle_ai/engun_kettei.h"
#include "battle_ai/koujousen_sikou.h"
#include "battle_ai/yasen_sikou.h"

namespace {

constexpr koujousen_call_list kKoujousenSikouCalls = {
    .koujousen_sikou = Koujousen_Sikou,
    .kassen_engun_kettei = Kassen_Engun_Kettei,
    .kassen_rinjibutai_sikouhensei = Kassen_RinjiButai_SikouHensei,
    .kassen_kasei_check = Kassen_Kasei_Check,
    .koujousen_kousan_kanou_set = Koujousen_Kousan_Kanou_Set,
};

}  // namespace

void Koujousen_Calls_Reset() {
    // Overwrites every entry, so earlier settings do not survive.
    koujousen_calls = kKoujousenSikouCalls;
}
