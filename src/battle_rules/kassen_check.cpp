/*
 * Checks at a battle's launch whether a house's army slot or a sortie record may still march, and
 * empties any that may not. It also tests whether a castle was already fought over, and searches
 * the house slots, then the sortie records, for an army rallying at the attacked castle. Finally
 * it sets the map highlight to the sortie's province. All state lives in the shared tables.
 */
#include "battle_rules/kassen_check.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "data/busho_rules.h"

namespace {

constexpr int kMemberMax = 12;

// The members of an army are checked for death; a dead one is written -1 and the count lowered.
// False for damaged data (no member, a count past 12, an id off the table), reported.
bool Members_Alive(gun_slot& s, const char* where) {
    if (s.member_count <= 0 || s.member_count > kMemberMax) {
        Debug_Trace_Out(where, s.member_count, 0);
        return false;
    }
    for (int i = 0; i < s.member_count; ++i) {
        const int16_t g = s.members[i];
        // The scan stops at the first dead member, and the callers then empty the whole slot
        // through Drop.
        if (!Busho_Check(g, where))
            return false;
        if (busho_table[g].dead != 0) {
            s.members[i] = -1;
            --s.member_count;
            return false;
        }
    }
    return true;
}

// Empties the slot and answers 0, so a failing check can end with return Drop(s).
int Drop(gun_slot& s) {
    s.state = kGunSlotEmpty;
    return 0;
}

}  // namespace

int Kassen_GunSlot_Check(int8_t house, int slot) {
    // A bad house or slot index answers 0 without touching any slot, unlike the later failures,
    // which empty it.
    if (!Daimyouk_Check(house, "Kassen_GunSlot_Check") ||
        !Id_Check(slot >= 0 && slot < kGunSlotCount, slot, "Kassen_GunSlot_Check"))
        return 0;
    gun_slot& s = gun_slot_table[house].slot[slot];
    if (s.state == kGunSlotEmpty)
        return 1;
    if (!Siro_Check(s.rally_castle, "Kassen_GunSlot_Check"))
        return Drop(s);
    const siro& rally = siro_table[s.rally_castle];
    if (rally.house != house || rally.siege_fort_level != 0)
        return Drop(s);
    return Members_Alive(s, "Kassen_GunSlot_Check") ? 1 : Drop(s);
}

int Kassen_Syutujin_Check(int16_t group, int record) {
    if (!Id_Check(record >= 0 && record < kSyutujinCount, record, "Kassen_Syutujin_Check"))
        return 0;
    gun_slot& s = syutujin_table[record].attack;
    if (s.state == kGunSlotEmpty)
        return 1;
    if (!Siro_Check(s.rally_castle, "Kassen_Syutujin_Check"))
        return Drop(s);
    const siro& source = siro_table[s.rally_castle];
    if (source.group != group || source.siege_fort_level != 0)
        return Drop(s);
    return Members_Alive(s, "Kassen_Syutujin_Check") ? 1 : Drop(s);
}

int Kassen_SiroKougeki_Check(int16_t castle) {
    return std::find(kougeki_siro_sikou.begin(), kougeki_siro_sikou.end(), castle) == kougeki_siro_sikou.end()
               ? 1
               : 0;
}

void Kassen_GeigekiGun_Search(int8_t attacker_house, int16_t attacker_group, int16_t castle) {
    // Cleared first so that found stays 0 when neither scan matches.
    geigeki_gun.found = 0;
    for (int h = 0; h < kGunSlotHouseCount; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct != 0 || d.fall_count != 0 || h == attacker_house)
            continue;
        for (int j = 0; j < kGunSlotScanCount; ++j) {
            const gun_slot& s = gun_slot_table[h].slot[j];
            if (s.state == kGunSlotEmpty || s.rally_castle != castle || !Siro_Id_Valid(s.target_castle))
                continue;
            // A slot qualifies when its target castle belongs to another house. Later matches
            // overwrite earlier ones, so the last one in house-then-slot order is kept, stored
            // with group -1.
            if (siro_table[s.target_castle].house != h) {
                geigeki_gun = geigeki_gun_rec{1, static_cast<int8_t>(h), -1, static_cast<int16_t>(j)};
            }
        }
    }
    // Once a house army is found, the sortie records are not scanned at all.
    if (geigeki_gun.found == 1)
        return;
    for (int k = 0; k < kSyutujinCount; ++k) {
        const gun_slot& s = syutujin_table[k].attack;
        if (s.state == kGunSlotEmpty || s.rally_castle != castle || !Siro_Id_Valid(s.target_castle) ||
            !Siro_Id_Valid(s.rally_castle))
            continue;
        const int16_t target_group = siro_table[s.target_castle].group;
        // Here too the last matching record wins, with its house stored as -1.
        if (target_group != attacker_group && target_group != siro_table[s.rally_castle].group)
            geigeki_gun = geigeki_gun_rec{1, -1, target_group, static_cast<int16_t>(k)};
    }
}

void Kassen_SenjouKuni_Set(int kind, int16_t group, int16_t general) {
    // Every highlight entry is reset to all-0xFF bytes with count 0, and that stays the result
    // when no castle passes the check. Any kind other than 0 or 1 leaves the castle at -1.
    std::memset(map_gamen.highlight, 0xFF, sizeof map_gamen.highlight);
    map_gamen.highlight_count = 0;
    int16_t castle = -1;
    if (kind == 0)
        castle = Busho_Check(general, "Kassen_SenjouKuni_Set") ? Busyo_Siro_Get(general) : int16_t{-1};
    else if (kind == 1 && Bushog_Check(group, "Kassen_SenjouKuni_Set"))
        castle = bushog_table[group].main_castle;
    if (!Siro_Set_Check(castle, "Kassen_SenjouKuni_Set"))
        return;
    map_gamen.highlight[0] = siro_table[castle].province;
    map_gamen.highlight_count = 1;
}
