/*
 * Decides how a siege ends after each action and what follows. Koujousen_Syuuryou_Check raises end
 * flags from the turn count, the defenders' castle, the unit wipe-outs and the last action.
 * Koujousen_KekkaStep_Select then picks one flag by the side's priority and writes its step into
 * sys_joutai.meirei_bangou, or switches the sub-state. Koujousen_Syuuryou_Set runs
 * Koujousen_Kekka_Hantei, which turns that step and the castle state into an outcome code in
 * gamen_work.dialog_phase. The remaining functions do the follow-up work: the beaten defenders'
 * fates, the retreat list, the attacker's army entry, the opening-negotiation checks and the close
 * of the recruiting.
 */
#include "siege_rules/koujousen_kekka.h"

#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/map_gamen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_engun.h"
#include "kassen_rules/kassen_syuuryou.h"
#include "kassen_rules/koujousen_gawa.h"
#include "platform/random.h"
#include "siege_rules/koujousen_calls.h"
#include "siege_rules/koujousen_junban.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_kousan.h"
#include "siege_rules/koujousen_syubi.h"

namespace {

// kNasi marks a flag with no step of its own; for flag 5 the sub-state is switched instead.
constexpr int8_t kNasi = 0;
// The outcome step of each flag, for s = 0 and s = 1 (0: the flag calls the relief army).
constexpr int8_t kFlagStep[2][kSyuuryouFlagCount] = {
    {'R', 'T', 'T', 'S', 'T', kNasi, 'R', 'R', kNasi, kNasi, 'R'},
    {'R', 'R', 'T', 'S', 'T', kNasi, 'R', 'R', kNasi, kNasi, 'T'},
};
// The order in which flags are tried, one row per side; the first set flag wins. Example for s = 0
// with flags 0 and 2 set: 2 comes before 0 in the row, so the step becomes kFlagStep[0][2], 'T'.
// The turn-limit flag 0 is tried last in both rows.
constexpr int kFlagJun[2][kSyuuryouFlagCount] = {
    {8, 10, 7, 6, 5, 1, 9, 2, 3, 4, 0},
    {1, 9, 7, 6, 5, 8, 10, 2, 3, 4, 0},
};

// When this holds, the walls in play are the castle's siege_fort_level rather than its level, as
// the assault bout shows.
bool Tukejiro_Sen() {
    return kassen.tukejiro_sen == 1;
}

// The outcome code shares storage with gamen_work.dialog_phase: every write here overwrites that
// field.
uint8_t& Kekka() {
    return gamen_work.dialog_phase;
}

// The steps 'R', 'T' and 'S' are kept in sys_joutai.meirei_bangou.
int8_t& Step() {
    return sys_joutai.meirei_bangou;
}

// The defenders finished for the attacking-side byte.
bool Bougyo_Zenmetsu(uint8_t s) {
    // These are the same two wipe-out answers that raise flags 1 and 10 in
    // Koujousen_Syuuryou_Check.
    return s == 0 ? Kassen_Zenmetsu_Hantei(0) == 2 : Kassen_Zenmetsu_Hantei(1) == 1;
}

}  // namespace

// Any s other than 1 uses the s = 0 row. When the winner is flag 5 the step is left as it was.
int Koujousen_KekkaStep_Select(uint8_t s, const uint8_t (&flags)[kSyuuryouFlagCount]) {
    const int k = s == 1 ? 1 : 0;
    for (int f : kFlagJun[k]) {
        if (flags[f] == 0)
            continue;
        if (f == 5)
            sys_joutai.sub_state = SUB_KOUJOUSEN_JIDOU;
        else
            Step() = kFlagStep[k][f];
        return 1;
    }
    return 0;
}

