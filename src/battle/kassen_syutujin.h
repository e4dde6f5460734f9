// The launch of a battle the player watches (game states 10 and 11).
#pragma once

void Kassen_Syutujin_Run();
