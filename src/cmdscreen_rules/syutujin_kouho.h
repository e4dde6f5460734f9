// The members of a march of the player's house and what the march costs: the generals who reach
// the rally castle in time, the marking limit, the members fixed with their troop sources, and
// the march cost tested or paid.
#pragma once

#include <cstdint>

// At most this many generals march together.
constexpr int SYUTUJIN_NINZUU_MAX = 12;
// A general with fewer soldiers is no candidate.
constexpr uint16_t SYUTUJIN_HEISUU_MIN = 10;

// The candidates who reach the rally castle in time for the target castle of the set-up, into
// the general list (top row 0), each with his march total set to his soldiers; the generals lent
// to the player's house follow.
void Senryaku_SyutujinKouho_Make(int16_t rally);
// 1 while fewer than twelve rows are marked (another mark is allowed), else 0.
int Senryaku_SentakuKazu_Check();
// Keeps the marked rows as the members, fills each one's default troop sources and march total,
// marks the rows whose march total is above the road's troop limit (2), and sets the payment
// flag and the confirm buttons.
void Senryaku_SyutujinBusyo_Kettei();
// The march cost of the general list (kinds 1 and 2; kind 3 the second general list) or, for
// kind 0, 1 when the house's money covers it, else 0.
uint32_t Senryaku_SyutujinHiyou_Get(int kind);
// Over the marked rows only: kinds 0 and 10 answer whether the money covers it; any other kind
// pays it (the money never goes below 0) and answers 0.
int Senryaku_SyutujinHiyou_Siharai(int kind);
