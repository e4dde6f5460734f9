// Game-flow functions the shell calls before the game flow is built.
#include "core/final_battle.h"
#include "flow/end_check.h"
#include "flow/history_screen.h"
#include "flow/kessen_junbi.h"
#include "flow/turn_loop.h"

void Ayumi_Gamen() {}
int Ayumi_Turn_Kiroku() {
    return 1;
}
void Syuuryou_Hantei_Run() {}
int Kessen_Junbi_Run() {
    return 0;
}
void Daimyou_Gaiyou_Disp() {}

void Ayumi_LButtonDown(int16_t /*x*/, int16_t /*y*/) {}
void Ayumi_LButtonUp(int16_t /*x*/, int16_t /*y*/) {}
void Ayumi_MouseMove(int16_t /*x*/, int16_t /*y*/) {}
