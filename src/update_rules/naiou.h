// Treachery found out: generals whom another house's plot work (内応) has won over are discovered
// by their own house, which punishes them (a feigned pardon and the sword, or a campaign against
// their clan) or forgives them. Either way the two houses go to war and the plotter leaves every
// plot list; punished, he and his small group or clan go over to the plotting house unless he is
// killed. Also the tidying of the plot lists after generals and clans left their houses.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/kousin_types.h"

using naiou_hakken_span = std::span<naiou_hakken, BUSHO_MAX>;

// A plotter's place in his group (naiou_tachiba).
enum naiou_tachiba : uint8_t {
    NAIOU_TACHIBA_NASI = 0,            // in no group, or in a group of another state
    NAIOU_TACHIBA_KUMI_MEMBER = 1,     // member of a small group inside the house (state 1)
    NAIOU_TACHIBA_KUMI_TOUSYU = 2,     // its leader
    NAIOU_TACHIBA_ITIZOKU_MEMBER = 3,  // member of a vassal clan (state 2)
    NAIOU_TACHIBA_ITIZOKU_TOUSYU = 4,  // its leader
};

// The answers to a discovered plot.
constexpr uint8_t NAIOU_TOUBATU = 1;  // punish
constexpr uint8_t NAIOU_YURUSU = 2;   // forgive

// What became of the plotter.
enum naiou_kekka : uint8_t {
    NAIOU_KEKKA_TOUSOU = 0,    // he escaped to the plotting house
    NAIOU_KEKKA_UTITORI = 1,   // he was killed
    NAIOU_KEKKA_SANSAN = 2,    // killed, and his clan scattered (a clan's leader only)
    NAIOU_KEKKA_YURUSI = 255,  // forgiven
};

// True when the plot-list entry naming the general no longer counts: he is dead, absent, or in a
// group that is gone, dormant or a remnant.
bool Naiou_Mukou_Check(int16_t general);
// Drops those entries from the plot lists of the houses in play.
void Naiou_List_Seiri();
// Takes the general off the plot list of every house.
void Naiou_Plot_Remove(int16_t general);

// The house's plotters discovered this turn, in the order found (cleared first): each general
// once, for the plotting house with the highest level. The count.
int16_t Naiou_Hakken_List(int8_t house, naiou_hakken_span list);
// His followers who belong to another group than his and are not of his own family.
int16_t Busyo_TagroupYoriki_Kazu(int16_t general);
// A computer house's answer to the general's plot: punish (1) when its castles outweigh its
// enemies' and twenty times his group's, two draws; else forgive (2).
uint8_t Naiou_Taiou_Kettei(int8_t house, int16_t general);
uint8_t Naiou_Tachiba_Get(int16_t general);
// Whether the punished plotter is killed (true) or escapes; one draw.
bool Naiou_Tousou_Hantei(int16_t general, int8_t house);
// Carries out the answer of the house to the entry; the naiou_kekka.
uint8_t Naiou_Syobun_Exec(uint8_t answer, int8_t house, const naiou_hakken& entry);
