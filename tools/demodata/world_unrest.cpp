// The unrest the scenarios start with, so that the rare battles of the update phase come within the
// first hundred turns of an all-computer game: a few restless castles whose low support of rule lets
// the peasants rise and besiege them; a restless vassal clan of a great house (the capital's ruler
// where it fits), whose leader and castles outweigh the house's core so that it may overthrow its
// lord in a field battle; and two houses at war whose fleets lie in the ports of one sea area. The
// records are set after the scenario is drawn, without a draw, so the rest of the world stays as
// drawn. The first scenario's end-to-end scripts replay its first turns: the houses they play and
// the provinces where those hold castles are left out (its restless clan belongs to another house).
#include <algorithm>
#include <array>
#include <set>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {
namespace {

// The houses the first scenario's end-to-end scripts play or march on (the siege from castle 10 of
// house 2 on castle 30 of house 3, the field battle of house 21 on its neighbour house 22, the whole
// turns of house 10): their castles and fleets stay as drawn.
constexpr std::array<int, 5> kScriptedHouses = {2, 3, 10, 21, 22};

// Restless castles: a castle whose support is below 60 may rise, below 50 it may raise a force
// against its lord. The support grows by one to three a turn (least beside a hostile house), so the
// castles start near the bottom; the first test of each comes on the fourth turn or later, so the
// turns the scripts play show nothing new.
constexpr int kRestlessCastles = 12;
constexpr uint8_t kRestlessSupport = 5;
constexpr uint8_t kFirstTestTurn = 4;
constexpr int kTestSpread = 4;  // the first tests are spread over turns 4 to 7

// The restless clan: its leader a general of the greatest ability, the house's head and heirs of
// ordinary ability (the overthrow weighs the leader's ability total against three times the ablest
// of them), its loyalty low (the lower, the likelier the rising), and the castles the head held
// himself in its hands (the overthrow weighs the clan's castles against twice the seat and the
// castles the head holds around it).
constexpr uint8_t kRebelAbility = 255;
constexpr uint8_t kRebelLevel = 10;
// The leader in his prime: a general long past his decline age loses levels and abilities, and
// his level would stand above what his years allow.
constexpr int kRebelAge = 40;
constexpr uint8_t kRebelDeclineAge = 60;
constexpr uint8_t kRebelLifeSpan = 75;
constexpr uint8_t kCoreAbilityMax = 70;
// Loyalty low enough to rise (below 120 the overthrow's chance opens with a loose rein), high
// enough that the house does not hurry to win the clan back.
constexpr uint8_t kRestlessLoyalty = 110;
constexpr uint8_t kRestlessLoyaltyMark = 110;
// The house keeps its clans on a loose rein (the overthrow's chance falls with the discipline).
constexpr uint8_t kLooseRein = 0;
constexpr uint8_t kClanHolderCode = MIBUN_SYUKUSYOU;  // the leader's standing
constexpr uint64_t kGradeSeed = 0x6B4C1A11u;          // grades at a band's edge, decided alike every run

// The naval rivals: each holds at least this fleet at its port on the area.
constexpr int16_t kRivalWarships = 6;
constexpr int16_t kRivalLargeShips = 2;
constexpr int kWarValue = 25;

}  // namespace

bool ScenarioBuilder::Scripted(int house) const {
    return p_.number == 1 &&
           std::find(kScriptedHouses.begin(), kScriptedHouses.end(), house) != kScriptedHouses.end();
}

void ScenarioBuilder::RestlessCastles() {
    // Castles a house's lord or head holds (not its seat, not a clan's) beside a house at war with
    // it, outside the provinces where the scripts' houses hold castles, in id order: one a house first, so
    // that the risings spread over the country, then any.
    std::set<int> houses_taken;
    std::set<int> scripted_provinces;
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (s_.castles[c].house >= 0 && Scripted(s_.castles[c].house)) {
            scripted_provinces.insert(ProvinceOf(c));
        }
    }
    int taken = 0;
    for (bool spread : {true, false}) {
        for (int c = 0; c < SIRO_MAX && taken < kRestlessCastles; ++c) {
            siro& castle = s_.castles[c];
            const int house = castle.house;
            if (house < 0 || house >= DAIMYOUK_KATUDOU_MAX || Scripted(house) ||
                scripted_provinces.count(ProvinceOf(c)) || (spread && houses_taken.count(house)) ||
                castle.group != BUSHOG_NONE || s_.houses[house].main_castle == c ||
                castle.support == kRestlessSupport) {
                continue;
            }
            bool beside_enemy = false;
            for (int n : CastleNeighbours(c)) {
                const int other = s_.castles[n].house;
                beside_enemy = beside_enemy || (other >= 0 && Hostile(s_.houses[house].kankei[other].kind));
            }
            if (!beside_enemy) {
                continue;
            }
            castle.support = kRestlessSupport;
            castle.uprising_turns = static_cast<uint8_t>(kFirstTestTurn + taken % kTestSpread);
            houses_taken.insert(house);
            ++taken;
        }
    }
}

