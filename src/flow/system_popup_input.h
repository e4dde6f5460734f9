// The Yes and No of the system pop-up (load, save, back to the title, quit, sound, battle
// animations), which the system menu opens with its question on the prompt line.
#pragma once

// On a release over the pair: Yes carries out the chosen entry and closes the pop-up and the
// menus, No only closes it.
void System_Popup_Hit();
// The pressed look of Yes (100) or No (101) under the pointer while the button is held.
void System_Popup_Click();
// Carries out a settings entry: 1 switches the sound off (the music stops) or on (the current
// screen's music starts again), 2 flips the battle-animation skip flag.
void System_Sound_Toggle();
