// The set-ups of the scene-change codes that have no other home: each sets the scene and states
// of the new screen and loads its pictures.
#pragma once

void Taitoru_Option_Start();    // KIRIKAE_TAITORU_OPTION: the options screen
void Game_Start_Enter();        // KIRIKAE_GAME_START: the first screen of a new game
void Yasen_Gazou_Load();        // KIRIKAE_YASEN, KIRIKAE_YASEN2: the field battle
void Game_Scene_Return();       // KIRIKAE_GAME_RETURN: back from the save screen
void Koujousen_Scene_Enter();   // KIRIKAE_KOUJOUSEN: the siege
void Koujousen_Scene_Enter2();  // KIRIKAE_KOUJOUSEN2: the siege after a field battle
void Senryaku_Scene_Return();   // KIRIKAE_SENRYAKU_RETURN: back to the strategy phase
void Koujousen_Scene_Resume();  // KIRIKAE_KOUJOUSEN_RESUME: a battle resumed from the strategy phase
void Koujousen_Scene_Enter3();  // KIRIKAE_KOUJOUSEN3: a siege fought without its screen
void Kousin_Scene_Enter();      // KIRIKAE_KOUSIN: the update phase
void Game_BattleAfter_Enter();  // KIRIKAE_BATTLE_AFTER: after a battle
void Movie_Scene_Enter();       // KIRIKAE_MOVIE: the history screen of the ending
void Game_LoadedMap_Enter();    // KIRIKAE_LOADED_MAP: the map after a load
