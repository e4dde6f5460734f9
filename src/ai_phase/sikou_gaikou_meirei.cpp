// The plumbing between a computer house's diplomacy decisions and the command executors.
#include "ai_phase/sikou_gaikou_meirei.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "commands/bakufu.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kankei.h"
#include "commands/gaikou_kouka.h"
#include "commands/gaikou_list.h"
#include "commands/gouzoku.h"
#include "commands/gouzoku_kouka.h"
#include "commands/jiin.h"
#include "commands/kunigae.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/sort.h"
#include "data/syuukei.h"

namespace {

// Castle-value mode used by Power. It differs from the mode used when ranking the strongest
// houses.
constexpr int SIRO_KATI_SYOYUU = 1;  // castles owned, outside vassals' castles excepted

bool Has_Overlord(int8_t house) {
    return Daimyouk_Kankei_Check(house, KANKEI_MEISYU) != 0;
}

// A house's power is its castle value total, held in 64 bits so the ratio checks can multiply it
// without wrapping.
uint64_t Power(int8_t house) {
    return Siro_KatiGoukei_Calc(SIRO_KATI_SYOYUU, house);
}

// The house that pays and acts: the acting house of the system record. While a group act is
// posted it is 255 and names no house: nothing is carried out, priced or paid then.
bool Acting(int8_t* house, const char* where, int command) {
    *house = sys_joutai.acting_house;
    if (Daimyouk_Id_Valid(*house))
        return true;
    Debug_Trace_Out(where, *house, command);
    return false;
}

// The envoy is the chosen row of the officer list. A row outside the list yields -1, which
// Sisya_Mark then ignores.
int16_t Envoy() {
    const int16_t row = siji_sagyou.chosen_row;
    if (row < 0 || row >= BUSHO_LIST_MAX)
        return -1;
    return siji_sagyou.busyo_list[row];
}

// The group is the chosen row of the second castle list, which Gaikou_Taisyou_BushoG_Set stores as
// row 0. An out-of-range row gives -1.
int16_t Target_Group() {
    const int16_t row = siji_sagyou.chosen_castle2;
    if (row < 0 || row >= SIRO_LIST_MAX)
        return -1;
    return siji_sagyou.castle_list2[row];
}

// The act is affordable when the diplomacy command points cover cp_cost and the armaments budget
// covers the slider amount. cp_cost holds whatever the last Cost_Set call left, so one must run
// first. For example, cp_diplomacy 10 against a cost of 12 fails.
bool Yosan_Hold(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return false;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    const int16_t cp = static_cast<int16_t>(siji_sagyou.cp_cost);
    return static_cast<int>(k.cp_diplomacy) >= cp && k.armaments_budget >= gamen_work.slider_amount;
}

// Payment from the shares, floor 0.
void Shiharai(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    const int16_t cp = static_cast<int16_t>(siji_sagyou.cp_cost);
    // A cost above 255 is clamped to 255, and a negative one to 0, before the byte-wide
    // subtraction.
    Atai_Gensan(&k.cp_diplomacy, static_cast<uint8_t>(std::clamp<int>(cp, 0, 255)));
    // The slider amount is paid from the armaments budget, matching what Yosan_Hold required.
    Atai_Gensan_Dword(&k.armaments_budget, gamen_work.slider_amount);
}

// Marks the envoy as having acted; an invalid id is ignored.
void Sisya_Mark(int16_t envoy) {
    if (Busho_Id_Valid(envoy))
        busho_table[envoy].acted = 1;
}

// True when the group holds a relation slot for the house; both ids must be valid.
bool Bushog_Slot_Ari(int16_t group, int8_t house) {
    return Bushog_Id_Valid(group) && Daimyouk_Id_Valid(house) &&
           Slot_Kensaku(bushog_table[group].house_slots, house) < BUSHOG_HOUSE_SLOT_MAX;
}

// The house commands that Sikou_GaikouDaimyouk_Exec passes to sikou_calls.gaikou_exec; any other
// number is only logged.
bool Daimyouk_Known(int n) {
    switch (n) {
        case GAIKOU_WAGI:
        case GAIKOU_SOUWAGI:
        case GAIKOU_HUSEN:
        case GAIKOU_DOUMEI:
        case GAIKOU_DOKURITU:
        case GAIKOU_SINJUU_YOUKYUU:
        case GAIKOU_KUNIGAE:
        case GAIKOU_MEISYU_HENKOU:
        case GAIKOU_SISYA:
        case GAIKOU_KONIN:
        case GAIKOU_DOUMEI_KAISYOU:
        case GAIKOU_JUUZOKU_YOUKYUU:
        case GAIKOU_HIJUUZOKU:
        case GAIKOU_JUUZOKU_KAISYOU:
            return true;
        default:
            return false;
    }
}

// The envoy's candidates reduced by a filter, then the ablest.
template <typename Filter>
int16_t Sisya_Select(int8_t house, Filter filter) {
    // Builds the house's candidate list, prefilled with -1 as the end mark. The filter then
    // narrows it in place, and the highest-ranked candidate is picked with SISYA_SAIKOU. An
    // invalid house gives -1.
    std::array<int16_t, BUSHO_LIST_MAX> list;
    list.fill(-1);
    if (!Daimyouk_Id_Valid(house))
        return -1;
    Gaikou_TaisyouList_Make(house, busho_span(list));
    filter(busho_span(list));
    return Gaikou_SisyaSaikou_Select(busho_view(list), SISYA_SAIKOU);
}

// The two dispatchers' common tail: cost already set; pay, mark the envoy, grow him.
void Sonota_Tail(int8_t house) {
    Shiharai(house);
    const int16_t envoy = Envoy();
    Sisya_Mark(envoy);
    Gaikou_Seityou_Exec(envoy);
}

}  // namespace

