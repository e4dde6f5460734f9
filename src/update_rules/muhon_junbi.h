// What a clan's rising against its house needs on both sides before the battle: the commander the
// house puts in the field, and the clan cut loose from the house's generals (the vassal rebellion
// and the overthrow battles of the update phase).
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The commander among the first n listed generals for the house: its heir who stands first in its
// heir list; else of the kin, the one with the most soldiers counted with caps; else of the group
// heads, likewise; -1 when none of them is listed.
int16_t BusyoList_Soudaisyou_Select(int8_t house, busho_view list, int16_t n);
// Ends the stationing of the group's generals at its castles, then frees the generals attached to
// them from outside the group (Bushog_GaibuYoriki_Kaihou).
void Bushog_Dokuritu_Junbi(int16_t group);
// Of the generals attached to the group's generals who are not of the group: one whose own group is
// none or has fewer than two active generals stays as he is; each other one hands the lead of his
// group on when he has it, loses his attachments and goes into masterless absence.
void Bushog_GaibuYoriki_Kaihou(int16_t group);
// The general's group passes to its first other active member (in member order, up to the first
// free cell); when there is none, every other general of the group loses his group and his pledged
// group.
void Bushog_Tousyu_Koutai(int16_t general);
