// The diplomacy acts of a computer house, run from their rows.
#include "ai_phase/sikou_gaikou_koui.h"

#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kankei.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/sikou_gaikou_joutai.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "data/sort.h"
#include "data/syuukei.h"

namespace {

// Castle-value mode used only by Daimyouk_KankeiSaikyou_Get when it ranks candidate houses.
constexpr int SIRO_KATI_ZENBU = 0;  // castle value totals of every castle owned
// Sikou_Suitai_Check needs the relation value toward house 100 to be at least this: a value of 99
// fails and 100 passes.
constexpr uint8_t SUITAI_KANKEI_MIN = 100;

// Message handed to Daimyouk_Taisyougai_Check for the CHK_TAISYOU test.
const char* const kTaisyougai = "外交対象外の大名家です";

bool Has_Overlord(int8_t house) {
    return Daimyouk_Kankei_Check(house, KANKEI_MEISYU) != 0;
}

// Relation kind of a toward b, read from a's row of the house table. An invalid id on either side
// yields KANKEI_JIBUN instead of indexing, so tests for war or no relation fail for it.
int8_t Kind(int8_t a, int8_t b) {
    if (!Daimyouk_Id_Valid(a) || !Daimyouk_Id_Valid(b))
        return KANKEI_JIBUN;
    return daimyouk_table[a].kankei[b].kind;
}

// The house >= 0 test means a negative id never counts as the player, even when player_house holds
// a negative value.
bool Is_Player(int8_t house) {
    return house >= 0 && house == sys_joutai.player_house;
}

// The group's slot toward the house, or nullptr.
bushog_kankei_daimyou* Slot(int16_t group, int8_t house) {
    if (!Bushog_Id_Valid(group))
        return nullptr;
    bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    // Slot_Kensaku returns an index, and any value at or past BUSHOG_HOUSE_SLOT_MAX is treated as
    // not found.
    const uint8_t i = Slot_Kensaku(slots, house);
    return i < BUSHOG_HOUSE_SLOT_MAX ? &slots[i] : nullptr;
}

// Evaluates one check code of the act's row. h is the acting house, partner is the id passed in (a
// house or a group), and target is the house from Muke. Several checks read the siji_sagyou target
// fields stored by the Set calls in Sikou_Gaikou_Koui, so a row's check order matters. CHK_END and
// CHK_TAISYOU_SET always pass here, because the loop handles their effects.
bool Check(koui_check c, const koui_row& row, int8_t h, int16_t partner, int8_t target, int k) {
    const int command = row.command;
    switch (c) {
        case CHK_END:
        case CHK_TAISYOU_SET:
            return true;
        case CHK_TAISYOU:
            return !Daimyouk_Taisyougai_Check(static_cast<int8_t>(partner), kTaisyougai);
        case CHK_Y_MEISYU_NASI:
            return !Has_Overlord(target);
        case CHK_H_MEISYU_NASI:
            return !Has_Overlord(h);
        case CHK_YOSAN_DAIMYOUK:
            return Gaikou_DaimyoukYosan_Check(h, command);
        case CHK_YOSAN_BUSHOG:
            return Gaikou_BushogYosan_Check(h, command);
        case CHK_YOSAN_SONOTA:
            return Gaikou_SonotaYosan_Check(h, command);
        case CHK_KANOU_DAIMYOUK:
            return Gaikou_Daimyouk_Kanou_Check(command);
        case CHK_KANOU_BUSHOG:
            return Gaikou_Bushog_Kanou_Check(command);
        case CHK_HANTEI:
            // Group acts are judged toward the group id; every other act is judged toward the
            // resolved target house.
            return sikou_calls.gaikou_hantei(command, h, row.syurui == KOUI_BUSHOG ? partner : target) != 0;
        case CHK_HANTEI_COM:
            // A player-house target passes without judgement; only a computer target must pass
            // sikou_calls.gaikou_hantei.
            return Is_Player(target) || sikou_calls.gaikou_hantei(command, h, target) != 0;
        case CHK_WAGI_HANTEI:
            // Unlike CHK_HANTEI, the judgement's value is kept in target2 as the answer code, and
            // a zero result fails the act.
            siji_sagyou.target2 = static_cast<int16_t>(sikou_calls.gaikou_hantei(command, h, target));
            return siji_sagyou.target2 != 0;
        // Gaikou_Senryokuhi_Check compares against siji_sagyou.target_house, so the target must
        // already be stored, either by the partner set before the loop or by an earlier
        // CHK_TAISYOU_SET.
        case CHK_SENRYOKUHI:
            return Gaikou_Senryokuhi_Check(k);
        case CHK_KONIN_NOKORI:
            return Daimyouk_Id_Valid(h) && daimyouk_table[h].marriages >= 1;
        case CHK_KONIN_NASI:
            return Daimyouk_Id_Valid(h) && Daimyouk_Id_Valid(target) &&
                   daimyouk_table[h].kankei[target].marriage == 0;
        case CHK_SLOT:
            // A missing slot fails the act and leaves a trace under the group-peace routine's
            // name, whichever act asked.
            if (Slot(partner, h) == nullptr) {
                Debug_Trace_Out("Sikou_Gaikou_GouzokuWagi", partner, h);
                return false;
            }
            return true;
        case CHK_SLOT_SENSOU:
            // The slot is read without a null test, so a row must list CHK_SLOT before this check.
            return Slot(partner, h)->kind == KANKEI_KOUSEN;
        case CHK_JIIN_SENSOU:
            return Kind(h, DAIMYOUK_JISYA) == KANKEI_KOUSEN;
        case CHK_JIIN_NASI:
            return Kind(h, DAIMYOUK_JISYA) == KANKEI_NASI;
        case CHK_JIIN_KYOUTUU:
            return Sikou_JiinKyoutuuTeki_Check(h);
        case CHK_KYOUTO:
            return kuni_table[TEISEN_KUNI].dominant_house == h;
        case CHK_TYOUTEI_KOUI:
            return daimyouk_table[h].court_favour >= TEISEN_KOUI_MIN;
        case CHK_KURASU:
            return daimyouk_table[h].keikaku.situation != 0;
        case CHK_BAKUFU_SUITAI:
            return Kind(h, DAIMYOUK_SYOUGUN) == KANKEI_SYUSUJI;
        case CHK_HOUIMOU_NASI:
            return sys.encirclement_count == 0;
        case CHK_SUITAI:
            return Sikou_Suitai_Check(h);
    }
    // Reached only for a value outside the enum; such a check fails the act.
    return false;
}

// Hands the row's command to the dispatcher of its kind, then clears the target field that
// dispatcher used so the next act starts fresh: target_house for house, temple, court and
// shogunate acts, and the first group entry for group acts. It runs either at once or on the call
// that follows a posted act.
void Jikkou(const koui_row& row, int16_t partner) {
    switch (row.syurui) {
        case KOUI_DAIMYOUK: {
            int command = row.command;
            // A house that took an overlord meanwhile is taken over from that overlord instead.
            if (command == GAIKOU_JUUZOKU_YOUKYUU && Daimyouk_Id_Valid(partner) &&
                Has_Overlord(static_cast<int8_t>(partner)))
                command = GAIKOU_MEISYU_HENKOU;
            Sikou_GaikouDaimyouk_Exec(command);
            siji_sagyou.target_house = DAIMYOUK_NONE;
            break;
        }
        case KOUI_BUSHOG:
            Sikou_GaikouBushog_Exec(row.command);
            // A value of -1 marks the first entry of the group list empty.
            siji_sagyou.castle_list2[0] = -1;
            break;
        case KOUI_JIIN:
            Sikou_GaikouJiin_Exec(row.command);
            siji_sagyou.target_house = DAIMYOUK_NONE;
            break;
        case KOUI_TYOUTEI:
            Sikou_GaikouTyoutei_Exec(row.command);
            siji_sagyou.target_house = DAIMYOUK_NONE;
            break;
        case KOUI_BAKUFU:
            Sikou_GaikouBakufu_Exec(row.command);
            siji_sagyou.target_house = DAIMYOUK_NONE;
            break;
    }
}

// Resolves the house an act is aimed at from its row. For group acts MUKE_PARTNER gives no house,
// because the partner is a group id. MUKE_SENSOU and MUKE_TEKITAI pick the strongest such house
// and may yield no valid house, which the caller rejects.
int8_t Muke(const koui_row& row, int8_t h, int16_t partner) {
    switch (row.muke) {
        case MUKE_PARTNER:
            return row.syurui == KOUI_BUSHOG ? DAIMYOUK_NONE : static_cast<int8_t>(partner);
        case MUKE_JISYA:
            return DAIMYOUK_JISYA;
        case MUKE_SYOUGUN:
            return DAIMYOUK_SYOUGUN;
        case MUKE_NASI:
            return DAIMYOUK_NONE;
        case MUKE_SENSOU:
            return static_cast<int8_t>(Daimyouk_KankeiSaikyou_Get(h, KANKEI_KOUSEN));
        case MUKE_TEKITAI:
            return static_cast<int8_t>(Daimyouk_KankeiSaikyou_Get(h, KANKEI_SENTAKU_TEKITAI));
    }
    return DAIMYOUK_NONE;
}

}  // namespace