// Saves castle_count2 and, while the scope lives, raises it so the chosen group row falls inside
// the counted list. For example, chosen row 0 with count 0 becomes count 1. The destructor
// restores the saved count, so calls made inside see the row while callers keep their own count.
Bushog_Row_Scope::Bushog_Row_Scope() : count_(siji_sagyou.castle_count2) {
    const int16_t row = siji_sagyou.chosen_castle2;
    if (row >= 0 && row < SIRO_LIST_MAX && siji_sagyou.castle_count2 <= row)
        siji_sagyou.castle_count2 = static_cast<int16_t>(row + 1);
}

Bushog_Row_Scope::~Bushog_Row_Scope() {
    siji_sagyou.castle_count2 = count_;
}

// Checks whether a command from the acting house toward target_house is valid. Both come from the
// work records, so the target must be stored first. Each case tests the relation kind of the
// pair's cell and the overlord bonds, and unknown commands fail.
bool Gaikou_Daimyouk_Kanou_Check(int command) {
    const int8_t a = sys_joutai.acting_house;
    const int8_t b = siji_sagyou.target_house;
    if (!Daimyouk_Id_Valid(a) || !Daimyouk_Id_Valid(b))
        return false;
    const daimyouk_kankei& cell = daimyouk_table[a].kankei[b];
    const int k = cell.kind;
    // War and sworn enmity both count as hostile for the envoy, marriage and subordination
    // requests.
    const bool sensou = k == KANKEI_KOUSEN || k == KANKEI_SYUKUTEKI;
    switch (command) {
        case GAIKOU_WAGI:
            // Plain peace applies when neither side has an ally. With an ally on either side, the
            // joint peace below applies instead, so at most one of the two passes.
            return k == KANKEI_KOUSEN && !Has_Overlord(a) && !Has_Overlord(b) &&
                   !Daimyouk_Kankei_Check(a, KANKEI_DOUMEI) && !Daimyouk_Kankei_Check(b, KANKEI_DOUMEI);
        case GAIKOU_SOUWAGI:
            return k == KANKEI_KOUSEN && !Has_Overlord(a) && !Has_Overlord(b) &&
                   (Daimyouk_Kankei_Check(a, KANKEI_DOUMEI) || Daimyouk_Kankei_Check(b, KANKEI_DOUMEI));
        case GAIKOU_HUSEN:
            return !Has_Overlord(a) && !Has_Overlord(b) && k == 0;
        case GAIKOU_DOUMEI:
            return !Has_Overlord(a) && !Has_Overlord(b) && k == KANKEI_FUSEN;
        // For example, partner power 250 against house power 100 passes (250 < 300), while 300
        // against 100 fails.
        case GAIKOU_DOKURITU:
            // Weighed in 64 bits: three times a large castle value total must not wrap.
            return Has_Overlord(a) && !Has_Overlord(b) && daimyouk_table[b].keikaku.situation == 2 &&
                   Power(b) < 3 * Power(a);
        case GAIKOU_SINJUU_YOUKYUU:
            return !Has_Overlord(a) && k == KANKEI_JUUZOKU;
        case GAIKOU_KUNIGAE:
            // A fief change needs a subordinate bond and a target whose fief count of changes is
            // still 0.
            return !Has_Overlord(a) && daimyouk_table[b].fief_change_count == 0 && k == KANKEI_SINJUU;
        case GAIKOU_SISYA:
            return !sensou;
        case GAIKOU_KONIN:
            // Marriage needs no hostility, a target without an overlord, a marriage left to the
            // acting house, and no marriage already joining the pair.
            return !sensou && !Has_Overlord(b) && daimyouk_table[a].marriages >= 1 && cell.marriage == 0;
        case GAIKOU_JUUZOKU_YOUKYUU:
            // Never toward house 100 or the temple sect: a subordinate shogunate would name its
            // protector without the backing command, and the sect serves no house.
            return !sensou && !Has_Overlord(a) && !Daimyouk_Kasin_Exists(b) && b != DAIMYOUK_SYOUGUN &&
                   b != DAIMYOUK_JISYA;
        default:
            return false;
    }
}

