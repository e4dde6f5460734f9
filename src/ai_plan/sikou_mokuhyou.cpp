// The target search of the military plan: which path fills the slots, the targets against the
// temple sect's and the peasants' uprisings near home, the castles of the coalition's enemies, the
// slot of the castles no house holds, and the exposed front provinces.
#include "ai_plan/sikou_mokuhyou.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_kuni_mokuhyou.h"
#include "ai_plan/sikou_teian.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni_types.h"
#include "core/sikou_keikaku_memo.h"
#include "core/siro.h"
#include "core/sort_key.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_rinsetu.h"
#include "data/sort.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// The reserved general records: peasant-uprising leaders, sect-uprising leaders, the sect's
// commander.
constexpr int16_t kIkkiFirst = 2959;
constexpr int16_t kIkkiLast = 2978;
constexpr int16_t kMontoFirst = 2979;
constexpr int16_t kMontoLast = 2998;
// Ranges are inclusive, and the commander directly follows the sect range, so kMontoFirst to
// kJiinSousui also takes in the commander.
constexpr int16_t kJiinSousui = 2999;
constexpr int8_t kKindIkki = 3;
constexpr int8_t kKindMonto = 4;
constexpr int8_t kKindMonto2 = 5;
constexpr int kRankNasi = 99;  // an unranked province's place in the order

// The neighbour code also serves elsewhere as a multiplier in ratings; here only codes 1 and 2
// count as reachable.
bool Reachable(int8_t house, int16_t castle) {
    const uint8_t code = Sikou_Siro_Tonari(house, castle);
    return code == 1 || code == 2;
}

bool Monto(const busho& b) {
    return b.fixed_class == kKindMonto || b.fixed_class == kKindMonto2;
}

// Calls f with the castle of each active general of the range passing the test who stands at one.
template <typename Test, typename F>
void Each_Tatu(int16_t first, int16_t last, Test test, F f) {
    // last is included in the range.
    for (int16_t g = first; g <= last; ++g) {
        if (!Busyo_IsKatudou(g) || !test(busho_table[g]))
            continue;
        const int16_t c = Busyo_Genzaiti_Raw(g);
        if (Siro_Id_Valid(c))
            f(c);
    }
}

// Puts the castle on a province's list once, while the list has room.
void Tatu_Tuika(kuni_siro_span out, int& n, int16_t c) {
    // The duplicate check searches the whole list, so the list must already be filled with -1; a
    // full list silently drops further castles.
    if (n < KUNI_SIRO_LIST_MAX && !List_Kensaku(out.data(), c, KUNI_SIRO_LIST_MAX))
        out[n++] = c;
}

// Each castle of the province where an active general of the range passing the test stands, once.
template <typename Test>
void Tatu_Siro(int8_t province, int16_t first, int16_t last, Test test, kuni_siro_span out) {
    // The -1 fill lets Tatu_Tuika search the list, and lets callers test out[0] for emptiness.
    std::ranges::fill(out, int16_t{-1});
    int n = 0;
    Each_Tatu(first, last, test, [&](int16_t c) {
        if (siro_table[c].province == province)
            Tatu_Tuika(out, n, c);
    });
}

using kuni_tatu_lists = int16_t[KUNI_MAX][KUNI_SIRO_LIST_MAX];

// Tatu_Siro's list of every province from one pass over the generals.
template <typename Test>
void Tatu_Siro_Ichiran(int16_t first, int16_t last, Test test, kuni_tatu_lists& lists) {
    for (auto& list : lists)
        std::ranges::fill(list, int16_t{-1});
    // Each province keeps its own fill count, so one province's full list does not stop the
    // others.
    std::array<int, KUNI_MAX> counts{};
    Each_Tatu(first, last, test, [&](int16_t c) {
        const int8_t p = siro_table[c].province;
        if (p >= 0 && p < KUNI_MAX)
            Tatu_Tuika(lists[p], counts[p], c);
    });
}

