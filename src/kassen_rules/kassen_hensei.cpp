/*
 * Forms both sides of a battle and readies every unit. Each entry point first fills side 0 and
 * side 1 from gun_slot source armies, or in a relief battle keeps the sides already in place.
 * Butai_Kansei then runs one fixed sequence over the shared kassen record: starting soldiers, the
 * re-merge of temporary units in a watched relief battle, quality and combat cap, estimates and
 * guns, per-turn state, and finally the commanders. Later steps read fields that earlier ones
 * write, such as siki and heisuu_kaisi, so the order matters.
 */
#include "kassen_rules/kassen_hensei.h"

#include <algorithm>
#include <iterator>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/rinji_hensei.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_gawa.h"
#include "kassen_rules/kassen_heisuu.h"
#include "kassen_rules/kassen_narabekae.h"

namespace {

// The mode picks the rules used by Member_Count, Side_Fill, Heisuu_Set, Joutai_Set and
// Soudaisyou_All_Set. Kassen_Butai_Hensei forms with Watched, Kassen_JidouButai_Hensei with Jidou
// and Kassen_JikenButai_Hensei with Jiken.
enum class Mode { Watched, Jidou, Jiken };

constexpr int kMemberMax = 12;
// Marks haiti_kind and the map coordinates of a unit that has no placement yet.
constexpr uint8_t kUndeployed = 255;

// Both lookups trace a bad index and return null, and Side_Fill then leaves that side empty.
gun_slot* Slot_At(int house, int slot) {
    if (house < 0 || house >= kGunSlotBlockCount || slot < 0 || slot >= kGunSlotCount) {
        Debug_Trace_Out("Kassen_Butai_Hensei", house, slot);
        return nullptr;
    }
    return &gun_slot_table[house].slot[slot];
}

gun_slot* Sortie_At(int record, bool defence) {
    if (record < 0 || record >= kSyutujinCount) {
        Debug_Trace_Out("Kassen_Butai_Hensei", record, defence ? 1 : 0);
        return nullptr;
    }
    return defence ? &syutujin_table[record].defence : &syutujin_table[record].attack;
}

// The members of a source army in list order, at most 12 (a larger count is damaged data;
// unwatched, the record itself is cut).
int Member_Count(gun_slot& src, Mode mode) {
    int n = src.member_count;
    if (n > kMemberMax || n < 0) {
        Debug_Trace_Out("Kassen_Butai_Hensei", n, 0);
        // Only the Jidou mode writes the clamped count back to the source record.
        n = std::clamp(n, 0, kMemberMax);
        if (mode == Mode::Jidou)
            src.member_count = static_cast<int8_t>(n);
    }
    return n;
}

// Side `side` from the source army: a unit per member, with the army's two castles. The watched
// forming leaves out absent, dead, ill and wounded members.
void Side_Fill(int side, gun_slot* src, Mode mode) {
    kassen.butai_kazu[side] = 0;
    if (src == nullptr)
        return;
    const int n = Member_Count(*src, mode);
    int units = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t g = src->members[i];
        // An invalid member takes no unit, so units stay packed and may number fewer than n.
        if (!Busho_Check(g, "Kassen_Butai_Hensei"))
            continue;
        const busho& b = busho_table[g];
        if (mode == Mode::Watched && (b.absent != 0 || b.dead != 0 || b.illness != 0))
            continue;
        kassen_butai& u = kassen.side[side].butai[units++];
        // Each filled unit starts from a default record; entries past the new count are left
        // untouched.
        u = kassen_butai{};
        u.busyo = g;
        u.mokuteki_siro = src->target_castle;
        u.moto_siro = src->rally_castle;
    }
    kassen.butai_kazu[side] = static_cast<uint8_t>(units);
}

// A side 1 unit that marched neither to nor from side 0's castle stands at one castle.
void Side1_Castle_Fix(int16_t castle) {
    // Side 0's first unit supplies the rally castle, and with side 0 empty nothing changes.
    const kassen_butai* first = Kassen_Butai_Get(0, 0);
    if (first == nullptr)
        return;
    const int16_t rally = first->moto_siro;
    const int n = Kassen_ButaiKazu_Get(1);
    for (int i = 0; i < n; ++i) {
        kassen_butai& u = kassen.side[1].butai[i];
        // For example, with side 0 rallying at castle 7, a side 1 unit with target 3 and rally 5
        // gets `castle` for both fields.
        if (u.mokuteki_siro != rally && u.moto_siro != rally) {
            u.mokuteki_siro = castle;
            u.moto_siro = castle;
        }
    }
}

