// What the later scenarios start with so that the computer houses' rarer moves of the strategy phase
// come within the first twenty turns of an all-computer game: siege forts that neighbouring houses
// left standing before five castles (a house whose armies did not march in a campaign turn sends a
// follow-up march toward a castle with a fort before it, then one toward a target of its plan); a
// general of the temple followers posted at a castle of the sect beside the castles he may attack
// (the followers sortie at the end of every first strategy phase); and two neighbours of a great
// house allied against it (the weaker, at war with it, asks its ally for reinforcements). The
// records are set after the scenario is drawn, without a draw, so the rest of the world stays as
// drawn. The first scenario is left as it is: its end-to-end scripts and pictures replay its first
// turns, which all of these would change. The house with the restless clan and the clan's castles are
// left alone too: a march, a fort or a war of that house would spend the armies and change the
// weights its clan's rebellion or overthrow turns on.
#include <algorithm>
#include <vector>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {
namespace {

// A fort of a few stages: a follow-up march needs soldiers of a hundred for each.
constexpr uint8_t kFortLevel = 2;
// Each fort beside houses the others do not reach: the more houses stand beside a fort, the sooner
// one of them has a campaign turn without a march and the money for a follow-up.
constexpr int kForts = 5;
// The relation values of a new alliance and of a war, as the scenarios draw them.
constexpr int kAllyValue = 120;
constexpr int kWarValue = 30;

}  // namespace

void ScenarioBuilder::SiegeFort() {
    // A fort stands before a house's castle, not its seat, held by no group (a local clan would
    // sortie toward its own besieged castle instead), beside the most houses that no fort placed
    // before reaches (the houses that may march on it; the first fort beside two at least), the
    // first such in id order on a tie. It is the work of a neighbouring house at war with the owner,
    // else of the lowest neighbouring house. The house the tests play and the restless house are
    // left out on both sides.
    std::set<int> taken;
    auto may_hold = [&](int c) {
        const siro& castle = s_.castles[c];
        return castle.house >= 0 && castle.house < DAIMYOUK_KATUDOU_MAX && castle.group == BUSHOG_NONE &&
               s_.houses[castle.house].main_castle != c && !LeftAlone(castle.house) &&
               !taken.count(castle.house);
    };
    auto around = [&](int c) {
        std::set<int> out;
        for (int h : NeighbourHouses({c})) {
            if (h != s_.castles[c].house && !LeftAlone(h) && !taken.count(h)) {
                out.insert(h);
            }
        }
        return out;
    };
    auto build = [&](int c) {
        siro& castle = s_.castles[c];
        const std::set<int> houses = around(c);
        int builder = DAIMYOUK_NONE;
        for (int h : houses) {
            if (builder == DAIMYOUK_NONE || (Hostile(s_.houses[castle.house].kankei[h].kind) &&
                                             !Hostile(s_.houses[castle.house].kankei[builder].kind))) {
                builder = h;
            }
        }
        castle.siege_fort_level = kFortLevel;
        castle.siege_fort_house = static_cast<int8_t>(builder);
        taken.insert(castle.house);
        taken.insert(houses.begin(), houses.end());
    };
    for (int n = 0; n < kForts; ++n) {
        int best = -1;
        size_t best_houses = n == 0 ? 1 : 0;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (may_hold(c) && around(c).size() > best_houses) {
                best = c;
                best_houses = around(c).size();
            }
        }
        if (best < 0) {
            break;
        }
        build(best);
    }
}

