// The opening of a field battle: the sunset turn, the initiative, the battlefield's cells, the
// units taken off the field and the split of a lone unit on a small battlefield; and the turn
// counter.
#pragma once

#include <cstdint>

// The opening (the screen's panels are set by its caller). 1.
int Yasen_Kaisen();
// Lays the battlefield's cells for the terrain: plain ground, high ground drawn per cell, and on a
// river battlefield the river down column 6.
void Yasen_SenjouMasu_Set(uint8_t terrain);
// The battle's next turn. 1.
int Yasen_Turn_Kasan();
// Splits the side's unit in two: the halves share the general, the second is the side's split
// unit and the first its origin.
void Yasen_RinjiButai_Bunkatu(uint8_t side);
