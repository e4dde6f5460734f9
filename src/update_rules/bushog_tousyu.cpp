/*
 * Picks a general group's head and hands castles and captains to him. BushoG_Tousyu_Kettei takes
 * the first qualifying member. Failing that, it sorts the qualifying generals tied to the group
 * from outside the member list with Busyo_Nouryoku_Sort and takes the first. When the head changes
 * in a lord, outside-vassal or local-clan group, it calls BushoG_Tousyu_Hikitugi and then
 * BushoG_Yoriki_Haitou. Hikitugi branches on whether a living former head remains and on how many
 * castles he holds, and every branch past its checks ends with Busyo_Heisuu_Kousin.
 */
#include "update_rules/bushog_tousyu.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "update_rules/busyo_heisuu.h"

namespace {

constexpr int32_t kSagariHouroku = 1000;  // the stipend of a former head left without a castle

// A member who may head the group: for a sleeping or fallen group (states 0 and 5) one alive who
// has appeared, for any other one in play.
bool Qualifies(const bushog& g, int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    if (g.state == BUSHOG_UNUSED || g.state == BUSHOG_HOUSE)
        return b.dead == 0 && b.appeared != 0;
    return Busyo_IsKatudou(general) != 0;
}

void Houroku_Set(int16_t general) {
    busho_table[general].stipend =
        static_cast<int32_t>(Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG_JOUSYU, general));
}

// The castle's lord and, where the group writes holder codes, its holder code.
void Jousyu_Set(int16_t castle, int16_t lord, bool codes) {
    if (!Siro_Set_Check(castle, "BushoG_Tousyu_Hikitugi"))
        return;
    siro_table[castle].lord = lord;
    if (codes)
        siro_table[castle].holder_code = busho_table[lord].mibun;
}

}  // namespace

uint8_t BushoG_Tousyu_Kettei(int16_t group, char* name) {
    if (!Bushog_Check(group, "BushoG_Tousyu_Kettei"))
        return 0;
    bushog& g = bushog_table[group];
    int16_t head = BUSHO_NONE;
    // Members are read up to the first BUSHO_NONE, so member order decides the head.
    for (int16_t m : g.members) {
        if (m == BUSHO_NONE)
            break;
        if (Qualifies(g, m)) {
            head = m;
            break;
        }
    }
    if (head == BUSHO_NONE) {
        // Fallback: qualifying generals whose group or allegiance group is this one but who are
        // not on the member list.
        int16_t others[BUSHO_MAX];
        std::fill(std::begin(others), std::end(others), BUSHO_NONE);
        int count = 0;
        for (int16_t x = 0; x < BUSHO_MAX; ++x) {
            const busho& b = busho_table[x];
            if ((b.group == group || b.allegiance_group == group) && Qualifies(g, x) &&
                std::find(std::begin(g.members), std::end(g.members), x) == std::end(g.members))
                others[count++] = x;
        }
        // When no one qualifies, the group is left headless and 0 is returned, whatever its state.
        if (count == 0) {
            g.leader = BUSHO_NONE;
            return 0;
        }
        if (count > 1)
            Busyo_Nouryoku_Sort(others, 1);
        head = others[0];
    }
    const int16_t former = g.leader;
    if (head == former)
        return 0;
    // name gets the former head's full name only when that id passes Busho_Set_Check; an unchanged
    // head never reaches here.
    if (name != nullptr && Busho_Set_Check(former, "BushoG_Tousyu_Kettei"))
        Busyo_FullName_Make(name, former);
    g.leader = head;
    if (g.state == BUSHOG_LORD || g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU) {
        BushoG_Tousyu_Hikitugi(former, head, group);
        BushoG_Yoriki_Haitou(group);
    }
    // A local clan's new head still takes over castles and captains, yet 0 is returned.
    return g.state == BUSHOG_LORD || g.state == BUSHOG_TOZAMA ? 1 : 0;
}

