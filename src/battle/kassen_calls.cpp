#include "battle/kassen_calls.h"

#include "battle_ai/battle_ai_kari.h"
#include "battle_ai/jidou_kassen.h"
#include "siege_rules/kassen_atosyori.h"

constexpr kassen_call_list kassen_calls_start = {
    // The defenders' real choice (Kassen_Syutugeki_Hantei, Kassen_SyutugekiList_Hantei) takes
    // these places when the battle scripts are re-pointed.
    .syutugeki_hantei = Kassen_Syutugeki_Hantei_Kari,
    .syutugeki_list_hantei = Kassen_SyutugekiList_Hantei_Kari,
    .yasen_jidou_main = Yasen_Jidou_Main,
    .koujousen_jidou_main = Koujousen_Jidou_Main,
    .kassen_atosyori_run = Kassen_Atosyori_Run,
    // The computer's interim side of a watched field battle; its real routines
    // (Yasen_Sikou_Haichi, Kassen_RinjiButai_SikouHensei, Yasen_Sikou_Turn) take these places
    // when the battle scripts are re-pointed.
    .yasen_sikou_haichi = Yasen_Sikou_Haichi_Kari,
    .rinji_sikou_hensei = Kassen_RinjiButai_SikouHensei_Kari,
    .yasen_sikou_turn = Yasen_Sikou_Turn_Kari,
};
kassen_call_list kassen_calls = kassen_calls_start;
