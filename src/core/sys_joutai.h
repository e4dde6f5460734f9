// The system record: where the program is (scene, game state, sub-state, dialog step), whose
// house the player plays and which house acts, and which battle is being launched. Saved whole
// with a game; a load keeps the running program's handles and fonts (bytes 0 to 43).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/sys_joutai_types.h"

// Every record of the game is laid out little-endian, exactly as its file holds it.
static_assert(std::endian::native == std::endian::little, "the game's records are little-endian");

struct sys_joutai_rec {
    int32_t active;           // 1 while the application is active
    uint32_t device_context;  // handle id of the drawing context while text is drawn
    uint32_t window;          // handle id of the main window
    uint32_t instance;        // handle id of the program instance
    int32_t show_mode;        // the show mode the program was started with
    uint32_t font[6];         // handle ids of the six interface fonts
    int8_t news_pause;        // 1 after a battle was shown: update messages wait 2000 ms
    int8_t budget_drawn;      // 1 once the planning drew its random base budget
    int8_t scene;             // scene_code
    int8_t game_state;        // game_state_code; in the title scene taitoru_gamen_code
    int8_t sub_state;         // the step of the current state's machine
    int8_t meirei_bangou;     // dialog step / prompt number of the chosen command; ending kind
    int8_t battle_step;       // inner step of the field-battle machine
    int8_t return_scene;      // return point of the save screen; set-up percent of the final battle
    int8_t return_state;
    int8_t return_sub_state;
    int8_t return_step;
    int8_t strategy_resume;     // strategy_resume_code
    int8_t strategy_state;      // state saved with the resume mark
    int8_t strategy_sub_state;  // sub-state saved with the resume mark
    int8_t strategy_step;       // step saved with the resume mark
    int8_t start_province;      // the map's province when the game started; not read
    int8_t player_house;        // the house the player plays, -1 before a game
    int8_t reserved_61;
    int16_t reserved_62;    // -1 when the tables are cleared; not read
    int16_t start_general;  // the player's head general at the start; not read
    int8_t acting_house;    // the house whose turn it is, -1 when every house has acted
    int8_t partner_house;   // proposing house in diplomacy, launching house in battles
    int16_t sortie_entry;   // sortie-list entry launched in game state 10, -1 none
    int16_t reserved_70;
    int8_t reserved_72;       // read by the house-turn loop, never set
    int8_t turn_hold;         // 1 while the acting house's turn must not end
    int8_t computer_turn;     // 1 while a computer house acts
    int8_t player_army_slot;  // the player's army slot in the battle, -1 none
    int16_t slot_cursor;      // army slot or sortie record being launched, -1 none
    int8_t reserved_78;
    int8_t battle_source;      // battle_source_code: the army slots, or 0 or 1 the sortie list
    int16_t sortie_count1;     // sortie records of the first kind
    int16_t sortie_count2;     // sortie records of the second kind
    int8_t scenario_no;        // the chosen scenario, 1 to 5
    uint8_t castle_renames;    // castle-rename records loaded (up to 200)
    uint8_t general_renames;   // general-rename records loaded (up to 100)
    int8_t final_battle_mode;  // 1 when the realm is to split into East and West
    int8_t opposing_house;     // the other camp's house in the final battle, -1 none
    int8_t second_strategy;    // 1 during the second strategy phase of a turn
    int16_t reserved_90;
};

