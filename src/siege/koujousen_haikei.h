// The damaged siege backgrounds: one picture per terrain, side and damage stage.
#pragma once

#include <cstdint>

constexpr int kHaikeiMeiLen = 25;

// The file of the damaged background of stage 1 to 4 for the battle castle's terrain, seen by
// the attackers ("_c") when the player attacks and by the defenders ("_d") when he defends. false
// for stage 0, a stage above 4 or a terrain without pictures.
bool Koujousen_HaikeiMei_Get(uint8_t stage, char (&name)[kHaikeiMeiLen]);
// Loads the damaged background of the stage into work surface 1; stage 0 loads nothing. 1 when
// loaded; 0 otherwise, and a picture that cannot be read leaves the surface as it was and is told
// to the debug hook: the siege goes on.
int Koujousen_Haikei_Load(uint8_t stage);
