// A computer house's ordered diplomacy: the walk through its sequence and the partner routines.
#include "ai_phase/sikou_gaikou_junjo.h"

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_koui.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "commands/gaikou_menu.h"
#include "core/daimyouk.h"
#include "data/id_list.h"
#include "data/query_list.h"

namespace {

// How a partner routine finds its envoy.
enum sisya_kind : uint8_t { SISYA_HOUSE, SISYA_GROUP, SISYA_COURT };

// House partners are narrowed to int8, groups keep their full id, and the court ignores the
// partner; -1 means no envoy.
int16_t Sisya_Choose(sisya_kind kind, int8_t house, int16_t partner) {
    switch (kind) {
        case SISYA_HOUSE:
            return Gaikou_Sisya_Select(house, static_cast<int8_t>(partner));
        case SISYA_GROUP:
            return Gaikou_BushogSisya_Select(house, partner);
        case SISYA_COURT:
            return Gaikou_TyouteiSisya_Select(house);
    }
    return -1;
}

// Resets the slot so the next partner that uses it picks a new envoy and starts from its first
// act.
void Aite_Clear(gaikou_aite slot) {
    sikou_gaikou_joutai.aite_cursor[slot] = 0;
    sikou_gaikou_joutai.aite_sisya_flag[slot] = 0;
    sikou_gaikou_joutai.aite_sisya[slot] = -1;
}

// One partner routine: its envoy chosen once, then its acts from the saved cursor until one is
// posted (false) or carried out, or none is possible (true).
bool Aite_Run(gaikou_aite slot, sisya_kind kind, int8_t house, int16_t partner) {
    sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    // The envoy is chosen only on the first entry for a partner. While an act stays posted the
    // flag persists, so the next call reuses the same envoy. With no envoy the partner is dropped
    // and the walk goes on.
    if (!j.aite_sisya_flag[slot]) {
        const int16_t envoy = Sisya_Choose(kind, house, partner);
        if (envoy == -1) {
            Aite_Clear(slot);
            return true;
        }
        j.aite_sisya_flag[slot] = 1;
        j.aite_sisya[slot] = envoy;
    }
    const aite_rec& acts = aite_table[slot];
    // A posted act returns false and leaves the cursor on that act for the next call. A
    // carried-out act ends the partner, so at most one act per partner is done. Any other answer
    // moves on to the next act.
    while (j.aite_cursor[slot] < acts.count) {
        const aite_koui& a = acts.acts[j.aite_cursor[slot]];
        const int r = Sikou_Gaikou_Koui(static_cast<koui_id>(a.act), house, partner, j.aite_sisya[slot], a.k);
        if (r == KOUI_TEIJI)
            return false;
        if (r == KOUI_JIKKOU)
            break;
        ++j.aite_cursor[slot];
    }
    Aite_Clear(slot);
    return true;
}

bool House_Entry(uint8_t h) {
    return h != KEIKAKU_HOUSE_NONE && Daimyouk_Id_Valid(static_cast<int8_t>(h));
}

// Goes through the replaceable table, so a test can record the partner calls; the default is
// Sikou_GaikouAite_Call.
bool Aite(junjo_step_kind step, int8_t house, int16_t partner) {
    return sikou_calls.gaikou_aite(step, house, partner);
}

// Walks a list of houses from the entry cursor, stopping at the first empty entry.
template <int N>
bool House_List(junjo_step_kind step, const uint8_t (&list)[N], uint8_t& entry, int8_t house) {
    // The entry is the sequence's saved cursor. A posted act returns false with the entry still on
    // that partner. For example, if entry 2 posts, the next call resumes at entry 2 instead of
    // re-running entries 0 and 1.
    for (; entry < N && House_Entry(list[entry]); ++entry)
        if (!Aite(step, house, list[entry]))
            return false;
    return true;
}

template <int N>
bool Group_List(junjo_step_kind step, const int16_t (&list)[N], uint8_t& entry, int8_t house) {
    // Group lists end at the first -1 or after N entries.
    for (; entry < N && list[entry] != -1; ++entry)
        if (!Aite(step, house, list[entry]))
            return false;
    return true;
}

// One step of a sequence; false while an act is posted.
bool Step_Run(junjo_step_kind step, int8_t house, uint8_t& entry) {
    // Steps with a single partner answer true, letting the walk go on, when that partner is
    // absent.
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    const uint8_t bakufu = sikou_gaikou_joutai.bakufu_flag;
    switch (step) {
        case JUNJO_MEISYU: {
            const uint8_t overlord = Daimyouk_Kankei_Find(house, KANKEI_MEISYU);
            return !House_Entry(overlord) || Aite(step, house, overlord);
        }
        case JUNJO_JIIN:
            // Its acts never wait for the screen: the walk goes on whatever it answers.
            if (k.temple_step == 1 && Gaikou_KuniSiro_Check(house, DAIMYOUK_JISYA))
                Aite(step, house, DAIMYOUK_JISYA);
            return true;
        // Both shogunate steps need the flag set in stage 0. The earlier step runs when
        // shogun_step is 2 and the later one when it is 1, so the shogun is handled once, either
        // before or after the other steps.
        case JUNJO_BAKUFU_SAKI:
            return !(bakufu == 1 && k.shogun_step == 2) || Aite(step, house, DAIMYOUK_SYOUGUN);
        case JUNJO_BAKUFU_ATO:
            return !(bakufu == 1 && k.shogun_step == 1) || Aite(step, house, DAIMYOUK_SYOUGUN);
        case JUNJO_SUIGUN:
            // -1 means the house has no sea-clan target.
            return k.gouzoku_target == -1 || Aite(step, house, k.gouzoku_target);
        case JUNJO_TEKI1:
            return !House_Entry(k.bloc_target1) || Aite(step, house, k.bloc_target1);
        case JUNJO_TEKI2:
            return !House_Entry(k.bloc_target2) || Aite(step, house, k.bloc_target2);
        case JUNJO_RINSETU:
            return House_List(step, k.border_targets, entry, house);
        case JUNJO_MUKANKEI:
            return House_List(step, k.neutral_targets, entry, house);
        case JUNJO_DOUMEI:
            return House_List(step, k.ally_targets, entry, house);
        case JUNJO_HUSEN:
            return House_List(step, k.pact_targets, entry, house);
        case JUNJO_KASIN:
            return House_List(step, k.vassal_targets, entry, house);
        case JUNJO_TOZAMA:
            return Group_List(step, k.tozama_targets, entry, house);
        case JUNJO_BUSHOG:
            return Group_List(step, k.group_targets, entry, house);
        case JUNJO_TYOUTEI:
            // The court has no partner id; -1 is passed through.
            return Aite(step, house, -1);
    }
    return true;
}

// Step and entry are saved per sequence so a posted act resumes exactly where it stopped. The
// entry restarts at 0 at each new step, and both reset once the sequence is finished. An invalid
// house counts as done.
bool Junjo_Walk(junjo_id id, int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return true;
    const junjo_rec& seq = junjo_table[id];
    uint8_t& step = sikou_gaikou_joutai.junjo_step[id];
    uint8_t& entry = sikou_gaikou_joutai.junjo_entry[id];
    while (step < seq.count) {
        if (!Step_Run(seq.steps[step], house, entry))
            return false;
        ++step;
        entry = 0;
    }
    step = 0;
    entry = 0;
    return true;
}

}  // namespace