// Works in two calls, keyed on sikou_gaikou_joutai.koui_step. The first call runs the row's
// checks, then either carries the act out (returns 2, step stays 0) or posts it (returns 1, step
// becomes GAIKOU_KOUI_TEIJI). The next call skips every check and carries out the row of the act
// passed then, using the answer the screen left in the shared work fields, so the caller must
// repeat the same act and partner. A failing check returns 0.
int Sikou_Gaikou_Koui(koui_id act, int8_t house, int16_t partner, int16_t envoy, int k) {
    // An out-of-range act id fails before koui_table is indexed.
    if (act >= KOUI_MAX)
        return KOUI_FUKA;
    const koui_row& row = koui_table[act];
    uint8_t& step = sikou_gaikou_joutai.koui_step;
    // Resuming a posted act: no checks run, and the house argument is not read.
    if (step == GAIKOU_KOUI_TEIJI) {
        Jikkou(row, partner);
        step = 0;
        return KOUI_JIKKOU;
    }
    // Any other nonzero step is not one this function sets. It returns 0 with a debug message and
    // leaves the step unchanged.
    if (step != 0) {
        Debug_Mes_Out("不正なエリアを通過しました！");
        return KOUI_FUKA;
    }
    if (!Daimyouk_Id_Valid(house))
        return KOUI_FUKA;
    const bool group = row.syurui == KOUI_BUSHOG;
    const int8_t target = Muke(row, house, partner);
    // The houses a fixed-target act names by strength: none, nothing to do.
    if ((row.muke == MUKE_SENSOU || row.muke == MUKE_TEKITAI) && !Daimyouk_Id_Valid(target))
        return KOUI_FUKA;
    // The acts toward a house or group store target and envoy first; those with a fixed target
    // where their row says.
    if (group)
        Gaikou_Taisyou_BushoG_Set(partner, envoy);
    else if (row.muke == MUKE_PARTNER)
        Gaikou_Taisyou_Daimyouk_Set(target, envoy);
    // Checks run in row order and stop at CHK_END or at the first failure. A row that fills all
    // KOUI_CHECK_MAX slots ends at the array's end.
    for (const koui_check c : row.checks) {
        if (c == CHK_END)
            break;
        // Fixed-target acts store target_house only at this point, so any check listed before it
        // still sees the previous target.
        if (c == CHK_TAISYOU_SET)
            Gaikou_Taisyou_Daimyouk_Set(target, envoy);
        if (!Check(c, row, house, partner, target, k))
            return KOUI_FUKA;
    }
    // A group act is never treated as aimed at the player's house.
    const bool player = !group && Is_Player(target);
    // For example, KEKKA_TEIJI_PLAYER toward a computer house gives false, and the act is carried
    // out now. Toward the player's house it is posted instead.
    const bool teiji = row.kekka == KEKKA_TEIJI || (row.kekka == KEKKA_TEIJI_PLAYER && player);
    // A computer target accepts where the row says so; an act carried out at once accepts
    // whoever the target is (the encirclement asks nobody).
    if (row.kaitou && !(teiji && player))
        siji_sagyou.target2 = 1;
    // Peace has its own answer handling. Toward the player, only the marriage slider is prepared.
    // Toward a computer house, the answer code in target2 is recomputed and then set to 0 unless
    // Gaikou_Kaitou_Kakuritu accepts it.
    if (row.command == GAIKOU_WAGI) {
        if (player) {
            // The screen offers the peace with a marriage only while the player's house has one.
            gamen_work.slider_amount = daimyouk_table[target].marriages >= 1 ? 1 : 0;
        } else {
            Gaikou_WagiKaitou_Calc(house, target);
            if (!Gaikou_Kaitou_Kakuritu(siji_sagyou.target2, house, target))
                siji_sagyou.target2 = 0;
        }
    }
    // The command number is stored before the paths split, so it is set both when the act is
    // posted and when it is carried out at once.
    sys_joutai.sub_state = static_cast<int8_t>(row.command);
    if (teiji) {
        step = GAIKOU_KOUI_TEIJI;
        return KOUI_TEIJI;
    }
    Jikkou(row, partner);
    step = 0;
    return KOUI_JIKKOU;
}

