/*
 * Tidies the winning side after a castle falls and prepares the player's next choices.
 * Koujousen_SyouriButai_Seiri ranks the attacking units by their generals' ability totals and
 * compacts the array to the eligible ones; it uses Kassen_EngunBusyo_Check to drop the acting
 * house's reinforcements. Koujousen_KouhoSiro_Make rebuilds kassen.kouho_siro from the captured
 * castle's road and sea links. Koujousen_KousanList_Make turns the surrendered generals in
 * siji_sagyou.busyo_list into kousan_touyou with random grades.
 */
#include "siege_rules/koujousen_syouri.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/kaiiki_route.h"
#include "data/siro_route.h"
#include "data/syuukei_busho.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "platform/random.h"

namespace {

constexpr int kKouhoSiroMax = 56;
constexpr int kHyoukaSuu = 5;  // recruit grades 1 to 5

// A castle one of the player's live army slots marches against.
bool Nerawareta(int8_t player, int16_t castle) {
    // A house outside the army slot table targets nothing; otherwise the first kGunSlotScanCount
    // slots are scanned.
    if (player < 0 || player >= kGunSlotHouseCount)
        return false;
    for (int k = 0; k < kGunSlotScanCount; ++k) {
        const gun_slot& g = gun_slot_table[player].slot[k];
        if (g.state != kGunSlotEmpty && g.target_castle == castle)
            return true;
    }
    return false;
}

bool Listed(int16_t castle) {
    // Only the first 56 entries are searched, even if the stored count is larger.
    const int n = std::min<int>(kassen.kouho_siro_kazu, kKouhoSiroMax);
    return std::find(kassen.kouho_siro, kassen.kouho_siro + n, castle) != kassen.kouho_siro + n;
}

void Kouho_Add(int16_t castle) {
    // Castles added past 56 are silently dropped.
    if (kassen.kouho_siro_kazu < kKouhoSiroMax)
        kassen.kouho_siro[kassen.kouho_siro_kazu++] = castle;
}

}  // namespace

int Kassen_EngunBusyo_Check(int16_t general) {
    const int8_t house = sys_joutai.acting_house;
    // An acting house outside the reinforcement table lists nobody, so every general passes.
    if (house < 0 || house >= kEngunHakenCount)
        return 1;
    const engun_haken_rec& e = engun_haken[house];
    // The stored count is clamped to the array size before searching.
    const int n = std::min<int>(e.count, std::size(e.generals));
    return std::find(e.generals, e.generals + n, general) == e.generals + n ? 1 : 0;
}

void Koujousen_SyouriButai_Seiri(uint8_t s) {
    const int side = Koujousen_KougekiGawa(s);
    const int n = Kassen_ButaiKazu_Get(side);
    kassen_butai* units = kassen.side[side].butai;
    std::array<uint16_t, kKassenButaiCount> key{};
    for (int i = 0; i < n; ++i)
        key[i] = Kassen_Busyo_Valid(units[i].busyo) ? Busyo_NouryokuGoukei_Get(units[i].busyo) : 0;
    // Each unit goes to the cell counting the units of a strictly higher total, or the next free
    // cell after it: equal totals keep their array order.
    std::array<int, kKassenButaiCount> cell;
    cell.fill(-1);
    // For totals 50, 70, 50: unit 0 counts one higher total and takes cell 1, unit 1 takes cell 0,
    // and unit 2 finds cell 1 taken and moves to cell 2. The order becomes 1, 0, 2.
    for (int i = 0; i < n; ++i) {
        int c = 0;
        for (int j = 0; j < n; ++j)
            c += key[j] > key[i] ? 1 : 0;
        while (cell[c] != -1)
            ++c;
        cell[c] = i;
    }
    // Units are gathered in a separate array so that reading units[cell[c]] is not disturbed by
    // writing the compacted result.
    std::array<kassen_butai, kKassenButaiCount> kept{};
    int count = 0;
    for (int c = 0; c < n; ++c) {
        const kassen_butai& b = units[cell[c]];
        // Units with an invalid general are dropped, as are routed units, wiped-out units, outside
        // vassals' units and the acting house's reinforcements.
        if (!Kassen_Busyo_Valid(b.busyo) || b.haisou != 0 || b.zenmetu != 0)
            continue;
        if (Busyo_TozamaIgai_Check(b.busyo) != 1 || Kassen_EngunBusyo_Check(b.busyo) != 1)
            continue;
        kept[count++] = b;
    }
    std::copy_n(kept.begin(), count, units);
    // Entries past the new count keep their old contents; only the count shrinks.
    kassen.butai_kazu[side] = static_cast<uint8_t>(count);
}