bool ScenarioBuilder::PlayedByTests(int house) const {
    // The house of the first castle with an owner, or the lowest house in play.
    int first_owner = -1;
    for (int c = 0; c < SIRO_MAX && first_owner < 0; ++c) {
        first_owner = s_.castles[c].house;
    }
    int lowest = 0;
    while (lowest < DAIMYOUK_KATUDOU_MAX && s_.houses[lowest].extinct) {
        ++lowest;
    }
    return house == first_owner || house == lowest;
}

int ScenarioBuilder::RestlessHouse() const {
    // A great house with a vassal clan whose seat has a castle of its own beside it that the head
    // holds himself (the clan takes it and sits there, next to the seat): the capital's ruler when
    // it qualifies and the scripts leave it alone, else the greatest such house (the highest rank,
    // then the most castles, then the lowest id).
    // The tests' whole games play a house as the player: it is not the restless house.
    auto fits = [this](int h) {
        const daimyouk& d = s_.houses[h];
        if (d.extinct || Scripted(h) || d.main_castle < 0 || PlayedByTests(h)) {
            return false;
        }
        const bool clan = std::any_of(s_.groups.begin(), s_.groups.end(), [h](const bushog& gr) {
            return gr.free == 0 && gr.state == BUSHOG_LORD && gr.house == h && gr.main_castle >= 0;
        });
        const std::vector<int> next = CastleNeighbours(d.main_castle);
        return clan && std::any_of(next.begin(), next.end(), [&](int n) {
                   const siro& c = s_.castles[n];
                   return c.house == h && c.group == BUSHOG_NONE && c.lord == d.head && n != SIRO_SYUTO;
               });
    };
    const int capital = house_of_draft_[capital_];
    if (fits(capital)) {
        return capital;
    }
    int best = -1;
    int best_castles = 0;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!fits(h)) {
            continue;
        }
        const int n = static_cast<int>(
            std::count_if(s_.castles.begin(), s_.castles.end(), [h](const siro& c) { return c.house == h; }));
        if (best < 0 || s_.houses[h].rank > s_.houses[best].rank ||
            (s_.houses[h].rank == s_.houses[best].rank && n > best_castles)) {
            best = h;
            best_castles = n;
        }
    }
    return best;
}

