// Unwatched-battle functions the shell and the update phase call before the battle AI is built.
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
// The castle held.
uint8_t Koujousen_Jiken_Kaisi(int16_t /*castle*/, int16_t /*general*/) {
    return 0;
}
// No battle fought: undecided.
uint8_t Yasen_Jiken_Kaisi(int8_t /*house*/, jiken_kassen_list /*defenders*/, jiken_kassen_list /*attackers*/,
                          int16_t /*castle_a*/, int16_t /*castle_b*/) {
    return 2;
}
