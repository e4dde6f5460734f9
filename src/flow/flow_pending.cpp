// Game-flow functions the shell calls before the game flow is built.
#include "flow/kessen_junbi.h"

int Kessen_Junbi_Run() {
    return 0;
}
void Daimyou_Gaiyou_Disp() {}
