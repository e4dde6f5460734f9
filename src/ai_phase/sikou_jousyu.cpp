// Castle lords a computer house appoints: the reward pass's castle link, the three placement
// decisions, their choices of general and castle, and the searches for head-held castles near the
// house's targets.
#include "ai_phase/sikou_jousyu.h"

#include <algorithm>
#include <array>
#include <memory>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_list.h"
#include "ai_phase/sikou_onsyou.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/siro_route.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"

namespace {

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;
using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;

// The radii the searches widen through, and the reach of a castle given near a lord's castles.
constexpr uint8_t HANKEI[] = {10, 20, 30};
constexpr uint8_t JOUSYU_KINRIN = 30;

// The roles of the planning (busho +159).
constexpr int8_t KUBUN_HISENTOU = 0;
constexpr int8_t KUBUN_SYURYOKU = 1;
constexpr int8_t KUBUN_NIBAN = 2;
constexpr int8_t KUBUN_HEIBUSOKU = 3;
constexpr int8_t KUBUN_YORIKI = 4;

constexpr uint8_t KOUDOU_JINJI = 3;  // the acted mark of a computer house's personnel command

// The castles of the house open to a new lord; their number.
int Jousyunasi(int8_t house, siro_list& list) {
    list.fill(-1);
    return Jinji_JousyuNasiSiro_List(house, siro_span(list));
}

// A member of a group serving inside the house (state 1) who is not its leader.
bool Naibu_Kumi_Member(int16_t general) {
    const int16_t group = busho_table[general].group;
    return Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_INSIDE &&
           bushog_table[group].leader != general;
}

// A general without a group can found one only while a group record is free.
bool Group_Ari(int16_t general) {
    return busho_table[general].group != BUSHOG_NONE || Bushog_Aki_Find() != BUSHOG_NONE;
}

// Whether the general may take one of the lordless castles: his rank leaves room for another
// castle, one of them reaches his stipend, and the head keeps enough castles of his own.
bool Jousyu_Sikaku(int8_t house, int16_t general) {
    if (Jinji_JousyuSikaku_Check(general) == 0)
        return false;
    siro_list castles;
    Jousyunasi(house, castles);
    Sikou_JousyuSiro_Filter(general, siro_span(castles));
    return castles[0] != -1 && Sikou_TyokkatuSiro_Check(house);
}

// The personnel command's cost against the shares as they stand.
bool Hiyou_Ari(int8_t house, int command) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    Jinji_Cost_Set(command);
    return Meirei_Cp_Get() <= k.cp_personnel && Meirei_Kane_Get() <= k.armaments_budget;
}

// Of the house's generals that pass the test, the one of greatest worth (lowest id among equals).
template <typename Test>
int16_t Saikou_Busyo(int8_t house, Test test) {
    busho_list list;
    list.fill(-1);
    Daimyouk_BusyoList_Make2(house, busho_span(list));
    const int16_t head = daimyouk_table[house].head;
    int16_t best = -1;
    int best_worth = 0;
    for (int16_t g : list) {
        if (g == -1)
            break;
        if (g == head || !test(busho_table[g], g))
            continue;
        const int worth = Sikou_Busyo_Hyouka(g);
        if (best == -1 || worth > best_worth || (worth == best_worth && g < best)) {
            best = g;
            best_worth = worth;
        }
    }
    return best;
}

// The route costs a castle choice reads, measured once: from each target (slot order) to every
// head-held castle, and to the nearest castle of the general (no general: none). The costs do not
// depend on the radius, so one table serves every radius the choice widens through.
struct kinrin_hyou {
    int kazu = 0;  // targets
    int16_t target[KEIKAKU_TARGET_SLOT_MAX];
    uint8_t own[KEIKAKU_TARGET_SLOT_MAX];  // the general's nearest castle
    int siro_kazu = 0;                     // head-held castles
    int16_t castle[SIRO_LIST_MAX];
    uint8_t cost[KEIKAKU_TARGET_SLOT_MAX][SIRO_LIST_MAX];

