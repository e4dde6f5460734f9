// Territories of a scenario: the castles of the shogun's house, the temple sect and the coastal
// clans, the houses grown around their seats, and the local clans on the castles left over.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/fixed_ids.h"
#include "data/syuukei.h"
#include "world_scenario_builder.h"

namespace demo {

std::vector<int> ScenarioBuilder::CastleNeighbours(int castle) const {
    std::vector<int> out;
    for (int r : g_.castles[castle].roads) {
        const Road& road = g_.roads[r];
        out.push_back(road.a == castle ? road.b : road.a);
    }
    return out;
}

std::set<int> ScenarioBuilder::NeighbourHouses(const std::vector<int>& castles) const {
    std::set<int> out;
    for (int c : castles) {
        for (int n : CastleNeighbours(c)) {
            const int h = s_.castles[n].house;
            if (h >= 0 && h < DAIMYOUK_KATUDOU_MAX) {
                out.insert(h);
            }
        }
    }
    return out;
}

void ScenarioBuilder::ReserveFixedHolders() {
    // The shogun's house holds the least valuable castle of the capital province but the capital's
    // own castle, so that the house that rules the capital keeps more than three quarters of it.
    const int first = g_.first_castle[KUNI_SYUTO];
    for (int c = first; c < g_.end_castle[KUNI_SYUTO]; ++c) {
        if (c != SIRO_SYUTO && (shogun_castle_ < 0 ||
                                Siro_Kati_Calc(s_.castles[c]) < Siro_Kati_Calc(s_.castles[shogun_castle_]))) {
            shogun_castle_ = c;
        }
    }
    reserved_[shogun_castle_] = true;
    // The temple sect: the first castle without a port in each of its provinces, in turn.
    for (int province : p_.sect_provinces) {
        for (int c = g_.first_castle[province]; c < g_.end_castle[province]; ++c) {
            if (!reserved_[c] && !g_.castles[c].port) {
                reserved_[c] = true;
                sect_castles_.push_back(c);
                break;
            }
        }
    }
    // The coastal clans' ports.
    for (int16_t c : SUIGUN_SIRO) {
        reserved_[c] = true;
    }
}

void ScenarioBuilder::GrowHouses() {
    // Ranks, largest first; the first house of rank 5 rules the capital.
    std::vector<int> ranks;
    for (int rank = 5; rank >= 0; --rank) {
        for (int k = 0; k < p_.rank_counts[rank]; ++k) {
            ranks.push_back(rank);
        }
    }
    // Distance in roads from every seat placed so far.
    std::vector<int> seat_distance(SIRO_MAX, 1 << 20);
    auto place_seat = [&](int seat) {
        std::vector<int> queue = {seat};
        seat_distance[seat] = 0;
        for (size_t i = 0; i < queue.size(); ++i) {
            for (int n : CastleNeighbours(queue[i])) {
                if (seat_distance[n] > seat_distance[queue[i]] + 1) {
                    seat_distance[n] = seat_distance[queue[i]] + 1;
                    queue.push_back(n);
                }
            }
        }
    };
    for (size_t k = 0; k < ranks.size(); ++k) {
        HouseDraft h;
        h.rank = ranks[k];
        h.target = random_.Range(p_.rank_sizes[h.rank][0], p_.rank_sizes[h.rank][1]);
        if (k == 0) {
            // The capital's ruler: seated at the richest free castle of its home province, and
            // holding the whole capital province but the shogun's castle.
            capital_ = 0;
            const int province = p_.capital_seat_province;
            for (int c = g_.first_castle[province]; c < g_.end_castle[province]; ++c) {
                if (!reserved_[c] && c != SIRO_SYUTO &&
                    (h.seat < 0 || s_.castles[c].kokudaka > s_.castles[h.seat].kokudaka)) {
                    h.seat = c;
                }
            }
            for (int c = g_.first_castle[KUNI_SYUTO]; c < g_.end_castle[KUNI_SYUTO]; ++c) {
                if (!reserved_[c]) {
                    owner_[c] = 0;
                    h.castles.push_back(c);
                }
            }
        } else {
            // The castle farthest from the seats so far, among a random sample, weighted to rich ones.
            int best = -1;
            for (int tries = 0; tries < 40; ++tries) {
                const int c = random_.Below(SIRO_MAX);
                if (reserved_[c] || owner_[c] != kNoOwner) {
                    continue;
                }
                if (best < 0 || seat_distance[c] * 4 + s_.castles[c].kokudaka / 20000 >
                                    seat_distance[best] * 4 + s_.castles[best].kokudaka / 20000) {
                    best = c;
                }
            }
            if (best < 0) {
                std::abort();
            }
            h.seat = best;
        }
        if (owner_[h.seat] == kNoOwner) {
            owner_[h.seat] = static_cast<int>(houses_.size());
            h.castles.push_back(h.seat);
        }
        place_seat(h.seat);
        houses_.push_back(h);
    }
    // Growth by rounds: each house takes the unclaimed castles next to its own, the lowest id
    // first, at a pace that lets the large houses reach their size.
    bool grew = true;
    while (grew) {
        grew = false;
        for (size_t i = 0; i < houses_.size(); ++i) {
            HouseDraft& h = houses_[i];
            const int pace = std::max(1, h.target / 8);
            for (int step = 0; step < pace && static_cast<int>(h.castles.size()) < h.target; ++step) {
                int pick = -1;
                for (int own : h.castles) {
                    for (int n : CastleNeighbours(own)) {
                        if (owner_[n] == kNoOwner && !reserved_[n] && (pick < 0 || n < pick)) {
                            pick = n;
                        }
                    }
                }
                if (pick < 0) {
                    break;
                }
                owner_[pick] = static_cast<int>(i);
                h.castles.push_back(pick);
                grew = true;
            }
        }
    }
}

void ScenarioBuilder::FormClans() {
    // The coastal clans first, one clan to a group of neighbouring ports.
    const std::vector<std::vector<int>> coastal = {{230}, {423}, {438}, {462, 463, 464}, {486, 487}};
    for (const auto& castles : coastal) {
        clans_.push_back({castles});
        for (int c : castles) {
            clan_of_[c] = static_cast<int>(clans_.size()) - 1;
        }
    }
    // Every castle left takes a clan of one to three neighbouring castles.
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (owner_[c] != kNoOwner || reserved_[c] || clan_of_[c] >= 0) {
            continue;
        }
        ClanDraft clan;
        clan.castles.push_back(c);
        clan_of_[c] = static_cast<int>(clans_.size());
        const int size = random_.Range(1, 3);
        for (size_t i = 0; i < clan.castles.size() && static_cast<int>(clan.castles.size()) < size; ++i) {
            for (int n : CastleNeighbours(clan.castles[i])) {
                if (static_cast<int>(clan.castles.size()) < size && owner_[n] == kNoOwner && !reserved_[n] &&
                    clan_of_[n] < 0) {
                    clan_of_[n] = static_cast<int>(clans_.size());
                    clan.castles.push_back(n);
                }
            }
        }
        clans_.push_back(clan);
    }
}

void ScenarioBuilder::SortHouses() {
    // House ids run from north-east to south-west, by the seat's castle id.
    std::vector<int> order(houses_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return houses_[a].seat < houses_[b].seat; });
    house_of_draft_.assign(houses_.size(), -1);
    for (size_t k = 0; k < order.size(); ++k) {
        house_of_draft_[order[k]] = static_cast<int>(k);
        houses_[order[k]].id = static_cast<int>(k);
    }
}

void ScenarioBuilder::Territories() {
    ReserveFixedHolders();
    GrowHouses();
    FormClans();
    SortHouses();
}

}  // namespace demo
