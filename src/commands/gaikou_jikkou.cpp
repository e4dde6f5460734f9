/*
 * Runs and prices the player's house-diplomacy commands. An item id from the prompt is folded
 * through kFold into an executor number, which picks both the effect and the CP and money charged
 * from the ranks of the acting and target houses. Gaikou_Daimyouk_Exec runs the effect first and
 * only then computes and pays the cost, marks the envoy and the target, and grows the envoy, so
 * each cost reads the relations as the effect left them. The marks it sets are reset together by
 * Gaikou_Flag_Clear. Lookups on the item or the folded number give the relation kind of an item's
 * targets and its row in the command name table.
 */
#include "commands/gaikou_jikkou.h"

#include "commands/gaikou_internal.h"
#include "commands/gaikou_kouka.h"
#include "commands/kunigae.h"
#include "commands/meirei_flag.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_list.h"

namespace {

// The executor number of items 3 to 33, by item id.
constexpr int kFold[GAIKOU_KOUMOKU_LAST + 1] = {
    0,  // -
    GAIKOU_WAGI,
    GAIKOU_SOUWAGI,
    GAIKOU_SISYA,
    GAIKOU_KONIN,  // 1-4
    GAIKOU_HUSEN,
    GAIKOU_JUUZOKU_YOUKYUU,
    GAIKOU_HIJUUZOKU,
    GAIKOU_SISYA,  // 5-8
    GAIKOU_KONIN,
    GAIKOU_DOUMEI,
    GAIKOU_JUUZOKU_YOUKYUU,
    GAIKOU_HIJUUZOKU,  // 9-12
    GAIKOU_DOUMEI_KAISYOU,
    GAIKOU_SISYA,
    GAIKOU_KONIN,
    GAIKOU_JUUZOKU_YOUKYUU,  // 13-16
    GAIKOU_HIJUUZOKU,
    GAIKOU_DOUMEI_KAISYOU,
    GAIKOU_SISYA,
    GAIKOU_KONIN,  // 17-20
    GAIKOU_DOKURITU,
    GAIKOU_SISYA,
    GAIKOU_KONIN,
    GAIKOU_JUUZOKU_KAISYOU,  // 21-24
    GAIKOU_SINJUU_YOUKYUU,
    GAIKOU_SISYA,
    GAIKOU_KONIN,
    GAIKOU_KUNIGAE,  // 25-28
    GAIKOU_JUUZOKU_KAISYOU,
    GAIKOU_SISYA,
    GAIKOU_KONIN,
    GAIKOU_JUUZOKU_KAISYOU,  // 29-32
    GAIKOU_SISYA,
    GAIKOU_MEISYU_HENKOU,  // 33-34
};

// The leader whose rank prices a change of leader: B's leader, or once the change is carried out
// (the acting house leads B) the former leader the effect left in the province slot; -1 none.
int8_t Meisyu_Henkou_Leader(int8_t a, int8_t b) {
    int8_t leader = Gaikou_Meisyu_Get(b);
    // The test of a against DAIMYOUK_NONE keeps a missing leader of B from matching a missing
    // acting house and then reading the province slot.
    if (leader == a && a != DAIMYOUK_NONE)
        leader = static_cast<int8_t>(siji_sagyou.chosen_province);
    // The province slot is read as a house id, so a value that names no house yields
    // DAIMYOUK_NONE, and the cost then has no leader term.
    return Daimyouk_Id_Valid(leader) ? leader : DAIMYOUK_NONE;
}

// Dispatches an item id to its effect.
void Koumoku_Exec(int item) {
    int number = item;
    // Items 1, 2 and 34 are not folded, since their ids already equal GAIKOU_WAGI, GAIKOU_SOUWAGI
    // and GAIKOU_MEISYU_HENKOU; item 7, for example, folds to GAIKOU_HIJUUZOKU (104).
    Gaikou_CommandNo_Get(&number);
    switch (number) {
        case GAIKOU_WAGI:
            Gaikou_Wagi_Exec();
            return;
        case GAIKOU_SOUWAGI:
            Gaikou_SouWagi_Exec();
            return;
        case GAIKOU_HUSEN:
            Gaikou_Husen_Exec();
            return;
        case GAIKOU_DOUMEI:
            Gaikou_Doumei_Exec();
            return;
        case GAIKOU_DOKURITU:
            Gaikou_Dokuritu_Exec();
            return;
        case GAIKOU_SINJUU_YOUKYUU:
            Gaikou_SinjuuYoukyuu_Exec();
            return;
        case GAIKOU_KUNIGAE:
            Gaikou_Kunigae_Exec();
            return;
        case GAIKOU_MEISYU_HENKOU:
            Gaikou_MeisyuHenkou_Exec();
            return;
        case GAIKOU_SISYA:
            Gaikou_Sisya_Exec(SISYA_DAIMYOUK);
            return;
        case GAIKOU_KONIN:
            Gaikou_Konin_Exec();
            return;
        case GAIKOU_DOUMEI_KAISYOU:
            Gaikou_DoumeiKaisyou_Exec();
            return;
        case GAIKOU_JUUZOKU_YOUKYUU:
            Gaikou_JuuzokuYoukyuu_Exec();
            return;
        case GAIKOU_HIJUUZOKU:
            Gaikou_HiJuuzoku_Exec();
            return;
        case GAIKOU_JUUZOKU_KAISYOU:
            Gaikou_JuuzokuKaisyou_Exec();
            return;
        // A number with no effect of its own runs nothing.
        default:
            return;
    }
}

}  // namespace

