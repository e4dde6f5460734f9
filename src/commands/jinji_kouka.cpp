#include "commands/jinji_kouka.h"

#include <algorithm>
#include <cstring>

#include "commands/jinji_sikaku.h"
#include "commands/kouho_list.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kans_types.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/haichi.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/busyo_taijou.h"

namespace {

// A draw in 0..n-1.
// The subject at the chosen row, reported when the row names none.
int16_t Subject(const char* where) {
    const int16_t g = Naisei_SentakuBusyo_Get();
    if (g == BUSHO_NONE)
        Debug_Trace_Out(where, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu);
    return g;
}

// The general's loyalty pair gains A and B (two draws).
void Busyo_AB(busho& b) {
    Jinji_Tyuusei_Kasan(&b.loyalty, Jinji_KoukaA_Get(Ransuu(101)));
    Jinji_Tyuusei_Kasan(&b.loyalty_ceiling, Jinji_KoukaB_Get(Ransuu(101)));
}

void Bushog_AB(bushog& g) {
    Jinji_Tyuusei_Kasan(&g.loyalty, Jinji_KoukaA_Get(Ransuu(101)));
    Jinji_Tyuusei_Kasan(&g.loyalty_ceiling, Jinji_KoukaB_Get(Ransuu(101)));
}

// A castle under a new lord loses a little of its stability of rule and public order (two draws).
void Siro_Yuragi(siro& s) {
    Atai_Gensan(&s.support, static_cast<uint8_t>(Ransuu(5)));
    Atai_Gensan(&s.public_order, static_cast<uint8_t>(Ransuu(5)));
}

void Houroku_Kasan(busho& b, uint32_t amount, uint32_t cap) {
    auto stipend = static_cast<uint32_t>(b.stipend);
    Atai_Kasan_Dword(&stipend, amount, cap);
    b.stipend = static_cast<int32_t>(stipend);
}

void Zaijou_Owari(busho& b) {
    b.serving_castle = SIRO_NONE;
    b.stationed = 0;
    b.stationed_castle = SIRO_NONE;
}

bool Lord_Group(int16_t group) {
    return Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_LORD;
}

// The house slots of a group that now serves its house as a castle-holding group: slot 0 the house,
// kind 3; the other seven free.
void Group_Slots_Set(bushog& g) {
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        g.house_slots[i].house = DAIMYOUK_NONE;
    g.house_slots[0].house = g.house;
    g.house_slots[0].kind = BUSHOG_KANKEI_SERVED;
}

// A captain without a group founds one at castle c: group n, named after him, with the castle.
void Group_Sousetu(int16_t general, int16_t n, int16_t c) {
    busho& b = busho_table[general];
    bushog& g = bushog_table[n];
    b.group = n;
    g.id = n;
    g.state = BUSHOG_LORD;
    std::memcpy(g.name, b.family_name, JINJI_GROUP_NAME_LEN);
    // The name field is 10 bytes: the two behind the family name are cleared so that no byte of a
    // former group is read as part of the name.
    std::memset(g.name + JINJI_GROUP_NAME_LEN, 0, BUSHOG_NAME_LEN - JINJI_GROUP_NAME_LEN);
    g.leader = general;
    std::fill(std::begin(g.members), std::end(g.members), BUSHO_NONE);
    g.members[0] = general;
    g.main_castle = c;
    g.house = b.house;
    g.loyalty = b.loyalty;
    g.loyalty_ceiling = b.loyalty_ceiling;
    g.free = 0;
    g.outside_step_mark = 1;
    g.wait_count2 = 0;
    Group_Slots_Set(g);
    g.house_slots[0].value1 = 50;
    g.house_slots[0].value2 = 0;
    siro_table[c].group = n;
    // Kept as the game reckons it: the product of the kokudaka and (900 + r) is taken as an unsigned
    // 32-bit number.
    const uint32_t k = Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG, n);
    const uint32_t product = k * static_cast<uint32_t>(900 + Ransuu(201));
    g.money = static_cast<int32_t>(static_cast<uint32_t>(product / 10000000.0 + 0.9));
}

// The castle of castle list B at the second index (城主任命's target).
int16_t Taisyou_Siro(const char* where) {
    int16_t c = SIRO_NONE;
    if (!Kouho_Row_Take(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2, c) ||
        !Siro_Check(c, where)) {
        Debug_Trace_Out(where, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2);
        return SIRO_NONE;
    }
    return c;
}

