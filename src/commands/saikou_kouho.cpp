/*
 * Works out, for each province, whether a ruined house or remnant group could rise again there,
 * and caches that mark in the sortie table. Kuni_SaikouKouho_List builds the marks by trying every
 * candidate on the restoration castles, first as they stand and then with stabilities lowered in
 * place. Kuni_SaikouKouho_Set stores each mark with a marker, which Kuni_SaikouKouho_Valid tests
 * and Kuni_SaikouKouho_Get reads.
 */
#include "commands/saikou_kouho.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/gun_slot.h"
#include "core/gunbi_meirei_types.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/query_siro_list.h"
#include "update_rules/oie_saikou_kouho.h"

namespace {

// Pass 1 asks who could rise after the stabilities fell by this much.
constexpr uint8_t kAnteiTeika = 20;
// The restoration candidates are asked with a sure chance, so that they draw nothing.
constexpr int8_t kKakuritu100 = 100;

// The province's record sits kSyutujinProvinceBase entries into the sortie table; there is no
// range check here, so callers pass 0 to KUNI_MAX-1.
syutujin& Cache_Cell(int province) {
    return syutujin_table[kSyutujinProvinceBase + province];
}

}  // namespace

bool Kuni_SaikouKouho_Valid() {
    // Only province 0's record is tested; Set writes the marker into every province's record along
    // with its mark.
    return Cache_Cell(0).attack.members[0] == kSyutujinProvinceMarker;
}

uint8_t Kuni_SaikouKouho_Get(int8_t province) {
    return Kuni_Check(province, "Kuni_SaikouKouho_Get") ? Cache_Cell(province).attack.state : SAIKOU_NASI;
}

void Kuni_SaikouKouho_Set() {
    std::array<uint8_t, KUNI_MAX> marks;
    Kuni_SaikouKouho_List(marks);
    for (int p = 0; p < KUNI_MAX; ++p) {
        Cache_Cell(p).attack.state = marks[p];
        Cache_Cell(p).attack.members[0] = kSyutujinProvinceMarker;
    }
}

int Kuni_SaikouKouho_Check(int16_t candidate, int kind, siro_span found, siro_view castles) {
    if (OieSaikou_SiroKouho_List(candidate, found, castles, kind) > 0)
        return 1;
    return OieSaikou_SiroKakuritu_List(candidate, found, castles, kind) > 0 ? 1 : 0;
}

namespace {

// The same over generals' figures worked out once for every candidate.
int Check(int16_t candidate, int kind, siro_span found, siro_view castles, const saikou_zaijou& z) {
    if (OieSaikou_SiroKouho_List(candidate, found, castles, kind, z) > 0)
        return 1;
    return OieSaikou_SiroKakuritu_List(candidate, found, castles, kind, z) > 0 ? 1 : 0;
}

}  // namespace

void Kuni_SaikouKouho_List(std::span<uint8_t, KUNI_MAX> marks) {
    // Marks start empty so that the test further down keeps the first pass's mark: a province
    // marked SAIKOU_IMA is not overwritten in the second pass.
    std::ranges::fill(marks, SAIKOU_NASI);
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    OieSaikou_BushoG_List(kKakuritu100, groups);
    OieSaikou_Daimyouk_List(kKakuritu100, houses);
    if (groups[0] == BUSHOG_NONE && houses[0] == LIST8_AKI)
        return;
    std::array<bool, BUSHOG_LIST_MAX> group_placed{};
    std::array<bool, DAIMYOUK_LIST_MAX> house_placed{};
    std::array<int16_t, SIRO_LIST_MAX> castles;
    OieSaikou_Siro_List(castles);
    // The generals do not move while the marks are worked out.
    auto zaijou = std::make_unique<saikou_zaijou>();
    OieSaikou_Zaijou_Keisan(*zaijou);
    // Zero-filled; it holds the stabilities saved in the second pass and is written back at the
    // end.
    std::array<uint8_t, SIRO_MAX> stability{};
    for (uint8_t pass : {SAIKOU_IMA, SAIKOU_TEIKA_GO}) {
        std::array<int16_t, SIRO_LIST_MAX> gathered;
        gathered.fill(SIRO_NONE);
        if (pass == SAIKOU_TEIKA_GO) {
            for (int c = 0; c < SIRO_MAX; ++c) {
                stability[c] = siro_table[c].support;
                // Worked in int and floored at 0: a support of 50 drops to 30, and one of 15 drops
                // to 0.
                siro_table[c].support = static_cast<uint8_t>(std::max(stability[c] - kAnteiTeika, 0));
            }
        }
        // A candidate that fits adds its castles to gathered and strikes them from castles, so
        // later candidates, in this pass and the next, are tried only on castles no one has taken.
        auto place = [&](int16_t candidate, int kind) {
            std::array<int16_t, SIRO_LIST_MAX> found;
            if (Check(candidate, kind, found, castles, *zaijou) != 1)
                return false;
            List_Ketugou(gathered.data(), found.data(), SIRO_LIST_MAX);
            List_Filter(castles.data(), found.data(), SIRO_LIST_MAX, LIST_FILTER_IGAI);
            return true;
        };
        for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != BUSHOG_NONE; ++i) {
            // A candidate placed in the first pass stays placed and is not tried again in the
            // second.
            if (!group_placed[i] && place(groups[i], SAIKOU_KIND_BUSHOG))
                group_placed[i] = true;
        }
        for (int i = 0; i < DAIMYOUK_LIST_MAX && houses[i] != LIST8_AKI; ++i) {
            if (!house_placed[i] && place(static_cast<int16_t>(houses[i]), SAIKOU_KIND_DAIMYOUK))
                house_placed[i] = true;
        }
        if (gathered[0] != SIRO_NONE) {
            std::array<uint8_t, KUNI_LIST_MAX> provinces;
            Siro_KuniList_Make2(gathered, provinces);
            for (uint8_t p : provinces) {
                if (p == LIST8_AKI)
                    break;
                if (p < KUNI_MAX && marks[p] == SAIKOU_NASI)
                    marks[p] = pass;
            }
        }
    }
    for (int c = 0; c < SIRO_MAX; ++c)
        siro_table[c].support = stability[c];
}
