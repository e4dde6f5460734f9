// The rank a house deserves by its kokudaka and standing, and what a change of rank brings.
#pragma once

#include <cstdint>

// Kokudaka (in units of 10,000 koku) each rank asks for.
constexpr uint32_t KAKU_TENKABITO_KOKU = 1000;
constexpr uint32_t KAKU_HASYA_KOKU = 500;
constexpr uint32_t KAKU_SENGOKU_KOKU = 100;
constexpr uint32_t KAKU_SYUGO_KOKU = 50;
constexpr uint32_t KAKU_SYUGODAI_KOKU = 30;
constexpr uint32_t KAKU_KOKUJIN_KOKU = 10;
// The province a realm-wide ruler must rule.
constexpr int8_t KAKU_SYUTO_KUNI = 30;
// Kept on purpose: a rank up to this one, once reached, is never lost; only the two ranks of the
// strongest house (5 and 6) fall when it no longer is.
constexpr uint8_t KAKU_HOJI_MAX = 4;

// The rank 0 to 6 the house deserves: 6 for the strongest house with 1,000 (x 10,000 koku) that
// rules the capital's province, 5 for the strongest with 500; below that the rank held (up to 4)
// or the kokudaka, a ruled province or two castles, whichever gives more.
uint8_t Daimyouk_Kaku_Keisan(int8_t house);

// One step of a rank change (d above 0 a rise, below 0 a fall), before the rank moves: standing,
// goodwill both ways toward every other house and the groups' goodwill toward it, and on a rise
// the captains' stipends (by the rank held) and loyalty targets.
void Daimyouk_KakuHendou_Kouka(int8_t house, int d);

// Every house in play moves to the rank it deserves, one step at a time, each step with its
// effects.
void Daimyouk_Kaku_Kousin();
