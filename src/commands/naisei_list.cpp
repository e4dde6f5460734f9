/*
 * Builds the candidate lists of the politics dialogs and routes each list code to the builder for
 * the current prompt number: 1 to the main-castle move, 2 to 8 to the castle commands, 9 to road
 * works. The codes share state through kouho_sagyou. Code 0 stores the targets, the narrowed
 * candidates and the castles and provinces where those candidates stand. Codes 1 and 2 narrow
 * these by the player's chosen province and castle. Codes 10 to 20 read the target list back. A
 * general reaches a target by standing at it, or by standing at the main castle when the target
 * lies next to it. The whole-province tests apply the same rule to the provinces of
 * Naisei_TaisyouKuni_List.
 */
#include "commands/naisei_list.h"

#include <algorithm>
#include <array>

#include "commands/kouho_list.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_internal.h"
#include "commands/naisei_rules.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kouho_sagyou.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"

namespace {

int8_t House() {
    return sys_joutai.acting_house;
}

// Gives SIRO_NONE when the acting house is no valid id, so a comparison with a general's real
// castle never matches.
int16_t Honjou() {
    const int8_t house = House();
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : SIRO_NONE;
}

// The province the player chose, -1 (reported) when the field holds no province.
int8_t Sentaku_Kuni() {
    const uint8_t p = siji_sagyou.chosen_province;
    // Any value at or above KUNI_MAX is rejected. The trace records the list builder's name and
    // the raw byte.
    if (p >= KUNI_MAX) {
        Debug_Trace_Out("Naisei_TaisyouList_Make", p, 0);
        return KUNI_NONE;
    }
    return static_cast<int8_t>(p);
}

// A province list holding the one province, or nothing.
void Kuni_Ichi_Set(int8_t province) {
    uint8_t provinces[KUNI_MAX];
    // The whole list is padded first, so the dialog receives either exactly one province or an
    // empty list.
    std::fill(std::begin(provinces), std::end(provinces), LIST8_AKI);
    if (province != KUNI_NONE)
        provinces[0] = static_cast<uint8_t>(province);
    Kouho_KuniList_Set(provinces);
}

// Code 0: the provinces where the candidates of kouho_sagyou stand.
void Kuni_Step() {
    // Chains the candidate list into their castles and those castles into provinces. zaijou_siro
    // is left in place for code 1 to narrow.
    Busyo_SiroList_Make(kouho_sagyou.busyo, kouho_sagyou.zaijou_siro);
    Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
    Kouho_KuniList_Set(kouho_sagyou.kuni);
}

// Code 1: the castles of the chosen province where candidates stand.
void Siro_Step() {
    const int8_t p = Sentaku_Kuni();
    // An invalid chosen province arrives here as KUNI_NONE.
    Siro_KuniList_Filter(kouho_sagyou.zaijou_siro, p, kouho_sagyou.kuni_siro);
    Kouho_NaiseiSiroList_Set(kouho_sagyou.kuni_siro);
}

// Code 2: the candidates at the chosen castle, by politics helped by followers.
void Busyo_Step() {
    Busyo_SiroList_Filter(kouho_sagyou.busyo, Naisei_SentakuSiro_Get(), kouho_sagyou.siro_busyo);
    Kouho_NaiseiBusyoList_Set(kouho_sagyou.siro_busyo, 0);
}

// Codes 10 and 12: at the main castle the provinces of the mode, elsewhere his own province.
void TaisyouKuni_Step(int n, int mode) {
    const int16_t g = Naisei_SentakuBusyo_Get();
    // With no chosen general the location is SIRO_NONE. Naisei_Siro_Kuni then gives KUNI_NONE, and
    // the list ends up empty.
    const int16_t at = g == BUSHO_NONE ? SIRO_NONE : Busyo_Genzaiti_Raw(g);
    const int16_t main_castle = Honjou();
    // The check that `at` is not SIRO_NONE keeps a house with no main castle out of this branch.
    if (at != SIRO_NONE && at == main_castle) {
        uint8_t provinces[KUNI_MAX];
        Naisei_HonjouKuniList_Make(n, House(), kouho_sagyou.taisyou_siro, main_castle, provinces, mode);
        Kouho_KuniList_Set(provinces);
        return;
    }
    Kuni_Ichi_Set(Naisei_Siro_Kuni(at));
}

// Code 11: the general's castle-mode targets in the chosen province.
void TaisyouSiro_Step() {
    int16_t castles[SIRO_MAX];
    // This always uses the castle-mode target list, whatever the mode byte holds.
    Naisei_SiroTaisyouSiro_List(kouho_sagyou.taisyou_siro, Naisei_SentakuBusyo_Get(), castles);
    SiroList_Kuni_Filter(castles, Sentaku_Kuni());
    // Only the first KUNI_SIRO_LIST_MAX entries are kept in kouho_sagyou.kuni_siro. The dialog
    // receives the full list.
    std::copy_n(castles, KUNI_SIRO_LIST_MAX, kouho_sagyou.kuni_siro);
    Kouho_NaiseiSiroList_Set(castles);
}

// The province and mark tests of one castle as a set of provinces.
std::array<bool, KUNI_MAX> Kuni_Set(std::span<const uint8_t, KUNI_MAX> provinces) {
    // Entries that are LIST8_AKI or out of range are skipped. A list of {3, 3, LIST8_AKI, ...}
    // yields one flag, at index 3.
    std::array<bool, KUNI_MAX> set{};
    for (uint8_t p : provinces) {
        if (p != LIST8_AKI && p < KUNI_MAX)
            set[p] = true;
    }
    return set;
}

// Whether a general at the main castle reaches some province of P through its neighbours.
bool Honjou_Kuni_Reach(int16_t main_castle, siro_view targets, const std::array<bool, KUNI_MAX>& in_p,
                       std::array<bool, KUNI_MAX>* near_out) {
    uint8_t near[KUNI_MAX];
    // The provinces of those targets that lie next to the main castle.
    Naisei_HonjouRinsetuKuni_List(main_castle, targets, near);
    const std::array<bool, KUNI_MAX> near_set = Kuni_Set(near);
    // near_out is filled even when the answer is false. The callers use it to know which provinces
    // the main castle reaches.
    if (near_out != nullptr)
        *near_out = near_set;
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (near_set[p] && in_p[p])
            return true;
    }
    return false;
}

