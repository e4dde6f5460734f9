// The picks of the temporary-unit offer on the battle screen: the members picked to join the
// chosen leader, and the leaders already used.
#pragma once

#include <cstdint>

// 1 when fewer than five members are picked, so one more may be.
int Kassen_RinjiSentaku_Check();
// 1 when any member is picked.
int Kassen_RinjiSentaku_Exists();
// 1 when the general leads none of side 0's temporary units formed so far.
int Kassen_RinjiDaihyou_Check(int16_t general);