// set() writes as it goes, so once flag 5 is raised the sub-state stays SUB_KOUJOUSEN_JIDOU even
// if a higher flag wins later. The final Select leaves the step of the highest-priority flag,
// unless that flag is 5; then the step keeps the last set()'s value.
uint8_t Koujousen_Syuuryou_Check(uint8_t s) {
    uint8_t flags[kSyuuryouFlagCount] = {};
    auto set = [&](int f) {
        flags[f] = 1;
        if (f == 5)
            sys_joutai.sub_state = SUB_KOUJOUSEN_JIDOU;
        else
            Step() = kFlagStep[s == 1 ? 1 : 0][f];
    };
    const siro* c = Koujousen_BougyoSiro(s);
    const bool fort = Tukejiro_Sen();
    // A siege-fort battle whose fort has fallen to 0 raises flag 2, the same flag as a castle at
    // level 0.
    const bool kasen_yabure =
        fort && Siro_Id_Valid(kassen.kassen_siro) && siro_table[kassen.kassen_siro].siege_fort_level == 0;
    if (kasen_yabure)
        set(2);
    if (kassen.turn == kassen.saisyuu_turn)
        set(0);
    // Without a defending castle, neither the level flag nor the provisions flag can be raised.
    const bool level0 = c != nullptr && c->level == 0;
    const bool hyourou0 = c != nullptr && c->provisions == 0;
    const bool tukejiro = kassen.koujousen_koudou == 4 && kassen.tukejiro == 0;
    // For s = 0 every test is independent, so several flags may be raised together. For s = 1 only
    // the first of level, provisions, fort action and action 5 counts.
    if (s == 0) {
        if (Kassen_Zenmetsu_Hantei(0) == 2)
            set(1);
        if (Kassen_Zenmetsu_Hantei(1) == 1)
            set(10);
        if (level0)
            set(2);
        // Flag 4 in a siege-fort battle, else flag 3, whose step is 'S'.
        if (hyourou0)
            set(fort ? 4 : 3);
        if (tukejiro)
            set(koujousen_calls.kassen_engun_kettei(Koujousen_SoudaisyouIe_Get(1)) == 1 ? 5 : 6);
        if (kassen.koujousen_koudou == 5)
            set(7);
    } else {
        if (Kassen_Zenmetsu_Hantei(0) == 2)
            set(1);
        if (Kassen_Zenmetsu_Hantei(1) == 1)
            set(10);
        if (level0) {
            set(2);
        } else if (hyourou0) {
            set(fort ? 4 : 3);
        } else if (tukejiro) {
            // The candidate list is filled first, so busyo_kazu counts the generals who could come
            // to relieve side 1.
            Kassen_EngunKouho_List(s);
            set(siji_sagyou.busyo_kazu != 0 && kassen.heisuu_goukei[1] != 0 ? 5 : 6);
        } else if (kassen.koujousen_koudou == 5) {
            set(7);
        }
    }
    return static_cast<uint8_t>(Koujousen_KekkaStep_Select(s, flags));
}

// Later rules overwrite earlier ones, so the last match wins. The final precedence is 25, then 9
// (action 5), then 16 (step 'S'), then 15. If no rule matches, dialog_phase keeps the value it
// held. Example: on the final turn with no provisions and action 2, code goes 1, then 6.
void Koujousen_Kekka_Hantei(uint8_t s) {
    const siro* c = Koujousen_BougyoSiro(s);
    const uint8_t a = kassen.koujousen_koudou;
    uint8_t& code = Kekka();
    if (kassen.turn == kassen.saisyuu_turn)
        code = 1;
    if (c != nullptr && c->provisions == 0) {
        if (a == 2)
            code = 6;
        else if (a == 3)
            code = 7;
    }
    // This test runs after the provisions test, so with action 3 and both level and provisions at
    // 0 the code ends at 5, not 7.
    if (c != nullptr && c->level == 0) {
        if (a == 1)
            code = 4;
        else if (a == 3)
            code = 5;
    }
    // The step 'S' written here makes the later step test confirm code 16.
    if (c != nullptr && c->abandoned == 1 && kassen.gozume_sen == 0 && a != 5) {
        code = 16;
        Step() = 'S';
    }
    if (Bougyo_Zenmetsu(s)) {
        if (a == 1)
            code = 2;
        else if (a == 3)
            code = 3;
    }
    // build is false when the code already reads 8 or 16, and then the fort is not raised again.
    // With s = 0, the step decides between 8 and 99, one way round while kassen.tukejiro is 0 and
    // the other way round otherwise. With s = 1 and kassen.tukejiro non-zero, the code is left
    // untouched.
    if (a == 4) {
        const bool build = code != 8 && code != 16;
        if (s == 0 && kassen.tukejiro == 0) {
            if (Step() == 'R') {
                if (build)
                    Koujousen_Tukejiro_Kouji(s);
                code = 8;
            } else {
                code = 99;
            }
        } else if (s == 0) {
            if (Step() == 'R') {
                code = 99;
            } else {
                if (build)
                    Koujousen_Tukejiro_Kouji(s);
                code = 8;
            }
        } else if (kassen.tukejiro == 0) {
            if (build)
                Koujousen_Tukejiro_Kouji(s);
            code = 8;
        }
    }
    if (siji_sagyou.kousan_syounin == 1)
        code = 15;
    if (Step() == 'S')
        code = 16;
    if (a == 5)
        code = 9;
    if (Tukejiro_Sen() && Siro_Id_Valid(kassen.kassen_siro) &&
        siro_table[kassen.kassen_siro].siege_fort_level == 0)
        code = 25;
}

// Marks the entry with state 255. The army-slot path skips a house of -1, the player's own house
// and any out-of-range house or slot; otherwise slot_cursor indexes syutujin_table.
void Koujousen_KougekiGun_Kaihou() {
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        const int8_t house = Kassen_KougekiKe_Get();
        const int slot = sys_joutai.slot_cursor;
        if (house != -1 && house != sys_joutai.player_house && house < kGunSlotHouseCount && slot >= 0 &&
            slot < kGunSlotCount)
            gun_slot_table[house].slot[slot].state = 255;
        return;
    }
    const int record = sys_joutai.slot_cursor;
    if (record >= 0 && record < kSyutujinCount)
        syutujin_table[record].attack.state = 255;
}

