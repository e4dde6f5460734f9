#include "battle_rules/kassen_rinji_sentaku.h"

#include "battle_rules/kassen_rinji.h"
#include "core/rinji_hensei.h"

namespace {

int Sentaku_Kazu() {
    int n = 0;
    for (const uint8_t s : rinji_hensei.rinji_sentaku)
        n += s == 1 ? 1 : 0;
    return n;
}

}  // namespace

int Kassen_RinjiSentaku_Check() {
    return Sentaku_Kazu() < kRinjiSentakuMax ? 1 : 0;
}

int Kassen_RinjiSentaku_Exists() {
    return Sentaku_Kazu() > 0 ? 1 : 0;
}

// The leaders already used are those of the candidate rows; one test serves both names.
int Kassen_RinjiDaihyou_Check(int16_t general) {
    return Kassen_RinjiKouho_Check(general);
}