void Copy_Back(std::span<int16_t> list, std::span<const int16_t> from) {
    // Copies all of `from` to the front of `list`, so `list` must be at least as long.
    std::copy(from.begin(), from.end(), list.begin());
}

}  // namespace

void Naisei_TaisyouList_Make(int code) {
    // Any prompt number outside 1 to 9 builds nothing.
    const int n = sys_joutai.meirei_bangou;
    if (n == 1)
        Naisei_HonjouIdouList_Make(code);
    else if (n >= 2 && n <= 8)
        Naisei_SiroTaisyouList_Make(n, code);
    else if (n == 9)
        Naisei_MitibusinList_Make(code);
}

void Naisei_HonjouIdouList_Make(int code) {
    const int8_t house = House();
    const int16_t main_castle = Honjou();
    switch (code) {
        case NAISEI_LIST_KUNI:
            Kuni_Ichi_Set(Naisei_Siro_Kuni(main_castle));
            return;
        case NAISEI_LIST_SIRO: {
            // The only castle on offer is the main castle itself.
            const int16_t castles[1] = {main_castle};
            Kouho_NaiseiSiroList_Set(castles);
            return;
        }
        case NAISEI_LIST_BUSYO:
            // For command 1 the candidate list already holds only generals at the main castle who
            // can pay their move. The filter below narrows it again to the main castle.
            Naisei_JikkouBusyo_List(house, 1, kouho_sagyou.busyo);
            Busyo_SiroList_Filter(kouho_sagyou.busyo, main_castle, kouho_sagyou.siro_busyo);
            Kouho_NaiseiBusyoList_Set(kouho_sagyou.siro_busyo, 0);
            return;
        case NAISEI_LIST_TAISYOU_KUNI:
            // The list is cleared first because the fill below is skipped when the house check
            // fails. In that case the target provinces come out empty.
            Short_Ume(kouho_sagyou.taisyou_siro, SIRO_NONE, SIRO_MAX);
            if (Daimyouk_Check(house, "Naisei_HonjouIdouList_Make"))
                Daimyouk_TyokkatuSiroList_Make(house, kouho_sagyou.taisyou_siro, 3);
            Siro_KuniList_Make(kouho_sagyou.taisyou_siro, kouho_sagyou.kuni);
            Kouho_KuniList_Set(kouho_sagyou.kuni);
            return;
        case NAISEI_LIST_TAISYOU_SIRO:
            Siro_KuniList_Filter(kouho_sagyou.taisyou_siro, Sentaku_Kuni(), kouho_sagyou.kuni_siro);
            Kouho_NaiseiSiroList_Set(kouho_sagyou.kuni_siro);
            return;
        default:
            return;
    }
}

