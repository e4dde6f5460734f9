// Coalitions against the strongest houses: slot 0 against the strongest house of the realm, slots
// 1 to 9 against the strongest house of one region of division 1. They age, form and end in the
// first sub-steps of the relations step; the political event that forces a realm-wide coalition
// uses the same membership rules and set-up. The target of a coalition is its hegemon; the
// coalition-target list (kousin_sinkou.haou_table) holds the hegemon of every slot.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_types.h"
#include "core/query_list_types.h"

constexpr int TAIKOU_ZENKOKU = 0;
constexpr int8_t TAIKOU_NENSUU_NASI = -1;  // the age of a slot that stands empty (the byte 255)
constexpr int8_t TAIKOU_NENSUU_MAX = 100;

// Per-house castle value sums of one region.
using tihou_kati = std::span<uint32_t, DAIMYOUK_MAX>;
// The regions listed by the sub-steps, 255 after the last.
using taikou_tihou_span = std::span<uint8_t, TAIKOU_SLOT_MAX>;
using taikou_tihou_view = std::span<const uint8_t, TAIKOU_SLOT_MAX>;
using haou_span = std::span<uint8_t, TAIKOU_SLOT_MAX>;

// ---- Membership ----

// The candidates of a coalition against the house: the houses owning a castle linked by road to
// one of its castles, in the order the road links report them, whose relation toward the house is
// none, war or sworn enmity. 255 after the last; the count.
uint8_t TaikouSeiryoku_Kouho_List(uint8_t house, daimyouk_span out);
// The candidates' summed castle value as a whole percentage of the house's; 0 for a house of no
// value (nobody then joins).
uint32_t TaikouSeiryoku_Hiritu_Calc(uint8_t house, daimyouk_view list);
// The houses that join a coalition against the hegemon (region 0 the realm, 1 to 9 a region), in
// house order with the temple sect last. The count.
uint8_t TaikouSeiryoku_Sanka_List(uint8_t hegemon, uint32_t ratio, daimyouk_span out, uint8_t region);
// 1 when the house, standing toward the hegemon in relation `kind`, joins.
uint8_t TaikouSeiryoku_Sanka_Check(uint8_t hegemon, uint8_t house, uint32_t ratio, int8_t kind,
                                   uint8_t region);
// Sets up the coalition of the slot: the members marked, their relations toward the hegemon and
// among themselves rewritten (both cells of every pair).
void TaikouSeiryoku_Kessei_Exec(uint8_t hegemon, uint8_t slot, daimyouk_view members);

// ---- The sub-steps' deciders ----

// Sub-step 0: every standing coalition ages by a turn, up to 100.
void TaikouSeiryoku_Nensuu_Add();
// Sub-step 1: 1 when a realm-wide coalition formed against haou[0].
uint8_t TaikouSeiryoku_ZenkokuKessei_Decide(haou_span haou);
// Sub-step 2: 1 when the realm-wide coalition ended (haou[0] is then 255).
uint8_t TaikouSeiryoku_ZenkokuSyoumetu_Decide(haou_span haou);
// Sub-step 3: while the realm-wide coalition stands, the regional ones in a region where its
// hegemon owns a castle end silently; their regions are listed.
void TaikouSeiryoku_TihouSeiri_Exec(uint8_t hegemon, taikou_tihou_span ended);
// Sub-step 4: regional coalitions form; the regions to announce (not against the player's house).
uint8_t TaikouSeiryoku_TihouKessei_Decide(taikou_tihou_view ended, haou_span haou, taikou_tihou_span out);
// Sub-step 5: regional coalitions end; the regions to announce.
uint8_t TaikouSeiryoku_TihouSyoumetu_Decide(haou_span haou, taikou_tihou_span out);

// The forming tests: the hegemon when the coalition forms (its slot then stands, age 0), else 255.
uint8_t TaikouSeiryoku_Zenkoku_Check(uint8_t hegemon, uint8_t second);
uint8_t TaikouSeiryoku_Tihou_Check(uint8_t region, uint8_t hegemon, uint8_t second, uint32_t hegemon_value,
                                   uint32_t second_value);

// ---- Yardsticks ----

// The house in play other than the one given with the greatest castle value (the lower house on a
// tie); 255 none.
uint8_t Daimyouk_Niban_Get(uint8_t house);
// The castle values of the region's castles summed by owner (ownerless castles left out).
void Tihou_DaimyoukKati_Calc(uint8_t region, tihou_kati sums);
// The house in play with the greatest sum (the lower house on a tie), the second one other than
// the house given; a house owning no value in the region is neither. 255 none.
uint8_t Tihou_Top_Get(std::span<const uint32_t, DAIMYOUK_MAX> sums);
uint8_t Tihou_Niban_Get(uint8_t house, std::span<const uint32_t, DAIMYOUK_MAX> sums);
// 1 when the house owns a castle in the region.
uint8_t Tihou_DaimyoukSiro_Check(uint8_t house, uint8_t region);
// 1 when the house is marked as a member of some coalition slot.
uint8_t Daimyouk_Taikou_Sanka_Check(uint8_t house);
