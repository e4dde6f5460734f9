/*
 * Decides whether a besieged castle's generals sally into a field battle or hold out for a siege,
 * then writes the defending army. The Kettei functions run a fixed sequence. They put the
 * attacking army's strength into kassen.heisuu_goukei[1], the castle's candidate generals into the
 * command work list, and the candidates' soldiers from nearby castles. They then cut the list to
 * kKouhoJougen, total the candidates and run the ratio check, where a pass gives 1, a field
 * battle. Each step has a twin that takes a sortie record instead of a house's army slot. The
 * command work list is the state all the steps share.
 */
#include "battle_ai/syutugeki.h"

#include <algorithm>
#include <cstdint>

#include "battle_ai/engun_kettei.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/debug_hook.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "data/siro_route_walks.h"

namespace {

// Castles farther than this by route search supply no soldiers.
constexpr int kKyoriJougen = 40;

int Count() {
    return std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
}

// The defending army always goes into this one slot.
gun_slot& Bougyo_Gun_Slot() {
    return gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial];
}

// Writes the defending army: the generals given, the battle's castle as target and origin.
void Bougyo_Set(gun_slot& s, const int16_t* members, int count, int16_t castle) {
    // The count is clamped, so a negative count writes nobody and members beyond kKouhoJougen are
    // dropped.
    Gun_Slot_Empty(s);
    count = std::clamp(count, 0, kKouhoJougen);
    std::copy(members, members + count, s.members);
    s.member_count = static_cast<int8_t>(count);
    s.target_castle = castle;
    s.rally_castle = castle;
}

// A general may sally from the castle: not attached, able to take the field, and there now.
bool Siro_Ni_Iru(int16_t g, int16_t castle) {
    return busho_table[g].attached_to == -1 && Kassen_Busyo_Kadou(g) == 1 && Busyo_Siro_Get(g) == castle;
}

// A general without a valid group is never counted as tozama.
bool Tozama(int16_t general) {
    const int16_t g = busho_table[general].group;
    return Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_TOZAMA;
}

// The sally sources: the castles listed (cost d each), the lords' own first, then one more each;
// soldiers(k) x (100 - 2d) / 100 x (march share / 2) x (R + 60 + b) / 100.
void Heisi_Set(int8_t owner) {
    // Example: garrison 1000, d = 10 and march share 80 give 1000 × 80 / 100 × 40 = 32000. A
    // non-tozama general with a draw of 10 gets r = 90, giving 28800. The result is capped at
    // 65535, and a houseless castle's sources cost nothing.
    Kassen_KouhoGen_Wariate([owner](int16_t g, int16_t k, int16_t cost) {
        const int d = owner == -1 ? 0 : cost;
        const siro& c = siro_table[k];
        const uint64_t v =
            uint64_t{c.garrison} * static_cast<uint64_t>(100 - (2 * d)) / 100 * (c.march_mark / 2U);
        const uint64_t r = uint64_t{60} + static_cast<uint64_t>(Ransuu(21)) + (Tozama(g) ? 0U : 20U);
        return static_cast<uint16_t>(std::min<uint64_t>(v * r / 100, 65535));
    });
}

// The source castles: a house's castles within reach, or a houseless castle's group's (all at
// cost 0); `any_group` lets a houseless castle without group take every castle without group.
void HeisiSiro_List(int16_t castle, bool any_group) {
    Kassen_KouhoSiro_Clear();
    const int8_t owner = siro_table[castle].house;
    const int16_t group = siro_table[castle].group;
    for (int k = 0; k < SIRO_MAX; ++k) {
        const siro& c = siro_table[k];
        if (owner == -1) {
            if ((group != -1 || any_group) && c.group == group)
                Kassen_KouhoSiro_Add(static_cast<int16_t>(k), 0);
            continue;
        }
        if (c.house != owner)
            continue;
        // The route result is read as a signed byte, and only 0 to kKyoriJougen is kept.
        const int d = static_cast<int8_t>(Siro_RouteKassen_Search(static_cast<int16_t>(k), castle, owner));
        if (d >= 0 && d <= kKyoriJougen)
            Kassen_KouhoSiro_Add(static_cast<int16_t>(k), static_cast<int16_t>(d));
    }
}

// Caps the sum at the 32-bit maximum so it cannot wrap.
uint32_t Sat32(uint64_t v) {
    return static_cast<uint32_t>(std::min<uint64_t>(v, UINT32_MAX));
}

