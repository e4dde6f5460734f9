/*
 * Settles the fate of the general of each wiped-out unit after a battle or a field fight. Both
 * entry points pass units to Butai_Unmei, which marks the unit, classes its general by his place
 * and runs the matching handler. The handlers hand on his castles, release the generals attached
 * to him and take him out of house and group lists; each but the head's ends in Busyo_Sibou_Seiri,
 * which needs his house and group still set.
 */
#include "kassen_rules/busyo_unmei.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/atotugi.h"
#include "data/busho_rules.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_sibou.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "kassen_rules/taikyaku_kiso.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/katoku_souzoku.h"

namespace {

// The wait of a group left without a general by its leader's fall.
constexpr uint8_t kKieGroupMati = 15;

// Removes every occurrence of the id, the others closing up in their order.
template <size_t N>
void Tumete_Sakujo(int16_t (&slots)[N], int16_t id) {
    // Example: slots {3, 5, 3, 8} without 3 become {5, 8, -1, -1}; with no occurrence nothing
    // changes.
    int16_t* end = std::remove(std::begin(slots), std::end(slots), id);
    std::fill(end, std::end(slots), int16_t{-1});
}

bool Ie_Tousyu(int8_t house, int16_t general) {
    return Daimyouk_Id_Valid(house) && daimyouk_table[house].head == general;
}

bool Ie_Yotugi(int8_t house, int16_t general) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    const int16_t* h = daimyouk_table[house].heirs;
    return std::find(h, h + DAIMYOUK_YOTUGI_MAX, general) != h + DAIMYOUK_YOTUGI_MAX;
}

int16_t Ie_Honjou(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : int16_t{-1};
}

int16_t Ie_Tousyu_Get(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : int16_t{-1};
}

// Every general still attached to the fallen general: released and his stationing ended; his
// castle of residence set when `honjou` is given (-2 leaves it).
constexpr int16_t kIjiNasi = -2;
void Yoriki_Kaihou(int16_t general, int16_t honjou) {
    for (int16_t y = 0; y < BUSHO_MAX; ++y) {
        busho& b = busho_table[y];
        if (b.attached_to != general)
            continue;
        if (honjou != kIjiNasi)
            b.serving_castle = honjou;
        Busyo_Tyuuryuu_Clear(y);
        b.attached_to = -1;
    }
}

// The castles the fallen general led pass to the head of his house, else (without house) the
// leader of his group, else nobody; each takes its new lord's standing as holder code.
void Jousyu_Hikitugi(int16_t general) {
    const busho& g = busho_table[general];
    int16_t lord = -1;
    if (g.house != -1)
        lord = Ie_Tousyu_Get(g.house);
    else if (Bushog_Id_Valid(g.group))
        lord = bushog_table[g.group].leader;
    const int8_t code = static_cast<int8_t>(Busyo_Mibun_Get(lord));
    for (siro& c : siro_table) {
        if (c.lord != general)
            continue;
        c.lord = lord;
        c.holder_code = code;
    }
}

void Sibou(int16_t general) {
    busho& g = busho_table[general];
    // His attached slots are cleared first, so Busyo_Sibou_Seiri finds attached[0] at -1 and skips
    // its release loop; callers run Yoriki_Kaihou before this.
    std::fill(std::begin(g.attached), std::end(g.attached), int16_t{-1});
    g.dead = 1;
    Busyo_Sibou_Seiri(general);
}