void Naisei_SiroTaisyouList_Make(int n, int code) {
    const int8_t house = House();
    // Commands 4 and 5 use castle mode only. This matches their checks in Naisei_Kanou_Check,
    // which never try whole-province mode.
    const bool castle_only = n == 4 || n == 5;
    switch (code) {
        case NAISEI_LIST_KUNI:
            Naisei_TaisyouSiro_List(house, n, kouho_sagyou.taisyou_siro);
            Naisei_JikkouBusyo_List(house, n, kouho_sagyou.busyo);
            // Candidates are narrowed to those who reach a target before code 0 lists where they
            // stand. The dialog therefore never offers a general with nothing to act on.
            if (castle_only)
                Naisei_SiroBusyo_Filter(kouho_sagyou.busyo, kouho_sagyou.taisyou_siro);
            else
                Naisei_Busyo_Filter(n, kouho_sagyou.busyo, kouho_sagyou.taisyou_siro);
            Kuni_Step();
            return;
        case NAISEI_LIST_SIRO:
            Siro_Step();
            return;
        case NAISEI_LIST_BUSYO:
            Busyo_Step();
            return;
        case NAISEI_LIST_TAISYOU_KUNI:
            // For 4 and 5 the targets are rebuilt here and narrowed to the chosen general's
            // castle-mode targets. For the other commands, taisyou_siro stays as code 20 left it,
            // already narrowed by Naisei_Mode_Get.
            if (castle_only) {
                Naisei_TaisyouSiro_List(house, n, kouho_sagyou.taisyou_siro);
                Naisei_BusyoSiro_Filter(Naisei_SentakuBusyo_Get(), kouho_sagyou.taisyou_siro);
            }
            TaisyouKuni_Step(n, NAISEI_MODE_SIRO);
            return;
        case NAISEI_LIST_TAISYOU_SIRO:
            TaisyouSiro_Step();
            return;
        case NAISEI_LIST_ZENKUNI:
            TaisyouKuni_Step(n, NAISEI_MODE_KUNI);
            return;
        case NAISEI_LIST_ZENSIRO:
            // These are the castles of the chosen province among the narrowed targets. They go to
            // the target-list setter, not the castle-choice list.
            Siro_KuniList_Filter(kouho_sagyou.taisyou_siro, Sentaku_Kuni(), kouho_sagyou.kuni_siro);
            Kouho_TaisyouSiroList_Set(kouho_sagyou.kuni_siro);
            return;
        case NAISEI_LIST_MODE:
            Naisei_TaisyouSiro_List(house, n, kouho_sagyou.taisyou_siro);
            // The byte that counted the house's ruled provinces; nothing in this phase reads that
            // count again.
            siji_kouho.ruled_province_count =
                Naisei_Mode_Get(n, Naisei_SentakuBusyo_Get(), kouho_sagyou.taisyou_siro);
            return;
        default:
            return;
    }
}

