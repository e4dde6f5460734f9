// Lists, counts, sums and filters of generals, and the effective abilities of the query layer.
// Builders clear the caller's list of fixed capacity, fill it and return the count.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// ---- Lists, counts and sums of generals (lists of 3000) ----

int16_t Daimyouk_BusyoList_Make(int8_t house, busho_span list);
void Daimyouk_BusyoList_Make2(int8_t house, busho_span list);
int16_t Busyo_GroupList_Make(int16_t group, busho_span list);
int16_t Busyo_GroupYorikiList_Make(int16_t group, busho_span list);
// Every group's active generals from one pass over the generals, for a step that lists group
// after group while no general joins or leaves a group, appears, goes absent or dies: List gives
// what Busyo_GroupList_Make gives at the time of Make.
class busyo_group_ichiran {
public:
    void Make();
    int16_t List(int16_t group, busho_span list) const;

private:
    std::array<int16_t, BUSHOG_MAX + 1> first_{};  // group k's members: ids_[first_[k]..first_[k+1])
    std::array<int16_t, BUSHO_MAX> ids_{};
};
int16_t Siro_BusyoList_Make(int16_t castle, busho_span list);
// 1 in the cell of each castle where an active general stands, else 0.
void Siro_BusyoZaijou_Mark(std::span<uint8_t, SIRO_MAX> marks);
int16_t Daimyouk_BusyoKazu_Get(int8_t house);
uint32_t Daimyouk_HeiGoukei_Get(int8_t house);
// His soldiers plus his attached generals'; flag 1 takes his at most 500 and theirs at most 50.
// The sum is held at 65,535 instead of wrapping.
uint16_t Busyo_HeiGoukei_Get(int16_t general, uint8_t flag);
int16_t Bushog_BusyoKazu_Get(int16_t group);
// The active members of each group, by group id.
void Bushog_BusyoKazu_Count(std::span<uint16_t, BUSHOG_MAX> counts);
int16_t Bushog_TousyuList_Make(uint8_t state, busho_span list);

// General-list filters: keep in order the first n entries (until -1) that pass, -1 behind them;
// the kept count is returned and left in last_index.
int16_t BusyoList_Flag64_Filter(busho_span list, int16_t n);
int16_t BusyoList_YorikiIgai_Filter(busho_span list, int16_t n);
int16_t BusyoList_Soudaisyou_Filter(busho_span list, int16_t n);
int16_t BusyoList_GroupTousyu_Filter(busho_span list, int16_t n);
int16_t BusyoList_Kyojou_Filter(busho_span list, int16_t n);

// ---- Effective abilities, numbered by nouryoku_kind2 ----

uint8_t Busyo_NouryokuKihon_Get(int16_t general, nouryoku_kind2 kind);
// The raw ability, at least ten times the rank (held at 255).
uint8_t Busyo_Nouryoku_Keisan2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_NouryokuYoriki_Get2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_Nouryoku_Kouka(int16_t general, nouryoku_kind2 kind);