void ScenarioBuilder::RestlessClan() {
    const int house = RestlessHouse();
    if (house < 0) {
        return;
    }
    restless_house_ = house;
    daimyouk& d = s_.houses[house];
    // The capital ruler's clan of the capital province; another house's first vassal clan.
    int clan = -1;
    for (const bushog& gr : s_.groups) {
        if (gr.free == 0 && gr.state == BUSHOG_LORD && gr.house == house && gr.main_castle >= 0 &&
            (house != house_of_draft_[capital_] || ProvinceOf(gr.main_castle) == KUNI_SYUTO)) {
            clan = gr.id;
            break;
        }
    }
    if (clan < 0) {
        return;
    }
    bushog& gr = s_.groups[clan];
    // The castles the head holds himself pass to the clan, its leader their lord; the head keeps the
    // seat and the capital's own castle.
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s_.castles[c];
        if (castle.house == house && castle.group == BUSHOG_NONE && castle.lord == d.head &&
            c != d.main_castle && c != SIRO_SYUTO) {
            SetLord(c, house, clan, gr.leader, kClanHolderCode);
        }
    }
    // The clan sits beside the seat: its main castle and its leader's residence the first castle next
    // to the seat it now holds, so that the road between them stays the house's own (unless attached
    // generals serve at his castle).
    for (int n : CastleNeighbours(d.main_castle)) {
        busho& leader = s_.generals[gr.leader];
        if (s_.castles[n].group == clan && leader.attached[0] == BUSHO_NONE &&
            leader.residence == gr.main_castle) {
            gr.main_castle = static_cast<int16_t>(n);
            leader.residence = static_cast<int16_t>(n);
            leader.stay_province = static_cast<int8_t>(ProvinceOf(n));
            break;
        }
    }
    gr.loyalty = kRestlessLoyalty;
    gr.loyalty_ceiling = kRestlessLoyaltyMark;
    DemoRandom grades(kGradeSeed);
    busho& leader = s_.generals[gr.leader];
    for (uint8_t* a : {&leader.valour, &leader.leadership, &leader.strategy, &leader.politics}) {
        *a = kRebelAbility;
    }
    leader.rank = kRebelLevel;
    leader.birth_year = static_cast<uint16_t>(year_ - kRebelAge);
    leader.appear_year = static_cast<uint16_t>(leader.birth_year + 15);
    leader.decline_age = kRebelDeclineAge;
    leader.life_span = kRebelLifeSpan;
    const uint8_t rebel_grade = GradeOf(kRebelAbility, grades);
    leader.grade_valour = leader.grade_leadership = leader.grade_strategy = leader.grade_politics =
        rebel_grade;
    // The head and heirs of ordinary ability; a level never asks more than a tenth of an ability.
    for (int16_t g : d.heirs) {
        if (g < 0) {
            continue;
        }
        busho& b = s_.generals[g];
        uint8_t* abilities[] = {&b.valour, &b.leadership, &b.strategy, &b.politics};
        uint8_t* abilities_grade[] = {&b.grade_valour, &b.grade_leadership, &b.grade_strategy,
                                      &b.grade_politics};
        for (int k = 0; k < 4; ++k) {
            if (*abilities[k] > kCoreAbilityMax) {
                *abilities[k] = kCoreAbilityMax;
                *abilities_grade[k] = GradeOf(kCoreAbilityMax, grades);
            }
        }
        b.rank = std::min<uint8_t>(b.rank, kCoreAbilityMax / 10);
    }
}

void ScenarioBuilder::NavalRivals() {
    // The first sea area, in id order, where two houses hold ports on the area itself (their fleets
    // raised to the rivals' least):
    // a pair already at war first, else the first pair that stands in no other bond.
    auto ports = [&](int area) {
        std::vector<int> out;
        for (int c = 0; c < SIRO_MAX; ++c) {
            const siro& castle = s_.castles[c];
            if (castle.port_level >= 0 && castle.sea_area == area && castle.house >= 0 &&
                castle.house < DAIMYOUK_KATUDOU_MAX && !Scripted(castle.house)) {
                out.push_back(c);
            }
        }
        return out;
    };
    for (bool at_war : {true, false}) {
        for (int area = 0; area < SUIIKI_MAX; ++area) {
            const std::vector<int> list = ports(area);
            for (size_t i = 0; i < list.size(); ++i) {
                for (size_t j = i + 1; j < list.size(); ++j) {
                    const int a = s_.castles[list[i]].house;
                    const int b = s_.castles[list[j]].house;
                    if (a == b) {
                        continue;
                    }
                    const int kind = s_.houses[a].kankei[b].kind;
                    if (at_war ? !Hostile(kind)
                               : kind != KANKEI_NASI || s_.houses[b].kankei[a].kind != KANKEI_NASI) {
                        continue;
                    }
                    if (!at_war) {
                        SetRelation(a, b, KANKEI_KOUSEN, KANKEI_KOUSEN, kWarValue);
                    }
                    for (int c : {list[i], list[j]}) {
                        int16_t* ships = s_.castles[c].ships;
                        ships[0] = std::max(ships[0], kRivalWarships);
                        ships[1] = std::max(ships[1], kRivalLargeShips);
                    }
                    return;
                }
            }
        }
    }
}

void ScenarioBuilder::LooseRein() {
    if (restless_house_ >= 0) {
        s_.houses[restless_house_].keikaku.discipline = kLooseRein;
    }
}

void ScenarioBuilder::Unrest() {
    RestlessClan();
    RestlessCastles();
    NavalRivals();
}

}  // namespace demo
