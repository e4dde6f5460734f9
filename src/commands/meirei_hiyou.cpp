/*
 * Keeps the chosen command's cost in two shared work records and settles it against a house.
 * Meirei_Hiyou_Set writes the CP low byte into the command work record and the money into the UI
 * slider field. The Check functions compare a house's CP byte and treasury with those fields, and
 * the two payment functions subtract them. Each test or payment reads whatever the last
 * Meirei_Hiyou_Set call wrote, so the setter has to run first.
 */
#include "commands/meirei_hiyou.h"

#include <cstddef>

#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "data/atai.h"

uint16_t Hiyou_Get(int row, uint8_t rank) {
    if (row < 0 || row >= HIYOU_RETU_MAX || rank >= HIYOU_RANK_MAX) {
        Debug_Trace_Out("Hiyou_Get", row, rank);
        return 0;
    }
    return hiyou_table[row].by_rank[rank];
}

void Meirei_Hiyou_Set(int32_t cp, uint32_t money) {
    // The CP is taken as unsigned and masked to its low byte: 260 is stored as 4, and -2 as 254;
    // Meirei_Cp_Get masks again on reading.
    siji_sagyou.cp_cost = static_cast<uint16_t>(static_cast<uint32_t>(cp) & MEIREI_CP_MASK);
    gamen_work.slider_amount = money;
}

uint8_t Meirei_Cp_Get() {
    return static_cast<uint8_t>(siji_sagyou.cp_cost & MEIREI_CP_MASK);
}

uint32_t Meirei_Kane_Get() {
    return gamen_work.slider_amount;
}

bool Meirei_Cp_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Meirei_Cp_Check"))
        return false;
    return daimyouk_table[house].keikaku.command_points >= Meirei_Cp_Get();
}

bool Meirei_Kane_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Meirei_Kane_Check"))
        return false;
    return static_cast<uint32_t>(daimyouk_table[house].money) >= Meirei_Kane_Get();
}

void Meirei_Hiyou_Siharai(int8_t house) {
    if (!Daimyouk_Check(house, "Meirei_Hiyou_Siharai"))
        return;
    daimyouk& d = daimyouk_table[house];
    // The treasury is reduced through an unsigned copy because the dword helper works on a 32-bit
    // unsigned word; the result is stored back as signed.
    Atai_Gensan(&d.keikaku.command_points, Meirei_Cp_Get());
    uint32_t money = static_cast<uint32_t>(d.money);
    Atai_Gensan_Dword(&money, Meirei_Kane_Get());
    d.money = static_cast<int32_t>(money);
}

void Meirei_Hiyou_CpuSiharai(int8_t house, meirei_bumon bumon, bool cp_part, bool money_part) {
    if (!Daimyouk_Check(house, "Meirei_Hiyou_CpuSiharai"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (cp_part) {
        uint8_t* share = nullptr;
        // A bumon outside the four cases leaves share null, so only the money part, if asked for,
        // is paid.
        switch (bumon) {
            case BUMON_NAISEI:
                share = &k.cp_development;
                break;
            case BUMON_JINJI:
                share = &k.cp_personnel;
                break;
            case BUMON_GAIKOU:
                share = &k.cp_diplomacy;
                break;
            case BUMON_GUNBI:
                share = &k.cp_armaments;
                break;
        }
        if (share != nullptr)
            Atai_Gensan(share, Meirei_Cp_Get());
    }
    if (money_part)
        Atai_Gensan_Dword(&k.armaments_budget, Meirei_Kane_Get());
}

void Meirei_MenuItem_Set(int offset, int answer) {
    // offset is a byte offset into siji_sentaku_rec; subtracting item_state's own offset turns it
    // into an array index. An offset equal to item_state's offset gives item 0; offsets before or
    // past the array are reported and ignored.
    const int item = offset - static_cast<int>(offsetof(siji_sentaku_rec, item_state));
    if (item < 0 || item >= static_cast<int>(sizeof siji_sentaku.item_state)) {
        Debug_Trace_Out("Meirei_MenuItem_Set", offset, answer);
        return;
    }
    if (answer == 0)
        siji_sentaku.item_state[item] = MENU_FUKANOU;
    else if (answer == 1)
        siji_sentaku.item_state[item] = MENU_KANOU;
}
