// Attached generals (寄騎) placed by a computer house in its personnel turn, and by the local clans in
// the update phase: which captains go to which clan leader, head or heir.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

constexpr int YORIKI_MAX = 10;  // attached generals a general can take
using yoriki_span = std::span<int16_t, YORIKI_MAX>;

// Who receives: the troop-strength limits by kokudaka band.
enum yoriki_uketori : uint8_t {
    YORIKI_UKETORI_TOURYOU = 0,  // a clan leader (pass 1)
    YORIKI_UKETORI_TOUSYU = 1,   // the head (pass 2)
    YORIKI_UKETORI_YOTUGI = 2,   // an heir (pass 3)
};
constexpr int YORIKI_KOKUDAKA_TAI = 6;
// The kokudaka bands' upper bounds (in 10,000 koku, exclusive; the last band has none).
extern const uint32_t yoriki_kokudaka_bound[YORIKI_KOKUDAKA_TAI - 1];
extern const int32_t yoriki_heisuu_jougen[3][YORIKI_KOKUDAKA_TAI];
// The troop-strength limit of a receiver for the house's kokudaka.
int32_t Sikou_Yoriki_Jougen_Get(int8_t house, yoriki_uketori who);
// How many captains one attachment takes by the number of candidates.
constexpr int YORIKI_KAZU_TAI = 6;
extern const int16_t yoriki_kazu_bound[YORIKI_KAZU_TAI];  // smallest candidate count of each band
extern const int16_t yoriki_kazu_table[YORIKI_KAZU_TAI];
int16_t Sikou_YorikiKazu_Get(int16_t candidates);

// Turn 0 of the year: the clans' attachments, then every phase the three passes of command 17.
void Sikou_Yoriki_Main(int8_t house);
void Sikou_Yoriki_Haibi(int8_t house);
// Free captains of each clan of the house (inside: state 2; outside vassals: state 3) go to its
// leader, free of charge.
void Sikou_FudaiYoriki_Haibi(int8_t house);
void Sikou_TozamaYoriki_Haibi(int8_t house);

// Receivers, or -1: the clan leader of pass 1, the heir of pass 3, a local clan's member.
int16_t Sikou_Yorioya_Select(int8_t house, busho_view candidates);
int16_t Sikou_YotugiYorioya_Select(int8_t house);
int16_t Sikou_BushogYorioya_Select(int16_t group);
// Whether the head or an heir should receive; may narrow the candidates to future castle lords.
bool Sikou_YorikiHaibi_Check(int8_t house, busho_span candidates);
// The captains to attach, smallest troop capacity first (ties: greater bravery), -1 filled; returns
// their number.
int16_t Sikou_YorikiBusyo_Select(int8_t house, int16_t receiver, busho_span candidates, yoriki_span out);
int16_t Sikou_BushogYoriki_Select(int16_t receiver, busho_span members, yoriki_span out);
// Ends the list before the first captain the money share no longer pays; returns the number left.
int16_t Sikou_YorikiCost_Kiritori(int8_t house, yoriki_span list, int16_t k);
// Work-record set-up of command 17: attach (mode 0) or release (mode 1) the list's generals.
void Sikou_YorikiTaisyou_Set(int16_t receiver, std::span<const int16_t, YORIKI_MAX> list);
void Sikou_YorikiKaijoTaisyou_Set(int16_t receiver, std::span<const int16_t, YORIKI_MAX> list);
// His troop capacity and his attached generals', summed without wrapping.
int32_t Sikou_HeisuuJougen_Goukei(int16_t general);
// Free attachment slots.
int Sikou_Yoriki_Aki_Get(int16_t general);
