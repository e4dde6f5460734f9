// The step of a computer house's strategy turn that marches without a plan: the follow-up marches
// when nothing marched; replaceable so a soak can count them. Call_Tables_Reset (shell) puts the
// game's function back.
#pragma once

#include <cstdint>

struct sikou_senryaku_call_list {
    // The follow-up marches when nothing marched.
    void (*senryaku_syutujin_tuika)(int8_t house);
};
extern sikou_senryaku_call_list sikou_senryaku_calls;
// The game's function (Call_Tables_Reset puts it back).
extern const sikou_senryaku_call_list sikou_senryaku_calls_start;