// The code is cleared only for step 'T', so Koujousen_Kekka_Hantei starts from 0 there. For other
// steps, or while a screen change is pending, it starts from the code left before.
void Koujousen_Syuuryou_Set() {
    const uint8_t s = kassen.sikou_kougeki;
    if (gamen_kirikae.pending != 1) {
        sys_joutai.sub_state = SUB_KOUJOUSEN_KEKKA;
        if (Step() == 'T')
            Kekka() = 0;
    }
    Koujousen_Kekka_Hantei(s);
    if (s == 1)
        Koujousen_KougekiGun_Kaihou();
}

// The order matters. First the fall deaths, then each defending unit's general is judged on the
// soldiers lost since the start, computed in int64_t so a gain goes negative instead of wrapping.
// After that come the fates, the garrison rebuild (skipped in a siege-fort battle, argument taken
// from kassen.sikou_kougeki rather than s), the retreat and the retreat list.
void Koujousen_Haiboku_Syori(uint8_t s) {
    const int b = Koujousen_BougyoGawa(s);
    Koujousen_RakujouSibou_Hantei(s);
    for (int u = 0; u < Kassen_ButaiKazu_Get(b); ++u) {
        const kassen_butai& k = kassen.side[b].butai[u];
        Koujousen_BusyoHigai_Hantei(s, 1, u, int64_t{k.heisuu_kaisi} - k.heisuu);
    }
    Kassen_Busyo_Unmei();
    if (!Tukejiro_Sen())
        Koujousen_Syubigun_Hensei(kassen.sikou_kougeki == 1 ? 3 : 2);
    Kassen_Taikyaku_Run(s);
    Koujousen_UnmeiList_Add(s);
}

// Appends each valid general of a defending unit marked zenmetu 1, once only, with plot_target 0.
// Nothing is added while the count lies outside 0 to BUSHO_MAX - 1.
void Koujousen_UnmeiList_Add(uint8_t s) {
    const int b = Koujousen_BougyoGawa(s);
    int16_t& n = siji_kouho.general_count;
    for (int u = 0; u < Kassen_ButaiKazu_Get(b); ++u) {
        const kassen_butai& k = kassen.side[b].butai[u];
        if (!Busho_Id_Valid(k.busyo) || k.zenmetu != 1)
            continue;
        bool listed = false;
        // Linear duplicate scan over the entries already listed.
        for (int i = 0; i < n && i < BUSHO_MAX; ++i)
            listed = listed || siji_kouho.generals[i] == k.busyo;
        if (listed || n < 0 || n >= BUSHO_MAX)
            continue;
        siji_kouho.generals[n] = k.busyo;
        siji_kouho.plot_target[n] = 0;
        ++n;
    }
}

// The neighbour list ends at the first -1, and invalid ids are skipped. A same-house neighbour
// counts, and so does a same-group neighbour, but the group only counts while side 1 has a unit.
int Koujousen_RinsetuMikata_Check(uint8_t s) {
    const siro* c = Koujousen_JinSiro(1);
    const int16_t g = Kassen_SoudaisyouBusyo_Get(1);
    const int8_t house = g == -1 ? int8_t{-1} : busho_table[g].house;
    const int16_t group = g == -1 ? int16_t{-1} : busho_table[g].group;
    if (c != nullptr) {
        for (const siro_rinsetu& l : c->rinsetu) {
            if (l.neighbour == -1)
                break;
            if (!Siro_Id_Valid(l.neighbour))
                continue;
            const siro& n = siro_table[l.neighbour];
            // Neither a house of -1 nor a group of -1 is anybody's friend.
            if (house != -1 && n.house == house)
                return 1;
            if (Kassen_ButaiKazu_Get(1) >= 1 && group != -1 && n.group == group)
                return 1;
        }
    }
    // For s = 0 with no friendly neighbour, rand_next() decides: an even draw answers 1.
    if (s == 0)
        return plat::rand_next() % 2 == 0 ? 1 : 0;
    return 0;
}

// For s = 0, a side 1 of exactly one unit rules out negotiation, and the neighbour test may fall
// back to its coin flip. For other s it is refused in charge mode or when side 0 has exactly one
// unit.
int Koujousen_Kousyou_Check(uint8_t s) {
    if (s == 0) {
        if (Kassen_ButaiKazu_Get(1) == 1)
            return 0;
        return Koujousen_RinsetuMikata_Check(0) == 1 && map_gamen.totugeki_mode != 2 ? 1 : 0;
    }
    if (map_gamen.totugeki_mode == 2 || Kassen_ButaiKazu_Get(0) == 1)
        return 0;
    return 1;
}

// Rows still marked 0 become 2; marks 1 and 2 stay. The surrendered list is then compacted against
// these marks.
void Koujousen_Touyou_Kettei() {
    for (int i = 0; i < siji_sagyou.busyo_kazu && i < static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
         ++i) {
        if (siji_sagyou.gyou_sentaku[i] == 0)
            siji_sagyou.gyou_sentaku[i] = 2;
    }
    Koujousen_KousanList_Seiri();
}

// The count is narrowed to int8_t.
int8_t Busyo_YorikiSuu_Get(int16_t general) {
    return static_cast<int8_t>(Busyo_YorikiKazu_Get(general));
}
