// The generals of a scenario: how one is made, the masterless generals, those who come of age in
// the years ahead, and the scheduled renames of castles and generals.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/fixed_ids.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/busyo_seityou.h"
#include "world_scenario_builder.h"

namespace demo {

namespace {

constexpr int kLevelMax = 10;

}  // namespace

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
    // Levels 1 to 10, the ablest tier reaching 10: an ability is never taken below ten times the
    // level, so a level above 10 would lift every ability past what the tiers draw.
    b.rank = static_cast<uint8_t>(std::clamp(total / 4 / 22 - random_.Below(3), 1, kLevelMax));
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

    // The army he is drawn to lead by his standing, and the share of his soldier maximum he has
    // raised: Troops() holds the army to that share once every post of the world is settled and
    // the maximum his posts give is known.
    static constexpr int kSoldiers[5][2] = {{1500, 4000}, {300, 1200}, {800, 2500}, {500, 2000}, {100, 800}};
    const int m = spec.mibun >= 0 ? spec.mibun : -1;
    const int soldiers = m >= 0 ? random_.Range(kSoldiers[m][0], kSoldiers[m][1]) / 10 * 10 : 0;
    b.soldiers = static_cast<uint16_t>(soldiers);
    b.soldier_limit = b.soldiers;
    raised_[id] = static_cast<uint8_t>(random_.Range(80, 100));
    b.troop_quality = static_cast<uint8_t>(random_.Range(30, 100));
    b.guns = GunsAllowed(b);
    b.heisuu_coarse = b.soldiers;
    b.heisuu_fine = b.soldiers;
    // A captain is paid at least what keeps a new man's loyalty target from falling; a senior
    // general's draw stands only until Troops() pays him by his castles.
    static constexpr int kStipend[5][2] = {
        {3000, 5000}, {1000, 2000}, {1200, 2400}, {600, 1400}, {1000, 2000}};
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
    for (busho_troop_source& t : b.army_work) {
        t.castle = SIRO_NONE;
    }
    b.armament_value = static_cast<int8_t>(random_.Range(0, 20));
    return id;
}

uint16_t ScenarioBuilder::GunsAllowed(const busho& b) const {
    const int percent = std::clamp((static_cast<int>(year_) - 1540) / 2, 0, b.strategy / 8 + 10);
    return static_cast<uint16_t>(b.soldiers * percent / 100 / 2);
}

bool ScenarioBuilder::OutsideVassal(const busho& b) const {
    if (b.group >= 0 && s_.groups[b.group].state == BUSHOG_TOZAMA) {
        return true;
    }
    if (b.serving_castle < 0) {
        return false;
    }
    const int8_t code = s_.castles[b.serving_castle].holder_code;
    return (code == STANDING_TOZAMA || code == STANDING_GOUZOKU) &&
           (b.group < 0 || s_.groups[b.group].state == BUSHOG_INSIDE);
}

// The turn's generals' step pays every senior general the kokudaka of the castles he is lord of, in
// whole thousands, and then gives every ordinary general his soldier maximum: a head his castles'
// worth less the stipends of his house's captains (at least 2,000), a lord his castles' worth,
// anyone else his stipend; soldiers above it are cut to it. The world starts as that step leaves
// it: run on the written tables it changes no stipend or maximum and cuts no army, and only refills
// those who start below their maximum.
void ScenarioBuilder::Troops() {
    std::vector<int64_t> kokudaka(BUSHO_MAX, 0);
    std::vector<int64_t> worth(BUSHO_MAX, 0);
    std::vector<bool> lord(BUSHO_MAX, false);
    for (const siro& c : s_.castles) {
        if (Busho_Id_Valid(c.lord)) {
            kokudaka[c.lord] += c.kokudaka;
            worth[c.lord] += c.troop_support;
            lord[c.lord] = true;
        }
    }
    auto active = [](const busho& b) { return b.appeared && !b.absent && !b.dead; };
    std::vector<int64_t> captains(DAIMYOUK_MAX, 0);
    for (int g = 0; g < next_general_; ++g) {
        busho& b = s_.generals[g];
        if (b.mibun == MIBUN_SYUKUSYOU) {
            b.stipend = static_cast<int32_t>(std::min<int64_t>(kokudaka[g] / 1000 * 1000, BUSYO_HOUROKU_MAX));
        }
        if (active(b) && b.fixed_class < 0 && b.mibun == MIBUN_SAMURAI && Daimyouk_Id_Valid(b.house) &&
            !OutsideVassal(b)) {
            captains[b.house] += b.stipend;
        }
    }
    for (int g = 0; g < next_general_; ++g) {
        busho& b = s_.generals[g];
        if (b.mibun < 0 || b.fixed_class >= 0 || b.limit_lock == 1) {
            continue;
        }
        int64_t base = lord[g] ? worth[g] : b.stipend;
        if (b.mibun == MIBUN_TOUSYU) {
            base = std::max<int64_t>(worth[g] - (Daimyouk_Id_Valid(b.house) ? captains[b.house] : 0),
                                     HEISUU_TOUSYU_KISO_MIN);
        }
        b.soldier_limit = Busyo_HeisuuJougen_Keisan(base);
        b.soldiers = static_cast<uint16_t>(std::min<int>(b.soldiers, b.soldier_limit * raised_[g] / 100));
        b.guns = std::min(b.guns, GunsAllowed(b));
        b.heisuu_coarse = b.soldiers;
        b.heisuu_fine = b.soldiers;
    }
}

int ScenarioBuilder::NewGroupId() {
    return next_group_++;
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

}  // namespace demo