// A general of a local clan.
bool Gouzoku(const busho& b) {
    return Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_GOUZOKU;
}

void Reachable_Filter(int8_t house, kuni_siro_span list) {
    // Reachable castles keep their order; the scan stops at the first -1.
    int16_t kept[KUNI_SIRO_LIST_MAX];
    std::ranges::fill(kept, int16_t{-1});
    for (int i = 0, n = 0; i < KUNI_SIRO_LIST_MAX && list[i] != -1; ++i)
        if (Reachable(house, list[i]))
            kept[n++] = list[i];
    // The whole buffer is copied, so the entries after the kept ones become -1.
    std::ranges::copy(kept, list.begin());
}

int Rank(int8_t house, uint8_t province) {
    const uint8_t r = daimyouk_table[house].keikaku.importance[province].rank;
    // Unranked provinces take 99 so that they sort after every ranked one.
    return r == KEIKAKU_HOUSE_NONE ? kRankNasi : r;
}

// Orders a province list by the house's importance rank, first rank first.
void Rank_Sort(int8_t house, uint8_t* list) {
    // An exchange sort over the filled entries only; it is not stable.
    const int n = List8_Kazu(list, KUNI_LIST_MAX);
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (Rank(house, list[i]) > Rank(house, list[j]))
                std::swap(list[i], list[j]);
}

// Picks among the candidates by a rating: the greatest, or the least, ties drawn at random.
template <typename Rating>
int16_t Random_Pick(kuni_siro_span list, bool greatest, Rating rating) {
    // Each row pairs a castle with its rating; the selector returns a castle of greatest or least
    // rating, drawn at random among ties.
    const int32_t rows = Sort_Kaisi(list.data(), KUNI_SIRO_LIST_MAX);
    for (int32_t i = 0; i < rows; ++i)
        sort_key_table[i] = sort_key{list[i], rating(list[i]), 0, 0, 0};
    return greatest ? Sort_SaidaiRandom_Select() : Sort_SaisyouRandom_Select();
}

void Slot0_Write(int8_t house, int16_t target) {
    // Without a rally castle the target is dropped and slot 0 keeps its value.
    const int16_t rally = Sikou_SyuuketuSiro_Kettei(house, target);
    if (rally == -1)
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    k.target_castles[0] = target;
    k.rally_castles[0] = rally;
}

// The uprising target of the province: a castle where its generals stand, else one held for them.
void Uprising_Target(int8_t house, kuni_siro_span stand, kuni_siro_span held) {
    Reachable_Filter(house, stand);
    // Reachable standing castles are preferred; the held list is filtered only when no standing
    // castle is reachable.
    const bool standing = stand[0] != -1;
    kuni_siro_span list = standing ? stand : held;
    if (!standing)
        Reachable_Filter(house, held);
    if (list[0] == -1)
        return;
    // A single candidate is written directly, with no random draw.
    if (list[1] == -1) {
        Slot0_Write(house, list[0]);
        return;
    }
    int16_t target;
    if (standing) {
        target = Random_Pick(list, true, [house](int16_t c) {
            // Example: 3 sect guns and 200 uprising soldiers give 20 × 3 + 200 = 260; a neighbour
            // code of 2 makes 520, and the greatest value wins.
            const uint32_t sum = 20u * Siro_Monto_Teppou_Goukei(c) + Siro_Ikki_Heisi_Goukei(c);
            return sum * Sikou_Siro_Tonari(house, c);
        });
    } else {
        target = Random_Pick(list, false, [house](int16_t c) {
            const siro& s = siro_table[c];
            // Held castles take the least rating, the weakest hold. A castle of level 0 takes
            // factor 5. Example: level 2 with 60 provisions gives 60 / 20 = 3, and kind 1 with
            // code 1 gives 3 × 3 = 9.
            const uint32_t f = s.level == 0 ? 5 : std::min<uint32_t>(s.provisions / (10u * s.level), 5);
            return (s.level + s.kind) * f * Sikou_Siro_Tonari(house, c);
        });
    }
    Slot0_Write(house, target);
}

