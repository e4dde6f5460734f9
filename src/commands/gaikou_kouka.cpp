/*
 * Applies the effects of the house-diplomacy commands to the relation cells and house records.
 * Each exported effect takes the pair from Gaikou_Sanyo_Get, stops when Pair rejects it, and then
 * branches on the answer code kept in siji_sagyou.target2 through Kaitou. Effects with a rolled
 * judgement call Player_Hantei first, so the stored answer is replaced only for the player's
 * house; otherwise the answer stored before the call decides. Liking gains come from Zouka or
 * Seiji_Zouka and are clamped before Gaikou_Value_Add, while standing, kind, truce, base, act and
 * marriage changes go through their own setters.
 */
#include "commands/gaikou_kouka.h"

#include <algorithm>

#include "commands/gaikou_hantei.h"
#include "commands/gaikou_internal.h"
#include "commands/gaikou_kankei.h"
#include "commands/kouho_list.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/slot_list.h"

namespace {

// The answer code lives in the shared work record field target2, so every effect reads and some
// write the same slot; a value set here stays there after the effect returns.
int16_t& Kaitou() {
    return siji_sagyou.target2;
}

// The acting house's own judgement, rolled with a draw and stored when it is the player's house.
void Player_Hantei(int (*hantei)(int)) {
    // hantei is called with 1 and its result is narrowed to int16_t; when the acting house is not
    // the player's, the answer already stored is left untouched.
    if (Gaikou_Player_Check())
        Kaitou() = static_cast<int16_t>(hantei(1));
}

// (e + h + 5s) / (r + d) with the draw r in 0..n-1, the integer part, plus the bonus.
int64_t Zouka(const gaikou_sanyo& x, int n, int d, int64_t bonus) {
    // The divisor runs from d to d + n - 1 and integer division truncates: with n = 31, d = 30 and
    // a base of 600, r = 0 gives 20 and r = 30 gives 10, before the bonus is added.
    const int r = Ransuu(n);
    return Gaikou_Kihon(x) / (r + d) + bonus;
}

int Clamp(int64_t v, int64_t lo, int64_t hi) {
    return static_cast<int>(std::clamp(v, lo, hi));
}

// (2e + h + r) / divisor for a draw r in 0..100, at most 250.
int Seiji_Zouka(const gaikou_sanyo& x, int64_t divisor) {
    const int r = Ransuu(101);
    // Example: e = 100, h = 50 and r = 50 with divisor 10 give 300 / 10 = 30; the lower clamp of 0
    // keeps a negative sum from lowering the liking.
    return Clamp((2 * x.e + x.h + r) / divisor, 0, KANKEI_VALUE_MAX);
}

// Both houses of the effect, reported when the work record names no pair.
bool Pair(const gaikou_sanyo& x, const char* where) {
    return Gaikou_Pair_Check(x.a, x.b, where);
}

// A pact or an alliance: the liking grows whatever the answer; on acceptance the kind is set.
void Teiketu(int8_t kind, int (*hantei)(int), const char* where) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, where))
        return;
    Player_Hantei(hantei);
    // The gain is added before the answer is tested, so a refused pact still raises the liking;
    // with a non-negative base the bonus of 10 makes the clamped gain 10 to 20.
    Gaikou_Value_Add(x.a, x.b, Clamp(Zouka(x, 31, 30, 10), 1, 20));
    // Only an answer of exactly 1 sets the kind on both cells and raises the base by 5.
    if (Kaitou() == 1) {
        Gaikou_Kind_Set(x.a, x.b, kind, kind);
        Gaikou_Base_Add(x.a, x.b, 5);
    }
}

}  // namespace

// ---- Peace, pacts, alliances and the ranked ties ----

void Gaikou_Wagi_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_Wagi_Exec"))
        return;
    // Each answer code is a separate outcome; a code not listed changes nothing, not even the
    // drift of a refusal.
    switch (Kaitou()) {
        case WAGI_KYOHI:
            Gaikou_Kankei_Hendou(x.a, x.b);
            return;
        case WAGI_HEIWA:
            Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
            // The plain peace gets a truce of 5 to 9.
            Gaikou_Truce_Set(x.a, x.b, Ransuu(5) + 5);
            Gaikou_Doumei_Husen(x.a);
            return;
        case WAGI_JUUZOKU: {
            // A's tie to its present leader is cleared first, so the old leader's tie does not
            // remain beside the new one to B.
            const int8_t leader = Gaikou_Meisyu_Get(x.a);
            if (leader != DAIMYOUK_NONE)
                Gaikou_Kind_Set(x.a, leader, KANKEI_NASI, KANKEI_NASI);
            Gaikou_Kind_Set(x.a, x.b, KANKEI_MEISYU, KANKEI_JUUZOKU);
            Gaikou_Yuukou_Kaijo(x.a);
            Gaikou_Value_Add(x.a, x.b, Clamp(Zouka(x, 31, 30, 0), 1, 20));
            return;
        }
        case WAGI_KONIN: {
            Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
            // The peace with a marriage gets a longer truce, 20 to 24, and a larger gain: divisor
            // 15 to 30, clamped to 5 to 50.
            Gaikou_Truce_Set(x.a, x.b, Ransuu(5) + 20);
            Gaikou_Value_Add(x.a, x.b, Clamp(Zouka(x, 16, 15, 0), 5, 50));
            Gaikou_Base_Add(x.a, x.b, 5);
            Gaikou_Marriage_Set(x.a, x.b, 1);
            // The house's marriage count is reduced by one, unlike the marriage command where
            // KONIN_MUSUME_HERASU decides.
            Atai_Gensan(&daimyouk_table[x.a].marriages, 1);
            Gaikou_Doumei_Husen(x.a);
            return;
        }
        default:
            return;
    }
}

