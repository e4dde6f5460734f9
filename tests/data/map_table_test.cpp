// The map tables read at start-up: missing files, damaged files refused, lists gathered over the
// file and cut at their tables' sizes, and the bounded road pairs of ddccf.
#include <algorithm>
#include <string>
#include <vector>

#include "data/data_folder.h"
#include "data/scenario_fixture.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "support/hook_expect.h"

namespace {

class MapTableTest : public DataFolderTest {
protected:
    void Dccf_Write(const std::vector<Fixture_DccfRec>& recs, size_t bytes) {
        Write("map/dccf.dll", recs.data(), bytes);
    }
};

template <typename T, size_t N>
bool All(const T (&table)[N], int16_t v) {
    const auto* w = reinterpret_cast<const int16_t*>(table);
    return std::all_of(w, w + sizeof table / 2, [v](int16_t x) { return x == v; });
}

TEST_F(MapTableTest, MissingFilesLeaveTheTablesAtMinusOne) {
    std::memset(&map_mark_list2, 0x11, sizeof map_mark_list2);
    std::memset(ddccf_table, 0x22, sizeof ddccf_table);
    EXPECT_EQ(Map_Dccf_Load(), 1);
    EXPECT_TRUE(All(kuni_map_genten, -1));
    EXPECT_TRUE(All(kuni_siro_range, -1));
    EXPECT_TRUE(All(map_mark_range1, -1));
    EXPECT_TRUE(All(map_mark_range2, -1));
    EXPECT_TRUE(All(map_mark_range3, -1));
    EXPECT_TRUE(All(siro_mark_zahyou, -1));
    EXPECT_TRUE(All(map_mark_list1.siro, -1));
    EXPECT_TRUE(All(map_mark_list1.zahyou, -1));
    EXPECT_TRUE(All(map_mark_list2.zahyou, -1));
    EXPECT_TRUE(All(map_mark_list3.zahyou, -1));
    EXPECT_TRUE(All(map_mark_list2.siro, 0));
    EXPECT_TRUE(All(map_mark_list3.siro, 0));
    EXPECT_EQ(Map_Ddccf_Count_Get(0), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(MapTableTest, ListsGatherNonEmptyEntriesInFileOrderAndStopAtCapacity) {
    std::vector<Fixture_DccfRec> recs(KUNI_MAX);
    int n = 0;
    for (int k = 0; k < KUNI_MAX; ++k) {
        Fixture_DccfRec& r = recs[k];
        r.genten[0] = static_cast<int16_t>(k);
        r.genten[1] = static_cast<int16_t>(k + 100);
        r.mark_range[1][0] = static_cast<int16_t>(k);
        r.mark_range[1][1] = static_cast<int16_t>(k + 1);
        // Every other entry empty; the others numbered in file order.
        // Castle ids run round the castle table; the positions keep counting.
        for (int i = 0; i < 30; i += 2, ++n) {
            const auto id = static_cast<int16_t>(n % SIRO_MAX);
            r.list1_siro[i] = id;
            r.own_siro[i] = {id, static_cast<int16_t>(n), 7};
            r.list1[i] = {id, static_cast<int16_t>(n), 8};
        }
        for (int i = 0; i < 16; ++i) {
            const auto id = static_cast<int16_t>((k * 16 + i) % SIRO_MAX);
            r.list2[i] = {id, static_cast<int16_t>(i), static_cast<int16_t>(k)};
            r.list3[i] = {id, static_cast<int16_t>(i), static_cast<int16_t>(k)};
        }
        r.list3[3].id = -1;
    }
    Dccf_Write(recs, recs.size() * sizeof recs[0]);
    Map_Dccf_Load();

    EXPECT_EQ(kuni_map_genten[64].x, 64);
    EXPECT_EQ(kuni_map_genten[64].y, 164);
    EXPECT_EQ(map_mark_range2[9].first, 9);
    EXPECT_EQ(map_mark_range2[9].end, 10);
    // 15 entries per record: slot s holds the s-th non-empty entry.
    for (int s : {0, 1, 15, 128}) {
        EXPECT_EQ(map_mark_list1.siro[s], s);
        EXPECT_EQ(map_mark_list1.zahyou[s].x, s);
        EXPECT_EQ(map_mark_list1.zahyou[s].y, 8);
    }
    for (int s : {0, 16, 599}) {
        EXPECT_EQ(siro_mark_zahyou[s].x, s);
        EXPECT_EQ(siro_mark_zahyou[s].y, 7);
    }
    // Lists 2 and 3: 16 entries per record, cut at 600 and 129.
    EXPECT_EQ(map_mark_list2.siro[599], 599);
    EXPECT_EQ(map_mark_list2.zahyou[599].x, 599 % 16);
    EXPECT_EQ(map_mark_list3.siro[3], 4);             // the empty entry is skipped
    EXPECT_EQ(map_mark_list3.siro[128], 8 * 16 + 9);  // record 8, its ninth non-empty entry
    EXPECT_EQ(map_mark_list3.zahyou[128].y, 8);
}

// A file that ends inside the provinces' records, or a range or castle no table holds, ends the
// start-up with the file and the province named; nothing of the file is kept.
TEST_F(MapTableTest, CutFilesAndValuesOutsideTheirTablesAreRefused) {
    struct Case {
        const char* name;
        int record;  // the record changed, -1 none
        int field;   // 0 castle range, 1 to 3 mark ranges 1 to 3, 4 a castle id of list 2
        int16_t first, end;
        size_t bytes;  // of the file written
        const char8_t* message;
        const char* hook;  // the field or file its value check reports
    };
    constexpr size_t kWhole = KUNI_MAX * sizeof(Fixture_DccfRec);
    const Case cases[] = {
        {"cut inside record 3", -1, 0, 0, 0, 3 * sizeof(Fixture_DccfRec) + 100,
         u8"「map\\dccf.dll」が壊れています(国3番)", "map\\dccf.dll"},
        {"empty", -1, 0, 0, 0, 0, u8"「map\\dccf.dll」が壊れています(国0番)", "map\\dccf.dll"},
        {"castle range past the table", 1, 0, 590, 610, kWhole, u8"「map\\dccf.dll」が壊れています(国1番)",
         "siro_range.end"},
        {"mark range 1 past its list", 7, 1, 0, 130, kWhole, u8"「map\\dccf.dll」が壊れています(国7番)",
         "mark_range1.end"},
        {"mark range 2 past its list", 8, 2, 590, 601, kWhole, u8"「map\\dccf.dll」が壊れています(国8番)",
         "mark_range2.end"},
        {"mark range 3 below -1", 9, 3, -2, -1, kWhole, u8"「map\\dccf.dll」が壊れています(国9番)",
         "mark_range3.first"},
        {"castle 600 in list 2", 64, 4, 600, 0, kWhole, u8"「map\\dccf.dll」が壊れています(国64番)",
         "list2.id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto recs = Fixture_Dccf();
        if (c.record >= 0 && c.field == 4) {
            recs[c.record].list2[0].id = c.first;
        } else if (c.record >= 0) {
            int16_t* range =
                c.field == 0 ? recs[c.record].siro_range : recs[c.record].mark_range[c.field - 1];
            range[0] = c.first;
            range[1] = c.end;
        }
        Dccf_Write(recs, c.bytes);
        plat::headless::clear_call_log();
        Expect_Hook(c.hook);
        EXPECT_EQ(Map_Dccf_Load(), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{Utf8(c.message)});
    }
}

// A range within its table is taken as it stands; one the tables cannot take (-1 for none, or
// an end before its first) stays -1 and is reported.
TEST_F(MapTableTest, OnlySoundRangesAreTaken) {
    struct Case {
        int list;  // 0 to 2: mark lists 1 to 3
        int16_t first, end;
        bool taken;
    };
    const Case cases[] = {
        {0, 0, 129, true}, {0, -1, 3, false},   {0, 5, 4, false},   {1, 0, 600, true},
        {1, 7, 7, true},   {2, 129, 129, true}, {2, -1, -1, false},
    };
    map_range* const ranges[] = {map_mark_range1, map_mark_range2, map_mark_range3};
    auto recs = Fixture_Dccf();
    for (size_t k = 0; k < std::size(cases); ++k) {
        recs[k].mark_range[cases[k].list][0] = cases[k].first;
        recs[k].mark_range[cases[k].list][1] = cases[k].end;
    }
    Dccf_Write(recs, recs.size() * sizeof recs[0]);
    EXPECT_EQ(Map_Dccf_Load(), 1);
    int rejected = 0;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        const map_range& r = ranges[c.list][k];
        EXPECT_EQ(r.first, c.taken ? c.first : -1) << "record " << k;
        EXPECT_EQ(r.end, c.taken ? c.end : -1) << "record " << k;
        rejected += c.taken ? 0 : 1;
    }
    Expect_Hook("Map_Dccf_Load", rejected);
    EXPECT_EQ(kuni_siro_range[2].end, 27);
    EXPECT_EQ(siro_mark_zahyou[26].y, 1026);
}

// The pair count of a record comes from the file; no count reads a pair past the record.
TEST_F(MapTableTest, RoadPairCountsAreBoundedByTheRecord) {
    std::vector<ddccf_rec> recs(KUNI_MAX);
    std::memset(recs.data(), 0, recs.size() * sizeof recs[0]);
    for (int v = 1; v <= DDCCF_PAIR_MAX; ++v)
        recs[5].pair[v - 1] = {static_cast<int16_t>(v), static_cast<int16_t>(100 + v)};
    const int8_t counts[] = {10, 49, 50, 127, -1, -128};
    const int bounded[] = {10, 49, 49, 49, 0, 0};
    Write("map/ddccf.dll", recs.data(), recs.size() * sizeof recs[0]);
    ASSERT_EQ(Map_Dccf_Load(), 1);
    // Counts the load refuses (tests/flow/damaged_data_test.cpp), put into the table as a rule
    // that wrote it would.
    for (size_t i = 0; i < std::size(counts); ++i)
        ddccf_table[i].count = counts[i];
    for (size_t i = 0; i < std::size(counts); ++i)
        EXPECT_EQ(Map_Ddccf_Count_Get(static_cast<int>(i)), bounded[i]) << int(counts[i]);

    struct {
        int v;
        int result;
        int16_t siro, rinsetu;
    } pairs[] = {{1, 1, 1, 101}, {49, 1, 49, 149}, {0, 0, -7, -7}, {50, 0, -7, -7}, {51, 0, -7, -7}};
    for (const auto& p : pairs) {
        ddccf_pair out{-7, -7};
        EXPECT_EQ(Map_Ddccf_Pair_Get(5, p.v, &out), p.result) << p.v;
        EXPECT_EQ(out.siro, p.siro) << p.v;
        EXPECT_EQ(out.rinsetu, p.rinsetu) << p.v;
    }
    ddccf_pair out{};
    Expect_Hook("Map_Ddccf_Pair_Get");
    Expect_Hook("Map_Ddccf_Count_Get");
    EXPECT_EQ(Map_Ddccf_Pair_Get(65, 1, &out), 0);
    EXPECT_EQ(Map_Ddccf_Count_Get(-1), 0);
}

}  // namespace
