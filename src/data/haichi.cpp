/*
 * Keeps the placement links of generals in agreement: stationing, the serving castle, residence,
 * master and attached generals, and castles taken under a house's direct command. Every function
 * edits busho_table, bushog_table, siro_table and daimyouk_table in place. An attachment has two
 * sides, the master's attached list and the follower's attached_to, and the release functions
 * clear both. Where no castle can be found through the master, the group or the house, a general
 * is handed to Busyo_Idou, so several of these calls may also move a general.
 */
#include "data/haichi.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_internal.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"

namespace {

// Both fields are cleared together, so no castle id is left behind once the flag reads 0.
void Tyuuryuu_Owari(busho& b) {
    b.stationed = 0;
    b.stationed_castle = -1;
}

// Ends the stationing of every active stationed general for whom the test holds.
template <typename Test>
void Tyuuryuu_Clear(Test test) {
    // Walks every general id; the test runs only on active generals whose stationed flag is set.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.stationed != 0 && Busyo_IsKatudou(static_cast<int16_t>(g)) && test(b))
            Tyuuryuu_Owari(b);
    }
}

// The group of a general when it is in one of the states 2 to 4 (which have castles of their
// own), else -1.
int16_t Siro_Motu_Group(const busho& b) {
    // An invalid or unset group gives -1 just like a group in another state.
    if (!Bushog_Set_Check(b.group, "Siro_Motu_Group"))
        return -1;
    const uint8_t state = bushog_table[b.group].state;
    return state >= BUSHOG_LORD && state <= BUSHOG_GOUZOKU ? b.group : int16_t{-1};
}

// Removes the general from his master's slots (the later ones move up) and clears his master.
void Yoriki_Hanare(int16_t general) {
    busho& b = busho_table[general];
    // The master's list is edited only when attached_to names a valid general; attached_to is
    // cleared in every case.
    if (Busho_Check(b.attached_to, "Yoriki_Hanare"))
        List_Sakujo(busho_table[b.attached_to].attached, general, BUSHO_ATTACHED_MAX);
    b.attached_to = -1;
}

// The general's attached generals, copied before the slots change under the walk.
int16_t Yoriki_Copy(int16_t general, int16_t* out) {
    int16_t n = 0;
    // Stops at the first -1 and skips invalid ids, so n can be smaller than the list. out must
    // hold BUSHO_ATTACHED_MAX entries.
    for (int16_t a : busho_table[general].attached) {
        if (a == -1)
            break;
        if (Busho_Check(a, "Yoriki_Copy"))
            out[n++] = a;
    }
    return n;
}

}  // namespace

// ---- Stationing ----

void Busyo_Tyuuryuu_AllClear() {
    Tyuuryuu_Clear([](const busho&) { return true; });
}

void Busyo_Tyuuryuu_SiroClear(int16_t castle) {
    // With castle -1 this also ends the stationing of generals who are flagged stationed but name
    // no castle.
    Tyuuryuu_Clear([castle](const busho& b) { return b.stationed_castle == castle; });
}

void Busyo_Tyuuryuu_SiroListClear(siro_view castles) {
    Tyuuryuu_Clear([castles](const busho& b) {
        // A stationed castle of -1 is never looked up, so a -1 terminator in the list cannot match
        // it.
        return b.stationed_castle != -1 &&
               List_Kensaku(castles.data(), b.stationed_castle, SIRO_LIST_MAX) == 1;
    });
}

void Daimyouk_Tyuuryuu_Clear(int8_t house) {
    // This matches by house id alone, so house -1 clears every stationed general who belongs to no
    // house.
    Tyuuryuu_Clear([house](const busho& b) { return b.house == house; });
}

void Bushog_Tyuuryuu_Clear(int16_t group) {
    int16_t castles[SIRO_LIST_MAX];
    // Nothing is cleared when the group holds no castles.
    if (Bushog_SiroList_Make(group, castles) > 0)
        Busyo_Tyuuryuu_SiroListClear(castles);
}

// ---- Serving castles and re-seating ----

int16_t Busyo_Honjou_Get(int16_t general) {
    // The castle comes from the general's castle-holding group first, then his house. With
    // neither, the general is moved through Busyo_Idou and -1 comes back, so callers that store
    // the result may store -1.
    if (!Busho_Check(general, "Busyo_Honjou_Get"))
        return -1;
    const busho& b = busho_table[general];
    const int16_t group = Siro_Motu_Group(b);
    if (group != -1)
        return bushog_table[group].main_castle;
    if (Daimyouk_Set_Check(b.house, "Busyo_Honjou_Get"))
        return daimyouk_table[b.house].main_castle;
    Busyo_Idou(general);
    return -1;
}