// A negative k or an invalid house fails. For example, with k 5 and acting power 400, a target of
// 100 passes (400 < 500), while a target of 80 fails (400 < 400 is false).
bool Gaikou_Senryokuhi_Check(int k) {
    const int8_t a = sys_joutai.acting_house;
    const int8_t b = siji_sagyou.target_house;
    if (!Daimyouk_Id_Valid(a) || !Daimyouk_Id_Valid(b) || k < 0)
        return false;
    // In 64 bits, so k times a large total does not wrap into a false "weaker".
    return Power(a) < static_cast<uint64_t>(k) * Power(b);
}

// Validity of group commands 35 to 40, judged from the chosen group's state and its holding house;
// any other number fails.
bool Gaikou_Bushog_Kanou_Check(int command) {
    const int16_t g = Target_Group();
    if (!Bushog_Id_Valid(g))
        return false;
    const bushog& group = bushog_table[g];
    const int8_t a = sys_joutai.acting_house;
    switch (command) {
        case 35:
        case 36:
            return group.state == BUSHOG_TOZAMA || group.state == BUSHOG_GOUZOKU;
        case 37:
            // Command 37 wants a BUSHOG_GOUZOKU group that no house holds yet. Command 38 wants a
            // BUSHOG_TOZAMA group held by some house. Commands 39 and 40 want one held by the
            // acting house.
            return group.state == BUSHOG_GOUZOKU && group.house == -1;
        case 38:
            return group.state == BUSHOG_TOZAMA && group.house != -1;
        case 39:
        case 40:
            // The a != -1 test keeps an acting house of -1 from matching an unheld group's -1.
            return group.state == BUSHOG_TOZAMA && group.house == a && a != -1;
        default:
            return false;
    }
}

// Sets cp_cost for the command, then tests it against the house's shares.
bool Gaikou_DaimyoukYosan_Check(int8_t house, int command) {
    Gaikou_DaimyoukCost_Set(command);
    return Yosan_Hold(house);
}

// Group costs read the chosen group row, so the scope makes the row count cover it during the
// Cost_Set call. An unknown command only logs, and then tests the cost already in cp_cost.
bool Gaikou_BushogYosan_Check(int8_t house, int command) {
    const Bushog_Row_Scope rows;
    if (command >= 35 && command <= 38)
        Gaikou_GouzokuCost_Set(command);
    else if (command == 39 || command == 40)
        Gaikou_TozamaCost_Set(command);
    else
        Debug_Mes_Out("不正なコマンド№です！");
    return Yosan_Hold(house);
}

