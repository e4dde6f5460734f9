/*
 * Fills the battle AI call table with the game's own functions; kassen_calls starts as a copy, so
 * replacing an entry leaves kassen_calls_start unchanged.
 */
#include "battle/kassen_calls.h"

#include "battle_ai/syutugeki.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_turn.h"

constexpr kassen_call_list kassen_calls_start = {
    .syutugeki_hantei = Kassen_Syutugeki_Hantei,
    .syutugeki_list_hantei = Kassen_SyutugekiList_Hantei,
    .yasen_sikou_haichi = Yasen_Sikou_Haichi,
    .rinji_sikou_hensei = Kassen_RinjiButai_SikouHensei,
    .yasen_sikou_turn = Yasen_Sikou_Turn,
};
kassen_call_list kassen_calls = kassen_calls_start;
