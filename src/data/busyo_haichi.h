// Placement of generals and groups after castles change hands, houses fall, groups dissolve or
// generals leave play: the fix-up of generals serving at castles held for outside groups, the
// change of a group's or a general's house, the removal of outsiders from a group's castles, sending
// a general into masterless absence, and the end of a group left without generals.
#pragma once

#include <cstdint>
#include <span>

// 1 when his serving castle is set, its holder code is 4 or 5 (held for outside vassals or a local
// clan), and he is in no group or in a group of state 1.
uint8_t Busyo_GaibuSiro_Check(int16_t general);
// The same with holder code 5 only: he serves at a castle held for a local clan.
uint8_t Busyo_GouzokuSiro_Check(int16_t general);
// Moves every active general serving at such a castle, or his whole group, to the house that now
// owns the castle, or re-seats him where his own side keeps him.
void BusyoHaichi_Syuusei();
// The same over the listed generals, in ascending order: the list holds at least every general
// active when the pass begins (no one turns active during it), so the others need not be read.
void BusyoHaichi_Syuusei(std::span<const int16_t> generals);
// Whether a group or a general (outside any group) may change allegiance on his own.
uint8_t BushoG_Jiyuu_Check(int16_t group);
uint8_t Busyo_Jiyuu_Check(int16_t general);
// A group's or a general's change of house; with free 0 only a re-seating. The stationing of a
// general ends when the castle where he stands is held by another group than the holding group.
void BushoG_Syozoku_Henkou(int16_t group, uint8_t free, int8_t house, int16_t holding_group);
void Busyo_Syozoku_Henkou(int16_t general, uint8_t free, int8_t house, int16_t holding_group);
// Moves out of the group's castles every active general who is not its member.
void BushoG_SiroBusyo_Taikyo(int16_t group);
// Sends the general into masterless absence; a group leader takes his whole group with him.
void Busyo_Idou(int16_t general);
// Ends the general's group once no active general is left in it: it lies dormant while a living
// general still names it as his clan of origin, else it is deleted.
void BushoG_Kaisan_Hantei(int16_t general);

// The wait counter a general sent into absence gains (5 to 10, at most 20) and the dormancy
// countdown of a group that ends (5 to 20).
constexpr uint8_t IDOU_TAIKI_MAX = 20;
