// Castle growth, update step 11: kokudaka and castle town grow, the derived figures follow, the
// garrison fills, rule and order settle by the castle's place on the frontier, firearms spread and
// once a year the harvest fills the storehouses. Silent: it changes the castle records and draws,
// nothing else. The step itself (Kousin_Siro_Seityou_Main) runs the passes below in their order,
// each over castles 0..599.
#pragma once

#include <cstdint>

// Update step 11: castle growth, in one frame.
void Kousin_Siro_Seityou_Main();

// ---- The per-castle passes, in the step's order ----

// Kokudaka toward its maximum: one draw; when it is below its maximum and no house tax was raised
// there lately, a second draw for a small extra growth.
void Siro_Kokudaka_Seityou(int16_t castle);
// The castle town toward its maximum, the same way (the second draw taken modulo 1000).
void Siro_Jouka_Seityou(int16_t castle);
// Net kokudaka (after the separation of soldiers from farmers) and worth, each within 0..1,000,000.
void Siro_JituKokudaka_Set(int16_t castle);
void Siro_Atai84_Set(int16_t castle);
// The garrison cap from the net kokudaka and the soldier rate, cut in a bad harvest year.
void Siro_HeiJougen_Set(int16_t castle);
// The garrison grows toward its cap (one draw) and its quality mixes with the province's recruits.
void Siro_Heisuu_Seityou(int16_t castle);
// The former holder's claim fades by one turn; at 0 the former holder is forgotten.
void Siro_Kyuusyu_Gensan(int16_t castle);

// Where the castle stands on the frontier; the value is the rise of its stability of rule and its
// public order this turn. A castle owned by no house and held by no local clan is not judged.
enum siro_kyoukai : uint8_t {
    KYOUKAI_TAISYOUGAI = 0,  // neither a house's nor a local clan's
    KYOUKAI_KIKEN = 1,       // a hostile neighbour by road
    KYOUKAI_ZENSEN = 2,      // on the border, or without any road link
    KYOUKAI_NAIBU = 3,       // every road neighbour is the same side's
};
siro_kyoukai Siro_Kyoukai_Hantei(int16_t castle);

// Gun production grows with a large enough castle town: two draws for every castle that can make
// guns, the second used.
void Siro_TeppouSeisan_Seityou(int16_t castle);
// The harvest of the year (turn 4), for a castle not marked toward a house.
void Siro_Syuukaku(int16_t castle);

// ---- The firearms passes over all castles ----

// In the first turn of the years that bring them: gun production opens region by region, and three
// castles famous for their smiths raise theirs.
void Teppou_Nendo_Kaikin();
// Firearms spread from producing castles: over road links, to ports of the same sea area, and to
// ports of the neighbouring sea areas; one draw per castle tried.
void Teppou_Denpa();