void Naisei_MitibusinList_Make(int code) {
    const int8_t house = House();
    switch (code) {
        case NAISEI_LIST_KUNI:
            Naisei_TaisyouSiro_List(house, 9, kouho_sagyou.taisyou_siro);
            Naisei_JikkouBusyo_List(house, 9, kouho_sagyou.busyo);
            // Both lists shrink to the good pairs found here, so codes 1 and 2 only offer generals
            // who can pay for some road.
            Naisei_MitibusinPair_Filter(kouho_sagyou.busyo, kouho_sagyou.taisyou_siro);
            Kuni_Step();
            return;
        case NAISEI_LIST_SIRO:
            Siro_Step();
            return;
        case NAISEI_LIST_BUSYO:
            Busyo_Step();
            return;
        case NAISEI_LIST_TAISYOU_KUNI:
            TaisyouKuni_Step(9, NAISEI_MODE_SIRO);
            return;
        case NAISEI_LIST_TAISYOU_SIRO:
            TaisyouSiro_Step();
            return;
        case NAISEI_LIST_ZENKUNI: {
            // The other end of the road: the neighbours over the start castle's workable links
            // whose price fits the treasury, in slot order.
            const int16_t start = Naisei_SentakuSiro_Get();
            const int16_t g = Naisei_SentakuBusyo_Get();
            // The start castle is recorded even when it is SIRO_NONE.
            siji_sagyou.value_word = start;
            int16_t castles[SIRO_MAX];
            std::fill(std::begin(castles), std::end(castles), SIRO_NONE);
            uint8_t slots[SIRO_RINSETU_MAX];
            // If the start castle, the general or the workable-link test fails, the list stays all
            // SIRO_NONE.
            if (start != SIRO_NONE && g != BUSHO_NONE && Siro_MitibusinRinsetu_List(start, slots)) {
                const uint32_t treasury = Naisei_Kane_Get();
                int count = 0;
                // The slots run in link order and end at the first LIST8_AKI. With slots {0, 2,
                // AKI} and only slot 2 affordable, the list holds the neighbour of slot 2 alone.
                for (uint8_t slot : slots) {
                    if (slot == LIST8_AKI)
                        break;
                    if (Naisei_MitibusinCost_Calc(g, start, slot) <= treasury)
                        castles[count++] = siro_table[start].rinsetu[slot].neighbour;
                }
            }
            Kouho_NaiseiSiroList_Set(castles);
            return;
        }
        default:
            return;
    }
}

// ---- Filters of executing generals ----

void Naisei_SiroJikkouBusyo_Filter(int8_t house, siro_view targets, busho_view generals, busho_span out) {
    std::array<int16_t, BUSHO_MAX> kept;
    kept.fill(BUSHO_NONE);
    const naisei_honjou h = Naisei_Honjou_Make(house);
    const std::array<bool, SIRO_MAX> target_set = Naisei_SiroSet_Make(targets);
    bool near_target = false;
    // Whether the main castle neighbours any target is the same for every candidate, so it is
    // computed once.
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        near_target = near_target || (target_set[c] && h.rinsetu[c]);
    int count = 0;
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int16_t at = Busyo_Genzaiti_Raw(generals[i]);
        if (at != SIRO_NONE && (target_set[at] || (at == h.honjou && near_target)))
            kept[count++] = generals[i];
    }
    Copy_Back(out, kept);
}

