/*
 * Re-seats the generals of other sides once a restoration has taken castles. OieSaikou_Busyo_Seiri
 * marks the taken castles and the returning generals, then collects the displaced lords and the
 * servers without a residence. It moves the lords first, through Busyo_Kyojou_Sentaku and the
 * stipend helpers, then moves the servers, who follow their superior as he now stands. Finally it
 * ends stationing at the castles and calls Busyo_Yoriki_Kaijo2 for each noted superior.
 */
#include "update_rules/oie_saikou_seiri.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "platform/random.h"

namespace {

constexpr int kKeyRange = 100;
constexpr int32_t kHeisuuMax = 60000;
// A displaced lord without a castle keeps half his stipend, rounded up to this step.
constexpr uint32_t kHouroku_Kiriage = 100;  // ten times it: 1000

// The sum of the castles' kokudaka, capped at INT32_MAX so the signed stipend cannot wrap.
int32_t Houroku(siro_view castles) {
    return static_cast<int32_t>(std::min<uint32_t>(SiroList_Kokudaka_Calc(castles), INT32_MAX));
}

// The soldier limit is 2.5% of the stipend, clamped to 0 to 60000; for example, a stipend of 20000
// gives 500, and a negative stipend gives 0.
uint16_t Heisuu_Jougen(int32_t stipend) {
    return static_cast<uint16_t>(std::clamp<int64_t>(int64_t{stipend} * 250 / 10000, 0, kHeisuuMax));
}

// True when the general is on the heir list of his own house, read up to DAIMYOUK_YOTUGI_MAX
// entries.
bool Yotugi(const busho& b, int16_t general) {
    return Daimyouk_Id_Valid(b.house) &&
           List_Kensaku(daimyouk_table[b.house].heirs, general, DAIMYOUK_YOTUGI_MAX) == 1;
}

void Tyuuryuu_Owari(busho& b) {
    b.stationed = 0;
    b.stationed_castle = SIRO_NONE;
}

}  // namespace

int16_t Busyo_Kyojou_Sentaku(int16_t general) {
    if (!Busho_Check(general, "Busyo_Kyojou_Sentaku"))
        return SIRO_NONE;
    std::array<int16_t, SIRO_LIST_MAX> list;
    const int16_t n = Busyo_JousyuSiroList_Make(general, list);
    if (n <= 0)
        return SIRO_NONE;
    // Kokudaka, then worth, both compared unsigned, as the game's orderings do.
    const auto rank = [](int16_t c) {
        const siro& s = siro_table[c];
        return std::pair{static_cast<uint32_t>(s.kokudaka), static_cast<uint32_t>(s.troop_support)};
    };
    auto best = rank(list[0]);
    int tied = 1;
    for (int i = 1; i < n; ++i) {
        const auto r = rank(list[i]);
        if (r > best) {
            best = r;
            tied = 1;
        } else if (r == best) {
            ++tied;
        }
    }
    // With a single best rank, no key is drawn and the first castle with that rank is returned.
    if (tied == 1) {
        for (int i = 0; i < n; ++i) {
            if (rank(list[i]) == best)
                return list[i];
        }
    }
    // The key tie-break: one key per listed castle, in list order.
    std::array<int, SIRO_LIST_MAX> keys{};
    // Keys are drawn for every listed castle, not only the tied ones, so the number of draws
    // equals the list length.
    for (int i = 0; i < n; ++i)
        keys[i] = plat::rand_next() % kKeyRange;
    int16_t chosen = SIRO_NONE;
    int chosen_key = -1;
    for (int i = 0; i < n; ++i) {
        if (rank(list[i]) != best)
            continue;
        // chosen_key starts at -1, so the first tied castle is always taken; a later one wins on a
        // higher key, or on an equal key with a lower id.
        if (keys[i] > chosen_key || (keys[i] == chosen_key && list[i] < chosen)) {
            chosen = list[i];
            chosen_key = keys[i];
        }
    }
    return chosen;
}

