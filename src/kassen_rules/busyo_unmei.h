// The fates of the generals who fell in a battle: by his place in his house or group, a fallen
// general's castles pass on, the generals attached to him are released, he leaves the lists he
// stood in and is marked dead; a fallen house head is followed by his successor.
#pragma once

#include <cstdint>

// Fate classes of Busyo_UnmeiBunrui_Get (busyo_unmei), in the order of its tests.
enum busyo_unmei_code : uint8_t {
    UNMEI_TOUSYU = 1,        // head of his house
    UNMEI_YOTUGI = 2,        // in his house's heir list
    UNMEI_GROUP_TOUSYU = 3,  // leader of his group
    UNMEI_GROUP_MEMBER = 4,  // in his group's member slots
    UNMEI_SYUKUSYOU = 5,     // senior general
    UNMEI_SAMURAI = 6,       // captain: death only
    UNMEI_YORIKI = 7,        // attached to another general
    UNMEI_KAKU = 8,          // status byte 1: death only
    UNMEI_SONOTA = 255,      // anyone else: death only
};

// The fate of the general of unit `unit` the moment he falls in a field battle: f 0 for a unit of
// side 1, 1 for a unit of side 0. Applied once per unit and battle.
void Yasen_Busyo_Unmei(int f, int unit);
// The fates of the generals of every fallen unit of both sides, each unit's once per battle; then
// the group states repaired.
void Kassen_Busyo_Unmei();
// The fate class of a fallen general.
uint8_t Busyo_UnmeiBunrui_Get(int16_t general);
// A fallen heir or governor loses every province he governs.
void Busyo_Taisyu_Kaijo(int16_t general);
// Class 1: the fallen head of his own house is marked dead and his successor, if any, installed
// (f is not read: the house is the general's own, not that of his side's commander).
void Unmei_Tousyu_Exec(int f, int16_t general);
// Class 2: a fallen heir's castles go to the head, his attached generals to the main castle.
void Unmei_Atotugi_Exec(int f, int16_t general);
// Class 3: a fallen group leader; the group chooses a new leader and main castle.
void Unmei_GroupTousyu_Exec(int f, int16_t general, int16_t group);
// Class 4: a fallen group member leaves the member slots; his castles pass on.
void Unmei_GroupMember_Exec(int f, int16_t general, int16_t group);
// Class 5: a fallen senior general's castles pass on.
void Unmei_Mibun3_Exec(int f, int16_t general);
// Class 7: a fallen attached general leaves his superior's follower slots (group not read).
void Unmei_Yoriki_Exec(int16_t group, int16_t general);
// The same, called directly by the siege's casualty roll.
void Unmei_Yoriki_Exec2(int16_t general);
// The ties of a dead general are cleared (posts, lists, groups); nothing for a living one.
void Busyo_Sibou_Seiri(int16_t general);
// A dead general leaves the member slots of his dissolved group and the heir slots of his ruined
// house.
void Busyo_SibouList_Sakujo(int8_t house, int16_t group, int16_t general);
// The retreat of every participant of a lost castle, by retreat class.
void Kassen_Taikyaku_Run(uint8_t s);
