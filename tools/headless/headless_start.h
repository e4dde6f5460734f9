// The driver's --start: a run that goes straight to a new game of a scenario with a house.
#pragma once

#include <string>

enum class HeadlessStart {
    Started,
    NotLoaded,   // the title or the scenario did not load
    Damaged,     // a file of the scenario is damaged: the game named it and went back to the title
    NotInPlay,   // the house is not in play in the scenario
    NotOffered,  // the house choice does not list the house (houses 100 and 101 never are)
};

// Once start-up is done, leaves what the title menu and the house choice leave when a player
// picks scenario `scenario` (1 to 3) and confirms house `house`: the opening ended, the title's
// data loaded, the scenario's new-game loading, the province of the house's main castle chosen
// with its list of houses as the choice makes it, the house's row chosen, and the change to the
// game's first screen requested. Nothing is requested unless Started.
HeadlessStart Headless_Game_Start(int scenario, int house);
// The text of the last message box the game showed (UTF-8), empty when it showed none.
std::string Headless_Last_Message();
// The house's name in the loaded scenario (UTF-8), empty for an id outside the table.
std::string Headless_House_Name(int house);
