// Uprisings, incidents 1 and 2 of update step 9: peasants rise against castles whose rule is
// weak, and the temple sect's followers in the sect's home provinces from 1550 to 1585. An
// uprising damages its castle; some raise a force under a leader from the reserved general
// records, which besieges the castle.
#pragma once

#include <cstdint>

#include "core/kousin_step_joutai.h"
#include "core/query_list_types.h"

// The reserved leader records: peasant leaders (kind byte 3), sect leaders (kind byte 4) and
// the sect's commander.
constexpr int16_t IKKI_BUSYO_FIRST = 2959;
constexpr int16_t IKKI_BUSYO_END = 2979;
constexpr int16_t IKKOU_BUSYO_FIRST = 2979;
constexpr int16_t IKKOU_BUSYO_END = 2999;
constexpr int16_t IKKOU_SOUDAISYOU = 2999;
constexpr int8_t IKKI_SYURUI = 3;   // kind byte of a peasant leader
constexpr int8_t IKKOU_SYURUI = 4;  // kind byte of a sect leader
constexpr int IKKI_BUSYO_MAX = 20;  // forces of each kind at one time
constexpr uint8_t IKKI_HOLDER = 8;  // holder code of a castle a peasant leader holds

// The attacks of the uprising incident being decided, in order; a castle of -1 ends the list.
// Filled by the forces' builders, read by the show.

// The deciders of incidents 1 and 2: candidates, damage, forces.
void Jiken_Ikki_Hantei();
void Jiken_IkkouIkki_Hantei();

// The castles where an uprising breaks out this turn, in order (-1 after the last); every castle
// tested gets its countdown whether it rises or not.
void Ikki_KouhoSiro_List(siro_span castles);
void IkkouIkki_KouhoSiro_List(siro_span castles);
// Whether a sect uprising breaks out at the castle, given the year's period value of its province.
bool IkkouIkki_Hassei_Hantei(int16_t castle, int period);
// The period value of a sect province in the year: 0 outside the sect provinces or the years.
int IkkouIkki_Jiki_Get(uint16_t year, int8_t province);

// The damage to each listed castle; its province is marked as touched.
void Ikki_Higai_Exec(siro_view castles);
void IkkouIkki_Higai_Exec(siro_view castles);

// The forces the listed castles raise, into the attack list.
void Ikki_Gunzei_Make(siro_view castles, ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]);
void IkkouIkki_Gunzei_Make(siro_view castles, ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]);
// A leader record made ready to besiege the castle.
void Ikki_Busyo_Set(int16_t general, int16_t castle);
void IkkouIkki_Busyo_Set(int16_t general, int16_t castle);
void IkkouIkki_Soudaisyou_Set(int16_t general, int16_t castle);
// Leader records in use (neither absent nor dead) among first..end-1.
int Ikki_Busyo_Count(int16_t first, int16_t end);

// The outcome of a siege: 1 the castle fell, 0 it held (the leader withdraws), others nothing.
void Ikki_Kekka_Exec(int16_t castle, int16_t leader, uint8_t result);
void Ikki_SiroKanraku_Exec(int16_t castle, int16_t leader);

// The attacks on castles of the province: their count, and the index of the first in `first`
// (0 when none).
int Ikki_KuniKougeki_Count(const ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX], int8_t province, int* first);
