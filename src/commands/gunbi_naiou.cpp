#include "commands/gunbi_naiou.h"

#include <algorithm>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"

namespace {

constexpr int kNaiouRange = 1000;
constexpr int kYakusokuBase = 50;
constexpr int kYakusokuRange = 101;
constexpr int kYakusokuMax = 255;
constexpr uint8_t kTyuuseiGensan = 10;

// The money short: only the result step (or the reset of a computer house's selection).
void Kotowari() {
    Gunbi_Kekka_Watasi();
    Gunbi_NiKaime_Set(0);
}

uint8_t Tibou(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, general);
}

// A x 100 div divisor, in 64 bits so a large house's strength does not wrap; a divisor of 0 (a side
// holding no castle, a class of 0) is taken as 1.
int64_t Hiritu(uint32_t a, uint64_t divisor) {
    return static_cast<int64_t>(uint64_t{a} * 100 / std::max<uint64_t>(divisor, 1));
}

// The loyalty a roll weighs: his own without a group, else his group's.
uint8_t Tyuusei(const busho& b) {
    if (b.group == BUSHOG_NONE || !Bushog_Check(b.group, "Gunbi_Naiou_Exec"))
        return b.loyalty;
    return bushog_table[b.group].loyalty;
}

// The weight of a target of a house by his membership code: 3 governor, 2 castle holder, 1 other;
// a head and an heir keep their codes 0 and 1; a general out of play weighs 0.
int Naiou_Omosa(int16_t general) {
    switch (Busyo_Syozoku_Get(0, general)) {
        case SYOZOKU_TAISYU:
            return 3;
        case SYOZOKU_KYOJOU:
            return 2;
        case SYOZOKU_SONOTA:
        case SYOZOKU_YOTUGI:
            return 1;
        default:
            return 0;
    }
}

// The house a filter's house test reads for row i of the general list.
int8_t Filter_Ie(int i, int16_t general) {
    if (!BOURYAKU_FILTER_IE_SIRO_LIST)
        return busho_table[general].house;
    const int16_t entry = siji_sagyou.castle_list[std::min(i, SIRO_MAX - 1)];
    return i < SIRO_MAX && Busho_Id_Valid(entry) ? busho_table[entry].house : DAIMYOUK_NONE;
}

// A div T for the general: T his house's strength, or his group's for a general without a house.
uint64_t Senryoku_Hi(uint32_t a, int16_t general, bool no_house) {
    const busho& b = busho_table[general];
    const uint32_t t = no_house ? Bushog_Siro_Senryoku(b.group) : Daimyouk_Siro_Senryoku(b.house);
    return a / std::max<uint32_t>(t, 1);
}

// Keeps in order the entries of a general list that pass, stores `Store` of each kept entry, fills
// the rest with -1 and stores the count.
template <typename Keep, typename Store>
void Busyo_Filter(int16_t* list, int16_t& count, Keep keep, Store store) {
    const int n = std::clamp<int>(count, 0, BUSHO_MAX);
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t g = list[i];
        if (Busho_Id_Valid(g) && keep(i, g))
            list[k++] = store(i, g);
    }
    std::fill(list + k, list + BUSHO_MAX, BUSHO_NONE);
    count = static_cast<int16_t>(k);
}

template <typename Keep>
void Busyo_Filter(Keep keep) {
    Busyo_Filter(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, keep, [](int, int16_t g) { return g; });
}

uint32_t Jike_Senryoku() {
    return Daimyouk_Siro_Senryoku(sys_joutai.acting_house);
}

}  // namespace

int Naiou_Yotei_Touroku(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Naiou_Yotei_Touroku") || !Busho_Check(general, "Naiou_Yotei_Touroku"))
        return -1;
    daimyouk_naiou* list = daimyouk_table[house].naiou;
    int entry = -1;
    for (int i = 0; i < DAIMYOUK_NAIOU_MAX && entry < 0; ++i) {
        if (list[i].general == BUSHO_NONE)
            entry = i;
    }
    if (entry < 0) {
        int lowest = 0;
        int ties = 0;
        for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
            if (list[i].turns < list[lowest].turns) {
                lowest = i;
                ties = 1;
            } else if (list[i].turns == list[lowest].turns) {
                ++ties;
            }
        }
        entry = ties == 1 ? lowest : NAIOU_DOUTEN_ENTRY;
    }
    daimyouk_naiou& e = list[entry];
    const int old = e.turns;  // the promise left in the entry
    e.general = general;
    siji_kouho.plot_target[general] = 0;
    const int d = Ransuu(kYakusokuRange);
    int promise = kYakusokuBase + d;
    if (busho_table[general].house == DAIMYOUK_NONE && old + kYakusokuBase + d >= kYakusokuMax)
        promise = kYakusokuMax;
    e.turns = static_cast<uint8_t>(promise);
    return entry;
}