void Gaikou_CommandNo_Get(int* number) {
    if (number == nullptr)
        return;
    // Bounding the lookup to 3..33 keeps every other number, 34 and the executor numbers 100..105
    // among them, from indexing kFold.
    if (*number >= 3 && *number <= 33)
        *number = kFold[*number];
}

int8_t Gaikou_MeireiKankei_Get(int item) {
    // Items come in bands by the relation the target must have: item 20 lies in 19..21 and answers
    // KANKEI_MEISYU.
    if (item >= 1 && item <= 2)
        return KANKEI_KOUSEN;
    if (item >= 3 && item <= 7)
        return KANKEI_NASI;
    if (item >= 8 && item <= 13)
        return KANKEI_FUSEN;
    if (item >= 14 && item <= 18)
        return KANKEI_DOUMEI;
    if (item >= 19 && item <= 21)
        return KANKEI_MEISYU;
    if (item >= 22 && item <= 25)
        return KANKEI_JUUZOKU;
    if (item >= 26 && item <= 29)
        return KANKEI_SINJUU;
    if (item >= 30 && item <= 32)
        return KANKEI_SYUSUJI;
    if (item >= 33 && item <= 34)
        return GAIKOU_KANKEI_TASYA;
    return -1;
}

int Gaikou_MeireiGyou_Get(int number) {
    switch (number) {
        case GAIKOU_WAGI:
            return 29;
        case GAIKOU_SOUWAGI:
            return 30;
        case GAIKOU_HUSEN:
            return 31;
        case GAIKOU_DOUMEI:
            return 32;
        case GAIKOU_DOKURITU:
            return 33;
        case GAIKOU_SINJUU_YOUKYUU:
            return 34;
        case GAIKOU_KUNIGAE:
            return 35;
        case GAIKOU_MEISYU_HENKOU:
            return 36;
        default:
            break;
    }
    // The recurring numbers 100..105 are contiguous and map in order to rows 23..28:
    // GAIKOU_DOUMEI_KAISYOU (102) gives 102 - 100 + 23 = 25.
    if (number < GAIKOU_SISYA || number > GAIKOU_JUUZOKU_KAISYOU)
        return -1;
    const int row = number - GAIKOU_SISYA + 23;
    // Only the envoy (row 23) and the marriage (row 24) have rows of their own toward the temple
    // sect; the other recurring acts keep their row.
    if (siji_sagyou.target_house == DAIMYOUK_JISYA) {
        if (row == 23)
            return 42;
        if (row == 24)
            return 43;
    }
    return row;
}

