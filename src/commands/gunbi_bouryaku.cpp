/*
 * Carries out the three plots against a castle of another side, damage to its level, loss of
 * provisions and confusion, and works out their exposure. Bouryaku_Exec pays money unless the
 * general belongs to the temple sect, rolls success from the general's 知謀 against the best 知謀 at
 * the castle, applies the effect through Kouka, then rolls exposure. On exposure Roken picks a
 * degree from the relation with the castle's owner house, or from the ruling group's slot when it
 * has no owner, and passes it to the house or group change, both of which close with the general
 * placement and lord standing updates.
 */
#include "commands/gunbi_bouryaku.h"

#include <algorithm>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "update_rules/bushog_kankei.h"

namespace {

// The draw's range grows with the castle's first plot word: a word of 0 gives a draw of 1, always
// 0, and a word of 2997 gives draws of 0 to 3.
constexpr int kWordBunbo = 999;       // the success draw runs to the first plot word / 999
constexpr int kSeikouBase = 200;      // success: r < 知謀 + 200 - D
constexpr int kRokenRange = 999;      // the exposure draw
// With 知謀 80 and a defence of 60 the plot is exposed when the draw of 0 to 998 is above 480, which
// is 518 of the 999 outcomes.
constexpr int kRokenBase = 500;       // exposed: D + 500 - 知謀 < r2
constexpr uint8_t kSeikouGensan = 5;  // stability and public order lost on success
constexpr int kHakaiRange = 5;
constexpr int kJisyaHakaiRange = 100;
constexpr int kJisyaHakaiBunbo = 20;
constexpr int kGensyouRange = 100;
constexpr int kKonranRange = 40;
constexpr int kKonranBase = 10;
constexpr int kHirouJougen = 255;
constexpr int kBouryakuCp = 2;
constexpr uint8_t kSlotJougen = 250;
constexpr uint8_t kDegreeNasi = 255;

// The generals at a castle, in id order.
template <typename Work>
void Zaijou_Each(int16_t castle, Work work) {
    // Tests every general id against Busyo_Siro_Get, so generals reach the work in id order.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_Siro_Get(g) == castle)
            work(g);
    }
}

uint8_t Tibou(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, general);
}

// The defence: the best 知謀 at the castle, 0 when no general is there.
int Bouei_Get(int16_t castle) {
    int best = 0;
    Zaijou_Each(castle, [&](int16_t g) { best = std::max<int>(best, Tibou(g)); });
    return best;
}

// Floored at 0: Down(7, 10) gives 0.
uint8_t Down(uint8_t v, int d) {
    return static_cast<uint8_t>(d >= v ? 0 : v - d);
}
// Capped: Up(245, 10, 250) gives 250, and so does any sum at or above the cap.
uint8_t Up(uint8_t v, int d, uint8_t cap) {
    return static_cast<uint8_t>(v + d >= cap ? cap : v + d);
}

// The last of the group's slots naming the house; -1 when none does.
int Slot_Last(int16_t group, int8_t house) {
    // Every slot is scanned and later matches replace earlier ones, so with matches at slots 1 and
    // 4 this returns 4.
    int found = -1;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (bushog_table[group].house_slots[i].house == house)
            found = i;
    }
    return found;
}

void Haichi_Seiri() {
    BusyoHaichi_Syuusei();
    Siro_JousyuMibun_Kousin();
}

// The exposure: the owner house's relation, else the ruling group's slot toward the acting house.
void Roken(int8_t acting, int16_t castle) {
    const siro& s = siro_table[castle];
    // A castle with an owner house is judged only by the acting house's relation cell toward that
    // owner; the ruling group is not consulted.
    if (s.house != DAIMYOUK_NONE) {
        if (Daimyouk_Check(s.house, "Gunbi_Roken"))
            Gunbi_RokenDaimyouk_Hendou(Gunbi_RokenDegree_Get(daimyouk_table[acting].kankei[s.house].kind),
                                       s.house);
        return;
    }
    if (!Bushog_Set_Check(s.group, "Gunbi_Roken"))
        return;
    int slot = Slot_Last(s.group, acting);
    // Without a matching slot the index from BushogSlot_Get is used, but only when it falls inside
    // the slot table; otherwise no slot and degree 255.
    if (slot < 0) {
        const uint8_t taken = BushogSlot_Get(s.group, acting);
        slot = taken < BUSHOG_HOUSE_SLOT_MAX ? taken : -1;
    }
    uint8_t degree = kDegreeNasi;
    if (slot >= 0) {
        // Slot kind 0 gives degree 1, kinds 1 and 2 give 0, kind 3 gives 2, and any other kind
        // gives 255, which the group change leaves untouched.
        static constexpr uint8_t kByKind[] = {1, 0, 0, 2};
        const uint8_t kind = bushog_table[s.group].house_slots[slot].kind;
        degree = kind < std::size(kByKind) ? kByKind[kind] : kDegreeNasi;
    }
    Gunbi_RokenBushog_Hendou(degree, acting, s.group);
}

