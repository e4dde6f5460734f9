/*
 * Builds the strategy lists in senryaku_kouho from the turn's candidate generals and own castles.
 * Clear empties every list and count first. In the second impulse, Syutujin_Kouho_Set then
 * replaces the own castles and candidate generals with the castles and generals of the marching
 * records. The commander loop keeps at most one commander per castle, writing the commander and
 * his castle at the same index of two arrays that share one count. Only the first impulse goes on
 * to list ports and marked castles, and built is set to 1 at the end.
 */
#include "cmdscreen_rules/senryaku_kouho_make.h"

#include <algorithm>
#include <array>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "core/id_check.h"
#include "core/senryaku_kouho.h"
#include "core/senryaku_syutujin.h"

namespace {

// Puts the empty marker in every cell and zeroes every count, so lists this build never fills (the
// ports and marked castles in the second impulse) read as empty.
void Clear() {
    std::fill(std::begin(senryaku_kouho.commanders), std::end(senryaku_kouho.commanders), BUSHO_NONE);
    std::fill(std::begin(senryaku_kouho.ports), std::end(senryaku_kouho.ports), SIRO_NONE);
    std::fill(std::begin(senryaku_kouho.marked), std::end(senryaku_kouho.marked), SIRO_NONE);
    std::fill(std::begin(senryaku_kouho.commander_castles), std::end(senryaku_kouho.commander_castles),
              SIRO_NONE);
    senryaku_kouho.commander_count = 0;
    senryaku_kouho.port_count = 0;
    senryaku_kouho.marked_count = 0;
    senryaku_kouho.commander_castle_count = 0;
}

// In the second impulse the castles taken in the first and the generals who took them are the
// house's castles and candidates.
void Syutujin_Kouho_Set() {
    // Overwrites the own castles and candidate generals, skipping empty or invalid rows and
    // generals. A castle past SIRO_MAX is dropped, but its generals are still listed while
    // BUSHO_MAX allows.
    std::fill(std::begin(siji_kouho.own_castles), std::end(siji_kouho.own_castles), SIRO_NONE);
    std::fill(std::begin(siji_kouho.generals), std::end(siji_kouho.generals), BUSHO_NONE);
    int16_t nc = 0;
    int16_t ng = 0;
    for (const senryaku_syutujin_rec& row : senryaku_syutujin) {
        if (row.castle == SIRO_NONE || !Siro_Check(row.castle, "Siji_KouhoSenryaku_Make"))
            continue;
        if (nc < SIRO_MAX)
            siji_kouho.own_castles[nc++] = row.castle;
        for (int16_t g : row.generals) {
            if (g != BUSHO_NONE && Busho_Check(g, "Siji_KouhoSenryaku_Make") && ng < BUSHO_MAX)
                siji_kouho.generals[ng++] = g;
        }
    }
    siji_kouho.own_castle_count = nc;
    siji_kouho.general_count = ng;
}

// A commander must pass Busyo_Soudaisyou_Check. In the first impulse he must also not have acted.
bool Commander(int16_t g, bool second) {
    const busho& b = busho_table[g];
    if (!second)
        return b.acted != 1 && Busyo_Soudaisyou_Check(g) == 1;
    // Those who went out in the first impulse: acted, marked as marching, in no army yet.
    return b.acted == 1 && b.stationed == 1 && Busyo_Soudaisyou_Check(g) == 1 && Gun_Slot_BusyoFind(g) == 0;
}

}  // namespace

void Siji_KouhoSenryaku_Make() {
    Clear();
    const bool second = sys_joutai.second_strategy == 1;
    if (second)
        Syutujin_Kouho_Set();
    std::array<bool, SIRO_MAX> taken{};
    bool nowhere_taken = false;
    int16_t n = 0;
    for (int16_t g : Kouho_Busyo()) {
        if (!Busho_Check(g, "Siji_KouhoSenryaku_Make") || !Commander(g, second))
            continue;
        // One commander to a castle: the first in candidate order.
        const int16_t c = Kouho_Siro(g);
        // Each castle has its own flag, and all castle-less generals share one flag. Candidates g5
        // at castle 12, g7 at castle 12, g9 nowhere and g3 nowhere therefore list only g5 and g9.
        bool& seen = c == SIRO_NONE ? nowhere_taken : taken[c];
        // Once kSenryakuKouhoSiroMax commanders are listed, later candidates are skipped even when
        // their castle is new.
        if (seen || n >= kSenryakuKouhoSiroMax)
            continue;
        seen = true;
        senryaku_kouho.commanders[n] = g;
        senryaku_kouho.commander_castles[n] = c;
        ++n;
    }
    senryaku_kouho.commander_count = n;
    // Both counts are n because the two arrays are filled in step.
    senryaku_kouho.commander_castle_count = n;
    if (!second) {
        int16_t ports = 0;
        int16_t marked = 0;
        for (int16_t c : Kouho_JikeSiro()) {
            if (!Siro_Check(c, "Siji_KouhoSenryaku_Make"))
                continue;
            const siro& s = siro_table[c];
            // A castle with a siege fort goes only to the marked list. One without a fort and with
            // a port level of 0 or more goes to the ports, so no castle is in both lists.
            if (s.port_level >= 0 && s.siege_fort_level == 0 && ports < kSenryakuKouhoKouMax)
                senryaku_kouho.ports[ports++] = c;
            if (s.siege_fort_level != 0 && marked < kSenryakuKouhoSiroMax)
                senryaku_kouho.marked[marked++] = c;
        }
        senryaku_kouho.port_count = ports;
        senryaku_kouho.marked_count = marked;
    }
    senryaku_kouho.built = 1;
}