void Naisei_JikkouBusyo_Filter(int8_t house, int n, siro_view targets, busho_view generals, busho_span out) {
    std::array<int16_t, BUSHO_MAX> kept;
    kept.fill(BUSHO_NONE);
    uint8_t provinces[KUNI_MAX];
    // When no province qualifies, every candidate is dropped and the output is all BUSHO_NONE.
    if (Naisei_TaisyouKuni_List(house, n, targets, provinces)) {
        const std::array<bool, KUNI_MAX> in_p = Kuni_Set(provinces);
        const naisei_honjou h = Naisei_Honjou_Make(house);
        const bool main_reaches =
            h.honjou != SIRO_NONE && Honjou_Kuni_Reach(h.honjou, targets, in_p, nullptr);
        int count = 0;
        for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
            const int16_t at = Busyo_Genzaiti_Raw(generals[i]);
            if (at == SIRO_NONE)
                continue;
            const int8_t p = Naisei_Siro_Kuni(at);
            // A general at the main castle also counts when a target next to the main castle lies
            // in one of those provinces.
            if ((p != KUNI_NONE && in_p[p]) || (at == h.honjou && main_reaches))
                kept[count++] = generals[i];
        }
    }
    Copy_Back(out, kept);
}

void Naisei_SiroBusyo_Filter(busho_span generals, siro_view targets) {
    std::array<int16_t, BUSHO_MAX> castle_mode;
    Naisei_SiroJikkouBusyo_Filter(House(), targets, generals, castle_mode);
    Copy_Back(generals, castle_mode);
}

void Naisei_Busyo_Filter(int n, busho_span generals, siro_view targets) {
    std::array<int16_t, BUSHO_MAX> castle_mode;
    std::array<int16_t, BUSHO_MAX> province_mode;
    // Both filters read the original list before it is overwritten.
    Naisei_SiroJikkouBusyo_Filter(House(), targets, generals, castle_mode);
    Naisei_JikkouBusyo_Filter(House(), n, targets, generals, province_mode);
    std::array<bool, BUSHO_MAX> listed{};
    int count = 0;
    // Castle-mode candidates come first, then province-mode ones not yet listed. For example,
    // castle {5, 9} and province {9, 12} give {5, 9, 12}.
    for (int16_t g : castle_mode) {
        if (g == BUSHO_NONE)
            break;
        listed[g] = true;
        generals[count++] = g;
    }
    for (int16_t g : province_mode) {
        if (g == BUSHO_NONE)
            break;
        if (!listed[g]) {
            listed[g] = true;
            generals[count++] = g;
        }
    }
    std::fill(generals.begin() + count, generals.end(), BUSHO_NONE);
}

// ---- Targets of one general ----

void Naisei_SiroTaisyouSiro_List(siro_view targets, int16_t general, siro_span out) {
    // Output order comes from the target list, so each kept castle appears at most once.
    std::array<int16_t, SIRO_MAX> kept;
    kept.fill(SIRO_NONE);
    const int16_t at = general == BUSHO_NONE ? SIRO_NONE : Busyo_Genzaiti_Raw(general);
    const std::array<bool, SIRO_MAX> target_set = Naisei_SiroSet_Make(targets);
    const naisei_honjou h = Naisei_Honjou_Make(House());
    // A general away from the main castle gets at most his own castle. A general with no castle
    // gets nothing.
    if (at != SIRO_NONE && at != h.honjou) {
        if (target_set[at])
            kept[0] = at;
    } else if (at != SIRO_NONE) {
        int count = 0;
        std::array<bool, SIRO_MAX> listed{};
        if (target_set[at]) {
            kept[count++] = at;
            listed[at] = true;
        }
        // At the main castle, the main castle comes first if it is a target, then the targets next
        // to it. The listed flags stop a castle from entering twice.
        for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
            const int16_t t = targets[i];
            if (Siro_Id_Valid(t) && h.rinsetu[t] && !listed[t]) {
                listed[t] = true;
                kept[count++] = t;
            }
        }
    }
    Copy_Back(out, kept);
}