// The effect of a successful plot; temple is the path of a general of the temple sect.
void Kouka(int n, siro& s, int16_t castle, bool temple) {
    switch (n) {
        case GUNBI_SIRO_HAKAI:
            if (temple) {
                // A draw of 0 to 99 divided by 20 gives 0 to 4 levels; when that is not below the
                // level, the level stays as it is.
                const int e = Ransuu(kJisyaHakaiRange) / kJisyaHakaiBunbo;
                if (e < s.level)
                    s.level = static_cast<uint8_t>(s.level - e);
            } else {
                const int d = Ransuu(kHakaiRange);
                // The other path never goes below 1: level 3 with a draw of 4 ends at 1.
                s.level = static_cast<uint8_t>(d < s.level ? s.level - d : 1);
            }
            break;
        case GUNBI_HYOUROU_GENSYOU: {
            const uint64_t d = static_cast<uint64_t>(Ransuu(kGensyouRange));
            // Keeps (100 + d) / 200 of the provisions, 50% to 99.5% for d from 0 to 99, worked in
            // 64 bits: 10000 with d 40 leaves 7000.
            s.provisions = static_cast<int32_t>(static_cast<uint64_t>(static_cast<uint32_t>(s.provisions)) *
                                                (100 + d) / 200);
            break;
        }
        default:
            Zaijou_Each(castle, [](int16_t g) {
                uint8_t& f = busho_table[g].station_plot_mark;  // his fatigue
                // Each general and the castle draw separately, each gaining 10 to 49 capped at
                // 255.
                f = static_cast<uint8_t>(std::min(f + kKonranBase + Ransuu(kKonranRange), kHirouJougen));
            });
            s.confusion_mark = static_cast<uint8_t>(
                std::min(s.confusion_mark + kKonranBase + Ransuu(kKonranRange), kHirouJougen));
            break;
    }
}

uint16_t Cost(int n, int16_t castle) {
    switch (n) {
        case GUNBI_SIRO_HAKAI:
            return Gunbi_SiroHakaiCost_Calc(castle);
        case GUNBI_HYOUROU_GENSYOU:
            return Gunbi_HyourouGensyouCost_Calc(castle);
        default:
            return Gunbi_SiroKonranCost_Calc(castle);
    }
}

void Bouryaku_Exec(int n, const char* where) {
    const int8_t acting = Gunbi_Ie_Get(where);
    const int16_t castle = Gunbi_TaisyouSiro_Get();
    const int16_t general = Gunbi_SentakuBusyo2_Get();
    if (acting == DAIMYOUK_NONE || castle == SIRO_NONE || general == BUSHO_NONE) {
        Debug_Trace_Out(where, castle, general);
        return;
    }
    const bool temple = busho_table[general].house == DAIMYOUK_JISYA;
    if (!temple) {
        const uint32_t cost = Cost(n, castle);
        // Money must be above the cost: an equal amount fails, and the failure only hands back the
        // general and castle and clears the second-time flag, with no CP paid and no roll made.
        if (Gunbi_Kane_Get(acting) <= cost) {
            Gunbi_KekkaBusyo_Set(general);
            Gunbi_KekkaTaisyou_Set(castle);
            Gunbi_Kekka_Watasi();
            Gunbi_NiKaime_Set(0);
            return;
        }
        Gunbi_Kane_Siharai(acting, cost);
        Gunbi_KekkaValue1_Set(0);
        Gunbi_KekkaValue2_Set(0);
    }
    siro& s = siro_table[castle];
    const int defence = Bouei_Get(castle);
    const int tibou = Tibou(general);
    // The draw is made for every house; a computer house then replaces it with the fixed value.
    int r = Ransuu(s.plot_words[0] / kWordBunbo + 1);
    if (!Gunbi_Player_Check())
        r = BOURYAKU_CPU_KOTEITI;
    // With 知謀 90 and a defence of 70 the plot succeeds on a roll below 220.
    if (r < tibou + kSeikouBase - defence) {
        Kouka(n, s, castle, temple);
        Atai_Gensan(&s.support, kSeikouGensan);
        Atai_Gensan(&s.public_order, kSeikouGensan);
        Gunbi_KekkaValue1_Set(1);
    }
    // Exposure is rolled whether or not the plot succeeded.
    const int r2 = Ransuu(kRokenRange);
    if (defence + kRokenBase - tibou < r2) {
        Gunbi_KekkaValue2_Set(1);
        Roken(acting, castle);
    }
    s.plot_done = 1;
    Gunbi_Bouryaku_Kousin(s.plot_words);
    // The two growth calls run in the opposite order for castle damage.
    if (n == GUNBI_SIRO_HAKAI) {
        Busyo_Nouryoku2_Zouka(general);
        Busyo_Keiken_Zouka(general);
    } else {
        Busyo_Keiken_Zouka(general);
        Busyo_Nouryoku2_Zouka(general);
    }
    busho_table[general].acted = 1;
    Gunbi_KekkaBusyo_Set(general);
    Gunbi_KekkaTaisyou_Set(castle);
    // Kept: the temple sect's damage and confusion leave the command screen's selection as it is.
    if (Gunbi_Player_Check() || !temple || n == GUNBI_HYOUROU_GENSYOU)
        Gunbi_Kekka_Watasi();
    // CP is paid last, only on the path that passed the money test or plotted for the temple sect.
    Gunbi_Cp_Siharai(acting, kBouryakuCp);
    Gunbi_NiKaime_Set(0);
}

}  // namespace