// Seats the general by the first link that applies, in this order: his master, then a
// castle-holding group, then his house, then the group holding an outside castle he serves at.
// With none of them he is moved through Busyo_Idou.
void Busyo_Zaijou_Set(int16_t general) {
    if (!Busho_Check(general, "Busyo_Zaijou_Set"))
        return;
    busho& b = busho_table[general];
    if (Busho_Set_Check(b.attached_to, "Busyo_Zaijou_Set")) {
        const busho& m = busho_table[b.attached_to];
        // A follower serves at his master's residence, not at the master's serving castle.
        b.serving_castle = m.residence;
        // With a stationed master he is stationed where the master stands; a master stationed
        // nowhere takes nobody to castle 0.
        const int16_t at = m.stationed != 0 ? Busyo_Genzaiti_Raw(b.attached_to) : int16_t{-1};
        if (at != -1) {
            b.stationed = 1;
            b.stationed_castle = at;
        } else {
            Tyuuryuu_Owari(b);
        }
        return;
    }
    const int16_t group = Siro_Motu_Group(b);
    if (group != -1) {
        b.serving_castle = bushog_table[group].main_castle;
        Tyuuryuu_Owari(b);
        return;
    }
    if (Daimyouk_Set_Check(b.house, "Busyo_Zaijou_Set")) {
        b.serving_castle = daimyouk_table[b.house].main_castle;
        Tyuuryuu_Owari(b);
        return;
    }
    if (Busyo_GaibuSiro_Check(general) == 1 && Siro_Check(b.serving_castle, "Busyo_Zaijou_Set")) {
        // He serves at a castle held for an outside group: he goes to that group's main castle.
        const int16_t holder = siro_table[b.serving_castle].group;
        if (Bushog_Check(holder, "Busyo_Zaijou_Set")) {
            b.serving_castle = bushog_table[holder].main_castle;
            Tyuuryuu_Owari(b);
            return;
        }
    }
    Busyo_Idou(general);
}

void BusyoList_Zaijou_Set(busho_view generals) {
    // Stops at the first -1.
    for (const int16_t g : generals) {
        if (g == -1)
            break;
        Busyo_Zaijou_Set(g);
    }
}

void Busyo_YorikiZaijou_Set(int16_t general) {
    if (!Busho_Check(general, "Busyo_YorikiZaijou_Set"))
        return;
    int16_t followers[BUSHO_ATTACHED_MAX];
    const int16_t n = Yoriki_Copy(general, followers);
    for (int16_t i = 0; i < n; ++i)
        Busyo_Zaijou_Set(followers[i]);
}

int16_t Siro_ZaijouBusyoList_Make(int16_t castle, busho_span list) {
    return Id_List_Fill(list, 0, BUSHO_MAX, [castle](int g) {
        return busho_table[g].serving_castle == castle && Busyo_IsKatudou(static_cast<int16_t>(g));
    });
}

void Siro_Zaijou_Set(int16_t castle) {
    if (castle == -1)
        return;
    int16_t list[BUSHO_LIST_MAX];
    // The list is built in full before any re-seating, because Busyo_Zaijou_Set changes the
    // serving_castle that the filter tests.
    Siro_ZaijouBusyoList_Make(castle, list);
    BusyoList_Zaijou_Set(list);
}

void Bushog_Zaijou_Set(int16_t group) {
    int16_t castles[SIRO_LIST_MAX];
    Bushog_SiroList_Make(group, castles);
    // The return value of Bushog_SiroList_Make is ignored, so the loop relies on the -1 after the
    // last castle or on SIRO_LIST_MAX.
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != -1; ++i)
        Siro_Zaijou_Set(castles[i]);
}

// ---- Attachments ----

void Busyo_Yoriki_Kaijo2(int16_t general) {
    // As a master he releases all his followers by clearing their attached_to and filling his list
    // with LIST_AKI, without re-seating anyone. Only a general with no followers leaves his own
    // master here.
    if (!Busho_Check(general, "Busyo_Yoriki_Kaijo2"))
        return;
    busho& b = busho_table[general];
    if (b.attached[0] != -1) {
        for (int16_t a : b.attached) {
            if (a == -1)
                break;
            if (Busho_Check(a, "Busyo_Yoriki_Kaijo2"))
                busho_table[a].attached_to = -1;
        }
        Short_Ume(b.attached, LIST_AKI, BUSHO_ATTACHED_MAX);
    } else if (b.attached_to != -1) {
        Yoriki_Hanare(general);
    }
}

