// The records of the final great battle: the camps the set-up and the summary choose.
#pragma once

#include <cstdint>

// The camp the player chose on the final-battle summary: 4 East, 5 West, -1 none yet. Written by
// the final-battle summary, read by the set-up.
extern int8_t kessen_jin_sentaku;

// The East-camp house the ending texts compare with the player's house; 255 none (nothing sets
// it, so the ending always names the West camp). Reset by the start-up, read by the ending set-up;
// saved with a game, and a load keeps the saved value.
extern uint8_t tougun_daimyou;
