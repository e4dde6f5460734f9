// Repair passes 1 to 3: dead generals out of the member slots and heir lists, the posts and links
// of dead and absent generals, and the stipends, heirs in groups, stationing and castle-less
// generals.
#include "data/syuufuku_sibou.h"

#include <cstring>

#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/syuufuku_internal.h"

namespace {

// Walks an id list from its first entry to its first -1, removing every dead general; the entry
// that moves up into a removed one's place is examined in turn. 1 when one was removed.
int Sibou_Sakujo(int16_t* list, int16_t n) {
    int removed = 0;
    int16_t i = 0;
    while (i < n && list[i] != -1) {
        const int16_t id = list[i];
        if (Busho_Check(id, "DataSyuufuku_SibouMember_Clear") && busho_table[id].dead == 1) {
            List_Sakujo(list, id, n);
            removed = 1;
            continue;
        }
        ++i;
    }
    return removed;
}

// A gone group or an extinct house keeps no general in its list.
void Zenbu_Aki(int16_t* list, int16_t n) {
    for (int16_t i = 0; i < n; ++i) {
        if (list[i] != -1) {
            std::memset(list, 0xFF, sizeof(int16_t) * n);
            return;
        }
    }
}

// Out of his master's list (attached-to -1; his own list waits for the attachment pass), or, when
// attached to nobody, every general attached to him let go.
void Yoriki_Hazusu(int16_t general) {
    busho& b = busho_table[general];
    if (b.attached_to != -1) {
        if (Busho_Check(b.attached_to, "DataSyuufuku_SibouBusyo_Clear"))
            List_Sakujo(busho_table[b.attached_to].attached, general, BUSHO_ATTACHED_MAX);
        b.attached_to = -1;
        return;
    }
    if (b.attached[0] == -1)
        return;
    for (int16_t a : b.attached) {
        if (a == -1)
            break;
        if (Busho_Check(a, "DataSyuufuku_SibouBusyo_Clear"))
            busho_table[a].attached_to = -1;
    }
    std::memset(b.attached, 0xFF, sizeof b.attached);
}

bool Posts_Clear(const busho& b) {
    return b.mibun == MIBUN_RONIN && b.residence == -1 && b.serving_castle == -1 &&
           b.stationed_castle == -1 && b.stationed == 0 && b.house == -1 && b.group == -1 &&
           b.attached_to == -1 && b.attached[0] == -1;
}

bool Links_Clear(const busho& b) {
    return b.allegiance_house == -1 && b.allegiance_group == -1 && b.related_general == -1;
}

void Posts_Set(busho& b) {
    b.mibun = MIBUN_RONIN;
    b.residence = -1;
    b.serving_castle = -1;
    b.stationed_castle = -1;
    b.stationed = 0;
    b.house = -1;
    b.group = -1;
}

}  // namespace

int DataSyuufuku_SibouMember_Clear() {
    int changed = 0;
    for (bushog& g : bushog_table) {
        if (g.free == 1)
            Zenbu_Aki(g.members, BUSHOG_MEMBER_MAX);
        else
            changed |= Sibou_Sakujo(g.members, BUSHOG_MEMBER_MAX);
    }
    for (daimyouk& d : daimyouk_table) {
        if (d.extinct == 1)
            Zenbu_Aki(d.heirs, DAIMYOUK_YOTUGI_MAX);
        else
            changed |= Sibou_Sakujo(d.heirs, DAIMYOUK_YOTUGI_MAX);
    }
    return changed;
}

int DataSyuufuku_SibouBusyo_Clear() {
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.dead == 1) {
            if (Posts_Clear(b) && Links_Clear(b))
                continue;
            Posts_Set(b);
            b.allegiance_house = -1;
            b.allegiance_group = -1;
            b.related_general = -1;
        } else if (b.absent == 1 && b.appeared == 1) {
            // An absent general may come back: his family and former links stay.
            if (Posts_Clear(b))
                continue;
            Posts_Set(b);
        } else {
            continue;
        }
        Yoriki_Hazusu(g);
        changed = 1;
    }
    return changed;
}

int Busyo_SiroNasi_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_SiroNasi_Check"))
        return 0;
    const busho& b = busho_table[general];
    return b.residence == -1 && b.serving_castle == -1 ? 1 : 0;
}

int DataSyuufuku_BusyoSyozoku_Seiri() {
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Syuufuku_Busho_Jogai(g))
            continue;
        busho& b = busho_table[g];
        if (b.dead != 1 && b.stipend == 0)
            b.stipend = 1000;
        // An heir of the house stands outside every group.
        if (b.group != -1 && Daimyouk_Set_Check(b.house, "DataSyuufuku_BusyoSyozoku_Seiri") &&
            Daimyouk_Yotugi_Check(b.house, g) == 1)
            b.group = -1;
        if (!Busyo_IsKatudou(g))
            continue;
        if (b.stationed == 1) {
            if (b.stationed_castle == b.residence || b.stationed_castle == b.serving_castle)
                b.stationed = 0;
            if (Bushog_Set_Check(b.group, "DataSyuufuku_BusyoSyozoku_Seiri") &&
                bushog_table[b.group].state == BUSHOG_TOZAMA) {
                b.stationed = 0;
                b.stationed_castle = -1;
            }
            if (Busyo_GaibuSiro_Check(g) == 1) {
                b.stationed = 0;
                b.stationed_castle = -1;
            }
        }
        if (Busyo_SiroNasi_Check(g) == 1) {
            Busyo_Idou(g);
            changed = 1;
        }
    }
    return changed;
}
