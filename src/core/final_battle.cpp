// The records of the final great battle.
#include "core/final_battle.h"

int8_t kessen_jin_sentaku = -1;
uint8_t tougun_daimyou = 255;