    kinrin_hyou(int8_t house, int16_t general) {
        std::array<int16_t, KEIKAKU_TARGET_SLOT_MAX> targets;
        Sikou_MokuhyouSiro_List(house, mokuhyou_span(targets));
        siro_list held;
        held.fill(-1);
        Daimyouk_TyokkatuSiroList_Make(house, siro_span(held), 3);
        for (int16_t c : held) {
            if (c == -1)
                break;
            castle[siro_kazu++] = c;
        }
        siro_list lord;
        lord.fill(-1);
        if (general != -1)
            Busyo_JousyuSiroList_Make(general, siro_span(lord));
        for (int16_t t : targets) {
            if (t == -1)
                break;
            target[kazu] = t;
            own[kazu] = ROUTE_NASI;
            for (int16_t c : lord) {
                if (c == -1)
                    break;
                own[kazu] = std::min(own[kazu], Siro_RouteSaitan_Get(t, c, house));
            }
            for (int i = 0; i < siro_kazu; ++i)
                cost[kazu][i] = Siro_RouteSaitan_Get(t, castle[i], house);
            ++kazu;
        }
    }

    // For each target that the general's castles reach below the radius (every target when there
    // is no general), the head-held castle nearest it below the cut (the smaller value, then the
    // lower id, among equals); a later target's castle replaces an earlier one's.
    int16_t Search(bool by_lord, uint8_t radius, uint8_t cut) const {
        int16_t found = -1;
        for (int k = 0; k < kazu; ++k) {
            if (by_lord && own[k] >= radius)
                continue;
            int16_t best = -1;
            uint8_t best_cost = 0;
            int32_t best_value = 0;
            for (int i = 0; i < siro_kazu; ++i) {
                const uint8_t d = cost[k][i];
                if (d >= cut)
                    continue;
                const int16_t c = castle[i];
                const int32_t value = Siro_Kati_Get(c);
                if (best == -1 || d < best_cost || (d == best_cost && value < best_value) ||
                    (d == best_cost && value == best_value && c < best)) {
                    best = c;
                    best_cost = d;
                    best_value = value;
                }
            }
            if (best != -1)
                found = best;
        }
        return found;
    }
};

// The first castle the search finds as its radius widens.
int16_t Hirogeru(const kinrin_hyou& hyou, bool by_lord) {
    for (uint8_t r : HANKEI) {
        const int16_t c = hyou.Search(by_lord, r, by_lord ? JOUSYU_KINRIN : r);
        if (c != -1)
            return c;
    }
    return -1;
}

void Kubun_Syuryoku(int16_t general, bool from_yoriki) {
    int8_t& role = busho_table[general].sikou_busyo_kubun;
    if (role == KUBUN_HEIBUSOKU || (from_yoriki && role == KUBUN_YORIKI))
        role = KUBUN_SYURYOKU;
}

}  // namespace

int Sikou_Jousyu_Kettei(int8_t house, int16_t general, uint8_t& budget) {
    if (!Daimyouk_Check(house, "Sikou_Jousyu_Kettei") || !Busho_Check(general, "Sikou_Jousyu_Kettei"))
        return ONSYOU_GAITOUGAI;
    if (Naibu_Kumi_Member(general))
        return ONSYOU_GAITOUGAI;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    Jinji_Cost_Set(JINJI_JOUSYU);
    if (budget < Meirei_Cp_Get() || k.armaments_budget < Meirei_Kane_Get())
        return ONSYOU_SHIPPAI;
    siro_list lordless;
    if (!Sikou_Mokuhyou_Ari(house) || Jousyunasi(house, lordless) == 0)
        return ONSYOU_GAITOUGAI;
    if (busho_table[general].mibun == MIBUN_SAMURAI && !Group_Ari(general))
        return ONSYOU_GAITOUGAI;
    if (!Jousyu_Sikaku(house, general))
        return ONSYOU_GAITOUGAI;
    const int16_t castle = Sikou_JousyuSiro_Select(house, general);
    if (castle == -1)
        return ONSYOU_GAITOUGAI;
    Sikou_JousyuTaisyou_Set(general, castle);
    // An appointment the executor refuses is no reward: nothing is paid or marked and the chain
    // goes on, as the player's command charges nothing for a command that did nothing.
    if (!sikou_calls.jinji_jousyu())
        return ONSYOU_GAITOUGAI;
    busho_table[general].acted = KOUDOU_JINJI;
    Kubun_Syuryoku(general, false);
    Jinji_Cost_Set(JINJI_JOUSYU);
    const uint8_t cp = Meirei_Cp_Get();
    budget = static_cast<uint8_t>(budget > cp ? budget - cp : 0);
    Meirei_Hiyou_CpuSiharai(house, BUMON_JINJI, true, true);
    return ONSYOU_SEIKOU;
}

