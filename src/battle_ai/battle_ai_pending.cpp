// Unwatched-battle functions the shell calls before the battle AI is built.
#include "battle_ai/jidou_kassen.h"

void Yasen_Jidou_Main() {}
void Koujousen_Jidou_Main() {}
