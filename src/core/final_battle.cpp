// The records of the final great battle.
#include "core/final_battle.h"

int8_t kessen_jin_sentaku = -1;
uint8_t tougun_daimyou = 255;
kessen_settei_rec kessen_settei;
int16_t kessen_siro_keikaku[SIRO_MAX];

// Assigning a value-initialised record first zeroes every field, unused55 included. The none
// markers are then set: 255 for both houses and -1 for the head and the shown house.
void Kessen_Settei_StartValues_Set() {
    kessen_settei = kessen_settei_rec{};
    kessen_settei.house_x = 255;
    kessen_settei.house_y = 255;
    kessen_settei.head_x = -1;
    kessen_settei.shown_house = -1;
    kessen_settei.step_done = 1;
}
