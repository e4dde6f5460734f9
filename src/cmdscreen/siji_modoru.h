// The No button of the bottom-right pair while a command dialog is open.
#pragma once

// Follows the left button over No: a press or drag onto No lights it (button code 101), a press on
// it also asks for the click sound, and anywhere else the code is none; a release on No after it
// was lit answers 1 (the dialog then steps back), every other call 0.
int Siji_Modoru_Track();
