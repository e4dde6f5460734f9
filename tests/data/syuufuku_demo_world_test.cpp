// The repair run over whole worlds: each demo scenario as it is loaded for a new game is already
// consistent (the run finds nothing, changes no byte and draws nothing), a soak of random changes
// to a demo scenario is put back into the agreed form, and tables of arbitrary bytes are read and
// written only inside their bounds. The demo scenarios are skipped while the demo data folder has
// not been written (scripts/demo writes build/demo).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/data_syuufuku.h"
#include "data/id_list.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/syoyuu_seiri.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

std::filesystem::path Demo_Dir() {
    if (const char* dir = std::getenv("HADOU4_DEMO_DIR"))
        return dir;
    return std::filesystem::path(HADOU4_SOURCE_DIR) / "build" / "demo";
}

// Loads a demo scenario as a new game does; false when the demo folder is missing.
bool Demo_Load(int scenario) {
    const std::filesystem::path demo = Demo_Dir();
    if (!std::filesystem::exists(demo / ("rhgs" + std::to_string(scenario)) / "busho.dat"))
        return false;
    plat::set_data_root(demo);
    Table_Registry_ResetAll();
    Map_Dccf_Load();
    return Scenario_Files_Read(scenario) == 1;
}

struct Snapshot {
    std::vector<std::vector<uint8_t>> tables;
};

Snapshot Take() {
    Snapshot s;
    for (const TableEntry& t : Table_Registry()) {
        const auto* p = static_cast<const uint8_t*>(t.data);
        s.tables.emplace_back(p, p + t.bytes);
    }
    return s;
}

// The first byte in which the tables differ from the snapshot, named by table and offset; empty
// when none does.
std::string First_Difference(const Snapshot& before) {
    size_t i = 0;
    for (const TableEntry& t : Table_Registry()) {
        const auto* p = static_cast<const uint8_t*>(t.data);
        for (size_t b = 0; b < t.bytes; ++b) {
            if (p[b] != before.tables[i][b]) {
                std::ostringstream out;
                out << t.name << " byte " << b << ": " << int(before.tables[i][b]) << " -> " << int(p[b]);
                return out.str();
            }
        }
        ++i;
    }
    return {};
}

class SyuufukuDemoWorld : public ::testing::TestWithParam<int> {};

