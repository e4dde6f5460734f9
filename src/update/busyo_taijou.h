// A general leaving play (death or retirement).
#pragma once

#include <cstdint>

// The general leaves play: under the successor rule a relative takes over his record (dead flag
// stays 0, answer true); otherwise he is marked dead and removed from his house's heir list, the
// castles he led or held and his group (answer false).
bool Busyo_Taijou_Exec(int16_t general);