void Sikou_SinJousyu_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SinJousyu_Kettei") || !Hiyou_Ari(house, JINJI_JOUSYU))
        return;
    Sikou_SinJousyu_Ninmei(house);
}

void Sikou_SinJousyu_Ninmei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SinJousyu_Ninmei"))
        return;
    siro_list lordless;
    if (!Sikou_Mokuhyou_Ari(house) || Jousyunasi(house, lordless) == 0)
        return;
    const int16_t general = Sikou_SinJousyu_Select(house);
    if (general == -1 || !Group_Ari(general) || !Jousyu_Sikaku(house, general))
        return;
    const int16_t castle = Sikou_SinJousyuSiro_Select(house);
    if (castle == -1)
        return;
    Sikou_JousyuTaisyou_Set(general, castle);
    // A refused appointment leaves him where he was: still attached, his role unchanged.
    if (!Sikou_Jinji_Jikkou(JINJI_JOUSYU))
        return;
    Sikou_Yoriki_Kaijo(general);
    Kubun_Syuryoku(general, true);
}

void Sikou_ZouJousyu_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_ZouJousyu_Kettei") || !Hiyou_Ari(house, JINJI_JOUSYU))
        return;
    Sikou_ZouJousyu_Ninmei(house);
}

void Sikou_ZouJousyu_Ninmei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_ZouJousyu_Ninmei"))
        return;
    siro_list lordless;
    if (!Sikou_Mokuhyou_Ari(house) || Jousyunasi(house, lordless) == 0)
        return;
    const int16_t general = Sikou_ZouJousyu_Select(house);
    if (general == -1 || !Group_Ari(general) || !Jousyu_Sikaku(house, general))
        return;
    const int16_t castle = Sikou_ZouJousyuSiro_Select(house, general);
    if (castle == -1)
        return;
    Sikou_JousyuTaisyou_Set(general, castle);
    if (Sikou_Jinji_Jikkou(JINJI_JOUSYU))
        Kubun_Syuryoku(general, false);
}

void Sikou_YotugiJousyu_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_YotugiJousyu_Kettei") || !Hiyou_Ari(house, JINJI_JOUSYU))
        return;
    siro_list lordless;
    const int n = Jousyunasi(house, lordless);
    if (n == 0)
        return;
    const int16_t general = Sikou_YotugiJousyu_Select(house);
    if (general == -1)
        return;
    const int16_t castle = SiroList_KatiMax_Get(siro_span(lordless), static_cast<int16_t>(n));
    if (castle == -1)
        return;
    Sikou_JousyuTaisyou_Set(general, castle);
    if (Sikou_Jinji_Jikkou(JINJI_JOUSYU))
        Kubun_Syuryoku(general, false);
}

int16_t Sikou_SinJousyu_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SinJousyu_Select"))
        return -1;
    return Saikou_Busyo(house, [](const busho& b, int16_t g) {
        return b.mibun == MIBUN_SAMURAI && b.sikou_busyo_kubun != KUBUN_HISENTOU &&
               b.sikou_busyo_kubun != KUBUN_NIBAN && !Naibu_Kumi_Member(g);
    });
}

int16_t Sikou_ZouJousyu_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_ZouJousyu_Select"))
        return -1;
    return Saikou_Busyo(house, [](const busho& b, int16_t g) {
        if (b.sikou_busyo_kubun != KUBUN_SYURYOKU && b.sikou_busyo_kubun != KUBUN_HEIBUSOKU)
            return false;
        const uint16_t castles = Siro_Kazu_Calc(4, g);
        return castles == 1 || castles == 2;
    });
}

int16_t Sikou_YotugiJousyu_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_YotugiJousyu_Select"))
        return -1;
    int16_t best = -1;
    int best_worth = 0;
    for (int16_t g : daimyouk_table[house].heirs) {
        if (g == -1)
            break;
        if (!Busho_Id_Valid(g) || !Busyo_IsKatudou(g))
            continue;
        const busho& b = busho_table[g];
        if (b.mibun != MIBUN_YOTUGI || b.residence != SIRO_NONE)
            continue;
        const int worth = Sikou_Busyo_Hyouka(g);
        if (best == -1 || worth > best_worth || (worth == best_worth && g < best)) {
            best = g;
            best_worth = worth;
        }
    }
    return best;
}

