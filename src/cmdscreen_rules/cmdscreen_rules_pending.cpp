// The strategy commands' lists and costs the command screens call before they are built: the lists
// stay empty and the cost cells as they were.
#include <cstring>

#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/senryaku_hiyou.h"
#include "core/siji_sagyou.h"

void Senryaku_Cost_Set() {}
void Senryaku_EngunKouho_Make() {}
void Gun_SlotSiyou_Count() {}
void Senryaku_SyutujinBusyo_List() {}
void Siro_RinsetuBusyo_List(int16_t /*castle*/) {}

// No attack target yet: the list is empty.
void Senryaku_KougekiKuni_Make() {
    std::memset(siji_sagyou.province_list, 0xFF, sizeof siji_sagyou.province_list);
    siji_sagyou.province_count = 0;
}
