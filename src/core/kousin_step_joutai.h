// The update phase's work state that lives across frames, by step: what the deciders recorded for
// the steps to show, and where each step's show stands. Memory only; the registry resets every
// record to the value it holds as the program starts. Written by the steps (update/) and their
// deciders (update_rules/).
#pragma once

#include <cstdint>
#include <new>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/kousin_jiken_joutai.h"
#include "core/kousin_types.h"
#include "core/kuni_types.h"
#include "core/namae_field.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// ---- Step 6, relations and coalitions; step 7, outside vassals and local clans ----

// Step 6, relations and coalitions: what a sub-step keeps between its frames.
struct gaikou_work_rec {
    uint8_t tihou_syuuryou[TAIKOU_SLOT_MAX];  // regions whose coalition sub-step 3 ended
    uint8_t tihou[TAIKOU_SLOT_MAX];           // regions to announce
    uint8_t haou_copy[TAIKOU_SLOT_MAX];       // the hegemons before sub-step 5 decided
    doumei_kuitigai player[DAIMYOUK_MAX];     // the player's conflicts
    uint8_t haki[DAIMYOUK_MAX];               // computer houses that broke with the player
    kankei_henka henka[DAIMYOUK_MAX];         // the pairs of the house being shown
    int house;                                // the house of sub-steps 8 and 10
};
extern gaikou_work_rec gaikou_work;

// A message of a restoration: its type and arguments as Tozama_Mes_Disp takes them.
struct saikou_mes {
    uint8_t type;
    int16_t a, b, c;
};

// Step 7, outside vassals and local clans: what a sub-step keeps between its frames.
struct tozama_work_rec {
    // Sub-step 4: the candidates and the one being restored, its castles, where every general
    // stood before and whether he was stationed there, and the messages of the restoration.
    int16_t saikou[BUSHOG_MAX];
    int saikou_count;
    int saikou_cursor;
    int16_t saikou_group;
    int8_t saikou_jingle;
    bool saikou_jingle_played;
    int16_t saikou_castles[SIRO_LIST_MAX];
    int16_t castle_of[BUSHO_MAX];
    uint8_t stationed[BUSHO_MAX];
    saikou_mes saikou_mes_list[KOUSIN_JIKEN_LIST_MAX];
    gouzoku_kizoku kizoku[BUSHOG_MAX];
    tozama_rihan rihan[BUSHOG_MAX];
    int16_t dokuritu[BUSHOG_MAX];
    busyo_ketsubetu ketsubetu[BUSHOG_MAX];
};
extern tozama_work_rec tozama_work;

// ---- Step 8, weather and disasters ----

// What the deciders recorded for the kind being shown; written by the deciders and by
// Tenkou_Kensuu_Get, read by the step's messages.
struct tenkou_joutai_rec {
    int16_t count;                    // entries the kind shows
    uint8_t kigen[TENKOU_KIGEN_MAX];  // origins of rain, drought and fine weather, or the
                                      // typhoon rows, in the order rolled; 255 after the last
    uint8_t kuni[KUNI_MAX];           // provinces shown for kinds 4 to 7, 255 after the last
    uint8_t yuki[TENKOU_YUKI_MAX];    // regions struck by heavy snow, 255 after the last
    uint8_t housaku[KUNI_MAX];        // 1 for a province struck by the good harvest, else 255
    uint8_t kikin_kaisuu[KUNI_MAX];   // how often the famine pass struck each province
};
extern tenkou_joutai_rec tenkou_joutai;

// The kind being shown.
extern uint8_t tenkou_kind;

// ---- Step 9, incidents ----

// What the last decider touched. Memory only; cleared before each incident is decided.
struct jiken_kekka_rec {
    uint8_t kuni_mark[KUNI_MAX];   // per province: 255 untouched, 1 touched
    uint8_t taikou[DAIMYOUK_MAX];  // the houses whose head became taikou, 255 after the last
    int16_t siro;                  // the castle the incident picked, -1 none
};
extern jiken_kekka_rec jiken_kekka;

