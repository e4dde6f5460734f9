// The politics dialog's two cells outside the command records: the target-cost flag and the
// result timer. Memory only, so a load or a new game starts them afresh.
#pragma once

#include <cstdint>

// 1 once a target with a cost is chosen (the prompt line then asks the cost question), else 0;
// written by the politics dialog's step handlers.
extern uint8_t naisei_cost_flag;

// The wait of the politics dialog's timed steps (the result line, 隠居's second line, 転封's
// residence notice): 255 idle, 1 on a timed step's first frame, then the wait's last answer.
constexpr uint8_t NAISEI_TIMER_IDLE = 255;
extern uint8_t naisei_kekka_timer;
