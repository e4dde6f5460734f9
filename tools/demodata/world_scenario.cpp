// One scenario of the demo world: who holds which castle in the start year, the houses with their
// heads, heirs, vassals and clans, the local clans, the masterless generals and those who appear
// later, the relations between the houses, the calendar and the scheduled renames.
//
// The tables are built so that the game's data repair run finds nothing to mend: every general
// who holds a post stands where the repair passes expect him, holder codes agree with the lords'
// standings, and relation cells come in the pairs the relation pass enforces.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <set>

#include "data/fixed_ids.h"
#include "demo_random.h"
#include "world.h"

namespace demo {
namespace {

struct ScenarioParams {
    int number;
    uint8_t nengou;  // era of the start date (its row in the era table) and the year within it
    uint8_t nengou_year;
    uint16_t limit_year;
    uint8_t limit_turn;
    int rank_counts[6];    // houses in play by rank 0..5
    int rank_sizes[6][2];  // castles a house of each rank grows to (least, most)
    int capital_seat_province;
    std::vector<int> sect_provinces;  // one castle of the temple sect in each (the first its main)
    const char* comment[3];
};

const ScenarioParams kParams[3] = {
    {1,
     25,  // 天正十年
     10,
     1632,
     5,
     {6, 10, 11, 8, 5, 2},
     {{1, 2}, {2, 4}, {5, 8}, {10, 15}, {25, 35}, {60, 75}},
     28,
     {32, 25},
     {"天正十年　天下統一の行方", "畿内を制した覇者が、天下統一に王手をかけようとしている。",
      "東国と西国の大名たちは、その行方を固唾をのんで見守っている。"}},
    {2,
     22,  // 弘治三年
     3,
     1607,
     5,
     {8, 12, 13, 10, 6, 1},
     {{1, 2}, {2, 4}, {4, 7}, {9, 13}, {18, 26}, {40, 50}},
     32,
     {32, 25, 25, 26, 13},
     {"弘治三年　群雄割拠", "各地の戦国大名が勢力を伸ばし、互いに覇を競う時代。",
      "鉄炮はすでに伝わり、合戦の姿が変わりつつある。"}},
    {3,
     21,  // 天文六年
     6,
     1587,
     5,
     {10, 16, 16, 11, 4, 1},
     {{1, 2}, {2, 3}, {4, 6}, {8, 12}, {15, 22}, {30, 40}},
     32,
     {32, 25, 25, 16, 13},
     {"天文六年　乱世の幕開け", "守護の権威が揺らぎ、守護代や国人が台頭する時代。",
      "鉄炮はまだ伝わっておらず、合戦は弓と槍で決する。"}},
};

constexpr int kNoOwner = -1;
constexpr int8_t kSectCommanderKind = 2;  // the sect's commander, a general of the temple sect

// Grade of an ability as the generals' grade refresh gives it (one draw decides the bands where
// two grades meet).
uint8_t GradeOf(int value, DemoRandom& random) {
    static constexpr int kUpper[] = {20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
    static constexpr uint8_t kBetter[] = {5, 4, 4, 3, 3, 2, 2, 1, 1, 0};
    static constexpr uint8_t kWorse[] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1};
    for (int i = 0; i < 10; ++i) {
        if (value <= kUpper[i]) {
            return random.Below(2) == 0 ? kBetter[i] : kWorse[i];
        }
    }
    return 0;
}

int32_t CastleValue(const siro& c) {
    return c.kokudaka + 15 * (c.town + (c.mine < 1 ? c.mine : 0));
}

// One house in the making.
struct HouseDraft {
    int rank = 0;
    int seat = -1;  // main castle
    int target = 0;
    std::vector<int> castles;
    int id = -1;  // house id once sorted
    std::string family;
};

// A group of castles held by a clan without a house.
struct ClanDraft {
    std::vector<int> castles;
};

// What a general is made from.
struct GeneralSpec {
    int house = -1;
    int group = -1;
    int mibun = MIBUN_SAMURAI;
    int residence = -1;
    int serving = -1;
    std::string family;
    int age_lo = 18;
    int age_hi = 55;
    int tier = 0;  // 0 ordinary, 1 able, 2 great
    bool kin = false;
};

class ScenarioBuilder {
public:
    explicit ScenarioBuilder(const ScenarioParams& params)
        : p_(params),
          g_(Demo_Geography()),
          random_(0x5EED0000u + static_cast<uint64_t>(params.number) * 7919) {}
    Scenario Build();

private:
    void Init();
    void Territories();
    void ReserveFixedHolders();
    void GrowHouses();
    void FormClans();
    void SortHouses();
    void BuildHouse(const HouseDraft& h);
    void BuildShogun();
    void BuildSect();
    void BuildClan(const ClanDraft& clan);
    int BuildGroup(int state, int house, const std::vector<int>& castles, int holder,
                   const std::string& family);
    void Masterless();
    void Future();
    void Relations();
    void Provinces();
    void Seas();
    void Renames();
    void System();
    void FillUnused();

    int NewGeneral(const GeneralSpec& spec);
    int NewGroupId();
    void SetLord(int castle, int house, int group, int lord, int holder);
    void Attach(int master, int general);
    int ProvinceOf(int castle) const { return g_.castles[castle].province; }
    std::vector<int> CastleNeighbours(int castle) const;
    std::set<int> NeighbourHouses(const std::vector<int>& castles) const;
    // A family name of its own, for a house or a group.
    std::string TakeFamily() { return families_.Take(random_); }
    // Any family name; retainers share names the way families of the period did.
    std::string AnyFamily() { return all_families_[random_.Below(static_cast<int>(all_families_.size()))]; }
    std::string GivenName() { return given_[random_.Below(static_cast<int>(given_.size()))]; }
    void SetRelation(int a, int b, int kind_a, int kind_b, int value);

    const ScenarioParams& p_;
    const Geography& g_;
    DemoRandom random_;
    Scenario s_;
    uint16_t year_ = 0;

    std::vector<int> owner_;  // house draft index by castle, -1 none
    std::vector<int> clan_of_;
    std::vector<bool> reserved_;
    std::vector<HouseDraft> houses_;
    std::vector<ClanDraft> clans_;
    int capital_ = -1;  // draft index of the house that rules the capital
    int shogun_castle_ = -1;
    std::vector<int> sect_castles_;
    std::vector<int> house_of_draft_;  // final house id by draft index

