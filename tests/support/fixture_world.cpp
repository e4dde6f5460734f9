/*
 * Builds small test worlds by writing straight into the game's tables. Fixture_World_Reset clears
 * every registered table and puts none values into each record's links. The setters that follow
 * search for the first slot holding such a value, so they need the reset to run before them. The
 * setters then place houses, generals, groups, castles, provinces, relations, sea routes, marching
 * entries, battle units and armaments dialog state field by field. Sea routes and castle
 * coordinates come from file-local arrays that Fixture_Kaiiki_Begin installs and
 * Fixture_Tables_Restore removes, while the demo-world helpers load real scenario files instead.
 */
#include "support/fixture_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/id_list.h"
#include "data/kaiiki_route.h"
#include "data/kansyoku.h"
#include "data/query_list.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/siro_zahyou.h"
#include "platform/random.h"

namespace {

// The classes of the 96 court titles: 0..18 high titles, then the eight grantable classes.
uint8_t Title_Class(int t) {
    // Each kLast value is the last title of grantable class 11 + k. Titles 19 to 24 are class 11,
    // 25 to 33 class 12, and so on up to 92 to 95 as class 18; title 50 is past 46 and within 66,
    // so it is class 14. Past 95 the class is 255.
    static constexpr int kLast[8] = {24, 33, 46, 66, 69, 82, 91, 95};
    // Title 18 gives 180 / 19 = 9 and title 1 gives 0.
    if (t < 19)
        return static_cast<uint8_t>(t * 10 / 19);  // 0..9: high titles below class 11
    for (int k = 0; k < 8; ++k) {
        if (t <= kLast[k])
            return static_cast<uint8_t>(11 + k);
    }
    return 255;
}

}  // namespace

// Every house starts extinct and every general a ronin with no house, group or castle, so only
// what later setters write is in place.
void Fixture_World_Reset(uint16_t year) {
    Table_Registry_ResetAll();
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        b.id = g;
        b.house = DAIMYOUK_NONE;
        b.group = BUSHOG_NONE;
        b.mibun = MIBUN_RONIN;
        b.residence = b.serving_castle = b.stationed_castle = SIRO_NONE;
        b.court_title = KANS_NONE;
        b.fixed_class = -1;
        b.allegiance_house = DAIMYOUK_NONE;
        b.allegiance_group = b.related_general = b.reference_general = BUSHO_NONE;
        b.stay_province = KUNI_NONE;
        // Every byte is set to 0xFF, so each int16 slot of attached reads -1.
        std::memset(b.attached, 0xFF, sizeof b.attached);
        b.attached_to = BUSHO_NONE;
        b.birth_year = static_cast<uint16_t>(year - 30);
        b.grade_valour = b.grade_leadership = b.grade_strategy = b.grade_politics = b.grade_loyalty = 255;
        for (busho_troop_source& t : b.troop_sources)
            t.castle = SIRO_NONE;
    }
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        g.id = i;
        g.free = 1;
        g.leader = g.main_castle = BUSHO_NONE;
        std::memset(g.members, 0xFF, sizeof g.members);
        g.house = DAIMYOUK_NONE;
        for (bushog_kankei_daimyou& s : g.house_slots)
            s.house = DAIMYOUK_NONE;
        for (bushog_kankei_bushog& s : g.group_slots)
            s.group = BUSHOG_NONE;
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        s.id = c;
        s.house = s.former_house = s.siege_fort_house = DAIMYOUK_NONE;
        s.group = s.former_group = BUSHOG_NONE;
        s.lord = BUSHO_NONE;
        s.holder_code = -1;
        s.port_level = -1;
        s.sea_area = -1;
        s.mine = s.max_mine = -1;
        s.rename_pending = -1;
        for (siro_rinsetu& l : s.rinsetu) {
            l.neighbour = SIRO_NONE;
            l.terrain = 255;
        }
    }
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        kuni& k = kuni_table[p];
        k.id = static_cast<uint8_t>(p);
        k.dominant_house = DAIMYOUK_NONE;
        k.governor = BUSHO_NONE;
        std::memset(k.neighbours1, 0xFF, sizeof k.neighbours1);
        std::memset(k.neighbours2, 0xFF, sizeof k.neighbours2);
        // An empty castle range; Fixture_Province gives a province its castles.
        kuni_siro_range[p] = {0, 0};
    }
    for (int a = 0; a < SUIIKI_MAX; ++a) {
        suiiki_table[a].id = static_cast<uint8_t>(a);
        std::memset(suiiki_table[a].neighbours, SUIIKI_NONE, sizeof suiiki_table[a].neighbours);
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk& d = daimyouk_table[h];
        d.id = static_cast<uint8_t>(h);
        d.extinct = 1;
        d.head = d.main_castle = BUSHO_NONE;
        d.court_title = KANS_NONE;
        d.shogunate_office = -1;
        std::memset(d.heirs, 0xFF, sizeof d.heirs);
        // Each house's relation cell toward itself is KANKEI_JIBUN; its other cells keep what the
        // registry reset left.
        d.kankei[h].kind = KANKEI_JIBUN;
        for (daimyouk_naiou& n : d.naiou)
            n.general = BUSHO_NONE;
    }
    for (int t = 0; t < KANS_MAX; ++t) {
        kans_table[t].id = static_cast<uint8_t>(t);
        // The class comes from Title_Class; Fixture_Titles can later overwrite it with the
        // per-class ranges and prices.
        kans_table[t].kaikyuu = Title_Class(t);
    }
    sys.year = year;
    sys.turn = 0;
}