void Gaikou_SouWagi_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_SouWagi_Exec"))
        return;
    Player_Hantei(Gaikou_SouWagiHantei_Calc);
    // Any answer other than 1, including codes other than 0, counts as a refusal and drifts the
    // relations of both camps.
    if (Kaitou() != 1) {
        Gaikou_Doumei_Kankei_Hendou(x.a, x.b);
        return;
    }
    // Each camp is a side's military allies followed by the side itself.
    uint8_t camp_a[DAIMYOUK_LIST_MAX + 1];
    uint8_t camp_b[DAIMYOUK_LIST_MAX + 1];
    const uint8_t na =
        Daimyouk_KankeiList_Make(x.a, KANKEI_DOUMEI, std::span(camp_a).first<DAIMYOUK_LIST_MAX>());
    const uint8_t nb =
        Daimyouk_KankeiList_Make(x.b, KANKEI_DOUMEI, std::span(camp_b).first<DAIMYOUK_LIST_MAX>());
    camp_a[na] = static_cast<uint8_t>(x.a);
    camp_b[nb] = static_cast<uint8_t>(x.b);
    // Both loops run through na and nb inclusive so the appended sides are paired too: A with one
    // ally and B with none gives the pairs (ally, B) and (A, B); a house standing in both camps
    // would meet itself, which p == q skips.
    for (int i = 0; i <= na; ++i) {
        for (int j = 0; j <= nb; ++j) {
            const auto p = static_cast<int8_t>(camp_a[i]);
            const auto q = static_cast<int8_t>(camp_b[j]);
            if (p == q)
                continue;
            Gaikou_Kind_Set(p, q, KANKEI_NASI, KANKEI_NASI);
            // Each pair draws its own truce of 5 to 9.
            Gaikou_Truce_Set(p, q, Ransuu(5) + 5);
        }
    }
}

void Gaikou_Husen_Exec() {
    Teiketu(KANKEI_FUSEN, Gaikou_HusenHantei_Calc, "Gaikou_Husen_Exec");
}

void Gaikou_Doumei_Exec() {
    Teiketu(KANKEI_DOUMEI, Gaikou_DoumeiHantei_Calc, "Gaikou_Doumei_Exec");
}

void Gaikou_Dokuritu_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_Dokuritu_Exec"))
        return;
    // Breaking with a leader married in this very turn costs standing; an older marriage keeps its
    // tie.
    if (Gaikou_Cell(x.a, x.b).marriage == 1) {
        Gaikou_Mibun_Add(x.a, -(Ransuu(4) + 1));
        Gaikou_Marriage_Set(x.a, x.b, 0);
    }
    Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
    // The liking falls by 10 to 14 whatever its present value.
    Gaikou_Value_Add(x.a, x.b, -(Ransuu(5) + 10));
    Gaikou_Base_Add(x.a, x.b, -5);
    Gaikou_Act_Add(x.a, x.b, 5);
    // The former leader's enemies welcome the new house.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const auto h = static_cast<int8_t>(i);
        const int8_t kind = Gaikou_Cell(x.b, h).kind;
        // Only houses that B holds as KANKEI_KOUSEN or KANKEI_SYUKUTEKI qualify, and A itself is
        // skipped.
        if (h == x.a || (kind != KANKEI_KOUSEN && kind != KANKEI_SYUKUTEKI))
            continue;
        Gaikou_Marriage_Set(x.a, h, 0);
        const int r = Ransuu(51);
        // The liking rises by 0 to 50 but never ends below 50: a value of 20 with a draw of 10
        // becomes 50.
        Gaikou_Value_Set(x.a, h,
                         Clamp(static_cast<int64_t>(Gaikou_Cell(x.a, h).value) + r, 50, KANKEI_VALUE_MAX));
        Gaikou_Act_Set(x.a, h, 0);
        Gaikou_Base_Add(x.a, h, 10);
    }
}

