// Repair passes 4 to 7: the states of groups against their castles and members, their leaders,
// main castles and houses, and the house of each member against his group's.
#include "data/syuufuku_bushog.h"

#include <array>

#include "data/bushog_kanri.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuufuku_internal.h"

namespace {

constexpr const char* kJoutai = "DataSyuufuku_BushogJoutai_Seiri";

// The holder code of the group's first castle (castle id order); -2 when it rules none.
int Daiiti_Siro_Code(int16_t group) {
    int16_t castles[SIRO_LIST_MAX];
    if (Bushog_SiroList_Make(group, castles) == 0)
        return -2;
    return siro_table[castles[0]].holder_code;
}

// The new state a holder code of the first castle calls for; any other code leaves n.
int Code_Joutai(int code, int n) {
    switch (code) {
        case STANDING_GOUZOKU:
            return BUSHOG_GOUZOKU;
        case STANDING_TOZAMA:
            return BUSHOG_TOZAMA;
        case STANDING_SYUKUSYOU:
            return BUSHOG_LORD;
        default:
            return n;
    }
}

// After a state change: a group left at state 0 gives up castle, house and served relation; a
// group at state 1 has no main castle.
void Joutai_Ato(int16_t group) {
    bushog& g = bushog_table[group];
    if (g.state == BUSHOG_UNUSED)
        Bushog_Siro_Clear(group);
    else if (g.state == BUSHOG_INSIDE)
        g.main_castle = -1;
}

struct joutai_marks {
    bool siro[BUSHOG_MAX];    // rules some castle
    bool member[BUSHOG_MAX];  // the group of some active general
};

// Handles one group by its state; false when the group was left alone.
bool Joutai_Syori(int16_t i, const joutai_marks& m) {
    bushog& g = bushog_table[i];
    const bool siro = m.siro[i];
    const bool member = m.member[i];
    switch (g.state) {
        case BUSHOG_LORD:
        case BUSHOG_TOZAMA:
        case BUSHOG_GOUZOKU: {
            if (siro && member)
                return false;
            const uint8_t n = Bushog_BusyoKazu_Get(i) >= 1 ? 1 : 0;
            // The castles are given back under the old state, which decides where they go.
            if (siro)
                BushoG_SiroKubun_Set(i);
            g.state = n;
            Joutai_Ato(i);
            return true;
        }
        case BUSHOG_INSIDE: {
            if (!siro && member)
                return false;
            int n = 0;
            if (member) {
                n = Bushog_BusyoKazu_Get(i);
                const int code = Daiiti_Siro_Code(i);
                if (code == STANDING_TOUSYU) {
                    // Castles held under the head: a lord's group when the head is one of it.
                    if (Daimyouk_Set_Check(g.house, kJoutai) &&
                        List_Kensaku(g.members, daimyouk_table[g.house].head, BUSHOG_MEMBER_MAX) == 1)
                        n = 2;
                } else {
                    n = Code_Joutai(code, n);
                }
            }
            if (n == 0)
                BushoG_SiroKubun_Set(i);
            g.state = static_cast<uint8_t>(n);
            Joutai_Ato(i);
            return true;
        }
        case BUSHOG_UNUSED:
        case BUSHOG_HOUSE: {
            if (!siro && !member)
                return false;
            int n = Bushog_BusyoKazu_Get(i);
            // A group without a castle has no first castle to read: it keeps its active count.
            if (n != 0)
                n = Code_Joutai(Daiiti_Siro_Code(i), n);
            if (g.state != BUSHOG_HOUSE)
                g.state = static_cast<uint8_t>(n);
            if (n == 0)
                BushoG_SiroKubun_Set(i);
            Joutai_Ato(i);
            return true;
        }
        default:
            return false;
    }
}

// A group of a state above 5 takes a state from its leader's standing; -1 when the standing
// settles none (the group is then left as it is).
int Leader_Joutai(const bushog& g) {
    if (!Busho_Set_Check(g.leader, kJoutai))
        return BUSHOG_UNUSED;
    const busho& l = busho_table[g.leader];
    switch (l.mibun) {
        case MIBUN_SAMURAI:
            return BUSHOG_INSIDE;
        case MIBUN_RONIN:
            return BUSHOG_UNUSED;
        case MIBUN_SYUKUSYOU:
            return Daimyouk_Set_Check(l.house, kJoutai) ? BUSHOG_LORD : BUSHOG_GOUZOKU;
        default:
            return -1;
    }
}

// Whether the group is a lord's group led by the head of its own house.
bool Tousyu_Group(const bushog& g) {
    if (g.state != BUSHOG_LORD || !Busho_Set_Check(g.leader, "Tousyu_Group"))
        return false;
    return busho_table[g.leader].mibun == MIBUN_TOUSYU && Daimyouk_Set_Check(g.house, "Tousyu_Group") &&
           daimyouk_table[g.house].head == g.leader;
}

}  // namespace

