// Armaments and strategy screens the shell calls before they are built.
#include <cstring>

#include "core/siji_sagyou.h"
#include "screens_military/gun_slot_kanri.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/kougeki_kuni.h"
#include "screens_military/senryaku_gamen.h"

void Gunbi_Phase_Frame() {}
void Senryaku_Phase_Frame() {}
void Siro_EngunFlag_Clear() {}
void Busyo_KoudouKiroku_Clear() {}
void Gun_Slot_Clear() {}

// No attack target yet: the list is empty.
void Senryaku_KougekiKuni_Make() {
    std::memset(siji_sagyou.province_list, 0xFF, sizeof siji_sagyou.province_list);
    siji_sagyou.province_count = 0;
}