// Clears extinct and sets the head and main castle. Unless the head is BUSHO_NONE, he joins the
// house as its head (MIBUN_TOUSYU); his appeared, absent and dead flags are left to
// Fixture_General.
daimyouk& Fixture_House(int8_t house, int16_t head, int16_t main_castle) {
    daimyouk& d = daimyouk_table[house];
    d.extinct = 0;
    d.head = head;
    d.main_castle = main_castle;
    if (head != BUSHO_NONE) {
        busho_table[head].house = house;
        busho_table[head].mibun = MIBUN_TOUSYU;
    }
    return d;
}

// Makes the general present (appeared, not absent, not dead) and sets his house, group and rank.
// His castles and other links keep the reset's none values.
busho& Fixture_General(int16_t general, int8_t house, int16_t group, int8_t mibun) {
    busho& b = busho_table[general];
    b.appeared = 1;
    b.absent = 0;
    b.dead = 0;
    b.house = house;
    b.group = group;
    b.mibun = mibun;
    return b;
}

// Castles first to end - 1 go to the province: (2, 2, 5) gives province 2 castles 2, 3 and 4. With
// first equal to end, the province has no castles.
void Fixture_Province(int8_t province, int16_t first, int16_t end) {
    kuni_siro_range[province] = {first, end};
    for (int16_t c = first; c < end; ++c)
        siro_table[c].province = province;
}

// Sets only the castle's own province field; the province's castle range is set by
// Fixture_Province.
siro& Fixture_Castle(int16_t castle, int8_t province, int8_t house, int16_t lord, int16_t group) {
    siro& s = siro_table[castle];
    s.province = province;
    s.house = house;
    s.lord = lord;
    s.group = group;
    return s;
}

// Takes the group out of the free pool and makes the leader its first member. A BUSHO_NONE leader
// leaves members[0] as BUSHO_NONE and changes no general.
bushog& Fixture_Group(int16_t group, uint8_t state, int8_t house, int16_t leader) {
    bushog& g = bushog_table[group];
    g.free = 0;
    g.state = state;
    g.house = house;
    g.leader = leader;
    g.members[0] = leader;
    if (leader != BUSHO_NONE)
        busho_table[leader].group = group;
    return g;
}

// Sets the general's group and adds him to the members through List_TuikaUniq, bounded by
// BUSHOG_MEMBER_MAX.
void Fixture_Member(int16_t group, int16_t general) {
    busho_table[general].group = group;
    List_TuikaUniq(bushog_table[group].members, general, BUSHOG_MEMBER_MAX);
}