// The fate of one fallen unit's general, once per unit and battle.
void Butai_Unmei(int f, kassen_butai& b) {
    // The mark is set before any handler runs, so a unit reached again by either entry point is
    // skipped.
    if (Kassen_Kiroku_Mark_Check(b, KIROKU_UNMEI) || !Busho_Id_Valid(b.busyo))
        return;
    Kassen_Kiroku_Mark_Set(b, KIROKU_UNMEI);
    const int16_t g = b.busyo;
    // Group is read before anything else because Busyo_Sibou_Seiri sets it to -1 and the group
    // handlers need the old value.
    const int16_t group = busho_table[g].group;
    const uint8_t bunrui = Busyo_UnmeiBunrui_Get(g);
    Busyo_Taisyu_Kaijo(g);
    switch (bunrui) {
        case UNMEI_YORIKI:
            Unmei_Yoriki_Exec(group, g);
            break;
        case UNMEI_TOUSYU:
            Unmei_Tousyu_Exec(f, g);
            break;
        case UNMEI_YOTUGI:
            Unmei_Atotugi_Exec(f, g);
            break;
        case UNMEI_GROUP_TOUSYU:
            Unmei_GroupTousyu_Exec(f, g, group);
            break;
        case UNMEI_GROUP_MEMBER:
            Unmei_GroupMember_Exec(f, g, group);
            break;
        case UNMEI_SYUKUSYOU:
            Unmei_Mibun3_Exec(f, g);
            break;
        // UNMEI_SAMURAI, UNMEI_KAKU and UNMEI_SONOTA land here: death and cleanup with no castle
        // handover.
        default:
            busho_table[g].dead = 1;
            Busyo_Sibou_Seiri(g);
            break;
    }
}

}  // namespace

void Kassen_Busyo_Unmei() {
    for (int f = 0; f < 2; ++f) {
        // Pass f settles the other side's units: f 0 takes side 1, f 1 side 0, and f goes on to
        // the handlers.
        const int side = f == 0 ? 1 : 0;
        const int n = Kassen_ButaiKazu_Get(side);
        for (int i = 0; i < n; ++i) {
            // A tenkou_ransuu of 0 walks units first to last; any other value walks them last to
            // first.
            kassen_butai& b = kassen.side[side].butai[kassen.tenkou_ransuu == 0 ? i : n - 1 - i];
            if (b.zenmetu == 1 && b.busyo != kKassenSyubihei)
                Butai_Unmei(f, b);
        }
    }
    DataSyuufuku_BushogJoutai_Seiri(1);
}

void Yasen_Busyo_Unmei(int f, int unit) {
    // Same side mapping as Kassen_Busyo_Unmei, without its zenmetu and kKassenSyubihei checks.
    kassen_butai* b = Kassen_Butai_Get(f == 0 ? 1 : 0, unit);
    if (b != nullptr)
        Butai_Unmei(f, *b);
}

uint8_t Busyo_UnmeiBunrui_Get(int16_t general) {
    if (!Busho_Id_Valid(general))
        return UNMEI_SONOTA;
    const busho& g = busho_table[general];
    // Order matters: an attached general is classed so even if he heads a house, a head listed
    // among the heirs counts as head, and leader comes before member.
    if (g.attached_to != -1)
        return UNMEI_YORIKI;
    if (Ie_Tousyu(g.house, general))
        return UNMEI_TOUSYU;
    if (Ie_Yotugi(g.house, general))
        return UNMEI_YOTUGI;
    if (Bushog_Id_Valid(g.group)) {
        const bushog& grp = bushog_table[g.group];
        if (grp.leader == general)
            return UNMEI_GROUP_TOUSYU;
        if (std::find(std::begin(grp.members), std::end(grp.members), general) != std::end(grp.members))
            return UNMEI_GROUP_MEMBER;
    }
    if (g.mibun == MIBUN_SYUKUSYOU)
        return UNMEI_SYUKUSYOU;
    if (g.mibun == MIBUN_SAMURAI)
        return UNMEI_SAMURAI;
    if (g.fixed_class == 1)
        return UNMEI_KAKU;
    return UNMEI_SONOTA;
}

void Busyo_Taisyu_Kaijo(int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    // Read on his place as it stood before he fell: a general killed in the fight is marked dead
    // already, and the membership query answers none for the dead. Only a head keeps his provinces
    // for his successor; an heir or a governor loses them.
    if (Ie_Tousyu(busho_table[general].house, general))
        return;
    for (kuni& k : kuni_table) {
        if (k.governor == general)
            k.governor = -1;
    }
}

