// The shogun's house in the update phase: without a castle it seeks a protector among the strong
// houses, who grants it a castle; a stronger house may take it over, it may leave a protector the
// realm has turned against, and the shogunate may order the realm against its protector. When
// the player's house is asked, the player chooses the castle.
#pragma once

#include <cstdint>

#include "cmdscreen_rules/syougunke_siro.h"
#include "core/kousin_step_joutai.h"
#include "core/query_list_types.h"

// ---- Deciders ----

// The shogun's house is in the game and holds no castle.
bool Syougunke_Siro_Check();
// It has an heir away from it, and some strong house outside the far regions would take it in.
bool SyougunYougo_Hantei();
// The strongest house that may take it in, 255 none.
uint8_t SyougunYougo_Daimyouk_Select();
// After 20 turns under a protector that is no longer the strongest house.
bool SyougunIten_Hantei();
uint8_t SyougunIten_Daimyouk_Select();
// The protector it leaves: one the realm has turned against, 255 none.
uint8_t SyougunKyohi_Hantei();
// The protector the shogunate orders the realm against, 255 none.
uint8_t Tuitou_Hantei();

// ---- Effects ----

void SyougunYougo_Exec(int8_t house, int16_t castle);
void SyougunIten_Exec(int8_t house, int16_t castle);
void SyougunKyohi_Exec(int8_t house);
void Tuitou_Exec(int8_t house);
// A realm-wide coalition formed against the house by the shogunate's order.
void Tuitou_TaikouSeiryoku_Kessei(int8_t house);

// ---- The castle a computer protector grants ----

int16_t Syougunke_KenjouSiro_Select(int8_t house);
// Among the listed castles (of one owner), the first pass that finds castles decides, and among
// them the smallest kokudaka: castles wholly inside the owner's, then touching its own, then
// touching a house under it, then any.
int16_t Syougunke_KenjouSiro_Kettei(siro_view castles);
// The houses the house holds as subordinate or vassal, in house order (255 after the last).
uint8_t Daimyouk_Jyuuzoku_List(daimyouk_span list, int8_t house);

// Hands the castle from the old house to the new: owner, its head as lord, direct command; the
// rule falls and the old house may keep a claim.
void Siro_Jouto_Exec(int8_t new_house, int8_t old_house, int16_t castle);

// ---- Sub-steps 3, 4, 5 and 8 of the political events, once a frame; 1 when done ----

uint8_t Seiji_SyougunYougo_Step();
uint8_t Seiji_SyougunIten_Step();
uint8_t Seiji_SyougunKyohi_Step();
uint8_t Seiji_Tuitou_Step();
