// The fate of a banished castle-holding group (state 2): it goes over as outside vassals to a
// neighbouring house at war with the old house, or to an unrelated one that takes it in after
// weighing both blocs; failing that it stands alone as a local clan when it is strong enough against
// a tenth of the old house's kokudaka; otherwise it is disbanded. In every operation the group is the
// banished general's and the old house his house.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// A candidate house and how near it stands to the group: 1 a road neighbour of a group castle, 2 a
// castle in a province of the group, 3 one in a neighbouring province; 255 ends the list.
struct tuihou_pair {
    uint8_t house;
    uint8_t kinsetu;
};
constexpr int TUIHOU_PAIR_MAX = DAIMYOUK_LIST_MAX;
using tuihou_pair_span = std::span<tuihou_pair, TUIHOU_PAIR_MAX>;
constexpr uint8_t TUIHOU_KINSETU_NASI = 255;

// The house the group goes over to, or 255.
uint8_t Tuihou_Ikisaki_Kettei(int16_t general);
// The candidate: first among the houses at war with the old house, then among the unrelated ones.
uint8_t Tuihou_IkisakiKouho_Select(int16_t general);
// The pairs of the listed houses (list order) that stand near the group; 1 when any.
int Tuihou_Kinsetu_List(int16_t general, daimyouk_view houses, tuihou_pair_span pairs);
// The nearness of the house to his group (1 to 3), 255 none.
uint8_t Tuihou_Kinsetu_Get(int16_t general, int8_t house);
// The nearest candidate; among equals the house of the greatest castle value.
uint8_t Tuihou_Ikisaki_Select(int16_t general, tuihou_pair_span pairs);
// Takes the house's pair out, the rest moving down.
void Tuihou_KouhoPair_Sakujo(tuihou_pair_span pairs, uint8_t house, int capacity);
// The house of the pairs with the greatest castle-value total, the lower id on a tie.
uint8_t Tuihou_SaidaiKati_Select(tuihou_pair_span pairs);
// 1 when the unrelated house takes the group in: the old house's bloc is weaker than the new one's
// weighed by the relation value and a draw. Sums in 64 bits; a weighed bloc of 0 or less takes no
// one in.
int Tuihou_Juuzoku_Hantei(int16_t general, int8_t house);
// 1 when a road link of his residence leads to a castle of the house not held for outside vassals.
int Tuihou_Rinsetu_Check(int16_t general, int8_t house);
// 1 when the group can stand alone: a tenth of the old house's kokudaka is below the group's,
// weighed by a draw.
int Tuihou_Dokuritu_Hantei(int16_t general);
// The outcomes: outside vassals of the house, an independent local clan, disbanded.
void Tuihou_Tozama_Exec(int16_t general, int8_t house);
void Tuihou_Dokuritu_Exec(int16_t general);
void Tuihou_Kaisan_Exec(int16_t general);