// Temple commands 44 and 45, court commands 47 and 49, and shogunate commands 51 to 53 each set
// their cost through their own Cost_Set. Any other number logs and keeps the previous cp_cost.
bool Gaikou_SonotaYosan_Check(int8_t house, int command) {
    switch (command) {
        case 44:
        case 45:
            Gaikou_JiinCost_Set(command);
            break;
        case 47:
        case 49:
            Gaikou_TyouteiCost_Set(command);
            break;
        case 51:
        case 52:
        case 53:
            Gaikou_BakufuCost_Set(command);
            break;
        default:
            Debug_Mes_Out("不正なコマンド№です！");
            break;
    }
    return Yosan_Hold(house);
}

// Stores the envoy as chosen officer row 0 and sets the target house.
void Gaikou_Taisyou_Daimyouk_Set(int8_t target, int16_t envoy) {
    siji_sagyou.chosen_row = 0;
    siji_sagyou.busyo_list[0] = envoy;
    siji_sagyou.target_house = target;
    if (siji_sagyou.castle_count2 == 0)
        siji_sagyou.castle_count2 = 1;
}

// Stores the envoy and the group as row 0 of their lists with a group count of 0, which
// Bushog_Row_Scope raises while a group routine runs. target_house becomes the house holding the
// group, or DAIMYOUK_NONE for an invalid id.
void Gaikou_Taisyou_BushoG_Set(int16_t group, int16_t envoy) {
    siji_sagyou.chosen_row = 0;
    siji_sagyou.busyo_list[0] = envoy;
    siji_sagyou.chosen_castle2 = 0;
    siji_sagyou.castle_list2[0] = group;
    siji_sagyou.castle_count2 = 0;
    siji_sagyou.target_house = Bushog_Id_Valid(group) ? bushog_table[group].house : DAIMYOUK_NONE;
}

// The three envoy choosers differ only in the filter: one toward a house, one toward a group, one
// toward the court.
int16_t Gaikou_Sisya_Select(int8_t house, int8_t target) {
    return Sisya_Select(house, [target](busho_span list) { Gaikou_SisyaList_Filter(target, list); });
}

int16_t Gaikou_BushogSisya_Select(int8_t house, int16_t group) {
    return Sisya_Select(house, [group](busho_span list) { Gaikou_SisyaBushogList_Filter(group, list); });
}

int16_t Gaikou_TyouteiSisya_Select(int8_t house) {
    return Sisya_Select(house, [](busho_span list) { Gaikou_TyouteiSisya_Filter(list); });
}

// Counts the list up to the first -1. Zero gives -1, and one is returned unranked. Otherwise the
// list is copied into a -1-padded buffer and a sort is started. Each valid officer is keyed by
// Busyo_Nouryoku_Kouka with NOURYOKU2_SEIJI (an invalid id keys 0). The highest is picked, or the
// lowest for SISYA_SAITEI.
int16_t Gaikou_SisyaSaikou_Select(busho_view list, int mode) {
    int16_t n = 0;
    while (n < BUSHO_LIST_MAX && list[n] != -1)
        ++n;
    if (n == 0)
        return -1;
    if (n == 1)
        return list[0];
    std::array<int16_t, BUSHO_LIST_MAX> rows;
    std::copy(list.begin(), list.begin() + n, rows.begin());
    std::fill(rows.begin() + n, rows.end(), int16_t{-1});
    const int32_t count = Sort_Kaisi(rows.data(), n);
    for (int32_t i = 0; i < count; ++i) {
        const int16_t g = rows[i];
        sort_key row{g, 0, 0, 0, 0};
        if (Busho_Id_Valid(g))
            row.key1 = Busyo_Nouryoku_Kouka(g, NOURYOKU2_SEIJI);
        sort_key_table[i] = row;
    }
    return mode == SISYA_SAITEI ? Sort_Saisyou_Select(1) : Sort_Saidai_Select(1);
}

