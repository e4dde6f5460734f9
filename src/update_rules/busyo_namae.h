// The given name of a successor: kept from the scenario record, or composed of two characters
// borrowed from other generals' given names (an heir's with a character of his house's name).
#pragma once

#include <cstdint>

#include "core/busho_types.h"

// The borrowed names are drawn at most this many times; then the first acceptable combination in
// general order is taken, and when there is none the general keeps his given name.
constexpr int NAMAE_DRAW_MAX = 200;

// The name of a successor reborn from a scenario record whose given name is given (8 bytes), and of
// a successor drawn at random. Nothing for a general of a special kind.
void Busyo_KeisyouNamae_Set(int16_t general, const char (&source)[BUSHO_NAME_LEN]);
void Busyo_RandomNamae_Set(int16_t general);

// The three builders. Each leaves alone a one-character given name beginning with "党".
// An heir: a character of his house's name and a borrowed first character, borne by nobody of the
// heir list.
void Busyo_YotugiNamae_Make(int16_t general);
// One of his own characters kept in its place, the other place a borrowed first character.
void Busyo_Namae_Henkou(int16_t general);
// The first character of one borrowed name and the second of another.
void Busyo_Namae_Kumiawase(int16_t general);

// Whether a given name lends its characters: two double-byte characters wide, of name kind 0 and
// not the text "name".
bool Busyo_Namae_Kariru_Check(int16_t general);