void Koujousen_KouhoSiro_Make(int16_t castle) {
    const int8_t player = sys_joutai.player_house;
    Siji_Kouho_Make(player);
    // The list and cursor are reset even when the castle is invalid.
    std::fill(std::begin(kassen.kouho_siro), std::end(kassen.kouho_siro), SIRO_NONE);
    kassen.kouho_siro_kazu = 0;
    siji_sagyou.kouho_cursor = 0;
    if (!Siro_Id_Valid(castle))
        return;
    const siro& c = siro_table[castle];
    // A castle is usable when it is valid, not the player's, and not already the target of one of
    // his live army slots.
    const auto usable = [&](int16_t s) {
        return Siro_Id_Valid(s) && siro_table[s].house != player && !Nerawareta(player, s);
    };
    std::vector<int16_t> umi;
    // Sea routes are read only when the castle has no siege fort. They are collected first but
    // appended last, after the road neighbours and the player's own fort castles.
    if (c.siege_fort_level == 0) {
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            if (row[0] != castle)
                continue;
            for (int k = 1; k < KAIIKI_ROUTE_WORDS; ++k) {
                const int16_t s = row[k];
                // Route end markers are skipped rather than ending the row, so later words are
                // still read.
                if (s != KAIIKI_ROUTE_END && usable(s) && Siro_KaijouRenraku_Check(castle, s) == 1)
                    umi.push_back(s);
            }
        }
    }
    for (const siro_rinsetu& r : c.rinsetu) {
        if (usable(r.neighbour) && !Listed(r.neighbour))
            Kouho_Add(r.neighbour);
    }
    // The second pass adds the player's own neighbouring castles that have a siege fort and are
    // not already targeted.
    for (const siro_rinsetu& r : c.rinsetu) {
        const int16_t s = r.neighbour;
        if (Siro_Id_Valid(s) && siro_table[s].house == player && siro_table[s].siege_fort_level != 0 &&
            !Nerawareta(player, s) && !Listed(s))
            Kouho_Add(s);
    }
    for (const int16_t s : umi) {
        // The checks are repeated and Listed prevents a castle reached by both road and sea from
        // appearing twice.
        if (usable(s) && Siro_KaijouRenraku_Check(castle, s) == 1 && !Listed(s))
            Kouho_Add(s);
    }
}

void Koujousen_KousanList_Make() {
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, std::size(siji_sagyou.busyo_list));
    // Counted over every 16-bit value, so any id listed twice drops out with all its copies.
    std::vector<uint16_t> times(1 << 16);
    for (int i = 0; i < n; ++i)
        ++times[static_cast<uint16_t>(siji_sagyou.busyo_list[i])];
    int16_t kept = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        // For a list of 4, 7, 4, 9, only 7 and 9 are kept, in that order.
        if (times[static_cast<uint16_t>(g)] == 1)
            siji_sagyou.busyo_list[kept++] = g;
    }
    siji_sagyou.busyo_kazu = kept;
    // busyo_kazu keeps the full count, while the recruit list is capped at kKousanTouyouMax.
    kousan_touyou.kazu = std::min<int16_t>(kept, kKousanTouyouMax);
    for (int i = 0; i < kousan_touyou.kazu; ++i) {
        kousan_touyou.busyo[i] = siji_sagyou.busyo_list[i];
        kousan_touyou.hyouka[i] = static_cast<uint8_t>(plat::rand_next() % kHyoukaSuu + 1);
    }
}