// The first castle choice, reported when the row names none.
int16_t Dai1_Siro(const char* where) {
    const int16_t c = Naisei_SentakuSiro_Get();
    if (c == SIRO_NONE)
        Debug_Trace_Out(where, siji_sagyou.chosen_castle, siji_sagyou.castle_count);
    return c;
}

// The governor's castles of the province: held by the head, no ruling group, in id order, at most
// 30 (a province holds no more).
int Taisyu_Siro(int8_t province, int16_t head, int16_t* castles) {
    int16_t first;
    int16_t end;
    Kuni_SiroRange_Get(province, &first, &end);
    int n = 0;
    for (int16_t c = first; c < end && n < KUNI_SIRO_LIST_MAX; ++c) {
        if (Siro_Id_Valid(c) && siro_table[c].lord == head && siro_table[c].group == BUSHOG_NONE)
            castles[n++] = c;
    }
    return n;
}

}  // namespace

uint8_t Jinji_KoukaA_Get(int r) {
    return static_cast<uint8_t>((r + 50) * 20 / 100);
}

uint8_t Jinji_KoukaB_Get(int r) {
    return static_cast<uint8_t>((r + 50) * 10 / 100);
}

void Jinji_Tyuusei_Kasan(uint8_t* cell, uint64_t amount) {
    Atai_Kasan(cell, static_cast<uint8_t>(std::min<uint64_t>(amount, 255)), 255);
}

bool Jinji_Jousyu_Exec() {
    const int16_t g = Subject("Jinji_Jousyu_Exec");
    const int16_t c = Taisyou_Siro("Jinji_Jousyu_Exec");
    if (g == BUSHO_NONE || c == SIRO_NONE)
        return false;
    busho& b = busho_table[g];
    const int8_t s = b.mibun;
    const int16_t group = b.group;
    const bool new_group = s == MIBUN_SAMURAI && group == BUSHOG_NONE;
    const int16_t n = new_group ? Bushog_Aki_Find() : BUSHOG_NONE;
    if (new_group && n == BUSHOG_NONE) {
        // No group record is free for the group a captain founds: the appointment is not made.
        Debug_Trace_Out("Jinji_Jousyu_Exec", g, c);
        return false;
    }
    siro& castle = siro_table[c];
    const auto kokudaka = static_cast<uint32_t>(castle.kokudaka);
    if (s == MIBUN_SAMURAI) {
        Busyo_Yoriki_Kaihou(g);
        b.mibun = MIBUN_SYUKUSYOU;
        b.residence = c;
        Zaijou_Owari(b);
        b.stipend = static_cast<int32_t>(kokudaka);
        b.allegiance_house = DAIMYOUK_NONE;
    } else if (s == MIBUN_YOTUGI && b.residence == SIRO_NONE) {
        b.residence = c;
        Zaijou_Owari(b);
        b.stipend = static_cast<int32_t>(kokudaka);
    } else {
        Houroku_Kasan(b, kokudaka, JINJI_HOUROKU_MAX);
    }
    if (Lord_Group(group))
        Bushog_AB(bushog_table[group]);
    else
        Busyo_AB(b);
    if (new_group) {
        Group_Sousetu(g, n, c);
    } else if (s == MIBUN_SAMURAI && Bushog_Id_Valid(group) && bushog_table[group].leader == g) {
        bushog& grp = bushog_table[group];
        grp.state = BUSHOG_LORD;
        grp.main_castle = c;
        Group_Slots_Set(grp);
        grp.loyalty = b.loyalty;
        grp.loyalty_ceiling = b.loyalty_ceiling;
        if (Bushog_BusyoKazu_Get(group) >= 2)
            Jinji_GroupMember_Saihaichi(group);
    }
    castle.lord = g;
    castle.holder_code = b.mibun;
    Siro_Yuragi(castle);
    castle.group = b.group;
    return true;
}

void Jinji_GroupMember_Saihaichi(int16_t group) {
    if (!Bushog_Check(group, "Jinji_GroupMember_Saihaichi"))
        return;
    const int16_t leader = bushog_table[group].leader;
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(group, members);
    for (int16_t i = 0; i < n; ++i) {
        const int16_t m = members[i];
        if (m == leader)
            continue;
        if (busho_table[m].attached_to == BUSHO_NONE) {
            const int16_t home = Busyo_Honjou_Get(m);
            if (home != SIRO_NONE)
                busho_table[m].serving_castle = home;
            continue;
        }
        // Both of his ties end: his own followers go home, then he leaves his superior.
        if (busho_table[m].attached[0] != BUSHO_NONE)
            Busyo_Yoriki_Kaihou(m);
        if (busho_table[m].attached_to != BUSHO_NONE)
            Busyo_Yoriki_Kaihou(m);
    }
}

