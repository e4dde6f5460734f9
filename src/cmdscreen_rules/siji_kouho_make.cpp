/*
 * Builds the candidate lists in siji_kouho for a house's command turn. Siji_Kouho_Make runs the
 * builders in a set order. The provinces and own castles come first, because the road and sea
 * builders read the own-castle list, and the sea builder skips the road neighbours already listed.
 * Then come the reserved list, the candidate generals, the plot-target marks and, in the strategy
 * phase, the strategy lists. Each builder fills its array from the front, leaves the empty marker
 * after its count, and also serves as a per-general check for callers elsewhere.
 */
#include "cmdscreen_rules/siji_kouho_make.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "cmdscreen_rules/kouho_jouken.h"
#include "cmdscreen_rules/senryaku_kouho_make.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kougeki_siro.h"
#include "data/busyo_haichi.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"

namespace {

// The sea list's capacity is taken from its array, so the bound follows the array size.
constexpr int kKaijouMax = static_cast<int>(std::size(siji_kouho.sea_castles));

bool Strategy() {
    return sys_joutai.game_state == GAME_STATE_SENRYAKU;
}

// The house a general belongs to for the lists: his own house, or else that of his group when the
// group serves inside or outside a house (states 1 to 3).
int8_t Busyo_Ie(const busho& b) {
    // The general's own house wins. The group's house is used only when the group is valid and its
    // state lies from BUSHOG_INSIDE to BUSHOG_TOZAMA.
    if (b.house != DAIMYOUK_NONE)
        return b.house;
    if (!Bushog_Id_Valid(b.group))
        return DAIMYOUK_NONE;
    const bushog& g = bushog_table[b.group];
    return g.state >= BUSHOG_INSIDE && g.state <= BUSHOG_TOZAMA ? g.house : DAIMYOUK_NONE;
}

bool Katudou(const busho& b) {
    return b.dead == 0 && b.appeared == 1 && b.absent == 0 && b.illness == 0;
}

// The generals filed in the house's army slots in use (what Gun_Slot_BusyoFree_Check asks), gathered
// once for a whole build.
std::array<bool, BUSHO_MAX> Slot_Members(int8_t house) {
    // One pass over the slots in use yields a lookup by general id for the whole build. Member
    // counts are clamped to the array size, and invalid ids are skipped.
    std::array<bool, BUSHO_MAX> in{};
    if (!Daimyouk_Id_Valid(house))
        return in;
    for (int i = 0; i < kGunSlotScanCount; ++i) {
        const gun_slot& slot = gun_slot_table[house].slot[i];
        if (slot.state == kGunSlotEmpty)
            continue;
        const int n = std::clamp<int>(slot.member_count, 0, static_cast<int>(std::size(slot.members)));
        for (int k = 0; k < n; ++k) {
            if (Busho_Id_Valid(slot.members[k]))
                in[slot.members[k]] = true;
        }
    }
    return in;
}

// The phase's own tests of a candidate.
bool Phase_Check(int16_t g, const std::array<bool, BUSHO_MAX>& in_slot) {
    const busho& b = busho_table[g];
    switch (sys_joutai.game_state) {
        case GAME_STATE_GUNBI:
            // In armaments a candidate must not be in an outside-vassal group, must not be
            // attached to another general, and Busyo_GaibuSiro_Check must return 0.
            return Busyo_TozamaIgai_Check(g) == 1 && b.attached_to == BUSHO_NONE &&
                   Busyo_GaibuSiro_Check(g) == 0;
        case GAME_STATE_SENRYAKU: {
            const int16_t c = Kouho_Siro(g);
            // A general standing nowhere has no castle to march from.
            if (c == SIRO_NONE)
                return false;
            // In strategy the castle must have no siege fort and an open province; the general
            // must also be unattached and in no army slot in use.
            return siro_table[c].siege_fort_level == 0 && Kouho_Open(siro_table[c].province) &&
                   Busyo_GaibuSiro_Check(g) == 0 && b.attached_to == BUSHO_NONE && !in_slot[g];
        }
        default:
            return true;
    }
}

// Marks of the castles in the own-castle list.
std::array<bool, SIRO_MAX> JikeSiro_Marks() {
    std::array<bool, SIRO_MAX> own{};
    for (int16_t c : Kouho_JikeSiro()) {
        if (Siro_Id_Valid(c))
            own[c] = true;
    }
    return own;
}

}  // namespace

