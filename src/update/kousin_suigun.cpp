#include "update/kousin_suigun.h"

uint8_t Kousin_Suigun_Main() {
    return 1;
}
uint8_t Suigun_Kekka_Disp(uint8_t /*area*/) {
    return 1;
}
