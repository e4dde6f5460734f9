// The shared rules of the relations between houses: the drift after a refused proposal, the answer
// rules of a proposal, and the tests of friendship and closeness. The relation cells themselves are
// daimyouk_kankei (core/daimyouk_types.h).
#pragma once

#include <cstdint>

// The drift after a refused proposal: the relation value of both cells of a and b falls to 80 to
// 99 percent (one draw), and both act counters rise by 10.
void Gaikou_Kankei_Hendou(int8_t a, int8_t b);
// The same drift after a refused general peace, between b and every military ally of a, then of
// b, then a, one draw each.
void Gaikou_Doumei_Kankei_Hendou(int8_t a, int8_t b);

// The answer rules of a proposal by house a to house b.
enum kaitou_rule : int {
    KAITOU_KYOHI = 0,   // refuse
    KAITOU_JUDAKU = 1,  // accept
    KAITOU_KATI = 2,    // by the castle values (one draw; none when a holds no value)
    KAITOU_HOBO = 3,    // accept but for a draw below 5 in 100
};
// 1 accept, 0 refuse; any other rule refuses.
int Gaikou_Kaitou_Kakuritu(int rule, int8_t a, int8_t b);

// 1 when the kind of a toward b is 2 to 7 (a pact, an alliance or a ranked tie).
int Gaikou_YuukouKankei_Check(int8_t a, int8_t b);
// 1 when a counts b as close: an ally of the temple sect, a house of a friendly kind, or a house
// without a treaty liked more than 50 beyond the act counter and of like strength.
int Gaikou_Sinmitu_Hantei(int8_t a, int8_t b);
