// The vassal rebellion, sub-step 7 of the political events: once in a game at most, a vassal clan
// of a great house that rules the capital rises against it. The house's generals at its main
// castle meet the rebels in a field battle; a house that loses sees the clan become a house of its
// own, and a player who lost chooses how to go on.
#pragma once

#include <cstdint>

#include "battle_ai/jidou_kassen.h"
#include "core/kousin_step_joutai.h"

// The battle's outcome.
enum muhon_kekka : uint8_t {
    MUHON_KATI = 0,      // the house won
    MUHON_MAKE = 1,      // the rebels won
    MUHON_HIKIWAKE = 2,  // undecided: the clan stands alone
    MUHON_MUTEIKOU = 3,  // nobody could meet the rebels
};

// The capital province and the rebellion's bounds.
constexpr int8_t MUHON_SYUTO_KUNI = 30;
constexpr uint8_t MUHON_RANK_MIN = 5;       // only a house of this rank or higher
constexpr int16_t MUHON_TYOUTEI_MAX = 30;   // a court standing this high keeps the clans quiet
constexpr uint8_t MUHON_TYUUSEI_MAX = 119;  // a clan more loyal than this never rises
constexpr uint32_t MUHON_MATI_MS = 500;     // the player's messages wait for a release after this

// The house a clan rises against and the clan (into `group`), or 255 when nothing happens: no
// rebellion yet in this game, no final battle, a great house, a restless clan and the draw.
uint8_t Muhon_Hantei(int16_t* group);
// The first house that may face a rebellion, 255 none.
uint8_t Muhon_Daimyouk_Select();
// The clan that rises, -1 none; among several, two draws each and the greatest pair.
int16_t Muhon_Bushog_Select(int8_t house);

// The two armies: the defenders at the house's main castle and the rebels; false when nobody can
// meet the rebels (the house is beaten without a battle).
bool Muhon_Gunzei_Make(int8_t house, int16_t group);
bool Muhon_BoueiGun_Make(int8_t house);
// Keeps 12 of the `count` listed generals (-1 after the last): the heirs in heir-list order, then
// the others by soldiers with caps, most first.
void Muhon_BoueiBusyo_Select(int8_t house, int16_t* list, int count);
void Muhon_Hangun_Make(int16_t group);
// The clan's castle the rebels march from.
int16_t Muhon_SyutujinSiro_Select(int8_t house, int16_t group);

// The outcome applied; 1 when the beaten house was ruined. Outcomes 1 and 3 with no house slot
// free for the rebels are taken as undecided.
uint8_t Muhon_Kekka_Exec(int8_t house, int16_t group, uint8_t outcome);
void Muhon_Tyuuryuu_Kaijo(int8_t house, uint8_t outcome);
void Muhon_Tinatsu_Exec(int8_t house, int16_t group);
void Muhon_Dokuritu_Exec(int8_t house, int16_t group);
// Every relation of the house cools: alliances become pacts, pacts end, goodwill falls to 80 %.
void Muhon_Gaikou_Kouka(int8_t house);
// Whether the general falls: the weaker he is and the richer the house, the likelier.
bool Muhon_Sibou_Hantei(int16_t general, int8_t house);

// Outcomes 1 and 3 taken as undecided when the rebels find no house slot.
uint8_t Muhon_Kekka_Seiri(uint8_t outcome);

// The rebellion's messages into the message buffer: `which` 0 its outbreak, 1 its outcome (the
// kind); false for an id that names nothing.
bool Muhon_Mes_Make(int which, uint8_t kind, int8_t house, int16_t group);

// Sub-step 7, once a frame; 1 when done.
uint8_t Seiji_Muhon_Step();
