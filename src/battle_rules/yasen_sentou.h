// The numbers of the field battle: how hard a unit strikes, what one exchange of blows or of gun
// fire does to both units, the rolls that rout a unit or kill its general, and the report lines
// that tell of it. Units are indices of a side's array; side is the acting unit's side.
#pragma once

#include <cstdint>

// Kinds of a blow.
constexpr int kKougekiKindKougeki = 0;   // close combat (the attack)
constexpr int kKougekiKindTotugeki = 1;  // the charge
constexpr int kKougekiKindSyageki = 2;   // gun fire

// How hard the unit strikes with a blow of the kind; at least 0.
double Yasen_Butai_Kougekiryoku_Get(int unit, int side, int kind);
// The gun factor of a year, (1650 - year)^2 / 50: 200 in 1550, 50 in 1600, 0 in 1650, when gun
// fire does nothing; past 1650 the square rises again (50 in 1700), as the rule is written.
int Yasen_TeppouNendai_Keisuu(int year);
// 1 when the unit is its side's split unit or the unit it was split from, while the side has
// both; else 0.
int Yasen_BunkatuButai_Check(int side, int unit);
// The era of a year: 3 before 1570, 4 up to 1584, 5 after. Gun fire reaches era - 1 columns.
int Nendai_Kubun_Get(int year);

// The attack and the charge of `attacker` (a unit of `side`) on `target` of the other side.
void Yasen_Kougeki(int attacker, int target, int side);
void Yasen_Totugeki(int attacker, int target, int side);
// Gun fire of `shooter` (a unit of `side`) at `target` of the other side.
void Yasen_Syageki(int shooter, int target, int side);

// The rout rolls after an exchange, the target's first, and with kind 1 (a charge) the death
// rolls of the generals whose units routed. Losses are the truncated losses of the exchange.
void Yasen_Haisou_Hantei(int attacker, int target, int64_t attacker_loss, int64_t target_loss, int side,
                         int kind);
// A unit not yet routed whose strength, soldiers or fatigue are spent is routed.
void Yasen_Kaimetu_Hantei(int unit, int side);
// The report lines and fates of the target and then the attacker, when routed or fallen.
void Yasen_Haisou_Syori(int side, int attacker, int target);
// Adds the report line of the unit: routed (fallen 0) or its general fallen (1).
void Yasen_Haisou_Message_Add(int side, int unit, int fallen);
// Every unit of both sides with more soldiers now than it brought has them set to 0.
void Yasen_Heisuu_Seiri();
