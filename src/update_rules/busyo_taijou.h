// A general leaving play (death or retirement): whether a relative takes over his record, and when
// none does, his removal from every post and the sharing out of his soldiers and guns.
#pragma once

#include <cstdint>

// The successor rule (rule_settei.successor).
enum keisyou_mode : uint8_t {
    KEISYOU_SAISEI = 0,  // reborn from a general's record of the scenario file
    KEISYOU_RANDOM = 1,  // drawn at random
    KEISYOU_NASI = 2,    // no successors (a local clan's general still has one)
};

// The general leaves play under the successor rule of the options screen: true when a relative
// took over his record (same id, house, group, castles and troops, a new young general), false
// when he is dead and removed.
bool Busyo_Taijou_Exec(int16_t general);
// The same under the rule given, for a caller that must not change the saved rule record.
bool Busyo_Taijou_Exec2(int16_t general, uint8_t mode);

// Whether a relative takes his place under the rule given (draws for a head or a group's top and
// for a captain of a large house).
bool Busyo_Keisyou_Hantei(int16_t general, uint8_t mode);
// The living generals of his house's heir list (no group) or of his group's member slots, he
// himself included.
int16_t Busyo_ItizokuKazu_Get(int16_t general);
// Every general record with that house byte, alive or not.
int16_t Daimyouk_BusyoRecord_Kazu(int8_t house);

// Kept as the game draws it: one draw of 0..32767 modulo the total weight, so while the total
// exceeds 32,768 no record whose running sum starts above this value can be drawn.
constexpr int SANSYOU_RANSUU_MAX = 32767;
// The reference general of a successor: every record weighs 20 less its use count; the one drawn
// has his use count raised by 0 to 4 (at most 20). General 0 when no weight is left.
int16_t Busyo_SansyouBusyo_Sentaku();

// His soldiers (guns) shared out among the active generals of his house, each up to his soldier
// maximum (guns up to 9,999), the head also taking the rest of the division. What finds no room,
// or no receiver, is lost; the general keeps none.
void Busyo_Heisuu_Bunpai(int16_t general);
void Busyo_Teppou_Bunpai(int16_t general);
// Adds to the value up to the cap and returns what did not fit; a value already at or above the
// cap takes nothing.
uint32_t Atai_Kasan_WordNokori(uint16_t* value, uint32_t amount, uint16_t cap);
