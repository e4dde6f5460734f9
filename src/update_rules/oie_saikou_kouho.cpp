/*
 * Picks the candidates of a restoration and filters castles for them. The group and house list
 * builders scan their tables and make one chance draw for each entry that qualifies.
 * OieSaikou_Siro_List gives the castles open to any restoration. The castle filters walk a given
 * castle list through Key_Each, which keeps the castles whose former house or group equals the
 * key. They judge those castles against a saikou_zaijou table of per-castle general weights, which
 * the four-argument forms build only when some castle passes the key.
 */
#include "update_rules/oie_saikou_kouho.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

constexpr int kKakurituRange = 100;

bool Fuzai(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    return b.appeared == 1 && b.absent == 1 && b.dead == 0;
}

// Scans the castle-less house list in order and stops at the first free cell, so any entry after
// that cell is never seen.
bool Siro_Nasi(int8_t house) {
    for (uint8_t h : kousin_sinkou.siro_nasi_list) {
        if (h == LIST8_AKI)
            return false;
        if (static_cast<int8_t>(h) == house)
            return true;
    }
    return false;
}

bool Key_Match(const siro& s, int16_t key, int kind) {
    if (kind == SAIKOU_KIND_DAIMYOUK)
        return s.former_house == key;
    if (kind == SAIKOU_KIND_BUSHOG)
        return s.former_group == key;
    return false;
}

// The castles of the list that pass the key, each a castle id, up to the first free cell.
template <typename Work>
void Key_Each(siro_view castles, int16_t key, int kind, Work work) {
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (Siro_Check(c, "OieSaikou_Siro") && Key_Match(siro_table[c], key, kind))
            work(c);
    }
}

}  // namespace

int16_t OieSaikou_BushoG_List(int8_t chance, bushog_span out) {
    std::ranges::fill(out, BUSHOG_NONE);
    int16_t n = 0;
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = bushog_table[i];
        if (g.state != BUSHOG_HOUSE || g.wait_count != 0 || g.free == 1)
            continue;
        if (!std::ranges::any_of(g.members, Fuzai))
            continue;
        // The draw comes after every other test, so only qualifying groups consume a random
        // number.
        if (Kakuritu_Hantei(chance) == 1)
            out[n++] = i;
    }
    return n;
}

int BusyoList_Fuzai_Check(const int16_t (&list)[16]) {
    return std::ranges::any_of(list, Fuzai) ? 1 : 0;
}

uint8_t OieSaikou_Daimyouk_List(int8_t chance, daimyouk_span out) {
    std::ranges::fill(out, LIST8_AKI);
    uint8_t n = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct == 1 || d.fall_count != 0 || !Siro_Nasi(static_cast<int8_t>(h)) ||
            BusyoList_Fuzai_Check(d.heirs) != 1)
            continue;
        if (Kakuritu_Hantei(chance) == 1)
            out[n++] = static_cast<uint8_t>(h);
    }
    return n;
}

int16_t OieSaikou_Siro_List(siro_span out) {
    std::ranges::fill(out, SIRO_NONE);
    // The main castles of the houses in play and of the groups of state 2 to 4, marked once.
    std::array<bool, SIRO_MAX> honjou{};
    // A house's main castle counts only while the house is in play; a group's counts only when the
    // group is in use and of state 2 to 4.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const int16_t c = daimyouk_table[h].main_castle;
        if (Siro_Id_Valid(c) && Daimyouk_InPlay(static_cast<int8_t>(h)))
            honjou[c] = true;
    }
    for (const bushog& g : bushog_table) {
        if (g.free != 1 && g.state >= BUSHOG_LORD && g.state <= BUSHOG_GOUZOKU &&
            Siro_Id_Valid(g.main_castle))
            honjou[g.main_castle] = true;
    }
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house == DAIMYOUK_JISYA || s.abandoned == 1 || honjou[c])
            continue;
        // A castle with neither an owning house nor a holding group is not listed.
        if (s.house != DAIMYOUK_NONE || s.group != BUSHOG_NONE)
            out[n++] = c;
    }
    return n;
}

void OieSaikou_Zaijou_Keisan(saikou_zaijou& out) {
    std::ranges::fill(out.weight, int64_t{0});
    Siro_BusyoZaijou_Mark(out.zaijou);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g))
            continue;
        // An active general whose current place is not a valid castle adds to no castle.
        const int16_t c = Busyo_Genzaiti_Raw(g);
        if (Siro_Id_Valid(c))
            out.weight[c] += int64_t{busho_table[g].soldiers} + Busyo_NouryokuGoukei_Get(g);
    }
}

int16_t OieSaikou_SiroKouho_List(int16_t key, siro_span out, siro_view castles, int kind,
                                 const saikou_zaijou& z) {
    std::ranges::fill(out, SIRO_NONE);
    int16_t n = 0;
    Key_Each(castles, key, kind, [&](int16_t c) {
        const siro& s = siro_table[c];
        // The claim the former holder keeps on the castle.
        if (n < SIRO_LIST_MAX && int64_t{s.support} + z.weight[c] / 10 < s.former_countdown)
            out[n++] = c;
    });
    return n;
}

int16_t OieSaikou_SiroKakuritu_List(int16_t key, siro_span out, siro_view castles, int kind,
                                    const saikou_zaijou& z) {
    std::ranges::fill(out, SIRO_NONE);
    int16_t n = 0;
    Key_Each(castles, key, kind, [&](int16_t c) {
        if (z.zaijou[c] != 0)
            return;
        const siro& s = siro_table[c];
        // The draw is made before the stability and list-size checks, so every castle that passes
        // the key and has no general standing takes one draw, even when it cannot be kept.
        const int r = plat::rand_next() % kKakurituRange;
        if (s.support == 0 || n >= SIRO_LIST_MAX)
            return;
        const double half = s.support / 2.0;
        // Example: stability 40 and claim 30 give half 20 and bar (30 - 20) x 100 / 20 = 50, so
        // the castle is kept on draws 0 to 49; a claim of 20 or less never keeps it, and a claim
        // of 40 or more always does.
        const double bar = (s.former_countdown - half) * 100.0 / half;
        if (r < static_cast<int64_t>(bar))
            out[n++] = c;
    });
    return n;
}

// The forms without the generals' figures work them out only when a castle passes the key.
int16_t OieSaikou_SiroKouho_List(int16_t key, siro_span out, siro_view castles, int kind) {
    // When no castle passes the key, the result is the same empty list, and neither the general
    // scan nor any draw is made.
    bool any = false;
    Key_Each(castles, key, kind, [&](int16_t) { any = true; });
    if (!any) {
        std::ranges::fill(out, SIRO_NONE);
        return 0;
    }
    saikou_zaijou z;
    OieSaikou_Zaijou_Keisan(z);
    return OieSaikou_SiroKouho_List(key, out, castles, kind, z);
}

int16_t OieSaikou_SiroKakuritu_List(int16_t key, siro_span out, siro_view castles, int kind) {
    bool any = false;
    Key_Each(castles, key, kind, [&](int16_t) { any = true; });
    if (!any) {
        std::ranges::fill(out, SIRO_NONE);
        return 0;
    }
    saikou_zaijou z;
    OieSaikou_Zaijou_Keisan(z);
    return OieSaikou_SiroKakuritu_List(key, out, castles, kind, z);
}