// The castles of the list in each province in turn, by score, into the free further slots.
void Kuni_Junban_Waku(int8_t house, siro_span list, int need, int& count) {
    // p runs over province ids in id order, not by rank; the walk ends as soon as count reaches
    // need.
    for (int p = 0; p < KUNI_LIST_MAX && count < need; ++p) {
        int16_t here[KUNI_SIRO_LIST_MAX];
        Siro_KuniList_Filter2(static_cast<int8_t>(p), list, here);
        int n = List_Kazu(here, KUNI_SIRO_LIST_MAX);
        if (n >= 2) {
            // Scores are drawn once per castle before sorting, because each Sikou_Siro_Score call
            // draws a new random term.
            int32_t scores[KUNI_SIRO_LIST_MAX];
            for (int i = 0; i < n; ++i)
                scores[i] = Sikou_Siro_Score(house, here[i]);
            for (int i = 0; i + 1 < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    if (scores[i] < scores[j]) {
                        std::swap(scores[i], scores[j]);
                        std::swap(here[i], here[j]);
                    }
        }
        for (int i = 0; i < n && count < need; ++i) {
            const int16_t rally = Sikou_SyuuketuSiro_Kettei(house, here[i]);
            if (rally == -1)
                continue;
            // count rises for every castle that has a rally castle, even when no free slot is left
            // to write it into.
            ++count;
            const int8_t slot = Sikou_AkiWaku_Get(house);
            if (slot != -1) {
                daimyouk_keikaku& k = daimyouk_table[house].keikaku;
                k.target_castles[slot] = here[i];
                k.rally_castles[slot] = rally;
            }
        }
    }
}

// The first castle of a province list walk that has a rally castle; slot 6 takes it.
template <typename Lister>
bool Musyozoku_Walk(int8_t house, const uint8_t* provinces, Lister lister) {
    for (int i = 0; i < KUNI_LIST_MAX && provinces[i] != LIST8_AKI; ++i) {
        int16_t castles[KUNI_SIRO_LIST_MAX];
        lister(static_cast<int8_t>(provinces[i]), castles);
        const int n = List_Kazu(castles, KUNI_SIRO_LIST_MAX);
        // Orders the castles by castle value, greatest first.
        for (int a = 0; a + 1 < n; ++a)
            for (int b = a + 1; b < n; ++b)
                if (Siro_Kati_Get(castles[a]) < Siro_Kati_Get(castles[b]))
                    std::swap(castles[a], castles[b]);
        for (int j = 0; j < n; ++j) {
            const int16_t rally = Sikou_SyuuketuSiro_Kettei(house, castles[j]);
            if (rally != -1) {
                daimyouk_keikaku& k = daimyouk_table[house].keikaku;
                // The first castle with a rally castle takes slot 6 and ends the whole walk.
                k.target_castles[6] = castles[j];
                k.rally_castles[6] = rally;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Three paths, tried in order: the coalition path while at war with a coalition's hegemon, then
// the enemy-neighbour path chosen by situation class, then the province search or the diplomacy
// plan. Each later path runs only when the earlier ones found nothing.
void Sikou_Mokuhyou_Sagasu(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t hostile[DAIMYOUK_LIST_MAX];
    const bool at_war = Daimyouk_KankeiList_Make(house, KANKEI_SENTAKU_TEKITAI, hostile) != 0;
    bool found = at_war && Sikou_Taihou_Kousen_Check(house, hostile);
    // Slots are reset before any path writes; this also wipes the previous turn's targets.
    Sikou_MokuhyouWaku_Set(house);
    if (found) {
        Sikou_JiinKuni_Sentei(house);
        Sikou_IkkiKuni_Sentei(house);
        // Only the sect and uprising searches write slot 0 here, so the coalition path counts as
        // found only when those searches placed a target and coalition castles exist.
        found = Sikou_Taihaou_Mokuhyou_Set(house) == 1;
        Sikou_MusyozokuSiro_Mokuhyou_Set(house);
    }
    if (!found) {
        uint8_t near[DAIMYOUK_LIST_MAX];
        found = Sikou_Teki_Rinsetu_List(house, near);
        if (found) {
            Sikou_JiinKuni_Sentei(house);
            Sikou_IkkiKuni_Sentei(house);
            Sikou_Mokuhyou_Kubun_Set(house);
            Sikou_MusyozokuSiro_Mokuhyou_Set(house);
            found = Sikou_Mokuhyou_Ari(house);
            // With no target found, the slots are reset again, which also clears any slot-6 entry.
            if (!found)
                Sikou_MokuhyouWaku_Set(house);
        }
    }
    if (!found) {
        // Mode 1 is used when the house is not at war; an enclosed house that is not independent
        // plans nothing here.
        if (k.enclosed == 0)
            Sikou_Mokuhyou_Kuni_Set(house, at_war ? 0 : 1);
        else if (sys.independent[house] == 1)
            Sikou_Gaikou_Keikaku(house);
    }
    // Exposed provinces are marked on every path, after all targets are settled.
    Sikou_Kyoui_Kuni_Set(house);
}

uint8_t Sikou_Taihou_Kousen_Check(int8_t house, daimyouk_view hostile) {
    for (const daimyouk_taikou& t : daimyouk_table[house].taikou)
        if (t.hegemon != -1 && t.member != 0 && List8_Kensaku(hostile.data(), t.hegemon, DAIMYOUK_LIST_MAX))
            return 1;
    return 0;
}

void Sikou_MokuhyouWaku_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    k.target_castles[0] = -1;
    k.target_castles[6] = -1;
    // Example: a castle value of 2.5 × SIKOU_WAKU_KATI gives 2 + 2 = 4, so slots 1 to 4 open and
    // slot 5 closes. A value of 0 still opens 2 slots.
    const uint32_t n = std::min<uint32_t>(Sikou_Keikaku_KatiHouse(house) / SIKOU_WAKU_KATI + 2, 5);
    for (uint32_t s = 1; s <= 5; ++s)
        k.target_castles[s] = s <= n ? int16_t{-1} : KEIKAKU_SLOT_CLOSED;
}

void Sikou_JiinKuni_Sentei(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    if (d.kankei[DAIMYOUK_JISYA].kind == KANKEI_DOUMEI)
        return;
    auto passes = [house](uint8_t p) {
        return Sikou_Kuni_Monto_Ari2(static_cast<int8_t>(p)) &&
               Sikou_KuniSiro_Kougeki_Kanou(house, static_cast<int8_t>(p), DAIMYOUK_JISYA);
    };
    const int8_t home = Daimyouk_HonjouKuni_Get(house);
    if (home == -1)
        return;
    // The home province wins outright when followers stand there and it can be attacked.
    if (passes(static_cast<uint8_t>(home))) {
        Sikou_Jiin_Mokuhyou_Set(house, home);
        return;
    }
    uint8_t near[KUNI_LIST_MAX];
    std::ranges::fill(near, LIST8_AKI);
    Kuni_KinkouSiro_List(house, home, near);
    uint8_t own[KUNI_LIST_MAX];
    const int own_count = Daimyouk_KuniList_Make(house, own);
    const int near_count = List8_Kazu(near, KUNI_LIST_MAX);
    // With no near provinces and fewer than two own provinces there is nothing else to search.
    if (near_count == 0 && own_count < 2)
        return;
    if (near_count != 0) {
        if (near_count >= 2)
            Rank_Sort(house, near);
        for (int i = 0; i < near_count; ++i)
            if (passes(near[i])) {
                Sikou_Jiin_Mokuhyou_Set(house, static_cast<int8_t>(near[i]));
                return;
            }
        // When the own provinces number no more than the near ones plus home, no further province
        // is left to try.
        if (own_count <= near_count + 1)
            return;
    }
    uint8_t rest[KUNI_LIST_MAX];
    std::ranges::fill(rest, LIST8_AKI);
    // The remaining own provinces exclude home and the near ones, and are tried by rank.
    for (int i = 0, n = 0; i < own_count; ++i)
        if (own[i] != static_cast<uint8_t>(home) &&
            !List8_Kensaku(near, static_cast<int8_t>(own[i]), KUNI_LIST_MAX))
            rest[n++] = own[i];
    if (List8_Kazu(rest, KUNI_LIST_MAX) >= 2)
        Rank_Sort(house, rest);
    for (int i = 0; i < KUNI_LIST_MAX && rest[i] != LIST8_AKI; ++i)
        if (passes(rest[i])) {
            Sikou_Jiin_Mokuhyou_Set(house, static_cast<int8_t>(rest[i]));
            return;
        }
}

void Sikou_Jiin_Mokuhyou_Set(int8_t house, int8_t province) {
    int16_t stand[KUNI_SIRO_LIST_MAX];
    int16_t held[KUNI_SIRO_LIST_MAX];
    Sikou_Kuni_Monto_List(province, stand);
    Daimyouk_KuniSiroList_Make(DAIMYOUK_JISYA, province, held);
    Uprising_Target(house, stand, held);
}

void Sikou_IkkiKuni_Sentei(int8_t house) {
    // The uprising search runs only if the sect search left slot 0 empty.
    if (daimyouk_table[house].keikaku.target_castles[0] != -1)
        return;
    auto passes = [house](uint8_t p) {
        return Sikou_Kuni_Ikki_Ari2(static_cast<int8_t>(p)) &&
               Sikou_Kuni_Ikki_Kougeki_Kanou(house, static_cast<int8_t>(p));
    };
    const int8_t home = Daimyouk_HonjouKuni_Get(house);
    if (home == -1)
        return;
    if (passes(static_cast<uint8_t>(home))) {
        Sikou_Ikki_Mokuhyou_Set(house, home);
        return;
    }
    uint8_t near[KUNI_LIST_MAX];
    std::ranges::fill(near, LIST8_AKI);
    Kuni_KinkouSiro_List(house, home, near);
    if (List8_Kazu(near, KUNI_LIST_MAX) >= 2)
        Rank_Sort(house, near);
    for (int i = 0; i < KUNI_LIST_MAX && near[i] != LIST8_AKI; ++i)
        if (passes(near[i])) {
            Sikou_Ikki_Mokuhyou_Set(house, static_cast<int8_t>(near[i]));
            return;
        }
}

void Sikou_Ikki_Mokuhyou_Set(int8_t house, int8_t province) {
    int16_t stand[KUNI_SIRO_LIST_MAX];
    int16_t held[KUNI_SIRO_LIST_MAX];
    Sikou_Kuni_Ikki_List(province, stand);
    // held gathers each castle lorded in the province by an active uprising leader, each castle
    // once.
    std::ranges::fill(held, int16_t{-1});
    int n = 0;
    for (int16_t g = kIkkiFirst; g <= kIkkiLast; ++g) {
        if (!Busyo_IsKatudou(g) || busho_table[g].fixed_class != kKindIkki)
            continue;
        int16_t lorded[KUNI_SIRO_LIST_MAX];
        Busyo_KuniJousyuSiro_List(g, province, lorded);
        for (int i = 0; i < KUNI_SIRO_LIST_MAX && lorded[i] != -1 && n < KUNI_SIRO_LIST_MAX; ++i)
            if (!List_Kensaku(held, lorded[i], KUNI_SIRO_LIST_MAX))
                held[n++] = lorded[i];
    }
    Uprising_Target(house, stand, held);
}

uint8_t Sikou_Taihaou_Mokuhyou_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int need = 0;
    // need counts only open slots holding -1; closed slots are not counted.
    for (int s = 1; s <= 5; ++s)
        need += k.target_castles[s] == -1 ? 1 : 0;
    int16_t castles[SIRO_LIST_MAX] = {};
    Sikou_Taihaou_Siro_List(house, castles);
    Sikou_RinsetuSiro_Filter(house, castles);
    if (castles[0] == -1)
        return 0;
    int count = 0;
    Kuni_Junban_Waku(house, castles, need, count);
    // When the coalition castles leave slots open, the enemy castles fill the rest, continuing the
    // same count.
    if (count < need) {
        Sikou_TekiSiro_List(house, castles);
        Sikou_RinsetuSiro_Filter(house, castles);
        Kuni_Junban_Waku(house, castles, need, count);
    }
    // The result reflects slot 0, which this function never writes.
    const int16_t first = k.target_castles[0];
    return first != -1 && first != KEIKAKU_SLOT_CLOSED ? 1 : 0;
}

void Sikou_MusyozokuSiro_Mokuhyou_Set(int8_t house) {
    uint8_t provinces[KUNI_LIST_MAX];
    Sikou_Hyoutekikoku_List(house, provinces);
    // The walks move no general, so the clans' castles of every province are listed in one pass,
    // kept through the planning step while it runs; a province outside the lists is asked anew.
    kuni_tatu_lists local;
    uint8_t local_made = 0;
    const auto gouzoku = [&](int8_t p, kuni_siro_span out) {
        if (p < 0 || p >= KUNI_MAX) {
            Sikou_Kuni_GouzokuSiro_List(p, out);
            return;
        }
        sikou_keikaku_memo_rec& memo = sikou_keikaku_memo;
        // During the planning step the lists live in the memo and are built by the first house
        // that needs them; otherwise a local copy lives for this call.
        kuni_tatu_lists& lists = memo.planning == 1 ? memo.gouzoku : local;
        uint8_t& made = memo.planning == 1 ? memo.gouzoku_made : local_made;
        if (made == 0) {
            Tatu_Siro_Ichiran(0, BUSHO_MAX - 1, Gouzoku, lists);
            made = 1;
        }
        std::ranges::copy(lists[p], out.begin());
    };
    // Walks are tried in a fixed order: kind 0 reserved castles, then local clans, then kind 1;
    // the first success ends the search.
    if (Musyozoku_Walk(house, provinces,
                       [](int8_t p, kuni_siro_span out) { Sikou_Kuni_TokusyuSiro_List(p, 0, out); }) ||
        Musyozoku_Walk(house, provinces, gouzoku) ||
        Musyozoku_Walk(house, provinces,
                       [](int8_t p, kuni_siro_span out) { Sikou_Kuni_TokusyuSiro_List(p, 1, out); }))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Slot 6 closes when no walk found a castle with a rally castle.
    k.target_castles[6] = KEIKAKU_SLOT_CLOSED;
}

void Sikou_Mokuhyou_Kubun_Set(int8_t house) {
    // Situation 0, 1 and 2 each pick their target routine; any other value sets no targets.
    switch (daimyouk_table[house].keikaku.situation) {
        case 0:
            Sikou_Mokuhyou_Yuusei_Set(house);
            break;
        case 1:
            Sikou_Mokuhyou_Kinkou_Set(house);
            break;
        case 2:
            Sikou_Mokuhyou_Ressei_Set(house);
            break;
        default:
            break;
    }
}

void Sikou_Kyoui_Kuni_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    bool front[KUNI_LIST_MAX] = {};
    bool aimed[KUNI_LIST_MAX] = {};
    int16_t castles[SIRO_LIST_MAX] = {};
    Sikou_Zensen_Siro_List(house, castles);
    // A front castle marks its province as front.
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != -1; ++i)
        if (Siro_Id_Valid(castles[i]) && Kuni_Id_Valid(siro_table[castles[i]].province))
            front[siro_table[castles[i]].province] = true;
    // Both target and rally castles count as aimed.
    for (int s = 0; s < KEIKAKU_TARGET_SLOT_MAX; ++s)
        for (int16_t c : {k.target_castles[s], k.rally_castles[s]})
            if (Siro_Id_Valid(c) && Kuni_Id_Valid(siro_table[c].province))
                aimed[siro_table[c].province] = true;
    for (int p = 0; p < KUNI_LIST_MAX; ++p)
        if (front[p] && !aimed[p])
            k.exposed[p] = 1;
}

int8_t Sikou_AkiWaku_Get(int8_t house) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Closed slots and filled slots are passed over; -1 is returned when slots 1 to 5 are all
    // taken.
    for (int8_t s = 1; s <= 5; ++s)
        if (k.target_castles[s] == -1)
            return s;
    return -1;
}

