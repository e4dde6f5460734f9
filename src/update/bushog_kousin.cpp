/*
 * Runs the group part of the update phase as four sub-steps in order: removing the groups
 * BushoG_Mujin_Check marks, the succession events, the discontent events, then the outside and
 * stipend relations. Each event step builds its list of group ids when Kousin_Jiken_Junbi returns
 * true, copies it into the shared bushog_jiken record, and shows one message per group through
 * Kousin_Jiken_Show at the province of its main castle. The discontent list also moves each lord
 * group's loyalty one step toward its ceiling, and moves the ceiling by comparing the members'
 * stipends with marks derived from their experience and their house's wealth.
 */
#include "update/bushog_kousin.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kousin_step_joutai.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/bushog_kanri.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "platform/random.h"
#include "update/kousin_mes.h"
#include "update/kousin_steps.h"
#include "update_rules/bushog_slot.h"
#include "update_rules/bushog_tousyu.h"

namespace {

// The previous head's name buffer, passed to BushoG_Tousyu_Kettei for every group the succession
// list tests.
char (&mae_tousyu)[NAME_BUF_LEN] = bushog_mae_tousyu;

// What a member's experience asks of the stipends, with the house's wealth: the low mark and the
// high mark of one member.
constexpr uint64_t kHikuiMin = 1'000;
// Each active member adds at least these marks, so even a member with no experience asks 1000 and
// 2000 of the stipends.
constexpr uint64_t kTakaiMin = 2'000;
// A single member's mark is capped here, so the sums grow at most one million per member.
constexpr uint64_t kMarkMax = 1'000'000;
// Below 90 a clan's loyalty always worries; from 100 up never.
constexpr int kFumanKijun = 900;

// The province of the group's main castle, -1 none.
int Bushog_Honjou_Kuni(int16_t group) {
    if (!Bushog_Id_Valid(group))
        return -1;
    // Either id failing its check gives -1 instead of reading the tables.
    const int16_t castle = bushog_table[group].main_castle;
    return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : -1;
}

void Jiken_List_Set(bushog_span list) {
    // The count is reset first, so a rebuilt list replaces the previous one instead of adding to
    // it.
    bushog_jiken.count = 0;
    for (int16_t g : list) {
        // The list is filled with LIST_AKI beforehand, so the first empty entry ends the used
        // part.
        if (g == LIST_AKI)
            break;
        Kousin_Jiken_Tuika(bushog_jiken, g);
    }
}

uint8_t Step_Mujin() {
    BushoG_MujinSakujo_Run();
    // These sub-steps finish within a single call, which the return value of 1 reports.
    return 1;
}

uint8_t Step_Gaibu() {
    BushoG_GaibuKankei_Kousin();
    BushoG_KyuusiKankei_Kasan();
    return 1;
}

}  // namespace

void BushoG_MujinSakujo_Run() {
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        if (BushoG_Mujin_Check(g) == 1)
            BushoG_Sakujo_Exec(g);
    }
}

int16_t BushoG_Tousyu_List(bushog_span list) {
    // Unused entries stay LIST_AKI so Jiken_List_Set can find where the list ends.
    std::fill(list.begin(), list.end(), LIST_AKI);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        if (bushog_table[g].free == 1)
            continue;
        if (BushoG_Tousyu_Kettei(g, mae_tousyu) == 1)
            list[n++] = g;
    }
    return n;
}

uint8_t Kousin_BushoG_Tousyu_Run() {
    if (Kousin_Jiken_Junbi()) {
        std::array<int16_t, BUSHOG_LIST_MAX> list;
        BushoG_Tousyu_List(list);
        Jiken_List_Set(list);
    }
    kousin_show s;
    // The discontent step sets neither a picture nor a jingle.
    s.picture = BUSHOG_KATOKU_GAZOU;
    s.jingle = BUSHOG_KATOKU_ONGAKU;
    s.province = [](int index) { return Bushog_Honjou_Kuni(bushog_jiken.list[index]); };
    s.message = [](int index, uint8_t, uint8_t first) {
        return BushoG_Mes_Disp(BUSHOG_MES_KATOKU, static_cast<int8_t>(first), bushog_jiken.list[index]);
    };
    return Kousin_Jiken_Show(bushog_jiken, s);
}

void BushoG_Tyuusei_Suii(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Tyuusei_Suii"))
        return;
    bushog& g = bushog_table[group];
    // The loyalty moves one point toward the ceiling each turn and stays put once it reaches it.
    if (g.loyalty > g.loyalty_ceiling)
        Atai_Gensan(&g.loyalty, 1);
    else if (g.loyalty < g.loyalty_ceiling)
        Atai_Kasan(&g.loyalty, 1, UINT8_MAX);
}

