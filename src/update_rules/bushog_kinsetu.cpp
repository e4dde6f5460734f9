/*
 * Answers three nearness tests between a general group and a house by scanning the whole castle
 * table; each returns at the first castle that matches. All three share the Taisyou filter, and
 * each returns 0 at once when the group or the house fails its id check, so a bad id reads as not
 * near. The two province tests first mark the group's provinces in a flag array of KUNI_MAX
 * entries.
 */
#include "update_rules/bushog_kinsetu.h"

#include <array>

#include "core/bushog.h"
#include "core/daimyouk_types.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"

namespace {

// A castle of the house that is not held for the group.
bool Taisyou(const siro& s, int16_t group, int8_t house) {
    return s.house == house && s.group != group;
}

// The provinces where the group holds a castle.
std::array<bool, KUNI_MAX> Group_Kuni(int16_t group) {
    // Castles whose province fails Kuni_Id_Valid add no flag.
    std::array<bool, KUNI_MAX> in{};
    for (const siro& s : siro_table) {
        if (s.group == group && Kuni_Id_Valid(s.province))
            in[s.province] = true;
    }
    return in;
}

bool Args_Check(int16_t group, int8_t house, const char* where) {
    return Bushog_Check(group, where) && Daimyouk_Check(house, where);
}

}  // namespace

uint8_t BushoG_Rinsetu_Check(int16_t group, int8_t house) {
    if (!Args_Check(group, house, "BushoG_Rinsetu_Check"))
        return 0;
    for (const siro& s : siro_table) {
        if (s.group != group)
            continue;
        for (const siro_rinsetu& link : s.rinsetu) {
            // The link list ends at the first SIRO_NONE; a neighbour id that fails Siro_Id_Valid
            // is passed over and does not end the walk.
            if (link.neighbour == SIRO_NONE)
                break;
            if (Siro_Id_Valid(link.neighbour) && Taisyou(siro_table[link.neighbour], group, house))
                return 1;
        }
    }
    return 0;
}

uint8_t BushoG_DouKuni_Check(int16_t group, int8_t house) {
    if (!Args_Check(group, house, "BushoG_DouKuni_Check"))
        return 0;
    const std::array<bool, KUNI_MAX> own = Group_Kuni(group);
    for (const siro& s : siro_table) {
        if (Taisyou(s, group, house) && Kuni_Id_Valid(s.province) && own[s.province])
            return 1;
    }
    return 0;
}

uint8_t BushoG_RinKuni_Check(int16_t group, int8_t house) {
    if (!Args_Check(group, house, "BushoG_RinKuni_Check"))
        return 0;
    const std::array<bool, KUNI_MAX> own = Group_Kuni(group);
    std::array<bool, KUNI_MAX> near{};
    // Only neighbours2 lists mark near; own only chooses which lists are read and is not part of
    // the result.
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (!own[p])
            continue;
        for (int8_t n : kuni_table[p].neighbours2) {
            if (n == KUNI_NONE)
                break;
            if (Kuni_Id_Valid(n))
                near[n] = true;
        }
    }
    for (const siro& s : siro_table) {
        if (Taisyou(s, group, house) && Kuni_Id_Valid(s.province) && near[s.province])
            return 1;
    }
    return 0;
}