// ---- The named acts ----

int Sikou_Gaikou_Wagi(int8_t h, int8_t y, int16_t e) {
    // The named acts are thin wrappers: each forwards its koui_id to Sikou_Gaikou_Koui, with k 0
    // except the two that weigh power.
    return Sikou_Gaikou_Koui(KOUI_WAGI, h, y, e, 0);
}
int Sikou_Gaikou_SouWagi(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_SOUWAGI, h, y, e, 0);
}
int Sikou_Gaikou_Husen(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_HUSEN, h, y, e, 0);
}
int Sikou_Gaikou_Doumei(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_DOUMEI, h, y, e, 0);
}
int Sikou_Gaikou_Dokuritu(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_DOKURITU, h, y, e, 0);
}
int Sikou_Gaikou_SinjuuYoukyuu(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_SINJUU_YOUKYUU, h, y, e, 0);
}
int Sikou_Gaikou_Sisya(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_SISYA, h, y, e, 0);
}
int Sikou_Gaikou_Sisya2(int8_t h, int8_t y, int16_t e, int k) {
    return Sikou_Gaikou_Koui(KOUI_SISYA2, h, y, e, k);
}
int Sikou_Gaikou_Konin(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_KONIN, h, y, e, 0);
}
int Sikou_Gaikou_Konin2(int8_t h, int8_t y, int16_t e, int k) {
    return Sikou_Gaikou_Koui(KOUI_KONIN2, h, y, e, k);
}
int Sikou_Gaikou_JuuzokuYoukyuu(int8_t h, int8_t y, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_JUUZOKU_YOUKYUU, h, y, e, 0);
}
int Sikou_Gaikou_JiinWagi(int8_t h, int16_t e) {
    // Temple-sect acts always pass DAIMYOUK_JISYA as the partner.
    return Sikou_Gaikou_Koui(KOUI_JIIN_WAGI, h, DAIMYOUK_JISYA, e, 0);
}
int Sikou_Gaikou_JiinDoumei(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_JIIN_DOUMEI, h, DAIMYOUK_JISYA, e, 0);
}
int Sikou_Gaikou_JiinKonin(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_JIIN_KONIN, h, DAIMYOUK_JISYA, e, 0);
}
int Sikou_Gaikou_JiinSisya(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_JIIN_SISYA, h, DAIMYOUK_JISYA, e, 0);
}
int Sikou_Gaikou_Teisen(int8_t h, int16_t e) {
    // The court and encirclement acts pass -1, since they have no house partner.
    return Sikou_Gaikou_Koui(KOUI_TEISEN, h, -1, e, 0);
}
int Sikou_Gaikou_TyouteiSisya(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_TYOUTEI_SISYA, h, -1, e, 0);
}
int Sikou_Gaikou_Houimou(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_HOUIMOU, h, -1, e, 0);
}
int Sikou_Gaikou_Suitai(int8_t h, int16_t e) {
    // The shogunate acts pass DAIMYOUK_SYOUGUN as the partner.
    return Sikou_Gaikou_Koui(KOUI_SUITAI, h, DAIMYOUK_SYOUGUN, e, 0);
}
int Sikou_Gaikou_BakufuSisya(int8_t h, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_BAKUFU_SISYA, h, DAIMYOUK_SYOUGUN, e, 0);
}
int Sikou_Gaikou_GouzokuWagi(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_GOUZOKU_WAGI, h, g, e, 0);
}
int Sikou_Gaikou_BushogSisya(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_BUSHOG_SISYA, h, g, e, 0);
}
int Sikou_Gaikou_Tozamaka(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_TOZAMAKA, h, g, e, 0);
}
int Sikou_Gaikou_JineiIdou(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_JINEI_IDOU, h, g, e, 0);
}
int Sikou_Gaikou_TozamaSisya(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_TOZAMA_SISYA, h, g, e, 0);
}
int Sikou_Gaikou_Fudaika(int8_t h, int16_t g, int16_t e) {
    return Sikou_Gaikou_Koui(KOUI_FUDAIKA, h, g, e, 0);
}