    NamePool families_{Family_Names()};
    std::vector<std::string> all_families_ = Family_Names();
    std::vector<std::string> given_ = Given_Names();
    int next_general_ = 0;
    int next_group_ = 0;
    std::map<int, std::vector<int>> lords_of_house_;  // house -> lords of standing 2 or 3 without group
};

std::vector<int> ScenarioBuilder::CastleNeighbours(int castle) const {
    std::vector<int> out;
    for (int r : g_.castles[castle].roads) {
        const Road& road = g_.roads[r];
        out.push_back(road.a == castle ? road.b : road.a);
    }
    return out;
}

void ScenarioBuilder::Init() {
    year_ = Scenario_StartYear(p_.number);
    s_.number = p_.number;
    s_.generals.assign(BUSHO_MAX, busho{});
    s_.groups.assign(BUSHOG_MAX, bushog{});
    s_.castles.assign(SIRO_MAX, siro{});
    s_.provinces.assign(KUNI_MAX, kuni{});
    s_.houses.assign(DAIMYOUK_MAX, daimyouk{});
    s_.titles = Demo_Kans_Table();
    for (int i = 0; i < 3; ++i) {
        s_.comment[i] = p_.comment[i];
    }
    owner_.assign(SIRO_MAX, kNoOwner);
    clan_of_.assign(SIRO_MAX, -1);
    reserved_.assign(SIRO_MAX, false);

    // Castle records from the shared geography; holders follow.
    for (int c = 0; c < SIRO_MAX; ++c) {
        const CastleGeo& geo = g_.castles[c];
        siro& r = s_.castles[c];
        r.id = static_cast<int16_t>(c);
        Text_Set(r.name, SIRO_NAME_LEN, geo.name);
        r.province = static_cast<int8_t>(geo.province);
        r.terrain = geo.terrain;
        r.kind = geo.kind;
        r.fighting_capacity = geo.fighting_capacity;
        r.level = geo.level;
        r.max_level = geo.max_level;
        r.house = DAIMYOUK_NONE;
        r.group = BUSHOG_NONE;
        r.lord = BUSHO_NONE;
        r.holder_code = -1;
        r.kokudaka = geo.kokudaka;
        r.max_kokudaka = geo.max_kokudaka;
        r.provisions = geo.kokudaka / 100 * random_.Range(30, 80);
        r.development = geo.development;
        r.town = geo.town;
        r.max_town = geo.max_town;
        r.port_level = geo.port_level;
        r.sea_area = static_cast<int8_t>(geo.sea_area);
        for (int k = 0; k < 3; ++k) {
            r.ships[k] = geo.ships[k];
        }
        r.gun_production = -1;
        r.mine = geo.mine;
        r.max_mine = geo.max_mine;
        r.support = geo.support;
        r.former_countdown = 0;
        r.former_house = DAIMYOUK_NONE;
        r.former_group = BUSHOG_NONE;
        r.public_order = geo.public_order;
        r.harvest_rate = 100;
        r.separation_rate = geo.separation;
        const int32_t net = r.kokudaka * (100 - r.separation_rate) / 100;
        r.economy_value = net;
        r.troop_support = r.kokudaka - net + 15 * (r.town + r.mine);
        r.economy_fixed = geo.soldier_rate;
        r.economy_level = geo.economy_level;
        const int cap = std::min(60000, net * geo.soldier_rate / 10000);
        r.economy_work = static_cast<uint16_t>(cap);
        r.garrison = static_cast<uint16_t>(cap);
        r.training = geo.training;
        r.heisuu_coarse = r.garrison;
        r.heisuu_fine = r.garrison;
        r.mark_house = DAIMYOUK_NONE;
        for (int k = 0; k < SIRO_RINSETU_MAX; ++k) {
            siro_rinsetu& link = r.rinsetu[k];
            link.neighbour = SIRO_NONE;
            link.terrain = 255;
            if (k < static_cast<int>(geo.roads.size())) {
                const Road& road = g_.roads[geo.roads[k]];
                link.neighbour = road.a == c ? road.b : road.a;
                link.road_value = road.road_value;
                link.travel_cost = road.travel_cost;
                Text_Set(link.place_name, SIRO_RINSETU_PLACE_LEN, road.place);
                link.terrain = road.terrain;
            }
        }
        r.rename_pending = -1;
        r.separation_step = static_cast<int8_t>(geo.separation_step);
    }
}

// ---- Territories ----

void ScenarioBuilder::ReserveFixedHolders() {
    // The shogun's house holds the least valuable castle of the capital province but the capital's
    // own castle, so that the house that rules the capital keeps more than three quarters of it.
    const int first = g_.first_castle[KUNI_SYUTO];
    for (int c = first; c < g_.end_castle[KUNI_SYUTO]; ++c) {
        if (c != SIRO_SYUTO &&
            (shogun_castle_ < 0 || CastleValue(s_.castles[c]) < CastleValue(s_.castles[shogun_castle_]))) {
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

// ---- Generals and groups ----

int ScenarioBuilder::NewGeneral(const GeneralSpec& spec) {
    const int id = next_general_++;
    if (id > BUSHO_SCENARIO_LAST) {
        std::abort();  // the scenario generals must leave the reserved records free
    }
    busho& b = s_.generals[id];
    b.id = static_cast<int16_t>(id);
    const std::string family = spec.family.empty() ? AnyFamily() : spec.family;
    Text_Set(b.family_name, BUSHO_NAME_LEN, family);
    Text_Set(b.given_name, BUSHO_NAME_LEN, GivenName());
    b.house = static_cast<int8_t>(spec.house);
    b.group = static_cast<int16_t>(spec.group);
    b.mibun = static_cast<int8_t>(spec.mibun);
    b.army_leader = spec.kin ? 1 : 0;
    b.residence = static_cast<int16_t>(spec.residence);
    b.serving_castle = static_cast<int16_t>(spec.serving);
    b.stationed_castle = SIRO_NONE;
    b.court_title = KANS_NONE;

    static constexpr int kAbilityLo[3] = {20, 60, 120};
    static constexpr int kAbilityHi[3] = {120, 170, 220};
    int total = 0;
    for (uint8_t* a : {&b.valour, &b.leadership, &b.strategy, &b.politics}) {
        // The mean of two draws: most generals stand near the middle of their tier.
        *a = static_cast<uint8_t>((random_.Range(kAbilityLo[spec.tier], kAbilityHi[spec.tier]) +
                                   random_.Range(kAbilityLo[spec.tier], kAbilityHi[spec.tier])) /
                                  2);
        total += *a;
    }
    b.rank = static_cast<uint8_t>(std::clamp(total / 4 / 12 - random_.Below(3), 1, 25));
    const int age = random_.Range(spec.age_lo, spec.age_hi);
    b.birth_year = static_cast<uint16_t>(year_ - age + 1);
    b.appear_year = static_cast<uint16_t>(std::min(b.birth_year + 15, static_cast<int>(year_)));
    b.experience = static_cast<uint16_t>(std::max(0, age - 15) * random_.Range(10, 60));
    b.loyalty = static_cast<uint8_t>(spec.mibun <= MIBUN_YOTUGI ? 200 : random_.Range(60, 180));
    b.loyalty_ceiling = static_cast<uint8_t>(std::min(200, b.loyalty + random_.Range(0, 40)));
    b.allegiance_house = static_cast<int8_t>(spec.house);
    b.allegiance_group = static_cast<int16_t>(spec.group);
    b.related_general = BUSHO_NONE;
    const int castle = spec.residence >= 0 ? spec.residence : spec.serving;
    b.stay_province = static_cast<int8_t>(castle >= 0 ? ProvinceOf(castle) : random_.Below(KUNI_MAX));
    int life = random_.Range(50, 78);
    if (life <= age + 2) {
        life = std::min(99, age + random_.Range(3, 12));
    }
    b.life_span = static_cast<uint8_t>(life);
    b.decline_age = static_cast<uint8_t>(std::max(30, life - random_.Range(8, 16)));
    b.appeared = 1;

    static constexpr int kSoldiers[5][2] = {{1500, 4000}, {300, 1200}, {800, 2500}, {500, 2000}, {100, 800}};
    const int m = spec.mibun >= 0 ? spec.mibun : -1;
    const int soldiers = m >= 0 ? random_.Range(kSoldiers[m][0], kSoldiers[m][1]) / 10 * 10 : 0;
    b.soldiers = static_cast<uint16_t>(soldiers);
    b.soldier_limit = static_cast<uint16_t>(std::min(60000, soldiers * random_.Range(110, 150) / 100));
    b.troop_quality = static_cast<uint8_t>(random_.Range(30, 100));
    // Guns within the limit of the year: at most (year - 1540) / 2 percent of the soldiers.
    const int percent = std::clamp((static_cast<int>(year_) - 1540) / 2, 0, b.strategy / 8 + 10);
    b.guns = static_cast<uint16_t>(soldiers * percent / 100 / 2);
    b.heisuu_coarse = b.soldiers;
    b.heisuu_fine = b.soldiers;
    static constexpr int kStipend[5][2] = {{3000, 5000}, {1000, 2000}, {1200, 2400}, {600, 1400}, {100, 600}};
    b.stipend = m >= 0 ? random_.Range(kStipend[m][0], kStipend[m][1]) / 10 * 10 : random_.Range(10, 50) * 10;
    b.fixed_class = -1;
    b.reference_general = static_cast<int16_t>(id);
    std::fill(std::begin(b.attached), std::end(b.attached), BUSHO_NONE);
    b.attached_to = BUSHO_NONE;
    b.hidden_grade_chance = static_cast<uint8_t>(random_.Range(0, 30));
    b.grade_valour = GradeOf(b.valour, random_);
    b.grade_leadership = GradeOf(b.leadership, random_);
    b.grade_strategy = GradeOf(b.strategy, random_);
    b.grade_politics = GradeOf(b.politics, random_);
    b.grade_loyalty = GradeOf(b.loyalty, random_);
    for (busho_troop_source& t : b.troop_sources) {
        t.castle = SIRO_NONE;
    }
    b.rename_pending = -1;
    for (int k = 0; k < 12; k += 2) {
        b.army_work[k] = SIRO_NONE;  // the work pairs start with a castle id
    }
    b.armament_value = static_cast<int8_t>(random_.Range(0, 20));
    return id;
}

int ScenarioBuilder::NewGroupId() {
    return next_group_++;
}

void ScenarioBuilder::SetLord(int castle, int house, int group, int lord, int holder) {
    siro& c = s_.castles[castle];
    c.house = static_cast<int8_t>(house);
    c.group = static_cast<int16_t>(group);
    c.lord = static_cast<int16_t>(lord);
    c.holder_code = static_cast<int8_t>(holder);
}

void ScenarioBuilder::Attach(int master, int general) {
    busho& m = s_.generals[master];
    for (int16_t& slot : m.attached) {
        if (slot == BUSHO_NONE) {
            slot = static_cast<int16_t>(general);
            s_.generals[general].attached_to = static_cast<int16_t>(master);
            return;
        }
    }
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

// A group ruling the given castles (states 2 to 4): its leader is lord of the first and resides
// there, each further castle has the leader or a senior member as lord, and captains serve at the
// main castle. Returns the group id.
int ScenarioBuilder::BuildGroup(int state, int house, const std::vector<int>& castles, int holder,
                                const std::string& family) {
    const int id = NewGroupId();
    bushog& gr = s_.groups[id];
    gr.id = static_cast<int16_t>(id);
    gr.state = static_cast<uint8_t>(state);
    Text_Set(gr.name, BUSHOG_NAME_LEN, family);
    gr.main_castle = static_cast<int16_t>(castles.front());
    gr.house = static_cast<int8_t>(house);
    std::vector<int> members;
    GeneralSpec leader;
    leader.house = house;
    leader.group = id;
    leader.mibun = MIBUN_SYUKUSYOU;
    leader.residence = castles.front();
    leader.family = family;
    leader.age_lo = 25;
    leader.age_hi = 65;
    leader.tier = random_.Percent(20) ? 1 : 0;
    const int l = NewGeneral(leader);
    members.push_back(l);
    SetLord(castles.front(), house, id, l, holder);
    for (size_t k = 1; k < castles.size(); ++k) {
        if (random_.Percent(50)) {
            SetLord(castles[k], house, id, l, holder);
            continue;
        }
        GeneralSpec senior = leader;
        senior.residence = castles[k];
        senior.family = random_.Percent(60) ? family : "";
        senior.tier = 0;
        const int g = NewGeneral(senior);
        members.push_back(g);
        SetLord(castles[k], house, id, g, holder);
    }
    const int captains = random_.Range(1, 3);
    for (int k = 0; k < captains && members.size() < BUSHOG_MEMBER_MAX; ++k) {
        GeneralSpec captain;
        captain.house = house;
        captain.group = id;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = castles.front();
        captain.family = random_.Percent(60) ? family : "";
        members.push_back(NewGeneral(captain));
    }
    gr.leader = static_cast<int16_t>(l);
    for (int k = 0; k < BUSHOG_MEMBER_MAX; ++k) {
        gr.members[k] = k < static_cast<int>(members.size()) ? static_cast<int16_t>(members[k]) : BUSHO_NONE;
    }
    for (bushog_kankei_daimyou& slot : gr.house_slots) {
        slot.house = DAIMYOUK_NONE;
    }
    for (bushog_kankei_bushog& slot : gr.group_slots) {
        slot.group = BUSHOG_NONE;
    }
    if (house >= 0) {
        gr.house_slots[0] = {static_cast<int8_t>(house), BUSHOG_KANKEI_SERVED,
                             static_cast<uint8_t>(random_.Range(50, 120)), 0};
    }
    gr.loyalty = static_cast<uint8_t>(house >= 0 ? random_.Range(70, 160) : 0);
    gr.loyalty_ceiling = static_cast<uint8_t>(std::min(200, gr.loyalty + random_.Range(0, 30)));
    int32_t value = 0;
    for (int c : castles) {
        value += CastleValue(s_.castles[c]);
    }
    gr.money = static_cast<int32_t>(static_cast<int64_t>(value) * random_.Range(900, 1100) / 10000000 + 1);
    gr.free = 0;
    return id;
}

void ScenarioBuilder::BuildHouse(const HouseDraft& h) {
    const int house = h.id;
    daimyouk& d = s_.houses[house];
    const std::string family = h.family;

    // The castles by their distance in roads from the seat, nearest first.
    std::vector<int> order = {h.seat};
    std::set<int> mine(h.castles.begin(), h.castles.end());
    std::set<int> seen = {h.seat};
    for (size_t i = 0; i < order.size(); ++i) {
        for (int n : CastleNeighbours(order[i])) {
            if (mine.count(n) && !seen.count(n)) {
                seen.insert(n);
                order.push_back(n);
            }
        }
    }
    for (int c : h.castles) {
        if (!seen.count(c)) {
            order.push_back(c);
        }
    }

    // The head, lord of the seat and of the castles under his direct command.
    GeneralSpec head;
    head.house = house;
    head.mibun = MIBUN_TOUSYU;
    head.residence = h.seat;
    head.family = family;
    head.age_lo = 25;
    head.age_hi = 60;
    head.tier = h.rank >= 4 ? 2 : 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    SetLord(h.seat, house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);

    std::vector<int> rest(order.begin() + 1, order.end());
    // The capital's own castle stays under the head, as the castle the shogun may be granted.
    if (house_of_draft_[capital_] == house) {
        rest.erase(std::remove(rest.begin(), rest.end(), SIRO_SYUTO), rest.end());
        SetLord(SIRO_SYUTO, house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    }
    // Vassal clans (state 2); the capital's ruler keeps one with two castles of the capital
    // province, where a vassal rebellion may start.
    if (house_of_draft_[capital_] == house) {
        std::vector<int> pair;
        for (int c : rest) {
            if (ProvinceOf(c) == KUNI_SYUTO && pair.size() < 2) {
                pair.push_back(c);
            }
        }
        if (pair.size() == 2) {
            for (int c : pair) {
                rest.erase(std::remove(rest.begin(), rest.end(), c), rest.end());
            }
            BuildGroup(BUSHOG_LORD, house, pair, 3, TakeFamily());
        }
    }
    const int direct = static_cast<int>(h.castles.size()) / 6;
    for (int k = 0; k < direct && !rest.empty(); ++k) {
        SetLord(rest.front(), house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
        rest.erase(rest.begin());
    }

    const int vassal_clans = h.rank >= 1 ? std::min(static_cast<int>(rest.size()) / 4, 1 + h.rank) : 0;
    for (int k = 0; k < vassal_clans && !rest.empty(); ++k) {
        const int size = std::min(static_cast<int>(rest.size()), random_.Range(1, 3));
        std::vector<int> castles(rest.begin(), rest.begin() + size);
        rest.erase(rest.begin(), rest.begin() + size);
        BuildGroup(BUSHOG_LORD, house, castles, 3, TakeFamily());
    }
    // Outside vassals (state 3) on the far edge of a large house.
    const int outside = h.rank >= 3 ? random_.Range(0, 2) : 0;
    for (int k = 0; k < outside && !rest.empty(); ++k) {
        const int size = std::min(static_cast<int>(rest.size()), random_.Range(1, 3));
        std::vector<int> castles(rest.end() - size, rest.end());
        rest.erase(rest.end() - size, rest.end());
        BuildGroup(BUSHOG_TOZAMA, house, castles, 4, TakeFamily());
    }
    // Every castle left has a lord of his own: a chief retainer or a senior general.
    while (!rest.empty()) {
        GeneralSpec lord;
        lord.house = house;
        lord.mibun = random_.Percent(35) ? MIBUN_KAROU : MIBUN_SYUKUSYOU;
        lord.residence = rest.front();
        lord.family = random_.Percent(25) ? family : "";
        lord.kin = lord.family == family;
        lord.age_lo = 22;
        lord.age_hi = 65;
        lord.tier = random_.Percent(15) ? 1 : 0;
        const int id = NewGeneral(lord);
        SetLord(rest.front(), house, BUSHOG_NONE, id, lord.mibun);
        rest.erase(rest.begin());
        if (!rest.empty() && random_.Percent(25)) {
            SetLord(rest.front(), house, BUSHOG_NONE, id, lord.mibun);
            rest.erase(rest.begin());
        }
        lords_of_house_[house].push_back(id);
        // Attached captains serve at their master's castle.
        const int attached = random_.Percent(40) ? random_.Range(1, 2) : 0;
        for (int k = 0; k < attached; ++k) {
            GeneralSpec captain;
            captain.house = house;
            captain.mibun = MIBUN_SAMURAI;
            captain.serving = lord.residence;
            Attach(id, NewGeneral(captain));
        }
    }

    // Heirs, and the house's own band of retainers (a state-1 group) and captains at the seat.
    std::vector<int> heirs = {head_id};
    const int heir_count = random_.Range(1, 3);
    for (int k = 0; k < heir_count; ++k) {
        GeneralSpec heir;
        heir.house = house;
        heir.mibun = MIBUN_YOTUGI;
        heir.serving = h.seat;
        heir.family = family;
        heir.age_lo = 14;
        heir.age_hi = 30;
        heir.kin = true;
        const int id = NewGeneral(heir);
        s_.generals[id].related_general = static_cast<int16_t>(head_id);
        heirs.push_back(id);
    }
    if (h.rank >= 1) {
        const int band = NewGroupId();
        bushog& gr = s_.groups[band];
        gr.id = static_cast<int16_t>(band);
        gr.state = BUSHOG_INSIDE;
        const std::string band_family = TakeFamily();
        Text_Set(gr.name, BUSHOG_NAME_LEN, band_family);
        gr.main_castle = SIRO_NONE;
        gr.house = static_cast<int8_t>(house);
        const int size = random_.Range(2, 4);
        for (int k = 0; k < BUSHOG_MEMBER_MAX; ++k) {
            gr.members[k] = BUSHO_NONE;
        }
        for (int k = 0; k < size; ++k) {
            GeneralSpec member;
            member.house = house;
            member.group = band;
            member.mibun = MIBUN_SAMURAI;
            member.serving = h.seat;
            member.family = random_.Percent(70) ? band_family : "";
            gr.members[k] = static_cast<int16_t>(NewGeneral(member));
        }
        gr.leader = gr.members[0];
        for (bushog_kankei_daimyou& slot : gr.house_slots) {
            slot.house = DAIMYOUK_NONE;
        }
        for (bushog_kankei_bushog& slot : gr.group_slots) {
            slot.group = BUSHOG_NONE;
        }
        gr.house_slots[0] = {static_cast<int8_t>(house), BUSHOG_KANKEI_SERVED, 50, 0};
        gr.loyalty = static_cast<uint8_t>(random_.Range(80, 150));
        gr.loyalty_ceiling = static_cast<uint8_t>(std::min(200, gr.loyalty + random_.Range(0, 30)));
        gr.money = random_.Range(1, 5);
    }
    const int captains = random_.Range(2, 4) + h.rank;
    for (int k = 0; k < captains; ++k) {
        GeneralSpec captain;
        captain.house = house;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = h.seat;
        captain.family = random_.Percent(30) ? family : "";
        captain.kin = captain.family == family;
        const int id = NewGeneral(captain);
        if (captain.kin) {
            s_.generals[id].related_general = static_cast<int16_t>(head_id);
        }
    }

    // The house record.
    d.id = static_cast<uint8_t>(house);
    Text_Set(d.name, DAIMYOUK_NAME_LEN, family);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(h.seat);
    d.rank = static_cast<uint8_t>(h.rank);
    for (int k = 0; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = k < static_cast<int>(heirs.size()) ? static_cast<int16_t>(heirs[k]) : BUSHO_NONE;
    }
    static constexpr int kMoney[6][2] = {{300, 800},   {500, 1500},  {1000, 3000},
                                         {2000, 5000}, {4000, 9000}, {8000, 20000}};
    d.money = random_.Range(kMoney[h.rank][0], kMoney[h.rank][1]) / 10 * 10;
    // Court titles: the great houses' heads hold one, a few small ones too.
    int title_class = -1;
    if (h.rank >= 3 && random_.Percent(70)) {
        title_class = h.rank == 5   ? random_.Range(11, 12)
                      : h.rank == 4 ? random_.Range(12, 14)
                                    : random_.Range(14, 17);
    } else if (random_.Percent(20)) {
        title_class = random_.Range(17, 18);
    }
    d.court_title = KANS_NONE;
    if (title_class >= 0) {
        std::vector<int> ids;
        for (int t = 0; t < KANS_MAX; ++t) {
            if (Kans_Class(t) == title_class) {
                ids.push_back(t);
            }
        }
        d.court_title = static_cast<int8_t>(ids[random_.Below(static_cast<int>(ids.size()))]);
        s_.generals[head_id].court_title = d.court_title;
    }
    d.shogunate_office = DAIMYOUK_NONE;
    if (p_.number != 1 && h.rank >= 3 && random_.Percent(50)) {
        d.shogunate_office = 0;  // 守護
    }
    if (p_.number != 1 && house_of_draft_[capital_] == house) {
        d.shogunate_office = 2;  // 管領
    }
    d.character = static_cast<uint8_t>(random_.Range(0, 20));
    d.standing = static_cast<uint8_t>(random_.Range(0, 20));
    d.marriages = static_cast<uint8_t>(random_.Range(1, 5));
    d.court_favour = static_cast<int16_t>(random_.Range(0, 60) + 30 * h.rank);
    d.shogunate_favour = static_cast<int16_t>(random_.Range(0, 60) + 30 * h.rank);
    const std::string given(s_.generals[head_id].given_name, 2);
    Text_Set(d.name_chars[0].character, 2, given);
    d.name_chars[0].place = 0;
}

void ScenarioBuilder::BuildShogun() {
    daimyouk& d = s_.houses[DAIMYOUK_SYOUGUN];
    const std::string family = TakeFamily();
    GeneralSpec head;
    head.house = DAIMYOUK_SYOUGUN;
    head.mibun = MIBUN_TOUSYU;
    head.residence = shogun_castle_;
    head.family = family;
    head.age_lo = 20;
    head.age_hi = 50;
    head.tier = 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    SetLord(shogun_castle_, DAIMYOUK_SYOUGUN, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    GeneralSpec heir = head;
    heir.mibun = MIBUN_YOTUGI;
    heir.residence = -1;
    heir.serving = shogun_castle_;
    heir.age_lo = 14;
    heir.age_hi = 25;
    heir.tier = 0;
    const int heir_id = NewGeneral(heir);
    s_.generals[heir_id].related_general = static_cast<int16_t>(head_id);
    for (int k = 0; k < 2; ++k) {
        GeneralSpec captain;
        captain.house = DAIMYOUK_SYOUGUN;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = shogun_castle_;
        NewGeneral(captain);
    }
    d.id = DAIMYOUK_SYOUGUN;
    Text_Set(d.name, DAIMYOUK_NAME_LEN, family);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(shogun_castle_);
    d.rank = RANK_SYUGO;
    d.heirs[0] = static_cast<int16_t>(head_id);
    d.heirs[1] = static_cast<int16_t>(heir_id);
    for (int k = 2; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = BUSHO_NONE;
    }
    d.money = 1000;
    d.court_title = 0;  // 征夷大将軍
    s_.generals[head_id].court_title = 0;
    d.shogunate_office = DAIMYOUK_NONE;
    d.character = 10;
    d.standing = 15;
    d.marriages = 3;
    d.court_favour = 500;
    d.shogunate_favour = 1000;
    const std::string given(s_.generals[head_id].given_name, 2);
    Text_Set(d.name_chars[0].character, 2, given);
}

void ScenarioBuilder::BuildSect() {
    daimyouk& d = s_.houses[DAIMYOUK_JISYA];
    const std::string name = "蓮華寺";
    GeneralSpec head;
    head.house = DAIMYOUK_JISYA;
    head.mibun = MIBUN_TOUSYU;
    head.residence = sect_castles_.front();
    head.family = name;
    head.age_lo = 30;
    head.age_hi = 60;
    head.tier = 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    for (int c : sect_castles_) {
        SetLord(c, DAIMYOUK_JISYA, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    }
    GeneralSpec heir = head;
    heir.mibun = MIBUN_YOTUGI;
    heir.residence = -1;
    heir.serving = sect_castles_.front();
    heir.age_lo = 15;
    heir.age_hi = 30;
    heir.tier = 0;
    const int heir_id = NewGeneral(heir);
    s_.generals[heir_id].related_general = static_cast<int16_t>(head_id);
    for (int k = 0; k < 4; ++k) {
        GeneralSpec captain;
        captain.house = DAIMYOUK_JISYA;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = sect_castles_.front();
        NewGeneral(captain);
    }
    d.id = DAIMYOUK_JISYA;
    Text_Set(d.name, DAIMYOUK_NAME_LEN, name);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(sect_castles_.front());
    d.rank = RANK_SYUGO;
    d.heirs[0] = static_cast<int16_t>(head_id);
    d.heirs[1] = static_cast<int16_t>(heir_id);
    for (int k = 2; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = BUSHO_NONE;
    }
    d.money = 8000;
    d.court_title = KANS_NONE;
    d.shogunate_office = DAIMYOUK_NONE;
    d.character = 12;
    d.standing = 12;
    d.marriages = 0;
    d.court_favour = 200;
    d.shogunate_favour = 100;
    Text_Set(d.name_chars[0].character, 2, First_Character(std::string(s_.generals[head_id].given_name, 2)));
}

void ScenarioBuilder::BuildClan(const ClanDraft& clan) {
    const int id = BuildGroup(BUSHOG_GOUZOKU, DAIMYOUK_NONE, clan.castles, 5, TakeFamily());
    // Relation slots toward the houses around it: mostly none, some at war.
    bushog& gr = s_.groups[id];
    int slot = 0;
    for (int h : NeighbourHouses(clan.castles)) {
        if (slot >= 3) {
            break;
        }
        gr.house_slots[slot++] = {static_cast<int8_t>(h), static_cast<uint8_t>(random_.Percent(20) ? 1 : 0),
                                  static_cast<uint8_t>(random_.Range(30, 80)),
                                  static_cast<uint8_t>(random_.Range(0, 40))};
    }
}

void ScenarioBuilder::Masterless() {
    const int count = random_.Range(80, 120);
    for (int k = 0; k < count; ++k) {
        GeneralSpec spec;
        spec.mibun = MIBUN_RONIN;
        spec.tier = random_.Percent(10) ? 1 : 0;
        const int id = NewGeneral(spec);
        busho& b = s_.generals[id];
        b.absent = 1;  // out of service, staying in a province
        b.stay_province = static_cast<int8_t>(random_.Below(KUNI_MAX));
        b.wait_count = static_cast<uint8_t>(random_.Range(0, 12));
    }
}

void ScenarioBuilder::Future() {
    // Generals who come of age in the years ahead: most into a house, the rest masterless.
    std::vector<int> houses;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!s_.houses[h].extinct) {
            houses.push_back(h);
        }
    }
    const int count = random_.Range(300, 380);
    for (int k = 0; k < count; ++k) {
        GeneralSpec spec;
        const bool in_house = random_.Percent(70);
        if (in_house) {
            const int h = houses[random_.Below(static_cast<int>(houses.size()))];
            spec.house = h;
            spec.mibun = MIBUN_SAMURAI;
            spec.serving = s_.houses[h].main_castle;
            if (random_.Percent(30)) {
                spec.family = std::string(s_.houses[h].name, strnlen(s_.houses[h].name, DAIMYOUK_NAME_LEN));
                spec.kin = true;
            }
        } else {
            spec.mibun = MIBUN_RONIN;
        }
        spec.tier = random_.Percent(8) ? 2 : random_.Percent(20) ? 1 : 0;
        const int id = NewGeneral(spec);
        busho& b = s_.generals[id];
        b.appear_year = static_cast<uint16_t>(year_ + random_.Range(1, 25));
        b.birth_year = static_cast<uint16_t>(b.appear_year - random_.Range(15, 18));
        b.appeared = 0;
        b.experience = 0;
        b.soldiers = in_house ? b.soldiers : 0;
        b.heisuu_coarse = b.soldiers;
        b.heisuu_fine = b.soldiers;
        b.guns = 0;
        const int age_at_start = static_cast<int>(year_) - b.birth_year + 1;
        if (b.life_span <= age_at_start + 20) {
            b.life_span = static_cast<uint8_t>(std::min(99, age_at_start + random_.Range(40, 60)));
            b.decline_age = static_cast<uint8_t>(b.life_span - 10);
        }
        if (in_house && spec.kin) {
            b.related_general = s_.houses[spec.house].head;
        }
    }
}

// ---- Relations ----

void ScenarioBuilder::SetRelation(int a, int b, int kind_a, int kind_b, int value) {
    daimyouk_kankei& ab = s_.houses[a].kankei[b];
    daimyouk_kankei& ba = s_.houses[b].kankei[a];
    ab.kind = static_cast<int8_t>(kind_a);
    ba.kind = static_cast<int8_t>(kind_b);
    ab.value = ba.value = static_cast<uint8_t>(value);
    ab.base_value = ba.base_value = static_cast<uint8_t>(value);
}

void ScenarioBuilder::Relations() {
    std::vector<int> in_play;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!s_.houses[h].extinct) {
            in_play.push_back(h);
        }
    }
    for (int a = 0; a < DAIMYOUK_MAX; ++a) {
        for (int b = 0; b < DAIMYOUK_MAX; ++b) {
            daimyouk_kankei& cell = s_.houses[a].kankei[b];
            cell = daimyouk_kankei{};
            cell.kind = a == b ? KANKEI_JIBUN : KANKEI_NASI;
            if (a != b && !s_.houses[a].extinct && !s_.houses[b].extinct) {
                cell.value = cell.base_value = 50;
            }
        }
    }
    std::vector<int> overlord(DAIMYOUK_MAX, -1);
    std::vector<bool> has_vassal(DAIMYOUK_MAX, false);
    for (int a : in_play) {
        if (a >= DAIMYOUK_KATUDOU_MAX) {
            continue;
        }
        std::vector<int> castles;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (s_.castles[c].house == a) {
                castles.push_back(c);
            }
        }
        for (int b : NeighbourHouses(castles)) {
            if (b <= a) {
                continue;
            }
            const int ra = s_.houses[a].rank;
            const int rb = s_.houses[b].rank;
            const int big = ra >= rb ? a : b;
            const int small = big == a ? b : a;
            // A small house beside a great one may stand under it; the overlord has no overlord
            // and the vassal no vassal of its own, as the relation pass expects.
            if (std::max(ra, rb) >= 4 && std::min(ra, rb) <= 2 && overlord[big] < 0 && overlord[small] < 0 &&
                !has_vassal[small] && random_.Percent(25)) {
                const int kind = random_.Percent(50) ? KANKEI_JUUZOKU : KANKEI_SINJUU;
                SetRelation(big, small, kind, KANKEI_MEISYU, random_.Range(90, 140));
                overlord[small] = big;
                has_vassal[big] = true;
                continue;
            }
            const int roll = random_.Below(100);
            if (roll < 30) {
                SetRelation(a, b, KANKEI_KOUSEN, KANKEI_KOUSEN, random_.Range(20, 45));
            } else if (roll < 42) {
                SetRelation(a, b, KANKEI_FUSEN, KANKEI_FUSEN, random_.Range(70, 100));
            } else if (roll < 50) {
                SetRelation(a, b, KANKEI_DOUMEI, KANKEI_DOUMEI, random_.Range(100, 150));
            } else if (roll < 54) {
                SetRelation(a, b, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI, random_.Range(0, 20));
            } else {
                SetRelation(a, b, KANKEI_NASI, KANKEI_NASI, random_.Range(40, 70));
            }
        }
    }
    // The capital's ruler protects the shogun's house.
    SetRelation(house_of_draft_[capital_], DAIMYOUK_SYOUGUN, KANKEI_SYUSUJI, KANKEI_MEISYU, 120);
    // The temple sect stands at war with some of the houses in its provinces.
    for (int h : in_play) {
        if (h >= DAIMYOUK_KATUDOU_MAX) {
            continue;
        }
        const int province = ProvinceOf(s_.houses[h].main_castle);
        const bool sect_land =
            std::find(std::begin(IKKOU_KUNI), std::end(IKKOU_KUNI), province) != std::end(IKKOU_KUNI);
        if (sect_land && random_.Percent(30)) {
            SetRelation(h, DAIMYOUK_JISYA, KANKEI_KOUSEN, KANKEI_KOUSEN, random_.Range(10, 40));
        }
    }
    // Each house's top lord: its overlord, or itself.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        int top = h;
        for (int k = 0; k < DAIMYOUK_MAX; ++k) {
            if (s_.houses[h].kankei[k].kind == KANKEI_MEISYU) {
                top = k;
                break;
            }
        }
        s_.system.top_lord[h] = static_cast<int8_t>(top);
        s_.system.independent[h] = top == h ? 1 : 0;
    }
}

// ---- Provinces, seas, calendar, renames ----

void ScenarioBuilder::Provinces() {
    static constexpr int kRegionQuality[10] = {0, 70, 65, 60, 80, 60, 50, 60, 65, 75};
    for (int p = 0; p < KUNI_MAX; ++p) {
        kuni& k = s_.provinces[p];
        const ProvinceInfo& info = kProvinces[p];
        k.id = static_cast<uint8_t>(p);
        Text_Set(k.name, KUNI_NAME_LEN - 1, info.name);
        k.region1 = info.region1;
        k.region2 = info.region2;
        const std::vector<int>& neighbours = g_.neighbours[p];
        for (int i = 0; i < KUNI_RINGOKU_MAX; ++i) {
            const int8_t n =
                i < static_cast<int>(neighbours.size()) ? static_cast<int8_t>(neighbours[i]) : KUNI_NONE;
            k.neighbours1[i] = n;
            k.neighbours2[i] = n;
        }
        k.recruit_quality = static_cast<uint8_t>(kRegionQuality[info.region1] + (p * 7) % 11);
        k.governor = BUSHO_NONE;
        // The dominant house owns more than three quarters of the province's castle value.
        std::map<int, int64_t> value_of;
        int64_t total = 0;
        for (int c = g_.first_castle[p]; c < g_.end_castle[p]; ++c) {
            const int64_t v = CastleValue(s_.castles[c]);
            total += v;
            if (s_.castles[c].house >= 0) {
                value_of[s_.castles[c].house] += v;
            }
        }
        k.dominant_house = DAIMYOUK_NONE;
        for (const auto& [house, value] : value_of) {
            if (value * 4 > total * 3) {
                k.dominant_house = static_cast<int8_t>(house);
            }
        }
    }
    if (s_.provinces[KUNI_SYUTO].dominant_house != house_of_draft_[capital_]) {
        std::abort();  // the capital's ruler must rule the capital province
    }
}

void ScenarioBuilder::Seas() {
    s_.seas = Demo_Suiiki_Table();
    // A house commands the sea areas of its own ports.
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s_.castles[c];
        if (castle.port_level > 0 && castle.house >= 0) {
            s_.seas[castle.sea_area].command[castle.house] = 1;
        }
    }
}

void ScenarioBuilder::System() {
    sys_record& sy = s_.system;
    sy.year = year_;
    sy.nengou = p_.nengou;
    sy.nengou_year = p_.nengou_year;
    sy.turn = 0;
    sy.limit_year = p_.limit_year;
    sy.limit_turn = p_.limit_turn;
    for (int r = 0; r < SYS_REGION_MAX; ++r) {
        sy.coalition[r] = 0;
        sy.coalition_age[r] = -1;
    }
    sy.firearms = year_ >= 1544 ? 1 : 0;
    sy.stage = 0;

    // Gun production: possible (0) in the regions firearms have reached by the start year,
    // growing at the castles that make guns; -1 where none are made yet.
    struct Reach {
        uint16_t year;
        std::vector<int> regions2;
    };
    const Reach reach[] = {{1544, {9}}, {1550, {5}}, {1555, {6, 7, 8, 2}}, {1560, {3, 1, 4}}, {1565, {0}}};
    for (int c = 0; c < SIRO_MAX; ++c) {
        siro& castle = s_.castles[c];
        const int region2 = kProvinces[castle.province].region2;
        for (const Reach& r : reach) {
            if (year_ >= r.year &&
                std::find(r.regions2.begin(), r.regions2.end(), region2) != r.regions2.end()) {
                castle.gun_production = static_cast<int16_t>(random_.Percent(20) ? random_.Range(1, 10) : 0);
            }
        }
    }
    for (const teppou_zousan& z : TEPPOU_ZOUSAN) {
        siro& castle = s_.castles[z.castle];
        if (castle.gun_production >= 0) {
            castle.gun_production =
                static_cast<int16_t>(castle.gun_production + 10 + (year_ >= z.year ? z.amount : 0));
        }
    }
}

void ScenarioBuilder::Renames() {
    // A few castles are rebuilt or renamed in the years ahead, and a few generals take new names.
    const std::vector<std::string> names = Castle_Names(SIRO_MAX + 40);
    int next_name = SIRO_MAX + p_.number * 10;
    std::vector<int> castles;
    while (castles.size() < 3) {
        const int c = random_.Below(SIRO_MAX);
        if (s_.castles[c].house >= 0 && s_.castles[c].house < DAIMYOUK_KATUDOU_MAX &&
            std::find(castles.begin(), castles.end(), c) == castles.end()) {
            castles.push_back(c);
        }
    }
    std::sort(castles.begin(), castles.end());
    for (size_t k = 0; k < castles.size(); ++k) {
        const int c = castles[k];
        const int rows = k == 0 ? 2 : 1;
        for (int row = 0; row < rows; ++row) {
            kaisr r{};
            r.castle = static_cast<uint16_t>(c);
            Text_Set(r.name, KAISR_NAME_LEN, names[next_name++]);
            r.terrain = KAISR_KEEP8;
            r.kind = static_cast<uint8_t>(s_.castles[c].kind + 2);
            r.fighting_capacity = KAISR_KEEP16;
            r.max_level = static_cast<uint8_t>(std::min(100, s_.castles[c].max_level + 10));
            r.max_kokudaka = row == 0 ? s_.castles[c].max_kokudaka / 10 * 12 : KAISR_KEEP32;
            r.max_town = KAISR_KEEP16;
            r.port_level = -1;  // keep
            r.year = static_cast<uint16_t>(year_ + 3 + static_cast<int>(k) * 4 + row * 6);
            r.change_kind = static_cast<uint8_t>((k + static_cast<size_t>(row)) % 3);
            s_.castle_renames.push_back(r);
        }
        s_.castles[c].rename_pending = static_cast<int8_t>(rows - 1);
    }
    std::vector<int> generals;
    while (generals.size() < 3) {
        const int g = random_.Below(next_general_);
        if (s_.generals[g].appeared && !s_.generals[g].absent &&
            std::find(generals.begin(), generals.end(), g) == generals.end()) {
            generals.push_back(g);
        }
    }
    std::sort(generals.begin(), generals.end());
    for (size_t k = 0; k < generals.size(); ++k) {
        const int g = generals[k];
        const int rows = k == 1 ? 2 : 1;
        for (int row = 0; row < rows; ++row) {
            kaibs r{};
            r.general = static_cast<uint16_t>(g);
            std::copy(std::begin(s_.generals[g].family_name), std::end(s_.generals[g].family_name),
                      r.family_name);
            Text_Set(r.given_name, KAIBS_NAME_LEN, GivenName());
            r.year = static_cast<uint16_t>(year_ + 2 + static_cast<int>(k) * 3 + row * 5);
            s_.general_renames.push_back(r);
        }
        s_.generals[g].rename_pending = static_cast<int8_t>(rows - 1);
    }
}

// Records that hold nobody: free group records, generals who left play for good, the reserved
// leaders of uprisings (absent until an uprising calls them), and the free house slots.
void ScenarioBuilder::FillUnused() {
    for (int id = next_group_; id < BUSHOG_MAX; ++id) {
        bushog& gr = s_.groups[id];
        gr = bushog{};
        gr.id = static_cast<int16_t>(id);
        gr.leader = BUSHO_NONE;
        std::fill(std::begin(gr.members), std::end(gr.members), BUSHO_NONE);
        gr.main_castle = SIRO_NONE;
        gr.house = DAIMYOUK_NONE;
        for (bushog_kankei_daimyou& slot : gr.house_slots) {
            slot.house = DAIMYOUK_NONE;
        }
        for (bushog_kankei_bushog& slot : gr.group_slots) {
            slot.group = BUSHOG_NONE;
        }
        gr.free = 1;
    }
    for (int id = next_general_; id < BUSHO_MAX; ++id) {
        busho& b = s_.generals[id];
        b = busho{};
        b.id = static_cast<int16_t>(id);
        b.house = DAIMYOUK_NONE;
        b.group = BUSHOG_NONE;
        b.mibun = MIBUN_RONIN;
        b.residence = SIRO_NONE;
        b.serving_castle = SIRO_NONE;
        b.stationed_castle = SIRO_NONE;
        b.court_title = KANS_NONE;
        b.allegiance_house = DAIMYOUK_NONE;
        b.allegiance_group = BUSHOG_NONE;
        b.related_general = BUSHO_NONE;
        b.stay_province = KUNI_NONE;
        b.fixed_class = -1;
        b.reference_general = BUSHO_NONE;
        std::fill(std::begin(b.attached), std::end(b.attached), BUSHO_NONE);
        b.attached_to = BUSHO_NONE;
        for (busho_troop_source& t : b.troop_sources) {
            t.castle = SIRO_NONE;
        }
        b.rename_pending = -1;
        for (int k = 0; k < 12; k += 2) {
            b.army_work[k] = SIRO_NONE;
        }
        b.grade_valour = b.grade_leadership = b.grade_strategy = b.grade_politics = b.grade_loyalty = 255;
        if (id < BUSHO_IKKI_FIRST) {
            b.dead = 1;
            continue;
        }
        // The reserved leaders: able enough to lead a rising, absent until one calls them.
        b.absent = 1;
        b.stipend = 1000;
        b.rank = 4;
        b.valour = static_cast<uint8_t>(random_.Range(50, 90));
        b.leadership = static_cast<uint8_t>(random_.Range(50, 90));
        b.strategy = static_cast<uint8_t>(random_.Range(30, 70));
        b.politics = static_cast<uint8_t>(random_.Range(20, 50));
        b.loyalty = b.loyalty_ceiling = 100;
        b.life_span = 99;
        b.decline_age = 90;
        b.birth_year = static_cast<uint16_t>(year_ - 30);
        b.appear_year = static_cast<uint16_t>(year_ - 15);
        b.troop_quality = 50;
        b.fixed_class = id <= BUSHO_IKKI_LAST ? BUSHO_KIND_IKKI : BUSHO_KIND_MONTO;
        if (id == BUSHO_MONTO_SOUDAISYOU) {
            b.fixed_class = kSectCommanderKind;
            Text_Set(b.family_name, BUSHO_NAME_LEN, "蓮光");
            Text_Set(b.given_name, BUSHO_NAME_LEN, "坊乗");
            b.leadership = 120;
            b.rank = 10;
        }
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk& d = s_.houses[h];
        d.id = static_cast<uint8_t>(h);
        for (daimyouk_naiou& n : d.naiou) {
            n.general = BUSHO_NONE;
        }
        for (daimyouk_taikou& t : d.taikou) {
            t.hegemon = DAIMYOUK_NONE;
        }
        for (int k = 0; k < DAIMYOUK_NAME_CHAR_MAX; ++k) {
            if (d.name_chars[k].character[0] == '\0') {
                Text_Set(d.name_chars[k].character, 2, "無");
            }
        }
        if (!d.extinct) {
            continue;
        }
        d.head = BUSHO_NONE;
        d.main_castle = SIRO_NONE;
        d.court_title = KANS_NONE;
        d.shogunate_office = DAIMYOUK_NONE;
        std::fill(std::begin(d.heirs), std::end(d.heirs), BUSHO_NONE);
    }
}

// The planning block as a new house gets it, with the scenario's own values.
void Keikaku_Set(daimyouk& d, const std::vector<std::pair<uint8_t, int8_t>>& targets, DemoRandom& random,
                 int32_t kokudaka) {
    daimyouk_keikaku& k = d.keikaku;
    k = daimyouk_keikaku{};
    k.place = -1;
    k.relative_power = -1;
    for (uint8_t* pair :
         {k.ally_targets, k.pact_targets, k.vassal_targets, k.border_targets, k.neutral_targets}) {
        pair[0] = pair[1] = KEIKAKU_HOUSE_NONE;
    }
    std::fill(std::begin(k.tozama_targets), std::end(k.tozama_targets), BUSHOG_NONE);
    std::fill(std::begin(k.group_targets), std::end(k.group_targets), BUSHOG_NONE);
    k.bloc_target1 = k.bloc_target2 = KEIKAKU_HOUSE_NONE;
    k.gouzoku_target = BUSHOG_NONE;
    k.slot0_province = 255;
    std::fill(std::begin(k.target_castles), std::end(k.target_castles), SIRO_NONE);
    std::fill(std::begin(k.rally_castles), std::end(k.rally_castles), SIRO_NONE);
    std::fill(std::begin(k.camp), std::end(k.camp), KEIKAKU_HOUSE_NONE);
    std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), KEIKAKU_HOUSE_NONE);
    std::fill(std::begin(k.bloc_ratio), std::end(k.bloc_ratio), -1);
    for (keikaku_kuni_hyouka& row : k.importance) {
        row.rank = 255;
    }
    for (keikaku_kuni_hyouka& row : k.target_provinces) {
        row.rank = 255;
    }
    k.target_house = k.propose_vassal = k.propose_subordinate2 = k.propose_subordinate = KEIKAKU_HOUSE_NONE;
    k.propose_pact = k.propose_alliance = k.propose_lord_line = k.enemy_house = KEIKAKU_HOUSE_NONE;
    std::fill(std::begin(k.exposed), std::end(k.exposed), 255);
    std::fill(std::begin(k.naisei7_castles), std::end(k.naisei7_castles), SIRO_NONE);
    std::fill(std::begin(k.naisei8_castles), std::end(k.naisei8_castles), SIRO_NONE);
    std::fill(std::begin(k.gun_castles), std::end(k.gun_castles), SIRO_NONE);
    k.move_castle = SIRO_NONE;
    // Scenario data.
    for (int i = 0; i < 5; ++i) {
        k.initial_provinces[i] = i < static_cast<int>(targets.size())
                                     ? keikaku_syoki_kuni{targets[i].first, targets[i].second}
                                     : keikaku_syoki_kuni{255, 0};
    }
    k.discipline = static_cast<uint8_t>(random.Range(0, 15));
    k.inconstancy = static_cast<uint8_t>(random.Range(0, 10));
    k.guard_pool = static_cast<uint32_t>(kokudaka / 40);
    k.guard_pool_max = k.guard_pool / 2 * 3;
    k.guard_quality = static_cast<uint8_t>(random.Range(40, 90));
}

Scenario ScenarioBuilder::Build() {
    Init();
    Territories();
    for (HouseDraft& h : houses_) {
        h.family = TakeFamily();
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        s_.houses[h].extinct = 1;
    }
    // Houses in id order, so that their generals stand in that order too.
    std::vector<const HouseDraft*> by_id(houses_.size());
    for (const HouseDraft& h : houses_) {
        by_id[h.id] = &h;
    }
    for (const HouseDraft* h : by_id) {
        s_.houses[h->id].extinct = 0;
        BuildHouse(*h);
    }
    s_.houses[DAIMYOUK_SYOUGUN].extinct = 0;
    BuildShogun();
    s_.houses[DAIMYOUK_JISYA].extinct = 0;
    BuildSect();
    for (const ClanDraft& clan : clans_) {
        BuildClan(clan);
    }
    Masterless();
    Future();
    Relations();
    Provinces();
    Seas();
    System();
    Renames();
    FillUnused();
    // The planning block and the shown kokudaka of every house.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk& d = s_.houses[h];
        int64_t kokudaka = 0;
        std::set<int> provinces;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (s_.castles[c].house == h) {
                kokudaka += s_.castles[c].kokudaka;
                provinces.insert(ProvinceOf(c));
            }
        }
        d.kokudaka_shown = static_cast<int32_t>(kokudaka / 10000);
        std::vector<std::pair<uint8_t, int8_t>> targets;
        if (!d.extinct && h < DAIMYOUK_KATUDOU_MAX) {
            // Initial targets: neighbouring provinces where the house does not yet hold everything.
            for (int p : g_.neighbours[ProvinceOf(d.main_castle)]) {
                if (!provinces.count(p) && targets.size() < 3) {
                    targets.push_back({static_cast<uint8_t>(p), static_cast<int8_t>(targets.size())});
                }
            }
        }
        Keikaku_Set(d, targets, random_, static_cast<int32_t>(kokudaka));
        if (!d.extinct) {
            d.keikaku.command_points = static_cast<uint8_t>(5 + d.rank);  // CP of the first phase
        }
    }
    return std::move(s_);
}

}  // namespace

Scenario Demo_Scenario_Build(int number) {
    return ScenarioBuilder(kParams[number - 1]).Build();
}

}  // namespace demo
