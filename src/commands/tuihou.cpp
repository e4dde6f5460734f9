/*
 * Expels a general, either alone or with his whole hereditary vassal group, and works out who
 * leaves with him and what the house loses. Jinji_Tuihou_Exec takes the group path when his group
 * is in the lord state and the single path otherwise. Both paths charge Tuihou_Eikyou_Exec, which
 * sizes the loss by the party that Tuihou_IkkouKazu_Get counts. The single path turns him, or
 * every active member of his inside group, into a ronin placed by a random province draw. The
 * group path marks the group a local clan, clears the party's stations and cuts the house's
 * loyalty. It then sends the group to another house, to independence or to dispersal.
 */
#include "commands/tuihou.h"

#include <algorithm>
#include <array>

#include "commands/naisei_hiyou.h"
#include "commands/tuihou_ikisaki.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/slot_list.h"

namespace {

// Groups met through followers beyond this many are neither added to the list nor counted.
constexpr int kIkkouGroupMax = 10;  // other groups whose members join the party

// The active generals of the group, in id order; none for -1.
int16_t Katudou_List(int16_t group, busho_span list) {
    if (group == BUSHOG_NONE) {
        std::ranges::fill(list, BUSHO_NONE);
        return 0;
    }
    return Busyo_GroupList_Make(group, list);
}

int16_t Katudou_Kazu(int16_t group) {
    int16_t list[BUSHO_LIST_MAX];
    return Katudou_List(group, list);
}

// An invalid id, -1 included, reads as unused, so state tests fail instead of indexing past the
// table.
uint8_t Group_State(int16_t group) {
    return Bushog_Id_Valid(group) ? bushog_table[group].state : uint8_t{BUSHOG_UNUSED};
}

// Both of his follower ties end, his followers going home.
void Yoriki_Owari(int16_t general) {
    // Busyo_Yoriki_Kaihou runs once for each tie he has: once for his own followers and once for
    // the general he is attached to.
    if (busho_table[general].attached[0] != BUSHO_NONE)
        Busyo_Yoriki_Kaihou(general);
    if (busho_table[general].attached_to != BUSHO_NONE)
        Busyo_Yoriki_Kaihou(general);
}

void Tyuusei_Gensan(busho& b, uint8_t loyalty, uint8_t ceiling) {
    Atai_Gensan(&b.loyalty, loyalty);
    Atai_Gensan(&b.loyalty_ceiling, ceiling);
}

// The followers of the general, copied before anything changes them.
std::array<int16_t, BUSHO_ATTACHED_MAX> Yoriki_Copy(int16_t general) {
    // A copy, so the walk is unaffected by any change made to his follower list while it runs.
    std::array<int16_t, BUSHO_ATTACHED_MAX> copy;
    std::ranges::copy(busho_table[general].attached, copy.begin());
    return copy;
}

}  // namespace

bool Jinji_Tuihou_Exec() {
    const int16_t g = Naisei_SentakuBusyo_Get();
    if (g == BUSHO_NONE) {
        Debug_Trace_Out("Jinji_Tuihou_Exec", siji_sagyou.chosen_row, siji_sagyou.busyo_kazu);
        return false;
    }
    if (Group_State(busho_table[g].group) == BUSHOG_LORD)
        Tuihou_Ichizoku_Exec(g);
    else
        Tuihou_Kojin_Exec(g);
    return true;
}

void Tuihou_Kojin_Exec(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Kojin_Exec"))
        return;
    // The loss is charged first, while he still has his house and group, because Tuihou_Rounin_Set
    // clears both.
    Tuihou_Eikyou_Exec(general, 1);
    const int16_t group = busho_table[general].group;
    // In an inside group, every active member leaves with him and the group itself is freed.
    if (Group_State(group) == BUSHOG_INSIDE) {
        int16_t members[BUSHO_LIST_MAX];
        const int16_t n = Katudou_List(group, members);
        for (int16_t i = 0; i < n; ++i) {
            Tyuusei_Gensan(busho_table[members[i]], 10, 5);
            Tuihou_Rounin_Set(members[i]);
        }
        bushog_table[group].state = BUSHOG_UNUSED;
        bushog_table[group].house = DAIMYOUK_NONE;
        return;
    }
    Tyuusei_Gensan(busho_table[general], 10, 5);
    Tuihou_Rounin_Set(general);
}

