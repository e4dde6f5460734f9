// Where an overlord looks for a new fief for its vassal.
#include "ai_phase/sikou_kunigae.h"

const uint8_t kunigae_kuni_list[KUNIGAE_KUNI_MAX] = {17, 51, 5,  29, 20, 10, 27, 37, 24,
                                                     55, 53, 52, 54, 63, 40, 39, 4,  36};
const uint8_t kunigae_tihou_junjo[KUNIGAE_TIHOU_MAX] = {1, 8, 9, 2, 5, 7, 4, 3, 6};