// The attacks of the turn's uprisings, castle -1 after the last; written by their deciders.
extern ikki_kougeki_rec ikki_kougeki[IKKI_KOUGEKI_MAX];

// The sword master shown by incident 7: a new one is drawn when the first message of a newly
// decided visit is built.
struct jiken_kensei_rec {
    uint8_t new_pick;  // 1: draw a name at the next first message
    uint8_t group;     // 0, 3 or 6: the names of the year
    uint8_t pick;      // 0..2 within the group
};
extern jiken_kensei_rec jiken_kensei;

// Step 9's show: the incident being shown and, per attack of an uprising, the castle's owner when
// its siege began and the siege's result (255 before the siege).
struct jiken_show_rec {
    uint8_t incident;
    int8_t ikki_owner[IKKI_KOUGEKI_MAX];
    uint8_t ikki_result[IKKI_KOUGEKI_MAX];
};
extern jiken_show_rec jiken_show;

// ---- Step 10, political events ----

// The old names of the renames shown this turn, and the message kinds of the castle rows, by
// entry.
struct seiji_kaimei_rec {
    char old_name[SEIJI_KAIMEI_MAX][KAIMEI_NAME_LEN];
    uint8_t kind[SEIJI_KAIMEI_MAX];
};
extern seiji_kaimei_rec seiji_kaimei;

// The protector being asked and the castle chosen. Memory only.
struct syougunke_joutai_rec {
    int8_t house;      // the house asked, -1 none
    int16_t castle;    // the castle the player grants, -1 none
    uint8_t iten = 0;  // 1 while the question is the move of the shogun's house, 0 its protection
};
extern syougunke_joutai_rec syougunke_joutai;

// The rebellion being shown. Memory only.
struct muhon_joutai_rec {
    int8_t house;                               // the house risen against, -1 none
    int16_t group;                              // the rebel clan
    uint8_t outcome;                            // muhon_kekka, 255 before the battle
    uint8_t ruined;                             // 1 when the beaten house was ruined
    uint8_t fought;                             // 1 when the battle was fought on the screen
    int16_t defenders[JIKEN_KASSEN_BUSYO_MAX];  // commander first, -1 after the last
    int16_t rebels[JIKEN_KASSEN_BUSYO_MAX];     // the clan's leader first
    int16_t castle;                             // the rebels' starting castle
    uint32_t stamp;                             // when the message on show began
};
extern muhon_joutai_rec muhon_joutai;

// The aftermath's working state. Memory only.
struct muhon_haiboku_rec {
    int8_t new_house;                // the rebels' house, -1 none
    uint16_t siro_bunrui[SIRO_MAX];  // muhon_siro_bunrui by castle
};
extern muhon_haiboku_rec muhon_haiboku;

// ---- Step 12, generals' lives ----

// The candidates of the turn, in general order; -1 after the last.
extern sikan_kouho_rec sikan_kouho[BUSHO_MAX];

// The entry the joining message speaks of (general -1 outside an announcement).
extern sikan_kouho_rec sikan_mes_bunmyaku;

// A death being shown: the general, his province, its phase and the successor message's timer.
struct busyo_sibou_rec {
    int16_t general = BUSHO_NONE;
    int8_t kuni = KUNI_NONE;
    uint8_t phase = 0;  // 0 the death, 1 the successor
    uint8_t first = 1;  // the successor message's first call
    uint32_t start_ms = 0;
};

// The player's asking generals and where the questions stand.
struct busyo_inkyo_rec {
    uint8_t asked = 0;   // the player said Yes to holding the general back
    uint32_t raise = 0;  // the raise offered
    bool result = false;
    int8_t kuni = KUNI_NONE;
    char name[NAMAE_TEXT_LEN] = {};  // the general's name before the decision
};

// The discontented of the player's house, and where their messages stand.
struct busyo_fuman_rec {
    int8_t kuni = KUNI_NONE;
};