// ---- Auxiliary routines ----

uint8_t Daimyouk_KankeiSaikyou_Get(int8_t house, int kind) {
    // Collects the houses standing in the given relation kind to the house, then ranks them by
    // castle value total. One candidate is returned unranked, and none gives KEIKAKU_HOUSE_NONE.
    // The list is prefilled so that unused entries read as no house.
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    list.fill(KEIKAKU_HOUSE_NONE);
    if (!Daimyouk_Id_Valid(house))
        return KEIKAKU_HOUSE_NONE;
    const uint8_t n = Daimyouk_KankeiList_Make(house, kind, daimyouk_span(list));
    if (n == 0)
        return KEIKAKU_HOUSE_NONE;
    if (n == 1)
        return list[0];
    // Starts a sort over the candidate list; each row is then keyed in the shared sort_key_table
    // by its castle value total, and the selection below reads that table.
    const int32_t rows = Sort8_Kaisi(list.data(), static_cast<int8_t>(n));
    for (int32_t i = 0; i < rows; ++i) {
        const uint8_t h = list[i];
        sort_key_table[i] = sort_key{h, Siro_KatiGoukei_Calc(SIRO_KATI_ZENBU, h), 0, 0, 0};
    }
    // Returns the house with the highest total.
    return Sort_Saidai8_Select(1);
}

