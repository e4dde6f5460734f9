// The buttons at the bottom right of the main game screen: the end-of-phase button, the two
// answer buttons of the battle prompt and those of the end-of-game screen. The pair stands at x
// 742 to 768 (Yes) and 772 to 798 (No), y 576 to 598, on every screen; the end-of-phase button
// at x 770 to 796.
#pragma once

// The end-of-phase button for a press, a drag and a release alike: the release on it ends the
// phase of the player's house and shows the whole-country map. Only in the player's own turn.
void Gamen_EndButton_Up();
// While a dialog is open: the button code from the pointer over the pair (127 the left button,
// 101 the right one).
void Gamen_EndButton_Hover();
// The battle prompt's two buttons (game states 10 and 11): sally out or choose the defenders,
// or hold the castle.
void Gamen_KakuninButton_Click();
// The end-of-game question's two buttons (game state 105), on a press and every movement.
void Syuuryou_Button_Down();
// The same on a release: Yes plays on, No ends the game.
void Syuuryou_Button_Up();
