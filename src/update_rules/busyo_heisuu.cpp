#include "update_rules/busyo_heisuu.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"

namespace {

bool Futuu(const busho& b) {
    return b.fixed_class < 0;
}

// Per house, the stipends of its active ordinary captains who are not outside vassals: what the
// head's castles must first pay for.
std::array<int64_t, DAIMYOUK_MAX> Samurai_Houroku() {
    std::array<int64_t, DAIMYOUK_MAX> sum{};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (!Daimyouk_Id_Valid(b.house) || b.mibun != MIBUN_SAMURAI || !Futuu(b) || !Busyo_IsKatudou(g) ||
            Busyo_TozamaSyozoku_Check(g))
            continue;
        sum[b.house] += b.stipend;
    }
    return sum;
}

// Per general, whether he holds a castle as its lord and the support of the castles he holds: one
// pass over the castles serves every general of the turn (the limits change no castle).
struct jousyu_goukei {
    std::array<uint32_t, BUSHO_MAX> support{};
    std::array<bool, BUSHO_MAX> lord{};
};

void Jousyu_Goukei(jousyu_goukei& out) {
    for (const siro& s : siro_table) {
        if (s.lord < 0 || s.lord >= BUSHO_MAX)
            continue;
        out.support[static_cast<size_t>(s.lord)] += static_cast<uint32_t>(s.troop_support);
        out.lord[static_cast<size_t>(s.lord)] = true;
    }
}

uint16_t Jougen_Get(int16_t general, const std::array<int64_t, DAIMYOUK_MAX>& captains,
                    const jousyu_goukei& lords) {
    const busho& b = busho_table[general];
    const int64_t held = lords.support[static_cast<size_t>(general)];
    if (b.mibun == MIBUN_TOUSYU) {
        const int64_t owed = Daimyouk_Id_Valid(b.house) ? captains[b.house] : 0;
        return Busyo_HeisuuJougen_Keisan(std::max(held - owed, HEISUU_TOUSYU_KISO_MIN));
    }
    if (!lords.lord[static_cast<size_t>(general)])
        return Busyo_HeisuuJougen_Keisan(b.stipend);
    return Busyo_HeisuuJougen_Keisan(held);
}

void Hojuu(int16_t general) {
    busho& b = busho_table[general];
    const uint32_t s = b.soldiers;
    const uint32_t t = b.soldier_limit;
    if (s >= t) {
        b.soldiers = static_cast<uint16_t>(t);
        return;
    }
    const uint32_t growth = b.stationed != 0 ? t / 20 : t / 10;
    const uint32_t added = std::min(growth, t - s);
    b.soldiers = static_cast<uint16_t>(s + added);
    // No soldiers and no recruits (a held limit below 10): nothing to blend, the training stays.
    if (s + added == 0)
        return;
    const int16_t castle = Busyo_Genzaiti_Get(general);
    const int8_t province = Siro_Id_Valid(castle) ? siro_table[castle].province : KUNI_NONE;
    if (!Kuni_Check(province, "Busyo_Heisuu_Kousin"))
        return;
    const uint32_t q = b.troop_quality;
    const uint32_t p = kuni_table[province].recruit_quality;
    b.troop_quality = static_cast<uint8_t>(std::min<uint32_t>((s * q + added * p) / (s + added), 255));
}

}  // namespace

uint16_t Busyo_HeisuuJougen_Keisan(int64_t base) {
    // Truncated toward zero as the rule's fraction is; a negative stipend gives no soldiers.
    const int64_t limit = base * 250 / 10000 + 200;
    return static_cast<uint16_t>(std::clamp<int64_t>(limit, 0, HEISUU_JOUGEN_MAX));
}

void Busyo_Heisuu_Kousin() {
    const std::array<int64_t, DAIMYOUK_MAX> captains = Samurai_Houroku();
    jousyu_goukei lords;
    Jousyu_Goukei(lords);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) && Futuu(b) && b.limit_lock != 1)
            b.soldier_limit = Jougen_Get(g, captains, lords);
    }
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_IsKatudou(g))
            Hojuu(g);
    }
}