static_assert(sizeof(sys_joutai_rec) == 92);
static_assert(std::is_standard_layout_v<sys_joutai_rec> && std::is_trivially_copyable_v<sys_joutai_rec>);
static_assert(offsetof(sys_joutai_rec, active) == 0);
static_assert(offsetof(sys_joutai_rec, device_context) == 4);
static_assert(offsetof(sys_joutai_rec, window) == 8);
static_assert(offsetof(sys_joutai_rec, instance) == 12);
static_assert(offsetof(sys_joutai_rec, show_mode) == 16);
static_assert(offsetof(sys_joutai_rec, font) == 20);
static_assert(offsetof(sys_joutai_rec, news_pause) == 44);
static_assert(offsetof(sys_joutai_rec, budget_drawn) == 45);
static_assert(offsetof(sys_joutai_rec, scene) == 46);
static_assert(offsetof(sys_joutai_rec, game_state) == 47);
static_assert(offsetof(sys_joutai_rec, sub_state) == 48);
static_assert(offsetof(sys_joutai_rec, meirei_bangou) == 49);
static_assert(offsetof(sys_joutai_rec, battle_step) == 50);
static_assert(offsetof(sys_joutai_rec, return_scene) == 51);
static_assert(offsetof(sys_joutai_rec, return_state) == 52);
static_assert(offsetof(sys_joutai_rec, return_sub_state) == 53);
static_assert(offsetof(sys_joutai_rec, return_step) == 54);
static_assert(offsetof(sys_joutai_rec, strategy_resume) == 55);
static_assert(offsetof(sys_joutai_rec, strategy_state) == 56);
static_assert(offsetof(sys_joutai_rec, strategy_sub_state) == 57);
static_assert(offsetof(sys_joutai_rec, strategy_step) == 58);
static_assert(offsetof(sys_joutai_rec, start_province) == 59);
static_assert(offsetof(sys_joutai_rec, player_house) == 60);
static_assert(offsetof(sys_joutai_rec, reserved_61) == 61);
static_assert(offsetof(sys_joutai_rec, reserved_62) == 62);
static_assert(offsetof(sys_joutai_rec, start_general) == 64);
static_assert(offsetof(sys_joutai_rec, acting_house) == 66);
static_assert(offsetof(sys_joutai_rec, partner_house) == 67);
static_assert(offsetof(sys_joutai_rec, sortie_entry) == 68);
static_assert(offsetof(sys_joutai_rec, reserved_70) == 70);
static_assert(offsetof(sys_joutai_rec, reserved_72) == 72);
static_assert(offsetof(sys_joutai_rec, turn_hold) == 73);
static_assert(offsetof(sys_joutai_rec, computer_turn) == 74);
static_assert(offsetof(sys_joutai_rec, player_army_slot) == 75);
static_assert(offsetof(sys_joutai_rec, slot_cursor) == 76);
static_assert(offsetof(sys_joutai_rec, reserved_78) == 78);
static_assert(offsetof(sys_joutai_rec, battle_source) == 79);
static_assert(offsetof(sys_joutai_rec, sortie_count1) == 80);
static_assert(offsetof(sys_joutai_rec, sortie_count2) == 82);
static_assert(offsetof(sys_joutai_rec, scenario_no) == 84);
static_assert(offsetof(sys_joutai_rec, castle_renames) == 85);
static_assert(offsetof(sys_joutai_rec, general_renames) == 86);
static_assert(offsetof(sys_joutai_rec, final_battle_mode) == 87);
static_assert(offsetof(sys_joutai_rec, opposing_house) == 88);
static_assert(offsetof(sys_joutai_rec, second_strategy) == 89);
static_assert(offsetof(sys_joutai_rec, reserved_90) == 90);
// House, general and slot ids are signed: -1 is none.
static_assert(std::is_signed_v<decltype(sys_joutai_rec::player_house)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::acting_house)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::partner_house)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::opposing_house)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::start_general)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::start_province)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::sortie_entry)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::player_army_slot)>);
static_assert(std::is_signed_v<decltype(sys_joutai_rec::slot_cursor)>);

// Bytes 0 to 43 (handles and fonts) belong to the running program; a load keeps them.
constexpr size_t kSysJoutaiProgramBytes = offsetof(sys_joutai_rec, news_pause);

// The system record; written by the shell, the screen transitions, the turn loop and the battles.
extern sys_joutai_rec sys_joutai;

// 1 lets every house, the player's included, be played by the computer; only the developer keys
// set it, so it stays 0.
extern uint8_t auto_mode_flag;
// The house that was the player's when the all-computer mode was switched on, 255 none; set with
// the flag by the developer keys only. The house-information trace lists its generals.
extern uint8_t auto_mode_house;