void Gaikou_SinjuuYoukyuu_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_SinjuuYoukyuu_Exec"))
        return;
    Player_Hantei(Gaikou_SinjuuHantei_Calc);
    // Every answer other than 1 takes the refusal branch, which also clears the kind on both
    // cells.
    if (Kaitou() == 1) {
        Gaikou_Kind_Set(x.a, x.b, KANKEI_SINJUU, KANKEI_MEISYU);
        Gaikou_Value_Add(x.a, x.b, Clamp(Zouka(x, 31, 30, 10), 1, 20));
        Gaikou_Base_Add(x.a, x.b, 5);
    } else {
        Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
        Gaikou_Value_Add(x.a, x.b, -20);
        Gaikou_Base_Add(x.a, x.b, -10);
    }
}

void Gaikou_MeisyuHenkou_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_MeisyuHenkou_Exec"))
        return;
    // The judgement is computed here for every acting house, replacing any answer stored before
    // the call.
    Kaitou() = static_cast<int16_t>(Gaikou_MeisyuHenkouHantei_Calc());
    if (Kaitou() != 1)
        return;
    const int8_t leader = Gaikou_Meisyu_Get(x.b);
    // Even after acceptance nothing changes when B has no leader or A already is that leader.
    if (leader == DAIMYOUK_NONE || leader == x.a)
        return;
    // The former leader, where the cost computed after the effect finds it.
    siji_sagyou.chosen_province = static_cast<uint8_t>(leader);
    Gaikou_Mibun_Add(x.a, 1);
    Gaikou_Mibun_Add(leader, -1);
    Gaikou_Kind_Set(x.a, x.b, KANKEI_JUUZOKU, KANKEI_MEISYU);
    Gaikou_Kind_Set(x.a, leader, KANKEI_NASI, KANKEI_NASI);
    Gaikou_Kind_Set(leader, x.b, KANKEI_NASI, KANKEI_NASI);
    // A gains liking with B by Seiji_Zouka with divisor 10, while both sides of the broken tie
    // lose liking and gain act counts.
    Gaikou_Value_Add(x.a, x.b, Seiji_Zouka(x, 10));
    Gaikou_Value_Add(x.a, leader, -20);
    Gaikou_Value_Add(leader, x.b, -10);
    Gaikou_Act_Add(x.a, leader, 20);
    Gaikou_Act_Add(leader, x.b, 10);
}

// ---- Envoys, marriages, ending alliances and subordination ----

void Gaikou_Sisya_Exec(int mode) {
    // Modes other than the two listed return before anything is read.
    if (mode != SISYA_DAIMYOUK && mode != SISYA_BUSHOG)
        return;
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (mode == SISYA_DAIMYOUK && !Pair(x, "Gaikou_Sisya_Exec"))
        return;
    if (mode == SISYA_BUSHOG && !Daimyouk_Check(x.a, "Gaikou_Sisya_Exec"))
        return;
    // The gain is drawn once, 1 to 20, and is used by whichever mode applies.
    const int v = Clamp(Zouka(x, 31, 30, 0), 1, 20);
    if (mode == SISYA_DAIMYOUK) {
        Gaikou_Value_Add(x.a, x.b, v);
        Gaikou_Base_Add(x.a, x.b, 1);
        return;
    }
    int16_t group = BUSHOG_NONE;
    // The group is the entry at the chosen row of the second castle list; a failed take or an
    // invalid group ends the effect.
    if (!Kouho_Row_Take(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2,
                        group) ||
        !Bushog_Check(group, "Gaikou_Sisya_Exec"))
        return;
    bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    // Slot_Kensaku finds the group's slot naming A; a result at or above BUSHOG_HOUSE_SLOT_MAX
    // means none.
    const uint8_t slot = Slot_Kensaku(slots, x.a);
    if (slot >= BUSHOG_HOUSE_SLOT_MAX) {
        // Kept: the group keeps no relation with the house, so the envoy changes nothing.
        Debug_Trace_Out("Gaikou_Sisya_Exec: no slot", group, x.a);
        return;
    }
    // The gain is added through Atai_Kasan with KANKEI_VALUE_MAX as its limit.
    Atai_Kasan(&slots[slot].value1, static_cast<uint8_t>(v), KANKEI_VALUE_MAX);
}

void Gaikou_Konin_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_Konin_Exec"))
        return;
    // For the player's house the answer comes from closeness, not from a draw.
    if (Gaikou_Player_Check())
        Kaitou() = static_cast<int16_t>(Gaikou_Sinmitu_Hantei(x.a, x.b));
    if (Kaitou() == 1) {
        // Divisor 15 to 30 plus a bonus of 10, clamped to 0 to 50.
        Gaikou_Value_Add(x.a, x.b, Clamp(Zouka(x, 16, 15, 10), 0, 50));
        Gaikou_Marriage_Set(x.a, x.b, 1);
        if (KONIN_MUSUME_HERASU)
            Atai_Gensan(&daimyouk_table[x.a].marriages, 1);
    } else if (Kaitou() == 0) {
        Gaikou_Kankei_Hendou(x.a, x.b);
    }
}