// Writes the link into the first free rinsetu slot of each castle, a to b and b to a, with the
// same cost. A castle with every slot taken gets no link that way, and terrain keeps the reset's
// value.
void Fixture_Link(int16_t a, int16_t b, uint8_t cost) {
    auto add = [cost](int16_t from, int16_t to) {
        for (siro_rinsetu& l : siro_table[from].rinsetu) {
            if (l.neighbour == SIRO_NONE) {
                l.neighbour = to;
                l.travel_cost = cost;
                return;
            }
        }
    };
    add(a, b);
    add(b, a);
}

void Fixture_Disaster(int8_t province, bool struck) {
    kuni_table[province].closed = struck ? 1 : 0;
}

// The general takes the master's first free attached slot, and his attached_to names the master.
void Fixture_Attach(int16_t master, int16_t general) {
    for (int16_t& slot : busho_table[master].attached) {
        if (slot == BUSHO_NONE) {
            slot = general;
            break;
        }
    }
    busho_table[general].attached_to = master;
}

// Sets both directions at once: kind_ab is a's view of b and kind_ba is b's view of a.
void Fixture_Kankei(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba) {
    daimyouk_table[a].kankei[b].kind = kind_ab;
    daimyouk_table[b].kankei[a].kind = kind_ba;
}

// Changes only the cell a holds toward b; Fixture_KankeiPair writes both directions.
void Fixture_KankeiValues(int8_t a, int8_t b, uint8_t value, uint8_t act_counter, uint8_t truce) {
    daimyouk_kankei& cell = daimyouk_table[a].kankei[b];
    cell.value = value;
    cell.act_counter = act_counter;
    cell.truce = truce;
}

// Adds the general to the heirs through List_TuikaUniq, bounded by DAIMYOUK_YOTUGI_MAX, and sets
// his allegiance_house.
void Fixture_Heir(int8_t house, int16_t general) {
    List_TuikaUniq(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX);
    busho_table[general].allegiance_house = house;
}

void Fixture_Mine(int16_t castle, int32_t mine, int32_t max_mine) {
    siro_table[castle].mine = mine;
    siro_table[castle].max_mine = max_mine;
}

// Fills the group's first house slot whose house is DAIMYOUK_NONE, putting value in value1 and
// fourth in value2. With no free slot, nothing is written.
void Fixture_GroupSlot(int16_t group, int8_t house, uint8_t kind, uint8_t value, uint8_t fourth) {
    for (bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.house == DAIMYOUK_NONE) {
            slot.house = house;
            slot.kind = kind;
            slot.value1 = value;
            slot.value2 = fourth;
            return;
        }
    }
}

// Both cells, a toward b and b toward a, get the same value, act counter and base value; kind and
// truce are left as they were.
void Fixture_KankeiPair(int8_t a, int8_t b, uint8_t value, uint8_t act_counter, uint8_t base_value) {
    for (daimyouk_kankei* cell : {&daimyouk_table[a].kankei[b], &daimyouk_table[b].kankei[a]}) {
        cell->value = value;
        cell->act_counter = act_counter;
        cell->base_value = base_value;
    }
}

// Each province goes into both neighbour lists of the other. Each list's scan stops at a slot
// already holding the province, or at the first KUNI_NONE slot, which takes it; a list with
// neither is left unchanged.
void Fixture_Rinkoku(int8_t a, int8_t b) {
    auto add = [](int8_t* list, int8_t p) {
        for (int i = 0; i < KUNI_RINGOKU_MAX; ++i) {
            if (list[i] == p)
                return;
            if (list[i] == KUNI_NONE) {
                list[i] = p;
                return;
            }
        }
    };
    add(kuni_table[a].neighbours1, b);
    add(kuni_table[a].neighbours2, b);
    add(kuni_table[b].neighbours1, a);
    add(kuni_table[b].neighbours2, a);
}

// atai84 is stored as troop_support, and town and mine are set to 0.
void Fixture_Strength(int16_t castle, int32_t kokudaka, int32_t atai84) {
    siro& s = siro_table[castle];
    s.kokudaka = kokudaka;
    s.troop_support = atai84;
    s.town = 0;
    s.mine = 0;
}

// ---- Commands toward groups, the temple sect, the court and the shogunate ----

