// The province lists of the plots and of stationing: where a betrayal or subversion executor
// reaches, the targets and executors of 隣国不穏化 and of the castle plots, the provinces reached
// by sea, and the provinces of the generals who may be stationed. Each returns the number of
// provinces it wrote; byte lists are cleared (255) before they are filled unless said otherwise.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The provinces a betrayal or subversion executor standing in p reaches: p and its ten neighbours
// where the acting house can afford 隣国不穏化 (no unrest mark), then the provinces across the sea
// from the house's ports in p whose sea area it may use, each once.
uint8_t Gunbi_BouryakuKuni_List(int8_t p, kuni_span list);
// Keeps, of the first count entries of the list, the provinces where a plotter of level 50 of the
// candidates stands, that hold a castle not of the player's house and where 隣国不穏化 is
// affordable; in the candidates' order.
uint8_t Gunbi_HuonTaisyou_Filter(int count, kuni_span list);
// The provinces from which the candidates' plotters of level 50 can stir the target province t:
// t itself, its neighbours, and across the sea, where an executor stands and no unrest mark is set.
// The list arrives cleared and is appended to.
uint8_t Gunbi_HuonJikkouKuni_List(int8_t t, kuni_span list);
// The castle plots' province lists into the work record's province list: mode 0 the provinces
// holding a target of the plot of the threshold (100 城の破壊, 60 兵糧の減少, 80 城の混乱) for
// the candidates' plotters of that level, mode 1 the provinces from which they reach the chosen
// target castle c.
uint8_t Gunbi_SiroBouryakuKuni_List(int mode, int threshold, int16_t c);
// Appends to the first count entries of the list the provinces reached by sea from the executor's
// castle c that hold a target of castle plot n; returns the new count.
uint8_t Gunbi_KaijouBouryakuKuni_List(int n, int16_t c, int count, kuni_span list);
// Lists p0 when a sea-route port of the acting house stands in p0 and p holds a port in a sea area
// the house may use; else nothing.
uint8_t Gunbi_KaijouRinkoku_List(int8_t p0, int8_t p, kuni_span list);
// The provinces of the sea-route ports in the sea areas of the acting house's ports in p.
uint8_t Gunbi_KaijouKuni_List(int8_t p, kuni_span list);
// The province of each candidate general who could be stationed next to a castle of the acting
// house (free, not stationed, not attached, able to pay), into the work record's province list in
// candidate order, repeats kept; it stops at the list's end. The province count is left as it was.
int Gunbi_TyuuryuuKuni_List();
