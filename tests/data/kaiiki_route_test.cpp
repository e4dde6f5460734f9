// The sea-route table: its shape, its symmetry and the rows that show the two fixed orderings.
#include "data/kaiiki_route.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/siro_types.h"

namespace {

// The castles of a row, without the port and the -1 fill.
std::vector<int> Entries(const kaiiki_route_row& row) {
    std::vector<int> out;
    for (int w = 1; w < KAIIKI_ROUTE_WORDS && row[w] != KAIIKI_ROUTE_END; ++w) {
        out.push_back(row[w]);
    }
    return out;
}

const kaiiki_route_row* RowOf(int port) {
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        if (row[0] == port) {
            return &row;
        }
    }
    return nullptr;
}

TEST(KaiikiRoute, RowsAreSortedPortsOfTwoTo48EntriesEndedByMinusOne) {
    int total = 0;
    int previous_port = -1;
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        EXPECT_GT(row[0], previous_port) << "rows stand in ascending port order";
        previous_port = row[0];
        const std::vector<int> entries = Entries(row);
        EXPECT_GE(entries.size(), 2u) << "port " << row[0];
        EXPECT_LE(entries.size(), 48u) << "port " << row[0];
        for (size_t w = 1 + entries.size(); w < KAIIKI_ROUTE_WORDS; ++w) {
            EXPECT_EQ(row[w], KAIIKI_ROUTE_END) << "port " << row[0] << " word " << w;
        }
        total += static_cast<int>(entries.size());
    }
    EXPECT_EQ(kaiiki_route_table.size(), 129u);
    EXPECT_EQ(total, 3404);
}

TEST(KaiikiRoute, EveryEntryIsAnotherPortThatListsThePortBack) {
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        const std::vector<int> entries = Entries(row);
        for (int castle : entries) {
            EXPECT_NE(castle, row[0]) << "a row never lists its own port";
            const kaiiki_route_row* back = RowOf(castle);
            ASSERT_NE(back, nullptr) << castle << " in the row of " << row[0] << " has no row";
            const std::vector<int> back_entries = Entries(*back);
            EXPECT_NE(std::find(back_entries.begin(), back_entries.end(), row[0]), back_entries.end())
                << row[0] << " reaches " << castle << " but not back";
        }
        EXPECT_EQ(std::adjacent_find(entries.begin(), entries.end()), entries.end()) << "port " << row[0];
    }
}

// Rows are ascending but for two fixed orderings: 79 before 78 in the row of port 76, and 507
// before 506 in the rows of ports 512 to 521. The rows below pin both.
TEST(KaiikiRoute, RowsOfTheExamplesAndTheOrderingExceptions) {
    struct Case {
        int port;
        std::vector<int> entries;
    };
    const Case cases[] = {
        {0, {4, 14, 32, 37, 38}},
        {18, {14, 50}},
        {76, {50, 79, 78, 81, 119, 125, 128, 131}},
        {78, {76, 79, 81, 119, 125, 128, 131, 134, 135, 136, 137, 143, 152}},
        {286, {290, 291, 293, 302, 303}},
    };
    for (const Case& c : cases) {
        const kaiiki_route_row* row = RowOf(c.port);
        ASSERT_NE(row, nullptr) << c.port;
        EXPECT_EQ(Entries(*row), c.entries) << "port " << c.port;
    }
    // 507 before 506 in the rows of 512 to 521, ascending elsewhere.
    for (int port : {512, 516, 517, 518, 520, 521}) {
        const std::vector<int> entries = Entries(*RowOf(port));
        const auto at507 = std::find(entries.begin(), entries.end(), 507);
        ASSERT_NE(at507, entries.end()) << port;
        ASSERT_NE(at507 + 1, entries.end()) << port;
        EXPECT_EQ(*(at507 + 1), 506) << port;
    }
    const std::vector<int> row_of_450 = Entries(*RowOf(450));
    EXPECT_TRUE(std::is_sorted(row_of_450.begin(), row_of_450.end()));
}

// The row lookup the walks use finds for every castle, and for ids outside the castles, the row
// a search of the rows in force finds: the program's rows, then rows a test put in place (an
// earlier row of the same port first), then the program's again.
TEST(KaiikiRoute, RowLookupFindsTheFirstRowOfThePortInTheRowsInForce) {
    const auto search = [](int16_t castle) -> const kaiiki_route_row* {
        for (const kaiiki_route_row& row : Kaiiki_Route_Rows()) {
            if (row[0] == castle)
                return &row;
        }
        return nullptr;
    };
    const auto every_castle = [&](const char* rows) {
        for (int c = -2; c < SIRO_MAX + 2; ++c)
            ASSERT_EQ(Kaiiki_Route_Row(static_cast<int16_t>(c)), search(static_cast<int16_t>(c)))
                << rows << " " << c;
    };
    every_castle("program");
    EXPECT_EQ(Kaiiki_Route_Row(450), RowOf(450));
    std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> own{};
    for (kaiiki_route_row& row : own)
        row.fill(KAIIKI_ROUTE_END);
    own[3][0] = 7;
    own[5][0] = 7;
    own[6][0] = 450;
    Kaiiki_Route_Rows_Set(&own);
    every_castle("a test's");
    EXPECT_EQ(Kaiiki_Route_Row(7), &own[3]);
    own[2][0] = 7;  // rows changed in place are read as they stand
    EXPECT_EQ(Kaiiki_Route_Row(7), &own[2]);
    Kaiiki_Route_Rows_Set(nullptr);
    every_castle("program again");
}

}  // namespace