// Where the sub-step stands between frames.
struct rounin_sikan_rec {
    uint8_t announced = 0;  // the offer's announcement was shown this turn
    uint8_t answer = 0;     // the answer the entry goes on with
    uint8_t gives_up = 0;   // the general gave up the samurai life (the message's mode)
    uint8_t stage = 0;      // the offer's stage
    uint32_t opened_ms = 0;
    int8_t kuni = KUNI_NONE;  // the province marked
};

// Step 12, generals' lives: what its sub-steps keep between their frames.
struct busyo_kousin_rec {
    busyo_sibou_rec sibou;
    busyo_inkyo_rec inkyo;
    busyo_fuman_rec fuman;
    rounin_sikan_rec sikan;
    // The words drawn when their message begins, kept until the next such message.
    int enja_go = 0;
    int tensin_go = 0;
};
extern busyo_kousin_rec busyo_kousin;

// ---- Step 13, the general groups ----

// The former head's name, as the head's decision leaves it; the messages do not show it.
extern char bushog_mae_tousyu[NAME_BUF_LEN];

// ---- Step 14, unrest inside the houses ----

// What the sub-steps keep between frames besides the event state. Memory only.
struct fuon_sinkou_rec {
    // Desertions: 1 where the deserter at the same place of the list took his group with him.
    uint8_t whole_group[BUSHO_MAX];
    nottori_pair nottori[DAIMYOUK_MAX];
    soudou_pair soudou[DAIMYOUK_MAX];
    uint8_t katoku[DAIMYOUK_MAX];

    // Treachery: the house whose plotters are dealt with, and its list.
    int16_t naiou_house;
    int16_t naiou_entry;
    int16_t naiou_count;
    naiou_hakken naiou[BUSHO_MAX];
    uint8_t naiou_shown;     // 1 once the sub-step showed anything (its picture stays)
    uint8_t naiou_stage;     // the prompt's stage, 1 to 3
    uint32_t naiou_open_ms;  // when the prompt opened
    uint8_t naiou_role;
    uint8_t naiou_answer;
    uint8_t naiou_result;
    int8_t naiou_province;  // the province marked, -1 none

    // Overthrows.
    uint8_t gekokujou_houses[DAIMYOUK_MAX];
    int16_t gekokujou_clans[DAIMYOUK_MAX];
    uint8_t announce;       // the announcement shown, 0 or 1
    uint8_t result;         // gekokujou_kekka
    uint16_t after_battle;  // 1 while the outcome of a battle on its screen is to be read
    uint8_t new_house;      // the usurper's new house, 255 none
    uint8_t defended;       // 1 when somebody defends
    uint8_t kekka_junbi;    // 1 until the outcome's message is set up
    uint8_t no_heir;        // 1 when the overthrown house has no heir left
    int8_t gekokujou_province;
    uint32_t mes_start_ms;  // when the player's message began
    int16_t defenders[JIKEN_KASSEN_BUSYO_MAX];
    int16_t attackers[JIKEN_KASSEN_BUSYO_MAX];

    // The court's envoy.
    int16_t tyoutei_house;
    int16_t tyoutei_general;
    int8_t tyoutei_title;

    // Restorations.
    uint8_t saikou_houses[DAIMYOUK_MAX];
    int16_t saikou_castles[SIRO_MAX];
    int16_t saikou_castle_of[BUSHO_MAX];
    uint8_t saikou_stationed[BUSHO_MAX];
    uint8_t saikou_stage;   // 1 the house, 2 its castles, 3 the generals displaced
    int16_t saikou_item;    // the castle or general shown
    uint8_t jingle_played;  // 1 once the sub-step's jingle played (castle building, restorations)
    int8_t saikou_province;
};
extern fuon_sinkou_rec fuon_sinkou;

// ---- Step 15, the houses ----

// The player's rank when the rank sub-step began.
extern uint8_t daimyouk_kaku_mae;

// The player's requests, parallel to the event list of the step.
extern kyuujutu_youkyuu kyuujutu_youkyuu_list[KOUSIN_JIKEN_LIST_MAX];

// Puts a record back to its start value (its type's member initialisers), in place.
template <typename T>
void Kousin_Joutai_Start(T& rec) {
    ::new (static_cast<void*>(&rec)) T{};
}
