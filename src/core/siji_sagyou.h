// The command work record: the candidate lists of the open command dialog with their counts,
// top rows and chosen rows, the dialog step and the choices made. The player's dialogs, the
// command executors, the computer houses and the battle screens all work in it. Memory only.
// Ids are signed 16-bit unless they are bytes; -1 (255 for bytes) is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct siji_sagyou_rec {
    int8_t province_list[66];         // candidate provinces (also house ids, title classes and titles)
    int16_t castle_list[600];         // candidate castles (also title ids; the history viewer's houses)
    int16_t castle_list2[600];        // a second castle list (castles acted on, marked followers)
    int16_t busyo_list[3000];         // candidate generals (also house or group ids); entry 0 holds
                                      // the scenario chosen on the title menu
    int16_t busyo_list2[3000];        // a second general list; cell 1 doubles as the fief-transfer
                                      // dialog's remove-all flag
    uint8_t province_columns[65][4];  // per province row: figures shown beside it
    uint8_t gyou_sentaku[999];        // row marks of the current list, 1 marked; mark 0 holds the
                                      // number of scenarios offered and the ending dialogues' page
    uint8_t ready_flag;               // 1 when the current choice may be confirmed
    uint8_t test_mode;                // 1 while the availability check builds the unrest province list
    uint8_t reserved_15727[1999];     // spare; keeps the dialog fields below at their places
    int8_t siji_step;                 // the dialog step (the history viewer's mode)
    uint8_t province_top;             // first shown row of the province list
    int16_t castle_top;               // first shown row of the castle list
    int16_t busyo_top;                // first shown row of the general list
    int16_t castle_top2;              // first shown row of the second castle list
    uint16_t cp_cost;                 // CP cost of the current command; executors read its low byte
    int8_t province_count;
    uint8_t padding_17737;
    int16_t castle_count;
    int16_t castle_count2;
    int16_t busyo_kazu;  // general count
    int16_t busyo_kazu2;
    uint8_t chosen_province;  // province row picked on the map or in the province list
    uint8_t padding_17747;
    int16_t chosen_castle;   // chosen row of the castle list
    int16_t chosen_castle2;  // chosen row of the second castle list
    int16_t chosen_row;      // chosen row of the general list (the history viewer's house)
    int16_t chosen_row2;     // chosen row of a second list
    int8_t target_house;     // the target: house (diplomacy), province, or court title
    uint8_t padding_17757;
    int16_t value_word;   // a slider amount (the politics amount), castle or general
    int16_t value_word2;  // a province, castle or general: a plot's target general, whose stipend
                          // floors slider 4; -1 when none
    int16_t target2;      // a second choice: castle, mode or count; a proposal's answer
    int16_t target3;
    uint8_t reserved_17766[10];
    int16_t selection[3][3];  // slots 0 and 1: province and castle (third word spare);
                              // slot 2: a castle in its second word
    uint8_t outcome;          // command-specific outcome (retirement)
    char name_text[20];       // a general's family and given name joined by a space
    uint8_t padding_17815;

    // Cells the record keeps for the dialogs, the title screens and the battle screens.
    int8_t sub_step;              // sub-step of the strategy dialogs
    uint8_t screen_mode;          // mode byte the command screens test; a finished change clears it
    int16_t load_slot;            // slot chosen on the load screen
    int16_t option_selection;     // selection word of the options screen
    int16_t mark_count;           // rows marked in the general lists
    int8_t saved_province;        // strategy: province kept across a step back, -1 none
    uint8_t relation_class;       // relation class of the chosen castle
    int16_t saved_castle;         // strategy: castle kept across a step back, -1 none
    int16_t saved_general;        // strategy: general kept across a step back, -1 none
    int16_t first_pass_province;  // province of the first pass of a two-pass command
    int16_t house_castle_count;   // castles of a chosen house or group
    int16_t house_general_count;  // generals of a chosen house or group
    int16_t attack_castle;        // march set-up: the target castle (army order: first row)
    int16_t rally_castle;         // march set-up: the rally castle (army order: second row)
    int16_t panel_general;        // the general whose set-up panel is open
    uint8_t leader_or_pay;        // march set-up: the leader-or-payment flag
    int8_t unwatched_weather;     // running weather level of a battle fought without its screen
    int16_t sally_count;          // sally candidates, at most 12
    int16_t kouho_cursor;         // list cursor of the candidate-castle screen
    int16_t editor_flag;          // fief change: 1 once the castle lists were entered
    int16_t yasen_sentaku;        // field battle: unit whose command is set up, -1 none
    int16_t nerai_kind;           // field battle: 0 attack, 1 charge, 2 gunfire
    int16_t nerai_mark[13];       // field battle: per side-1 unit, 1 when a candidate target
    int8_t yobi_haiti_mode;       // field battle: 0 a reserve relieves a unit, 1 takes a free row
    uint8_t kousan_syounin;       // siege: 1 when the player accepted a surrender or subordination
    int16_t kougeki_butai;        // siege: attacking unit of the assault bout
    int16_t bougyo_butai;         // siege: defending unit of the assault bout
    int16_t kyousyuu_butai[2];    // siege: the raiding units
};

