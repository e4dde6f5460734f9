#include "data/syoyuu_seiri.h"

#include <cstring>
#include <initializer_list>
#include <span>

#include "core/kassen.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_internal.h"
#include "data/syuufuku_sibou.h"
#include "platform/random.h"

namespace {

constexpr const char* kSyoyuu = "Siro_Syoyuu_Seiri";
constexpr const char* kYorikiList = "Busyo_YorikiList_Seiri";
constexpr const char* kSansyou = "Busyo_SiroSansyou_Seiri";

// The last general ids are not given a castle by the sequence's last placement step.
constexpr int16_t SYOYUU_HAITI_BUSHO_END = 2900;

// Castle ids of the candidate list a head-led group may take a main castle from.
struct Kouho {
    int16_t castles[SIRO_LIST_MAX];
    int16_t count = 0;
};

void Yoriki_Kara(busho& b) {
    std::memset(b.attached, 0xFF, sizeof b.attached);
}

void Master_Kara_Hazusu(int16_t general) {
    busho& b = busho_table[general];
    if (Busho_Check(b.attached_to, kYorikiList))
        List_Sakujo(busho_table[b.attached_to].attached, general, BUSHO_ATTACHED_MAX);
    b.attached_to = -1;
}

// The state-2 rule of step 3 for a group led by the head of its house: its candidates are the
// castles of the head that it rules, leaving out the house's main castle and the castle of the
// battle. Returns false when the group is not led by its house's head.
bool Tousyu_Group_Kouho(int16_t group, Kouho& kouho) {
    bushog& g = bushog_table[group];
    if (!Busho_Set_Check(g.leader, kSyoyuu) || !Daimyouk_Set_Check(g.house, kSyoyuu) ||
        daimyouk_table[g.house].head != g.leader)
        return false;
    const int16_t main = daimyouk_table[g.house].main_castle;
    const int16_t battle = kassen.kassen_siro;
    bool any = false;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.lord != g.leader || c == main || c == battle)
            continue;
        any = true;
        if (s.group == group)
            kouho.castles[kouho.count++] = c;
    }
    if (!any) {
        g.state = BUSHOG_INSIDE;
        g.main_castle = -1;
    }
    return true;
}

// Step 6: a general who stands at no castle takes his master's, his group's or his house's.
void Siro_Nasi_Haiti(int16_t g) {
    busho& b = busho_table[g];
    const int16_t battle = kassen.kassen_siro;
    if (Busho_Set_Check(b.attached_to, kSyoyuu)) {
        const int16_t home = busho_table[b.attached_to].residence;
        if (Siro_Set_Check(home, kSyoyuu))
            b.serving_castle = home;
        else
            b.absent = 1;
    } else {
        bool placed = false;
        if (Bushog_Set_Check(b.group, kSyoyuu)) {
            const int16_t main = bushog_table[b.group].main_castle;
            if (Siro_Set_Check(main, kSyoyuu) && main != battle) {
                b.serving_castle = main;
                placed = true;
            }
        }
        if (!placed) {
            if (Daimyouk_Set_Check(b.house, kSyoyuu)) {
                const int16_t main = daimyouk_table[b.house].main_castle;
                if (Siro_Set_Check(main, kSyoyuu) && main != battle)
                    b.serving_castle = main;
                else
                    b.absent = 1;
            } else if (!Bushog_Set_Check(b.group, kSyoyuu)) {
                // A masterless general outside every group is left as he is.
                return;
            }
        }
    }
    if (Busyo_Siro_Get(g) == -1)
        b.absent = 1;
}

}  // namespace

