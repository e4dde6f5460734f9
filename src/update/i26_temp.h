// Until the coalition rules reach this branch.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

uint8_t TaikouSeiryoku_Kouho_List(uint8_t house, daimyouk_span out);
uint32_t TaikouSeiryoku_Hiritu_Calc(uint8_t house, daimyouk_view list);
// Declared only; the ratio passed here has the uint32_t type that TaikouSeiryoku_Hiritu_Calc
// returns.
uint8_t TaikouSeiryoku_Sanka_List(uint8_t hegemon, uint32_t ratio, daimyouk_span out, uint8_t region);
void TaikouSeiryoku_Kessei_Exec(uint8_t hegemon, uint8_t slot, daimyouk_view members);