void Naisei_KuniTaisyouSiro_List(int8_t house, int n, int16_t general, siro_view targets, siro_span out) {
    std::array<int16_t, SIRO_MAX> kept;
    kept.fill(SIRO_NONE);
    // A general with no castle, or a command with no qualifying province, leaves the output all
    // SIRO_NONE.
    const int16_t at = general == BUSHO_NONE ? SIRO_NONE : Busyo_Genzaiti_Raw(general);
    uint8_t provinces[KUNI_MAX];
    if (at != SIRO_NONE && Naisei_TaisyouKuni_List(house, n, targets, provinces)) {
        const naisei_honjou h = Naisei_Honjou_Make(house);
        std::array<bool, KUNI_MAX> near{};
        // Only a general at the main castle reaches provinces through its neighbours. Anywhere
        // else, only his own province counts.
        if (at == h.honjou)
            Honjou_Kuni_Reach(h.honjou, targets, Kuni_Set(provinces), &near);
        const int8_t own = Naisei_Siro_Kuni(at);
        std::array<bool, KUNI_MAX> reached{};
        for (uint8_t p : provinces) {
            if (p != LIST8_AKI && p < KUNI_MAX && (p == own || near[p]))
                reached[p] = true;
        }
        int count = 0;
        // Example: his province is 4, the main castle reaches 7, and P is {4, 7, 9}. Then the
        // targets in provinces 4 and 7 are kept, in target order.
        for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
            const int8_t p = Naisei_Siro_Kuni(targets[i]);
            if (p != KUNI_NONE && reached[p])
                kept[count++] = targets[i];
        }
    }
    Copy_Back(out, kept);
}

void Naisei_BusyoSiro_Filter(int16_t general, siro_span targets) {
    std::array<int16_t, SIRO_MAX> castle_mode;
    Naisei_SiroTaisyouSiro_List(targets, general, castle_mode);
    Copy_Back(targets, castle_mode);
}

uint8_t Naisei_Mode_Get(int n, int16_t general, siro_span targets) {
    std::array<int16_t, SIRO_MAX> castle_mode;
    std::array<int16_t, SIRO_MAX> province_mode;
    Naisei_SiroTaisyouSiro_List(targets, general, castle_mode);
    Naisei_KuniTaisyouSiro_List(House(), n, general, targets, province_mode);
    std::array<bool, SIRO_MAX> listed{};
    int count = 0;
    // Castle-mode targets go first. Province-mode targets are appended unless they are already
    // present.
    for (int16_t c : castle_mode) {
        if (c == SIRO_NONE)
            break;
        listed[c] = true;
        targets[count++] = c;
    }
    const bool has_castle = count > 0;
    bool has_province = false;
    for (int16_t c : province_mode) {
        if (c == SIRO_NONE)
            break;
        // has_province becomes true even when every province target was already listed by castle
        // mode.
        has_province = true;
        if (!listed[c]) {
            listed[c] = true;
            targets[count++] = c;
        }
    }
    std::fill(targets.begin() + count, targets.end(), SIRO_NONE);
    if (has_castle && has_province)
        return NAISEI_MODE_RYOUHOU;
    if (has_province)
        return NAISEI_MODE_ZENKUNI;
    // Reaching nothing still answers IKKOU, with the target list emptied and a text sent to the
    // debug hook.
    if (!has_castle)
        Debug_Mes_Out("リストの作成前のチェック段階でミスがあります！");
    return NAISEI_MODE_IKKOU;
}

