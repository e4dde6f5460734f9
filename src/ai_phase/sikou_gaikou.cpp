// A computer house's diplomacy turn: the resumable entry and the six proposals.
#include "ai_phase/sikou_gaikou.h"

#include "ai_phase/gaikou_map.h"
#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_junjo.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "ai_phase/sikou_jiin_gaikou.h"
#include "ai_phase/sikou_kunigae.h"
#include "ai_phase/sikou_phase.h"
#include "commands/gaikou_jikkou.h"
#include "commands/kunigae.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/kousin_sinkou.h"
#include "core/siji_sagyou.h"
#include "core/sikou_gaikou_joutai.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

constexpr uint8_t KANKEI_CAP = KANKEI_VALUE_MAX;
constexpr int8_t TEIAN_SINJUU_PLAYER = 106;  // the demand of vassalage as the player's house sees it

const char* const kTaisyougai = "提案対象外の大名家です";

// Scans the list only up to its first KEIKAKU_HOUSE_NONE entry, comparing the house as an unsigned
// byte; true when the house is listed.
bool Siro_Nasi(int8_t house) {
    for (const uint8_t h : kousin_sinkou.siro_nasi_list) {
        if (h == KEIKAKU_HOUSE_NONE)
            break;
        if (h == static_cast<uint8_t>(house))
            return true;
    }
    return false;
}

// Clears the target house and empties the castle list, which decides how Stage_Posting highlights
// the map.
void Taisyou_Clear() {
    siji_sagyou.target_house = DAIMYOUK_NONE;
    siji_sagyou.castle_list2[0] = -1;
    siji_sagyou.castle_count2 = 0;
}

// The target of a proposal field, or -1 when none or out of play.
int8_t Teian_Target(uint8_t field) {
    if (field == KEIKAKU_HOUSE_NONE)
        return DAIMYOUK_NONE;
    const int8_t t = static_cast<int8_t>(field);
    // A valid id that the exclusion check flags is treated as no target, the same as an empty
    // field.
    if (!Daimyouk_Id_Valid(t) || Daimyouk_Taisyougai_Check(t, kTaisyougai))
        return DAIMYOUK_NONE;
    return t;
}

// Steps 1 to 5: posted toward the target, carried out at the next call.
int Teian_Step(int index, int8_t house, uint8_t field, int command) {
    // Each proposal keeps its own slot in teian_sub. On the first call (sub 0) the act is posted:
    // sub becomes GAIKOU_KOUI_TEIJI and the result is 1. The next call finds TEIJI, carries the
    // command out, clears the target and answers 2. Any other sub value is reported and skipped
    // with 0.
    uint8_t& sub = sikou_gaikou_joutai.teian_sub[index];
    if (sub == GAIKOU_KOUI_TEIJI) {
        Sikou_GaikouDaimyouk_Exec(command);
        siji_sagyou.target_house = DAIMYOUK_NONE;
        sub = 0;
        return 2;
    }
    if (sub != 0) {
        Debug_Mes_Out("不正なエリアを通過しました！");
        return 0;
    }
    const int8_t target = Teian_Target(field);
    if (target == DAIMYOUK_NONE || !Sikou_TeianTaisyou_Set(house, target, command))
        return 0;
    int8_t kind = static_cast<int8_t>(command);
    // For a vassalage demand, the player's house sees kind 106 on the screen. A computer target
    // instead gets the judgement stored in target2 as 1 or 0, ready for the executor at the next
    // call.
    if (command == GAIKOU_SINJUU_YOUKYUU) {
        if (!Gaikou_Daimyouk_Kanou_Check(GAIKOU_SINJUU_YOUKYUU))
            return 0;
        if (target == sys_joutai.player_house)
            kind = TEIAN_SINJUU_PLAYER;
        else
            siji_sagyou.target2 =
                static_cast<int16_t>(sikou_calls.gaikou_hantei(command, house, target) ? 1 : 0);
    }
    sub = GAIKOU_KOUI_TEIJI;
    sys_joutai.sub_state = kind;
    return 1;
}

// Posts the act and then highlights the map: two houses' main-castle provinces when castles are
// counted, else the house and the group in castle_list2[0]. It answers 0 so the caller reports the
// turn as unfinished.
int Stage_Posting(int8_t house) {
    Gaikou_TeianHyouji_Set(house, siji_sagyou.target_house);
    Map_Highlight_Clear();
    if (siji_sagyou.castle_count2 != 0)
        Map_Honjou_Kuni_Set(house, siji_sagyou.target_house);
    else
        Map_HonjouBushog_Kuni_Set(house, siji_sagyou.castle_list2[0]);
    return 0;
}

}  // namespace

