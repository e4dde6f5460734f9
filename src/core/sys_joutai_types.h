// The names of the places the system record holds: scenes, game states, the title's sub-screens
// and the sub-states that several subsystems set or test. The values are the stored bytes: saves
// and tables hold them.
#pragma once

#include <cstdint>

// sys_joutai.scene.
enum scene_code : int8_t {
    SCENE_OPENING = 2,  // the opening slides
    SCENE_TAITORU = 3,  // the title menu, save slots, house choice and options
    SCENE_GAME = 4,     // the game: dispatched by the game state
    SCENE_ENDING = 5,   // the history screen or the ending slides
};

// sys_joutai.game_state in the game scene: the phase whose frame handler runs.
enum game_state_code : int8_t {
    GAME_STATE_KOUSIN = 4,            // update phase
    GAME_STATE_NAISEI = 5,            // politics
    GAME_STATE_GAIKOU = 6,            // diplomacy
    GAME_STATE_GUNBI = 7,             // armaments
    GAME_STATE_SENRYAKU = 8,          // strategy
    GAME_STATE_YASEN = 9,             // field battle
    GAME_STATE_KASSEN_SYUTUJIN = 10,  // battles from the sortie list
    GAME_STATE_KASSEN_GUNSLOT = 11,   // battles from the army slots
    GAME_STATE_KOUJOUSEN = 12,        // siege
    GAME_STATE_KESSEN = 15,           // the final great battle's set-up
    GAME_STATE_SENRYAKU_GO = 20,      // after the strategy phase
    GAME_STATE_SYUURYOU = 105,        // end of the turn
};
// The last state of the command phases; the music and the transitions treat the states up to it
// alike.
constexpr int8_t GAME_STATE_PHASE_LAST = GAME_STATE_SENRYAKU;

// The same byte in the title scene: the sub-screen.
enum taitoru_gamen_code : int8_t {
    TAITORU_MENU = 0,
    TAITORU_SLOT = 1,     // the save slots
    TAITORU_NEWGAME = 2,  // the house choice
    TAITORU_OPTION = 3,
};

// The same byte in the opening: 1 the slides; 0, the opening movie, is entered by no path.
enum opening_state_code : int8_t {
    OPENING_DOUGA = 0,
    OPENING_SLIDE = 1,
};

// sys_joutai.sub_state, the step of the current state's machine, where several subsystems meet.
enum sub_state_code : int8_t {
    SUB_TAITORU = 2,              // the title screens (menu, house choice, options)
    SUB_SLOT_LOAD = 5,            // the save-slot screen loading
    SUB_SLOT_SAVE = 6,            // the save-slot screen saving
    SUB_KESSEN_JUNBI = 0,         // final-battle set-up: the silent years
    SUB_KESSEN_SLIDE = 1,         // final-battle set-up: the prologue slides
    SUB_KESSEN_SENTAKU = 2,       // final-battle set-up: the choice of a camp
    SUB_YASEN_KAISI = 21,         // the field battle opens
    SUB_KOUJOUSEN_KAISI = 60,     // '<' the siege opens
    SUB_KOUJOUSEN_YASEN_GO = 67,  // 'C' the siege after a relief battle; the siege ends, outcome judged
    SUB_KOUJOUSEN_JIDOU = 70,     // 'F' a siege run without its screen; the relief army's notice
    SUB_KOUJOUSEN_TURN = 61,      // '=' a new siege turn
    SUB_KOUJOUSEN_SENTAKU = 62,   // '>' the turn's siege action is chosen
    SUB_KOUJOUSEN_KOUDOU = 65,    // 'A' the action runs
    SUB_KOUJOUSEN_TUGI = 66,      // 'B' after the action: next turn, relief army or end
    SUB_KOUJOUSEN_MAE = 68,       // 'D' before the first turn
    SUB_KOUJOUSEN_KYOUSYUU = 69,  // 'E' one more assault, or the end
    SUB_KOUJOUSEN_SAISYUU = 71,   // 'G' the last turn's notice
    SUB_KOUJOUSEN_KEKKA = 72,     // 'H' the outcome, then the end work
    SUB_KOUJOUSEN_TAIKYAKU = 74,  // 'J' the retreat results
    SUB_KOUJOUSEN_KAKUNIN = 76,   // 'L' the player confirms a siege fort or a retreat
    SUB_KOUJOUSEN_KOUSAN = 80,    // 'P' surrender or castle-opening negotiation
    SUB_KOUJOUSEN_NYUUJOU = 86,   // 'V' the units that enter the captured castle are picked
    SUB_KOUJOUSEN_TOUYOU = 87,    // 'W' surrendered generals are recruited
    SUB_KOUJOUSEN_RINJI = 100,    // 'd' the offer of a temporary unit
    SUB_KASSEN_SYUTUJIN = 103,    // the next battle of the army slots is launched
    SUB_KASSEN_HAPPYOU = 104,     // the battle's announcements; the strategy phase resumed
    SUB_SYUURYOU = 105,           // end of the turn
    // The update phase's events keep their picture's state here.
    SUB_EVENT_GAZOU_YOMI = 0,    // the event's picture is still to be loaded
    SUB_EVENT_GAZOU_HYOUJI = 2,  // it is shown
    SUB_EVENT_GAZOU_OWARI = 4,   // the event is over: its highlights are cleared
};

// sys_joutai.meirei_bangou during a siege: the outcome step of sub-states 'C', 'H' and 'J', and
// the temporary-unit steps of sub-state 'd'.
enum koujou_step_code : int8_t {
    KOUJOU_STEP_NASI = 0,
    KOUJOU_STEP_MOTIKOTAE = 82,       // 'R' the castle holds
    KOUJOU_STEP_KAIJOU = 83,          // 'S' the castle opens
    KOUJOU_STEP_RAKUJOU = 84,         // 'T' the castle falls by force, or the siege fort is destroyed
    KOUJOU_STEP_RINJI_HANTEI = 101,   // 'e' whether to offer a temporary unit
    KOUJOU_STEP_RINJI_TEIAN = 102,    // 'f' the offer
    KOUJOU_STEP_RINJI_TAISYOU = 104,  // 'h' its leader is chosen
    KOUJOU_STEP_RINJI_BUTAI = 105,    // 'i' its members are chosen
};

// sys_joutai.strategy_resume.
enum strategy_resume_code : int8_t {
    SENRYAKU_SAIKAI_NASI = 0,
    SENRYAKU_SAIKAI_KAKUNIN = 99,   // set by the main screen's confirm buttons
    SENRYAKU_SAIKAI_KIRIKAE = 100,  // the strategy phase resumed by a screen change
};

// sys_joutai.battle_source: where the battles being launched come from.
enum battle_source_code : int8_t {
    BATTLE_SOURCE_SYUTUJIN = 0,  // the sortie list (0 or 1)
    BATTLE_SOURCE_GUNSLOT = 2,   // the army slots
};
