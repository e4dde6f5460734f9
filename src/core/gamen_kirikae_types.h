// The scene-change codes a screen change is requested with (gamen_kirikae.target_code), named by
// the set-up each one runs. The values are the stored bytes.
#pragma once

#include <cstdint>

enum kirikae_code : int8_t {
    KIRIKAE_NASI = -1,           // none requested
    KIRIKAE_SAVE_LOADGAMEN = 0,  // the load screen
    KIRIKAE_SCENARIO_LOAD = 1,   // a new game (also every code without a set-up of its own)
    KIRIKAE_TAITORU_OPTION = 4,  // the options
    KIRIKAE_TAITORU = 6,         // the title menu (7 and 8 too)
    KIRIKAE_TAITORU2 = 7,
    KIRIKAE_TAITORU3 = 8,
    KIRIKAE_GAME_START = 9,         // the first screen of a new game
    KIRIKAE_YASEN = 10,             // the field battle (99 too)
    KIRIKAE_SAVE_SAVEGAMEN = 11,    // the save screen
    KIRIKAE_SAVE_SLOT_LOAD = 13,    // a saved game is loaded
    KIRIKAE_GAME_RETURN = 14,       // back from the save screen
    KIRIKAE_TITLEPAGE = 15,         // the ending slides
    KIRIKAE_KOUJOUSEN = 16,         // the siege
    KIRIKAE_KOUJOUSEN2 = 17,        // the siege after a relief battle
    KIRIKAE_SENRYAKU_RETURN = 18,   // back to the strategy phase for a relief army
    KIRIKAE_KOUJOUSEN_RESUME = 19,  // a battle resumed from the strategy phase
    KIRIKAE_KOUJOUSEN3 = 20,        // a siege run without its screen
    KIRIKAE_KOUSIN = 21,            // the update phase
    KIRIKAE_BATTLE_AFTER = 22,      // after a battle
    KIRIKAE_MOVIE = 25,             // the ending's history screen
    KIRIKAE_LOADED_MAP = 81,        // the map after a load; the final battle after its slides
    KIRIKAE_YASEN2 = 99,
};