// Totals each valid member's strength against the castle, counting at most kKouhoJougen members.
uint32_t Busyo_Goukei(const gun_slot& s, int16_t castle) {
    uint64_t sum = 0;
    const int n = std::clamp<int>(s.member_count, 0, kKouhoJougen);
    for (int i = 0; i < n; ++i) {
        if (Busho_Id_Valid(s.members[i]))
            sum += Kassen_BusyoSenryoku_Get(s.members[i], castle);
    }
    return Sat32(sum);
}

// Removes the weakest candidate for as long as any remain; the 0 it returns means no sally.
int Minna_Jogai() {
    while (Count() > 0)
        Kassen_KouhoSaijaku_Jogai();
    return 0;
}

}  // namespace

// A field battle keeps the sally candidates, while a siege replaces them with the castle's
// generals. Either way the list is cut to kKouhoJougen. If the owner has a filed army rallying on
// the castle, that army defends instead of the list.
void Kassen_Syutugeki_Hantei(int8_t house, int8_t slot, int16_t castle) {
    if (!Siro_Check(castle, "Kassen_Syutugeki_Hantei"))
        return;
    if (Kassen_Syutugeki_Kettei(house, slot, castle) == 1) {
        kassen.jidou_kassen = KASSEN_KIND_YASEN;
    } else {
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        Kassen_SiroBusyo_List(castle);
    }
    Kassen_Kouho_Cut(kKouhoJougen);
    geigeki_gun.found = 0;
    const int8_t owner = siro_table[castle].house;
    if (Daimyouk_Id_Valid(owner)) {
        // Only the first 32 slots are searched, the armies filed in the strategy phase.
        for (int i = 0; i < kGunSlotPlanCount; ++i) {
            const gun_slot& s = gun_slot_table[owner].slot[i];
            if (s.state == kGunSlotEmpty || s.rally_castle != castle)
                continue;
            // The slot is copied first, so emptying the defending slot cannot clear the source's
            // members if they are the same slot.
            const gun_slot found = s;
            Bougyo_Set(Bougyo_Gun_Slot(), found.members, found.member_count, castle);
            return;
        }
    }
    Bougyo_Set(Bougyo_Gun_Slot(), siji_sagyou.busyo_list, Count(), castle);
}

// The army goes into the sortie record's defence slot, and no filed army is searched.
void Kassen_SyutugekiList_Hantei(int16_t record, int16_t castle) {
    if (!Siro_Check(castle, "Kassen_SyutugekiList_Hantei"))
        return;
    if (record < 0 || record >= kSyutujinCount) {
        Debug_Trace_Out("Kassen_SyutugekiList_Hantei", record, castle);
        return;
    }
    if (Kassen_SyutugekiList_Kettei(record, castle) == 1) {
        kassen.jidou_kassen = KASSEN_KIND_YASEN;
    } else {
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        Kassen_SiroBusyo_List(castle);
    }
    Kassen_Kouho_Cut(kKouhoJougen);
    Bougyo_Set(syutujin_table[record].defence, siji_sagyou.busyo_list, Count(), castle);
}

// For an owned castle, Kassen_EngunHiyou_Seiri may thin the candidates, and an empty list at
// either check means a siege.
int Kassen_Syutugeki_Kettei(int8_t house, int8_t slot, int16_t castle) {
    if (!Siro_Check(castle, "Kassen_Syutugeki_Kettei"))
        return 0;
    Kassen_KougunSenryoku_Goukei(house, slot, castle);
    Kassen_SyutugekiKouho_List(castle);
    if (Count() == 0)
        return 0;
    Kassen_SyutugekiHeisi_Set(castle);
    const int8_t owner = siro_table[castle].house;
    if (owner != -1) {
        Kassen_EngunHiyou_Seiri(owner);
        if (Count() == 0)
            return 0;
    }
    Kassen_Kouho_Cut(kKouhoJougen);
    Kassen_KouhoSenryoku_Goukei();
    if (Kassen_SyutugekiHiritu_Check() == 1)
        return 1;
    return Minna_Jogai();
}

