#include "battle_rules/kassen_rinji_sentaku.h"

int Kassen_RinjiSentaku_Check() {
    return 1;
}
int Kassen_RinjiSentaku_Exists() {
    return 0;
}
int Kassen_RinjiDaihyou_Check(int16_t) {
    return 1;
}