void ScenarioBuilder::TempleFollowers() {
    // A castle of the sect with a castle of another owner in its province that some castle of the
    // sect reaches by road: best one whose owner is at war with the sect (attacked every turn), else
    // one of a house without relation to the sect or of a local clan (attacked on half the turns);
    // never one of the restless house.
    auto sect_linked = [&](int c) {
        const std::vector<int> next = CastleNeighbours(c);
        return std::any_of(next.begin(), next.end(),
                           [&](int n) { return s_.castles[n].house == DAIMYOUK_JISYA; });
    };
    auto score = [&](int c) {
        const siro& castle = s_.castles[c];
        if (castle.house == DAIMYOUK_JISYA || (castle.house >= 0 && castle.house == restless_house_) ||
            !sect_linked(c)) {
            return 0;
        }
        if (castle.house >= 0) {
            const int kind = s_.houses[castle.house].kankei[DAIMYOUK_JISYA].kind;
            return Hostile(kind) ? 2 : kind == KANKEI_NASI ? 1 : 0;
        }
        return castle.group >= 0 && s_.groups[castle.group].state == BUSHOG_GOUZOKU ? 1 : 0;
    };
    int post = -1;
    int post_score = 0;
    for (int s : sect_castles_) {
        const int p = ProvinceOf(s);
        for (int c = g_.first_castle[p]; c < g_.end_castle[p]; ++c) {
            if (score(c) > post_score) {
                post = s;
                post_score = score(c);
            }
        }
    }
    if (post < 0) {
        return;
    }
    // A member of the sect's band, neither its head nor an heir, becomes the followers' general
    // there.
    const daimyouk& sect = s_.houses[DAIMYOUK_JISYA];
    for (busho& b : s_.generals) {
        if (b.house != DAIMYOUK_JISYA || b.group < 0 || b.dead != 0 || b.absent != 0 || b.id == sect.head ||
            std::find(std::begin(sect.heirs), std::end(sect.heirs), b.id) != std::end(sect.heirs)) {
            continue;
        }
        b.fixed_class = BUSHO_KIND_MONTO;
        b.serving_castle = static_cast<int16_t>(post);
        b.stay_province = static_cast<int8_t>(ProvinceOf(post));
        return;
    }
}

void ScenarioBuilder::AlliesBesideAGreatHouse() {
    // Two neighbouring houses without a tie between them, both beside a stronger house they are at
    // war with or have no tie with: they become military allies and the weaker is at war with the
    // great house, so that it aims at the great house's castles and asks its ally for help. The
    // greatest house with such neighbours first, then the lowest pair. The restless house takes no
    // part.
    auto strength = [this](int h) {
        int64_t sum = 0;
        for (const siro& c : s_.castles) {
            if (c.house == h) {
                sum += c.kokudaka + 15 * (int64_t{c.town} + c.mine);
            }
        }
        return sum;
    };
    auto castles_of = [this](int h) {
        std::vector<int> out;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (s_.castles[c].house == h) {
                out.push_back(c);
            }
        }
        return out;
    };
    std::vector<int> houses;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!s_.houses[h].extinct && !LeftAlone(h)) {
            houses.push_back(h);
        }
    }
    std::stable_sort(houses.begin(), houses.end(), [&](int a, int b) { return strength(a) > strength(b); });
    for (int great : houses) {
        const std::set<int> around = NeighbourHouses(castles_of(great));
        for (int r : around) {
            const int to_great = s_.houses[r].kankei[great].kind;
            if (r == great || LeftAlone(r) || strength(r) >= strength(great) ||
                !(to_great == KANKEI_NASI || Hostile(to_great))) {
                continue;
            }
            for (int b : NeighbourHouses(castles_of(r))) {
                if (b == r || b == great || LeftAlone(b) || !around.count(b) ||
                    s_.houses[r].kankei[b].kind != KANKEI_NASI || strength(b) >= strength(great)) {
                    continue;
                }
                SetRelation(r, b, KANKEI_DOUMEI, KANKEI_DOUMEI, kAllyValue);
                if (to_great == KANKEI_NASI) {
                    SetRelation(r, great, KANKEI_KOUSEN, KANKEI_KOUSEN, kWarValue);
                }
                return;
            }
        }
    }
}

bool ScenarioBuilder::LeftAlone(int house) const {
    return PlayedByTests(house) || (house >= 0 && house == restless_house_);
}

void ScenarioBuilder::Reach() {
    if (p_.number == 1) {
        return;
    }
    SiegeFort();
    TempleFollowers();
    AlliesBesideAGreatHouse();
}

}  // namespace demo
