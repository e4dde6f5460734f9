// Residence changes a computer house makes: the choice of the general and of his new residence,
// toward the targets or into a front province.
#include "ai_phase/sikou_kyojou.h"

#include <array>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_list.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/query_siro_list.h"
#include "data/siro_route.h"
#include "data/syuukei.h"

namespace {

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;
using mokuhyou_list = std::array<int16_t, KEIKAKU_TARGET_SLOT_MAX>;

// Compared with route costs from Siro_RouteSaitan_Get: up to 30 inclusive counts as near in the
// castle choice and in the far test, but Sikou_KyojouKinrin_Check needs strictly below 30.
constexpr uint8_t KYOJOU_HANKEI = 30;  // how near a target a residence should lie
// A house whose rank is below 2 makes no residence change, and Kyojou_Kanou returns false before
// any cost is set.
constexpr uint8_t KYOJOU_RANK_MIN = 2;
// Any other value of the house's exposed byte means the province is not front.
constexpr uint8_t ZENSEN = 1;  // the front mark of a province

// Values of a general's sikou_busyo_kubun: the first decision takes only KUBUN_SYURYOKU, and the
// second takes only KUBUN_HISENTOU and KUBUN_NIBAN.
constexpr int8_t KUBUN_HISENTOU = 0;
constexpr int8_t KUBUN_SYURYOKU = 1;
constexpr int8_t KUBUN_NIBAN = 2;

// The castles he is lord of without a siege fort against them, his residence left out.
int Jibun_Siro(int16_t general, siro_list& list) {
    // Prefilled with -1 so that the list made below ends at the first -1, which the compaction
    // loop takes as its end.
    list.fill(-1);
    Busyo_JousyuSiroList_Make2(general, siro_span(list));
    const int16_t residence = busho_table[general].residence;
    // Compacts in place, and n never passes the read position, so no unread entry is overwritten.
    // Example: [5, 9, 12, -1] with residence 9 becomes [5, 12] with n = 2.
    int n = 0;
    for (int16_t c : list) {
        if (c == -1)
            break;
        if (c != residence)
            list[n++] = c;
    }
    // Without this reset the tail would keep stale entries: the example above would read [5, 12,
    // 12, -1], listing castle 12 twice.
    std::fill(list.begin() + n, list.end(), SIRO_NONE);
    return n;
}

// The house's target castles from the planning list; every caller stops at the first -1.
mokuhyou_list Mokuhyou(int8_t house) {
    mokuhyou_list targets;
    Sikou_MokuhyouSiro_List(house, mokuhyou_span(targets));
    return targets;
}

bool Zensen(int8_t house, int8_t province) {
    // The province id is checked first because it indexes the exposed array, and an invalid
    // province is never front.
    return Kuni_Id_Valid(province) && daimyouk_table[house].keikaku.exposed[province] == ZENSEN;
}

// The importance of a province as a key, smallest first: the rank byte read as a signed value and
// compared unsigned, so an unranked province (255) comes last.
uint32_t Juuyoudo_Key(int8_t house, int8_t province) {
    // Example: rank 3 gives key 3 and rank 255 gives 4294967295; any rank from 128 up also becomes
    // that large, so those ranks sort after every rank below 128.
    const uint8_t rank = daimyouk_table[house].keikaku.importance[province].rank;
    return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(rank)));
}

// The castle of smallest key; among equals the greater value, then the lower id.
struct erabi {
    int16_t castle = -1;
    uint32_t key = 0;
    int32_t value = 0;
    // The first castle offered is always taken, because castle is still -1 at that point. Example:
    // castle 4 (key 10, value 50) and then castle 7 (key 10, value 80): castle 7 wins on value.
    void Tuika(int16_t c, uint32_t k) {
        const int32_t v = Siro_Kati_Get(c);
        if (castle == -1 || k < key || (k == key && v > value) || (k == key && v == value && c < castle)) {
            castle = c;
            key = k;
            value = v;
        }
    }
};

