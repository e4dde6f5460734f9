// The roles of a house's generals in its plan, its situation, and the shares of its command
// points by command kind.
#include "ai_plan/sikou_busyo_kubun.h"

#include <algorithm>

#include "ai_plan/sikou_jinei.h"
#include "ai_plan/sikou_keikaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/sikou_list_sagyou.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

// The shares in percent by situation type: development, personnel, diplomacy, armaments.
constexpr uint8_t kCpWariai[5][4] = {
    {20, 30, 10, 40}, {20, 20, 10, 50}, {10, 20, 10, 60}, {40, 20, 10, 30}, {0, 10, 10, 80},
};

// The lists of one house's generals by ability and by strength (3000 cells each).
constexpr auto& ability_list = sikou_list_sagyou.ability_list;
// Both names alias the shared work lists, which Sikou_Busyo_Kubun_Set refills on each call; each
// list ends at -1.
constexpr auto& strength_list = sikou_list_sagyou.strength_list;

// The field summed over the general and each valid general on his attached list, which ends at its
// first -1.
uint32_t Heisi(int16_t general, uint16_t busho::*field) {
    const busho& b = busho_table[general];
    uint32_t sum = b.*field;
    for (int16_t a : b.attached) {
        if (a == -1)
            break;
        if (Busho_Id_Valid(a))
            sum += busho_table[a].*field;
    }
    return sum;
}

}  // namespace

void Sikou_Busyo_Kubun_Set(int8_t house) {
    // The count is taken before the lists are rebuilt. The ability list is made once and copied,
    // so both lists hold the same generals before they are sorted two ways.
    const int16_t n = Sikou_SensiBusyo_Kazu(house);
    Daimyouk_BusyoList_Make2(house, ability_list);
    std::copy(std::begin(ability_list), std::end(ability_list), std::begin(strength_list));
    Busyo_GunjiNouryoku_Sort(ability_list);
    Busyo_Senryoku_Sort(strength_list, 0);
    // Roles are set before the shortage test, because that test looks only at generals already
    // marked SIKOU_KUBUN_SYUSEN.
    Sikou_Busyo_Kubun_Kettei(house, n);
    Sikou_Heiryoku_Husoku_Hantei(house);
}

int16_t Sikou_SensiBusyo_Kazu(int8_t house) {
    const int rank = daimyouk_table[house].rank;
    // The smaller of rank * 5 + 5 and value / 100000 + rank + 4; rank 2 with value 1,000,000 gives
    // min(15, 16) = 15.
    const uint32_t by_value = Sikou_Keikaku_KatiHouse(house) / 100000 + rank + 4;
    return static_cast<int16_t>(std::min<uint32_t>(rank * 5 + 5, by_value));
}

void Sikou_Busyo_Kubun_Kettei(int8_t house, int16_t n) {
    for (busho& b : busho_table)
        if (b.house == house)
            b.sikou_busyo_kubun = SIKOU_KUBUN_HISENTOU;
    // For the top n by ability, unattached generals become SIKOU_KUBUN_HUSOKU and attached ones
    // SIKOU_KUBUN_YORIKI; the strength pass below then turns the first into SIKOU_KUBUN_SYUSEN
    // where both lists agree.
    for (int i = 0; i < n && ability_list[i] != -1; ++i) {
        busho& b = busho_table[ability_list[i]];
        b.sikou_busyo_kubun = b.attached_to == -1 ? SIKOU_KUBUN_HUSOKU : SIKOU_KUBUN_YORIKI;
    }
    // For the top n by strength, attached generals stay SIKOU_KUBUN_YORIKI, a general also in the
    // ability top n becomes SIKOU_KUBUN_SYUSEN, and any other becomes SIKOU_KUBUN_NIJIN.
    for (int i = 0; i < n && strength_list[i] != -1; ++i) {
        busho& b = busho_table[strength_list[i]];
        if (b.attached_to != -1)
            b.sikou_busyo_kubun = SIKOU_KUBUN_YORIKI;
        else if (b.sikou_busyo_kubun == SIKOU_KUBUN_HUSOKU)
            b.sikou_busyo_kubun = SIKOU_KUBUN_SYUSEN;
        else
            b.sikou_busyo_kubun = SIKOU_KUBUN_NIJIN;
    }
}