// Runs as a resumable stage machine. Stage 0 prepares the turn, stage 1 makes the proposals and
// stage 2 walks the ordered diplomacy. The result is 1 when the turn is over and 0 when an act was
// posted and the same stage must run on the next frame.
uint8_t Sikou_Gaikou_Main(int8_t house) {
    sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    if (!Daimyouk_Id_Valid(house))
        return 1;
    if (j.stage == 0) {
        // A listed house ends its turn at once, and its stage stays 0.
        if (Siro_Nasi(house))
            return 1;
        // Set only when the house is not the shogun and the shogun holds at least one castle;
        // Step_Run reads this flag for its two shogunate steps.
        j.bakufu_flag = house != DAIMYOUK_SYOUGUN && Daimyouk_SiroKazu_Check(DAIMYOUK_SYOUGUN) >= 1 ? 1 : 0;
        j.koui_step = 0;
        Taisyou_Clear();
        j.stage = 1;
    }
    if (j.stage == 1) {
        // The temple sect runs its own diplomacy in place of the proposals and the ordered walk,
        // and it skips the transfer of points at the end.
        if (house == DAIMYOUK_JISYA) {
            j.stage_result = Sikou_JiinGaikou_Main() ? 1 : 0;
            if (!j.stage_result)
                return static_cast<uint8_t>(Stage_Posting(house));
            // The temple sect keeps its diplomacy share: nothing is carried over.
            Taisyou_Clear();
            j.stage = 0;
            return 1;
        }
        j.stage_result = Sikou_Gaikou_Teian(house) ? 1 : 0;
        if (!j.stage_result)
            return static_cast<uint8_t>(Stage_Posting(house));
        j.stage = 2;
    }
    // Reached in the same call as stage 1 once all proposals are done, or directly on a later call
    // when stage is 2.
    j.stage_result = Sikou_Gaikou_Jikkou(house) ? 1 : 0;
    if (!j.stage_result)
        return static_cast<uint8_t>(Stage_Posting(house));
    // The screens keep the diplomacy lists between the houses' turns: a finished turn leaves no
    // target behind (a house-target mark over an empty id list misleads the next dialog).
    Taisyou_Clear();
    j.stage = 0;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // The diplomacy points left at the end of the turn are added to armaments, bounded by 255.
    Atai_Kasan(&k.cp_armaments, k.cp_diplomacy, 255);
    return 1;
}

// Resumes from the saved step. A proposal answering 1 (posted) returns false with the step
// unchanged, so the next call re-enters it. For example, step 1 posts and returns false; the next
// call finds step 1 again, Teian_Step sees TEIJI, carries it out and returns 2, and the walk moves
// to step 2.
bool Sikou_Gaikou_Teian(int8_t house) {
    using Step = int (*)(int8_t);
    static constexpr Step kSteps[GAIKOU_TEIAN_MAX] = {
        Sikou_Teian_Kunigae,       Sikou_Teian_SinjuuYoukyuu,  Sikou_Teian_JuuzokuKaisyou,
        Sikou_Teian_DoumeiKaisyou, Sikou_Teian_DoumeiKaisyou2, Sikou_Teian_JuuzokuKaisyou2,
    };
    uint8_t& step = sikou_gaikou_joutai.teian_step;
    while (step < GAIKOU_TEIAN_MAX) {
        if (kSteps[step](house) == 1)
            return false;
        ++step;
    }
    step = 0;
    return true;
}