// The first member's house and group, for a sortie battle's record.
void Member_Houses(const gun_slot* src, uint8_t* house, int16_t* group) {
    *house = 255;
    *group = -1;
    // Both outputs keep 255 and -1 unless the first member is a valid general, and a house that
    // fails Daimyouk_Id_Valid is still stored as 255.
    if (src == nullptr || src->member_count <= 0 || !Busho_Check(src->members[0], "Kassen_Butai_Hensei"))
        return;
    const busho& b = busho_table[src->members[0]];
    *house = Daimyouk_Id_Valid(b.house) ? static_cast<uint8_t>(b.house) : uint8_t{255};
    *group = b.group;
}

bool Geigeki_House() {
    return geigeki_gun.found == 1 && Daimyouk_Id_Valid(geigeki_gun.house);
}

void Watched_Fill(int16_t slot) {
    const int8_t player = sys_joutai.player_house;
    // player_attacks needs kassen.sikou_kougeki to be 0 and kassen.sentou_tyuu to be 1, and every
    // later choice of source army branches on it.
    const bool player_attacks = kassen.sikou_kougeki == 0 && kassen.sentou_tyuu == 1;
    const bool geigeki = geigeki_gun.found == 1;
    gun_slot* side0 = nullptr;
    gun_slot* side1 = nullptr;
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        const int attacker = sys_joutai.partner_house;
        // Side 1 is the intercepting army when one was found with a valid house. Otherwise it is
        // the battle block's special slot, unless tukejiro_sen is 1, in which case side 1 stays
        // empty.
        if (player_attacks) {
            side0 = Slot_At(player, slot);
            if (Geigeki_House())
                side1 = Slot_At(geigeki_gun.house, geigeki_gun.index);
            else if (kassen.tukejiro_sen != 1)
                side1 = Slot_At(kGunSlotBattleBlock, kGunSlotPlayerSpecial);
        } else if (geigeki) {
            // When the player defends, a found intercept puts side 0 in the player's slot at
            // geigeki_gun.index instead of the special slot.
            side0 = Slot_At(player, geigeki_gun.index);
            side1 = Slot_At(attacker, slot);
        } else {
            side0 = Slot_At(player, kGunSlotPlayerSpecial);
            side1 = Slot_At(attacker, slot);
        }
        Side_Fill(0, side0, Mode::Watched);
        Side_Fill(1, side1, Mode::Watched);
        // Side 1's castles are fixed toward the target castle when the player attacks, and toward
        // the second target otherwise.
        Side1_Castle_Fix(player_attacks ? kassen.mokuteki_siro : kassen.mokuteki_siro2);
        return;
    }
    // With sortie records as the source, this branch also writes both sides' houses and groups,
    // and the player's side gets group -1.
    if (player_attacks) {
        side0 = Slot_At(player, slot);
        side1 = geigeki ? Sortie_At(geigeki_gun.index, false)
                        : Slot_At(kGunSlotBattleBlock, kGunSlotPlayerSpecial);
        // The defending house comes from the battle block's special slot even when side 1 is an
        // intercepting sortie.
        Member_Houses(Slot_At(kGunSlotBattleBlock, kGunSlotPlayerSpecial), &kassen.bougyo_ke,
                      &kassen.bougyo_group);
        kassen.kougeki_ke = static_cast<uint8_t>(player);
        kassen.kougeki_group = -1;
    } else {
        side0 = geigeki ? Slot_At(player, geigeki_gun.index) : Slot_At(player, kGunSlotPlayerSpecial);
        // The attacker is the attack army of the sortie record under the slot cursor.
        side1 = Sortie_At(sys_joutai.slot_cursor, false);
        Member_Houses(side1, &kassen.kougeki_ke, &kassen.kougeki_group);
        kassen.bougyo_ke = static_cast<uint8_t>(player);
        kassen.bougyo_group = -1;
    }
    Side_Fill(0, side0, Mode::Watched);
    Side_Fill(1, side1, Mode::Watched);
    Side1_Castle_Fix(player_attacks ? kassen.mokuteki_siro : kassen.mokuteki_siro2);
}

