// The history screen of the ending: the whole-country map replays the provinces of the player's
// house turn by turn, stops at each turn's large battles to show their panels, and lets the
// player pause, look at the houses that held a province and browse the battles; after the last
// turn it hands over to the ending slides (scene-change code 15).
#pragma once

#include <cstdint>

// The frame of the history screen in the ending scene.
void Ayumi_Gamen();
// The press, release and movement on the history screen, at the pointer's position; nothing
// while the ending scene shows the slides.
void Ayumi_LButtonDown(int16_t x, int16_t y);
void Ayumi_LButtonUp(int16_t x, int16_t y);
void Ayumi_MouseMove(int16_t x, int16_t y);
// The names of the house list, the texts of the battle panel and the title line.
void Ayumi_Map_Draw();
void Ayumi_KassenList_Draw();
void Ayumi_TurnBar_Draw();

// The viewer's modes, kept in the command work record's step byte.
constexpr int8_t AYUMI_MODE_SAISEI = 0;  // playing
constexpr int8_t AYUMI_MODE_LIST = 1;    // the house list of a province is open
constexpr int8_t AYUMI_MODE_KASSEN = 2;  // browsing the battles
// The playback's pace: one turn every 500 ms, 2000 ms while a battle panel shows.
constexpr int AYUMI_TURN_MS = 500;
constexpr int AYUMI_KASSEN_MS = 2000;