void Fixture_Titles() {
    // Each class c below KAIKYUU_COUNT covers its kansyoku_kaikyuu_range titles, with class 0
    // starting at title 0 whatever its range's first. Higher classes cost less: class 0 gets a
    // minimum value of 19000, a price of 1900 and a point cost of 1 + 18 / 6 = 4; class 6 gets
    // 13000, 1300 and 3.
    for (int c = 0; c < KAIKYUU_COUNT; ++c) {
        const int first = c == 0 ? 0 : kansyoku_kaikyuu_range[c].first;
        for (int t = first; t <= kansyoku_kaikyuu_range[c].last; ++t) {
            kans& k = kans_table[t];
            k.id = static_cast<uint8_t>(t);
            k.kaikyuu = static_cast<uint8_t>(c);
            k.min_value = 1000 * (19 - c);
            k.min_court_favour = static_cast<uint8_t>(kansyoku_kaikyuu_range[c].favour);
            k.price = 100 * (19 - c);
            k.cp_cost = static_cast<int8_t>(1 + (18 - c) / 6);
        }
    }
}

// Builds the group through Fixture_Group and makes the leader a MIBUN_SYUKUSYOU general of the
// house. With a castle given, the castle passes to the house and group with the leader as lord and
// the holder code set, and the leader resides there.
bushog& Fixture_RulingGroup(int16_t group, uint8_t state, int8_t house, int16_t leader, int16_t castle,
                            int8_t holder) {
    bushog& g = Fixture_Group(group, state, house, leader);
    Fixture_General(leader, house, group, MIBUN_SYUKUSYOU);
    g.main_castle = castle;
    if (castle != SIRO_NONE) {
        siro& s = siro_table[castle];
        s.house = house;
        s.group = group;
        s.lord = leader;
        s.holder_code = holder;
        busho_table[leader].residence = castle;
    }
    return g;
}

// ---- The armaments lists ----

namespace {

// Kept at namespace scope so the pointers Fixture_Kaiiki_Begin installs stay valid until
// Fixture_Tables_Restore replaces them.
std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> fixture_kaiiki{};
std::array<siro_zahyou_rec, SIRO_MAX> fixture_zahyou{};

}  // namespace

// Every sea route row starts empty (all KAIIKI_ROUTE_END) and every castle's coordinates start at
// {0, 0}; Fixture_SeaRoute fills rows afterwards.
void Fixture_Kaiiki_Begin() {
    for (kaiiki_route_row& row : fixture_kaiiki)
        row.fill(KAIIKI_ROUTE_END);
    Kaiiki_Route_Rows_Set(&fixture_kaiiki);
    fixture_zahyou.fill({0, 0});
    Siro_Zahyou_Table_Set(fixture_zahyou.data());
}

// Passes nullptr to both setters, undoing the pointers Fixture_Kaiiki_Begin installed.
void Fixture_Tables_Restore() {
    Kaiiki_Route_Rows_Set(nullptr);
    Siro_Zahyou_Table_Set(nullptr);
}

void Fixture_SeaRoute(int row, std::initializer_list<int16_t> castles) {
    Fixture_SeaRoute(row, std::span<const int16_t>(castles.begin(), castles.size()));
}

// Refills the row with KAIIKI_ROUTE_END, then copies the castles in order. Castles beyond the
// row's length are dropped, so the row ends with an end marker only when fewer castles are given
// than it holds.
void Fixture_SeaRoute(int row, std::span<const int16_t> castles) {
    kaiiki_route_row& r = fixture_kaiiki[static_cast<size_t>(row)];
    r.fill(KAIIKI_ROUTE_END);
    size_t w = 0;
    for (int16_t c : castles) {
        if (w < r.size())
            r[w++] = c;
    }
}

void Fixture_Port(int16_t castle, int16_t level, int8_t sea_area) {
    siro_table[castle].port_level = level;
    siro_table[castle].sea_area = sea_area;
}

// The house's command flag for the sea area: 1 when open, 0 otherwise.
void Fixture_SeaAccess(int8_t sea_area, int8_t house, bool open) {
    suiiki_table[sea_area].command[house] = open ? 1 : 0;
}

