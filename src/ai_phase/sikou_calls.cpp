#include "ai_phase/sikou_calls.h"

#include "ai_phase/sikou_gaikou_junjo.h"
#include "ai_phase/sikou_gaikou_meirei.h"

constexpr sikou_call_list sikou_calls_start = {
    // Politics.

    // Diplomacy.
    .gaikou_exec = Sikou_Gaikou_Executor,
    .gaikou_hantei = Sikou_Gaikou_Hantei,
    .gaikou_aite = Sikou_GaikouAite_Call,

    // Armaments.

    .none = nullptr,
};
sikou_call_list sikou_calls = sikou_calls_start;

void Sikou_Calls_Reset() {
    sikou_calls = sikou_calls_start;
}
