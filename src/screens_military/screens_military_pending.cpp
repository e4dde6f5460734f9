// Armaments and strategy screens the shell calls before they are built.
#include <cstring>

#include "core/siji_sagyou.h"
#include "screens_military/gun_slot_kanri.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/itiran.h"
#include "screens_military/kougeki_kuni.h"
#include "screens_military/senryaku_busyo.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/senryaku_hiyou.h"

void Gunbi_Phase_Frame() {}
void Senryaku_Phase_Frame() {}
void Gunbi_Gamen_Click() {}
void Gunbi_Step_Back(int8_t /*step*/, uint8_t /*mode*/) {}
// The amount maximum stays as the caller set it.
void Gunbi_FusinDankai_Set(int16_t /*castle*/, int16_t /*general*/) {}
void Gunbi_FuneSuuryou_Clamp(int16_t /*castle*/) {}
// The cost cells stay as they were.
void Senryaku_Cost_Set() {}
void Senryaku_Gamen_Click() {}
void Senryaku_Step_Back(int8_t /*step*/) {}
void Senryaku_EngunKouho_Make() {}
void Gun_SlotSiyou_Count() {}
void Senryaku_SyutujinBusyo_List() {}
void Siro_RinsetuBusyo_List(int16_t /*castle*/) {}
void Itiran_Daimyouk_Make() {}
void Itiran_Bushog_Make() {}
void Itiran_Busyo_Make() {}
uint8_t Itiran_BusyoColumn_Get(int16_t /*x*/) {
    return 255;
}
void Itiran_Busyo_Sort(uint8_t /*column*/) {}
void Itiran_BusyoMibun_Sort(int /*kind*/) {}
void Itiran_SiroList_Draw() {}
void Itiran_BusyoList_Draw(int16_t /*general*/) {}
void Siro_EngunFlag_Clear() {}
void Busyo_KoudouKiroku_Clear() {}
void Gun_Slot_Clear() {}

// No attack target yet: the list is empty.
void Senryaku_KougekiKuni_Make() {
    std::memset(siji_sagyou.province_list, 0xFF, sizeof siji_sagyou.province_list);
    siji_sagyou.province_count = 0;
}
