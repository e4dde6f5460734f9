#include "siege_rules/koujousen_calls.h"

#include "battle_ai/battle_ai_kari.h"

constexpr koujousen_call_list koujousen_calls_start = {
    // The computer's real siege choices (Koujousen_Sikou, Kassen_Engun_Kettei,
    // Kassen_RinjiButai_SikouHensei, Kassen_Kasei_Check, Koujousen_Kousan_Kanou_Set) take these
    // places when the battle scripts are re-pointed.
    .koujousen_sikou = Koujousen_Sikou_Kari,
    .kassen_engun_kettei = Kassen_Engun_Kettei_Kari,
    .kassen_rinjibutai_sikouhensei = Kassen_RinjiButai_SikouHensei_Kari,
    .kassen_kasei_check = Kassen_Kasei_Check_Kari,
    .koujousen_kousan_kanou_set = Koujousen_Kousan_Kanou_Set_Kari,
};
koujousen_call_list koujousen_calls = koujousen_calls_start;

void Koujousen_Calls_Reset() {
    koujousen_calls = koujousen_calls_start;
}