// Needs house 100's main castle to be valid and near the house, then a relation value toward house
// 100 of at least 100 while the kind is not yet backing. For example, value 120 with kind
// KANKEI_SYUSUJI fails because the house backs house 100 already.
bool Sikou_Suitai_Check(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    const int16_t castle = daimyouk_table[DAIMYOUK_SYOUGUN].main_castle;
    if (!Siro_Id_Valid(castle) || !Daimyouk_SyuuhenKuni_Check(house, castle))
        return false;
    const daimyouk_kankei& cell = daimyouk_table[house].kankei[DAIMYOUK_SYOUGUN];
    return cell.value >= SUITAI_KANKEI_MIN && cell.kind != KANKEI_SYUSUJI;
}

// Pairs every entry of the sect's enemy list with every entry of the house's; a house on both
// lists is a shared enemy. Only the counts returned are scanned, so the lists need no prefill.
bool Sikou_JiinKyoutuuTeki_Check(int8_t house) {
    std::array<uint8_t, DAIMYOUK_LIST_MAX> sect;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> own;
    if (!Daimyouk_Id_Valid(house))
        return false;
    const uint8_t a = Daimyouk_KankeiList_Make(DAIMYOUK_JISYA, KANKEI_SENTAKU_TEKITAI, daimyouk_span(sect));
    const uint8_t b = Daimyouk_KankeiList_Make(house, KANKEI_SENTAKU_TEKITAI, daimyouk_span(own));
    for (uint8_t i = 0; i < a; ++i)
        for (uint8_t j = 0; j < b; ++j)
            if (sect[i] == own[j])
                return true;
    return false;
}
