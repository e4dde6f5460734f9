// Fief transfers a computer house makes (転封): a main-force general whose castles are cut off from
// its targets takes head-held castles near a target (攻撃的転封), and a rear general cut off from
// them takes head-held castles in a front province. The temple sect's politics makes both too.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// What a transferred general gives up: all his castles, or only those cut off from the target
// nearest his residence.
constexpr uint8_t TENPU_SUBETE = 1;
constexpr uint8_t TENPU_BUBUN = 2;
// Which side of the work record a castle list goes to.
constexpr int TENPU_SASIDASI = 0;  // given up: the first castle list
constexpr int TENPU_UKETORI = 1;   // received: the second castle list

// The two decisions of the placement block, at most one command each.
void Sikou_KougekiTenpu_Kettei(int8_t house);
void Sikou_BoueiTenpu_Kettei(int8_t house);
// The offensive transfer once its cost is settled (the temple sect's politics makes it free).
void Sikou_KougekiTenpu_Jikkou(int8_t house);

// The general of the offensive transfer (main force, cut off), with his kind; -1 none.
int16_t Sikou_TenpuBusyo_Select(int8_t house, busho_view candidates, uint8_t& kind);
// The general of the defensive transfer (non-combat or second line; cut off while the house has
// targets); -1 none.
int16_t Sikou_TenpuBusyo_Select2(int8_t house, busho_view candidates);
// True when none of his own castles, the residence included, reaches any target.
bool Sikou_TenpuKoritu_Check(int8_t house, int16_t general);
// True when his residence reaches its nearest target while another of his castles does not.
bool Sikou_TenpuBundan_Check(int8_t house, int16_t general);
// The target nearest the castle by the house's routes (lowest id among equals); -1 no target.
int16_t Sikou_KinrinMokuhyou_Get(int8_t house, int16_t castle);

// Writes the castles he gives up into the work record; their number.
int16_t Sikou_TenpuSasidasi_Set(int8_t house, int16_t general, uint8_t kind);
// Finds n head-held castles near a target (within 10, else 20, else 30) and writes them as
// received; false when no target tried has enough.
bool Sikou_TenpuSiro_Search(int8_t house, int16_t general, uint8_t kind, int16_t n);
// The head-held castles at most the radius from the castle; their number.
int16_t Sikou_TyokkatuKinrin_List(int8_t house, int16_t castle, uint8_t radius, siro_span out);
// Cuts the list to the n castles nearest the target (by its owner's routes).
void Sikou_TenpuSiro_Kiritori(siro_span castles, int16_t n, int16_t target);
// Writes a castle list into the work record as given up or received, with its count.
void Sikou_TenpuList_Set(int mode, siro_view castles);
// Writes his new residence into the work record's value word: the most valuable castle he will
// hold (lowest id among equals).
void Sikou_TenpuKyojou_Set(int16_t general, uint8_t kind);
// The front province for a defensive transfer of n castles, -1 none.
int8_t Sikou_TenpuKuni_Select(int8_t house, int16_t n);
// Writes the province's n head-held castles of the highest level as received.
void Sikou_TenpuKuniSiro_Set(int8_t house, int8_t province, int16_t n);