// The common gates of both decisions: the rank and the cost against the shares.
bool Kyojou_Kanou(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    if (d.rank < KYOJOU_RANK_MIN)
        return false;
    // The cost is set for JINJI_KYOJOU before the two reads, which are then compared with the
    // house's personnel points and armaments budget; an exact match still passes.
    Jinji_Cost_Set(JINJI_KYOJOU);
    return Meirei_Cp_Get() <= d.keikaku.cp_personnel && Meirei_Kane_Get() <= d.keikaku.armaments_budget;
}

void Kyojou_Jikkou(int16_t general, int16_t castle) {
    // The work record is filled before the command runs, so the execution finds this general and
    // castle in it.
    Sikou_KyojouTaisyou_Set(general, castle);
    Sikou_Jinji_Jikkou(JINJI_KYOJOU);
}

}  // namespace

void Sikou_Kyojou_Kettei(int8_t house) {
    // Unlike the second decision, this one also needs a target castle, because both the general
    // and his castle are chosen by their distance to targets.
    if (!Daimyouk_Check(house, "Sikou_Kyojou_Kettei") || !Kyojou_Kanou(house) || !Sikou_Mokuhyou_Ari(house))
        return;
    std::array<int16_t, BUSHO_LIST_MAX> candidates;
    // Prefilled with -1 as the end mark before Jinji_Busyo_Check writes in the generals allowed
    // this command.
    candidates.fill(-1);
    Jinji_Busyo_Check(house, busho_span(candidates), JINJI_KYOJOU);
    const int16_t general = Sikou_KyojouBusyo_Select(house, busho_view(candidates));
    if (general == -1)
        return;
    // A -1 at either step ends the decision with nothing done, so at most one general moves per
    // call.
    const int16_t castle = Sikou_KyojouSiro_Select(house, general);
    if (castle != -1)
        Kyojou_Jikkou(general, castle);
}

void Sikou_Kyojou_Kettei2(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Kyojou_Kettei2") || !Kyojou_Kanou(house))
        return;
    std::array<int16_t, BUSHO_LIST_MAX> candidates;
    candidates.fill(-1);
    Jinji_Busyo_Check(house, busho_span(candidates), JINJI_KYOJOU);
    const int16_t general = Sikou_KyojouBusyo_Select2(house, busho_view(candidates));
    if (general == -1)
        return;
    const int16_t castle = Sikou_KyojouSiro_Select2(house, general);
    if (castle != -1)
        Kyojou_Jikkou(general, castle);
}

int16_t Sikou_KyojouBusyo_Select(int8_t house, busho_view candidates) {
    if (!Daimyouk_Check(house, "Sikou_KyojouBusyo_Select"))
        return -1;
    // Example: a main-force general living 31 from his nearest target, with another castle 25 from
    // a target, passes both checks; if he lives at 30 instead, he fails the far check.
    return Sikou_SaikouBusyo_Select(candidates, [house](int16_t g) {
        return busho_table[g].sikou_busyo_kubun == KUBUN_SYURYOKU &&
               Sikou_KyojouEnkaku_Check(house, g, KYOJOU_HANKEI) &&
               Sikou_KyojouKinrin_Check(house, g, KYOJOU_HANKEI);
    });
}

int16_t Sikou_KyojouBusyo_Select2(int8_t house, busho_view candidates) {
    if (!Daimyouk_Check(house, "Sikou_KyojouBusyo_Select2"))
        return -1;
    return Sikou_SaikouBusyo_Select(candidates, [house](int16_t g) {
        const busho& b = busho_table[g];
        // A general with no valid residence, or one already living in a front province, is never
        // chosen.
        if (b.sikou_busyo_kubun != KUBUN_HISENTOU && b.sikou_busyo_kubun != KUBUN_NIBAN)
            return false;
        if (!Siro_Id_Valid(b.residence) || Zensen(house, siro_table[b.residence].province))
            return false;
        return Sikou_ZensenKuniSiro_Check(house, g);
    });
}