int Busyo_TozamaIgai_Check(int16_t general) {
    // An invalid general counts as not an outside vassal.
    if (!Busho_Check(general, "Busyo_TozamaIgai_Check"))
        return 1;
    const int16_t g = busho_table[general].group;
    return Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_TOZAMA ? 0 : 1;
}

int Gun_Slot_BusyoFree_Check(int8_t house, int16_t general) {
    // An invalid house reads as free, 1.
    if (!Daimyouk_Check(house, "Gun_Slot_BusyoFree_Check"))
        return 1;
    for (int i = 0; i < kGunSlotScanCount; ++i) {
        const gun_slot& slot = gun_slot_table[house].slot[i];
        if (slot.state == kGunSlotEmpty)
            continue;
        const int n = std::clamp<int>(slot.member_count, 0, static_cast<int>(std::size(slot.members)));
        if (std::find(slot.members, slot.members + n, general) != slot.members + n)
            return 0;
    }
    return 1;
}

int Busyo_KassenSiro_Check(int16_t general) {
    const int16_t c = Busyo_Siro_Get(general);
    if (c == SIRO_NONE)
        return 0;
    return std::find(kougeki_siro_jike.begin(), kougeki_siro_jike.end(), c) != kougeki_siro_jike.end() ? 1
                                                                                                       : 0;
}

void Siji_KouhoKuni_Make(int8_t house) {
    // Fills every byte with LIST8_AKI, and the list stays empty for DAIMYOUK_NONE.
    std::memset(siji_kouho.ruled_provinces, LIST8_AKI, sizeof siji_kouho.ruled_provinces);
    uint8_t n = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (kuni_table[p].dominant_house == house && house != DAIMYOUK_NONE)
            siji_kouho.ruled_provinces[n++] = p;
    }
    siji_kouho.ruled_province_count = n;
}

void Siji_KouhoSiro_Make(int8_t house) {
    std::memset(siji_kouho.owned_provinces, LIST8_AKI, sizeof siji_kouho.owned_provinces);
    std::fill(std::begin(siji_kouho.own_castles), std::end(siji_kouho.own_castles), SIRO_NONE);
    uint8_t np = 0;
    int16_t nc = 0;
    const bool strategy = Strategy();
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        // In the strategy phase a province closed to marches gives nothing.
        if (strategy && kuni_table[p].closed != 0)
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(p, &first, &end);
        bool held = false;
        // Scans the province's castle range and stops once the list is full. The province is
        // listed once if it holds any castle.
        for (int16_t c = first; c < end && nc < SIRO_MAX; ++c) {
            if (siro_table[c].house != house || house == DAIMYOUK_NONE)
                continue;
            siji_kouho.own_castles[nc++] = c;
            held = true;
        }
        if (held)
            siji_kouho.owned_provinces[np++] = p;
    }
    siji_kouho.owned_province_count = np;
    siji_kouho.own_castle_count = nc;
}

void Siji_KouhoRinsetu_Make() {
    std::fill(std::begin(siji_kouho.road_neighbours), std::end(siji_kouho.road_neighbours), SIRO_NONE);
    const bool strategy = Strategy();
    // Own castles never count as neighbours, and the listed flags keep each neighbour once:
    // castles A and B both bordering C list C a single time.
    const std::array<bool, SIRO_MAX> own = JikeSiro_Marks();
    std::array<bool, SIRO_MAX> listed{};
    int16_t n = 0;
    for (int16_t from : Kouho_JikeSiro()) {
        if (!Siro_Check(from, "Siji_KouhoRinsetu_Make"))
            continue;
        for (const siro_rinsetu& link : siro_table[from].rinsetu) {
            const int16_t c = link.neighbour;
            if (c == SIRO_NONE || !Siro_Check(c, "Siji_KouhoRinsetu_Make") || listed[c] || own[c])
                continue;
            if (strategy && !Kouho_Open(siro_table[c].province))
                continue;
            // At capacity a neighbour is neither listed nor marked, and the scan simply goes on.
            if (n < SIRO_MAX) {
                listed[c] = true;
                siji_kouho.road_neighbours[n++] = c;
            }
        }
    }
    siji_kouho.road_neighbour_count = n;
}

