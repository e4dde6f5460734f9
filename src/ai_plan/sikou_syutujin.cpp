/*
 * Forms a computer house's army groups in the shared sikou_gundan array: the plan's target slots
 * are topped up, turned into group records, filtered and compacted to the front. In the strategy
 * phase, Sikou_Syutujin_Main first settles the reinforcement state and lets the house ask for
 * help. It returns 0 while the player's answer is pending. Sikou_Gundan_Hensei then resets the
 * work fields, forms the groups, assigns generals through one shared Nissuu_Memo and files
 * seasonal or off-season marches. The politics phase runs only the formation, through
 * Sikou_Gundan_Junbi.
 */
#include "ai_plan/sikou_syutujin.h"

#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_naisei.h"
#include "ai_plan/gundan_busyo.h"
#include "ai_plan/gundan_syutujin.h"
#include "ai_plan/mokuhyou_hoju.h"
#include "ai_plan/sikou_senryaku.h"
#include "ai_plan/sikou_senryaku_calls.h"
#include "commands/sikou_engun.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sentaku.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/sikou_rinsetu.h"

namespace {

constexpr int8_t kEngunKaitouMati = 12;  // execution number: the player's house was asked
constexpr int kLentPairFirst = 1;        // work pairs of lent garrisons: residence, two castles
constexpr int kLentPairLast = 3;

// Both SIRO_NONE and the KEIKAKU_SLOT_CLOSED marker count as no target.
bool Real_Target(int16_t castle) {
    return castle != SIRO_NONE && castle != KEIKAKU_SLOT_CLOSED;
}

// A province id out of range counts as open.
bool Kuni_Closed(int16_t castle) {
    const int8_t p = siro_table[castle].province;
    return p >= 0 && p < KUNI_MAX && kuni_table[p].closed == 1;
}

// Turns 2, 4 and 5 choose the seasonal marches, and they are the only turns allowing follow-up
// marches.
bool Kisetu_Turn() {
    return sys.turn == 2 || sys.turn == 4 || sys.turn == 5;
}

// True when the house commands the rally castle's sea area; an invalid area gives false.
bool Kaiken(int8_t house, int16_t rally) {
    const int8_t area = siro_table[rally].sea_area;
    return Suiiki_Id_Valid(area) && suiiki_table[area].command[house] == 1;
}

void Gundan_Drop(sikou_gundan_rec& r) {
    r.target_castle = SIRO_NONE;
    r.rally_castle = SIRO_NONE;
}

// Moves the groups with both a target and a rally castle to the front, in order; the rest empty.
int Gundan_Tumeru(int n) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const sikou_gundan_rec r = sikou_gundan[i];
        if (r.target_castle == SIRO_NONE || r.rally_castle == SIRO_NONE)
            continue;
        sikou_gundan[kept++] = r;
    }
    // Cells are cleared up to kSikouGundanCount, not just up to n, so no stale record survives
    // past the kept ones.
    for (int i = kept; i < kSikouGundanCount; ++i)
        Sikou_Gundan_Clear(sikou_gundan[i]);
    return kept;
}

// After a defence pass, attack targets are topped up when real slots fall short: none at all,
// fewer than 3 at rank 3 or above, or fewer than 2 at rank 2. Example: rank 3 with 2 real targets
// runs both passes. The defence, temple and unowned passes follow every time, so defence may run
// twice.
void Mokuhyou_Hojuu(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    int real = 0;
    for (int16_t t : d.keikaku.target_castles)
        real += Real_Target(t) ? 1 : 0;
    if (real == 0 || (d.rank >= 3 && real < 3) || (d.rank == 2 && real < 2)) {
        Sikou_Mokuhyou_Bouei(house);
        Sikou_Mokuhyou_Kougeki(house);
    }
    Sikou_Mokuhyou_Bouei(house);
    Sikou_Mokuhyou_Jiin(house);
    Sikou_Mokuhyou_Musyu(house);
}

}  // namespace

