// Picks on the armaments candidate lists: a province, a castle or a general by the list row under
// the pointer (eight rows 16 pixels apart from y 118), and the confirm button. Each pick, once the
// button is released, builds the next list of the command and moves its dialog on. These take one
// coordinate; the armaments dialog's own step handler and Yes button, without arguments, are other
// operations.
#pragma once

#include <cstdint>

// The row (0 to 7) whose band holds y, -1 none.
int Kouho_Gyou_Get(int y);
// The button code the confirm button leaves in the pressed-button byte.
constexpr int8_t KOUHO_KETTEI_BUTTON = 100;

void Gunbi_KuniList_Click(int16_t y);
void Gunbi_SiroList_Click(int16_t y);
void Gunbi_BusyoList_Click(int16_t y);
// The confirm button over x 700 to 764: pressed while the button is held, run on the release.
void Gunbi_Kettei_Click(int16_t x);

// ---- The amounts ----

// Sets the maximum of 城の普請 to the first of 3, 2 and 1 stages the house can pay at the castle
// (Gunbi_SiroKouji_Check), 0 when it can pay none.
void Gunbi_FusinDankai_Set(int16_t castle, int16_t general);
// Lowers the amount maximum of a ship command to the castle's free dock room for its kind.
void Gunbi_FuneSuuryou_Clamp(int16_t castle);