// Uses the standard sequence when military_plan is 0. Otherwise it tests the bloc leader list once
// and caches the answer, so re-entry after a posted act keeps walking the same sequence. The cache
// is cleared only when the walk finishes.
bool Sikou_Gaikou_Jikkou(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return true;
    sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    bool done;
    if (daimyouk_table[house].keikaku.military_plan == 0) {
        done = Sikou_Gaikou_Junjo(house);
    } else {
        if (!j.bloc_tested) {
            j.bloc_answer =
                List8_Igai_Exists(daimyouk_table[house].keikaku.bloc_leader, -1, KEIKAKU_HOUSE_MAX) ? 1 : 0;
            j.bloc_tested = 1;
        }
        done = j.bloc_answer ? Sikou_GaikouJunjo_Select(house) : Sikou_Gaikou_Junjo(house);
    }
    if (done) {
        j.bloc_tested = 0;
        j.bloc_answer = 0;
    }
    return done;
}

bool Sikou_Gaikou_Junjo(int8_t house) {
    return Junjo_Walk(JUNJO_HYOUJUN, house);
}

bool Sikou_GaikouJunjo_Select(int8_t house) {
    // Chooses the sequence for situation 0, 1 or 2; every case has its own saved step and entry.
    switch (daimyouk_table[house].keikaku.situation) {
        case 0:
            return Sikou_GaikouJunjo_Yuusei(house);
        case 1:
            return Sikou_GaikouJunjo_Kinkou(house);
        case 2:
            return Sikou_GaikouJunjo_Ressei(house);
        default:
            // A class the planning never writes: no sequence to walk.
            return true;
    }
}

bool Sikou_GaikouJunjo_Yuusei(int8_t house) {
    return Junjo_Walk(JUNJO_YUUSEI, house);
}
bool Sikou_GaikouJunjo_Kinkou(int8_t house) {
    return Junjo_Walk(JUNJO_KINKOU, house);
}
bool Sikou_GaikouJunjo_Ressei(int8_t house) {
    return Junjo_Walk(JUNJO_RESSEI, house);
}

