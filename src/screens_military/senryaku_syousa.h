// What the request, answer and army order screens share beyond the strategy dialogs' pieces: the
// drag test, the click sound, the Yes button's press and release, and the general list's scroll
// bar.
#pragma once

namespace syousa {

// True while a move with the button held is dispatched.
bool Drag();
// Asks the window for the click sound.
void Oto();
// The top y of shown row i of a 28-row list.
int Gyou_Y(int i);
// The Yes button: the press on it records it as the pressed button, shows it pressed and asks for
// the click sound; true on the release on it after that press (the pressed marks cleared).
bool Hai_Release();
// The general list's scroll bar (list kind 0): a pending wheel turn, the thumb and the arrows.
void Busyo_Scroll_Bar();

}  // namespace syousa
