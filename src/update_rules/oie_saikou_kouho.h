// The candidate tests of a house restoration (御家再興): which remnant groups and ruined houses
// qualify, on which castles a restored house may rise, and which of those a candidate could take,
// by its claim against the castle's stability and the generals standing there or by a chance. The
// restorations themselves use them, and so do the unrest plot's restoration marks (with a chance of
// 100, so that no draw is made).
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// The groups of state 5 (the remnant of a ruined house) in use, with restoration countdown 0 and a
// member (in slot order) who has appeared, is absent and is alive, each admitted when a chance of
// the percent succeeds (one draw per such group below 100). The list is cleared; returns the count.
int16_t OieSaikou_BushoG_List(int8_t chance, bushog_span out);
// The houses not extinct, with restoration countdown 0, on the castle-less house list and with an
// heir who has appeared, is absent and is alive, each admitted by the chance as above.
uint8_t OieSaikou_Daimyouk_List(int8_t chance, daimyouk_span out);
// 1 when one of the sixteen listed generals has appeared, is absent and is alive.
int BusyoList_Fuzai_Check(const int16_t (&list)[16]);
// The castles a restored house may rise on: owned by a house or held by a group, not of the temple
// sect, not free passage, and not the main castle of a house in play or of a group of state 2 to 4.
int16_t OieSaikou_Siro_List(siro_span out);

// The kinds of candidate of the castle filters: a house (the castle's former house is the key) or a
// group (its former group); any other kind keeps no castle.
constexpr int SAIKOU_KIND_DAIMYOUK = 0;
constexpr int SAIKOU_KIND_BUSHOG = 2;
// The castles of the list (up to its first free cell) where the candidate's claim beats the
// castle's stability plus a tenth of the soldiers and ability totals of the active generals standing
// there. The result list is cleared; returns the count.
int16_t OieSaikou_SiroKouho_List(int16_t key, siro_span out, siro_view castles, int kind);
// The castles of the list where no active general stands, each kept when a draw modulo 100 falls
// below (claim - stability / 2) x 100 / (stability / 2); a castle of stability 0 is never kept (its
// draw is made all the same).
int16_t OieSaikou_SiroKakuritu_List(int16_t key, siro_span out, siro_view castles, int kind);

// What the castle filters read of the generals: per castle, the soldiers and ability totals of the
// active generals standing there and whether any stands there. A caller asking many candidates over
// the same generals works it out once and passes it to the forms below, which answer as the forms
// without it.
struct saikou_zaijou {
    int64_t weight[SIRO_MAX];
    uint8_t zaijou[SIRO_MAX];
};
void OieSaikou_Zaijou_Keisan(saikou_zaijou& out);
int16_t OieSaikou_SiroKouho_List(int16_t key, siro_span out, siro_view castles, int kind,
                                 const saikou_zaijou& z);
int16_t OieSaikou_SiroKakuritu_List(int16_t key, siro_span out, siro_view castles, int kind,
                                    const saikou_zaijou& z);