int Gaikou_SouWagiCP_Calc(int8_t a, int8_t b) {
    // Both calls share the buffer and only their returned counts are summed. A house allied with
    // both a and b is counted twice. Example: a with 1 ally and b with 2 gives 2 + 1 + 2 = 5.
    uint8_t allies[DAIMYOUK_LIST_MAX];
    int n = 2;
    if (Daimyouk_Id_Valid(a))
        n += Daimyouk_KankeiList_Make(a, KANKEI_DOUMEI, allies);
    if (Daimyouk_Id_Valid(b))
        n += Daimyouk_KankeiList_Make(b, KANKEI_DOUMEI, allies);
    return n;
}

void Gaikou_DaimyoukCost_Set(int number) {
    Gaikou_CommandNo_Get(&number);
    const int8_t a = sys_joutai.acting_house;
    // With no valid acting house the cost fields are still written, as zero.
    if (!Daimyouk_Check(a, "Gaikou_DaimyoukCost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    int8_t b = siji_sagyou.target_house;
    // The fallback to house 0 also holds for the temple-sect test and the leader lookup below.
    if (!Daimyouk_Id_Valid(b))
        b = 0;
    const uint8_t ra = daimyouk_table[a].rank;
    const uint8_t rb = daimyouk_table[b].rank;
    int32_t cp = 0;
    uint32_t money = 0;
    // Each money term scales the sum of the two houses' rank terms, the T50 table for the lighter
    // acts and T100 for the heavier ones.
    switch (number) {
        case GAIKOU_WAGI:
            cp = 2;
            money = 2 * (Hiyou_T50(ra) + Hiyou_T50(rb));
            break;
        case GAIKOU_SOUWAGI: {
            // The CP is the count n and the money is n times the T50 pair that a plain peace
            // doubles, so a general peace with no allies on either side costs exactly what a peace
            // does.
            const int n = Gaikou_SouWagiCP_Calc(a, b);
            cp = n;
            money = static_cast<uint32_t>(n) * (Hiyou_T50(ra) + Hiyou_T50(rb));
            break;
        }
        case GAIKOU_HUSEN:
            cp = 2;
            money = 3 * (Hiyou_T100(ra) + Hiyou_T100(rb));
            break;
        case GAIKOU_DOUMEI:
            cp = 3;
            money = 4 * (Hiyou_T100(ra) + Hiyou_T100(rb));
            break;
        case GAIKOU_DOKURITU:
            cp = 1;
            break;
        case GAIKOU_SINJUU_YOUKYUU:
            cp = 3;
            money = 3 * (Hiyou_T100(ra) + Hiyou_T100(rb));
            break;
        case GAIKOU_KUNIGAE:
            cp = 5;
            break;
        case GAIKOU_MEISYU_HENKOU: {
            cp = 3;
            // Without a leader the change of leader costs its 3 CP alone; with one, the leader's
            // rank adds a third money term.
            const int8_t leader = Meisyu_Henkou_Leader(a, b);
            if (leader != DAIMYOUK_NONE)
                money = Hiyou_T100(ra) + Hiyou_T100(rb) + Hiyou_T100(daimyouk_table[leader].rank);
            break;
        }
        case GAIKOU_SISYA:
        case GAIKOU_KONIN:
            cp = 1;
            // The temple sect is approached at a price of its own.
            money = Hiyou_T50(ra) + (b == DAIMYOUK_JISYA ? 250 : Hiyou_T50(rb));
            break;
        case GAIKOU_DOUMEI_KAISYOU:
            cp = 1;
            break;
        case GAIKOU_JUUZOKU_YOUKYUU:
            cp = 3;
            money = Hiyou_T100(ra) + Hiyou_T100(rb);
            break;
        case GAIKOU_HIJUUZOKU:
            cp = 2;
            money = 2 * (Hiyou_T100(ra) + Hiyou_T100(rb));
            break;
        case GAIKOU_JUUZOKU_KAISYOU:
            cp = 2;
            money = 10;
            break;
        // A number outside the house diplomacy writes CP 0 and money 0.
        default:
            break;
    }
    Meirei_Hiyou_Set(cp, money);
}

void Gaikou_Daimyouk_Exec() {
    const int item = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    // Nothing runs and nothing is paid for a prompt number outside 1..34 or an acting house that
    // fails the check.
    if (item < GAIKOU_KOUMOKU_FIRST || item > GAIKOU_KOUMOKU_LAST ||
        !Daimyouk_Check(a, "Gaikou_Daimyouk_Exec")) {
        Debug_Trace_Out("Gaikou_Daimyouk_Exec", item, a);
        return;
    }
    // The envoy is read before the effect runs, and this id is the one marked and grown
    // afterwards. A missing envoy is only traced, and the effect still runs.
    const int16_t envoy = Gaikou_Sisya_Get();
    if (envoy == BUSHO_NONE)
        Debug_Trace_Out("Gaikou_Daimyouk_Exec: no envoy", siji_sagyou.chosen_row, siji_sagyou.busyo_kazu);
    Koumoku_Exec(item);
    // The cost is computed after the effect, so it prices the relations the effect left; this is
    // why a change of leader that has just succeeded is priced through the former leader in the
    // province slot.
    Gaikou_DaimyoukCost_Set(item);
    Meirei_Hiyou_Siharai(a);
    if (envoy != BUSHO_NONE)
        busho_table[envoy].acted = 1;
    // The target is read after the effect, and a target that fails the check gets no mark.
    const int8_t b = siji_sagyou.target_house;
    if (Daimyouk_Set_Check(b, "Gaikou_Daimyouk_Exec"))
        daimyouk_table[b].keikaku.approached = 1;
    if (envoy != BUSHO_NONE)
        Gaikou_Seityou_Exec(envoy);
}

void Gaikou_Flag_Clear() {
    // Every mark the execution sets is reset here, over all houses, groups and generals, together
    // with the court's mark.
    for (daimyouk& d : daimyouk_table)
        d.keikaku.approached = 0;
    sys.court_approached = 0;
    for (bushog& g : bushog_table)
        g.approached = 0;
    for (busho& b : busho_table)
        b.acted = 0;
}

void Gaikou_Seityou_Exec(int16_t envoy) {
    if (!Busho_Check(envoy, "Gaikou_Seityou_Exec"))
        return;
    busho& g = busho_table[envoy];
    // One point is added, capped at 255, only when the draw equals the trigger value.
    const auto politics_up = [](busho& b, int r, int on) {
        if (r == on)
            Atai_Kasan(&b.politics, 1, 255);
    };
    // A draw in 0..9 must hit 9, so each general has one chance in ten.
    politics_up(g, Ransuu(10), 9);
    // The attached list ends at its first empty slot.
    for (int16_t f : g.attached) {
        if (f == BUSHO_NONE)
            break;
        // The draw comes before the id check, so every listed slot consumes one draw whether or
        // not its general is valid. Likewise the head's draws below are made even without a head,
        // so the number of draws per call depends only on the length of the attached list.
        const int r = Ransuu(10);
        if (Busho_Check(f, "Gaikou_Seityou_Exec"))
            politics_up(busho_table[f], r, 9);
    }
    int16_t head = BUSHO_NONE;
    // The head is that of the envoy's own house; an invalid house or head leaves nobody to grow
    // there.
    if (Daimyouk_Id_Valid(g.house) && Busho_Id_Valid(daimyouk_table[g.house].head))
        head = daimyouk_table[g.house].head;
    const int rh = Ransuu(19);
    if (head != BUSHO_NONE)
        politics_up(busho_table[head], rh, GAIKOU_TOUSYU_SEITYOU_DRAW);
    // Experience grows by 0..4 for the envoy, 0..2 for each attached general and 0..1 for the
    // head, each capped at 65535.
    Atai_Kasan_Word(&g.experience, static_cast<uint16_t>(Ransuu(5)), 65535);
    for (int16_t f : g.attached) {
        if (f == BUSHO_NONE)
            break;
        const auto r = static_cast<uint16_t>(Ransuu(3));
        if (Busho_Id_Valid(f))
            Atai_Kasan_Word(&busho_table[f].experience, r, 65535);
    }
    const auto re = static_cast<uint16_t>(Ransuu(2));
    if (head != BUSHO_NONE)
        Atai_Kasan_Word(&busho_table[head].experience, re, 65535);
}