void Tuihou_Rounin_Set(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Rounin_Set"))
        return;
    busho& b = busho_table[general];
    // Drawn before his house is cleared, because the draw skips provinces dominated by his current
    // house.
    const uint8_t p = Tuihou_Kuni_Select(general);
    if (p == LIST8_AKI)
        b.dead = 1;
    b.house = DAIMYOUK_NONE;
    b.mibun = MIBUN_RONIN;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
    // Halved as unsigned: 3000 becomes 1500.
    b.stipend = static_cast<int32_t>(static_cast<uint32_t>(b.stipend) / 2);
    b.allegiance_house = DAIMYOUK_NONE;
    b.related_general = SIRO_NONE;  // the appearance castle
    b.stay_province = static_cast<int8_t>(p);
    b.absent = 1;
    Yoriki_Owari(general);
    b.group = BUSHOG_NONE;
    // The soldier limit of the halved stipend, held at the 60,000 the field allows.
    const uint64_t limit = static_cast<uint64_t>(static_cast<uint32_t>(b.stipend)) * 250 / 10000;
    // The limit works out to stipend / 40, so 1500 gives 37.
    b.soldier_limit = static_cast<uint16_t>(std::min<uint64_t>(limit, 60000));
    b.wait_count = static_cast<uint8_t>(std::min(5 + Ransuu(15), 20));
}

// Cells 0 to 30 map to the province of the same number, cell 31 also maps to province 30, and each
// cell from 32 maps to one less: cell 40 is province 39.
uint8_t Tuihou_KuniCell_Get(int cell) {
    if (cell < 0 || cell >= TUIHOU_KUNI_CELLS)
        return LIST8_AKI;
    // Province 30 stands in cells 30 and 31.
    return static_cast<uint8_t>(cell <= 31 ? std::min(cell, 30) : cell - 1);
}

uint8_t Tuihou_Kuni_Select(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Kuni_Select"))
        return LIST8_AKI;
    const int8_t house = busho_table[general].house;
    // At most two draws: a province dominated by his own house is redrawn once, and if the second
    // draw also hits one, no province is returned.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint8_t p = Tuihou_KuniCell_Get(Ransuu(TUIHOU_KUNI_CELLS));
        if (kuni_table[p].dominant_house != house)
            return p;
    }
    return LIST8_AKI;
}

int16_t Tuihou_Ikkou_List(int16_t general, busho_span list) {
    std::ranges::fill(list, BUSHO_NONE);
    if (!Busho_Check(general, "Tuihou_Ikkou_List"))
        return 0;
    const int16_t group = busho_table[general].group;
    // His group's active members come first. With no group that list is empty, so he alone starts
    // it.
    int16_t count = Katudou_List(group, list);
    if (group == BUSHOG_NONE)
        list[count++] = general;
    std::array<int16_t, kIkkouGroupMax> met;
    met.fill(BUSHOG_NONE);
    int met_n = 0;
    for (int16_t f : Yoriki_Copy(general)) {
        if (f == BUSHO_NONE)
            break;
        if (!Busho_Check(f, "Tuihou_Ikkou_List"))
            continue;
        const int16_t fg = busho_table[f].group;
        if (fg == BUSHOG_NONE) {
            List_TuikaUniq(list.data(), f, BUSHO_LIST_MAX);
        } else if (fg == group) {
            continue;
        } else if (Group_State(fg) == BUSHOG_LORD) {
            // A follower from a lord-state group joins alone and is detached from that group right
            // here, so building the list changes the tables.
            List_TuikaUniq(list.data(), f, BUSHO_LIST_MAX);
            Busyo_GroupDattai_Set(f);
        } else if (std::find(met.begin(), met.begin() + met_n, fg) == met.begin() + met_n &&
                   met_n < kIkkouGroupMax) {
            // A follower from any other group brings that group's whole active membership, each
            // group only once, and List_TuikaUniq keeps every general in the list once.
            met[met_n++] = fg;
            int16_t members[BUSHO_LIST_MAX];
            const int16_t n = Katudou_List(fg, members);
            for (int16_t i = 0; i < n; ++i)
                List_TuikaUniq(list.data(), members[i], BUSHO_LIST_MAX);
        }
    }
    return List_Kazu(list.data(), BUSHO_LIST_MAX);
}

