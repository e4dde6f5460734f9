// The targets of a march of the player's house: the attack-target provinces, the enemy castles of
// a province, the own castles an army may gather at, the reach of a general, and the class of a
// target's owner that the attack warning names.
#pragma once

#include <cstdint>

// Builds, for the player's house in the strategy impulse of the system record, the list of
// attack-target provinces into the province list of the command work record, with its count; in
// the first impulse also the sub-step 0.
void Senryaku_KougekiKuni_Make();
// The target castles of the province into the castle list (in the second impulse every enemy
// neighbour of a commander's castle, whatever the province).
void Senryaku_KougekiSiro_Make(int8_t province);
// The own castles an army against the target may gather at, into the castle list; top row and
// row marks 0.
void Senryaku_SyuuketuSiro_Make(int16_t target);
// 1 when the general reaches the step castle in time for a road step to the target, else 0.
int Senryaku_RikuKyori_Check(int16_t target, int16_t step_castle, int16_t general);
// 1 when the general reaches the port in time for a sea crossing (and the road step from the
// castle given, -1 none), else 0.
int Senryaku_KaiKyori_Check(int16_t castle, int16_t port, int16_t general);
// 1 when a castle of the province is not the player's house's.
int Kuni_TasyaSiro_Check(int8_t province);

// The relation class of a castle's owner toward the player's house (kankei_class); a house at
// war whose peace countdown still runs has that countdown ended on both sides.
enum kankei_class : uint8_t {
    KANKEI_CLASS_WAGI = 0,     // a peace promise still stands
    KANKEI_CLASS_FUSEN = 1,    // non-aggression pact
    KANKEI_CLASS_DOUMEI = 2,   // military alliance
    KANKEI_CLASS_JUUZOKU = 3,  // our subordinate house
    KANKEI_CLASS_SINJUU = 4,   // our vassal house
    KANKEI_CLASS_SYUSUJI = 5,  // our master's line
    KANKEI_CLASS_TOZAMA = 6,   // an outside group that follows us
    KANKEI_CLASS_MEISYU = 7,   // our leading house
    KANKEI_CLASS_NASI = 255,
};
uint8_t Siro_KankeiCode_Get(int16_t castle);
