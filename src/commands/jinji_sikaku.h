// Who and what qualifies for the personnel commands 10 to 19 (城主任命, 太守任命, 居城変更, 転封,
// 婚姻, 加増, 官職, 寄騎配備, 追放, 隠居): the subject generals by command, the castle cap of a
// general, the lordless castles and the provinces open to a governor, the follower candidates and
// their costs, the court-title rule and the castle filters of the castle-lord dialog. They only read
// the tables, except where a filter edits the list it is given. The player's menus and dialogs and
// the computer houses' personnel turn use the same rules.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

constexpr int JINJI_FIRST = 10;  // 城主任命
constexpr int JINJI_LAST = 19;   // 隠居
constexpr int JINJI_JOUSYU = 10;
constexpr int JINJI_TAISYU = 11;
constexpr int JINJI_KYOJOU = 12;
constexpr int JINJI_TENPU = 13;
constexpr int JINJI_KONIN = 14;
constexpr int JINJI_KAZOU = 15;
constexpr int JINJI_KANSYOKU = 16;
constexpr int JINJI_YORIKI = 17;
constexpr int JINJI_TUIHOU = 18;
constexpr int JINJI_INKYO = 19;

// The acted mark (busho +132) of a general who was already the subject of a personnel command this
// turn: 2, or 3 when he had also acted in another command.
constexpr uint8_t JINJI_SUMI = 2;
constexpr uint8_t JINJI_SUMI_KOUDOU = 3;
bool Jinji_Sumi_Check(int16_t general);

// The castle cap that stands for no limit.
constexpr int JINJI_JOUGEN_NASI = 599;
constexpr uint32_t JINJI_HOUROKU_MAX = 1000000;  // the stipend a raise or an appointment stops at

// The in-law mark (busho +23): 1 once the general is tied to the house by marriage.
bool Jinji_Ketuen(int16_t general);

// The subject generals of personnel command n for the house, -1 filled, in id order; the list is
// empty for any other number or a house that is no id.
void Jinji_Busyo_Check(int8_t house, busho_span list, int n);
// 1 when the general may govern a province by rank. Kept on purpose: the heir list read is the
// acting house's, whatever the general's house.
int Jinji_Juusin_Check(int16_t general);
// The castles the general may command as lord: 0 to 3, or 599 for no limit (the acting house's
// heirs and the governors).
int Jinji_SiroJougen_Get(int16_t general);
// 1 when the general may be lord of one castle more.
int Jinji_JousyuSikaku_Check(int16_t general);
// The house's castles open to a new lord (id order); returns their number.
int16_t Jinji_JousyuNasiSiro_List(int8_t house, siro_span list);
// The house's provinces open to a governor (id order, 255 filled); returns their number.
uint8_t Jinji_TaisyuKuni_List(int8_t house, kuni_span list);
// 1 when the general can move his residence to another of his castles.
int Jinji_KyojouKouho_Check(int16_t general);
// 1 when the general may receive the next court title: one class at a time, at least one class below
// the head, and the house can pay the first title of that class.
int Jinji_KansyokuSikaku_Check(int8_t house, int16_t general);

// ---- Followers (寄騎) ----

constexpr int JINJI_YORIKI_TUKERU = 0;  // captains who can be attached
constexpr int JINJI_YORIOYA = 1;        // generals who can take followers
// The candidates of the mode for the house, -1 filled, in id order; returns their number.
int16_t Jinji_YorikiKouho_List(int mode, int8_t house, busho_span list);
// The attachment cost of one follower: his stipend / 10.
uint32_t Jinji_YorikiCost_Get(int16_t general);
// 1 when the house's money covers the cost of some general of the list (read up to its first -1).
int Jinji_YorikiHiyou_Check(int8_t house, std::span<const int16_t> list);
// 1 when some general of the list has a follower whose cost the house's money covers.
int Jinji_YorikiKaijoHiyou_Check(int8_t house, busho_view list);
// Removes in place each listed superior who has followers of whom none is affordable.
void Jinji_YorioyaKouho_Filter(int8_t house, busho_span list);

// ---- Castle filters of the castle-lord dialog ----

// Edits the generals to those who can become lord of some castle of the list: a captain without a
// group only while a group record is free, no captain whose stipend passes the best castle's
// kokudaka, only generals under their castle cap, and only those from whose castle a castle of the
// list can be reached. An empty castle list empties the generals.
void Jinji_JousyuKouho_Filter(busho_span generals, siro_view castles);
// The same passes, answering as soon as one general remains after them all (the availability test
// of 城主任命); the list is left partly filtered.
bool Jinji_JousyuKouho_Exists(busho_span generals, siro_view castles);
// For a captain, removes the castles whose kokudaka is not above his stipend.
void Jinji_SiroKokudaka_Filter(int16_t general, siro_span castles);
// Keeps the castles held directly by the head of his house that can be reached from the castle
// where he stands.
void Jinji_SiroTouttatu_Filter(int16_t general, siro_span castles);
