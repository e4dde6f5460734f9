// The classes of the court titles (官職) and the lengths of their lists.
#pragma once

#include <cstdint>

// kansyoku_kaikyuu: titles 0 to 18 are high titles; 19 to 95 fall into the eight grantable
// classes 11 (highest) to 18 (lowest).
constexpr uint8_t KAIKYUU_JOUI = 11;
constexpr uint8_t KAIKYUU_KAI = 18;
constexpr uint8_t KAIKYUU_NONE = 255;
constexpr int KAIKYUU_COUNT = KAIKYUU_KAI + 1;      // classes 0..18
constexpr int KAIKYUU_KAKAKU_MAX = 19;              // the price table, indexed by class
constexpr int KANSYOKU_LIST_LEN = 100;              // the title list of a class
constexpr int KANSYOKU_KAIKYUU_LIST_LEN = 18;       // the class list of a general
constexpr int32_t KANSYOKU_SIKOU_MONEY_MIN = 1000;  // a computer house buys only from this money on
