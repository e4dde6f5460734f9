// The two succession queries over a house: the first available general of its heir list, and the
// successor chosen among its active generals when the heir list gives none. Neither installs
// anybody; the installation of a new head belongs to the update phase.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Succession kinds written by Daimyouk_Busho_Sagasu.
enum atotugi_kind : uint8_t {
    ATOTUGI_YOTUGI = 0,  // an available general of the heir list
    ATOTUGI_TAIKI = 1,   // none available, but a listed general is alive and not yet here
    ATOTUGI_TAYURU = 2,  // the list reached a free slot with no such general
    ATOTUGI_NASI = 255,  // sixteen entries, every one unavailable and none waiting
};

// The first general of the house's heir list who has appeared, is not absent and is not dead; -1
// when there is none. The kind of the answer goes to *kind.
int16_t Daimyouk_Busho_Sagasu(int8_t house, uint8_t* kind);
// A successor among the house's active generals: kin first, then leaders of a lord's group, then
// captains who are not outside vassals; -1 when there is none, or when the pick is the head
// himself and no relative took over his record this update phase.
int16_t Daimyouk_Atotugi_Sentaku(int8_t house);
// The pick among n (two or more) candidates: the highest stipend, then the greater age, then the
// greater weighted ability, then the greater random key 1 to 100 (one drawn per candidate, in
// candidate order); a complete tie keeps the earliest.
int16_t Atotugi_Kouho_Sentaku(busho_view candidates, int16_t n);

// The weighted ability of the tie-break: valour + 2 x leadership + 2 x strategy + 3 x politics.
uint16_t Atotugi_Nouryoku_Get(int16_t general);
