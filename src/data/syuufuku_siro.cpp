// Repair passes 14 to 16: the house relation slots of groups, two generals sharing one residence
// castle, and serving castles by the holder code of the castle.
#include "data/syuufuku_siro.h"

#include "data/busho_rules.h"
#include "data/haichi.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuufuku_internal.h"

namespace {

// Caller names handed to the set and id checks of passes 14 and 16.
constexpr const char* kKankei = "DataSyuufuku_BushogKankei_Seiri";
constexpr const char* kSiroBusyo = "DataSyuufuku_SiroBusyo_Seiri";

// Returns 1 only when the kind really changes, so a pass reports a change only when something was
// written.
int Slot_Kind_Set(bushog_kankei_daimyou& slot, uint8_t kind) {
    if (slot.kind == kind)
        return 0;
    slot.kind = kind;
    return 1;
}

// A group inside a house, or a lord's group: the slot of its house has kind 3, no other slot has.
int Jisyo_Slot_Seiri(int16_t group, int8_t house, bool has_house) {
    bushog& g = bushog_table[group];
    int changed = 0;
    for (bushog_kankei_daimyou& slot : g.house_slots) {
        if (slot.house == -1)
            continue;
        if (slot.house == house) {
            if (slot.kind == BUSHOG_KANKEI_SERVED)
                break;
            slot.kind = BUSHOG_KANKEI_SERVED;
            changed = 1;
        } else {
            // Every other used slot is set to kind 0; slots whose house is -1 are skipped. For a
            // lord's group with no valid house, every used slot not naming its house field ends
            // with kind 0.
            changed |= Slot_Kind_Set(slot, 0);
        }
    }
    // When no slot names the house yet, BushogSlot_Get gives the slot to fill. An index at or
    // above BUSHOG_HOUSE_SLOT_MAX means no slot can be had, and the slots are left as they are.
    if (has_house && !Slot_Exists(g.house_slots, house)) {
        const uint8_t index = BushogSlot_Get(group, house);
        if (index < BUSHOG_HOUSE_SLOT_MAX) {
            g.house_slots[index].house = house;
            g.house_slots[index].kind = BUSHOG_KANKEI_SERVED;
            changed = 1;
        }
    }
    return changed;
}

// Writes a castle id into a general's castle field and returns 1 only when the field changed.
int Syoku_Set(int16_t& field, int16_t castle) {
    if (field == castle)
        return 0;
    field = castle;
    return 1;
}

}  // namespace

int DataSyuufuku_BushogKankei_Seiri() {
    int changed = 0;
    for (int16_t i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        if (g.free == 1)
            continue;
        const int8_t house = g.house;
        const bool has_house = Daimyouk_Set_Check(house, kKankei);
        // An inside group is handled only with a valid house, but a lord's group is handled even
        // without one, so its served slots are still cleared.
        if ((g.state == BUSHOG_INSIDE && has_house) || g.state == BUSHOG_LORD) {
            changed |= Jisyo_Slot_Seiri(i, house, has_house);
        } else if (g.state == BUSHOG_TOZAMA) {
            for (bushog_kankei_daimyou& slot : g.house_slots) {
                if (slot.house != -1 && slot.house != house && slot.kind == BUSHOG_KANKEI_SERVED)
                    changed |= Slot_Kind_Set(slot, 0);
            }
        } else if (g.state == BUSHOG_GOUZOKU) {
            for (bushog_kankei_daimyou& slot : g.house_slots) {
                if (slot.house != -1 && slot.kind == BUSHOG_KANKEI_SERVED)
                    changed |= Slot_Kind_Set(slot, 0);
            }
        }
    }
    return changed;
}

// An id failing Busho_Check is reported as TATIBA_MEMBER. A group field that fails its check
// counts as no group.
uint8_t Busyo_Tatiba_Get(int16_t general) {
    constexpr const char* where = "Busyo_Tatiba_Get";
    if (!Busho_Check(general, where))
        return TATIBA_MEMBER;
    const busho& b = busho_table[general];
    const int16_t group = Bushog_Set_Check(b.group, where) ? b.group : int16_t{-1};
    if (Daimyouk_Set_Check(b.house, where)) {
        if (group == -1) {
            if (daimyouk_table[b.house].head == general)
                return TATIBA_TOUSYU;
            return Daimyouk_Yotugi_Check(b.house, general) == 1 ? TATIBA_YOTUGI : TATIBA_SONOTA;
        }
        const bushog& g = bushog_table[group];
        if (g.state == BUSHOG_TOZAMA || g.state == BUSHOG_LORD) {
            if (g.leader != general)
                return TATIBA_MEMBER;
            return g.state == BUSHOG_TOZAMA ? TATIBA_TOZAMA_LEADER : TATIBA_LORD_LEADER;
        }
        // A group of the house that is neither outside vassals nor a lord's group (for example an
        // inside group) gives TATIBA_SONOTA to all its generals, leader included.
        return TATIBA_SONOTA;
    }
    // Without a valid house, only the leader of a local clan gets code 2; everyone else is
    // TATIBA_MEMBER.
    if (group != -1 && bushog_table[group].state == BUSHOG_GOUZOKU && bushog_table[group].leader == general)
        return TATIBA_GOUZOKU_LEADER;
    return TATIBA_MEMBER;
}

