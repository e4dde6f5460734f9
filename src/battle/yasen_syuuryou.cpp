#include "battle/yasen_syuuryou.h"

void Yasen_Syuuryou_Run() {}
