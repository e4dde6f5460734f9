// The driver's --start: a run that goes straight to a new game of a scenario with a house.
#pragma once

// Once start-up is done, leaves what the title menu and the house choice leave when a player
// picks scenario `scenario` (1 to 3) and confirms house `house`: the opening ended, the title's
// data loaded, the scenario's new-game loading, the house as the only one offered with its main
// castle's province chosen, and the change to the game's first screen requested. False (nothing
// requested) when the house is not in play in the scenario.
bool Headless_Game_Start(int scenario, int house);
