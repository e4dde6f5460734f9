// The soldiers of the generals, brought up to date after a change of posts.
#pragma once

// Recomputes the soldiers and soldier limits of all generals from the castles they hold.
void Busyo_Heisuu_Kousin();
