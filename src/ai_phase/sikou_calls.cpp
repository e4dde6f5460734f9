#include "ai_phase/sikou_calls.h"

constexpr sikou_call_list sikou_calls_start = {
    // Politics.

    // Diplomacy.

    // Armaments.

    .none = nullptr,
};
sikou_call_list sikou_calls = sikou_calls_start;

void Sikou_Calls_Reset() {
    sikou_calls = sikou_calls_start;
}