// Takes the house's first naiou entry whose general is BUSHO_NONE; with none free, nothing is
// written.
void Fixture_Naiou(int8_t house, int16_t general, uint8_t turns) {
    for (daimyouk_naiou& n : daimyouk_table[house].naiou) {
        if (n.general == BUSHO_NONE) {
            n.general = general;
            n.turns = turns;
            return;
        }
    }
}

// Marks every slot of every house's block empty with no members; other fields keep their values.
void Fixture_GunSlot_Empty() {
    for (gun_slot_block& block : gun_slot_table) {
        for (gun_slot& slot : block.slot) {
            slot.state = kGunSlotEmpty;
            slot.member_count = 0;
        }
    }
}

// Marks the slot in use (state 1) and writes the members from index 0. Unlike Fixture_Gun, it
// leaves the target and rally castles untouched.
void Fixture_GunSlot(int8_t house, int slot, std::initializer_list<int16_t> members) {
    gun_slot& s = gun_slot_table[house].slot[slot];
    s.state = 1;
    s.member_count = 0;
    for (int16_t g : members)
        s.members[s.member_count++] = g;
}

void Fixture_Gun(int house, int slot, int16_t target, int16_t rally, std::initializer_list<int16_t> members) {
    Fixture_Gun(house, slot, target, rally, std::span<const int16_t>(members.begin(), members.size()));
}

namespace {

// A marching entry in use toward `target` from `rally`, with `members` in order.
void Fixture_Entry(gun_slot& s, int16_t target, int16_t rally, std::span<const int16_t> members) {
    // Shared by Fixture_Gun and Fixture_Syutujin: the entry goes through Gun_Slot_Empty, is marked
    // in use, and its members are appended in order.
    Gun_Slot_Empty(s);
    s.state = 1;
    s.target_castle = target;
    s.rally_castle = rally;
    for (int16_t g : members)
        s.members[s.member_count++] = g;
}

}  // namespace

void Fixture_Gun(int house, int slot, int16_t target, int16_t rally, std::span<const int16_t> members) {
    Fixture_Entry(gun_slot_table[house].slot[slot], target, rally, members);
}

void Fixture_Syutujin(int record, int16_t target, int16_t source, std::initializer_list<int16_t> members) {
    Fixture_Syutujin(record, target, source, std::span<const int16_t>(members.begin(), members.size()));
}

// source is written as the attack entry's rally castle.
void Fixture_Syutujin(int record, int16_t target, int16_t source, std::span<const int16_t> members) {
    Fixture_Entry(syutujin_table[record].attack, target, source, members);
}

kassen_butai& Fixture_Butai(int side, int unit, int16_t general, uint8_t row, uint8_t column,
                            uint16_t soldiers) {
    // The unit is reset to a default kassen_butai; row goes to map_x, column to map_y, and all
    // four soldier counts are set to soldiers.
    kassen_butai& u = kassen.side[side].butai[unit];
    u = kassen_butai{};
    u.busyo = general;
    u.map_x = row;
    u.map_y = column;
    u.heisuu_kaisi = u.heisuu = u.sentou_heisuu = u.sentou_jougen = soldiers;
    // butai_kazu only grows: placing unit 3 on a side counting 1 makes it 4, and placing unit 0
    // afterwards leaves it at 4.
    if (kassen.butai_kazu[side] < unit + 1)
        kassen.butai_kazu[side] = static_cast<uint8_t>(unit + 1);
    return u;
}

void Fixture_Purse(int8_t house, uint8_t cp, int32_t money) {
    daimyouk_table[house].keikaku.command_points = cp;
    daimyouk_table[house].money = money;
}

// ---- The armaments executors ----

void Fixture_Gunbi_Sentaku(int16_t castle, int16_t general, uint32_t amount) {
    // Sets up the armaments dialog as if the castle and general were chosen, standing at step 3,
    // where Gunbi_Next_Input answers Yes. One entry goes in the castle list and in both general
    // lists, each chosen at index 0, with the slider amount set and pass 0.
    siji_sagyou.castle_list[0] = castle;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.busyo_list2[0] = general;
    siji_sagyou.busyo_kazu2 = 1;
    siji_sagyou.chosen_row = 0;
    siji_sagyou.busyo_top = 0;
    siji_sagyou.siji_step = 3;
    gamen_work.slider_amount = amount;
    gamen_work.dialog_phase = 0;
}