void Unmei_Tousyu_Exec(int /*f*/, int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    const int8_t house = busho_table[general].house;
    if (!Daimyouk_Id_Valid(house) || !Busho_Id_Valid(daimyouk_table[house].head))
        return;
    busho_table[daimyouk_table[house].head].dead = 1;
    uint8_t kind = ATOTUGI_NASI;
    // The first search also yields the succession kind; the fallback leaves ATOTUGI_NASI. With no
    // successor from either, only the death mark stays.
    int16_t successor = Daimyouk_Busho_Sagasu(house, &kind);
    if (successor == -1)
        successor = Daimyouk_Atotugi_Sentaku(house);
    if (successor == -1)
        return;
    Daimyouk_Katoku_Souzoku(house, successor, kind);
}

void Unmei_Atotugi_Exec(int /*f*/, int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    const int8_t house = busho_table[general].house;
    // Only an heir who is not also head hands his castles to the head.
    if (Ie_Yotugi(house, general) && !Ie_Tousyu(house, general)) {
        for (siro& c : siro_table) {
            if (c.lord != general)
                continue;
            c.lord = Ie_Tousyu_Get(house);
            c.holder_code = STANDING_TOUSYU;
        }
    }
    if (Daimyouk_Id_Valid(house))
        Tumete_Sakujo(daimyouk_table[house].heirs, general);
    Yoriki_Kaihou(general, Ie_Honjou(house));
    Sibou(general);
}

void Unmei_GroupTousyu_Exec(int /*f*/, int16_t general, int16_t group) {
    if (!Busho_Id_Valid(general) || !Bushog_Id_Valid(group))
        return;
    busho& g = busho_table[general];
    bushog& grp = bushog_table[group];
    bool led_castles = false;
    // led_castles and group_house are taken now; the group's house is reset to -1 below when the
    // group ends up unused.
    for (const siro& c : siro_table)
        led_castles = led_castles || c.lord == general;
    const int8_t group_house = grp.house;
    char name[NAME_BUF_LEN] = {};
    std::memcpy(name, grp.name, BUSHOG_NAME_LEN);
    // He is marked dead before BushoG_Tousyu_Kettei picks the new leader.
    g.dead = 1;
    BushoG_Tousyu_Kettei(group, name);
    DataSyuufuku_SibouMember_Clear();
    DataSyuufuku_BushogJoutai_Seiri(1);
    if (grp.state == BUSHOG_UNUSED) {
        grp.wait_count2 = kKieGroupMati;
        grp.house = -1;
    }
    // Computed in int and floored at 0: loyalty 6 becomes max(-4, 0) = 0.
    grp.loyalty = static_cast<uint8_t>(std::max(grp.loyalty - 10, 0));
    grp.loyalty_ceiling = static_cast<uint8_t>(std::max(grp.loyalty_ceiling - 5, 0));
    // g.house is still his own here; Busyo_Sibou_Seiri clears it only at the end.
    const int16_t honjou = g.house != -1 ? Ie_Honjou(g.house) : grp.main_castle;
    Yoriki_Kaihou(general, honjou);
    std::fill(std::begin(g.attached), std::end(g.attached), int16_t{-1});
    const int16_t x = kassen.kassen_siro;
    if (Siro_Id_Valid(x)) {
        // Each general at the battle castle is reassigned: with no group, to his house's main
        // castle; in a group based there, to the house's main castle, and if he is the new leader
        // of this group, the group and he lose main castle and residence; otherwise to his group's
        // main castle.
        for (int16_t y = 0; y < BUSHO_MAX; ++y) {
            if (Busyo_Siro_Get(y) != x)
                continue;
            busho& b = busho_table[y];
            if (!Bushog_Id_Valid(b.group)) {
                if (Daimyouk_Id_Valid(b.house))
                    b.serving_castle = Ie_Honjou(b.house);
            } else if (bushog_table[b.group].main_castle == x && Daimyouk_Id_Valid(b.house)) {
                b.serving_castle = Ie_Honjou(b.house);
                if (grp.leader == y) {
                    grp.main_castle = -1;
                    b.residence = -1;
                }
            } else {
                b.serving_castle = bushog_table[b.group].main_castle;
            }
        }
    }
    if ((grp.state == BUSHOG_LORD || grp.state == BUSHOG_TOZAMA) && grp.main_castle == -1)
        grp.state = BUSHOG_INSIDE;
    // Only when no new leader was found: castles he lorded go to the head of the group's former
    // house with their group cleared, or without a house lose group and holder code but keep him
    // as lord.
    if (grp.leader == -1 && led_castles) {
        for (siro& c : siro_table) {
            if (c.lord != general)
                continue;
            if (group_house == -1) {
                c.group = -1;
                c.holder_code = -1;
            } else {
                c.lord = Ie_Tousyu_Get(group_house);
                c.group = -1;
            }
        }
    }
    Busyo_Sibou_Seiri(general);
}