int32_t Sikou_Siro_Score(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Sikou_Siro_Score"))
        return 0;
    const siro& s = siro_table[castle];
    // Example: value 50000, no guns, bonus 1, code 2 and draw 20 give 50000 × 2 × 100 / 1000 =
    // 10000. Level 1 kind 0 subtracts 6000 and 50 soldiers subtract 1500, leaving 2500.
    const double v = Siro_Kati_Get(castle) + 2000.0 * s.gun_production;
    const int bonus = Sikou_Siro_Iti_Kasan(house, castle);
    const int reach = Sikou_Siro_Tonari(house, castle);
    // Each call draws anew, so the multiplier varies from 80 to 120 thousandths between calls.
    const int r = plat::rand_next() % 41;
    const double score = v * bonus * reach * (80 + r) / 1000 - 6000.0 * (s.level + s.kind) -
                         30.0 * Siro_Busyo_Heisi_Goukei(castle);
    return static_cast<int32_t>(score);
}

// ---- The province tests ----

uint8_t Sikou_Kuni_Monto_Ari2(int8_t province) {
    int16_t list[KUNI_SIRO_LIST_MAX];
    // This range also takes in the commander, which Sikou_Kuni_Monto_List leaves out.
    Tatu_Siro(province, kMontoFirst, kJiinSousui, Monto, list);
    return list[0] != -1 ? 1 : 0;
}

