// The builder of one scenario, shared by the files that hold its steps: territories, houses and
// groups, generals, relations, and the records and calendar.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "demo_random.h"
#include "world.h"

namespace demo {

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

constexpr int kNoOwner = -1;
constexpr int8_t kSectCommanderKind = 2;  // the sect's commander, a general of the temple sect

// War or sworn enmity.
inline bool Hostile(int kind) {
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

// Grade of an ability as the generals' grade refresh gives it (one draw decides the bands where
// two grades meet).
uint8_t GradeOf(int value, DemoRandom& random);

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

// Builds one scenario on the shared geography; its steps live in the world_*.cpp files by topic.
class ScenarioBuilder {
public:
    explicit ScenarioBuilder(const ScenarioParams& params)
        : p_(params),
          g_(Demo_Geography()),
          random_(0x5EED0000u + static_cast<uint64_t>(params.number) * 7919) {}
    Scenario Build();

    ScenarioBuilder(const ScenarioBuilder&) = delete;
    ScenarioBuilder& operator=(const ScenarioBuilder&) = delete;

private:
    void Init();
    void Territories();
    void ReserveFixedHolders();
    void GrowHouses();
    void FormClans();
    void SortHouses();
    void BuildHouse(const HouseDraft& h);
    void BuildBand(int house, int seat, int size);
    void BuildShogun();
    void BuildSect();
    void BuildClan(const ClanDraft& clan);
    int BuildGroup(int state, int house, const std::vector<int>& castles, int holder,
                   const std::string& family);
    void Masterless();
    void Future();
    void Relations();
    void DiplomacyShowcase();
    void StrategyShowcase();
    void Provinces();
    void Governors();
    void Seas();
    void Renames();
    void System();
    void FillUnused();
    void PoliticsShowcase();
    void ScreenFixtures();
    // The unrest the rare battles of the update phase start from (world_unrest.cpp).
    void Unrest();
    void RestlessClan();
    void RestlessCastles();
    void NavalRivals();
    void LooseRein();  // after the planning block is drawn
    bool Scripted(int house) const;
    // The tests' whole games play this house as the player's.
    bool PlayedByTests(int house) const;
    // The rarer moves of the strategy phase the later scenarios start from (world_reach.cpp).
    void Reach();
    void SiegeFort();
    void TempleFollowers();
    void AlliesBesideAGreatHouse();
    // The houses the rarer moves leave alone: the tests' player and the restless house.
    bool LeftAlone(int house) const;
    int RestlessHouse() const;

    int NewGeneral(const GeneralSpec& spec);
    // Guns within the limit of the year: at most (year - 1540) / 2 percent of his soldiers, half of
    // that armed.
    uint16_t GunsAllowed(const busho& b) const;
    // The pay and soldiers of the generals as the turn's generals' step leaves them, once every
    // post of the world is settled (world_generals.cpp).
    void Troops();
    // A captain of an outside-vassal group, or serving at a castle held for one or for a local
    // clan while in no group or his house's own band: his house pays him nothing.
    bool OutsideVassal(const busho& b) const;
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
    int restless_house_ = -1;          // the house whose vassal clan is restless, -1 none

    NamePool families_{Family_Names()};
    std::vector<std::string> all_families_ = Family_Names();
    std::vector<std::string> given_ = Given_Names();
    int next_general_ = 0;
    std::vector<uint8_t> raised_ = std::vector<uint8_t>(BUSHO_MAX, 100);  // percent, by general
    int next_group_ = 0;
};

}  // namespace demo