bool Jinji_Taisyu_Exec() {
    const int16_t g = Subject("Jinji_Taisyu_Exec");
    const uint8_t p = siji_sagyou.chosen_province;
    if (g == BUSHO_NONE || !Kuni_Check(p, "Jinji_Taisyu_Exec"))
        return false;
    busho& b = busho_table[g];
    if (!Daimyouk_Check(b.house, "Jinji_Taisyu_Exec"))
        return false;
    int16_t castles[KUNI_SIRO_LIST_MAX];
    const int n = Taisyu_Siro(static_cast<int8_t>(p), daimyouk_table[b.house].head, castles);
    if (b.mibun == MIBUN_SYUKUSYOU)
        b.mibun = MIBUN_KAROU;
    for (int i = 0; i < n; ++i)
        Houroku_Kasan(b, static_cast<uint32_t>(siro_table[castles[i]].kokudaka), UINT32_MAX);
    // The gains of many castles are held at 255 rather than taken as a byte.
    Jinji_Tyuusei_Kasan(&b.loyalty, static_cast<uint64_t>(n) * 10 + Jinji_KoukaA_Get(Ransuu(101)));
    Jinji_Tyuusei_Kasan(&b.loyalty_ceiling, static_cast<uint64_t>(n) * 10 + Jinji_KoukaB_Get(Ransuu(101)));
    kuni_table[p].governor = g;
    for (int i = 0; i < n; ++i) {
        siro& s = siro_table[castles[i]];
        s.lord = g;
        s.holder_code = b.mibun;
        Siro_Yuragi(s);
        if (b.group != BUSHOG_NONE)
            s.group = b.group;
    }
    if (b.mibun == MIBUN_KAROU) {
        for (siro& s : siro_table) {
            if (s.lord == g)
                s.holder_code = MIBUN_KAROU;
        }
    }
    if (b.mibun == MIBUN_YOTUGI && b.residence == SIRO_NONE && n > 0) {
        int16_t best = castles[0];
        for (int i = 1; i < n; ++i) {
            const siro& s = siro_table[castles[i]];
            const siro& t = siro_table[best];
            if (s.level > t.level ||
                (s.level == t.level && static_cast<uint32_t>(s.kokudaka) > static_cast<uint32_t>(t.kokudaka)))
                best = castles[i];
        }
        b.residence = best;
        Zaijou_Owari(b);
        b.stipend = static_cast<int32_t>(Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, g));
    }
    return true;
}

bool Jinji_Kyojou_Exec() {
    const int16_t g = Subject("Jinji_Kyojou_Exec");
    const int16_t c = Dai1_Siro("Jinji_Kyojou_Exec");
    if (g == BUSHO_NONE || c == SIRO_NONE)
        return false;
    busho& b = busho_table[g];
    const int16_t old = b.residence;
    if (Lord_Group(b.group) && bushog_table[b.group].leader == g)
        bushog_table[b.group].main_castle = c;
    b.residence = c;
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
    if (Siro_Id_Valid(old))
        Siro_Zaijou_Set(old);
    return true;
}

bool Jinji_Konin_Exec() {
    const int16_t g = Subject("Jinji_Konin_Exec");
    const int8_t house = sys_joutai.acting_house;
    if (g == BUSHO_NONE || !Daimyouk_Check(house, "Jinji_Konin_Exec"))
        return false;
    busho& b = busho_table[g];
    if (Bushog_Id_Valid(b.group))
        Bushog_AB(bushog_table[b.group]);
    else
        Busyo_AB(b);
    b.army_leader = 1;
    Atai_Gensan(&daimyouk_table[house].marriages, 1);
    return true;
}

