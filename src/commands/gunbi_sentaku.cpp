/*
 * Reads each operand of the command in progress from the shared work record siji_sagyou, and the
 * amount from the screen record gamen_work. The list operands go through Kouho_Row_Get with the
 * list, the row index, the list's count and an id test. The value-word operands are checked
 * directly and give the none id when the check fails.
 */
#include "commands/gunbi_sentaku.h"

#include "commands/kouho_list.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"

int16_t Gunbi_SentakuSiro_Get() {
    return Kouho_Row_Get(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                         Siro_Id_Valid, "Gunbi_SentakuSiro_Get");
}

int16_t Gunbi_SentakuBusyo_Get() {
    return Kouho_Row_Get(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu,
                         Busho_Id_Valid, "Gunbi_SentakuBusyo_Get");
}

// The second general list is read at the same chosen_row as the first list, but the row is bounded
// by its own count busyo_kazu2.
int16_t Gunbi_SentakuBusyo2_Get() {
    return Kouho_Row_Get(siji_sagyou.busyo_list2, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu2,
                         Busho_Id_Valid, "Gunbi_SentakuBusyo2_Get");
}

// This getter reads the first row of the list (busyo_top), whatever row is chosen.
int16_t Gunbi_SentouBusyo_Get() {
    return Kouho_Row_Get(siji_sagyou.busyo_list, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu,
                         Busho_Id_Valid, "Gunbi_SentouBusyo_Get");
}

uint32_t Gunbi_Suuryou_Get() {
    return gamen_work.slider_amount;
}

int16_t Gunbi_SagyouSiro_Get() {
    const int16_t c = siji_sagyou.value_word;
    return Siro_Set_Check(c, "Gunbi_SagyouSiro_Get") ? c : SIRO_NONE;
}

int16_t Gunbi_TaisyouSiro_Get() {
    return Kouho_Row_Get(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2,
                         Siro_Id_Valid, "Gunbi_TaisyouSiro_Get");
}

int16_t Gunbi_TaisyouBusyo_Get() {
    const int16_t g = siji_sagyou.value_word2;
    return Busho_Set_Check(g, "Gunbi_TaisyouBusyo_Get") ? g : BUSHO_NONE;
}

int8_t Gunbi_TaisyouKuni_Get() {
    const int8_t p = siji_sagyou.target_house;
    // An empty target is tested before Kuni_Check, so it gives KUNI_NONE without calling the
    // check.
    return p != KUNI_NONE && Kuni_Check(p, "Gunbi_TaisyouKuni_Get") ? p : KUNI_NONE;
}
