// The name plate of a castle on the province map: the castle under the pointer, or the castle
// the right-hand panel shows.
#pragma once

// Draws the plate and "<name>城" under the castle's mark. While the panel shows no castle, only a
// castle of the current province under the pointer gets one; the panel's castle gets it wherever
// the pointer is, even in another province.
void Siji_SiroLabel_Draw();