// Ids that are neither valid nor markers are freed in the plan itself. Each real slot is then
// written into sikou_gundan[n], and n advances only if the group survives, so the next slot
// overwrites a failed attempt.
int Sikou_Gundan_Siro_Set(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    for (int16_t& t : k.target_castles) {
        if (Real_Target(t) && !Siro_Id_Valid(t))
            t = SIRO_NONE;
    }
    int n = 0;
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i) {
        const int16_t t = k.target_castles[i];
        if (!Real_Target(t))
            continue;
        sikou_gundan_rec& r = sikou_gundan[n];
        r.target_castle = t;
        if (Kuni_Closed(t)) {
            r.target_castle = SIRO_NONE;
            continue;
        }
        if (Sikou_Siro_Kougeki_Kanou(house, t) == 1) {
            r.rally_castle = k.rally_castles[i];
            if (r.rally_castle == SIRO_NONE) {
                // A missing rally castle is chosen and written back to the plan, so later passes
                // reuse it.
                k.rally_castles[i] = Gundan_SyuuketuSiro_Get(house, t);
                r.rally_castle = k.rally_castles[i];
            }
        }
        // Any group left without a valid rally castle is dropped, and the next slot reuses its
        // cell.
        if (!Siro_Id_Valid(r.rally_castle)) {
            Gundan_Drop(r);
            continue;
        }
        // The group is counted first and uncounted if the rally castle's province is closed, so
        // the dropped record is overwritten too.
        ++n;
        if (Kuni_Closed(r.rally_castle)) {
            Gundan_Drop(r);
            --n;
        }
    }
    if (n == 0)
        return 0;
    // Of the groups aiming at one castle the last stands.
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (sikou_gundan[j].target_castle == sikou_gundan[i].target_castle)
                sikou_gundan[i].target_castle = SIRO_NONE;
        }
    }
    // Example: targets A, B, A leave the first A freed, so compaction yields B then A, each with
    // its own rally castle.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (sikou_gundan[i].target_castle != SIRO_NONE)
            sikou_gundan[kept++] = sikou_gundan[i];
    }
    for (int i = kept; i < kSikouGundanCount; ++i)
        Sikou_Gundan_Clear(sikou_gundan[i]);
    n = kept;
    for (int i = 0; i < n; ++i) {
        sikou_gundan_rec& r = sikou_gundan[i];
        const siro& target = siro_table[r.target_castle];
        const siro& rally = siro_table[r.rally_castle];
        if (rally.house == target.house) {
            Gundan_Drop(r);
            continue;
        }
        // Only groups at positions 1 to 5 of the compacted list are dropped for a rally castle
        // with a siege fort.
        if (i >= 1 && i <= 5 && rally.siege_fort_level != 0) {
            Gundan_Drop(r);
            continue;
        }
        // A group whose rally and target castles both have ports needs the house's command of the
        // rally castle's sea area.
        if (rally.port_level >= 0 && target.port_level >= 0 && !Kaiken(house, r.rally_castle))
            Gundan_Drop(r);
    }
    return Gundan_Tumeru(n);
}

namespace {

// Steps 2 to 11 of the formation pass: the groups emptied, the target slots topped up, the group
// castles set. The count.
int Gundan_Siro_Make(int8_t house) {
    // Every group is cleared first; house DAIMYOUK_JISYA skips the top-up and uses its slots as
    // they stand.
    for (sikou_gundan_rec& r : sikou_gundan)
        Sikou_Gundan_Clear(r);
    if (house != DAIMYOUK_JISYA)
        Mokuhyou_Hojuu(house);
    return Sikou_Gundan_Siro_Set(house);
}

}  // namespace

int Sikou_Syutujin_Main(int8_t house) {
    if (sys_joutai.second_strategy == 1 || !Daimyouk_Id_Valid(house))
        return 1;
    // A turn resumed after the player's answer keeps what its first call prepared. A fresh turn never
    // holds a record of this phase: a house that has already answered another house's request this
    // phase skips the rest of the clearing, but its own record is of a former phase, and the
    // generals named there, free again since the marching marks are cleared every turn, would
    // march in its army and in their own house's.
    if (siji_sentaku.meirei_bangou_jikkou != kEngunKaitouMati) {
        if (daimyouk_table[house].keikaku.reinforced != 1)
            Sikou_Engun_Syokika(house);
        else
            Engun_Kiroku_Clear(house);
    }
    if (house != DAIMYOUK_JISYA)
        sikou_calls.senryaku_engun_irai(house);
    // The player's house has been asked and has not answered yet.
    if (sys_joutai.partner_house != DAIMYOUK_NONE && sys_joutai.computer_turn == 0)
        return 0;
    // The formation and its marches run first, then the follow-up through the replaceable table,
    // which holds Sikou_Syutujin_Tuika by default.
    Sikou_Gundan_Hensei(house);
    sikou_senryaku_calls.senryaku_syutujin_tuika(house);
    return 1;
}

