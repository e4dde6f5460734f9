// The fief change of a vassal house (国替): the value the leader must offer, the tests that make the
// command available, the lists of its dialogue, and the exchange of castles. The dialogue's selected
// castles are the work record's second list; the vassal's new main castle is its value word.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// The house's direct castles in the province that carry no mark house (+111), its main castle not
// counted; and the kokudaka total of the same castles.
int Kuni_TyokkatuSiroKazu_Get(int8_t house, int8_t province);
uint32_t Kuni_TyokkatuKokudaka_Get(int8_t house, int8_t province);
// The castles of the house held by its heirs, chief retainers and senior generals, plus one.
int Daimyouk_SiroKazu_Get(int8_t house);
// The kokudaka the leader must offer house `house` when the general carries the order: at most 80
// percent of the house's kokudaka, rounded up to a multiple of 1000.
uint32_t Gaikou_KunigaeAtai_Calc(int8_t house, int16_t general);
// The provinces, in id order, holding a direct castle of the house; flag 1 leaves out the province
// of its main castle.
void Daimyouk_TyokkatuKuni_List2(int8_t house, int flag, kuni_span out);
// Whether the house has a province other than its main castle's where every castle it holds that
// no outside-vassal group holds is a direct castle.
int Daimyouk_TyokkatuKuni_Check(int8_t house);

// Feasibility of the order for vassal b of leader a with the envoys of the list; for some vassal of
// a list (rest countdown 0); and the feasible vassals among a's targets of kind 6.
int Gaikou_KunigaeJouken_Check(int8_t a, int8_t b, busho_view envoys);
int Gaikou_KunigaeTaisyou_Check(int8_t a, daimyouk_view vassals, busho_view envoys);
void Gaikou_KunigaeTaisyou_Filter(int8_t a, daimyouk_span out, busho_view envoys);

// The dialogue's lists: the destination provinces for b with the general's offer; the envoys of
// the list that some destination lets offer enough (the house of the first envoy is the leader);
// the castles that may join the selection, along road links from the first selected castle.
void Gaikou_KunigaeKuni_List(int8_t b, int16_t general, kuni_span out);
void Gaikou_KunigaeSisya_Filter(int8_t b, busho_span envoys);
void Gaikou_KunigaeSiro_List(siro_view selected, siro_span out);
// which 0: the candidates into the castle list by kokudaka; which 1: the selection into the second
// list as it is.
void Gaikou_KunigaeSiroList_Set(std::span<const int16_t> castles, int which);
// The fief change's dialogue lists by step 0 to 6: Gaikou_DaimyoukStep_List (commands/gaikou_list.h).

// The effect: the vassal of the work record exchanges its castles for the selection. The new main
// castle is the value word's castle when it is selected, else the first selected castle; an empty
// selection changes nothing.
void Gaikou_Kunigae_Exec();
void Gaikou_KunigaeSiro_Exchange(int8_t a, int8_t b);
// Records the castle's former holder: mode 0 its owner house, any other mode its group.
void Siro_KyuuRyousyu_Record(int16_t castle, int mode);

// The rest countdown a fief change gives the vassal: 30 plus a draw in 0..29 turns.
constexpr int KUNIGAE_KYUUSI_MIN = 30;
constexpr int KUNIGAE_KYUUSI_RAN = 30;
