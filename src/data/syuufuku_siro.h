// Repair passes 14 to 16: the house relation slots of groups, two generals sharing one residence
// castle, and serving castles by the holder code of the castle.
#pragma once

#include <cstdint>

int DataSyuufuku_BushogKankei_Seiri();  // 14: house relation slots of groups
int DataSyuufuku_HonjouKyojuu_Check();  // 15: two generals with one residence castle
int DataSyuufuku_SiroBusyo_Seiri();     // 16: serving castles by the holder code

// Position codes of Busyo_Tatiba_Get.
enum tatiba_code : uint8_t {
    TATIBA_TOUSYU = 0,          // house, no group, head
    TATIBA_YOTUGI = 1,          // house, no group, heir
    TATIBA_GOUZOKU_LEADER = 2,  // no house, leads a local clan
    TATIBA_TOZAMA_LEADER = 3,   // house, leads outside vassals
    TATIBA_LORD_LEADER = 4,     // house, leads a lord's group
    TATIBA_MEMBER = 5,          // member of such a group, or neither house nor local clan
    TATIBA_SONOTA = 6,          // any other general of a house
};
uint8_t Busyo_Tatiba_Get(int16_t general);