static_assert(sizeof(siji_sagyou_rec) == 17890);
static_assert(offsetof(siji_sagyou_rec, province_list) == 0);
static_assert(offsetof(siji_sagyou_rec, castle_list) == 66);
static_assert(offsetof(siji_sagyou_rec, castle_list2) == 1266);
static_assert(offsetof(siji_sagyou_rec, busyo_list) == 2466);
static_assert(offsetof(siji_sagyou_rec, busyo_list2) == 8466);
static_assert(offsetof(siji_sagyou_rec, province_columns) == 14466);
static_assert(offsetof(siji_sagyou_rec, gyou_sentaku) == 14726);
static_assert(offsetof(siji_sagyou_rec, ready_flag) == 15725);
static_assert(offsetof(siji_sagyou_rec, test_mode) == 15726);
static_assert(offsetof(siji_sagyou_rec, siji_step) == 17726);
static_assert(offsetof(siji_sagyou_rec, province_top) == 17727);
static_assert(offsetof(siji_sagyou_rec, castle_top) == 17728);
static_assert(offsetof(siji_sagyou_rec, busyo_top) == 17730);
static_assert(offsetof(siji_sagyou_rec, castle_top2) == 17732);
static_assert(offsetof(siji_sagyou_rec, cp_cost) == 17734);
static_assert(offsetof(siji_sagyou_rec, province_count) == 17736);
static_assert(offsetof(siji_sagyou_rec, castle_count) == 17738);
static_assert(offsetof(siji_sagyou_rec, castle_count2) == 17740);
static_assert(offsetof(siji_sagyou_rec, busyo_kazu) == 17742);
static_assert(offsetof(siji_sagyou_rec, busyo_kazu2) == 17744);
static_assert(offsetof(siji_sagyou_rec, chosen_province) == 17746);
static_assert(offsetof(siji_sagyou_rec, chosen_castle) == 17748);
static_assert(offsetof(siji_sagyou_rec, chosen_castle2) == 17750);
static_assert(offsetof(siji_sagyou_rec, chosen_row) == 17752);
static_assert(offsetof(siji_sagyou_rec, chosen_row2) == 17754);
static_assert(offsetof(siji_sagyou_rec, target_house) == 17756);
static_assert(offsetof(siji_sagyou_rec, value_word) == 17758);
static_assert(offsetof(siji_sagyou_rec, value_word2) == 17760);
static_assert(offsetof(siji_sagyou_rec, target2) == 17762);
static_assert(offsetof(siji_sagyou_rec, target3) == 17764);
static_assert(offsetof(siji_sagyou_rec, selection) == 17776);
static_assert(offsetof(siji_sagyou_rec, selection[1][0]) == 17782);
static_assert(offsetof(siji_sagyou_rec, outcome) == 17794);
static_assert(offsetof(siji_sagyou_rec, name_text) == 17795);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_sagyou_rec::province_list)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_sagyou_rec::castle_list)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_sagyou_rec::castle_list2)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_sagyou_rec::busyo_list)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(siji_sagyou_rec::busyo_list2)>>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::target_house)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::value_word2)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::saved_province)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::saved_castle)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::saved_general)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::attack_castle)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::rally_castle)>);
static_assert(std::is_signed_v<decltype(siji_sagyou_rec::panel_general)>);
static_assert(
    std::is_signed_v<std::remove_extent_t<std::remove_extent_t<decltype(siji_sagyou_rec::selection)>>>);

// The command work record; written by the command dialogs, the executors and the computer houses.
extern siji_sagyou_rec siji_sagyou;
