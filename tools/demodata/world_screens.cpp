// What the command screens' tests walk in scenario 1: a house where every armaments command can be
// opened in the first armaments phase (a castle site to build on, a castle its head holds with a
// general stationed there, a betrayal-work record naming a general of a neighbour), and generals
// the information lists show in every condition (one who does not age, one wounded, one ill).
#include <algorithm>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {

namespace {

// The house the screens' tests play: the rank-4 house with the most ports of level 50 or more.
constexpr uint8_t kScreenHouseRank = 4;
constexpr int16_t kLargePort = 50;
// A condition of 1 to 15 is a wound, 16 or more an illness.
constexpr uint8_t kWounded = 8;
constexpr uint8_t kIll = 20;
// The class byte of a general who does not age (not one of the rising leaders' kinds).
constexpr int8_t kAgeless = 0;
constexpr uint8_t kNaiouTurns = 10;

}  // namespace

void ScenarioBuilder::ScreenFixtures() {
    if (p_.number != 1)
        return;
    int house = -1;
    int best = -1;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (s_.houses[h].extinct || s_.houses[h].rank != kScreenHouseRank)
            continue;
        int ports = 0;
        for (const siro& c : s_.castles)
            ports += c.house == h && c.port_level >= kLargePort ? 1 : 0;
        if (ports > best) {
            best = ports;
            house = h;
        }
    }
    if (house < 0)
        return;
    daimyouk& d = s_.houses[house];
    // The castles its head holds besides the main castle, and the others, none a port.
    std::vector<int> head_castles;
    std::vector<int> others;
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& s = s_.castles[c];
        if (s.house != house || c == d.main_castle || s.port_level >= 0)
            continue;
        (s.lord == d.head ? head_castles : others).push_back(c);
    }
    // A castle site: the other castle of the least maximum level where a general of the house stands,
    // its level gone.
    auto at_castle = [&](const busho& b) { return b.residence >= 0 ? b.residence : b.serving_castle; };
    int site = -1;
    for (int c : others) {
        const bool manned =
            std::any_of(s_.generals.begin(), s_.generals.begin() + next_general_,
                        [&](const busho& b) { return b.house == house && at_castle(b) == c; });
        if (manned && (site < 0 || s_.castles[c].max_level < s_.castles[site].max_level))
            site = c;
    }
    if (head_castles.empty() || site < 0)
        return;
    s_.castles[site].level = 0;
    s_.castles[site].abandoned = 1;
    // The generals of the house outside every group, each used once: the head, the heirs, the lords,
    // the governors and the attached stay as they are.
    std::vector<int> used;
    auto free_general = [&]() {
        for (int g = 0; g < next_general_; ++g) {
            const busho& b = s_.generals[g];
            const int at = at_castle(b);
            if (b.house != house || b.group != BUSHOG_NONE || b.mibun <= MIBUN_KAROU ||
                std::find(used.begin(), used.end(), g) != used.end() || b.attached_to != BUSHO_NONE ||
                at < 0 || at == site)
                continue;
            const bool lord =
                std::any_of(s_.castles.begin(), s_.castles.end(), [&](const siro& c) { return c.lord == g; });
            const bool governor = std::any_of(s_.provinces.begin(), s_.provinces.end(),
                                              [&](const kuni& k) { return k.governor == g; });
            if (!lord && !governor) {
                used.push_back(g);
                return g;
            }
        }
        return -1;
    };
    // A general stationed at a castle the head holds: 廃城 and 駐留解除 find him there.
    const int stationed = free_general();
    if (stationed >= 0) {
        busho& b = s_.generals[stationed];
        b.stationed = 1;
        b.stationed_castle = static_cast<int16_t>(head_castles.front());
    }
    const int wounded = free_general();
    if (wounded >= 0)
        s_.generals[wounded].illness = kWounded;
    const int ill = free_general();
    if (ill >= 0)
        s_.generals[ill].illness = kIll;
    const int ageless = free_general();
    if (ageless >= 0)
        s_.generals[ageless].fixed_class = kAgeless;
    // A betrayal-work record naming a general of another house at a castle next to one of the
    // house's: neither its head nor that castle's lord.
    for (int c = 0; c < SIRO_MAX && d.naiou[0].general == BUSHO_NONE; ++c) {
        if (s_.castles[c].house != house)
            continue;
        for (int n : CastleNeighbours(c)) {
            const int8_t other = s_.castles[n].house;
            if (other < 0 || other == house || other >= DAIMYOUK_KATUDOU_MAX)
                continue;
            for (int g = 0; g < next_general_; ++g) {
                const busho& b = s_.generals[g];
                if (b.house == other && at_castle(b) == n && g != s_.houses[other].head &&
                    s_.castles[n].lord != g && b.mibun > MIBUN_KAROU) {
                    d.naiou[0].general = static_cast<int16_t>(g);
                    d.naiou[0].turns = kNaiouTurns;
                    break;
                }
            }
            if (d.naiou[0].general != BUSHO_NONE)
                break;
        }
    }
}

}  // namespace demo
