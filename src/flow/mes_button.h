// The buttons of the event message windows: the Yes/No pair at the bottom right, the three-button
// window, the answer state's reset, and the press, slide and release of their buttons.
#pragma once

#include <cstdint>

// Puts the answer state at rest before a question: every field but the dialog kind at 0, the
// pointed and chosen items at -1, the pressed looks of Yes, No and the two choice buttons and the
// first list's arrows and drag cleared.
void Mes_Window_Reset();
// Every frame while a Yes/No question is up: raises kakunin_flag, draws the pressed Yes or No;
// whether the question is answered.
bool Mes_YesNoButton_Draw();
// Every frame while the three-button window is up: its frame and buttons, pressed or not; form 2
// shows a blank in the second button's place. Whether it is answered.
bool Mes_Button4_Draw(int form);

// The Yes/No pair: the press (nothing while the buttons are locked), the slide of a held button
// off and onto its place, and the release, which answers by the pressed marks alone.
void Mes_YesNo_Hit(int16_t x, int16_t y);
void Mes_YesNo_Slide(int16_t x, int16_t y);
uint8_t Mes_YesNo_Kettei();
// The three-button window: the same with three buttons, of which the lock holds only the second.
void Mes_Button2_Hit(int16_t x, int16_t y);
void Mes_Button2_Move(int16_t x, int16_t y);
uint8_t Mes_Button2_Kettei();

// A held button followed by the pointer: off its place (on false) it loses its pressed look and
// is marked as slid off; back on its place it is pressed again. Nothing for a button neither
// pressed nor slid off.
void Mes_Button_Slide(uint8_t& mark, uint8_t& slid, bool on);