int16_t Sikou_JousyuSiro_Select(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_JousyuSiro_Select") || !Busho_Check(general, "Sikou_JousyuSiro_Select"))
        return -1;
    const bool lord = Siro_Kazu_Calc(4, general) != 0;
    const auto hyou = std::make_unique<kinrin_hyou>(house, lord ? general : int16_t{-1});
    int16_t castle = -1;
    if (lord)
        castle = Hirogeru(*hyou, true);
    if (castle == -1)
        castle = Hirogeru(*hyou, false);
    return castle;
}

int16_t Sikou_SinJousyuSiro_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SinJousyuSiro_Select"))
        return -1;
    return Hirogeru(*std::make_unique<kinrin_hyou>(house, int16_t{-1}), false);
}

int16_t Sikou_ZouJousyuSiro_Select(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Sikou_ZouJousyuSiro_Select") ||
        !Busho_Check(general, "Sikou_ZouJousyuSiro_Select"))
        return -1;
    return Hirogeru(*std::make_unique<kinrin_hyou>(house, general), true);
}

int16_t Sikou_JousyuSiro_Search(int8_t house, int16_t general, uint8_t radius) {
    if (!Daimyouk_Check(house, "Sikou_JousyuSiro_Search") || !Busho_Check(general, "Sikou_JousyuSiro_Search"))
        return -1;
    return std::make_unique<kinrin_hyou>(house, general)->Search(true, radius, JOUSYU_KINRIN);
}

int16_t Sikou_JousyuSiro_Search2(int8_t house, uint8_t radius) {
    if (!Daimyouk_Check(house, "Sikou_JousyuSiro_Search2"))
        return -1;
    return std::make_unique<kinrin_hyou>(house, int16_t{-1})->Search(false, radius, radius);
}

void Sikou_JousyuSiro_Filter(int16_t general, siro_span castles) {
    if (!Busho_Check(general, "Sikou_JousyuSiro_Filter"))
        return;
    const auto stipend = static_cast<uint32_t>(busho_table[general].stipend);
    int n = 0;
    for (int16_t c : castles) {
        if (c == -1)
            break;
        if (Siro_Id_Valid(c) && static_cast<uint32_t>(siro_table[c].kokudaka) >= stipend)
            castles[n++] = c;
    }
    std::fill(castles.begin() + n, castles.end(), SIRO_NONE);
}

bool Sikou_TyokkatuSiro_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_TyokkatuSiro_Check"))
        return false;
    const int owned = Siro_Kazu_Calc(0, house);
    const int direct = Daimyouk_TyokkatuSiro_Count(house, 0);
    const int floor = owned < 10 ? 2 : owned / 10 + 1;
    return direct > floor;
}

bool Sikou_MokuhyouKinrin_Check(int8_t house, siro_view castles, int16_t castle, uint8_t radius) {
    for (int16_t c : castles) {
        if (c == -1)
            break;
        if (Siro_RouteSaitan_Get(castle, c, house) < radius)
            return true;
    }
    return false;
}

void Sikou_SiroKyori_Filter(int8_t house, siro_span castles, int16_t castle, uint8_t radius) {
    int n = 0;
    for (int16_t c : castles) {
        if (c == -1)
            break;
        if (Siro_RouteSaitan_Get(castle, c, house) < radius)
            castles[n++] = c;
    }
    std::fill(castles.begin() + n, castles.end(), SIRO_NONE);
}

void Sikou_JousyuTaisyou_Set(int16_t general, int16_t castle) {
    Sikou_JinjiBusyo_Set(general);
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_list2[1] = SIRO_NONE;
    siji_sagyou.chosen_castle2 = 0;
    siji_sagyou.castle_count2 = 1;
}

void Sikou_Yoriki_Kaijo(int16_t general) {
    if (!Busho_Check(general, "Sikou_Yoriki_Kaijo"))
        return;
    const int16_t master = busho_table[general].attached_to;
    if (!Busho_Id_Valid(master))
        return;
    int16_t* slots = busho_table[master].attached;
    int n = 0;
    for (int i = 0; i < BUSHO_ATTACHED_MAX; ++i) {
        if (slots[i] != general)
            slots[n++] = slots[i];
    }
    std::fill(slots + n, slots + BUSHO_ATTACHED_MAX, BUSHO_NONE);
    busho_table[general].attached_to = BUSHO_NONE;
}