void OieSaikou_Busyo_Seiri(siro_view castles, busho_view returning) {
    std::array<bool, SIRO_MAX> taken{};
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (Siro_Check(c, "OieSaikou_Busyo_Seiri"))
            taken[c] = true;
    }
    std::array<bool, BUSHO_MAX> back{};
    for (int16_t g : returning) {
        if (g == BUSHO_NONE)
            break;
        if (Busho_Check(g, "OieSaikou_Busyo_Seiri"))
            back[g] = true;
    }
    // Who lived at the castles, and who served there without a residence, as the castles stood
    // before any of them moves.
    std::array<int16_t, BUSHO_MAX> lords;
    std::array<int16_t, BUSHO_MAX> servers;
    int lord_count = 0;
    int server_count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (back[g] || Busyo_IsKatudou(g) == 0)
            continue;
        const busho& b = busho_table[g];
        if (b.residence != SIRO_NONE) {
            if (Siro_Id_Valid(b.residence) && taken[b.residence])
                lords[lord_count++] = g;
        } else if (Siro_Id_Valid(b.serving_castle) && taken[b.serving_castle]) {
            servers[server_count++] = g;
        }
    }

    std::array<int16_t, SIRO_LIST_MAX> left;
    for (int i = 0; i < lord_count; ++i) {
        const int16_t g = lords[i];
        busho& b = busho_table[g];
        const int16_t residence = Busyo_Kyojou_Sentaku(g);
        if (residence != SIRO_NONE) {
            b.residence = residence;
            // His stipend becomes the kokudaka of the castles he is still lord of, read after his
            // new residence is set.
            Busyo_JousyuSiroList_Make(g, left);
            b.stipend = Houroku(left);
        } else {
            b.mibun = Yotugi(b, g) ? MIBUN_YOTUGI : MIBUN_SAMURAI;
            b.residence = SIRO_NONE;
            Busyo_Zaijou_Set(g);
            // A negative stipend counts as 0 before halving; for example, 2345 halves to 1172
            // before Suuti_Kiriage rounds it up with kHouroku_Kiriage.
            const uint32_t half = static_cast<uint32_t>(std::max<int32_t>(b.stipend, 0)) / 2;
            b.stipend =
                static_cast<int32_t>(std::min<uint32_t>(Suuti_Kiriage(half, kHouroku_Kiriage), INT32_MAX));
        }
        Tyuuryuu_Owari(b);
        b.soldier_limit = Heisuu_Jougen(b.stipend);
    }

    std::array<int16_t, BUSHO_MAX> noted;
    int noted_count = 0;
    for (int i = 0; i < server_count; ++i) {
        const int16_t g = servers[i];
        busho& b = busho_table[g];
        // A server whose superior id fails the check is left as he is, stationing included.
        if (!Busho_Set_Check(b.attached_to, "OieSaikou_Busyo_Seiri"))
            continue;
        const busho& master = busho_table[b.attached_to];
        // Because the lords were moved first, the superior's residence here is his new one; when
        // the superior has neither a residence nor a serving castle, the server's serving castle
        // becomes none.
        if (master.residence != SIRO_NONE || master.serving_castle == SIRO_NONE) {
            b.serving_castle = master.residence;
        } else {
            // A superior who only serves somewhere without a residence cannot host him, so the
            // server is re-seated and the superior is noted once.
            Busyo_Zaijou_Set(g);
            if (std::find(noted.begin(), noted.begin() + noted_count, b.attached_to) ==
                noted.begin() + noted_count)
                noted[noted_count++] = b.attached_to;
        }
        Tyuuryuu_Owari(b);
    }

    // This pass does not skip returning generals: any active general stationed at a taken castle
    // ends his stationing.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.stationed == 1 && Siro_Id_Valid(b.stationed_castle) && taken[b.stationed_castle] &&
            Busyo_IsKatudou(g) == 1)
            Tyuuryuu_Owari(b);
    }
    // The calls run only after every general has moved, once per noted superior.
    for (int i = 0; i < noted_count; ++i)
        Busyo_Yoriki_Kaijo2(noted[i]);
}