void Bushog_Siro_Clear(int16_t group) {
    if (!Bushog_Check(group, "Bushog_Siro_Clear"))
        return;
    bushog_table[group].main_castle = -1;
    bushog_table[group].house = -1;
    BushogSlot_Doumei_Clear(group);
}

namespace {

// Every general id in order.
constexpr std::array<int16_t, BUSHO_MAX> kEveryBusho = [] {
    std::array<int16_t, BUSHO_MAX> ids{};
    for (int g = 0; g < BUSHO_MAX; ++g)
        ids[g] = static_cast<int16_t>(g);
    return ids;
}();

int BushogJoutai_Seiri(std::span<const int16_t> generals) {
    joutai_marks m{};
    for (const siro& s : siro_table) {
        if (Bushog_Set_Check(s.group, kJoutai))
            m.siro[s.group] = true;
    }
    for (const int16_t b : generals) {
        const int16_t group = busho_table[b].group;
        if (Busyo_IsKatudou(b) && Bushog_Set_Check(group, kJoutai))
            m.member[group] = true;
    }
    int changed = 0;
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        if (g.free == 1)
            continue;
        if (g.state > BUSHOG_HOUSE) {
            const int state = Leader_Joutai(g);
            if (state == -1)
                continue;
            g.state = static_cast<uint8_t>(state);
            if (state == BUSHOG_UNUSED)
                Bushog_Siro_Clear(i);
            else if (state == BUSHOG_INSIDE)
                g.main_castle = -1;
            changed = 1;
            // Handled again at once under the state it has now.
            Joutai_Syori(i, m);
            continue;
        }
        if (Joutai_Syori(i, m))
            changed = 1;
    }
    return changed;
}

}  // namespace

int DataSyuufuku_BushogJoutai_Seiri(uint8_t) {
    return BushogJoutai_Seiri(kEveryBusho);
}

int DataSyuufuku_BushogJoutai_Seiri(uint8_t, std::span<const int16_t> generals) {
    return BushogJoutai_Seiri(generals);
}

int16_t Bushog_HonjouKouho_Get(int16_t group) {
    if (!Bushog_Check(group, "Bushog_HonjouKouho_Get"))
        return -1;
    const bushog& g = bushog_table[group];
    int16_t castles[SIRO_LIST_MAX];
    int16_t n = 0;
    if (Busho_Set_Check(g.leader, "Bushog_HonjouKouho_Get"))
        n = Busyo_JousyuSiroList_Make(g.leader, castles);
    if (n > 0 && Tousyu_Group(g)) {
        // The head leading his own lord's group keeps his directly held castles out of it.
        int16_t kept = 0;
        for (int16_t k = 0; k < n; ++k) {
            if (Bushog_Set_Check(siro_table[castles[k]].group, "Bushog_HonjouKouho_Get"))
                castles[kept++] = castles[k];
        }
        n = kept;
    }
    if (n == 0)
        n = Bushog_SiroList_Make(group, castles);
    return n == 0 ? int16_t{-1} : castles[0];
}

