// 転封's screens: the province list of step 5 and the editor of step 12, where the castles that may
// still be moved (the upper list) and the new fief (the lower list) trade castles, the new
// residence is chosen among the new fief, and Yes confirms. The editor's seven flags live in the
// first words of the second general list, which 転封 has no other use for, so that clearing its
// first 12 words clears them.
#pragma once

#include <cstdint>

enum tenpu_flag : uint8_t {
    TENPU_FLAG_KUNI = 0,     // the province button is live
    TENPU_FLAG_ZENBU = 1,    // every row of the new fief marked by the all button (the remove-all
                             // flag the fief-transfer list reads)
    TENPU_FLAG_KETTEI = 2,   // the transfer may be confirmed
    TENPU_FLAG_HENSYUU = 3,  // the editor was entered
    TENPU_FLAG_LOCK = 4,     // the residence notice stands; the editor takes no click
    TENPU_FLAG_UMARI = 5,    // the new fief is not empty
    TENPU_FLAG_GYOU = 6,     // a row of either list is chosen
};
constexpr int TENPU_FLAG_WORDS = 12;
int16_t& Tenpu_Flag(tenpu_flag flag);

// After the general: his fief, then the editor (one province) or the province list.
void Naisei_Tenpu_Start();
// Step 5: a province row opens the editor on it; No steps back.
void Naisei_TenpuKuni_Click();
// Step 12: the two lists and the four buttons, Yes and No.
void Naisei_Tenpu_Click();
// The scroll calls of steps 5 and 12 (the upper list kind 15, the lower kind 16) and the wheel
// target they leave.
void Naisei_TenpuScroll_Calls();
// The scroll bars of the two lists for their counts (the province list's at step 5).
void Naisei_TenpuThumb_Set();

// Whether the general's current residence, the new residence, or either of them lies in the new
// fief.
bool Naisei_TenpuKyojou_Check();
bool Naisei_TenpuSinKyojou_Check();
bool Naisei_TenpuKyojouDotira_Check();
// Whether the castle is the current or the new residence.
bool Naisei_TenpuKyojou_Is(int16_t castle);
