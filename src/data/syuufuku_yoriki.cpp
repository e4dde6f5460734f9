// Repair passes 11 to 13: attached lists and attached-to links, a general's house against the
// castle where he stands, and the family links of generals with a positive class byte.
#include "data/syuufuku_yoriki.h"

#include <cstring>

#include "core/debug_hook.h"
#include "data/atotugi.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuufuku_internal.h"

namespace {

constexpr const char* kYoriki = "DataSyuufuku_Yoriki_Seiri";
constexpr const char* kHaiti = "DataSyuufuku_BusyoHaiti_Seiri";

int Yoriki_Kara(busho& b) {
    if (b.attached[0] == -1)
        return 0;
    std::memset(b.attached, 0xFF, sizeof b.attached);
    return 1;
}

// Takes him out of his master's list (which stays packed) and clears his attached-to.
void Master_Kara_Hazusu(int16_t general) {
    busho& b = busho_table[general];
    if (Busho_Check(b.attached_to, kYoriki))
        List_Sakujo(busho_table[b.attached_to].attached, general, BUSHO_ATTACHED_MAX);
    b.attached_to = -1;
}

// The castle where a general stands: stationed castle while stationed, else residence castle,
// else serving castle; -1 when that field is -1 (he then stands nowhere, not at castle 0).
int16_t Tatu_Siro(const busho& b) {
    if (b.stationed != 0)
        return b.stationed_castle;
    if (b.residence != -1)
        return b.residence;
    return b.serving_castle;
}

// Step 1 of the placement pass: an heir standing nowhere is given a castle by his house.
int Yotugi_Haiti(int16_t g) {
    busho& b = busho_table[g];
    if (!Daimyouk_Set_Check(b.house, kHaiti) || Daimyouk_Yotugi_Check(b.house, g) != 1)
        return 0;
    const daimyouk& h = daimyouk_table[b.house];
    if (h.head == g) {
        b.residence = h.main_castle;
        b.serving_castle = -1;
        DataSyuufuku_Yoriki_Seiri();
        return 1;
    }
    int16_t castles[SIRO_LIST_MAX];
    if (Busyo_JousyuSiroList_Make(g, castles) > 0) {
        b.residence = SiroList_KatiMax_Get(castles, SIRO_LIST_MAX);
        b.serving_castle = -1;
        DataSyuufuku_Yoriki_Seiri();
        return 1;
    }
    b.residence = -1;
    b.serving_castle = h.main_castle;
    return 1;
}

// The castle's lord becomes the house's head, holding it under his direct command.
void Tyokkatu(siro& s, int8_t house) {
    s.lord = daimyouk_table[house].head;
    s.holder_code = STANDING_TOUSYU;
    s.group = -1;
}

}  // namespace

int DataSyuufuku_Yoriki_Seiri() {
    int changed = 0;
    // A captain keeps no attached generals; a senior general or above is attached to nobody.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.mibun == MIBUN_SAMURAI)
            changed |= Yoriki_Kara(b);
        if (b.attached_to != -1 && b.mibun <= MIBUN_SYUKUSYOU) {
            Master_Kara_Hazusu(g);
            changed = 1;
        }
    }
    // The dead and the absent hold no ties; their masters' lists are seen to below.
    for (busho& b : busho_table) {
        if ((b.dead == 1 || b.absent == 1) && (b.attached[0] != -1 || b.attached_to != -1)) {
            std::memset(b.attached, 0xFF, sizeof b.attached);
            b.attached_to = -1;
            changed = 1;
        }
    }
    // Nobody is both attached and a master.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || b.attached[0] == -1 || b.attached_to == -1)
            continue;
        if (b.mibun <= MIBUN_SYUKUSYOU)
            b.attached_to = -1;
        else
            std::memset(b.attached, 0xFF, sizeof b.attached);
        changed = 1;
    }
    // Each link is answered by the other side.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        if (b.attached_to != -1) {
            if (!Busho_Check(b.attached_to, kYoriki) ||
                List_Kensaku(busho_table[b.attached_to].attached, g, BUSHO_ATTACHED_MAX) != 1) {
                Busyo_Yoriki_Kaihou(g);
                changed = 1;
            }
            continue;
        }
        // The entry that moves up into a removed one's place waits for the next run.
        for (int16_t i = 0; i < BUSHO_ATTACHED_MAX && b.attached[i] != -1; ++i) {
            const int16_t a = b.attached[i];
            if (Busho_Check(a, kYoriki)) {
                if (busho_table[a].attached_to == g)
                    continue;
                Busyo_Yoriki_Kaihou(a);
            }
            List_Sakujo(b.attached, a, BUSHO_ATTACHED_MAX);
            changed = 1;
        }
    }
    // An attached general stands and serves where his master does.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || !Busho_Set_Check(b.attached_to, kYoriki))
            continue;
        const busho& s = busho_table[b.attached_to];
        if ((b.stationed == 1 || s.stationed == 1) && b.stationed_castle != s.stationed_castle) {
            b.stationed_castle = s.stationed_castle;
            b.stationed = s.stationed;
            changed = 1;
        }
        if (b.serving_castle != s.residence) {
            b.serving_castle = s.residence;
            changed = 1;
        }
    }
    return changed;
}