void Sikou_Heiryoku_Husoku_Hantei(int8_t house) {
    int16_t castles[SIRO_LIST_MAX] = {};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.house != house || b.sikou_busyo_kubun != SIKOU_KUBUN_SYUSEN)
            continue;
        const uint32_t s = Heisi(g, &busho::soldiers);
        const uint32_t m = Heisi(g, &busho::soldier_limit);
        uint32_t gs = 0;
        uint32_t gm = 0;
        // With a valid residence, the garrison and economy work of that castle are added, plus
        // those of the first two other castles he is lord of after Siro_Heisuu_Sort.
        if (Siro_Id_Valid(b.residence)) {
            gs = siro_table[b.residence].garrison;
            gm = siro_table[b.residence].economy_work;
            Busyo_JousyuSiroList_Make(g, castles);
            List_Sakujo(castles, b.residence, SIRO_LIST_MAX);
            Siro_Heisuu_Sort(castles);
            for (int i = 0; i < 2 && castles[i] != -1; ++i) {
                gs += siro_table[castles[i]].garrison;
                gm += siro_table[castles[i]].economy_work;
            }
        }
        // He is short when troops plus garrison fall under a tenth of limits plus work: 5000 +
        // 5000 gives 1000, so 900 marks him short.
        if (s + gs < (m + gm) / 10)
            b.sikou_busyo_kubun = SIKOU_KUBUN_HUSOKU;
    }
}

uint8_t Sikou_Jousei_Cp_Set(int8_t house) {
    const uint8_t type = sikou_jousei(house);
    Sikou_Cp_Haibun(house, type);
    return type;
}

uint8_t sikou_jousei(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    const daimyouk_keikaku& k = d.keikaku;
    // When Sikou_Tekijinei_Ari finds nothing, the result is peace before anything else is looked
    // at.
    if (!Sikou_Tekijinei_Ari(house))
        return SIKOU_JOUSEI_HEIWA;
    if (Siro_Id_Valid(d.main_castle)) {
        for (const siro_rinsetu& link : siro_table[d.main_castle].rinsetu) {
            if (link.neighbour == -1)
                break;
            if (!Siro_Id_Valid(link.neighbour))
                continue;
            const int8_t owner = siro_table[link.neighbour].house;
            // A road neighbour of the main castle owned by another valid house with a bloc leader
            // set gives SIKOU_JOUSEI_KIKI.
            if (owner != -1 && owner != house && Daimyouk_Id_Valid(owner) &&
                k.bloc_leader[owner] != KEIKAKU_HOUSE_NONE)
                return SIKOU_JOUSEI_KIKI;
        }
    }
    int16_t castles[SIRO_LIST_MAX] = {};
    uint8_t bordering[DAIMYOUK_LIST_MAX];
    Daimyouk_SiroList_Make(house, castles);
    Siro_RinsetuDaimyouk_List(castles, bordering);
    // The stored situation 0 to 2 is returned only when some bordering house has a bloc leader
    // set; a stored value above 2 falls through to peace.
    for (int i = 0; i < DAIMYOUK_LIST_MAX && bordering[i] != LIST8_AKI; ++i)
        if (bordering[i] < DAIMYOUK_MAX && k.bloc_leader[bordering[i]] != KEIKAKU_HOUSE_NONE &&
            k.situation <= 2)
            return k.situation;
    return SIKOU_JOUSEI_HEIWA;
}

void Sikou_Cp_Haibun(int8_t house, uint8_t type) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Reserved points are held back, and a reserve larger than the points gives 0; types above 4
    // use the last row.
    const int free_cp = std::max(0, k.command_points - k.reserved_cp);
    const uint8_t* p = kCpWariai[std::min<int>(type, 4)];
    // Each share rounds down, so the parts can fall short of the whole: 55 free points at type 3
    // give 22, 11, 5 and 16, which is 54 in all.
    k.cp_development = static_cast<uint8_t>(free_cp * p[0] / 100);
    k.cp_personnel = static_cast<uint8_t>(free_cp * p[1] / 100);
    k.cp_diplomacy = static_cast<uint8_t>(free_cp * p[2] / 100);
    k.cp_armaments = static_cast<uint8_t>(free_cp * p[3] / 100);
}