uint8_t Sikou_Kuni_Ikki_Ari2(int8_t province) {
    int16_t list[KUNI_SIRO_LIST_MAX];
    Sikou_Kuni_Ikki_List(province, list);
    return list[0] != -1 ? 1 : 0;
}

uint8_t Sikou_Kuni_Ikki_Kougeki_Kanou(int8_t house, int8_t province) {
    for (int16_t g = kIkkiFirst; g <= kIkkiLast; ++g) {
        if (!Busyo_IsKatudou(g) || busho_table[g].fixed_class != kKindIkki)
            continue;
        int16_t lorded[KUNI_SIRO_LIST_MAX];
        Busyo_KuniJousyuSiro_List(g, province, lorded);
        for (int i = 0; i < KUNI_SIRO_LIST_MAX && lorded[i] != -1; ++i)
            if (Reachable(house, lorded[i]))
                return 1;
    }
    return 0;
}

void Sikou_Kuni_Monto_List(int8_t province, kuni_siro_span out) {
    Tatu_Siro(province, kMontoFirst, kMontoLast, Monto, out);
}

void Sikou_Kuni_Ikki_List(int8_t province, kuni_siro_span out) {
    Tatu_Siro(
        province, kIkkiFirst, kIkkiLast, [](const busho& b) { return b.fixed_class == kKindIkki; }, out);
}

void Sikou_Kuni_TokusyuSiro_List(int8_t province, int8_t kind, kuni_siro_span out) {
    // Scans the whole reserved range for generals whose class byte equals kind.
    Tatu_Siro(
        province, kIkkiFirst, kJiinSousui, [kind](const busho& b) { return b.fixed_class == kind; }, out);
}

void Sikou_Kuni_GouzokuSiro_List(int8_t province, kuni_siro_span out) {
    // Scans every general, which is why Sikou_MusyozokuSiro_Mokuhyou_Set builds its per-province
    // lists in one pass.
    Tatu_Siro(province, 0, BUSHO_MAX - 1, Gouzoku, out);
}