int DataSyuufuku_BusyoHaiti_Seiri() {
    // Where each active general stands as the pass begins; those left out, or made masterless by
    // the pass, are not visited.
    int16_t place[BUSHO_MAX];
    bool visit[BUSHO_MAX];
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        visit[g] = Busyo_IsKatudou(g) && !Syuufuku_Busho_Jogai(g);
        place[g] = visit[g] ? Tatu_Siro(busho_table[g]) : int16_t{-1};
    }
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!visit[g])
            continue;
        busho& b = busho_table[g];
        const int16_t p = place[g];
        if (!Siro_Id_Valid(p)) {
            changed |= Yotugi_Haiti(g);
            continue;
        }
        siro& s = siro_table[p];
        const int8_t owner = s.house;
        const int16_t lord = s.lord;
        if (b.house == owner) {
            // A general without a house at a castle without an owner: nothing to put right.
            if (!Daimyouk_Set_Check(owner, kHaiti))
                continue;
            if (!Busho_Id_Valid(lord)) {
                Tyokkatu(s, owner);
                changed = 1;
                continue;
            }
            if (busho_table[lord].house == owner)
                continue;
            // The castle of his own house is held by a lord of another house.
            daimyouk& o = daimyouk_table[owner];
            const bool head_active = Busho_Id_Valid(o.head) && Busyo_IsKatudou(o.head) == 1;
            int16_t successor = -1;
            uint8_t reason = ATOTUGI_YOTUGI;
            if (!head_active)
                successor = Daimyouk_Busho_Sagasu(owner, &reason);
            if (o.extinct == 1 || o.fall_count != 0 || (!head_active && reason != ATOTUGI_YOTUGI)) {
                s.house = busho_table[lord].house;
                int16_t generals[BUSHO_LIST_MAX];
                const int16_t n = Daimyouk_BusyoList_Make(owner, generals);
                for (int16_t i = 0; i < n; ++i) {
                    Busyo_Idou(generals[i]);
                    visit[generals[i]] = false;
                }
            } else {
                if (!head_active)
                    o.head = successor;
                Tyokkatu(s, owner);
            }
            changed = 1;
            continue;
        }
        if (b.stationed == 1) {
            const int16_t home = b.residence != -1 ? b.residence : b.serving_castle;
            if (Daimyouk_Set_Check(b.house, kHaiti) && Siro_Set_Check(home, kHaiti) &&
                siro_table[home].house == b.house) {
                b.stationed_castle = -1;
                b.stationed = 0;
                changed = 1;
                continue;
            }
        }
        if (!Daimyouk_Set_Check(b.house, kHaiti) || Daimyouk_Yotugi_Check(b.house, g) != 1) {
            b.house = Daimyouk_Id_Valid(owner) ? owner : int8_t{-1};
            changed = 1;
            continue;
        }
        // An heir of his house standing at another house's castle.
        if (daimyouk_table[b.house].fall_count != 0) {
            Busyo_Idou(g);
        } else {
            s.house = b.house;
            Debug_MesBox_Out("適当に調整！！(この状態では、完全には直せません･･･。)", "修復ルーチン⑫ 詳細");
        }
        changed = 1;
    }
    return changed;
}

int DataSyuufuku_Ketuen_Seiri() {
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (!Busyo_IsKatudou(g) || b.fixed_class <= 0 || b.mibun != MIBUN_SAMURAI ||
            Bushog_Set_Check(b.group, "DataSyuufuku_Ketuen_Seiri"))
            continue;
        if (b.allegiance_group != -1 || b.related_general != -1) {
            b.allegiance_group = -1;
            b.related_general = -1;
            changed = 1;
        }
    }
    return changed;
}
