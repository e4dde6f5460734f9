// The set-up of the final great battle.
#include "flow/final_battle.h"

int8_t kessen_jin_sentaku = -1;