// Carries out a house command for the acting house. Gaikou_CommandNo_Get may replace the number,
// and known numbers run through sikou_calls.gaikou_exec. Then the cost of the final number is set
// and paid, the envoy is marked, the target is flagged as approached, and the envoy grows. With no
// acting house, only a trace is written.
void Sikou_GaikouDaimyouk_Exec(int command) {
    int8_t house = -1;
    if (!Acting(&house, "Sikou_GaikouDaimyouk_Exec", command))
        return;
    int n = command;
    Gaikou_CommandNo_Get(&n);
    if (Daimyouk_Known(n))
        sikou_calls.gaikou_exec(n);
    else
        Debug_Mes_Out("不正なコマンド№(対大名)です！");
    // The cost follows the number after Gaikou_CommandNo_Get, not the one passed in.
    Gaikou_DaimyoukCost_Set(n);
    // A fief change is paid by the command points the planning pass reserved for it.
    if (n != GAIKOU_KUNIGAE)
        Shiharai(house);
    const int16_t envoy = Envoy();
    Sisya_Mark(envoy);
    const int8_t target = siji_sagyou.target_house;
    if (Daimyouk_Id_Valid(target))
        daimyouk_table[target].keikaku.approached = 1;
    Gaikou_Seityou_Exec(envoy);
}

// The scope spans the whole routine, so the executor, the cost setting and Target_Group all see
// the chosen row. For commands 35 to 40, Gaikou_BushogYosan_Check runs again after execution only
// to set cp_cost (its answer is not used) before payment. The envoy grows even for an unknown
// command.
void Sikou_GaikouBushog_Exec(int command) {
    const Bushog_Row_Scope rows;
    int8_t house = -1;
    if (!Acting(&house, "Sikou_GaikouBushog_Exec", command))
        return;
    const bool known = command >= 35 && command <= 40;
    if (known) {
        sikou_calls.gaikou_exec(command);
        Gaikou_BushogYosan_Check(house, command);
        Shiharai(house);
        Sisya_Mark(Envoy());
        const int16_t g = Target_Group();
        if (Bushog_Id_Valid(g))
            bushog_table[g].approached = 1;
    } else {
        Debug_Mes_Out("不正なコマンド№(対武将グループ)です！");
    }
    Gaikou_Seityou_Exec(Envoy());
}

// The temple, court and shogunate dispatchers share one shape: run known numbers, log the others,
// set the cost for the number either way, and pay through Sonota_Tail.
void Sikou_GaikouJiin_Exec(int command) {
    int8_t house = -1;
    if (!Acting(&house, "Sikou_GaikouJiin_Exec", command))
        return;
    if (command == 44 || command == 45)
        sikou_calls.gaikou_exec(command);
    else
        Debug_Mes_Out("不正なコマンド№です！");
    Gaikou_JiinCost_Set(command);
    Sonota_Tail(house);
}

void Sikou_GaikouTyoutei_Exec(int command) {
    int8_t house = -1;
    if (!Acting(&house, "Sikou_GaikouTyoutei_Exec", command))
        return;
    if (command == 47 || command == 49)
        sikou_calls.gaikou_exec(command);
    else
        Debug_Mes_Out("不正なコマンド№です！");
    Gaikou_TyouteiCost_Set(command);
    Sonota_Tail(house);
}

void Sikou_GaikouBakufu_Exec(int command) {
    int8_t house = -1;
    if (!Acting(&house, "Sikou_GaikouBakufu_Exec", command))
        return;
    if (command >= 51 && command <= 53)
        sikou_calls.gaikou_exec(command);
    else
        Debug_Mes_Out("不正なコマンド№です！");
    Gaikou_BakufuCost_Set(command);
    Sonota_Tail(house);
}