bool Jinji_Kazou_Exec() {
    const int16_t g = Subject("Jinji_Kazou_Exec");
    const int16_t a = siji_sagyou.value_word;
    if (g == BUSHO_NONE)
        return false;
    if (a < 0) {
        Debug_Trace_Out("Jinji_Kazou_Exec", g, a);
        return false;
    }
    busho& b = busho_table[g];
    Houroku_Kasan(b, static_cast<uint32_t>(a), JINJI_HOUROKU_MAX);
    uint32_t n = static_cast<uint32_t>(b.stipend);
    uint32_t d = n - static_cast<uint32_t>(a);
    if (d == 0)
        d = 1000;
    if (n == 0)
        n = 1000;
    // R: (N / D - 1) x 100, truncated. A stipend of nothing raised by less than the 1,000 that
    // stands in for it has N / D of 0; it gains nothing rather than a wrapped figure.
    const uint32_t q = n / d;
    const uint64_t r_pct = q == 0 ? 0 : (static_cast<uint64_t>(q) - 1) * 100;
    const int r = Ransuu(101);
    Jinji_Tyuusei_Kasan(&b.loyalty, r_pct * static_cast<uint64_t>(r + 50) / 100);
    Jinji_Tyuusei_Kasan(&b.loyalty_ceiling, r_pct * static_cast<uint64_t>(r + 50) / 200);
    b.soldier_limit =
        static_cast<uint16_t>(std::min<uint64_t>(static_cast<uint64_t>(n) * 250 / 10000 + 200, 60000));
    return true;
}

bool Jinji_Kansyoku_Exec() {
    const int16_t g = Subject("Jinji_Kansyoku_Exec");
    const int8_t t = siji_sagyou.target_house;
    if (g == BUSHO_NONE || !Kans_Id_Valid(t)) {
        Debug_Trace_Out("Jinji_Kansyoku_Exec", g, t);
        return false;
    }
    busho& b = busho_table[g];
    if (Lord_Group(b.group))
        Bushog_AB(bushog_table[b.group]);
    else
        Busyo_AB(b);
    b.court_title = t;
    return true;
}

bool Jinji_Yoriki_Exec() {
    int16_t y = BUSHO_NONE;
    if (!Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count, y) ||
        !Busho_Check(y, "Jinji_Yoriki_Exec"))
        return false;
    const uint8_t mode = gamen_work.dialog_phase;
    const int8_t house = sys_joutai.acting_house;
    if (mode > 1 || !Daimyouk_Check(house, "Jinji_Yoriki_Exec")) {
        Debug_Trace_Out("Jinji_Yoriki_Exec", mode, house);
        return false;
    }
    busho& sup = busho_table[y];
    const int16_t count = std::clamp<int16_t>(siji_sagyou.castle_count2, 0, SIRO_MAX);
    for (int16_t i = 0; i < count; ++i) {
        const int16_t x = siji_sagyou.castle_list2[i];
        if (x == y || !Busho_Check(x, "Jinji_Yoriki_Exec"))
            continue;
        busho& f = busho_table[x];
        if (mode == 0) {
            // A follower already attached, or one for whom the superior has no free slot, is left as
            // he is: a tie named at one end only would outlive both.
            int16_t* slot = std::find(std::begin(sup.attached), std::end(sup.attached), BUSHO_NONE);
            if (f.attached_to != BUSHO_NONE || slot == std::end(sup.attached))
                continue;
            f.serving_castle = sup.residence;
            if (sup.stationed == 1) {
                f.stationed_castle = sup.stationed_castle;
                f.stationed = 1;
            } else {
                f.stationed_castle = SIRO_NONE;
                f.stationed = 0;
            }
            Atai_Gensan(&f.loyalty, static_cast<uint8_t>(Ransuu(10)));
            f.attached_to = y;
            *slot = x;
            Atai_Kasan(&sup.loyalty_ceiling, static_cast<uint8_t>(Ransuu(5)), 255);
        } else {
            if (f.attached_to != y)
                continue;
            f.serving_castle = daimyouk_table[house].main_castle;
            f.stationed_castle = SIRO_NONE;
            f.stationed = 0;
            Busyo_Yoriki_Sakujo(y, x);
            Atai_Gensan(&sup.loyalty_ceiling, static_cast<uint8_t>(Ransuu(10)));
            if (Lord_Group(f.group))
                f.serving_castle = bushog_table[f.group].main_castle;
        }
    }
    return true;
}

bool Jinji_Inkyo_Exec() {
    const int16_t g = Subject("Jinji_Inkyo_Exec");
    if (g == BUSHO_NONE)
        return false;
    siji_sagyou.outcome = 0;
    Busyo_Taijou_Exec(g);
    const busho& b = busho_table[g];
    if (b.dead == 1) {
        if (Bushog_Id_Valid(b.group) && bushog_table[b.group].leader == g)
            BushoG_Tousyu_Kettei(b.group, nullptr);
    } else {
        siji_sagyou.outcome = 1;
    }
    return true;
}