// The overlord is skipped (counted as done) when it is the house's own target house.
bool Sikou_GaikouTai_Meisyu(int8_t house, int8_t overlord) {
    if (!Sikou_Hyouteki_Igai_Check(house, overlord))
        return true;
    return Aite_Run(AITE_MEISYU, SISYA_HOUSE, house, overlord);
}
bool Sikou_GaikouTai_Jiin(int8_t house) {
    return Aite_Run(AITE_JIIN, SISYA_HOUSE, house, DAIMYOUK_JISYA);
}
bool Sikou_GaikouTai_Bakufu(int8_t house) {
    return Aite_Run(AITE_BAKUFU, SISYA_HOUSE, house, DAIMYOUK_SYOUGUN);
}
bool Sikou_GaikouTai_SuigunGouzoku(int8_t house, int16_t group) {
    return Aite_Run(AITE_SUIGUN, SISYA_GROUP, house, group);
}
bool Sikou_GaikouTai_Rinkoku(int8_t house, int8_t partner) {
    return Aite_Run(AITE_RINKOKU, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Doumei(int8_t house, int8_t partner) {
    return Aite_Run(AITE_DOUMEI, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Husen(int8_t house, int8_t partner) {
    return Aite_Run(AITE_HUSEN, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Kasin(int8_t house, int8_t partner) {
    // The routine depends on the relation kind: subordination uses one slot, vassalage and the
    // lord's line share another, and any other kind is done at once.
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_Id_Valid(partner))
        return true;
    switch (daimyouk_table[house].kankei[partner].kind) {
        case KANKEI_JUUZOKU:
            return Sikou_GaikouTai_Juuzoku(house, partner);
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return Sikou_GaikouTai_Sinjuu(house, partner);
        default:
            return true;
    }
}
bool Sikou_GaikouTai_Juuzoku(int8_t house, int8_t partner) {
    return Aite_Run(AITE_JUUZOKU, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Sinjuu(int8_t house, int8_t partner) {
    return Aite_Run(AITE_SINJUU, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Tekikoku(int8_t house, int8_t partner) {
    return Aite_Run(AITE_TEKIKOKU, SISYA_HOUSE, house, partner);
}
bool Sikou_GaikouTai_Tozama(int8_t house, int16_t group) {
    return Aite_Run(AITE_TOZAMA, SISYA_GROUP, house, group);
}
bool Sikou_GaikouTai_Bushog(int8_t house, int16_t group) {
    return Aite_Run(AITE_BUSHOG, SISYA_GROUP, house, group);
}
bool Sikou_GaikouTai_Tyoutei(int8_t house) {
    return Aite_Run(AITE_TYOUTEI, SISYA_COURT, house, -1);
}

// Routes each step to its partner routine. TEKI1 and TEKI2 share one slot, and so do RINSETU and
// MUKANKEI. The jiin, shogunate and court routines ignore the partner.
bool Sikou_GaikouAite_Call(int step, int8_t house, int16_t partner) {
    const auto h = static_cast<int8_t>(partner);
    switch (step) {
        case JUNJO_MEISYU:
            return Sikou_GaikouTai_Meisyu(house, h);
        case JUNJO_JIIN:
            return Sikou_GaikouTai_Jiin(house);
        case JUNJO_BAKUFU_SAKI:
        case JUNJO_BAKUFU_ATO:
            return Sikou_GaikouTai_Bakufu(house);
        case JUNJO_SUIGUN:
            return Sikou_GaikouTai_SuigunGouzoku(house, partner);
        case JUNJO_TEKI1:
        case JUNJO_TEKI2:
            return Sikou_GaikouTai_Tekikoku(house, h);
        case JUNJO_RINSETU:
        case JUNJO_MUKANKEI:
            return Sikou_GaikouTai_Rinkoku(house, h);
        case JUNJO_DOUMEI:
            return Sikou_GaikouTai_Doumei(house, h);
        case JUNJO_HUSEN:
            return Sikou_GaikouTai_Husen(house, h);
        case JUNJO_KASIN:
            return Sikou_GaikouTai_Kasin(house, h);
        case JUNJO_TOZAMA:
            return Sikou_GaikouTai_Tozama(house, partner);
        case JUNJO_BUSHOG:
            return Sikou_GaikouTai_Bushog(house, partner);
        case JUNJO_TYOUTEI:
            return Sikou_GaikouTai_Tyoutei(house);
        default:
            return true;
    }
}

// False for an invalid house. Otherwise true unless the other house equals the stored target
// house, read as int8.
bool Sikou_Hyouteki_Igai_Check(int8_t house, int8_t other) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    return static_cast<int8_t>(daimyouk_table[house].keikaku.target_house) != other;
}
