// The era change and the arrival of firearms, decided by update step 10 (sub-steps 0 and 6); the
// start-of-game fast-forward runs the era change silently.
#pragma once

#include <cstdint>

// The first era row from the current one on that begins exactly at this year and turn becomes
// the era, in its first year; true when one did.
bool Koyomi_Gengou_Hantei();
// The same, for callers that need no answer.
void Koyomi_Gengou_Kousin();

// From 1540 to 1544, until they have come: firearms arrive with a chance of 5 % a turn, and
// certainly on the last turn of 1544. The arrival province into `province` (-1 when no castle of
// the southern ports could take them); true when they arrived.
bool Teppou_Denrai_Hantei(int8_t* province);
// The gunsmiths: one port castle of provinces 60, 63 and 64, drawn by the weight of its port,
// makes guns; every other castle of the region makes none yet. The chosen castle's province, or
// -1 when none has a port.
int8_t Teppou_Denrai_Exec();

constexpr uint16_t TEPPOU_FIRST_YEAR = 1540;
constexpr uint16_t TEPPOU_LAST_YEAR = 1544;
