// The four ordered sequences and the acts of each partner routine.
#include "ai_phase/sikou_gaikou_junjo.h"
#include "ai_phase/sikou_gaikou_koui.h"

// Each row is a sequence indexed by junjo_id and walked in the listed order; count must equal the
// steps given and stay within JUNJO_STEP_MAX. Row 0 has 13 steps and leaves out both hostile-bloc
// steps. Rows 1 to 3 hold all 15 and differ only in where JUNJO_TEKI1 and JUNJO_TEKI2 fall. Class
// 2 takes both right after the naval clan. Class 1 puts TEKI2 after the pact partners. Class 0
// keeps TEKI2 until just before the court.
const junjo_rec junjo_table[GAIKOU_JUNJO_MAX] = {
    {13,
     {JUNJO_MEISYU, JUNJO_JIIN, JUNJO_BAKUFU_SAKI, JUNJO_SUIGUN, JUNJO_RINSETU, JUNJO_MUKANKEI, JUNJO_DOUMEI,
      JUNJO_HUSEN, JUNJO_KASIN, JUNJO_TOZAMA, JUNJO_BUSHOG, JUNJO_TYOUTEI, JUNJO_BAKUFU_ATO}},
    {15,
     {JUNJO_MEISYU, JUNJO_JIIN, JUNJO_BAKUFU_SAKI, JUNJO_SUIGUN, JUNJO_TEKI1, JUNJO_DOUMEI, JUNJO_KASIN,
      JUNJO_HUSEN, JUNJO_RINSETU, JUNJO_MUKANKEI, JUNJO_TOZAMA, JUNJO_BUSHOG, JUNJO_TEKI2, JUNJO_TYOUTEI,
      JUNJO_BAKUFU_ATO}},
    {15,
     {JUNJO_MEISYU, JUNJO_JIIN, JUNJO_BAKUFU_SAKI, JUNJO_SUIGUN, JUNJO_TEKI1, JUNJO_DOUMEI, JUNJO_KASIN,
      JUNJO_HUSEN, JUNJO_TEKI2, JUNJO_RINSETU, JUNJO_MUKANKEI, JUNJO_TOZAMA, JUNJO_BUSHOG, JUNJO_TYOUTEI,
      JUNJO_BAKUFU_ATO}},
    {15,
     {JUNJO_MEISYU, JUNJO_JIIN, JUNJO_BAKUFU_SAKI, JUNJO_SUIGUN, JUNJO_TEKI1, JUNJO_TEKI2, JUNJO_DOUMEI,
      JUNJO_KASIN, JUNJO_HUSEN, JUNJO_RINSETU, JUNJO_MUKANKEI, JUNJO_TOZAMA, JUNJO_BUSHOG, JUNJO_TYOUTEI,
      JUNJO_BAKUFU_ATO}},
};

// Rows are indexed by partner routine, as the trailing notes name them, and acts are tried in
// their listed order. Only the subordinate and vassal rows carry a nonzero k, which
// Sikou_Gaikou_Koui passes on to the power-ratio check. For example, KONIN2 toward a subordinate
// with k 5 passes that check only while the house's power is below five times the partner's.
const aite_rec aite_table[GAIKOU_AITE_MAX] = {
    {3, {{KOUI_DOKURITU, 0}, {KOUI_KONIN, 0}, {KOUI_SISYA, 0}}},  // overlord
    {4, {{KOUI_JIIN_WAGI, 0}, {KOUI_JIIN_DOUMEI, 0}, {KOUI_JIIN_KONIN, 0}, {KOUI_JIIN_SISYA, 0}}},  // sect
    {3, {{KOUI_HOUIMOU, 0}, {KOUI_SUITAI, 0}, {KOUI_BAKUFU_SISYA, 0}}},  // house 100
    {4, {{KOUI_GOUZOKU_WAGI, 0}, {KOUI_TOZAMAKA, 0}, {KOUI_JINEI_IDOU, 0}, {KOUI_BUSHOG_SISYA, 0}}},  // naval
    {3, {{KOUI_JUUZOKU_YOUKYUU, 0}, {KOUI_HUSEN, 0}, {KOUI_SISYA, 0}}},                    // no pact
    {3, {{KOUI_KONIN, 0}, {KOUI_JUUZOKU_YOUKYUU, 0}, {KOUI_SISYA, 0}}},                    // ally
    {4, {{KOUI_DOUMEI, 0}, {KOUI_KONIN, 0}, {KOUI_JUUZOKU_YOUKYUU, 0}, {KOUI_SISYA, 0}}},  // pact
    {3, {{KOUI_SINJUU_YOUKYUU, 0}, {KOUI_KONIN2, 5}, {KOUI_SISYA2, 10}}},                  // subordinate
    {2, {{KOUI_KONIN2, 3}, {KOUI_SISYA2, 5}}},                                // vassal, lord's line
    {2, {{KOUI_WAGI, 0}, {KOUI_SOUWAGI, 0}}},                                 // hostile bloc
    {2, {{KOUI_FUDAIKA, 0}, {KOUI_TOZAMA_SISYA, 0}}},                         // own outside vassals
    {3, {{KOUI_TOZAMAKA, 0}, {KOUI_JINEI_IDOU, 0}, {KOUI_BUSHOG_SISYA, 0}}},  // near groups
    {2, {{KOUI_TEISEN, 0}, {KOUI_TYOUTEI_SISYA, 0}}},                         // court
};