void Naisei_HonjouKuniList_Make(int n, int8_t house, siro_view targets, int16_t main_castle,
                                kuni_span provinces, int mode) {
    std::fill(provinces.begin(), provinces.end(), LIST8_AKI);
    std::array<bool, KUNI_MAX> listed{};
    int count = 0;
    // Castle mode lists each province the first time a target at or next to the main castle is
    // met.
    if (mode == NAISEI_MODE_SIRO) {
        std::array<bool, SIRO_MAX> near{};
        int16_t castles[SIRO_MAX];
        const int16_t m = Siro_Rinsetu_List(main_castle, castles);
        for (int16_t i = 0; i < m && i < SIRO_MAX; ++i) {
            if (Siro_Id_Valid(castles[i]))
                near[castles[i]] = true;
        }
        for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
            const int16_t t = targets[i];
            if (!Siro_Id_Valid(t) || (t != main_castle && !near[t]))
                continue;
            const int8_t p = Naisei_Siro_Kuni(t);
            if (p != KUNI_NONE && !listed[p]) {
                listed[p] = true;
                provinces[count++] = static_cast<uint8_t>(p);
            }
        }
    } else if (mode == NAISEI_MODE_KUNI) {
        uint8_t in_p[KUNI_MAX];
        // An empty province list leaves the output all LIST8_AKI.
        if (!Naisei_TaisyouKuni_List(house, n, targets, in_p))
            return;
        std::array<bool, KUNI_MAX> near{};
        Honjou_Kuni_Reach(main_castle, targets, Kuni_Set(in_p), &near);
        const int8_t own = Naisei_Siro_Kuni(main_castle);
        for (uint8_t p : in_p) {
            if (p == LIST8_AKI || p >= KUNI_MAX)
                continue;
            // Whole-province mode keeps the provinces of P in P's order: those the main castle
            // reaches and its own province.
            if (near[p] || p == own)
                provinces[count++] = p;
        }
    }
}

// Compaction in place is safe because the write index never passes the read index. A province of
// KUNI_NONE empties the list.
void SiroList_Kuni_Filter(siro_span castles, int8_t province) {
    int count = 0;
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE; ++i) {
        if (Naisei_Siro_Kuni(castles[i]) == province && province != KUNI_NONE)
            castles[count++] = castles[i];
    }
    std::fill(castles.begin() + count, castles.end(), SIRO_NONE);
}

void Naisei_MitibusinPair_Filter(busho_span generals, siro_span targets) {
    const naisei_honjou h = Naisei_Honjou_Make(House());
    const uint32_t treasury = Naisei_Kane_Get();
    std::array<int16_t, BUSHO_MAX> at;
    int n_generals = 0;
    // Locations are read once per candidate and reused for every target.
    for (; n_generals < BUSHO_MAX && generals[n_generals] != BUSHO_NONE; ++n_generals)
        at[n_generals] = Busyo_Genzaiti_Raw(generals[n_generals]);
    std::array<int16_t, BUSHO_MAX> kept_generals;
    std::array<int16_t, SIRO_MAX> kept_castles;
    kept_generals.fill(BUSHO_NONE);
    kept_castles.fill(SIRO_NONE);
    std::array<bool, BUSHO_MAX> general_listed{};
    int g_count = 0;
    int c_count = 0;
    // Castles are taken in target order and kept at the first general who reaches them and can pay
    // for some link. Generals are therefore kept in the order they are first found, not the input
    // order.
    for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
        const int16_t t = targets[i];
        uint8_t slots[SIRO_RINSETU_MAX];
        if (!Siro_Id_Valid(t) || !Siro_MitibusinRinsetu_List(t, slots))
            continue;
        bool castle_listed = false;
        for (int j = 0; j < n_generals; ++j) {
            const int16_t g = generals[j];
            if (!Naisei_Siro_Reach(h, at[j], t))
                continue;
            bool fits = false;
            // Every slot is scanned and empty slots are skipped, so any affordable link makes the
            // pair good.
            for (uint8_t slot : slots)
                fits = fits || (slot != LIST8_AKI && Naisei_MitibusinCost_Calc(g, t, slot) <= treasury);
            if (!fits)
                continue;
            if (!castle_listed) {
                castle_listed = true;
                kept_castles[c_count++] = t;
            }
            // Invalid ids are never kept, and each valid general is kept only once.
            if (Busho_Id_Valid(g) && !general_listed[g]) {
                general_listed[g] = true;
                kept_generals[g_count++] = g;
            }
        }
    }
    Copy_Back(generals, kept_generals);
    Copy_Back(targets, kept_castles);
}
