// Step 12, the generals' lives: deaths by illness or old age, sudden deaths, illness, retirement,
// masterless generals seeking service, loyalty and discontent, each a sub-step that decides for
// every general and shows the player his share; growth, grades, new generals, stipends and troops
// follow as silent passes. The final-battle set-up runs several deciders on their own, silently.
#pragma once

#include <cstdint>

#include "update/kousin_jiken.h"
#include "update_rules/busyo_sibou.h"

// Step 12, once a frame: 1 once sub-step 5 and the passes after it are done (the step then starts
// over at sub-step 0).
uint8_t Kousin_Busyo_Main();

// The sub-steps, each once a frame while it is the current one: 1 when finished.
uint8_t Kousin_Busyo_Byousi_Run();
uint8_t Kousin_Busyo_Kyuusi_Run();
uint8_t Kousin_Busyo_Byouki_Run();
uint8_t Kousin_Busyo_Inkyo_Run();
uint8_t Kousin_Busyo_Sikan_Run();
uint8_t Kousin_Busyo_Fuman_Run();

// The grades shown of every general not dead, refreshed: the four abilities with one 70 % chance,
// then the loyalty with another.
void Busyo_Rank_Saihyouka();
// The loyalty grade from the loyalty (drawn at random for a young general); never hidden.
void Busyo_TyuuseiRank_Hyouka(int16_t general);

// The message types of the step's message function.
enum busyo_mes_syurui : int {
    BUSYO_MES_INKYO = 0,   // retirement (kind: the answer; mode: a relative took over)
    BUSYO_MES_SIKAN = 1,   // service (kind: joined 1 or turned away 2; mode: gave up the samurai life)
    BUSYO_MES_BYOUSI = 2,  // death by illness (mode 1 the death, else the successor)
    BUSYO_MES_KYUUSI = 3,  // sudden death (mode 1 the death, else the successor)
    BUSYO_MES_BYOUKI = 4,  // illness
    BUSYO_MES_FUMAN = 5,   // discontent
};
// Shows one message of the step, drawn from its type, kind and mode, for the general; `text` is the
// name of the general who retired. 1 once it has been shown long enough (2000 ms while the
// message-wait flag is set, at once while it is clear). General or mode -1: reported, shown as
// done at once.
uint8_t Busyo_Mes_Disp(int type, int kind, uint8_t first, int16_t general, int mode, const char* text);

// The kinship words of the successor messages and the callings of a general who gives up the
// samurai life, drawn when their message begins.
constexpr int BUSYO_ENJA_KAZU = 4;
constexpr int BUSYO_TENSIN_KAZU = 20;
extern const char* const busyo_enja_go[BUSYO_ENJA_KAZU];
extern const char* const busyo_tensin_go[BUSYO_TENSIN_KAZU];

// A successor's message stays until the message-wait flag is cleared or this time has passed.
constexpr uint32_t BUSYO_KEISYOU_MATI_MS = 10'000;