void Gaikou_DoumeiKaisyou_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_DoumeiKaisyou_Exec"))
        return;
    // t is read before the marriage is cleared below: the standing loss is 0 to 3 plus 3 per unit
    // of t, so t = 1 gives 3 to 6.
    const int t = Gaikou_Cell(x.a, x.b).marriage;
    Gaikou_Mibun_Add(x.a, -(Ransuu(4) + 3 * t));
    // The liking falls by 2 to 20.
    Gaikou_Value_Add(x.a, x.b, -(Ransuu(19) + 2));
    Gaikou_Marriage_Set(x.a, x.b, 0);
    Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
}

void Gaikou_JuuzokuYoukyuu_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_JuuzokuYoukyuu_Exec"))
        return;
    Player_Hantei(Gaikou_JuuzokuYoukyuuHantei_Calc);
    if (Kaitou() == 1) {
        Gaikou_Mibun_Add(x.a, 1);
        Gaikou_Mibun_Add(x.b, -1);
        Gaikou_Kind_Set(x.a, x.b, KANKEI_JUUZOKU, KANKEI_MEISYU);
        // The new subordinate's own pacts, alliances and followers end; its tie to A is kind 4.
        Gaikou_Yuukou_Kaijo(x.b);
        Gaikou_Value_Add(x.a, x.b, Seiji_Zouka(x, 10));
        Gaikou_Base_Add(x.a, x.b, 1);
    } else if (Kaitou() == 0) {
        Gaikou_Kankei_Hendou(x.a, x.b);
        Gaikou_Base_Add(x.a, x.b, -1);
    }
}

void Gaikou_HiJuuzoku_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_HiJuuzoku_Exec"))
        return;
    // The leader is read before the judgement and before any kind changes.
    const int8_t leader = Gaikou_Meisyu_Get(x.a);
    // The judgement, from B's side, is computed for every acting house and overwrites the stored
    // answer.
    Kaitou() = static_cast<int16_t>(Gaikou_HiJuuzokuHantei_Calc(x.b));
    if (Kaitou() != 1)
        return;
    // With no leader, or with B already A's leader, A simply becomes B's subordinate.
    if (leader == DAIMYOUK_NONE || leader == x.b) {
        Gaikou_Mibun_Add(x.a, -1);
        Gaikou_Mibun_Add(x.b, 1);
        Gaikou_Kind_Set(x.a, x.b, KANKEI_MEISYU, KANKEI_JUUZOKU);
        Gaikou_Yuukou_Kaijo(x.a);
        Gaikou_Value_Add(x.a, x.b, Seiji_Zouka(x, 10));
        Gaikou_Base_Add(x.a, x.b, 1);
        return;
    }
    // A leaves its leader L for B.
    Gaikou_Mibun_Add(leader, -1);
    Gaikou_Mibun_Add(x.b, 1);
    if (Gaikou_Cell(x.a, leader).marriage == 1)
        Gaikou_Mibun_Add(x.a, -(Ransuu(4) + 1));
    Gaikou_Kind_Set(x.a, x.b, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Gaikou_Kind_Set(x.a, leader, KANKEI_NASI, KANKEI_NASI);
    Gaikou_Value_Add(x.a, x.b, Seiji_Zouka(x, 10));
    // The liking with the old leader takes two cuts: Seiji_Zouka with divisor 20, then 2 to 20.
    Gaikou_Value_Add(x.a, leader, -Seiji_Zouka(x, 20));
    Gaikou_Value_Add(x.a, leader, -(Ransuu(19) + 2));
    Gaikou_Base_Add(x.a, x.b, 1);
    Gaikou_Base_Add(x.a, leader, -2);
    Gaikou_Base_Add(leader, x.b, -2);
    Gaikou_Marriage_Set(x.a, leader, 0);
}

void Gaikou_JuuzokuKaisyou_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_JuuzokuKaisyou_Exec"))
        return;
    Gaikou_Mibun_Add(x.a, -1);
    Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
    Gaikou_Value_Add(x.a, x.b, -20);
    Gaikou_Act_Add(x.a, x.b, 20);
    // Friendship is cleared directly in both cells, since no setter for it is used here.
    Gaikou_Cell(x.a, x.b).friendship = 0;
    Gaikou_Cell(x.b, x.a).friendship = 0;
    Gaikou_Marriage_Set(x.a, x.b, 0);
    // The answer is set to 1 because the tie ends without any judgement.
    Kaitou() = 1;
}