void Busyo_YorikiList_Seiri() {
    // One pass for both clearings: a dead or absent general's own list is emptied whole, so a man
    // taken off it before or after that ends the same. The passes after it only ever clear, and
    // do nothing for a general with neither a master nor an attached man: they walk only those
    // who still had one when the first pass left them, in the same order.
    int16_t tied[BUSHO_MAX];
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.mibun == MIBUN_SAMURAI)
            Yoriki_Kara(b);
        if (b.attached_to != -1 && b.mibun <= MIBUN_SYUKUSYOU)
            Master_Kara_Hazusu(g);
        if (b.dead == 1 || b.absent == 1) {
            Yoriki_Kara(b);
            b.attached_to = -1;
        }
        if (b.attached_to != -1 || b.attached[0] != -1)
            tied[n++] = g;
    }
    const std::span<const int16_t> tied_list(tied, static_cast<size_t>(n));
    for (const int16_t g : tied_list) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || b.attached[0] == -1 || b.attached_to == -1)
            continue;
        if (b.mibun > MIBUN_SYUKUSYOU)
            Yoriki_Kara(b);
        else
            b.attached_to = -1;
    }
    for (const int16_t g : tied_list) {
        if (!Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        if (b.attached_to != -1 &&
            (!Busho_Check(b.attached_to, kYorikiList) ||
             List_Kensaku(busho_table[b.attached_to].attached, g, BUSHO_ATTACHED_MAX) != 1)) {
            Busyo_Yoriki_Kaihou(g);
            continue;
        }
        // Every entry of his list as it stands now; a release never touches this list.
        int16_t entries[BUSHO_ATTACHED_MAX];
        std::memcpy(entries, b.attached, sizeof entries);
        for (int16_t a : entries) {
            if (a == -1)
                break;
            if (Busho_Check(a, kYorikiList)) {
                if (busho_table[a].attached_to == g)
                    continue;
                Busyo_Yoriki_Kaihou(a);
            }
            List_Sakujo(b.attached, a, BUSHO_ATTACHED_MAX);
        }
    }
    for (const int16_t g : tied_list) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || !Busho_Set_Check(b.attached_to, kYorikiList))
            continue;
        const busho& s = busho_table[b.attached_to];
        if ((b.stationed == 1 || s.stationed == 1) && b.stationed_castle != s.stationed_castle) {
            b.stationed_castle = s.stationed_castle;
            b.stationed = s.stationed;
        }
        if (b.serving_castle != s.residence)
            b.serving_castle = s.residence;
    }
}

namespace {

// A group without an active member falls unused.
void Leader_Nasi(int16_t group) {
    bushog& b = bushog_table[group];
    b.state = BUSHOG_UNUSED;
    b.leader = -1;
    b.main_castle = -1;
}

}  // namespace

void Bushog_Leader_Find(int16_t group) {
    if (!Bushog_Check(group, "Bushog_Leader_Find"))
        return;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].group == group && Busyo_IsKatudou(g))
            return;
    }
    Leader_Nasi(group);
}

namespace {

void SiroSansyou_Ichinin(int16_t g) {
    if (!Busyo_IsKatudou(g))
        return;
    busho& b = busho_table[g];
    if (!Daimyouk_Set_Check(b.house, kSansyou) || !Siro_Set_Check(b.serving_castle, kSansyou))
        return;
    const daimyouk& h = daimyouk_table[b.house];
    const int16_t s = b.serving_castle;
    const siro& castle = siro_table[s];
    const bool attached = Busho_Set_Check(b.attached_to, kSansyou);
    switch (castle.holder_code) {
        case STANDING_TOUSYU: {
            if (b.house == DAIMYOUK_JISYA || !Busho_Set_Check(h.head, kSansyou) || b.attached_to == h.head)
                break;
            if (s == h.main_castle) {
                if (Bushog_Set_Check(b.group, kSansyou) && bushog_table[b.group].state != BUSHOG_INSIDE)
                    b.serving_castle = bushog_table[b.group].main_castle;
                break;
            }
            const int16_t head_group = busho_table[h.head].group;
            if (Bushog_Set_Check(head_group, kSansyou) && bushog_table[head_group].leader == h.head &&
                bushog_table[head_group].main_castle == s)
                break;
            b.serving_castle = h.main_castle;
            break;
        }
        case STANDING_YOTUGI: {
            if (b.fixed_class != -1)
                break;
            if (attached) {
                const busho& m = busho_table[b.attached_to];
                if (!Bushog_Set_Check(m.group, kSansyou) && m.mibun == MIBUN_YOTUGI)
                    break;
            }
            b.serving_castle = h.main_castle;
            break;
        }
        case STANDING_SYUKUSYOU: {
            if (b.fixed_class != -1 || !Busho_Set_Check(castle.lord, kSansyou) ||
                busho_table[castle.lord].fixed_class != -1)
                break;
            const int16_t group = attached ? busho_table[b.attached_to].group : b.group;
            if (castle.group != group)
                Busyo_Zaijou_Set(g);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void Busyo_SiroSansyou_Seiri() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        SiroSansyou_Ichinin(g);
}

void Bushog_KankeiSlot_Seiri() {
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        if (g.free == 1)
            continue;
        const int8_t house = g.house;
        const bool has_house = Daimyouk_Set_Check(house, "Bushog_KankeiSlot_Seiri");
        switch (g.state) {
            case BUSHOG_INSIDE:
            case BUSHOG_LORD: {
                if (g.state == BUSHOG_INSIDE && !has_house)
                    break;
                for (bushog_kankei_daimyou& slot : g.house_slots) {
                    if (slot.house == -1)
                        continue;
                    if (slot.house == house) {
                        if (slot.kind == BUSHOG_KANKEI_SERVED)
                            break;
                        slot.kind = BUSHOG_KANKEI_SERVED;
                    } else if (g.state == BUSHOG_LORD) {
                        // A lord's group keeps relations with its own house only.
                        slot.house = -1;
                        slot.kind = 0;
                    } else if (slot.kind == BUSHOG_KANKEI_SERVED) {
                        slot.kind = 0;
                    }
                }
                if (has_house && !Slot_Exists(g.house_slots, house)) {
                    const uint8_t index = BushogSlot_Get(i, house);
                    if (index < BUSHOG_HOUSE_SLOT_MAX) {
                        g.house_slots[index].house = house;
                        g.house_slots[index].kind = BUSHOG_KANKEI_SERVED;
                    }
                }
                break;
            }
            case BUSHOG_TOZAMA:
                for (bushog_kankei_daimyou& slot : g.house_slots) {
                    if (slot.house != -1 && slot.house != house && slot.kind == BUSHOG_KANKEI_SERVED)
                        slot.kind = 0;
                }
                break;
            case BUSHOG_GOUZOKU:
                for (bushog_kankei_daimyou& slot : g.house_slots) {
                    if (slot.house != -1 && slot.kind == BUSHOG_KANKEI_SERVED)
                        slot.kind = 0;
                }
                break;
            default:
                break;
        }
    }
}

void Busyo_HeisiMoto_Seiri() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || b.attached_to != -1)
            continue;
        for (int pair : {1, 2, 3, 5}) {
            busho_troop_source& t = b.troop_sources[pair];
            if (!Siro_Id_Valid(t.castle)) {
                t.castle = -1;
                t.soldiers = 0;
            }
        }
    }
}