void Siji_KouhoKaijou_Make() {
    std::fill(std::begin(siji_kouho.sea_castles), std::end(siji_kouho.sea_castles), SIRO_NONE);
    const std::array<bool, SIRO_MAX> own = JikeSiro_Marks();
    std::array<bool, SIRO_MAX> skip{};
    // Seeding the skip marks with the road neighbours keeps a castle reached both ways in the road
    // list only. Marks added below stop two ports from listing the same castle.
    for (int16_t c : Kouho_Rinsetu()) {
        if (Siro_Id_Valid(c))
            skip[c] = true;
    }
    int16_t n = 0;
    for (int16_t port : Kouho_JikeSiro()) {
        if (!Siro_Check(port, "Siji_KouhoKaijou_Make"))
            continue;
        const siro& s = siro_table[port];
        // The own castles are the castles of the house the lists are built for: its access to the
        // port's sea area admits the port, so a computer house's lists follow its own sea access.
        if (s.port_level < 0 || !Kouho_Suiiki(s.sea_area, s.house))
            continue;
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            if (row[0] != port)
                continue;
            for (int i = 1; i < KAIIKI_ROUTE_WORDS; ++i) {
                const int16_t c = row[i];
                // End markers inside a row are passed over, not treated as the row's end.
                if (c == KAIIKI_ROUTE_END || !Siro_Check(c, "Siji_KouhoKaijou_Make") || skip[c] || own[c])
                    continue;
                // A damaged sea-route table cannot write past the list.
                if (n >= kKaijouMax)
                    break;
                skip[c] = true;
                siji_kouho.sea_castles[n++] = c;
            }
        }
    }
    siji_kouho.sea_castle_count = n;
}

void Siji_KouhoBusyo_Make(int8_t house) {
    std::fill(std::begin(siji_kouho.generals), std::end(siji_kouho.generals), BUSHO_NONE);
    const int8_t acting = Kouho_Ie();
    const std::array<bool, BUSHO_MAX> in_slot =
        Strategy() ? Slot_Members(house) : std::array<bool, BUSHO_MAX>{};
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (!Katudou(b) || house == DAIMYOUK_NONE || Busyo_Ie(b) != house)
            continue;
        // A general must both belong to house by Busyo_Ie and have the acting house from Kouho_Ie
        // as his daimyo.
        if (Busyo_SyozokuDaimyou_Get(g) != acting || !Phase_Check(g, in_slot))
            continue;
        // Each id is visited once, so at most BUSHO_MAX entries are written.
        siji_kouho.generals[n++] = g;
    }
    siji_kouho.general_count = n;
}

void Siji_KouhoTyouryaku_Make(int8_t house) {
    // The marks are zeroed in every phase but set only in armaments.
    std::memset(siji_kouho.plot_target, 0, sizeof siji_kouho.plot_target);
    if (sys_joutai.game_state != GAME_STATE_GUNBI)
        return;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // A target is any appeared, living, present general of another house with no plot mark.
        if (b.house != house && b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.plot_mark == 0)
            siji_kouho.plot_target[g] = 1;
    }
}

void Siji_Kouho_Make(int8_t house) {
    Siji_KouhoKuni_Make(house);
    Siji_KouhoSiro_Make(house);
    Siji_KouhoRinsetu_Make();
    Siji_KouhoKaijou_Make();
    // The reserved list is emptied here with its count and is filled nowhere in this build.
    std::fill(std::begin(siji_kouho.reserved_castles), std::end(siji_kouho.reserved_castles), SIRO_NONE);
    siji_kouho.reserved_count = 0;
    Siji_KouhoBusyo_Make(house);
    Siji_KouhoTyouryaku_Make(house);
    if (Strategy())
        Siji_KouhoSenryaku_Make();
}
