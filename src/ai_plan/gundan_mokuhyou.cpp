/*
 * Answers 1 for every house and castle, the house's own castles included.
 */
#include "ai_plan/gundan_mokuhyou.h"

int Sikou_Siro_Mokuhyou_Kanou(int8_t /*house*/, int16_t /*castle*/) {
    return 1;
}
