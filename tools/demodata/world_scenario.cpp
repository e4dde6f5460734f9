// One scenario of the demo world: its parameters (start date, houses by rank, the capital's
// ruler, the temple sect's castles, the comment), the castle records it starts from, the
// provinces, the sea command, the calendar and firearms, the records that hold nobody, and the
// order of the steps; the steps themselves stand in world_territory, world_houses,
// world_generals and world_relations.
//
// The tables are built so that the game's data repair run finds nothing to mend: every general
// who holds a post stands where the repair passes expect him, holder codes agree with the lords'
// standings, and relation cells come in the pairs the relation pass enforces.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/fixed_ids.h"
#include "world_rules.h"
#include "world_scenario_builder.h"

namespace demo {
namespace {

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
    std::fill(std::begin(k.camp), std::end(k.camp), uint8_t{0});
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
    std::fill(std::begin(k.exposed), std::end(k.exposed), uint8_t{0});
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

}  // namespace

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
        r.siege_fort_house = DAIMYOUK_NONE;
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
        k.dominant_house = DominantHouse(s_.castles, p);
    }
    if (s_.provinces[KUNI_SYUTO].dominant_house != house_of_draft_[capital_]) {
        std::abort();  // the capital's ruler must rule the capital province
    }
    Governors();
}

// A chief retainer is a province's governor: each ruled province takes the first chief retainer
// of its ruling house who is lord of one of its castles. The game makes a chief retainer who
// governs nothing a senior general at the first update phase, so the world starts with none.
void ScenarioBuilder::Governors() {
    std::vector<bool> governs(BUSHO_MAX, false);
    for (int p = 0; p < KUNI_MAX; ++p) {
        kuni& k = s_.provinces[p];
        for (int c = 0; c < SIRO_MAX && k.dominant_house != DAIMYOUK_NONE && k.governor == BUSHO_NONE; ++c) {
            const int lord = s_.castles[c].lord;
            if (ProvinceOf(c) != p || !Busho_Id_Valid(lord) || governs[lord]) {
                continue;
            }
            const busho& b = s_.generals[lord];
            if (b.house == k.dominant_house && b.mibun == MIBUN_KAROU) {
                k.governor = static_cast<int16_t>(lord);
                governs[lord] = true;
            }
        }
    }
    for (int g = 0; g < BUSHO_MAX; ++g) {
        busho& b = s_.generals[g];
        if (b.mibun != MIBUN_KAROU || governs[g]) {
            continue;
        }
        b.mibun = MIBUN_SYUKUSYOU;
        // His castles' holder code is his standing.
        for (siro& c : s_.castles) {
            if (c.lord == g && c.holder_code == STANDING_KAROU) {
                c.holder_code = STANDING_SYUKUSYOU;
            }
        }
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
        b.rank = 1;  // the least level a record holds
        b.fixed_class = -1;
        b.reference_general = BUSHO_NONE;
        std::fill(std::begin(b.attached), std::end(b.attached), BUSHO_NONE);
        b.attached_to = BUSHO_NONE;
        for (busho_troop_source& t : b.troop_sources) {
            t.castle = SIRO_NONE;
        }
        b.rename_pending = -1;
        for (busho_troop_source& t : b.army_work) {
            t.castle = SIRO_NONE;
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
    if (p_.number == 1) {
        PoliticsShowcase();
    }
    ScreenFixtures();
    Unrest();
    Reach();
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
            // Initial targets: provinces next to its main castle's where it holds no castle yet.
            for (int p : g_.neighbours[ProvinceOf(d.main_castle)]) {
                if (!provinces.count(p) && targets.size() < 3) {
                    targets.push_back({static_cast<uint8_t>(p), static_cast<int8_t>(targets.size())});
                }
            }
        }
        Keikaku_Set(d, targets, random_, static_cast<int32_t>(kokudaka));
        if (!d.extinct) {
            // CP of the first phase: where the turn's rule (half the CP left, a tenth of the head's
            // 政治力 and twice the rank) settles, so the first turn offers what later turns do.
            const int politics = d.head >= 0 ? s_.generals[d.head].politics : 0;
            d.keikaku.command_points = static_cast<uint8_t>(std::min(255, 2 * (politics / 10 + 2 * d.rank)));
        }
    }
    LooseRein();
    Troops();
    return std::move(s_);
}

Scenario Demo_Scenario_Build(int number) {
    return ScenarioBuilder(kParams[number - 1]).Build();
}

}  // namespace demo
