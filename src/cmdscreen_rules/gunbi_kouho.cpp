/*
 * Picks which candidate list one step of an armaments command builds, and feeds it the province or
 * castle row already chosen.
 */
#include "cmdscreen_rules/gunbi_kouho.h"

#include "core/siji_sagyou.h"

void Gunbi_TaisyouList_Make(uint8_t kind, uint8_t code) {
    switch (kind) {
        case 0:
            Meirei_JikkouKuni_List(code);
            break;
        case 1:
            // The castle list reads the province chosen in the step before.
            Meirei_JikkouSiro_List(code, static_cast<int8_t>(siji_sagyou.chosen_province));
            break;
        case 2:
            // The row travels as a byte.
            Meirei_JikkouBusyo_List(code, static_cast<int8_t>(siji_sagyou.chosen_castle & 0xFF));
            break;
        default:
            break;
    }
}