int Sikou_Teian_Kunigae(int8_t house) {
    sikou_gaikou_joutai_rec& j = sikou_gaikou_joutai;
    uint8_t& sub = j.teian_sub[0];
    // Fief change uses slot 0 and runs its own version of the two-call protocol, because a
    // computer target is settled within a single call.
    if (sub != 0 && sub != GAIKOU_KOUI_TEIJI) {
        Debug_Mes_Out("不正なエリアを通過しました！");
        return 0;
    }
    if (sub == 0) {
        if (!Daimyouk_Id_Valid(house))
            return 0;
        const int8_t target = Teian_Target(daimyouk_table[house].keikaku.propose_vassal);
        if (target == DAIMYOUK_NONE)
            return 0;
        bool ready = Sikou_TeianTaisyou_Set(house, target, GAIKOU_KUNIGAE);
        if (ready) {
            j.kunigae_target = target;
            // These values are saved in the diplomacy state for the castle choice and the executor
            // that follow.
            j.kunigae_min_castles = static_cast<int16_t>(Daimyouk_SiroKazu_Get(target));
            j.kunigae_kokudaka = Gaikou_KunigaeAtai_Calc(target, siji_sagyou.busyo_list[0]);
            ready = Sikou_KunigaeSiro_Kettei(house, target);
        }
        if (!ready) {
            // The planning pass reserved these points for the fief change; they go back.
            Atai_Kasan(&daimyouk_table[house].keikaku.cp_diplomacy, KUNIGAE_YOYAKU_CP, 255);
            Taisyou_Clear();
            return 0;
        }
        // A player target is posted and answers 1. On the next call sub is TEIJI, the block above
        // is skipped, and target2 decides the outcome.
        if (target == sys_joutai.player_house) {
            gamen_work.dialog_phase = 0;
            sub = GAIKOU_KOUI_TEIJI;
            sys_joutai.sub_state = GAIKOU_KUNIGAE;
            return 1;
        }
        // A computer target always accepts, so the change is carried out right away without
        // posting.
        siji_sagyou.target2 = 1;
    }
    // When target2 is 0 the change was refused: the relation penalty applies instead of the
    // command.
    if (siji_sagyou.target2 == 0)
        Gaikou_TeianKyohi_Hendou(house, j.kunigae_target);
    else
        Sikou_GaikouDaimyouk_Exec(GAIKOU_KUNIGAE);
    Taisyou_Clear();
    sub = 0;
    return 2;
}

int Sikou_Teian_SinjuuYoukyuu(int8_t house) {
    // An invalid house passes field 255; each proposal from here on uses its own teian_sub slot, 1
    // to 5.
    return Teian_Step(1, house,
                      Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.propose_subordinate2 : 255,
                      GAIKOU_SINJUU_YOUKYUU);
}
int Sikou_Teian_JuuzokuKaisyou(int8_t house) {
    return Teian_Step(2, house,
                      Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.propose_subordinate : 255,
                      GAIKOU_JUUZOKU_KAISYOU);
}
int Sikou_Teian_DoumeiKaisyou(int8_t house) {
    return Teian_Step(3, house, Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.propose_pact : 255,
                      GAIKOU_DOUMEI_KAISYOU);
}
int Sikou_Teian_DoumeiKaisyou2(int8_t house) {
    // Uses the same command as the pact's end but a separate slot (4), so the two posted states
    // never share a slot.
    return Teian_Step(4, house,
                      Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.propose_alliance : 255,
                      GAIKOU_DOUMEI_KAISYOU);
}
int Sikou_Teian_JuuzokuKaisyou2(int8_t house) {
    return Teian_Step(5, house,
                      Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.propose_lord_line : 255,
                      GAIKOU_JUUZOKU_KAISYOU);
}

// The target is stored before any check, so it is still in the work record when the budget or the
// envoy check fails.
bool Sikou_TeianTaisyou_Set(int8_t house, int8_t target, int command) {
    siji_sagyou.target_house = target;
    if (!Gaikou_DaimyoukYosan_Check(house, command))
        return false;
    const int16_t envoy = Gaikou_Sisya_Select(house, target);
    if (envoy == -1)
        return false;
    Gaikou_Taisyou_Daimyouk_Set(target, envoy);
    return true;
}

// Breaks the relation both ways and scales the liking by one draw. For example, a value of 100
// with draw 10 gives 100 × 40 / 100 = 40, and both directions get 40. Both act counters rise,
// bounded by the relation cap.
void Gaikou_TeianKyohi_Hendou(int8_t house, int8_t target) {
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_Id_Valid(target))
        return;
    daimyouk_kankei& ab = daimyouk_table[house].kankei[target];
    daimyouk_kankei& ba = daimyouk_table[target].kankei[house];
    ab.kind = KANKEI_NASI;
    ba.kind = KANKEI_NASI;
    const int r = plat::rand_next() % KUNIGAE_KYOHI_RAN;
    // Both directions take their new value from the house's side of the relation; the target's old
    // value is not used.
    const double v = static_cast<double>(ab.value) * (r + KUNIGAE_KYOHI_KIJUN) / 100.0;
    int16_t value = 0;
    Atai_Set_Short(&value, static_cast<int16_t>(v), KANKEI_CAP);
    ab.value = static_cast<uint8_t>(value);
    ba.value = static_cast<uint8_t>(value);
    Atai_Kasan(&ab.act_counter, KUNIGAE_KYOHI_KOUI, KANKEI_CAP);
    Atai_Kasan(&ba.act_counter, KUNIGAE_KYOHI_KOUI, KANKEI_CAP);
}
