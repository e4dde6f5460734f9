#include "commands/gunbi_sentaku.h"

#include "commands/kouho_list.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"

namespace {

template <typename T, size_t N>
int16_t Row_Get(const T (&list)[N], int row, int count, bool (*valid)(int), const char* where) {
    int16_t id = -1;
    if (!Kouho_Row_Take(list, row, count, id)) {
        if (count > 0)
            Debug_Trace_Out(where, row, count);
        return -1;
    }
    if (!valid(id)) {
        Debug_Trace_Out(where, row, id);
        return -1;
    }
    return id;
}

bool Siro_Valid(int id) {
    return Siro_Id_Valid(id);
}
bool Busho_Valid(int id) {
    return Busho_Id_Valid(id);
}

}  // namespace

int16_t Gunbi_SentakuSiro_Get() {
    return Row_Get(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count, Siro_Valid,
                   "Gunbi_SentakuSiro_Get");
}

int16_t Gunbi_SentakuBusyo_Get() {
    return Row_Get(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu, Busho_Valid,
                   "Gunbi_SentakuBusyo_Get");
}

int16_t Gunbi_SentakuBusyo2_Get() {
    return Row_Get(siji_sagyou.busyo_list2, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu2, Busho_Valid,
                   "Gunbi_SentakuBusyo2_Get");
}

int16_t Gunbi_SentouBusyo_Get() {
    return Row_Get(siji_sagyou.busyo_list, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu, Busho_Valid,
                   "Gunbi_SentouBusyo_Get");
}

uint32_t Gunbi_Suuryou_Get() {
    return gamen_work.slider_amount;
}

int16_t Gunbi_SagyouSiro_Get() {
    const int16_t c = siji_sagyou.value_word;
    return Siro_Set_Check(c, "Gunbi_SagyouSiro_Get") ? c : SIRO_NONE;
}

int16_t Gunbi_TaisyouSiro_Get() {
    return Row_Get(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2,
                   Siro_Valid, "Gunbi_TaisyouSiro_Get");
}

int16_t Gunbi_TaisyouBusyo_Get() {
    const int16_t g = siji_sagyou.value_word2;
    return Busho_Set_Check(g, "Gunbi_TaisyouBusyo_Get") ? g : BUSHO_NONE;
}

int8_t Gunbi_TaisyouKuni_Get() {
    const int8_t p = siji_sagyou.target_house;
    return p != KUNI_NONE && Kuni_Check(p, "Gunbi_TaisyouKuni_Get") ? p : KUNI_NONE;
}