// Unlike the house variant, no Kassen_EngunHiyou_Seiri or cut comes before the total.
int Kassen_SyutugekiList_Kettei(int16_t record, int16_t castle) {
    if (!Siro_Check(castle, "Kassen_SyutugekiList_Kettei"))
        return 0;
    Kassen_KougunSenryokuList_Goukei(record, castle);
    Kassen_SyutugekiListKouho_List(castle);
    if (Count() == 0)
        return 0;
    Kassen_SyutugekiHeisiList_Set(castle);
    Kassen_KouhoSenryoku_Goukei();
    // Two general groups without houses always meet in the field.
    if (kassen.kougeki_ke == 255 && kassen.bougyo_ke == 255 && kassen.kougeki_group != -1 &&
        kassen.bougyo_group != -1)
        return 1;
    if (Kassen_SyutugekiHiritu_Check() == 1)
        return 1;
    return Minna_Jogai();
}

// Zeroed first, so an invalid house or slot leaves a total of 0.
void Kassen_KougunSenryoku_Goukei(int8_t house, int8_t slot, int16_t castle) {
    kassen.heisuu_goukei[1] = 0;
    if (!Daimyouk_Check(house, "Kassen_KougunSenryoku_Goukei") || slot < 0 || slot >= kGunSlotCount) {
        Debug_Trace_Out("Kassen_KougunSenryoku_Goukei", house, slot);
        return;
    }
    kassen.heisuu_goukei[1] = Busyo_Goukei(gun_slot_table[house].slot[slot], castle);
}

void Kassen_KougunSenryokuList_Goukei(int16_t record, int16_t castle) {
    kassen.heisuu_goukei[1] = 0;
    if (record < 0 || record >= kSyutujinCount) {
        Debug_Trace_Out("Kassen_KougunSenryokuList_Goukei", record, castle);
        return;
    }
    // Only a record whose attack has a valid target castle gives a total.
    const gun_slot& s = syutujin_table[record].attack;
    if (Siro_Id_Valid(s.target_castle))
        kassen.heisuu_goukei[1] = Busyo_Goukei(s, castle);
}

void Kassen_SyutugekiKouho_List(int16_t castle) {
    Kassen_Kouho_Clear();
    if (!Siro_Check(castle, "Kassen_SyutugekiKouho_List"))
        return;
    const siro& c = siro_table[castle];
    // No one sallies past a siege fort standing before the castle.
    if (c.siege_fort_level != 0)
        return;
    // An owned castle takes its house's generals and a houseless one its group's. Each candidate's
    // first troop source starts as his own soldiers, with no castle.
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const auto g = static_cast<int16_t>(i);
        busho& b = busho_table[g];
        const bool ours = c.house != -1 ? b.house == c.house : c.group != -1 && b.group == c.group;
        if (!ours || !Siro_Ni_Iru(g, castle))
            continue;
        Kassen_Kouho_Add(g);
        Kassen_KouhoHeisi_Clear(g);
        b.troop_sources[0].castle = -1;
        b.troop_sources[0].soldiers = b.soldiers;
    }
}

void Kassen_SyutugekiListKouho_List(int16_t castle) {
    Kassen_Kouho_Clear();
    if (!Siro_Check(castle, "Kassen_SyutugekiListKouho_List"))
        return;
    const siro& c = siro_table[castle];
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const auto g = static_cast<int16_t>(i);
        const busho& b = busho_table[g];
        // Here a match on either house or group counts, no siege fort stops the sally, and troop
        // sources are not seeded.
        const bool ours = (c.house != -1 && b.house == c.house) || (c.group != -1 && b.group == c.group);
        if (!ours || !Siro_Ni_Iru(g, castle))
            continue;
        Kassen_Kouho_Add(g);
        Kassen_KouhoHeisi_Clear(g);
    }
}

void Kassen_SyutugekiHeisi_Set(int16_t castle) {
    if (!Siro_Check(castle, "Kassen_SyutugekiHeisi_Set"))
        return;
    // The house variant: a houseless castle without a group supplies nothing.
    HeisiSiro_List(castle, false);
    Heisi_Set(siro_table[castle].house);
}

void Kassen_SyutugekiHeisiList_Set(int16_t castle) {
    if (!Siro_Check(castle, "Kassen_SyutugekiHeisiList_Set"))
        return;
    // The sortie variant lets a castle with neither house nor group draw from every castle without
    // a group.
    HeisiSiro_List(castle, true);
    Heisi_Set(siro_table[castle].house);
}