// Maps each command number to its executor. Commands 36 and 39 share the envoy executor in group
// mode, and unmapped numbers do nothing.
void Sikou_Gaikou_Executor(int command) {
    switch (command) {
        case GAIKOU_WAGI:
            Gaikou_Wagi_Exec();
            break;
        case GAIKOU_SOUWAGI:
            Gaikou_SouWagi_Exec();
            break;
        case GAIKOU_HUSEN:
            Gaikou_Husen_Exec();
            break;
        case GAIKOU_DOUMEI:
            Gaikou_Doumei_Exec();
            break;
        case GAIKOU_DOKURITU:
            Gaikou_Dokuritu_Exec();
            break;
        case GAIKOU_SINJUU_YOUKYUU:
            Gaikou_SinjuuYoukyuu_Exec();
            break;
        case GAIKOU_KUNIGAE:
            Gaikou_Kunigae_Exec();
            break;
        case GAIKOU_MEISYU_HENKOU:
            Gaikou_MeisyuHenkou_Exec();
            break;
        case GAIKOU_SISYA:
            Gaikou_Sisya_Exec(SISYA_DAIMYOUK);
            break;
        case GAIKOU_KONIN:
            Gaikou_Konin_Exec();
            break;
        case GAIKOU_DOUMEI_KAISYOU:
            Gaikou_DoumeiKaisyou_Exec();
            break;
        case GAIKOU_JUUZOKU_YOUKYUU:
            Gaikou_JuuzokuYoukyuu_Exec();
            break;
        case GAIKOU_HIJUUZOKU:
            Gaikou_HiJuuzoku_Exec();
            break;
        case GAIKOU_JUUZOKU_KAISYOU:
            Gaikou_JuuzokuKaisyou_Exec();
            break;
        case 35:
            Gaikou_GouzokuWagi_Exec();
            break;
        case 36:
        case 39:
            Gaikou_Sisya_Exec(SISYA_BUSHOG);
            break;
        case 37:
            Gaikou_Tozamaka_Exec();
            break;
        case 38:
            Gaikou_JineiIdou_Exec();
            break;
        case 40:
            Gaikou_Fudaika_Exec();
            break;
        case 44:
            Gaikou_JiinWagi_Exec();
            break;
        case 45:
            Gaikou_JiinDoumei_Exec();
            break;
        case 47:
            Gaikou_TyouteiSisya_Exec();
            break;
        case 49:
            Gaikou_Teisen_Exec();
            break;
        case 51:
            Gaikou_BakufuSisya_Exec();
            break;
        case 52:
            Gaikou_Suitai_Exec();
            break;
        case 53:
            Gaikou_Houimou_Exec();
            break;
        default:
            break;
    }
}

// Judges a command; a nonzero result means accept. Most cases judge from the stored work fields
// (argument 0), marriage from the closeness of the two houses, and command 40 from the group.
// Commands without a case give 0.
int Sikou_Gaikou_Hantei(int command, int8_t house, int16_t partner) {
    // Keeps the chosen group row counted while the judgement routines read it.
    const Bushog_Row_Scope rows;
    // A group without a slot toward the house cannot be won or reconciled: no judgement to ask.
    if (command >= 35 && command <= 40 && !Bushog_Slot_Ari(partner, house))
        return 0;
    // Command 38 also needs the group to hold a slot for the house that holds it now.
    if (command == 38 && Bushog_Id_Valid(partner) && !Bushog_Slot_Ari(partner, bushog_table[partner].house))
        return 0;
    switch (command) {
        case GAIKOU_WAGI:
            return Gaikou_WagiHantei_Calc(0);
        case GAIKOU_SOUWAGI:
            return Gaikou_SouWagiHantei_Calc(0);
        case GAIKOU_HUSEN:
            return Gaikou_HusenHantei_Calc(0);
        case GAIKOU_DOUMEI:
            return Gaikou_DoumeiHantei_Calc(0);
        case GAIKOU_SINJUU_YOUKYUU:
            return Gaikou_SinjuuHantei_Calc(0);
        case GAIKOU_JUUZOKU_YOUKYUU:
            return Gaikou_JuuzokuYoukyuuHantei_Calc(0);
        case GAIKOU_KONIN:
            return Daimyouk_Id_Valid(partner) ? Gaikou_Sinmitu_Hantei(house, static_cast<int8_t>(partner))
                                              : 0;
        case 35:
            return Gaikou_GouzokuWagiHantei_Calc(0);
        case 37:
            return Gaikou_TozamakaHantei_Calc(0);
        case 38:
            return Gaikou_JineiIdouHantei_Calc(0);
        case 40:
            return Gaikou_TozamaHantei_Calc(partner);
        case 44:
            return Gaikou_JiinWagiHantei_Calc(0);
        case 45:
            return Gaikou_JiinDoumeiHantei_Calc(0);
        case 49:
            return Gaikou_TeisenHantei_Calc(0);
        case 52:
            return Gaikou_SuitaiHantei_Calc(0);
        case 53:
            return Gaikou_HouimouHantei_Calc(0);
        default:
            return 0;
    }
}
