// How a computer house issues a diplomacy command without the command screens: the validity of a
// command between two houses or toward a group, the budget checks against the house's shares of
// the turn, the target and envoy set into the work record, the choice of the envoy, and the
// dispatch to the executors with payment, marks and the envoy's growth.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// ---- Validity ----

// The command between the acting house and the target house of the work record.
bool Gaikou_Daimyouk_Kanou_Check(int command);
// The acting house's castle value total is below k times the target house's.
bool Gaikou_Senryokuhi_Check(int k);
// The command toward the group at the id list's cursor.
bool Gaikou_Bushog_Kanou_Check(int command);

// ---- Budgets: the command's cost is set first, then held against the diplomacy CP share and
// the armaments money share ----

bool Gaikou_DaimyoukYosan_Check(int8_t house, int command);  // toward houses
bool Gaikou_BushogYosan_Check(int8_t house, int command);    // 35 to 40
bool Gaikou_SonotaYosan_Check(int8_t house, int command);    // 44, 45, 47, 49, 51 to 53

// ---- Target set-up ----

// The command rules take the group of a group command from the id list's cursor only while the
// cursor stands below the list's count; a computer house's group target keeps that count at 0 (it
// marks that no house is the target), so while one lives the count covers the cursor's row.
class Bushog_Row_Scope {
public:
    Bushog_Row_Scope();
    ~Bushog_Row_Scope();
    Bushog_Row_Scope(const Bushog_Row_Scope&) = delete;
    Bushog_Row_Scope& operator=(const Bushog_Row_Scope&) = delete;

private:
    int16_t count_;
};

// The envoy at row 0 of the general list and the target house; a count of castles given of 0
// becomes 1 (a house is the target).
void Gaikou_Taisyou_Daimyouk_Set(int8_t target, int16_t envoy);
// The envoy at row 0, the group at row 0 of the id list, no castles given, and the group's house
// as the target house.
void Gaikou_Taisyou_BushoG_Set(int16_t group, int16_t envoy);

// ---- Envoys: a general id, -1 none ----

int16_t Gaikou_Sisya_Select(int8_t house, int8_t target);
int16_t Gaikou_BushogSisya_Select(int8_t house, int16_t group);
int16_t Gaikou_TyouteiSisya_Select(int8_t house);
// Of a list of candidates (-1 after the last): a single candidate as he is; else by effective
// politics, mode 0 the greatest, mode 1 the smallest, ties to the lowest id. -1 for an empty list.
int16_t Gaikou_SisyaSaikou_Select(busho_view list, int mode);
constexpr int SISYA_SAIKOU = 0;
constexpr int SISYA_SAITEI = 1;

// ---- Dispatch: the executor, the cost, payment from the shares, the marks, the envoy's growth ----

void Sikou_GaikouDaimyouk_Exec(int command);  // toward houses; 28 is paid by its reserved points
void Sikou_GaikouBushog_Exec(int command);    // toward groups
void Sikou_GaikouJiin_Exec(int command);      // toward the temple sect
void Sikou_GaikouTyoutei_Exec(int command);   // toward the court
void Sikou_GaikouBakufu_Exec(int command);    // toward house 100

// The executor of a diplomacy command number (the default of sikou_calls.gaikou_exec); a number
// without one calls nothing. The judgement of a command as the computer houses ask it (the default
// of sikou_calls.gaikou_hantei): nonzero when it passes.
void Sikou_Gaikou_Executor(int command);
int Sikou_Gaikou_Hantei(int command, int8_t house, int16_t partner);