TEST_P(SyuufukuDemoWorld, AFreshScenarioIsAlreadyInTheAgreedForm) {
    for (int8_t state : {5, 2}) {
        if (!Demo_Load(GetParam()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Dir();
        sys_joutai.scene = 4;
        sys_joutai.game_state = state;
        plat::rand_seed(11);
        const uint32_t random = plat::rand_state();
        const Snapshot before = Take();
        for (int run = 0; run < 3; ++run) {
            EXPECT_EQ(DataSyuufuku_Jikkou(), 0) << "state " << int(state) << " run " << run;
            const std::string diff = First_Difference(before);
            EXPECT_TRUE(diff.empty()) << "state " << int(state) << " run " << run << ": " << diff;
        }
        EXPECT_EQ(plat::rand_state(), random) << "state " << int(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SyuufukuDemoWorld, ::testing::Values(1, 2, 3));

bool In_Table(int id, int max) {
    return id == -1 || (id >= 0 && id < max);
}

// Every id field the repair passes keep holds an id of its table or the none value.
void Ids_Check(const char* when) {
    for (const siro& s : siro_table) {
        EXPECT_TRUE(In_Table(s.house, DAIMYOUK_MAX)) << when << " castle " << s.id;
        EXPECT_TRUE(In_Table(s.group, BUSHOG_MAX)) << when << " castle " << s.id;
        EXPECT_TRUE(In_Table(s.lord, BUSHO_MAX)) << when << " castle " << s.id;
    }
    for (const bushog& g : bushog_table) {
        EXPECT_TRUE(In_Table(g.leader, BUSHO_MAX)) << when << " group " << g.id;
        EXPECT_TRUE(In_Table(g.main_castle, SIRO_MAX)) << when << " group " << g.id;
        EXPECT_TRUE(In_Table(g.house, DAIMYOUK_MAX)) << when << " group " << g.id;
        for (int16_t m : g.members)
            EXPECT_TRUE(In_Table(m, BUSHO_MAX)) << when << " group " << g.id;
    }
    for (const daimyouk& d : daimyouk_table) {
        EXPECT_TRUE(In_Table(d.head, BUSHO_MAX)) << when << " house " << int(d.id);
        EXPECT_TRUE(In_Table(d.main_castle, SIRO_MAX)) << when << " house " << int(d.id);
        for (int16_t h : d.heirs)
            EXPECT_TRUE(In_Table(h, BUSHO_MAX)) << when << " house " << int(d.id);
    }
    for (const busho& b : busho_table) {
        for (int id : {int(b.residence), int(b.serving_castle), int(b.stationed_castle)})
            EXPECT_TRUE(In_Table(id, SIRO_MAX)) << when << " general " << b.id;
        for (int id : {int(b.house), int(b.allegiance_house)})
            EXPECT_TRUE(In_Table(id, DAIMYOUK_MAX)) << when << " general " << b.id;
        for (int id : {int(b.group), int(b.allegiance_group)})
            EXPECT_TRUE(In_Table(id, BUSHOG_MAX)) << when << " general " << b.id;
        EXPECT_TRUE(In_Table(b.attached_to, BUSHO_MAX)) << when << " general " << b.id;
        EXPECT_TRUE(In_Table(b.related_general, BUSHO_MAX)) << when << " general " << b.id;
        for (int16_t a : b.attached)
            EXPECT_TRUE(In_Table(a, BUSHO_MAX)) << when << " general " << b.id;
    }
}

bool Dead_Listed(const int16_t* list, int n) {
    for (int i = 0; i < n && list[i] != -1; ++i) {
        if (busho_table[list[i]].dead == 1)
            return true;
    }
    return false;
}

// What every run leaves: each house in play has kind 255 toward itself, the two cells of every
// pair of houses in play answer each other, and no member slot or heir list holds a dead general.
void Agreed_Form_Check(const char* when) {
    auto kind = [](int a, int b) { return daimyouk_table[a].kankei[b].kind; };
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (daimyouk_table[i].extinct == 1)
            continue;
        EXPECT_EQ(kind(i, i), KANKEI_JIBUN) << when << " house " << i;
        EXPECT_FALSE(Dead_Listed(daimyouk_table[i].heirs, DAIMYOUK_YOTUGI_MAX)) << when << " house " << i;
        for (int j = i + 1; j < DAIMYOUK_MAX && i != DAIMYOUK_JISYA; ++j) {
            if (daimyouk_table[j].extinct == 1)
                continue;
            const int8_t k = kind(i, j);
            const int8_t back = kind(j, i);
            bool agreed = false;
            if (k == KANKEI_MEISYU)
                agreed = back == KANKEI_JUUZOKU || back == KANKEI_SINJUU || back == KANKEI_SYUSUJI;
            else if (k == KANKEI_JUUZOKU || k == KANKEI_SINJUU || k == KANKEI_SYUSUJI)
                agreed = back == KANKEI_MEISYU;
            else if (k >= KANKEI_NASI && k <= KANKEI_SYUKUTEKI)
                agreed = back == k;
            EXPECT_TRUE(agreed) << when << " houses " << i << " and " << j << ": " << int(k) << " / "
                                << int(back);
        }
    }
    for (const bushog& g : bushog_table) {
        if (g.free != 1) {
            EXPECT_FALSE(Dead_Listed(g.members, BUSHOG_MEMBER_MAX)) << when << " group " << g.id;
        }
    }
}

// One random change to the world: an owner, lord or ruling group of a castle, a general's house or
// group, a death, a group's leader, a house's head or a relation kind; each a valid id or none.
void Mutate(std::mt19937& rng) {
    auto pick = [&rng](int max) { return static_cast<int>(rng() % (max + 1)) - 1; };  // -1 .. max-1
    siro& castle = siro_table[rng() % SIRO_MAX];
    busho& general = busho_table[rng() % BUSHO_MAX];
    bushog& group = bushog_table[rng() % BUSHOG_MAX];
    daimyouk& house = daimyouk_table[rng() % DAIMYOUK_MAX];
    switch (rng() % 9) {
        case 0:
            castle.house = static_cast<int8_t>(pick(DAIMYOUK_MAX));
            break;
        case 1:
            castle.lord = static_cast<int16_t>(pick(BUSHO_MAX));
            break;
        case 2:
            castle.group = static_cast<int16_t>(pick(BUSHOG_MAX));
            break;
        case 3:
            general.group = static_cast<int16_t>(pick(BUSHOG_MAX));
            break;
        case 4:
            general.dead = 1;
            break;
        case 5:
            general.house = static_cast<int8_t>(pick(DAIMYOUK_MAX));
            break;
        case 6:
            group.leader = static_cast<int16_t>(pick(BUSHO_MAX));
            break;
        case 7:
            house.head = static_cast<int16_t>(pick(BUSHO_MAX));
            break;
        default:
            house.kankei[rng() % DAIMYOUK_MAX].kind = static_cast<int8_t>(rng() % 10 == 0 ? -1 : rng() % 9);
            break;
    }
}

TEST(SyuufukuSoak, RandomChangesToADemoScenarioArePutRight) {
    if (!Demo_Load(1))
        GTEST_SKIP() << "no demo data folder at " << Demo_Dir();
    sys_joutai.scene = 4;
    sys_joutai.game_state = 5;
    plat::rand_seed(2024);
    std::mt19937 rng(12345);
    for (int step = 0; step < 200; ++step) {
        Mutate(rng);
        DataSyuufuku_Jikkou();
        DataSyuufuku_Jikkou();
        const std::string when = "step " + std::to_string(step);
        Agreed_Form_Check(when.c_str());
        Ids_Check(when.c_str());
        if (HasFailure())
            break;
    }
}

TEST(SyuufukuSoak, TablesOfArbitraryBytesStayInsideTheirBounds) {
    // Records of arbitrary bytes make whatever reports their bytes make.
    const Hook_Allow_Any arbitrary;
    for (uint32_t seed : {1u, 2u}) {
        Table_Registry_ResetAll();
        Fixture_Pattern(busho_table, seed);
        Fixture_Pattern(bushog_table, seed + 10);
        Fixture_Pattern(siro_table, seed + 20);
        Fixture_Pattern(kuni_table, seed + 30);
        Fixture_Pattern(daimyouk_table, seed + 40);
        Fixture_Pattern(sys, seed + 50);
        Fixture_Pattern(kuni_siro_range, seed + 60);
        Fixture_Pattern(kassen, seed + 70);
        kassen.kassen_kigen = static_cast<uint8_t>(seed);
        sys_joutai.game_state = 5;
        plat::rand_seed(seed);
        DataSyuufuku_Jikkou();
        DataSyuufuku_Jikkou();
        Siro_Syoyuu_Seiri();
        Busyo_HeisiMoto_Seiri();
        DataSyuufuku_Jikkou();
    }
}

}  // namespace
