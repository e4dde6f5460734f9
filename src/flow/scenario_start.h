// The title scene's start and a new game's loading.
#pragma once

// The title scene's start: scene and state, the title pictures, then the file work of
// Title_Scene_Data_Load. 1 when the title menu is ready, else 0.
int Title_Scene_Start();
// The file work of the title scene's start (no pictures): history files, pack check, comment
// texts. Shows the message of a failure and returns 0; else 1.
int Title_Scene_Data_Load();
// A new game's loading (scene-change code 1): the house-choice pictures, then
// Scenario_NewGame_Load. A damaged scenario, once named to the player, leads back to the title
// menu (Title_Scene_Start). 1, or 0 when a picture failed.
int Scenario_Data_Load();
// The table work of a new game's loading (no pictures): clears and reads the chosen scenario,
// the shown kokudaka, the random houses and the resets of the new-game screen. 1, or 0 when a file
// of the scenario is damaged: it has been named to the player and the tables are cleared.
int Scenario_NewGame_Load();