int16_t Tuihou_IkkouKazu_Get(int16_t general, uint8_t* followers) {
    *followers = 0;
    if (!Busho_Check(general, "Tuihou_IkkouKazu_Get"))
        return 0;
    const busho& b = busho_table[general];
    if (b.group == BUSHOG_NONE)
        return 1;
    const int16_t n = Katudou_Kazu(b.group);
    // For an inside group, or a general with no followers, the count is just the group's active
    // members.
    if (Group_State(b.group) == BUSHOG_INSIDE || b.attached[0] == BUSHO_NONE)
        return n;
    *followers = 1;
    int16_t size = 0;
    std::array<int16_t, kIkkouGroupMax> met;
    met.fill(BUSHOG_NONE);
    int met_n = 0;
    for (int16_t f : b.attached) {
        if (f == BUSHO_NONE)
            break;
        if (!Busho_Check(f, "Tuihou_IkkouKazu_Get"))
            continue;
        const int16_t fg = busho_table[f].group;
        if (fg == BUSHOG_NONE || (fg != b.group && Group_State(fg) == BUSHOG_LORD)) {
            ++size;
        } else if (fg != b.group && std::find(met.begin(), met.begin() + met_n, fg) == met.begin() + met_n &&
                   met_n < kIkkouGroupMax) {
            met[met_n++] = fg;
            size = static_cast<int16_t>(size + Katudou_Kazu(fg));
        }
    }
    // Example: 4 active members, one follower with no group and two followers from one inside
    // group of 3 give 1 + 3 + 4 = 8.
    return static_cast<int16_t>(size + n);
}

void Busyo_GroupDattai_Set(int16_t general) {
    if (!Busho_Check(general, "Busyo_GroupDattai_Set"))
        return;
    busho& b = busho_table[general];
    if (b.group == BUSHOG_NONE)
        return;
    if (Bushog_Check(b.group, "Busyo_GroupDattai_Set"))
        List_Sakujo16(bushog_table[b.group].members, general, BUSHOG_MEMBER_MAX);
    b.group = BUSHOG_NONE;
    b.allegiance_house = DAIMYOUK_NONE;
    b.allegiance_group = BUSHOG_NONE;
    b.related_general = SIRO_NONE;  // the appearance castle
}

void Tuihou_Ichizoku_Junbi(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Ichizoku_Junbi"))
        return;
    const int16_t group = busho_table[general].group;
    if (!Bushog_Check(group, "Tuihou_Ichizoku_Junbi"))
        return;
    int16_t castles[SIRO_LIST_MAX];
    const int16_t k = Bushog_SiroList_Make(group, castles);
    // The walk is over his followers as they stood before this step; no follower tie ends here (the
    // outcome settles the party's ties).
    const std::array<int16_t, BUSHO_ATTACHED_MAX> followers = Yoriki_Copy(general);
    int16_t party[BUSHO_LIST_MAX];
    const int16_t n = Tuihou_Ikkou_List(general, party);
    // Everyone in the party loses his station. Building the party has also detached any follower
    // who came from a lord-state group.
    for (int16_t i = 0; i < n; ++i) {
        busho_table[party[i]].stationed_castle = SIRO_NONE;
        busho_table[party[i]].stationed = 0;
    }
    const int16_t main_castle = bushog_table[group].main_castle;
    for (int16_t f : followers) {
        if (f == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(f) || Group_State(busho_table[f].group) != BUSHOG_INSIDE)
            continue;
        int16_t band[BUSHO_LIST_MAX];
        const int16_t m = Katudou_List(busho_table[f].group, band);
        for (int16_t i = 0; i < m; ++i) {
            busho& b = busho_table[band[i]];
            // A band member moves to the group's main castle when List_Kensaku returns 0 for his
            // serving castle among the group's k castles.
            if (List_Kensaku(castles, b.serving_castle, k) == 0)
                b.serving_castle = main_castle;
        }
    }
}