void BushoG_Tousyu_Hikitugi(int16_t former, int16_t successor, int16_t group) {
    if (!Bushog_Check(group, "BushoG_Tousyu_Hikitugi") || !Busho_Check(successor, "BushoG_Tousyu_Hikitugi"))
        return;
    const bushog& g = bushog_table[group];
    const int8_t house = Daimyouk_Id_Valid(g.house) ? g.house : DAIMYOUK_NONE;
    const int16_t head = house != DAIMYOUK_NONE ? daimyouk_table[house].head : BUSHO_NONE;
    const int16_t m = g.main_castle;
    // Holder codes are written only for a group with a house that is not an outside vassal.
    const bool codes = house != DAIMYOUK_NONE && g.state != BUSHOG_TOZAMA;
    busho& n = busho_table[successor];
    // No former head is taken as a dead one; no record is read for him.
    const bool o_valid = Busho_Set_Check(former, "BushoG_Tousyu_Hikitugi");
    const bool o_dead = !o_valid || busho_table[former].dead != 0;
    auto seat_n = [&] {
        n.residence = m;
        n.serving_castle = SIRO_NONE;
    };
    // Unless the successor heads the house, he moves to the main castle and serves at none. With
    // no house he always moves and becomes SYUKUSYOU, while within a house only a samurai is
    // raised to it.
    if (o_dead) {
        if (n.mibun == MIBUN_SAMURAI)
            Busyo_Yoriki_Kaijo2(successor);
        if (house != DAIMYOUK_NONE) {
            if (successor != head) {
                seat_n();
                if (n.mibun == MIBUN_SAMURAI)
                    n.mibun = MIBUN_SYUKUSYOU;
            }
        } else {
            seat_n();
            n.mibun = MIBUN_SYUKUSYOU;
        }
        // With no former head, the group's castles left without a lord go to the new head.
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            // A valid but dead former head's castles go to the successor; with no valid former id,
            // the group's castles whose lord is BUSHO_NONE go to him instead.
            if (siro_table[c].group == group && siro_table[c].lord == (o_valid ? former : BUSHO_NONE))
                Jousyu_Set(c, successor, codes);
        }
        Busyo_YorikiZaijou_Set(successor);
        Houroku_Set(successor);
        Busyo_Heisuu_Kousin();
        return;
    }
    busho& o = busho_table[former];
    // The count returned for the former head picks the branch: two or more, exactly one, or none.
    const uint8_t o_castles = Busyo_GroupSiroKazu_Check(former, 0);
    if (o_castles >= 2) {
        if (n.mibun == MIBUN_SAMURAI)
            Busyo_Yoriki_Kaijo2(successor);
        if (Siro_Set_Check(m, "BushoG_Tousyu_Hikitugi"))
            siro_table[m].lord = successor;
        if (house != DAIMYOUK_NONE) {
            if (n.mibun == MIBUN_SAMURAI)
                n.mibun = MIBUN_SYUKUSYOU;
            if (successor != head)
                seat_n();
            if (codes && Siro_Set_Check(m, "BushoG_Tousyu_Hikitugi"))
                siro_table[m].holder_code = n.mibun;
        } else {
            seat_n();
            n.mibun = MIBUN_SYUKUSYOU;
        }
        // Unless the former head heads the house, he moves to the first of his remaining castles
        // after the kokudaka sort. The main castle is already out of that list, since its lord was
        // changed first.
        if (house == DAIMYOUK_NONE || former != head) {
            int16_t left[SIRO_MAX];
            std::fill(std::begin(left), std::end(left), SIRO_NONE);
            int count = 0;
            for (int16_t c = 0; c < SIRO_MAX; ++c) {
                if (siro_table[c].group == group && siro_table[c].lord == former)
                    left[count++] = c;
            }
            if (count > 1)
                Siro_KokudakaJoukaku_Sort(left);
            o.residence = left[0];
        }
        Houroku_Set(former);
        Houroku_Set(successor);
        Busyo_YorikiZaijou_Set(successor);
        Busyo_YorikiZaijou_Set(former);
    } else if (o_castles == 1 && Busyo_GroupSiroKazu_Check(successor, 0) >= 1) {
        // They exchange castles.
        const int16_t r = n.residence;
        // r keeps the successor's old residence, read before this overwrite; the main castle and
        // that castle then trade lords, and the head of the house keeps his own residence.
        if (successor != head)
            n.residence = m;
        if (former != head)
            o.residence = r;
        Jousyu_Set(m, successor, codes);
        Jousyu_Set(r, former, codes);
        Houroku_Set(former);
        Houroku_Set(successor);
        Busyo_YorikiZaijou_Set(successor);
        Busyo_YorikiZaijou_Set(former);
    } else if (o_castles == 1) {
        // Here only the former head holds a castle. The successor takes the main castle. A former
        // head who is not the house's head drops to samurai serving at it with no residence and
        // loses his attached captains.
        if (Siro_Set_Check(m, "BushoG_Tousyu_Hikitugi"))
            siro_table[m].lord = successor;
        if (successor != head) {
            n.mibun = MIBUN_SYUKUSYOU;
            seat_n();
            Busyo_Yoriki_Kaijo2(successor);
        }
        if (former != head) {
            o.mibun = MIBUN_SAMURAI;
            o.residence = SIRO_NONE;
            o.serving_castle = m;
            Busyo_Yoriki_Kaihou(former);
        }
        if (codes && Siro_Set_Check(m, "BushoG_Tousyu_Hikitugi"))
            siro_table[m].holder_code = n.mibun;
        Houroku_Set(successor);
        // The fixed stipend applies even when the former head heads the house.
        o.stipend = kSagariHouroku;
    } else {
        // With a count of zero, only a debug message is written before the troop counts are
        // recomputed.
        Debug_Mes_Out("武将グループの本城がありません！");
    }
    Busyo_Heisuu_Kousin();
}