// Only generals that have appeared and are healthy, alive and present get work pairs 1 to 3 reset.
void Sikou_Engun_Syokika(int8_t house) {
    for (busho& b : busho_table) {
        if (b.house != house || b.appeared != 1 || b.illness != 0 || b.dead != 0 || b.absent != 0)
            continue;
        for (int k = kLentPairFirst; k <= kLentPairLast; ++k)
            b.army_work[k] = {SIRO_NONE, 0};
    }
    Engun_Kiroku_Clear(house);
    // The execution number -1 no longer equals kEngunKaitouMati, so the next call is treated as a
    // fresh turn.
    siji_sentaku.meirei_bangou_jikkou = -1;
    sys_joutai.partner_house = DAIMYOUK_NONE;
}

void Sikou_Gundan_Work_Reset(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    daimyouk& d = daimyouk_table[house];
    for (siro& s : siro_table) {
        // Castles whose lord is the head lose their lent mark; a head of BUSHO_NONE matches no
        // castle.
        if (s.lord == d.head && d.head != BUSHO_NONE)
            s.reinforcement_lent = 0;
    }
    if (house == DAIMYOUK_JISYA)
        d.keikaku.guard_pool = 0;
    else
        d.keikaku.guard_pool_work = d.keikaku.guard_pool;
    d.keikaku.guard_allotted = 0;
    for (sikou_gundan_rec& r : sikou_gundan)
        Sikou_Gundan_Clear(r);
}

void Sikou_Gundan_Junbi(int8_t house) {
    if (Daimyouk_Id_Valid(house))
        Gundan_Siro_Make(house);
}

void Sikou_Naisei_Main(int8_t house) {
    if (house == DAIMYOUK_JISYA) {
        Sikou_JiinNaisei_Main(house);
        return;
    }
    if (!Daimyouk_Check(house, "Sikou_Naisei_Main"))
        return;
    Sikou_Gundan_Junbi(house);
    Sikou_Naisei_Keikaku_Jikkou(house);
    Sikou_Naisei_Kaihatu(house);
    Sikou_Jinji_Main(house);
}

// Stops after the work reset when no group forms or no candidate general is found.
void Sikou_Gundan_Hensei(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    Sikou_Gundan_Work_Reset(house);
    const int n = Gundan_Siro_Make(house);
    if (n == 0)
        return;
    const auto groups = static_cast<int8_t>(n);
    // The list and the assignment ask the same walks; neither changes what a walk reads.
    Nissuu_Memo nissuu(house);
    Gundan_Kouho_Make(house, groups, &nissuu);
    if (gundan_kouho.count == 0)
        return;
    Gundan_Busyo_Haibun(house, groups, &nissuu);
    Gundan_Hituyou_Set(n, true);
    if (Kisetu_Turn())
        Gundan_Syutujin_Kisetu(house, groups);
    else
        Gundan_Syutujin_Kisetugai(house, groups);
}

// Sikou_SonsyouSiro_Syutujin runs first. The target march follows only if Sikou_Syutujin_Kanou
// still gives 1, so it is skipped once that march fills an army slot or empties the targets.
void Sikou_Syutujin_Tuika(int8_t house) {
    if (Sikou_Syutujin_Kanou(house) == 0)
        return;
    Sikou_SonsyouSiro_Syutujin(house);
    if (Sikou_Syutujin_Kanou(house) == 0)
        Sikou_Mokuhyou_Syutujin(house);
}

int Sikou_Syutujin_Kanou(int8_t house) {
    if (!Daimyouk_Id_Valid(house) || !Kisetu_Turn())
        return 0;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    bool target = false;
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i)
        target = target || (Real_Target(k.target_castles[i]) && k.rally_castles[i] != SIRO_NONE);
    if (!target)
        return 0;
    // Any army slot below kGunSlotPlanCount in use blocks a follow-up march.
    for (int s = 0; s < kGunSlotPlanCount; ++s) {
        if (gun_slot_table[house].slot[s].state != kGunSlotEmpty)
            return 0;
    }
    return 1;
}

int16_t Gundan_SyuuketuSiro_Get(int8_t house, int16_t castle) {
    return Sikou_SyuuketuSiro_Sentei(house, castle);
}

// With no valid ruling group, the castle may be attacked unless the house owns it. Otherwise the
// group's slot for the house decides: BUSHOG_KANKEI_SERVED gives 0, and any other kind, or no slot
// at all, gives 1.
int Sikou_Siro_Kougeki_Kanou(int8_t house, int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return 0;
    const siro& s = siro_table[castle];
    if (s.house == house)
        return 0;
    if (!Bushog_Id_Valid(s.group))
        return 1;
    for (const bushog_kankei_daimyou& slot : bushog_table[s.group].house_slots) {
        if (slot.house == house)
            return slot.kind == BUSHOG_KANKEI_SERVED ? 0 : 1;
    }
    return 1;
}