uint8_t BushoG_Fuman_Check(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Fuman_Check"))
        return 0;
    bushog& g = bushog_table[group];
    // The marks are worked out in 64 bits: experience squared times the house's wealth soon passes
    // 32 bits, and a wrapped mark would move the loyalty target at random.
    int64_t stipends = 0;
    uint64_t low = 0;
    uint64_t high = 0;
    int8_t house = DAIMYOUK_NONE;
    bool any = false;
    for (int16_t m = 0; m < BUSHO_MAX; ++m) {
        const busho& b = busho_table[m];
        if (b.group != group || Busyo_IsKatudou(m) != 1)
            continue;
        if (!any)
            house = b.house;
        // The house of the first active member is the one used for the player test below.
        any = true;
        const uint64_t wealth =
            Daimyouk_Id_Valid(b.house) ? Siro_Atai84Goukei_Calc(SYUUKEI_HITOZAMA, b.house) / 10'000 : 0;
        // Worked example: experience 50 and wealth 4 give 50 * 50 * 4 = 10000, so this member's
        // low mark is max(0, 1000) = 1000 and the high mark max(1, 2000) = 2000.
        const uint64_t asked = uint64_t{b.experience} * b.experience * wealth;
        low += std::clamp(asked / 20'000, kHikuiMin, kMarkMax);
        high += std::clamp(asked / 10'000, kTakaiMin, kMarkMax);
        stipends += b.stipend;
    }
    // Stipends below the low sum lower the ceiling, at or above the high sum raise it, and between
    // the two leave it unchanged.
    if (stipends < 0 || static_cast<uint64_t>(stipends) < low)
        Atai_Gensan(&g.loyalty_ceiling, 1);
    else if (static_cast<uint64_t>(stipends) >= high)
        Atai_Kasan(&g.loyalty_ceiling, 1, UINT8_MAX);
    // A group with no active member, or one outside the player's house, never reports discontent,
    // though its ceiling was still adjusted.
    if (!any || house != sys_joutai.player_house)
        return 0;
    // With loyalty 95, 950 < 900 + r holds for r from 51 to 100, which is 50 of the 101 values.
    return 10 * g.loyalty < kFumanKijun + plat::rand_next() % 101 ? 1 : 0;
}

int16_t BushoG_Fuman_List(bushog_span list) {
    std::fill(list.begin(), list.end(), LIST_AKI);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& group = bushog_table[g];
        if (group.free == 1 || group.state != BUSHOG_LORD)
            continue;
        // The loyalty steps before the check, so a ceiling changed by the check only takes effect
        // on the next turn.
        BushoG_Tyuusei_Suii(g);
        if (BushoG_Fuman_Check(g) == 1)
            list[n++] = g;
    }
    return n;
}

uint8_t Kousin_BushoG_Fuman_Run() {
    if (Kousin_Jiken_Junbi()) {
        std::array<int16_t, BUSHOG_LIST_MAX> list;
        BushoG_Fuman_List(list);
        Jiken_List_Set(list);
    }
    kousin_show s;
    s.province = [](int index) { return Bushog_Honjou_Kuni(bushog_jiken.list[index]); };
    s.message = [](int index, uint8_t, uint8_t first) {
        return BushoG_Mes_Disp(BUSHOG_MES_FUMAN, static_cast<int8_t>(first), bushog_jiken.list[index]);
    };
    return Kousin_Jiken_Show(bushog_jiken, s);
}

uint8_t BushoG_Mes_Disp(int8_t type, int8_t first, int16_t group) {
    if (!Bushog_Id_Valid(group))
        return Kousin_Mes_Fusei();
    const bushog& g = bushog_table[group];
    if (!Busho_Id_Valid(g.leader))
        return Kousin_Mes_Fusei();
    const kousin_mes_namae leader = Kousin_Mes_Namae(NAMAE_BUSHO, g.leader);
    if (type == BUSHOG_MES_FUMAN) {
        Kousin_Mes_Format("%sの一族が、不満を持っている様子です　忠誠心を上げるほうがよろしいかと思います",
                          leader.text);
    } else {
        const kousin_mes_namae name = Kousin_Mes_Namae(NAMAE_BUSHOG, group);
        // A lord group's succession message uses the clan wording; every other state uses the
        // house wording.
        if (g.state == BUSHOG_LORD)
            Kousin_Mes_Format("%s一族は、%sが家督を継ぎました", name.text, leader.text);
        else
            Kousin_Mes_Format("%s家は、%sが家督を継ぎました", name.text, leader.text);
    }
    return Kousin_Mes_Disp(bushog_jiken.timer, static_cast<uint8_t>(first), Kousin_Mes_Jikan());
}

uint8_t Kousin_BushoG_Main() {
    // Kousin_Jiken_Main runs these sub-steps in this order.
    static constexpr kousin_sub_step kSubSteps[] = {Step_Mujin, Kousin_BushoG_Tousyu_Run,
                                                    Kousin_BushoG_Fuman_Run, Step_Gaibu};
    return Kousin_Jiken_Main(bushog_jiken, kSubSteps);
}
