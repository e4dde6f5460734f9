// The sea-route table is the union of its 23 port groups: two ports are linked exactly when some
// group holds both, and a row lists each such port once, ascending but for the two fixed orderings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/kaiiki_route.h"

namespace {

// The groups as the design lists them.
const std::vector<std::vector<int>> kGroups = {
    {0, 4, 32, 37, 38},
    {0, 4, 14},
    {14, 18},
    {18, 50},
    {32, 37, 38, 230, 231, 235, 241},
    {50, 76, 79},
    {76, 78, 79, 81, 119, 125, 128, 131},
    {78, 81, 119, 125, 128, 131, 134, 135, 136, 137, 143, 152},
    {134, 135, 136, 137, 143, 152, 164, 167, 168, 183, 184, 189, 195, 196, 197},
    {164, 167, 168, 183, 184, 189, 195, 196, 197, 355, 357, 359, 361, 464, 465, 467},
    {230, 231, 235, 241, 245, 248, 250, 256, 257, 259},
    {245, 248, 250, 256, 257, 259, 262, 270, 278},
    {262, 270, 278, 280, 281, 282, 283, 362, 363},
    {280, 281, 282, 283, 362, 363, 376, 383, 386, 397},
    {286, 290, 291, 293, 302, 303},
    {327, 332, 339, 340, 355, 357, 359, 361, 400, 404, 405, 422, 423, 430, 437, 438, 439, 443, 444,
     446, 447, 448, 449, 462, 463, 464, 465, 467, 477, 478, 479, 482, 483, 484, 485, 486, 487},
    {355, 357, 359, 361, 464, 465, 467, 500, 504, 505},
    {376, 383, 386, 397, 456, 461, 507, 531},
    {404, 405, 422, 423, 430, 437, 438, 439, 443, 444, 446, 447, 448, 449, 450, 452, 477,
     478, 479, 482, 483, 484, 485, 486, 487, 489, 493, 506, 512, 516, 517, 518, 520, 521},
    {450, 452, 489, 493, 500, 504, 505, 506, 512, 516, 517, 518, 520, 521, 571, 577, 583, 584, 585, 596, 598},
    {450, 452, 456, 461, 489, 493, 506, 507, 512, 516, 517, 518, 520, 521, 531},
    {456, 461, 507, 531, 553, 554, 556},
    {553, 554, 556, 557, 565, 568, 569, 571, 577, 583, 584, 585, 596, 598},
};

TEST(KaiikiRoute, EqualsTheUnionOfThe23PortGroups) {
    // Checks that the group list itself is complete before the table is compared against it.
    ASSERT_EQ(kGroups.size(), 23u);
    std::set<int> ports;
    for (const auto& g : kGroups)
        ports.insert(g.begin(), g.end());
    // The number of distinct ports must equal the number of rows, so each port has exactly one
    // row.
    ASSERT_EQ(ports.size(), static_cast<size_t>(KAIIKI_ROUTE_ROWS));
    // The rows are walked in step with the port set, which iterates in ascending order, so this
    // also checks the row order.
    auto port = ports.begin();
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        EXPECT_EQ(row[0], *port);
        std::set<int> expected;
        // The expected row is the union of every group that holds the port, without the port
        // itself. For example, port 14 is in {0, 4, 14} and {14, 18}, giving {0, 4, 18}.
        for (const auto& g : kGroups) {
            if (std::find(g.begin(), g.end(), *port) != g.end())
                expected.insert(g.begin(), g.end());
        }
        expected.erase(*port);
        std::vector<int> entries;
        // Entries stop at the first KAIIKI_ROUTE_END or at the last word of the row.
        for (int w = 1; w < KAIIKI_ROUTE_WORDS && row[w] != KAIIKI_ROUTE_END; ++w)
            entries.push_back(row[w]);
        EXPECT_EQ(std::set<int>(entries.begin(), entries.end()), expected) << "port " << *port;
        // A duplicate entry would pass the set comparison, so the sizes are compared too.
        EXPECT_EQ(entries.size(), expected.size()) << "port " << *port;
        // Ascending, but for 79 before 78 and 507 before 506.
        std::vector<int> sorted = entries;
        std::sort(sorted.begin(), sorted.end());
        // Each fixed pair is swapped back before the comparison with the sorted copy. For example,
        // the row of 76 reads 50, 79, 78, 81 and becomes 50, 78, 79, 81.
        for (auto [first, second] : {std::pair{79, 78}, std::pair{507, 506}}) {
            auto a = std::find(entries.begin(), entries.end(), first);
            if (a != entries.end() && a + 1 != entries.end() && *(a + 1) == second)
                std::iter_swap(a, a + 1);
        }
        EXPECT_EQ(entries, sorted) << "port " << *port;
        // Moves to the next port, matching the next row.
        ++port;
    }
}

}  // namespace
