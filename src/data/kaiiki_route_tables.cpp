// The sea-route table, built when the program is compiled from the 23 port groups that make it:
// two ports are linked by sea exactly when some group holds both, and a port's row lists every
// other port of every group that holds it, in ascending id order except for two fixed orderings.
#include <algorithm>

#include "core/siro_types.h"
#include "data/kaiiki_route.h"

namespace {

// The port groups, one after the other, each ended by -1.
constexpr int16_t kPortGroups[] = {
    0,   4,   32,  37,  38,  -1,                                                         // 1
    0,   4,   14,  -1,                                                                   // 2
    14,  18,  -1,                                                                        // 3
    18,  50,  -1,                                                                        // 4
    32,  37,  38,  230, 231, 235, 241, -1,                                               // 5
    50,  76,  79,  -1,                                                                   // 6
    76,  78,  79,  81,  119, 125, 128, 131, -1,                                          // 7
    78,  81,  119, 125, 128, 131, 134, 135, 136, 137, 143, 152, -1,                      // 8
    134, 135, 136, 137, 143, 152, 164, 167, 168, 183, 184, 189, 195, 196, 197, -1,       // 9
    164, 167, 168, 183, 184, 189, 195, 196, 197, 355, 357, 359, 361, 464, 465, 467, -1,  // 10
    230, 231, 235, 241, 245, 248, 250, 256, 257, 259, -1,                                // 11
    245, 248, 250, 256, 257, 259, 262, 270, 278, -1,                                     // 12
    262, 270, 278, 280, 281, 282, 283, 362, 363, -1,                                     // 13
    280, 281, 282, 283, 362, 363, 376, 383, 386, 397, -1,                                // 14
    286, 290, 291, 293, 302, 303, -1,                                                    // 15
    327, 332, 339, 340, 355, 357, 359, 361, 400, 404, 405, 422, 423, 430, 437, 438, 439, 443, 444,
    446, 447, 448, 449, 462, 463, 464, 465, 467, 477, 478, 479, 482, 483, 484, 485, 486, 487, -1,  // 16
    355, 357, 359, 361, 464, 465, 467, 500, 504, 505, -1,                                          // 17
    376, 383, 386, 397, 456, 461, 507, 531, -1,                                                    // 18
    404, 405, 422, 423, 430, 437, 438, 439, 443, 444, 446, 447, 448, 449, 450, 452, 477, 478, 479,
    482, 483, 484, 485, 486, 487, 489, 493, 506, 512, 516, 517, 518, 520, 521, -1,  // 19
    450, 452, 489, 493, 500, 504, 505, 506, 512, 516, 517, 518, 520, 521, 571, 577, 583, 584, 585,
    596, 598, -1,                                                                   // 20
    450, 452, 456, 461, 489, 493, 506, 507, 512, 516, 517, 518, 520, 521, 531, -1,  // 21
    456, 461, 507, 531, 553, 554, 556, -1,                                          // 22
    553, 554, 556, 557, 565, 568, 569, 571, 577, 583, 584, 585, 596, 598, -1,       // 23
};
constexpr int kPortGroupCount = 23;

// The two row orders that are not ascending: in the listed rows `first` stands just before
// `second` (the two are neighbours in ascending order, so only they trade places).
struct OrderException {
    int16_t first;
    int16_t second;
    int16_t rows[6];
};
constexpr OrderException kOrderExceptions[] = {
    {79, 78, {76, 81, 119, 125, 128, 131}},
    {507, 506, {512, 516, 517, 518, 520, 521}},
};

struct RouteTable {
    std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> rows{};
    int entries = 0;
};

// Reached only when a check fails; not being constexpr, it stops the compilation, since the table
// is built in a constant expression.
void Kaiiki_Route_GroupsInvalid() {}

constexpr void Require(bool holds) {
    if (!holds) {
        Kaiiki_Route_GroupsInvalid();
    }
}

constexpr int RowOf(const RouteTable& t, int port) {
    for (int r = 0; r < KAIIKI_ROUTE_ROWS; ++r) {
        if (t.rows[r][0] == port) {
            return r;
        }
    }
    return -1;
}

constexpr RouteTable Kaiiki_Route_Build() {
    RouteTable t;
    // The groups holding each castle, one bit per group; a castle in no group is no port.
    std::array<uint32_t, SIRO_MAX> groups_of{};
    int group = 0;
    for (int16_t id : kPortGroups) {
        if (id == KAIIKI_ROUTE_END) {
            ++group;
            continue;
        }
        Require(Siro_Id_Valid(id) && group < kPortGroupCount);
        groups_of[id] |= 1u << group;
    }
    Require(group == kPortGroupCount);

    // Rows in ascending order of their port, entries ascending.
    int row = 0;
    for (int port = 0; port < SIRO_MAX; ++port) {
        if (groups_of[port] == 0) {
            continue;
        }
        Require(row < KAIIKI_ROUTE_ROWS);
        kaiiki_route_row& r = t.rows[row];
        r.fill(KAIIKI_ROUTE_END);
        r[0] = static_cast<int16_t>(port);
        int n = 0;
        for (int other = 0; other < SIRO_MAX; ++other) {
            if (other != port && (groups_of[port] & groups_of[other]) != 0) {
                Require(n < KAIIKI_ROUTE_ENTRY_MAX);
                r[1 + n] = static_cast<int16_t>(other);
                ++n;
            }
        }
        Require(n >= 2);
        t.entries += n;
        ++row;
    }
    Require(row == KAIIKI_ROUTE_ROWS);

    for (const OrderException& e : kOrderExceptions) {
        for (int16_t port : e.rows) {
            const int r = RowOf(t, port);
            Require(r >= 0);
            kaiiki_route_row& words = t.rows[r];
            int first_at = -1;
            int second_at = -1;
            for (int w = 1; w < KAIIKI_ROUTE_WORDS; ++w) {
                first_at = words[w] == e.first ? w : first_at;
                second_at = words[w] == e.second ? w : second_at;
            }
            Require(first_at > 0 && second_at == first_at - 1);
            std::swap(words[first_at], words[second_at]);
        }
    }
    return t;
}

constexpr RouteTable kBuilt = Kaiiki_Route_Build();
static_assert(kBuilt.entries == 3404, "the sea routes hold 3404 entries");

}  // namespace

