// Unwatched-battle functions the shell calls before the battle AI is built.
#include "battle_ai/jidou_kassen.h"
#include "battle_ai/kousin_suigun.h"

void Yasen_Jidou_Main() {}
void Koujousen_Jidou_Main() {}
int Kassen_Butai_Saikeisan() {
    return 0;
}
uint8_t Kousin_Suigun_Main() {
    return 1;
}