void Jidou_Fill(int16_t slot) {
    gun_slot* side0 = nullptr;
    gun_slot* side1 = nullptr;
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        side0 = Slot_At(sys_joutai.acting_house, slot);
        // The acting house's army meets the intercepting army or, without one, the battle block's
        // special slot; tukejiro_sen is not consulted here.
        side1 = Geigeki_House() ? Slot_At(geigeki_gun.house, geigeki_gun.index)
                                : Slot_At(kGunSlotBattleBlock, kGunSlotPlayerSpecial);
    } else {
        const int record = sys_joutai.slot_cursor;
        side0 = Sortie_At(record, false);
        // Without a found intercept, side 1 is the record's defence army. With one, it is an
        // intercepting sortie record when the house is -1, and otherwise that house's gun slot.
        if (geigeki_gun.found != 1)
            side1 = Sortie_At(record, true);
        else if (geigeki_gun.house == -1)
            side1 = Sortie_At(geigeki_gun.index, false);
        else
            side1 = Slot_At(geigeki_gun.house, geigeki_gun.index);
    }
    Side_Fill(0, side0, Mode::Jidou);
    Side_Fill(1, side1, Mode::Jidou);
    // Side 1 is anchored at side 0's own rally castle, so Side1_Castle_Fix compares against and
    // writes that same castle.
    const kassen_butai* first = Kassen_Butai_Get(0, 0);
    if (first != nullptr)
        Side1_Castle_Fix(first->moto_siro);
}

int Count(int side) {
    return Kassen_ButaiKazu_Get(side);
}

// The soldiers at start of every unit; in a relief battle the defending side's from the generals'
// estimates (the watched forming falls back to the full computation for an estimate or a morale
// of 0, and computes the attackers as usual; the others leave the attackers as they stand).
void Heisuu_Set(Mode mode) {
    const bool relief = kassen.gozume_sen == 1;
    // Side 0 defends when sikou_kougeki is 1, and side 1 otherwise.
    const int defending = kassen.sikou_kougeki == 1 ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        const int n = Count(side);
        for (int i = 0; i < n; ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            if (relief && side == defending && Busho_Id_Valid(u.busyo)) {
                const uint16_t estimate = Busyo_Heisuu_Mitumori(u.busyo);
                // A watched forming recomputes fully when the estimate, a fresh random draw, or
                // the morale left on the unit is 0.
                if (mode == Mode::Watched && (estimate == 0 || u.siki == 0))
                    Kassen_Butai_Heisuu_Keisan(side, i);
                else
                    u.heisuu_kaisi = estimate;
            } else if (!relief || mode == Mode::Watched) {
                Kassen_Butai_Heisuu_Keisan(side, i);
            }
            // A watched unit below kButaiHeisuuSaitei is raised to that floor plus a Ransuu(50)
            // draw.
            if (mode == Mode::Watched && u.heisuu_kaisi < kButaiHeisuuSaitei)
                u.heisuu_kaisi = static_cast<uint16_t>(kButaiHeisuuSaitei + Ransuu(50));
            u.heisuu = u.heisuu_kaisi;
            // Only Jiken's side 0 caps heisuu at kJikenHeisuuJougen; heisuu_kaisi keeps the
            // uncapped figure.
            if (mode == Mode::Jiken && side == 0)
                u.heisuu = std::min(u.heisuu, kJikenHeisuuJougen);
        }
    }
}

// The travel cost of the road link from the target castle to the rally castle, at most 9; -1
// when they are not joined.
int Rinsetu_Kyori(int16_t target, int16_t rally) {
    if (!Siro_Id_Valid(target))
        return -1;
    for (const siro_rinsetu& r : siro_table[target].rinsetu) {
        if (r.neighbour == -1)
            break;
        if (r.neighbour != rally)
            continue;
        if (r.travel_cost > kRinsetuKyoriMax) {
            // (leadership + base) x (10 - cost) would go below 0 and wrap.
            Debug_Trace_Out("Kassen_Butai_Hensei: 移動日数が9を超えています", target, r.travel_cost);
            // A cost of 12 is traced and read as 9, so the cap factor below becomes 10 - 9 = 1.
            return kRinsetuKyoriMax;
        }
        return r.travel_cost;
    }
    // The result is also -1 when the rally castle does not appear before the link list's -1 end
    // mark.
    return -1;
}

