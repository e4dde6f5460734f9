// What the house-diplomacy rules share: the draws, the pair of relation cells of two houses and the
// clamped changes that keep both cells equal, the standing byte, and the inputs of the judgements
// and effects (the envoy of the dialogue, the politics of envoy and head, the standing sum).
#pragma once

#include <array>
#include <cstdint>

#include "core/daimyouk.h"
#include "core/kuni_types.h"
#include "core/query_list_types.h"

// The cell of a toward b. Both ids must be house ids.
inline daimyouk_kankei& Gaikou_Cell(int8_t a, int8_t b) {
    return daimyouk_table[a].kankei[b];
}
// Both are house ids and not the same house; else the debug hook gets the rule's name.
bool Gaikou_Pair_Check(int8_t a, int8_t b, const char* where);

// Writers of a pair: each changes the cell of a toward b and the cell of b toward a alike, values
// held in 0..250. A pair that is not two houses is left alone.
void Gaikou_Kind_Set(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba);
void Gaikou_Value_Add(int8_t a, int8_t b, int amount);  // negative amounts subtract
void Gaikou_Base_Add(int8_t a, int8_t b, int amount);
void Gaikou_Act_Add(int8_t a, int8_t b, int amount);
void Gaikou_Value_Set(int8_t a, int8_t b, int value);
void Gaikou_Act_Set(int8_t a, int8_t b, int value);
void Gaikou_Truce_Set(int8_t a, int8_t b, int value);
void Gaikou_Marriage_Set(int8_t a, int8_t b, uint8_t tie);
// Every house toward which the house stands in one of the kinds 2, 3, 5, 6 and 7 (its pacts,
// alliances and followers) stands in no relation with it any more.
void Gaikou_Yuukou_Kaijo(int8_t house);
// Every military alliance of the house becomes a non-aggression pact.
void Gaikou_Doumei_Husen(int8_t house);

// The standing byte +25 of a house moved by delta, held in 0..20.
constexpr uint8_t GAIKOU_MIBUN_MAX = 20;
void Gaikou_Mibun_Add(int8_t house, int delta);

// The house's leader (the house of kind 4 in its cells), or -1.
int8_t Gaikou_Meisyu_Get(int8_t house);

// The envoy: the general at the chosen row of the dialogue's general list; -1 outside the list.
int16_t Gaikou_Sisya_Get();
// The inputs of a judgement or an effect of the acting house: the effective politics of the envoy
// (e, 0 without one) and of the head (h), and the standing sum s (bytes +24 and +25).
struct gaikou_sanyo {
    int8_t a = -1;  // the acting house
    int8_t b = -1;  // the target house of the work record
    int16_t envoy = -1;
    int64_t e = 0;
    int64_t h = 0;
    int64_t s = 0;
};
gaikou_sanyo Gaikou_Sanyo_Get();
// e + h + 5s, the sum most judgements and effects start from.
inline int64_t Gaikou_Kihon(const gaikou_sanyo& x) {
    return x.e + x.h + 5 * x.s;
}
// Whether the acting house is the player's: its effects roll their own judgements.
bool Gaikou_Player_Check();

// ---- Reach of envoys ----

// The provinces a house (a group) reaches: those of its castles and their neighbours.
using gaikou_kuni_set = std::array<bool, KUNI_MAX>;
gaikou_kuni_set Gaikou_TouchakuKuni_Make(int8_t house);
gaikou_kuni_set Gaikou_TouchakuKuniBushog_Make(int16_t group);
// The province where the general stands (castle 0's when he stands nowhere), and the province where
// the head of the house stands (-1 without a head).
int8_t Gaikou_Genzaiti_Kuni(int16_t general);
int8_t Gaikou_TousyuGenzaiti_Kuni(int8_t house);
// Where a list of envoys stands: whether one of them stands in his head's province (he reaches
// every house), and the provinces where they stand.
struct gaikou_sisya_kuni {
    bool doko_demo = false;
    gaikou_kuni_set kuni{};
};
gaikou_sisya_kuni Gaikou_SisyaKuni_Make(busho_view envoys);
// Whether some envoy of the list reaches a house whose reach is the set.
inline bool Gaikou_SisyaKuni_Touchaku(const gaikou_sisya_kuni& s, const gaikou_kuni_set& reach) {
    if (s.doko_demo)
        return true;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (s.kuni[p] && reach[p])
            return true;
    }
    return false;
}