void Gunbi_SiroHakai_Exec() {
    Bouryaku_Exec(GUNBI_SIRO_HAKAI, "Gunbi_SiroHakai_Exec");
}

void Gunbi_HyourouGensyou_Exec() {
    Bouryaku_Exec(GUNBI_HYOUROU_GENSYOU, "Gunbi_HyourouGensyou_Exec");
}

void Gunbi_SiroKonran_Exec() {
    Bouryaku_Exec(GUNBI_SIRO_KONRAN, "Gunbi_SiroKonran_Exec");
}

// War-like kinds give 0, no relation 1, the 2 kind 2, alliance and truce 3, and the vassal kinds
// 4.
uint8_t Gunbi_RokenDegree_Get(int8_t kind) {
    switch (kind) {
        case KANKEI_NASI:
            return 1;
        case KANKEI_KOUSEN:
        case KANKEI_SYUKUTEKI:
            return 0;
        case KANKEI_FUSEN:
        case KANKEI_DOUMEI:
            return 3;
        case KANKEI_MEISYU:
            return 2;
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return 4;
        default:
            return kDegreeNasi;
    }
}

void Gunbi_RokenDaimyouk_Hendou(uint8_t degree, int8_t house) {
    const int8_t acting = sys_joutai.acting_house;
    if (house != DAIMYOUK_NONE && degree <= 4 && Daimyouk_Check(house, "Gunbi_RokenDaimyouk_Hendou") &&
        Daimyouk_Check(acting, "Gunbi_RokenDaimyouk_Hendou") && house != acting) {
        // Indexed by degree, which the test above holds to 0 to 4: degree 3 passes 30, 15, 30.
        static constexpr int kValue[] = {10, 20, 20, 30, 30};
        static constexpr int kBase[] = {5, 10, 10, 15, 15};
        Gunbi_Kankei_Gensan(house, acting, kValue[degree], kBase[degree], kValue[degree]);
        // From degree 1 both houses' cells toward each other become war and their marriage values
        // are cleared.
        if (degree >= 1) {
            daimyouk_kankei& mine = daimyouk_table[acting].kankei[house];
            daimyouk_kankei& theirs = daimyouk_table[house].kankei[acting];
            mine.kind = theirs.kind = KANKEI_KOUSEN;
            mine.marriage = theirs.marriage = 0;
        }
        if (degree >= 3)
            Atai_Gensan(&daimyouk_table[acting].standing, 3);
    }
    // Runs on every call, also when a check failed and no relation changed.
    Haichi_Seiri();
}

void Gunbi_RokenBushog_Hendou(uint8_t degree, int8_t acting, int16_t group) {
    if (Bushog_Set_Check(group, "Gunbi_RokenBushog_Hendou") &&
        Daimyouk_Check(acting, "Gunbi_RokenBushog_Hendou")) {
        // Only an existing slot naming the acting house is changed; without one, nothing but the
        // closing updates happens.
        const int found = Slot_Last(group, acting);
        if (found >= 0) {
            bushog& g = bushog_table[group];
            bushog_kankei_daimyou& slot = g.house_slots[found];
            switch (degree) {
                case 0:
                    slot.value1 = Down(slot.value1, 10);
                    slot.value2 = Up(slot.value2, 10, kSlotJougen);
                    break;
                case 1:
                    slot.value1 = Down(slot.value1, 20);
                    slot.value2 = Up(slot.value2, 20, kSlotJougen);
                    slot.kind = 1;
                    break;
                case 2:
                    // The group, which served the acting house, breaks away with its castles.
                    for (siro& s : siro_table) {
                        if (s.group == group) {
                            s.house = DAIMYOUK_NONE;
                            // Each castle's holder code is recomputed from its lord's standing as
                            // it leaves the house.
                            s.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(s.lord));
                        }
                    }
                    Atai_Gensan(&daimyouk_table[acting].standing, 2);
                    g.state = BUSHOG_GOUZOKU;
                    g.house = DAIMYOUK_NONE;
                    Bushog_Kankei_Clear(group);
                    // These slot writes come after Bushog_Kankei_Clear, so the clear does not undo
                    // them.
                    slot.kind = 1;
                    slot.value1 = Down(slot.value1, 30);
                    slot.value2 = Up(slot.value2, 30, kSlotJougen);
                    for (busho& b : busho_table) {
                        if (b.group == group)
                            b.house = DAIMYOUK_NONE;
                    }
                    break;
                default:
                    break;
            }
        }
    }
    Haichi_Seiri();
}