int DataSyuufuku_HonjouKyojuu_Check() {
    constexpr const char* where = "DataSyuufuku_HonjouKyojuu_Check";
    // The first active general seen at each residence castle.
    int16_t first[SIRO_MAX];
    for (int16_t& f : first)
        f = -1;
    int found = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        const int16_t r = b.residence;
        if (!Siro_Set_Check(r, where))
            continue;
        // first[r] keeps the lowest-numbered active general at castle r. Each later one at r is
        // compared with that same first general, never with the one just before him.
        if (first[r] == -1) {
            first[r] = g;
            continue;
        }
        // Set as soon as a castle is shared, so the pass returns 1 even when nobody is moved.
        found = 1;
        // Without a house of his own there is no main castle to send either of them to.
        if (!Daimyouk_Set_Check(b.house, where))
            continue;
        const int16_t h = first[r];
        const int16_t m = daimyouk_table[b.house].main_castle;
        const bool g_head = Busyo_Tatiba_Get(g) == TATIBA_TOUSYU;
        const bool h_head = Busyo_Tatiba_Get(h) == TATIBA_TOUSYU;
        // Nothing moves unless one of the two is a head and the shared castle is not the main
        // castle. Example: general 12 heads a house whose main castle is 40 and shares castle 7
        // with general 5, so 7 != 40 and 12 goes to 40.
        if (!((g_head && r != m) || (h_head && r != m)))
            continue;
        // A head lives at his house's main castle; both go to the later one's.
        if (g_head) {
            b.residence = m;
            Busyo_YorikiZaijou_Set(g);
        }
        if (h_head) {
            busho_table[h].residence = m;
            Busyo_YorikiZaijou_Set(h);
        }
    }
    return found;
}

// Only active generals with a valid house and a valid serving castle are looked at; each holder
// code below decides where such a general may serve.
int DataSyuufuku_SiroBusyo_Seiri() {
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        if (!Daimyouk_Set_Check(b.house, kSiroBusyo) || !Siro_Set_Check(b.serving_castle, kSiroBusyo))
            continue;
        const daimyouk& h = daimyouk_table[b.house];
        const int16_t s = b.serving_castle;
        const siro& castle = siro_table[s];
        const bool attached = Busho_Set_Check(b.attached_to, kSiroBusyo);
        switch (castle.holder_code) {
            case STANDING_TOUSYU: {
                // A castle under the head: his group's main castle, or the house's.
                if (b.house == DAIMYOUK_JISYA || (h.head != -1 && b.attached_to == h.head))
                    break;
                // Serving at the house's main castle: a member of a group that is not an inside
                // group is sent to his group's main castle instead.
                if (s == h.main_castle) {
                    if (Bushog_Set_Check(b.group, kSiroBusyo) && bushog_table[b.group].state != BUSHOG_INSIDE)
                        changed |= Syoku_Set(b.serving_castle, bushog_table[b.group].main_castle);
                    break;
                }
                if (!Busho_Set_Check(h.head, kSiroBusyo))
                    break;
                const int16_t head_group = busho_table[h.head].group;
                // A castle that is the main castle of the head's own group is accepted; any other
                // castle under the head sends him back to the house's main castle.
                if (Bushog_Set_Check(head_group, kSiroBusyo) && bushog_table[head_group].main_castle == s)
                    break;
                changed |= Syoku_Set(b.serving_castle, h.main_castle);
                break;
            }
            case STANDING_YOTUGI: {
                // An heir's castle: only generals of no fixed class serve there.
                if (b.fixed_class != -1)
                    break;
                // A general attached to a groupless heir keeps his place at the heir's castle;
                // everyone else of no fixed class is sent to the house's main castle.
                if (attached) {
                    const busho& m = busho_table[b.attached_to];
                    if (m.group == -1 && m.mibun == MIBUN_YOTUGI)
                        break;
                }
                changed |= Syoku_Set(b.serving_castle, h.main_castle);
                break;
            }
            case STANDING_SYUKUSYOU: {
                // A senior general's castle: only those of the group that rules it serve there.
                if (b.fixed_class != -1 || !Busho_Set_Check(castle.lord, kSiroBusyo) ||
                    busho_table[castle.lord].fixed_class != -1)
                    break;
                // An attached general is judged by his master's group, not his own.
                const int16_t group = attached ? busho_table[b.attached_to].group : b.group;
                if (group != castle.group) {
                    Busyo_Zaijou_Set(g);
                    changed = 1;
                }
                break;
            }
            // Castles with any other holder code leave serving castles untouched.
            default:
                break;
        }
    }
    return changed;
}