void Fixture_Gunbi_TaisyouSiro(int16_t castle) {
    // The second castle list, which Gunbi_Next_Input reads for a plot command's target on pass 0.
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle2 = 0;
}

void Fixture_Gunbi_Kouho(std::initializer_list<int16_t> generals) {
    // Every slot is cleared to BUSHO_NONE first, then the generals are appended from index 0.
    std::fill(std::begin(siji_kouho.generals), std::end(siji_kouho.generals), BUSHO_NONE);
    siji_kouho.general_count = 0;
    for (int16_t g : generals)
        siji_kouho.generals[siji_kouho.general_count++] = g;
}

// Counts the steps of x = x * 214013 + 2531011 (mod 2^32) that lead from before to the present
// random state: 0 when the state has not moved, 1 after one step. Returns -1 when 100000 steps do
// not reach it.
int Fixture_Ransuu_Kaisuu(uint32_t before) {
    const uint32_t now = plat::rand_state();
    uint32_t x = before;
    for (int n = 0; n <= 100000; ++n) {
        if (x == now)
            return n;
        x = x * 214013u + 2531011u;
    }
    return -1;
}

// ---- The demo world ----

void Fixture_DemoScenario_Load(int scenario, int8_t game_state) {
    Table_Registry_ResetAll();
    Map_Dccf_Load();
    // ASSERT_EQ returns from this void function on failure, so the state and seed are not set when
    // the scenario files fail to read.
    ASSERT_EQ(Scenario_Files_Read(scenario), 1);
    sys_joutai.game_state = game_state;
    // Seeded with 1, so each load starts the random source at the same state.
    plat::rand_seed(1);
}

void Fixture_Act_As(int8_t house) {
    // Sets both the acting house and the player house, so code that reads either one sees this
    // house.
    sys_joutai.acting_house = house;
    sys_joutai.player_house = house;
}

// Counts the castles of each house Daimyouk_InPlay accepts. On a tie the lower house number is
// kept, since only a strictly larger count replaces it; -1 when no house is in play.
int8_t Largest_House() {
    int best = -1;
    int most = -1;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        int n = 0;
        for (const siro& s : siro_table)
            n += s.house == h ? 1 : 0;
        if (n > most) {
            most = n;
            best = h;
        }
    }
    return static_cast<int8_t>(best);
}

daimyouk_keikaku& Fixture_Keikaku(int8_t house, uint8_t cp_development, uint8_t cp_personnel,
                                  uint8_t cp_diplomacy, uint8_t cp_armaments, uint32_t armaments_budget) {
    // Resets the house's plan: castle lists to SIRO_NONE, house fields and proposals to
    // KEIKAKU_HOUSE_NONE, camps to 0. It then sets the four point budgets and the armaments
    // budget, and returns the plan for further changes.
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::ranges::fill(k.bloc_leader, KEIKAKU_HOUSE_NONE);
    std::ranges::fill(k.camp, 0);
    std::ranges::fill(k.target_castles, SIRO_NONE);
    std::ranges::fill(k.rally_castles, SIRO_NONE);
    std::ranges::fill(k.naisei7_castles, SIRO_NONE);
    std::ranges::fill(k.naisei8_castles, SIRO_NONE);
    std::ranges::fill(k.gun_castles, SIRO_NONE);
    k.move_castle = SIRO_NONE;
    k.target_house = KEIKAKU_HOUSE_NONE;
    for (uint8_t* p : {&k.propose_vassal, &k.propose_subordinate2, &k.propose_subordinate, &k.propose_pact,
                       &k.propose_alliance, &k.propose_lord_line, &k.bloc_target1, &k.bloc_target2})
        *p = KEIKAKU_HOUSE_NONE;
    k.cp_development = cp_development;
    k.cp_personnel = cp_personnel;
    k.cp_diplomacy = cp_diplomacy;
    k.cp_armaments = cp_armaments;
    k.armaments_budget = armaments_budget;
    return k;
}