void Unmei_GroupMember_Exec(int /*f*/, int16_t general, int16_t group) {
    if (!Busho_Id_Valid(general))
        return;
    Jousyu_Hikitugi(general);
    int16_t honjou = kIjiNasi;
    if (Bushog_Id_Valid(group)) {
        bushog& grp = bushog_table[group];
        int16_t* m = std::find(std::begin(grp.members), std::end(grp.members), general);
        if (m != std::end(grp.members)) {
            // Only the first occurrence is removed, by shifting the tail left one slot and ending
            // it with -1.
            std::copy(m + 1, std::end(grp.members), m);
            grp.members[BUSHOG_MEMBER_MAX - 1] = -1;
        }
        // Attached generals serve the group's main castle; with no valid group kIjiNasi leaves
        // their serving castle.
        honjou = grp.main_castle;
    }
    Yoriki_Kaihou(general, honjou);
    Sibou(general);
}

void Unmei_Mibun3_Exec(int /*f*/, int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    Jousyu_Hikitugi(general);
    const int8_t house = busho_table[general].house;
    Yoriki_Kaihou(general, Daimyouk_Id_Valid(house) ? Ie_Honjou(house) : kIjiNasi);
    Sibou(general);
}

void Unmei_Yoriki_Exec(int16_t /*group*/, int16_t general) {
    Unmei_Yoriki_Exec2(general);
}

void Unmei_Yoriki_Exec2(int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    busho& g = busho_table[general];
    // He leaves his lord's attached list here, and attached_to is cleared before
    // Busyo_Sibou_Seiri, so that call takes its own-attached branch instead of
    // Busyo_Yoriki_Sakujo.
    if (Busho_Id_Valid(g.attached_to))
        Tumete_Sakujo(busho_table[g.attached_to].attached, general);
    g.dead = 1;
    g.mibun = MIBUN_RONIN;
    g.residence = -1;
    g.serving_castle = -1;
    Busyo_Tyuuryuu_Clear(general);
    g.attached_to = -1;
    Busyo_Sibou_Seiri(general);
}

void Busyo_Sibou_Seiri(int16_t general) {
    if (!Busho_Id_Valid(general) || busho_table[general].dead != 1)
        return;
    busho& g = busho_table[general];
    // House and group are read for list removal before the fields below reset them, so this call
    // must come first.
    Busyo_SibouList_Sakujo(g.house, g.group, general);
    g.mibun = MIBUN_RONIN;
    g.residence = -1;
    g.serving_castle = -1;
    g.stationed_castle = -1;
    g.stationed = 0;
    g.house = -1;
    g.group = -1;
    g.allegiance_house = -1;
    g.allegiance_group = -1;
    g.related_general = -1;
    // With no lord, an empty first slot skips the loop; otherwise every slot is cleared and each
    // valid general in it loses his attached_to.
    if (g.attached_to == -1) {
        if (g.attached[0] != -1) {
            for (int16_t& y : g.attached) {
                if (Busho_Id_Valid(y))
                    busho_table[y].attached_to = -1;
                y = -1;
            }
        }
    } else {
        Busyo_Yoriki_Sakujo(g.attached_to, general);
        g.attached_to = -1;
    }
}

void Busyo_SibouList_Sakujo(int8_t house, int16_t group, int16_t general) {
    // Removal happens only from a group whose free flag is 1 and a house whose extinct flag is 1.
    if (Bushog_Id_Valid(group) && bushog_table[group].free == 1)
        Tumete_Sakujo(bushog_table[group].members, general);
    if (Daimyouk_Id_Valid(house) && daimyouk_table[house].extinct == 1)
        Tumete_Sakujo(daimyouk_table[house].heirs, general);
}
