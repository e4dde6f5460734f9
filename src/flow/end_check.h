// The end-of-game checks.
#pragma once

// The frame of game state 105 (end of turn).
void Syuuryou_Hantei_Run();