int16_t Sikou_KyojouSiro_Select(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_KyojouSiro_Select") || !Busho_Check(general, "Sikou_KyojouSiro_Select"))
        return -1;
    siro_list own;
    Jibun_Siro(general, own);
    const mokuhyou_list targets = Mokuhyou(house);
    erabi best;
    for (int16_t c : own) {
        if (c == -1)
            break;
        // The castle's nearest target among those at most the radius away.
        bool near = false;
        uint8_t cost = 0;
        for (int16_t t : targets) {
            if (t == -1)
                break;
            const uint8_t k = Siro_RouteSaitan_Get(c, t, house);
            if (k <= KYOJOU_HANKEI && (!near || k < cost)) {
                near = true;
                cost = k;
            }
        }
        // Example: castle 12 lies 25 and 40 from two targets and gets cost 25; castle 15 lies 18
        // from one and gets 18; castle 15 wins as the smaller key.
        if (near)
            best.Tuika(c, cost);
    }
    // For a general picked by Sikou_KyojouBusyo_Select, Kinrin has already found a castle nearer
    // than the radius, so this branch is reached only for another general; -1 is returned and the
    // decision does nothing.
    if (best.castle == -1)
        Debug_Mes_Out("チェックミスです！");
    return best.castle;
}

int16_t Sikou_KyojouSiro_Select2(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_KyojouSiro_Select2") ||
        !Busho_Check(general, "Sikou_KyojouSiro_Select2"))
        return -1;
    siro_list own;
    Jibun_Siro(general, own);
    erabi best;
    for (int16_t c : own) {
        if (c == -1)
            break;
        const int8_t province = siro_table[c].province;
        // Only castles in front provinces are offered, and the rank key makes the castle in the
        // most important front province win.
        if (Zensen(house, province))
            best.Tuika(c, Juuyoudo_Key(house, province));
    }
    if (best.castle == -1)
        Debug_Mes_Out("チェックミスです！");
    return best.castle;
}

bool Sikou_KyojouEnkaku_Check(int8_t house, int16_t general, uint8_t radius) {
    if (!Daimyouk_Check(house, "Sikou_KyojouEnkaku_Check") ||
        !Busho_Check(general, "Sikou_KyojouEnkaku_Check"))
        return false;
    const int16_t residence = busho_table[general].residence;
    // A general without a valid residence is reported as not far, so Sikou_KyojouBusyo_Select
    // never picks him.
    if (!Siro_Id_Valid(residence))
        return false;
    for (int16_t t : Mokuhyou(house)) {
        if (t == -1)
            break;
        // One target within the radius, the bound included, is enough to make him not far; with no
        // target the loop ends at once and he counts as far.
        if (Siro_RouteSaitan_Get(residence, t, house) <= radius)
            return false;
    }
    return true;
}

bool Sikou_KyojouKinrin_Check(int8_t house, int16_t general, uint8_t radius) {
    if (!Daimyouk_Check(house, "Sikou_KyojouKinrin_Check") ||
        !Busho_Check(general, "Sikou_KyojouKinrin_Check"))
        return false;
    siro_list own;
    Jibun_Siro(general, own);
    const mokuhyou_list targets = Mokuhyou(house);
    for (int16_t c : own) {
        if (c == -1)
            break;
        for (int16_t t : targets) {
            if (t == -1)
                break;
            // Strictly below the radius: a castle exactly at the radius does not count here.
            if (Siro_RouteSaitan_Get(c, t, house) < radius)
                return true;
        }
    }
    return false;
}

bool Sikou_ZensenKuniSiro_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_ZensenKuniSiro_Check") ||
        !Busho_Check(general, "Sikou_ZensenKuniSiro_Check"))
        return false;
    siro_list own;
    Jibun_Siro(general, own);
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Siro_KuniList_Make2(siro_view(own), kuni_span(provinces));
    // The province list ends at 255; each listed province is tested against the front mark, and an
    // invalid id gives false.
    for (uint8_t p : provinces) {
        if (p == 255)
            break;
        if (Zensen(house, static_cast<int8_t>(p)))
            return true;
    }
    return false;
}

void Sikou_KyojouTaisyou_Set(int16_t general, int16_t castle) {
    Sikou_JinjiBusyo_Set(general);
    siji_sagyou.castle_list[0] = castle;
    // The end mark after the single castle stops any older entries further down the castle list
    // from being read as more choices.
    siji_sagyou.castle_list[1] = SIRO_NONE;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.castle_count = 1;
}
