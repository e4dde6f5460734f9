// The politics commands 1 to 9 (本城移動, 開墾, 楽市楽座, 鉱山開発, 築港, 兵農分離, 矢銭, 棟別銭,
// 道普請): when each is offered, who may execute it, which castles it may target, and how an
// executing general reaches his targets. The acting house is the one whose turn it is; the
// player's menus and the computer houses' politics turn use the same rules.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

constexpr int NAISEI_FIRST = 1;  // 本城移動
constexpr int NAISEI_LAST = 9;   // 道普請

// ---- The menu ----

// Writes the menu state of commands 1 to 9 for the acting house: greyed (2) when the command was
// issued this turn or is not available, else enabled (0).
void Naisei_Menu_Set();
// 1 when n is 1 to 9 and the rule record's mark of n is clear, else 0.
int Naisei_TurnFlag_Check(int n);
// The availability test of command n; kept on purpose: for any other number it answers the
// previous call's answer.
int Naisei_Kanou_Check(int n);
int Naisei_HonjouIdou_Check();
int Naisei_Kaikon_Check();
int Naisei_Rakuiti_Check();
int Naisei_Kouzan_Check();
int Naisei_Tikkou_Check();
int Naisei_Heinou_Check();
int Naisei_Yasen_Check();
int Naisei_Munabetu_Check();
int Naisei_Mitibusin_Check();
// The offset of command n's item byte in the command-selection record.
int Naisei_MenuIndex_Get(int n);

// ---- Candidates and targets ----

// The generals of the house who may execute command n (-1 filled, id order); returns their count.
int16_t Naisei_JikkouBusyo_List(int8_t house, int n, busho_span out);
// The castles of the house command n may target (-1 filled, id order); returns their count.
int16_t Naisei_TaisyouSiro_List(int8_t house, int n, siro_span out);
// 1 when the province of the castle where the general stands (or of the castle) is struck by this
// turn's disaster, or for 築港 by its typhoon; a general who stands nowhere is blocked too.
int Naisei_BusyoKuni_Check(int n, int16_t general);
int Naisei_SiroKuni_Check(int n, int16_t castle);
// 兵農分離: the separation rate is below the ceiling the year and the castle's step allow.
bool Siro_Heinou_Check(int16_t castle);
// 道普請: the slots of the castle's road links that can be worked (255 filled); true when any.
bool Siro_MitibusinRinsetu_List(int16_t castle, std::span<uint8_t, SIRO_RINSETU_MAX> slots);

// ---- Reach ----

constexpr int NAISEI_MODE_KUNI = 1;  // whole-province reach
constexpr int NAISEI_MODE_SIRO = 3;  // castle reach
// Whether some candidate reaches some target: mode 3 a castle, mode 1 a province of
// Naisei_TaisyouKuni_List; any other mode false.
bool Naisei_JikkouKanou_Check(int n, busho_view generals, siro_view targets, int mode);
// 道普請: some candidate reaches a target with a workable link whose price fits the treasury.
bool Naisei_MitibusinPair_Check(busho_view generals, siro_view targets);
// The provinces holding two or more targets, in the order of their first target, less those whose
// cost the house cannot pay (255 filled); true when any remains.
bool Naisei_TaisyouKuni_List(int8_t house, int n, siro_view targets, kuni_span provinces);
// The provinces of the targets that are road or sea neighbours of the main castle (255 filled);
// returns their count.
uint8_t Naisei_HonjouRinsetuKuni_List(int16_t main_castle, siro_view targets, kuni_span provinces);
