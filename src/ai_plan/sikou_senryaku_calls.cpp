/*
 * Fills the replaceable strategy call table with the game's follow-up march, keeping a constant
 * copy for resets.
 */
#include "ai_plan/sikou_senryaku_calls.h"

#include "ai_plan/sikou_syutujin.h"

constexpr sikou_senryaku_call_list sikou_senryaku_calls_start = {
    .senryaku_syutujin_tuika = Sikou_Syutujin_Tuika,
};
constinit sikou_senryaku_call_list sikou_senryaku_calls = sikou_senryaku_calls_start;