constexpr std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> kaiiki_route_table = kBuilt.rows;

namespace {

const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS>* route_rows = &kaiiki_route_table;

// For each castle the index of the program table's first row whose port it is, -1 for none: the
// walks look a port's row up at every step.
constexpr std::array<int16_t, SIRO_MAX> Kaiiki_Row_Index_Build() {
    std::array<int16_t, SIRO_MAX> index{};
    index.fill(-1);
    for (int r = KAIIKI_ROUTE_ROWS - 1; r >= 0; --r) {
        const int16_t port = kBuilt.rows[r][0];
        if (port >= 0 && port < SIRO_MAX)
            index[port] = static_cast<int16_t>(r);
    }
    return index;
}

constexpr std::array<int16_t, SIRO_MAX> kRowIndex = Kaiiki_Row_Index_Build();

}  // namespace

const kaiiki_route_row* Kaiiki_Route_Row(int16_t castle) {
    if (route_rows == &kaiiki_route_table) {
        if (castle < 0 || castle >= SIRO_MAX || kRowIndex[castle] < 0)
            return nullptr;
        return &kaiiki_route_table[kRowIndex[castle]];
    }
    for (const kaiiki_route_row& row : *route_rows) {
        if (row[0] == castle)
            return &row;
    }
    return nullptr;
}

const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS>& Kaiiki_Route_Rows() {
    return *route_rows;
}

void Kaiiki_Route_Rows_Set(const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS>* rows) {
    route_rows = rows != nullptr ? rows : &kaiiki_route_table;
}
