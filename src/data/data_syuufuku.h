// The data repair run: twenty passes in a fixed order that put every contradiction between the
// links of generals, groups, castles and houses back into one agreed form, silently. A mend made by
// one pass is seen by every later pass of the same run; the callers run it twice in a row (at every
// phase switch, at the end of a turn, on save and load) and ignore its result. Some passes are
// also called on their own. Every pass returns 1 when it put something right, else 0.
#pragma once

#include <cstdint>

// Runs the twenty passes; 1 when any of them changed something (the repair flag). The passes are
// declared by the headers of their files: syuufuku_sibou.h (1 to 3), syuufuku_bushog.h (4 to 7),
// syuufuku_tousyu.h (8, 9), syuufuku_kankei.h (10), syuufuku_yoriki.h (11 to 13), syuufuku_siro.h
// (14 to 16) and syuufuku_member.h (17 to 20).
int DataSyuufuku_Jikkou();

// Hands "修復ルーチン<title>" and the count of mends to the debug hook; reached by no path.
void DataSyuufuku_Kaisuu_Show(const char* title, int count);