void Hinsitu_Jougen_Set() {
    for (int side = 0; side < 2; ++side) {
        const int n = Count(side);
        for (int i = 0; i < n; ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            const int16_t g = u.busyo;
            const bool real = Busho_Id_Valid(g);
            const int valour = real ? Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g) : 0;
            const int leadership = real ? Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, g) : 0;
            const int intellect = real ? Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g) : 0;
            const int level = real ? busho_table[g].rank : 0;
            // Morale 120, valour 70, leadership 80, intellect 60 and rank 5 give 60 + (70 + 160 +
            // 60 + 10) / 20 = 75. A unit without a valid general gets only half its morale.
            u.hinsitu =
                static_cast<uint8_t>(u.siki / 2 + (valour + 2 * leadership + intellect + 2 * level) / 20);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int n = Count(side);
        for (int i = 0; i < n; ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            const int16_t g = u.busyo;
            const bool real = Busho_Id_Valid(g);
            const uint8_t syozoku = real ? Busyo_Syozoku_Get(0, g) : BUSHO_CODE_NONE;
            // The base is 100 for SYOZOKU_KYOJOU, 50 for SYOZOKU_SONOTA and 150 for any other
            // code, including a unit without a general.
            const int base = syozoku == SYOZOKU_KYOJOU ? 100 : syozoku == SYOZOKU_SONOTA ? 50 : 150;
            const int leadership = real ? Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, g) : 0;
            const int f = Rinsetu_Kyori(u.mokuteki_siro, u.moto_siro);
            const int cap = (leadership + base) * (f >= 0 ? 10 - f : 10);
            // Leadership 80, base 150 and a link cost of 3 give (80 + 150) x 7 = 1,610. Unjoined
            // castles count as cost 0, and the cap never exceeds the starting soldiers.
            u.sentou_jougen = static_cast<uint16_t>(std::min<int>(cap, u.heisuu_kaisi));
            u.sentou_heisuu = u.sentou_jougen;
        }
    }
}

void Mitumori_Set() {
    for (int side = 0; side < 2; ++side) {
        const int n = Count(side);
        for (int i = 0; i < n; ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            // The estimate is heisuu scaled by Ransuu(101) + 50 percent: 2,000 soldiers and a draw
            // of 30 give 2,000 x 80 / 100 = 1,600.
            u.mitumori = static_cast<uint16_t>(u.heisuu * (Ransuu(101) + 50) / 100);
            // Only side 1 units take their general's guns; side 0's teppou is left as it was.
            if (side == 1)
                u.teppou = Busho_Id_Valid(u.busyo) ? busho_table[u.busyo].guns : uint16_t{0};
        }
    }
}

void Joutai_Clear(kassen_butai& u, bool fatigue) {
    u.turn_joutai = 0;
    u.tired_flag = 0;
    u.boost = 0;
    u.hit_flag = 0;
    u.rapid_advance = 0;
    u.field_turns = 0;
    if (fatigue)
        u.hirou = 0;
}

void Joutai_Set(Mode mode) {
    const bool relief = kassen.gozume_sen == 1;
    for (int side = 0; side < 2; ++side) {
        const int n = Count(side);
        for (int i = 0; i < n; ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            // Jidou and Jiken formings clear every state field, including fatigue.
            if (mode != Mode::Watched) {
                Joutai_Clear(u, true);
                continue;
            }
            // In a watched forming outside a relief battle, state is cleared but fatigue is kept.
            // In a relief battle, only side 1's fatigue is cleared, and only when sikou_kougeki is
            // 0.
            if (!relief)
                Joutai_Clear(u, false);
            else if (side == 1 && kassen.sikou_kougeki == 0)
                u.hirou = 0;
            if (side == 0)
                u.meirei = 0;
        }
    }
}

void Soudaisyou_All_Set(Mode mode) {
    // Temporary unit marks are cleared before the commanders are chosen because Kouho excludes the
    // unit at rinji_butai; the Jidou mode keeps rinji_modori.
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    if (mode != Mode::Jidou)
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    Kassen_Soudaisyou_Sentei(0);
    Kassen_Soudaisyou_Sentei(1);
    Kassen_SoudaisyouBusyo_Set();
}

// Steps 2 to 8 of every forming, after the sides are filled.
void Butai_Kansei(Mode mode) {
    Heisuu_Set(mode);
    if (mode == Mode::Watched && kassen.gozume_sen == 1) {
        // The temporary units formed before the relief battle are merged again.
        rinji_kumi_side& k = rinji_hensei.kumi[0];
        const int8_t count = k.rinji_kazu;
        for (int8_t g = 0; g < std::min<int8_t>(count, kRinjiKumiCount); ++g) {
            if (k.rinji_kumi[g][0] == -1)
                continue;
            // A group whose first member is not -1 is merged by one NARABEKAE_RINJI_SAI reorder,
            // with rinji_kazu set to the group's index g. The count is restored after each call,
            // and the loop bound was read once beforehand.
            k.rinji_kazu = g;
            Kassen_Butai_Narabekae(NARABEKAE_RINJI_SAI);
            k.rinji_kazu = count;
        }
    }
    // Quality and cap read the morale and starting soldiers that Heisuu_Set wrote.
    Hinsitu_Jougen_Set();
    Mitumori_Set();
    Joutai_Set(mode);
    Soudaisyou_All_Set(mode);
}