void Tuihou_Eikyou_Exec(int16_t general, uint8_t severity) {
    if (!Busho_Check(general, "Tuihou_Eikyou_Exec"))
        return;
    const int8_t house = busho_table[general].house;
    if (!Daimyouk_Check(house, "Tuihou_Eikyou_Exec"))
        return;
    daimyouk& d = daimyouk_table[house];
    uint8_t followers = 0;
    const int16_t k = Tuihou_IkkouKazu_Get(general, &followers);
    const int r = Ransuu(101);
    // A large party costs all the standing there is, not the low byte of its cost.
    const int64_t loss = static_cast<int64_t>(k) * (r + 50) / 100;
    Atai_Gensan(&d.standing, static_cast<uint8_t>(std::clamp<int64_t>(loss, 0, 255)));
    // Each d.naiou entry that holds a general loses severity x 5 turns.
    for (daimyouk_naiou& n : d.naiou) {
        if (n.general != BUSHO_NONE)
            Atai_Gensan(&n.turns, static_cast<uint8_t>(severity * 5));
    }
    // Severity 1 costs the house's lord-state groups 10 loyalty and 5 ceiling, and severity 2
    // costs twice that. The house's outside vassal groups lose slot value1 instead.
    for (bushog& g : bushog_table) {
        if (g.house == house && g.state == BUSHOG_LORD) {
            Atai_Gensan(&g.loyalty, static_cast<uint8_t>(severity * 10));
            Atai_Gensan(&g.loyalty_ceiling, static_cast<uint8_t>(severity * 5));
        } else if (g.house == house && g.state == BUSHOG_TOZAMA) {
            const uint8_t slot = Slot_Kensaku(g.house_slots, house);
            // When TUIHOU_EIKYOU_SLOT_NASI_STOP holds, an own outside vassal group without the
            // house's slot ends the whole walk, leaving later groups unchanged.
            if (slot >= BUSHOG_HOUSE_SLOT_MAX) {
                if (TUIHOU_EIKYOU_SLOT_NASI_STOP)
                    return;
                continue;
            }
            Atai_Gensan(&g.house_slots[slot].value1, static_cast<uint8_t>(severity * 10));
        } else if (g.house != house && (g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU)) {
            // Groups of other houses, and local clans, that hold a slot for this house lose value1
            // and gain value2, each by severity x 10.
            const uint8_t slot = Slot_Kensaku(g.house_slots, house);
            if (slot >= BUSHOG_HOUSE_SLOT_MAX)
                continue;
            Atai_Gensan(&g.house_slots[slot].value1, static_cast<uint8_t>(severity * 10));
            Atai_Kasan(&g.house_slots[slot].value2, static_cast<uint8_t>(severity * 10), KANKEI_VALUE_MAX);
        }
    }
}

void Tuihou_Tyuusei_Gensan(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Tyuusei_Gensan"))
        return;
    Tuihou_Eikyou_Exec(general, 2);
    const int8_t house = busho_table[general].house;
    // Every samurai of the house loses 20 loyalty and 10 ceiling, including the expelled general
    // if he is one.
    for (busho& b : busho_table) {
        if (b.house == house && b.mibun == MIBUN_SAMURAI)
            Tyuusei_Gensan(b, 20, 10);
    }
}

void Tuihou_Ichizoku_Exec(int16_t general) {
    if (!Busho_Check(general, "Tuihou_Ichizoku_Exec"))
        return;
    const int16_t group = busho_table[general].group;
    if (!Bushog_Check(group, "Tuihou_Ichizoku_Exec"))
        return;
    // Set first because, once the group is out of the lord state while still holding the house, it
    // matches none of Tuihou_Eikyou_Exec's branches and is skipped.
    bushog_table[group].state = BUSHOG_GOUZOKU;
    Tuihou_Ichizoku_Junbi(general);
    Tuihou_Tyuusei_Gensan(general);
    const uint8_t t = Tuihou_Ikisaki_Kettei(general);
    // With no destination house, the group goes independent when Tuihou_Dokuritu_Hantei gives 1
    // and is dispersed otherwise.
    if (t == LIST8_AKI) {
        if (Tuihou_Dokuritu_Hantei(general) == 1)
            Tuihou_Dokuritu_Exec(general);
        else
            Tuihou_Kaisan_Exec(general);
    } else {
        Tuihou_Tozama_Exec(general, static_cast<int8_t>(t));
    }
    if (bushog_table[group].state == BUSHOG_UNUSED)
        return;
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Katudou_List(group, members);
    for (int16_t i = 0; i < n; ++i) {
        // Every other active member with followers has those ties released; the expelled general's
        // own ties are left as they are.
        if (members[i] != general && busho_table[members[i]].attached[0] != BUSHO_NONE)
            Busyo_Yoriki_Kaihou(members[i]);
    }
    BusyoHaichi_Syuusei();
}
