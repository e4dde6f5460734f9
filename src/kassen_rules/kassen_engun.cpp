/*
 * Prepares a siege's relief army. Kassen_EngunKouho_List fills the shared siji_sagyou work list
 * and count, and the two totals in kassen.heisuu_goukei. Kassen_GozumeButai_Taihi copies a side
 * into kassen.taihi_butai. In mode 0 it then refills side 1 from that work list, so it reads
 * whatever the list builder left there.
 */
#include "kassen_rules/kassen_engun.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_gawa.h"
#include "kassen_rules/kassen_kouho.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

constexpr int kEngunSiroMax = 8;
constexpr uint32_t kEngunMitumoriKaisi = 10000;

void Marks_Reset() {
    // Setting every byte to 0xFF leaves every row unmarked; this runs both before and after
    // building.
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, sizeof siji_sagyou.gyou_sentaku);
}

void Kouho_Make() {
    int16_t* list = siji_sagyou.busyo_list;
    int16_t& n = siji_sagyou.busyo_kazu;
    Siro_SyutujinKouho_List(kassen.kassen_siro);
    const int8_t player = sys_joutai.player_house;
    int16_t siro[kEngunSiroMax];
    int siro_kazu = 0;
    if (const ::siro* c = Koujousen_JinSiro(0)) {
        for (const siro_rinsetu& l : c->rinsetu) {
            // At most kEngunSiroMax of the camp castle's player-owned neighbours are kept, and the
            // link table ends at its first -1.
            if (l.neighbour == -1 || siro_kazu == kEngunSiroMax)
                break;
            if (Siro_Id_Valid(l.neighbour) && siro_table[l.neighbour].house == player)
                siro[siro_kazu++] = l.neighbour;
        }
    }
    siji_sagyou.busyo_top = 0;
    // A garrison commander has no house: the relief is the player's own.
    const int16_t soudaisyou = Kassen_SoudaisyouBusyo_Get(0);
    const int8_t house = soudaisyou == -1 ? player : busho_table[soudaisyou].house;
    for (int16_t g = 0; g < BUSHO_MAX && n < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || b.dead == 1 || b.appeared != 1 || b.illness != 0 || b.absent == 1 ||
            b.attached_to != -1 || b.engaged != 0 || Gun_Slot_BusyoFind(g) == 1)
            continue;
        const int16_t at = Busyo_Siro_Get(g);
        // A general is skipped unless he stands at one of the collected neighbour castles.
        if (std::find(siro, siro + siro_kazu, at) == siro + siro_kazu)
            continue;
        if (std::find(list, list + n, g) != list + n || Koujousen_ButaiBusyo_Check(0, g))
            continue;
        list[n++] = g;
    }
    // When Busyo_SoudaisyouList_Check(2) returns 0, the list is emptied before any total is
    // written.
    if (Busyo_SoudaisyouList_Check(2) == 0) {
        n = 0;
        return;
    }
    uint32_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += Busyo_Heisuu_Mitumori(list[i]);
    kassen.heisuu_goukei[1] = sum;
    // The minimum starts at 10000, so the purse needed is at most 100; a smallest estimate of
    // 3,200 needs 32.
    uint32_t m = kEngunMitumoriKaisi;
    for (int i = 0; i < n; ++i)
        m = std::min<uint32_t>(m, Busyo_Heisuu_Mitumori(list[i]));
    kassen.heisuu_goukei[0] = Koujousen_Heisuu_Wa(1, false, false);
    const int32_t* kane = Koujousen_Kane(player);
    if (kane == nullptr || *kane < static_cast<int64_t>(m / 100))
        n = 0;
}

}  // namespace

void Kassen_EngunKouho_List(uint8_t mode) {
    if (mode == 0) {
        kassen.heisuu_goukei[1] = Koujousen_Heisuu_Wa(0, false, false);
        kassen.heisuu_goukei[0] = 0;
    } else {
        Marks_Reset();
        siji_sagyou.busyo_kazu = 0;
        Kouho_Make();
    }
    Marks_Reset();
}

void Kassen_GozumeButai_Taihi(uint8_t mode) {
    const int side = mode == 0 ? 1 : 0;
    const int n = Kassen_ButaiKazu_Get(side);
    for (int i = 0; i < n; ++i) {
        kassen.taihi_butai[side][i] = kassen.side[side].butai[i];
        // The moved entry is reset so that no stale general stays on the side.
        kassen.side[side].butai[i] = kassen_butai{};
    }
    kassen.taihi_kazu[side] = static_cast<uint8_t>(n);
    if (mode != 0) {
        kassen.butai_kazu[0] = 0;
        return;
    }
    kassen.taihi_kazu[0] = static_cast<uint8_t>(Kassen_ButaiKazu_Get(0));
    // The work list may hold up to BUSHO_MAX generals, but only the first kKassenButaiCount become
    // units.
    const int kazu = std::clamp<int>(siji_sagyou.busyo_kazu, 0, kKassenButaiCount);
    kassen.butai_kazu[1] = static_cast<uint8_t>(kazu);
    kassen.gozume_sen = 1;
    for (int i = 0; i < kazu; ++i)
        kassen.side[1].butai[i].busyo = siji_sagyou.busyo_list[i];
}
