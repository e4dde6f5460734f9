// After a restoration: the generals of other sides who lived or served at the castles taken move
// to the castles they still hold, or are re-seated, and their stationing ends there.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The castle the general should live in among those he is lord of: the only one, else the greatest
// kokudaka, then worth, then the highest of one key drawn per castle (drawn only when both tie),
// then the lower castle id; -1 when he is lord of none.
int16_t Busyo_Kyojou_Sentaku(int16_t general);
// Moves the active generals living at (or, without a residence, serving at) the castles and not
// among the returning generals: a lord to his best remaining castle with the stipend of his castles,
// or, left without one, re-seated on half his stipend rounded up to 1000; an attached one to his
// superior's residence. Stationing at the castles ends.
void OieSaikou_Busyo_Seiri(siro_view castles, busho_view returning);
