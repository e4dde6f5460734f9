// The sea-route table (kaiiki_route): for each port castle, the castles its ships reach by sea.
// Constant program data shared by every scenario; the route searches, the candidate lists and the
// computer players read its rows directly, so the order of the rows and of their entries is part
// of the table.
#pragma once

#include <array>
#include <cstdint>

constexpr int KAIIKI_ROUTE_ROWS = 129;      // one row per port castle
constexpr int KAIIKI_ROUTE_WORDS = 49;      // word 0 the port, then the castles it reaches
constexpr int KAIIKI_ROUTE_ENTRY_MAX = 48;  // castles a row can list
constexpr int16_t KAIIKI_ROUTE_END = -1;    // fills a row after its last castle

using kaiiki_route_row = std::array<int16_t, KAIIKI_ROUTE_WORDS>;

// Rows in ascending order of their port. Word 0 is the port; words 1 to 48 are the castles reached
// from it by sea, then -1 up to the row's end. Every castle listed is itself the port of a row, the
// relation is symmetric and no row lists its own port. The table is never written. (The row
// lookup by castle takes the name `kaiiki_route`, so the table itself carries the suffix.)
extern const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> kaiiki_route_table;

// The rows the route walks read: the program's table unless a test has put rows of its own in
// place; nullptr restores it.
const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS>& Kaiiki_Route_Rows();
void Kaiiki_Route_Rows_Set(const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS>* rows);
// The first of those rows whose port is the castle, or null.
const kaiiki_route_row* Kaiiki_Route_Row(int16_t castle);