int DataSyuufuku_Bushog_Seiri() {
    constexpr const char* where = "DataSyuufuku_Bushog_Seiri";
    int changed = 0;
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        if (g.free == 1 || g.state < BUSHOG_LORD || g.state > BUSHOG_GOUZOKU)
            continue;
        if (!Busho_Set_Check(g.leader, where) || busho_table[g.leader].dead == 1)
            continue;
        const int16_t leader = g.leader;
        busho& l = busho_table[leader];
        const int16_t m = g.main_castle;
        const bool m_valid = Siro_Set_Check(m, where);
        if (m_valid && !Bushog_Set_Check(siro_table[m].group, where))
            siro_table[m].group = i;
        if (l.group != i)
            l.group = i;
        if (m_valid) {
            if (l.residence == -1) {
                l.residence = m;
                l.serving_castle = -1;
                changed = 1;
            }
            continue;
        }
        // A lord's group led by its house's head does not take his residence, the house's own castle.
        if (Siro_Set_Check(l.residence, where) && !Tousyu_Group(g)) {
            g.main_castle = l.residence;
            changed = 1;
            continue;
        }
        const int16_t c = Bushog_HonjouKouho_Get(i);
        if (c == -1) {
            // Nothing to take as a main castle: none is kept, no castle is read.
            if (g.main_castle != -1) {
                g.main_castle = -1;
                changed = 1;
            }
            continue;
        }
        g.main_castle = c;
        l.residence = c;
        changed = 1;
        siro& castle = siro_table[c];
        if (castle.lord == leader)
            continue;
        const int16_t k = castle.lord;
        if (Busho_Set_Check(k, where) && busho_table[k].residence == c) {
            busho& kb = busho_table[k];
            int16_t own[SIRO_LIST_MAX];
            const int16_t count = Busyo_JousyuSiroList_Make(k, own);
            if (count >= 2) {
                // He moves to his lowest-numbered other castle; those serving at c are re-seated.
                kb.residence = own[0] != c ? own[0] : own[1];
                kb.stationed_castle = -1;
                kb.stationed = 0;
                Siro_Zaijou_Set(c);
            } else {
                kb.residence = -1;
                kb.serving_castle = c;
                kb.mibun = MIBUN_SAMURAI;
                Busyo_Yoriki_Kaihou(k);
            }
        }
        castle.lord = leader;
    }
    return changed;
}

int DataSyuufuku_BushogSiro_Seiri() {
    constexpr const char* where = "DataSyuufuku_BushogSiro_Seiri";
    int changed = 0;
    for (bushog& g : bushog_table) {
        if (g.free == 1)
            continue;
        switch (g.state) {
            case BUSHOG_UNUSED:
            case BUSHOG_GOUZOKU:
            case BUSHOG_HOUSE:
                if (Daimyouk_Set_Check(g.house, where)) {
                    g.house = -1;
                    changed = 1;
                }
                break;
            case BUSHOG_LORD:
            case BUSHOG_TOZAMA:
                if (!Daimyouk_Set_Check(g.house, where) && Siro_Set_Check(g.main_castle, where)) {
                    const int8_t owner = siro_table[g.main_castle].house;
                    if (owner != g.house) {
                        g.house = owner;
                        changed = 1;
                    }
                }
                break;
            default:
                break;
        }
    }
    return changed;
}

int DataSyuufuku_BushogSyozoku_Seiri() {
    constexpr const char* where = "DataSyuufuku_BushogSyozoku_Seiri";
    int changed = 0;
    for (int16_t b = 0; b < BUSHO_MAX; ++b) {
        busho& gen = busho_table[b];
        if (!Busyo_IsKatudou(b) || !Bushog_Set_Check(gen.group, where))
            continue;
        bushog& g = bushog_table[gen.group];
        if (g.state < BUSHOG_INSIDE || g.state > BUSHOG_GOUZOKU || gen.house == g.house)
            continue;
        if (g.state == BUSHOG_GOUZOKU) {
            gen.house = -1;
            changed = 1;
            continue;
        }
        // The owner of the castle he serves at (state 1) or of the group's main castle; without
        // that castle there is no owner to take, and both are left as they are.
        const int16_t castle = g.state == BUSHOG_INSIDE ? gen.serving_castle : g.main_castle;
        if (!Siro_Set_Check(castle, where))
            continue;
        const int8_t owner = siro_table[castle].house;
        g.house = owner;
        gen.house = owner;
        changed = 1;
    }
    return changed;
}