bool Event_Battle() {
    return kassen.kassen_kigen == KASSEN_KIGEN_EVENT;
}

// The candidate tests of the commander choice.
struct Kouho {
    int side;
    bool admit_lent;
    // A candidate has a valid general, is not the side's temporary unit, and is neither routed nor
    // wiped out. On side 0, a general with a non-zero Engun_Busyo_Check passes only when
    // admit_lent is set.
    bool operator()(int i) const {
        const kassen_butai& u = kassen.side[side].butai[i];
        if (!Busho_Id_Valid(u.busyo) || i == kassen.rinji_butai[side] || u.haisou == 1 || u.zenmetu == 1)
            return false;
        return side != 0 || admit_lent || Engun_Busyo_Check(u.busyo) == 0;
    }
};

template <typename Rule>
int First(int n, const Kouho& kouho, Rule rule) {
    for (int i = 0; i < n; ++i) {
        if (kouho(i) && rule(kassen.side[kouho.side].butai[i].busyo))
            return i;
    }
    return -1;
}

bool Is_Head(int16_t g) {
    const int8_t h = busho_table[g].house;
    return Daimyouk_Id_Valid(h) && daimyouk_table[h].head == g;
}

bool Is_Heir(int16_t g) {
    const int8_t h = busho_table[g].house;
    if (!Daimyouk_Id_Valid(h))
        return false;
    const auto& heirs = daimyouk_table[h].heirs;
    return std::find(std::begin(heirs), std::end(heirs), g) != std::end(heirs);
}

bool Leads_Lord_Group(int16_t g) {
    const int16_t group = busho_table[g].group;
    return Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_LORD &&
           bushog_table[group].leader == g;
}

// The priority order is house head, heir, army leader, lord-group leader, MIBUN_KAROU, lord of the
// battle castle, highest rank with admit_lent candidates, then the two-unit fallback.
int Commander_Choose(int side) {
    const int n = Count(side);
    const Kouho kouho{side, false};
    int c = First(n, kouho, Is_Head);
    if (c < 0)
        c = First(n, kouho, Is_Heir);
    if (c < 0)
        c = First(n, kouho, [](int16_t g) { return busho_table[g].army_leader == 1; });
    if (c < 0) {
        for (int i = 0; i < n; ++i) {
            if (!kouho(i) || !Leads_Lord_Group(kassen.side[side].butai[i].busyo))
                continue;
            // Among lord-group leaders, side 0 takes the lowest general id and side 1 the first in
            // unit order.
            if (c < 0 || (side == 0 && kassen.side[side].butai[i].busyo < kassen.side[side].butai[c].busyo))
                c = i;
        }
    }
    if (c < 0)
        c = First(n, kouho, [](int16_t g) { return busho_table[g].mibun == MIBUN_KAROU; });
    if (c < 0) {
        const int16_t castle = kassen.kassen_siro;
        if (Siro_Id_Valid(castle))
            c = First(n, kouho, [castle](int16_t g) { return siro_table[castle].lord == g; });
    }
    if (c < 0) {
        const Kouho any{side, true};
        // Because best starts at 0, a general of rank 0 is never picked here.
        int best = 0;
        for (int i = 0; i < n; ++i) {
            if (!any(i))
                continue;
            const int level = busho_table[kassen.side[side].butai[i].busyo].rank;
            if (level > best) {
                best = level;
                c = i;
            }
        }
    }
    // With exactly two units, the last one that is not the garrison, not routed or wiped out and,
    // on side 1, not the temporary unit is taken, even when it has no valid general.
    if (c < 0 && n == 2) {
        for (int i = 0; i < n; ++i) {
            const kassen_butai& u = kassen.side[side].butai[i];
            if (u.busyo != kKassenSyubihei && u.haisou != 1 && u.zenmetu != 1 &&
                (side == 0 || i != kassen.rinji_butai[side]))
                c = i;
        }
    }
    // A side with no candidate defaults to unit 0, even when the side is empty.
    return c < 0 ? 0 : c;
}

}  // namespace