void Siro_Syoyuu_Seiri() {
    Busyo_YorikiList_Seiri();
    // A senior general who lost his last castle is a captain again.
    bool lord[BUSHO_MAX] = {};
    for (const siro& s : siro_table) {
        if (Busho_Set_Check(s.lord, kSyoyuu))
            lord[s.lord] = true;
    }
    // The groups' steps below change no general: who has an active member is found once, in the
    // same pass. No step of the tidy brings a general back into play, so the passes that act on
    // active generals only walk those active now, each asked again as his turn comes.
    bool katudou[BUSHOG_MAX] = {};
    int16_t active[BUSHO_MAX];
    int16_t n_active = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.mibun == MIBUN_SYUKUSYOU && !lord[g])
            b.mibun = MIBUN_SAMURAI;
        if (!Busyo_IsKatudou(g))
            continue;
        active[n_active++] = g;
        if (b.group >= 0 && b.group < BUSHOG_MAX)
            katudou[b.group] = true;
    }
    const std::span<const int16_t> active_list(active, static_cast<size_t>(n_active));
    bool head_led = false;
    const int16_t battle = kassen.kassen_siro;
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        Kouho kouho;
        if (g.state == BUSHOG_INSIDE) {
            if (!katudou[i])
                Leader_Nasi(i);
        } else if (g.state == BUSHOG_LORD && Tousyu_Group_Kouho(i, kouho)) {
            head_led = true;
        }
        // A main castle lost in the battle: the group falls back inside its house, or, led by
        // the head, takes one of its own candidate castles.
        const int16_t main = g.main_castle;
        if (!Siro_Set_Check(main, kSyoyuu) || g.state < BUSHOG_LORD || g.state > BUSHOG_GOUZOKU ||
            siro_table[main].group == i || main != battle)
            continue;
        if (kouho.count == 1)
            g.state = BUSHOG_INSIDE;
        else if (g.state == BUSHOG_LORD && kouho.count >= 2)
            g.main_castle = kouho.castles[plat::rand_next() % kouho.count];
    }
    for (const int16_t g : active_list)
        SiroSansyou_Ichinin(g);
    BusyoHaichi_Syuusei(active_list);
    if (!head_led)
        DataSyuufuku_BushogJoutai_Seiri(1, active_list);
    DataSyuufuku_SibouMember_Clear();
    DataSyuufuku_SibouBusyo_Clear();
    Bushog_KankeiSlot_Seiri();
    // A group of a house with no active general left falls unused: who is left is counted in the
    // placement's pass, after each general's own placement (which touches no other general).
    bool member[BUSHOG_MAX] = {};
    for (const int16_t g : active_list) {
        if (g < SYOYUU_HAITI_BUSHO_END && Busyo_IsKatudou(g) && Busyo_Siro_Get(g) == -1)
            Siro_Nasi_Haiti(g);
        const int16_t group = busho_table[g].group;
        if (Busyo_IsKatudou(g) && Bushog_Set_Check(group, kSyoyuu))
            member[group] = true;
    }
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        if (g.state >= BUSHOG_INSIDE && g.state <= BUSHOG_GOUZOKU && !member[i])
            g.state = BUSHOG_UNUSED;
    }
}