// Works like Busyo_Yoriki_Kaijo2 but also re-seats. Each freed follower serves at the castle from
// Busyo_Honjou_Get, which can be -1 after a move. A general who leaves his master is re-seated
// only when he is neither dead nor absent.
void Busyo_Yoriki_Kaihou(int16_t general) {
    if (!Busho_Check(general, "Busyo_Yoriki_Kaihou"))
        return;
    busho& b = busho_table[general];
    if (b.attached[0] != -1) {
        int16_t followers[BUSHO_ATTACHED_MAX];
        const int16_t n = Yoriki_Copy(general, followers);
        Short_Ume(b.attached, LIST_AKI, BUSHO_ATTACHED_MAX);
        for (int16_t i = 0; i < n; ++i) {
            busho& a = busho_table[followers[i]];
            a.attached_to = -1;
            const int16_t castle = Busyo_Honjou_Get(followers[i]);
            a.serving_castle = castle;
            // Stationing ends only where the follower was stationed at his new serving castle;
            // stationing elsewhere is kept.
            if (a.stationed != 0 && a.stationed_castle == castle)
                Tyuuryuu_Owari(a);
        }
    } else if (b.attached_to != -1) {
        Yoriki_Hanare(general);
        if (b.dead == 0 && b.absent == 0)
            Busyo_Zaijou_Set(general);
    }
}

int16_t Busyo_TagroupYoriki_List(int16_t general, std::span<int16_t, BUSHO_ATTACHED_MAX> list) {
    // Followers outside the general's group are listed; when the general has no group (-1), every
    // follower counts. The count is also left in last_index.i16, and it is 0 with an all-LIST_AKI
    // list for an invalid general.
    std::ranges::fill(list, LIST_AKI);
    int16_t count = 0;
    if (Busho_Check(general, "Busyo_TagroupYoriki_List")) {
        const int16_t group = busho_table[general].group;
        int16_t followers[BUSHO_ATTACHED_MAX];
        const int16_t n = Yoriki_Copy(general, followers);
        for (int16_t i = 0; i < n; ++i) {
            if (group == -1 || busho_table[followers[i]].group != group)
                list[count++] = followers[i];
        }
    }
    last_index.i16 = count;
    return count;
}

void Busyo_TagroupYoriki_Seiri(int16_t general) {
    int16_t leaving[BUSHO_ATTACHED_MAX];
    const int16_t n = Busyo_TagroupYoriki_List(general, leaving);
    for (int16_t i = 0; i < n; ++i) {
        // Each leaving follower is dropped from the list, loses his master and serves at his own
        // main castle; his stationing is left as it was.
        List_Sakujo(busho_table[general].attached, leaving[i], BUSHO_ATTACHED_MAX);
        busho_table[leaving[i]].attached_to = -1;
        busho_table[leaving[i]].serving_castle = Busyo_Honjou_Get(leaving[i]);
    }
}

void Bushog_Yoriki_Seiri(int16_t group) {
    int16_t members[BUSHO_LIST_MAX];
    Busyo_GroupList_Make(group, members);
    for (int i = 0; i < BUSHO_LIST_MAX && members[i] != -1; ++i)
        Busyo_TagroupYoriki_Seiri(members[i]);
}

void Bushog_Busyo_Kaijo(int16_t group) {
    for (int g = 0; g < BUSHO_MAX; ++g) {
        // Only active generals lose their group; inactive members keep the group id.
        if (busho_table[g].group == group && Busyo_IsKatudou(static_cast<int16_t>(g)))
            busho_table[g].group = -1;
    }
}

// ---- Direct command ----

void SiroList_Tyokkatu_Set(int8_t house, siro_view castles, int16_t count) {
    // Each listed castle passes to the house head as STANDING_TOUSYU, with no group, half its
    // support and public order lowered by 5. For example, support 80 against former_countdown 30
    // leaves support 40, and since 80 > 30 the countdown becomes 40 and the old group is recorded.
    if (!Daimyouk_Check(house, "SiroList_Tyokkatu_Set"))
        return;
    const int16_t head = daimyouk_table[house].head;
    // Stops at count, at SIRO_LIST_MAX or at the first -1, whichever comes first; invalid ids are
    // skipped.
    for (int16_t i = 0; i < count && i < SIRO_LIST_MAX && castles[i] != -1; ++i) {
        if (!Siro_Check(castles[i], "SiroList_Tyokkatu_Set"))
            continue;
        siro& s = siro_table[castles[i]];
        const int16_t former_group = s.group;
        s.lord = head;
        s.holder_code = STANDING_TOUSYU;
        s.group = -1;
        const uint8_t support = s.support;
        s.support = support / 2;
        Atai_Gensan(&s.public_order, 5);
        // The former holder record names the group that ruled the castle, for the restoration and
        // unrest rules of the update phase.
        if (support > s.former_countdown) {
            s.former_countdown = s.support;
            s.former_house = -1;
            s.former_group = former_group;
        }
    }
}

