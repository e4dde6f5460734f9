// What the politics rules and their dialog lists share: the main castle of the acting house with
// its road and sea neighbours, the reach of a general standing at a castle, and id-set helpers.
#pragma once

#include <array>
#include <cstdint>

#include "core/busho_types.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// The main castle and the castles next to it by road or sea.
struct naisei_honjou {
    int16_t honjou = SIRO_NONE;
    std::array<bool, SIRO_MAX> rinsetu{};
};
naisei_honjou Naisei_Honjou_Make(int8_t house);

// Castle reach: a general standing at `at` reaches the target when he stands there, or when he
// stands at the main castle and the target is next to it.
inline bool Naisei_Siro_Reach(const naisei_honjou& h, int16_t at, int16_t target) {
    if (at == SIRO_NONE || !Siro_Id_Valid(target))
        return false;
    return at == target || (at == h.honjou && h.rinsetu[target]);
}

// The castles of a -1-ended list as a set.
std::array<bool, SIRO_MAX> Naisei_SiroSet_Make(siro_view castles);
// The province of a valid castle, else -1.
int8_t Naisei_Siro_Kuni(int16_t castle);
// The acting house's treasury, read unsigned (0 for no house).
uint32_t Naisei_Kane_Get();
