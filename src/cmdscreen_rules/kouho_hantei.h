// The questions the armaments candidate lists ask about provinces, castles and generals: can a plot
// reach this castle, does this province hold a plot's target, may this general be a target, can
// this castle receive or send a stationed general, how full are this castle's stores. Each answers
// 1 or 0 over the tables, the acting and the player's house and the candidate lists of the turn;
// none changes anything but the station castle that two of them borrow for the time of a call.
// Arguments: p a province, c a castle, g a general, h a house, grp a group, n an armaments
// execution number.
#pragma once

#include <cstdint>

// ---- Plots against castles ----

// Some road-neighbour castle in p is within the plots' reach and carries no plot mark.
int Kuni_RikuRinsetuSiro_Check(int8_t p);
// Some road-neighbour castle in p may be the target of castle plot n (15 城の破壊: level 2 or more;
// 16 兵糧の減少; 17 城の混乱: provisions above 0; no other n): no plot mark, within reach, affordable.
int Kuni_RikuBouryakuSiro_Check(int8_t p, int n);
// The same over the castles by sea.
int Kuni_KaijouBouryakuSiro_Check(int8_t p, int n);
// The castle is a road neighbour, or a castle by sea in a sea area the acting house may use.
int Siro_BouryakuHani_Check(int16_t c);
// Some castle of p is not the acting house's; not the player's house's; the acting house's.
int Kuni_TakeSiro_Check(int8_t p);
int Kuni_PlayerIgaiSiro_Check(int8_t p);
int Kuni_JikeSiro_Check(int8_t p);
// The player's house may use c's sea area and p has a port in that area.
int Kuni_KaijouRenraku_Check(int8_t p, int16_t c);

// ---- Castles ----

// c is none, has no lord, or its lord is in no group or a group not of outside vassals (state 3);
// the second not of a local clan (state 4). h is not read.
int Siro_JousyuTozamaIgai_Check(int8_t h, int16_t c);
int Siro_JousyuKokujinIgai_Check(int8_t h, int16_t c);
// A road link of c (up to the first empty slot) leads to a castle of h.
int Siro_RinsetuIe_Check(int8_t h, int16_t c);
// 1 when the house can pay a quarter of the cost of s stages of 城の普請 at c by g, or n is not 12.
int Gunbi_SiroKouji_Check(int n, int s, int16_t c, int16_t g);
// The provisions band of a castle: 0 below 10 % of the soldiers standing in it (the garrison and
// the generals there), 1 below 20 %, 2 from 20 % and for a castle nobody stands in.
uint8_t Siro_HyourouRank_Get(int16_t castle);
// 0 when c is the player's and its mark shows relation 4, or when a present general of its owner
// (or, without an owner, of its ruling group) stands in it; else 1.
int Siro_Mujin_Check(int16_t c);

// ---- Stationing ----

// c1 lies within stationing reach of c2 (the road link of c2 to c1, 5 when none or unpriced, and
// the cap-80 walks of the player's house); h and g are not read.
int Gunbi_SiroKyori2_Check(int8_t h, int16_t g, int16_t c1, int16_t c2);
// A candidate general at c, free, not stationed, not too tired and able to pay 武将駐留.
int Siro_TyuuryuuBusyo_Check(int16_t c);
// Some own castle other than c, in an open province, sends such a general and lies within reach.
int Siro_TyuuryuuSaki_Hantei(int16_t c);
// The same, with c as the station castle for the time of the call.
int Siro_TyuuryuuSaki_Check(int16_t c);
// p is open and one of its own castles can receive a stationed general.
int Kuni_TyuuryuuSaki_Check(int8_t p);
// p holds an own castle other than the station castle within reach of it, and some candidate is
// free, not stationed, not attached and able to pay 武将駐留.
int Kuni_TyuuryuuMoto_Check(int8_t p);
// An own castle of p other than the station castle has a candidate at it who is free, not
// stationed and able to pay.
int Kuni_TyuuryuuMotoBusyo_Check(int8_t p);
// With c as the station castle: some castle a general can be stationed from lies in an open
// province passing the two province tests above.
int Siro_TyuuryuuMotoKuni_Check(int16_t c);
int Kuni_TyuuryuuMotoKuni_Check(int8_t p);
// Some candidate standing elsewhere than c is free, not stationed, and c is within his reach.
int Siro_TyuuryuuHani_Check(int16_t c);

// ---- Generals ----

// 1 when the general belongs to no group or to one not of outside vassals (siji_kouho_make.h).
// Neither the head nor an heir of h, nor the leader or a member of grp (unless grp is a local
// clan), and an ordinary general (his byte +86 is 255).
int Busyo_NaiouTaisyou_Check(int8_t h, int16_t grp, int16_t g);
// kind 0 (a commander): not attached, h is not the acting house, his group does not serve it, not
// the head or an heir of h, not the leader or a member of grp. kind 1 (a castle lord): the leader
// of a group of state 2 whose main castle touches h. Any other kind: 0.
int Busyo_TyouryakuTaisyou_Check(int kind, int8_t h, int16_t grp, int16_t g);
// None of h's betrayal-work records names g.
int Busyo_NaiouKirokuNasi_Check(int8_t h, int16_t g);
// Some candidate general is a plotter of level t.
int Gunbi_BouryakuBusyo_Exists(int t);
