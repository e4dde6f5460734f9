// The province figures of the command screens' information panel.
#pragma once

// Recomputes the province figures of the player's house when it is the acting house.
int Kuni_Jouhou_Keisan();