void Gunbi_Naiou_Exec() {
    gunbi_sousa op;
    if (!Gunbi_BouryakuSousa_Get("Gunbi_Naiou_Exec", &op))
        return;
    const uint8_t cp = Gunbi_NaiouCp_Calc(op.target);  // as the target stands when the command is given
    const uint32_t cost = Gunbi_NaiouCost_Calc(op.target);
    if (Gunbi_Kane_Get(op.house) <= cost) {
        Kotowari();
        return;
    }
    Gunbi_Kane_Siharai(op.house, cost);
    Gunbi_KekkaValue1_Set(0);
    Gunbi_KekkaValue2_Set(0);
    busho& t = busho_table[op.target];
    const uint32_t a = Jike_Senryoku();
    const bool cpu = !Gunbi_Player_Check();
    int r = 0;
    int64_t v = 0;
    if (t.house == DAIMYOUK_NONE) {
        const uint32_t strength = Bushog_Siro_Senryoku(t.group);
        const int loyalty = Tyuusei(t);
        r = Ransuu(kNaiouRange);
        if (cpu)
            r = NAIOU_CPU_RONIN;
        v = Hiritu(a, strength) + 2 * Tibou(op.target) - loyalty;
    } else {
        const uint32_t strength = Daimyouk_Siro_Senryoku(t.house);
        int c = Naiou_Omosa(op.target);
        const int loyalty = c == 1 ? Tyuusei(t) : 0;
        if (t.army_leader == 1)  // the in-law mark
            ++c;
        r = Ransuu(kNaiouRange);
        if (cpu)
            r = NAIOU_CPU_KOTEITI;
        v = Hiritu(a, uint64_t{strength} * static_cast<uint64_t>(c)) + 2 * Tibou(op.target) -
            int64_t{loyalty} * c;
    }
    if (r < v) {
        Gunbi_KekkaValue1_Set(1);
        Naiou_Yotei_Touroku(op.house, op.target);
        Atai_Gensan(&t.loyalty_ceiling, kTyuuseiGensan);
    }
    Gunbi_Bouryaku_Simekukuri(op.house, op.general, op.target, cp);
}

void Gunbi_NaiouKeizoku_Exec() {
    gunbi_sousa op;
    if (!Gunbi_BouryakuSousa_Get("Gunbi_NaiouKeizoku_Exec", &op))
        return;
    const uint8_t cp = Gunbi_NaiouCp_Calc(op.target);  // as the target stands when the command is given
    const uint32_t cost = Gunbi_NaiouKeizokuCost_Calc(op.target);
    if (Gunbi_Kane_Get(op.house) <= cost) {
        Kotowari();
        return;
    }
    Gunbi_Kane_Siharai(op.house, cost);
    Gunbi_KekkaValue1_Set(0);
    Gunbi_KekkaValue2_Set(0);
    for (daimyouk_naiou& e : daimyouk_table[op.house].naiou) {
        if (e.general != op.target)
            continue;
        siji_kouho.plot_target[op.target] = 0;
        const int promise = e.turns + kYakusokuBase + Ransuu(kYakusokuRange);
        e.turns = static_cast<uint8_t>(std::min(promise, kYakusokuMax));
    }
    Atai_Gensan(&busho_table[op.target].loyalty_ceiling, kTyuuseiGensan);
    Gunbi_Bouryaku_Simekukuri(op.house, op.general, op.target, cp);
}

void Gunbi_NaiouKouho_Filter() {
    const uint32_t a = Jike_Senryoku();
    Busyo_Filter([a](int i, int16_t g) {
        if (Filter_Ie(i, g) == DAIMYOUK_NONE)
            return Senryoku_Hi(a, g, true) > 5;
        const uint64_t ratio = Senryoku_Hi(a, g, false);
        switch (Busyo_Syozoku_Get(0, g)) {
            case SYOZOKU_TAISYU:
                return ratio > 5;
            case SYOZOKU_KYOJOU:
                return ratio > 3;
            case SYOZOKU_SONOTA:
                return ratio > 1;
            default:
                return false;
        }
    });
}

void Gunbi_NaiouYotei_Filter(int mode) {
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Gunbi_NaiouYotei_Filter"))
        return;
    const daimyouk_naiou* list = daimyouk_table[house].naiou;
    Busyo_Filter([mode, list](int, int16_t g) {
        for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
            if (mode == 1 ? list[i].general == g : list[i].general != g)
                return true;
        }
        return false;
    });
}

void Gunbi_JikeBusyo_Filter() {
    const int8_t house = sys_joutai.acting_house;
    Busyo_Filter(
        siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2,
        [house](int, int16_t g) { return busho_table[g].house == house; },
        [](int i, int16_t) { return static_cast<int16_t>(i); });
}

void Gunbi_TyouryakuKouho_Filter(int mode) {
    const uint32_t a = Jike_Senryoku();
    Busyo_Filter([a, mode](int i, int16_t g) {
        if (mode == 1)
            return Senryoku_Hi(a, g, busho_table[g].house == DAIMYOUK_NONE) > 4;
        if (Busyo_Syozoku_Get(0, g) != SYOZOKU_SONOTA)
            return false;
        if (Filter_Ie(i, g) == DAIMYOUK_NONE)
            return Senryoku_Hi(a, g, true) > 5;
        return Senryoku_Hi(a, g, false) > 2;
    });
}