void BushoG_Yoriki_Haitou(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Yoriki_Haitou"))
        return;
    const int16_t leader = bushog_table[group].leader;
    if (!Busho_Set_Check(leader, "BushoG_Yoriki_Haitou"))
        return;
    busho& l = busho_table[leader];
    // The free places are BUSHO_ATTACHED_MAX less those already attached; with none free, the
    // leader's captains stay as they are.
    const int used = Busyo_YorikiKazu_Get(leader);
    const int free = BUSHO_ATTACHED_MAX - used;
    if (free <= 0)
        return;
    int16_t all[BUSHO_MAX];
    const int16_t n = Busyo_GroupList_Make(group, all);
    int16_t captains[BUSHO_MAX];
    std::fill(std::begin(captains), std::end(captains), BUSHO_NONE);
    int count = 0;
    for (int16_t i = 0; i < n; ++i) {
        const busho& b = busho_table[all[i]];
        // Candidates are the group's samurai, other than the leader, who are attached to no one.
        if (all[i] != leader && b.mibun == MIBUN_SAMURAI && b.attached_to == BUSHO_NONE)
            captains[count++] = all[i];
    }
    if (count == 0)
        return;
    // Only with more candidates than places are they sorted; otherwise all of them are taken in
    // group-list order.
    if (count > free)
        Busyo_NouryokuHouroku_Sort(captains, 0);
    for (int i = 0; i < count && i < free; ++i) {
        busho& c = busho_table[captains[i]];
        // Each one serves at the leader's residence and copies his stationing, or has none when he
        // is not stationed.
        c.serving_castle = l.residence;
        if (l.stationed != 0) {
            c.stationed = 1;
            c.stationed_castle = l.stationed_castle;
        } else {
            c.stationed = 0;
            c.stationed_castle = SIRO_NONE;
        }
        c.attached_to = leader;
        List_Tuika16(l.attached, captains[i], BUSHO_ATTACHED_MAX);
    }
}