void Kassen_Soudaisyou_Sentei(int side) {
    if (side != 0 && side != 1) {
        Debug_Trace_Out("Kassen_Soudaisyou_Sentei", side, 0);
        return;
    }
    const int n = Count(side);
    // The second commander is the unit after the first with the highest intellect, and ties keep
    // the earlier unit. When every such intellect is 0, or the side has one unit, it stays unit 0.
    int second = 0;
    int best = 0;
    for (int i = 1; i < n; ++i) {
        const int16_t g = kassen.side[side].butai[i].busyo;
        const int v = Busho_Id_Valid(g) ? Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g) : 0;
        if (v > best) {
            best = v;
            second = i;
        }
    }
    kassen.soudaisyou_butai[2 + side] = static_cast<uint8_t>(second);
    // Both choices may name the same unit, for example unit 0 on a one-unit side.
    kassen.soudaisyou_butai[side] = static_cast<uint8_t>(Commander_Choose(side));
}

void Kassen_SoudaisyouBusyo_Set() {
    const auto general_of = [](int side, uint8_t unit) {
        // A stored index at or past the count gives -1, so a side shortened since the choice gets
        // no general.
        return unit < Kassen_ButaiKazu_Get(side) ? kassen.side[side].butai[unit].busyo : int16_t{-1};
    };
    for (int s = 0; s < 2; ++s) {
        kassen.soudaisyou[s] = general_of(s, kassen.soudaisyou_butai[s]);
        kassen.soudaisyou[2 + s] = general_of(s, kassen.soudaisyou_butai[2 + s]);
    }
}

int Kassen_Butai_Hensei(int16_t slot) {
    // Event battles ignore the slot and always form through Kassen_JikenButai_Hensei.
    if (Event_Battle()) {
        Kassen_JikenButai_Hensei();
        return 1;
    }
    const int16_t castle = kassen.kassen_siro;
    // The battle castle's level and provisions are recorded as start values; an invalid castle
    // leaves the previous ones in place.
    if (Siro_Check(castle, "Kassen_Butai_Hensei")) {
        kassen.kaisi_siro_level = siro_table[castle].level;
        kassen.kaisi_hyourou = static_cast<uint32_t>(siro_table[castle].provisions);
    }
    kassen.houkoku_kazu = 0;
    const bool relief = kassen.gozume_sen == 1;
    // A relief battle keeps the units already on both sides. Their placements are marked
    // undeployed, and the NARABEKAE_SYUBI0 and NARABEKAE_SYUBI1 passes reorder both sides.
    if (relief) {
        for (int side = 0; side < 2; ++side) {
            const int n = Count(side);
            for (int i = 0; i < n; ++i) {
                kassen_butai& u = kassen.side[side].butai[i];
                u.haiti_kind = kUndeployed;
                u.map_x = kUndeployed;
                u.map_y = kUndeployed;
            }
        }
        Kassen_Butai_Narabekae(NARABEKAE_SYUBI0);
        Kassen_Butai_Narabekae(NARABEKAE_SYUBI1);
    } else {
        Watched_Fill(slot);
    }
    Butai_Kansei(Mode::Watched);
    // Side 0's temporary grouping is cleared only outside a relief battle, and only after
    // Butai_Kansei.
    if (!relief)
        Rinji_Hensei_Side_Clear(0);
    return 1;
}

int Kassen_JidouButai_Hensei(int16_t slot) {
    if (Event_Battle()) {
        Kassen_JikenButai_Hensei();
        return 1;
    }
    // A Jidou relief battle keeps the sides in place, and its attackers keep their starting
    // soldiers.
    if (kassen.gozume_sen != 1)
        Jidou_Fill(slot);
    Butai_Kansei(Mode::Jidou);
    return 1;
}

void Kassen_JikenButai_Hensei() {
    if (kassen.gozume_sen != 1) {
        // The defending house's slots 0 and 1 become sides 0 and 1; an invalid house leaves both
        // sides empty and is traced.
        const int house = kassen.bougyo_ke;
        Side_Fill(0, Daimyouk_Id_Valid(house) ? Slot_At(house, 0) : nullptr, Mode::Jiken);
        Side_Fill(1, Daimyouk_Id_Valid(house) ? Slot_At(house, 1) : nullptr, Mode::Jiken);
        if (!Daimyouk_Id_Valid(house))
            Debug_Trace_Out("Kassen_JikenButai_Hensei", house, 0);
    }
    // Butai_Kansei still runs over empty sides for an invalid house, and over the kept sides in a
    // relief battle.
    Butai_Kansei(Mode::Jiken);
}
