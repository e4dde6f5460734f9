// 転封's text function: the prompts, the figures of its panel (the province list or the castles
// that may be added, the new fief, the totals that decide whether the transfer may go ahead) and
// the residence notice. It recomputes the command's cost and the Yes/No flag every frame of the
// panel's steps.
#pragma once

#include <cstdint>

void Jinji_Tenpu_Text_Draw(int8_t step);

// The totals of the transfer: the general's fief now and the new fief's.
struct tenpu_goukei {
    uint32_t old_total;
    uint32_t new_total;
};
tenpu_goukei Tenpu_Goukei_Get();
