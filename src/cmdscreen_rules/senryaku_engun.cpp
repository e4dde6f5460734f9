/*
 * Finds and asks the houses that may send the player's house reinforcements.
 * Senryaku_EngunKouho_Make lists, without repeats, the provinces of the main castles of houses
 * worth asking. Senryaku_EngunDaimyouList_Make then lists the houses of the chosen row's province,
 * and Senryaku_EngunIrai_Exec makes the request. Worth judges a house by its relation to the
 * player's house, by Engun_Irai_Kanou and by whether Sendable finds a general of it. The house
 * list also skips a house whose reinforced mark is set, and Senryaku_EngunIrai_Exec sets that mark
 * on the asking house.
 */
#include "cmdscreen_rules/senryaku_engun.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen_rules/senryaku_busyo.h"
#include "commands/sikou_engun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route_walks.h"

namespace {

// The temple sect is never asked.
constexpr int kEngunHouseEnd = DAIMYOUK_JISYA;
// A general with fewer than 500 soldiers is never sent.
constexpr uint16_t kEngunHeisuuMin = 500;
// The province list's capacity; the reset fills all 65 bytes with -1, so unused slots read as no
// province.
constexpr int kKuniListMax = 65;
constexpr int kHouseListMax = DAIMYOUK_MAX;
constexpr uint8_t kIraiCp = 2;
constexpr int8_t kStepSyoudaku = 20;
constexpr int8_t kStepKotowari = 21;

// A general the house could send: free, strong, well, at a castle with a road to our main castle.
bool Sendable(int16_t g, int8_t house, bool attached_too, int16_t main_castle) {
    const busho& b = busho_table[g];
    if (b.house != house || b.engaged != 0 || b.soldiers < kEngunHeisuuMin || b.dead != 0 ||
        b.appeared != 1 || b.illness != 0 || b.absent != 0)
        return false;
    if (!attached_too && b.attached_to != BUSHO_NONE)
        return false;
    // A general standing at no castle, or at one with no route to the main castle for the player's
    // house, cannot be sent.
    const int16_t c = Busyo_Siro_Get(g);
    return Siro_Id_Valid(c) && Siro_Route_Ari(c, main_castle, sys_joutai.player_house) == ROUTE_ARI;
}

// The house is worth asking: a friend of ours whom we may ask and who has a general to send.
// The house list also takes attached generals into account.
bool Worth(int8_t house, bool house_list) {
    const int8_t player = sys_joutai.player_house;
    const int8_t kind = daimyouk_table[player].kankei[house].kind;
    // Only relation kinds from KANKEI_DOUMEI to KANKEI_SYUSUJI inclusive pass.
    if (kind < KANKEI_DOUMEI || kind > KANKEI_SYUSUJI)
        return false;
    if (house_list && daimyouk_table[house].keikaku.reinforced == 1)
        return false;
    if (Engun_Irai_Kanou(player, house) != 1)
        return false;
    const int16_t main_castle = daimyouk_table[player].main_castle;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Sendable(g, house, house_list, main_castle))
            return true;
    }
    return false;
}

int8_t Main_Province(int8_t house) {
    const int16_t c = daimyouk_table[house].main_castle;
    return Siro_Set_Check(c, "Senryaku_EngunKouho_Make") ? siro_table[c].province : -1;
}

}  // namespace

void Senryaku_EngunKouho_Make() {
    std::memset(siji_sagyou.province_list, 0xFF, kKuniListMax);
    siji_sagyou.province_count = 0;
    if (!Daimyouk_Check(sys_joutai.player_house, "Senryaku_EngunKouho_Make"))
        return;
    for (int8_t h = 0; h < kEngunHouseEnd; ++h) {
        if (!Worth(h, false))
            continue;
        const int8_t p = Main_Province(h);
        // The count is clamped before it bounds the duplicate search, so a damaged count cannot
        // read past the list; a full list or a province already listed is skipped.
        const int n = std::clamp<int>(siji_sagyou.province_count, 0, kKuniListMax);
        if (p < 0 || n >= kKuniListMax ||
            std::find(siji_sagyou.province_list, siji_sagyou.province_list + n, p) !=
                siji_sagyou.province_list + n)
            continue;
        siji_sagyou.province_list[siji_sagyou.province_count++] = p;
    }
}

void Senryaku_EngunDaimyouList_Make() {
    std::fill(siji_sagyou.busyo_list, siji_sagyou.busyo_list + kHouseListMax, BUSHO_NONE);
    siji_sagyou.busyo_kazu = 0;
    siji_sagyou.busyo_top = 0;
    const int row = siji_sagyou.chosen_province;
    if (!Daimyouk_Check(sys_joutai.player_house, "Senryaku_EngunDaimyouList_Make") ||
        !Id_Check(row < kKuniListMax, row, "Senryaku_EngunDaimyouList_Make"))
        return;
    const int8_t province = siji_sagyou.province_list[row];
    for (int8_t h = 0; h < kEngunHouseEnd; ++h) {
        // A row left at -1 would match houses whose main castle is invalid, since Main_Province
        // answers -1 for them, so the province must be 0 or more.
        if (Main_Province(h) == province && province >= 0 && Worth(h, true))
            siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = h;
    }
}

void Senryaku_EngunIrai_Exec(int8_t asking, int8_t asked) {
    siji_sagyou.siji_step = kStepKotowari;
    sys_joutai.partner_house = asked;
    if (!Daimyouk_Check(asking, "Senryaku_EngunIrai_Exec") ||
        !Daimyouk_Check(asked, "Senryaku_EngunIrai_Exec"))
        return;
    if (Engun_Oujiru_Hantei(asking, asked) == 1 && Engun_Busyo_Sentei(asking, asked) == 1)
        siji_sagyou.siji_step = kStepSyoudaku;
    daimyouk_keikaku& k = daimyouk_table[asking].keikaku;
    k.reinforced = 1;
    // The command is offered only with 2 CP or more; the CP are held at 0 all the same.
    k.command_points = static_cast<uint8_t>(k.command_points >= kIraiCp ? k.command_points - kIraiCp : 0);
}
