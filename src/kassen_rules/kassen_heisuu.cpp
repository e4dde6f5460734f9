#include "kassen_rules/kassen_heisuu.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "data/siro_route.h"
#include "data/siro_route_walks.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kSourceFirst = 1;
constexpr int kSourceLast = 5;
constexpr int kSourceHatamoto = 4;  // the house guard, counted from a house castle
constexpr int kStationedKyori = 100;
constexpr int kKyoriMax = 40;
constexpr int kMoraleNasi = 10;  // the morale of a unit without soldiers, before valour
constexpr uint8_t kMoraleMax = 255;

// A castle of a holder code 5, 6 or 7 gives no house guard and no house-castle troops.
bool Holder_Excluded(const siro& s) {
    return s.holder_code >= 5 && s.holder_code <= 7;
}

bool Group_Tozama(int16_t group) {
    return Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_TOZAMA;
}

// A term of the morale mean: morale x (100 - fatigue) / 100, 0 when negative.
int Morale_Term(int morale, int rest) {
    return std::max(0, morale * rest / 100);
}

// The road costs of a general of no house: the local clans' men march without one, and so does a
// general whom an earlier battle of the round left masterless while his old house's army still
// lists him. No house's roads are his, so a castle counts as reached only when it is the castle
// measured to (0); any other is beyond every route, as a query that finds no route answers.
int Musyozoku_Kyori(int16_t castle, int16_t target) {
    return castle == target ? 0 : kKyoriMax;
}
int Musyozoku_Route(int16_t castle, int16_t target) {
    return castle == target ? 0 : -1;
}

}  // namespace

void Kassen_Butai_Heisuu_Keisan(int side, int unit) {
    if ((side != 0 && side != 1) || unit < 0 || unit >= kKassenButaiCount) {
        Debug_Trace_Out("Kassen_Butai_Heisuu_Keisan", side, unit);
        return;
    }
    kassen_butai& u = kassen.side[side].butai[unit];
    const int16_t g = u.busyo;
    if (!Busho_Id_Valid(g)) {
        if (g != kKassenSyubihei)
            Debug_Trace_Out("Kassen_Butai_Heisuu_Keisan", g, unit);
        u.heisuu_kaisi = 0;
        u.siki = kMoraleNasi;
        return;
    }
    busho& b = busho_table[g];

    // Own troops: his soldiers and his attached generals'.
    int64_t s0 = b.soldiers;
    for (int16_t a : b.attached) {
        if (a == -1)
            continue;
        if (Busho_Id_Valid(a))
            s0 += busho_table[a].soldiers;
        else
            Debug_Trace_Out("Kassen_Butai_Heisuu_Keisan", a, g);
    }
    const bool tozama = Group_Tozama(b.group);
    const int c = tozama ? 0 : 10;
    const int64_t own = s0 * (80 + Ransuu(11) + c) / 100;

    // The castles and the house guard he draws on.
    const int e = (b.group == -1 || tozama) ? 0 : 20;
    int64_t s[kSourceLast + 1] = {};
    for (int k = kSourceFirst; k <= kSourceLast; ++k) {
        busho_troop_source& src = b.troop_sources[k];
        if (src.castle != -1 && !Siro_Id_Valid(src.castle)) {
            Debug_Trace_Out("Kassen_Butai_Heisuu_Keisan", src.castle, k);
            src.castle = -1;
        }
        if (src.castle == -1)
            continue;
        const siro& sc = siro_table[src.castle];
        int d = kStationedKyori;
        if (b.stationed != 1) {
            d = Daimyouk_Id_Valid(b.house) ? Siro_Route_Kyori(src.castle, kassen.kassen_siro, b.house)
                                           : Musyozoku_Kyori(src.castle, kassen.kassen_siro);
        }
        if (d < 0 || d > kKyoriMax)
            continue;
        const auto garrison = static_cast<uint16_t>(sc.garrison * (100 - 2 * d) / 100);
        auto share = static_cast<uint16_t>(garrison * sc.march_mark / 2);
        if (k >= kSourceHatamoto && Holder_Excluded(sc))
            share = 0;
        int r = Ransuu(21);
        int base = 60;
        if (k == kSourceHatamoto && !Holder_Excluded(sc)) {
            r = Ransuu(21);
            base = 80;
        }
        s[k] = share * (base + r + e) / 100;
    }

    int64_t total = own;
    for (int k = kSourceFirst; k <= kSourceLast; ++k)
        total += s[k];
    total = std::min<int64_t>(total, kButaiHeisuuJougen);
    if (side == 0 && kassen.jidou_kassen == KASSEN_KIND_YASEN && kassen.kassen_kigen == KASSEN_KIGEN_IKKI)
        total = std::min<int64_t>(total, kIkkiYasenHeisuuJougen);
    u.heisuu_kaisi = static_cast<uint16_t>(total);

    // Morale: the mean of each source's troops, by its soldiers.
    int64_t weighted = own * Morale_Term(b.troop_quality, 100 - b.station_plot_mark);
    const bool has_house = Daimyouk_Id_Valid(b.house);
    for (int k = kSourceFirst; k <= kSourceLast; ++k) {
        const int16_t castle = b.troop_sources[k].castle;
        if (s[k] == 0 || !Siro_Id_Valid(castle))
            continue;
        int t = Musyozoku_Route(castle, u.moto_siro);
        // The rebels' side of an event battle marched from no castle: no road leads there, and
        // the walk is not asked.
        if (has_house && Siro_Id_Valid(u.moto_siro)) {
            const route_kekka walk = Siro_Route_Search(castle, u.moto_siro, g);
            t = walk == ROUTE_NASI ? -1 : walk;
        }
        int m = 0;
        if (k <= 3) {
            const siro& sc = siro_table[castle];
            m = Morale_Term(sc.training, (100 - t) - sc.confusion_mark);
        } else if (k == kSourceHatamoto) {
            const int16_t head = has_house ? daimyouk_table[b.house].head : int16_t{-1};
            if (Busho_Id_Valid(head))
                m = Morale_Term(busho_table[head].troop_quality, 100 - busho_table[head].station_plot_mark);
        } else if (t != -1 && has_house) {
            const int16_t main = daimyouk_table[b.house].main_castle;
            if (Siro_Id_Valid(main))
                m = Morale_Term(siro_table[main].training, (100 - t) - siro_table[main].confusion_mark);
        }
        weighted += s[k] * m;
    }
    const int64_t mean = total == 0 ? kMoraleNasi : std::max<int64_t>(0, weighted / total);
    const int64_t morale = mean + Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g) / 5;
    u.siki = static_cast<uint8_t>(std::min<int64_t>(morale, kMoraleMax));
}
