// kaiiki_route, the sea-route table: constant data of the program, one row per port castle in
// ascending order of the port. Word 0 of a row is the port, words 1 to 48 the ports reachable
// from it by sea, then -1 up to the row's end. The relation is symmetric, and no row lists its
// own port.
#pragma once

#include <cstdint>

constexpr int KAIIKI_ROUTE_MAX = 129;  // rows, one per port castle
constexpr int KAIIKI_ROUTE_LEN = 49;   // words per row: the port and up to 48 ports

extern const int16_t kaiiki_route[KAIIKI_ROUTE_MAX][KAIIKI_ROUTE_LEN];