// ---- Re-seating after a change of castles or group ----

uint8_t Busyo_Mibun_Get2(int16_t general) {
    // A house member outside any group is STANDING_TOUSYU as head, STANDING_YOTUGI as heir, else
    // STANDING_NONE; within a group his standing follows the group state and his mibun. Without a
    // house only a gouzoku group gives a standing, and an ungrouped general is STANDING_KAKU when
    // fixed_class is 3, else STANDING_KUMI.
    if (!Busho_Check(general, "Busyo_Mibun_Get2"))
        return STANDING_NONE;
    const busho& b = busho_table[general];
    const bool grouped = Bushog_Set_Check(b.group, "Busyo_Mibun_Get2");
    if (Daimyouk_Set_Check(b.house, "Busyo_Mibun_Get2")) {
        if (!grouped) {
            const daimyouk& d = daimyouk_table[b.house];
            if (d.head == general)
                return STANDING_TOUSYU;
            return List_Fukumu_Check(d.heirs, general, DAIMYOUK_YOTUGI_MAX) ? STANDING_YOTUGI : STANDING_NONE;
        }
        switch (bushog_table[b.group].state) {
            case BUSHOG_LORD:
                return b.mibun == MIBUN_TOUSYU  ? STANDING_TOUSYU
                       : b.mibun == MIBUN_KAROU ? STANDING_KAROU
                                                : STANDING_SYUKUSYOU;
            case BUSHOG_INSIDE:
                return b.mibun == MIBUN_TOUSYU ? STANDING_TOUSYU : STANDING_NONE;
            case BUSHOG_TOZAMA:
                return STANDING_TOZAMA;
            default:
                return STANDING_NONE;
        }
    }
    if (grouped)
        return bushog_table[b.group].state == BUSHOG_GOUZOKU ? STANDING_GOUZOKU : STANDING_NONE;
    return b.fixed_class == 3 ? STANDING_KAKU : STANDING_KUMI;
}

// A group leader takes the group's most valuable castle as both his residence and the group's main
// castle. A leader with no castles turns his group into BUSHOG_INSIDE when he has a house, and is
// moved when he has none. Other members are detached, made MIBUN_SAMURAI and sent to the group's
// main castle. An ungrouped general lives at the best castle he holds, and an ungrouped heir with
// none is detached and re-seated; anyone else is left unchanged.
void Busyo_Haichi_Set(int16_t general) {
    if (!Busho_Check(general, "Busyo_Haichi_Set"))
        return;
    busho& b = busho_table[general];
    int16_t castles[SIRO_LIST_MAX];
    if (Bushog_Set_Check(b.group, "Busyo_Haichi_Set")) {
        bushog& g = bushog_table[b.group];
        if (g.leader == general) {
            if (Bushog_SiroList_Make(b.group, castles) > 0) {
                // The leader holds the group's most valuable castle and makes it its main castle.
                const int16_t best = SiroList_KatiMax_Get(castles, SIRO_LIST_MAX);
                if (Siro_Check(best, "Busyo_Haichi_Set")) {
                    siro_table[best].lord = general;
                    siro_table[best].holder_code = static_cast<int8_t>(Busyo_Mibun_Get2(general));
                    g.main_castle = best;
                    b.residence = best;
                }
            } else if (b.house != -1) {
                // The state is changed before the members are re-seated, so Busyo_Zaijou_Set sees
                // the new group state.
                g.state = BUSHOG_INSIDE;
                int16_t members[BUSHO_LIST_MAX];
                Busyo_GroupList_Make(b.group, members);
                BusyoList_Zaijou_Set(members);
            } else {
                Busyo_Idou(general);
            }
            return;
        }
        Busyo_Yoriki_Kaijo2(general);
        b.mibun = MIBUN_SAMURAI;
        b.residence = -1;
        b.serving_castle = g.main_castle;
        return;
    }
    if (Busyo_JousyuSiroList_Make(general, castles) > 0) {
        b.residence = SiroList_KatiMax_Get(castles, SIRO_LIST_MAX);
        return;
    }
    if (b.mibun == MIBUN_YOTUGI) {
        Busyo_Yoriki_Kaijo2(general);
        b.residence = -1;
        Busyo_Zaijou_Set(general);
    }
}
