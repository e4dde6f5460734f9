/*
 * Implements the three succession commands against the player's daimyouk record. Keisyou_Menu_Set
 * runs each availability test, and each test first prices its command through Keisyou_Cost_Set
 * before asking the shared CP and money checks. The dialog calls Keisyou_TaisyouList_Make with
 * narrowing codes 0, 1 and 2 in that order, filling the kouho_sagyou scratch lists and the
 * siji_sagyou screen lists; 家督譲渡 instead stores its successor's id straight into the chosen-row
 * field. Keisyou_Exec runs the effect and, only when it acted, prices the command again and
 * charges the acting house. The state shared across calls is the heir list d.heirs, the cost
 * record and keisyou_kanou_last.
 */
#include "commands/keisyou.h"

#include <algorithm>
#include <cstring>

#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kouho_sagyou.h"
#include "core/meirei_kioku.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei_sort.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/katoku_souzoku.h"

namespace {

// The answer Keisyou_Kanou_Check gave last, which it repeats for a number it does not test.
constexpr int32_t& keisyou_kanou_last = meirei_kioku.keisyou_kanou_last;

int8_t Player() {
    return sys_joutai.player_house;
}

// The kin mark (+23): 1 when the general is of the house's own line.
bool Ketuen(const busho& b) {
    return b.army_leader == 1;
}

// Appeared, not absent, not dead: a general who may stand in the line of succession now.
bool Yotugi_Ready(const busho& b) {
    return b.dead == 0 && b.appeared != 0 && b.absent == 0;
}

// A general of the player's house who may be promoted: active, kin, of rank byte 6 or more, not of
// an outside-vassal group, and not in the heir list.
bool Syoukaku_Kouho(int16_t g, const daimyouk& d, int8_t house) {
    // The menu test in Keisyou_Syoukaku_Check and the candidate list in Syoukaku_Kouho_List both
    // use this rule, so a general the menu counts is one the dialog can list.
    const busho& b = busho_table[g];
    return b.house == house && Busyo_IsKatudou(g) && Ketuen(b) && b.rank >= KEISYOU_SYOUKAKU_RANK &&
           Busyo_TozamaSyozoku_Check(g) == 0 &&
           std::find(std::begin(d.heirs), std::end(d.heirs), g) == std::end(d.heirs);
}

// The CP and money tests of command n for the acting house.
bool Hiyou_Ok(int n) {
    // Keisyou_Cost_Set writes the shared cost record that both checks read, so it must run first;
    // it leaves command n's price there and overwrites any earlier one.
    Keisyou_Cost_Set(n);
    const int8_t house = sys_joutai.acting_house;
    return Meirei_Cp_Check(house) && Meirei_Kane_Check(house);
}

// The general at the chosen row of the general list, -1 (reported) when the row is outside it.
int16_t Sentaku_Busyo(const char* where) {
    // A failed take and an id that is not a general both give -1, so the Exec functions stop
    // before touching any table.
    int16_t g = BUSHO_NONE;
    if (!Kouho_Row_Take(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu, g) ||
        !Busho_Id_Valid(g)) {
        Debug_Trace_Out(where, siji_sagyou.chosen_row, g);
        return BUSHO_NONE;
    }
    return g;
}

// The candidates of 20 and 22 into the scratch list, then the dialog's narrowing step `code`.
void Narrowing_Step(int code, void (*candidates)(int8_t house, int16_t* out)) {
    // The codes must come in order: 1 reads zaijou_siro written by 0, and 2 reads the candidate
    // list busyo written by 0, so codes 1 and 2 always work on the lists of the last code 0.
    switch (code) {
        case 0:
            candidates(Player(), kouho_sagyou.busyo);
            Busyo_SiroList_Make(kouho_sagyou.busyo, kouho_sagyou.zaijou_siro);
            Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
            Kouho_KuniList_Set(kouho_sagyou.kuni);
            return;
        case 1: {
            const uint8_t p = siji_sagyou.chosen_province;
            // An invalid province is reported, but the filter still runs and then answers an empty
            // castle list.
            if (!Kuni_Id_Valid(p))
                Debug_Trace_Out("Keisyou_TaisyouList_Make", p, code);
            Siro_KuniList_Filter(kouho_sagyou.zaijou_siro, static_cast<int8_t>(p), kouho_sagyou.kuni_siro);
            Kouho_BusyoList_Set(kouho_sagyou.kuni_siro);
            return;
        }
        case 2: {
            int16_t castle = SIRO_NONE;
            if (!Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                                castle))
                Debug_Trace_Out("Keisyou_TaisyouList_Make", siji_sagyou.chosen_castle, code);
            // When the take fails, castle stays -1; Busyo_SiroList_Filter then reports it and
            // answers an empty list, so the dialog shows no one.
            Busyo_SiroList_Filter(kouho_sagyou.busyo, castle, kouho_sagyou.siro_busyo);
            // Unsorted for 世継変更, by rank and ability for 世継昇格.
            Kouho_NaiseiBusyoList_Set(kouho_sagyou.siro_busyo, 2);
            return;
        }
        default:
            return;
    }
}

// 世継変更's candidates: the heirs in list order who are active, of the house and not its head.
void Yotugi_Kouho(int8_t house, int16_t* out) {
    // The whole output is cleared first, so cells after the last candidate read -1 and a failed
    // house check answers an empty list.
    std::fill(out, out + BUSHO_MAX, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Keisyou_YotugiList_Make"))
        return;
    const daimyouk& d = daimyouk_table[house];
    int count = 0;
    for (int16_t g : d.heirs) {
        if (Busho_Id_Valid(g) && g != d.head && busho_table[g].house == house && Busyo_IsKatudou(g))
            out[count++] = g;
    }
}

// 世継昇格's candidates, in id order.
void Syoukaku_Kouho_List(int8_t house, int16_t* out) {
    std::fill(out, out + BUSHO_MAX, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Keisyou_SyoukakuList_Make"))
        return;
    const daimyouk& d = daimyouk_table[house];
    int count = 0;
    // Every general id is scanned, so the candidates come in id order rather than heir order;
    // Kouho_NaiseiBusyoList_Set later sorts them by rank and ability for command 22.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Syoukaku_Kouho(g, d, house))
            out[count++] = g;
    }
}

// The loyalty and its target lose 2d and d, each stopping at 0.
void Tyuusei_Gensan(uint8_t* loyalty, uint8_t* ceiling, int d) {
    // Example: d = 9 takes 18 from loyalty and 9 from its ceiling. From Keisyou_Syoukaku_Exec, d
    // is at most 15, so 2d fits a byte.
    Atai_Gensan(loyalty, static_cast<uint8_t>(2 * d));
    Atai_Gensan(ceiling, static_cast<uint8_t>(d));
}

}  // namespace

// ---- The menu ----

void Keisyou_Menu_Set() {
    // Command 20 goes to item 9, 21 to 10 and 22 to 11. Each test prices its command again, so
    // after this loop the cost record holds command 22's price.
    for (int n = KEISYOU_YOTUGI; n <= KEISYOU_SYOUKAKU; ++n)
        Meirei_MenuItem_Set(Keisyou_MenuIndex_Get(n), Keisyou_Kanou_Check(n));
}

int Keisyou_Kanou_Check(int n) {
    switch (n) {
        case KEISYOU_YOTUGI:
            keisyou_kanou_last = Keisyou_Yotugi_Check();
            break;
        case KEISYOU_KATOKU:
            keisyou_kanou_last = Keisyou_Katoku_Check();
            break;
        case KEISYOU_SYOUKAKU:
            keisyou_kanou_last = Keisyou_Syoukaku_Check();
            break;
        default:
            break;
    }
    // For a number outside 20 to 22, no test runs and the stored answer comes back unchanged; that
    // store lives in meirei_kioku, so it outlasts the call.
    return keisyou_kanou_last;
}

int Keisyou_Yotugi_Check() {
    const int8_t house = Player();
    if (!Hiyou_Ok(KEISYOU_YOTUGI) || !Daimyouk_Check(house, "Keisyou_Yotugi_Check"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    int count = 0;
    for (int16_t g : d.heirs) {
        // Needs at least two heirs other than the head who belong to the house and are ready. The
        // head is skipped wherever he stands. Example: heirs [head, A, B] with both ready gives 1;
        // with B dead it gives 0.
        if (Busho_Id_Valid(g) && g != d.head && busho_table[g].house == house && Yotugi_Ready(busho_table[g]))
            ++count;
    }
    return count >= 2 ? 1 : 0;
}

int Keisyou_Katoku_Check() {
    const int8_t house = Player();
    if (!Hiyou_Ok(KEISYOU_KATOKU) || !Daimyouk_Check(house, "Keisyou_Katoku_Check"))
        return 0;
    // Offered only when the successor search itself finds a general: counting any available heir
    // would offer the command where the search stops at a free cell and answers none.
    const int16_t g = Keisyou_Katoku_Kouho_Get(house);
    // The successor must also belong to the house, which Keisyou_Katoku_Kouho_Get itself does not
    // test.
    return g != BUSHO_NONE && g != daimyouk_table[house].head && busho_table[g].house == house ? 1 : 0;
}

int Keisyou_Syoukaku_Check() {
    const int8_t house = Player();
    if (!Hiyou_Ok(KEISYOU_SYOUKAKU) || !Daimyouk_Check(house, "Keisyou_Syoukaku_Check"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    // Three tests in turn: the head must be in his own heir list, at least one candidate must
    // exist (the loop stops at the first), and a free cell must remain for List_Tuika16 in
    // Keisyou_Syoukaku_Exec.
    if (d.head == BUSHO_NONE ||
        std::find(std::begin(d.heirs), std::end(d.heirs), d.head) == std::end(d.heirs))
        return 0;
    bool any = false;
    for (int16_t g = 0; g < BUSHO_MAX && !any; ++g)
        any = Syoukaku_Kouho(g, d, house);
    if (!any)
        return 0;
    return std::find(std::begin(d.heirs), std::end(d.heirs), BUSHO_NONE) != std::end(d.heirs) ? 1 : 0;
}

int Keisyou_MenuIndex_Get(int n) {
    return n - 11;
}

// ---- Cost ----

void Keisyou_Cost_Set(int n) {
    const int8_t house = sys_joutai.acting_house;
    // A bad number or house zeroes the cost, so a later check or payment charges nothing.
    if (n < KEISYOU_YOTUGI || n > KEISYOU_SYOUKAKU || !Daimyouk_Check(house, "Keisyou_Cost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    // Example: rank 2 gives r1 = 3, so 世継変更 costs 10 CP and 3000, 家督譲渡 costs 20 CP and 1500, and
    // 世継昇格 costs 10 CP and 2400.
    const uint32_t r1 = daimyouk_table[house].rank + 1u;
    switch (n) {
        case KEISYOU_YOTUGI:
            Meirei_Hiyou_Set(10, r1 * 1000);
            return;
        case KEISYOU_KATOKU:
            Meirei_Hiyou_Set(20, r1 * 500);
            return;
        default:
            Meirei_Hiyou_Set(10, r1 * 800);
            return;
    }
}

// ---- Dialog lists ----

void Keisyou_TaisyouList_Make(int code) {
    // Dispatches on the command being issued, not on a parameter; only 20 and 22 receive code.
    switch (sys_joutai.meirei_bangou) {
        case KEISYOU_YOTUGI:
            Keisyou_YotugiList_Make(code);
            return;
        case KEISYOU_KATOKU:
            Keisyou_KatokuList_Make();
            return;
        case KEISYOU_SYOUKAKU:
            Keisyou_SyoukakuList_Make(code);
            return;
        default:
            return;
    }
}

void Keisyou_YotugiList_Make(int code) {
    Narrowing_Step(code, Yotugi_Kouho);
}

void Keisyou_SyoukakuList_Make(int code) {
    Narrowing_Step(code, Syoukaku_Kouho_List);
}

void Keisyou_KatokuList_Make() {
    // Keisyou_Katoku_Exec reads this field back as an id. The player's house is checked here so
    // that an invalid house gives -1 without a report from Keisyou_Katoku_Kouho_Get.
    siji_sagyou.chosen_row = Daimyouk_Id_Valid(Player()) ? Keisyou_Katoku_Kouho_Get(Player()) : BUSHO_NONE;
}

int16_t Keisyou_Katoku_Kouho_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Keisyou_Katoku_Kouho_Get"))
        return BUSHO_NONE;
    const daimyouk& d = daimyouk_table[house];
    // hi is -1 when the head is not listed, so the search then starts at cell 0.
    const int16_t hi = List_Iti_Get(d.heirs, d.head, DAIMYOUK_YOTUGI_MAX);
    for (int i = hi + 1; i < DAIMYOUK_YOTUGI_MAX; ++i) {
        const int16_t g = d.heirs[i];
        // A free cell ends the search, so cells after it are never examined.
        if (g == BUSHO_NONE)
            return BUSHO_NONE;
        // A cell holding a bad id is reported and skipped, never taken.
        if (Busho_Check(g, "Keisyou_Katoku_Kouho_Get") && Yotugi_Ready(busho_table[g]))
            return g;
    }
    return BUSHO_NONE;
}

// ---- Execution ----

void Keisyou_Exec() {
    const int n = sys_joutai.meirei_bangou;
    bool done = false;
    switch (n) {
        case KEISYOU_YOTUGI:
            done = Keisyou_Yotugi_Exec();
            break;
        case KEISYOU_KATOKU:
            done = Keisyou_Katoku_Exec();
            break;
        case KEISYOU_SYOUKAKU:
            done = Keisyou_Syoukaku_Exec();
            break;
        default:
            break;
    }
    // A choice that named nobody in the list bought nothing.
    if (!done)
        return;
    // The price is set again here because the cost record holds whatever was priced last, for
    // example command 22 after Keisyou_Menu_Set.
    Keisyou_Cost_Set(n);
    Meirei_Hiyou_Siharai(sys_joutai.acting_house);
}

bool Keisyou_Yotugi_Exec() {
    const int8_t house = Player();
    const int16_t g = Sentaku_Busyo("Keisyou_Yotugi_Exec");
    if (g == BUSHO_NONE || !Daimyouk_Check(house, "Keisyou_Yotugi_Exec"))
        return false;
    daimyouk& d = daimyouk_table[house];
    // gi is the chosen heir's cell before any change; it bounds the loyalty loop below.
    const int16_t gi = List_Iti_Get(d.heirs, g, DAIMYOUK_YOTUGI_MAX);
    if (gi < 0 || g == d.head) {
        Debug_Trace_Out("Keisyou_Yotugi_Exec", g, house);
        return false;
    }
    const int16_t hi = List_Iti_Get(d.heirs, d.head, DAIMYOUK_YOTUGI_MAX);
    List_Sakujo(d.heirs, g, DAIMYOUK_YOTUGI_MAX);
    List_IndexSakujo(d.heirs, static_cast<int16_t>(hi + 1), DAIMYOUK_YOTUGI_MAX);
    List_Tuika16(d.heirs, g, DAIMYOUK_YOTUGI_MAX);
    // Those passed over resent it, the former first heir the most.
    for (int k = hi + 2; k <= gi && k < DAIMYOUK_YOTUGI_MAX; ++k) {
        const int16_t x = d.heirs[k];
        if (!Busho_Check(x, "Keisyou_Yotugi_Exec"))
            continue;
        const auto loss = static_cast<uint8_t>((gi - (k - 1)) * 10);
        Atai_Gensan(&busho_table[x].loyalty, loss);
        Atai_Gensan(&busho_table[x].loyalty_ceiling, loss);
    }
    return true;
}

bool Keisyou_Katoku_Exec() {
    const int8_t house = Player();
    const int16_t g = siji_sagyou.chosen_row;  // the successor's id, not a row
    if (!Daimyouk_Check(house, "Keisyou_Katoku_Exec") || !Busho_Set_Check(g, "Keisyou_Katoku_Exec"))
        return false;
    daimyouk& d = daimyouk_table[house];
    // A stale id from an earlier list fails here, so nothing changes and nothing is charged.
    if (List_Iti_Get(d.heirs, g, DAIMYOUK_YOTUGI_MAX) < 0 || g == d.head) {
        Debug_Trace_Out("Keisyou_Katoku_Exec", g, house);
        return false;
    }
    // g is removed before the head's cell is looked up, so hi is the head's cell in the shortened
    // list; cell 0 is used when the head is not listed.
    List_Sakujo(d.heirs, g, DAIMYOUK_YOTUGI_MAX);
    const int16_t hi = List_Iti_Get(d.heirs, d.head, DAIMYOUK_YOTUGI_MAX);
    List_IndexSakujo(d.heirs, hi < 0 ? int16_t{0} : hi, DAIMYOUK_YOTUGI_MAX);
    List_Tuika16(d.heirs, g, DAIMYOUK_YOTUGI_MAX);
    // The heir list is rearranged before Daimyouk_Katoku_Souzoku runs, so that call sees it with g
    // already placed.
    Daimyouk_Katoku_Souzoku(house, g, 0);
    return true;
}

bool Keisyou_Syoukaku_Exec() {
    const int8_t house = Player();
    const int16_t g = Sentaku_Busyo("Keisyou_Syoukaku_Exec");
    if (g == BUSHO_NONE || !Daimyouk_Check(house, "Keisyou_Syoukaku_Exec"))
        return false;
    daimyouk& d = daimyouk_table[house];
    // A full heir list, or a general listed already (a stale choice), takes no one in.
    if (std::find(std::begin(d.heirs), std::end(d.heirs), g) != std::end(d.heirs) ||
        List_Tuika16(d.heirs, g, DAIMYOUK_YOTUGI_MAX) < 0) {
        Debug_Trace_Out("Keisyou_Syoukaku_Exec", g, house);
        return false;
    }
    busho& b = busho_table[g];
    b.rename_pending = -1;
    // The others' grudge: 15 less his rank byte. A rank byte above 15 (nothing bounds it in a loaded
    // scenario or save) costs nothing rather than wrapping into a loss of almost all loyalty.
    const int d_loss = std::max(0, KEISYOU_RANK_TOP - static_cast<int>(b.rank));
    // Example: rank byte 6 gives d_loss 9, so each group of the house in the lord state loses 18
    // loyalty and 9 ceiling.
    for (bushog& group : bushog_table) {
        if (group.house == house && group.state == BUSHOG_LORD)
            Tyuusei_Gensan(&group.loyalty, &group.loyalty_ceiling, d_loss);
    }
    // Every other general of the house loses the same amount, except the new heir, the head and
    // members of lord-state groups, whose group already took the loss above.
    for (int16_t x = 0; x < BUSHO_MAX; ++x) {
        busho& o = busho_table[x];
        if (o.house != house || x == g || x == d.head)
            continue;
        if (Bushog_Id_Valid(o.group) && bushog_table[o.group].state == BUSHOG_LORD)
            continue;
        Tyuusei_Gensan(&o.loyalty, &o.loyalty_ceiling, d_loss);
    }
    // The attachment is released before he is taken out of his group.
    if (b.attached_to != BUSHO_NONE)
        Busyo_Yoriki_Kaijo2(g);
    const int16_t group = b.group;
    // His group fields are cleared and he leaves its member list; if he led the group,
    // Bushog_TousyuNasi_Seiri chooses its head again.
    if (Bushog_Set_Check(group, "Keisyou_Syoukaku_Exec")) {
        b.allegiance_group = BUSHOG_NONE;
        b.group = BUSHOG_NONE;
        bushog& og = bushog_table[group];
        List_Sakujo(og.members, g, BUSHOG_MEMBER_MAX);
        if (og.leader == g)
            Bushog_TousyuNasi_Seiri(group);
    }
    // He takes the head's family name only when the head is a set general.
    if (Busho_Set_Check(d.head, "Keisyou_Syoukaku_Exec"))
        std::memcpy(b.family_name, busho_table[d.head].family_name, BUSHO_NAME_LEN);
    b.allegiance_house = house;
    b.related_general = BUSHO_NONE;  // the appearance castle of the promoted
    b.mibun = MIBUN_YOTUGI;
    // Loyalty rises 40 and its ceiling 20, each capped at 255.
    Atai_Kasan(&b.loyalty, 40, 255);
    Atai_Kasan(&b.loyalty_ceiling, 20, 255);
    bool lord = false;
    // Every castle he is lord of gets the heir's holder code and loses its group.
    for (siro& s : siro_table) {
        if (s.lord != g)
            continue;
        lord = true;
        s.holder_code = STANDING_YOTUGI;
        s.group = BUSHOG_NONE;
    }
    // A general who is lord of no castle serves at the house's main castle, and any stationing at
    // that same castle is cleared.
    if (!lord) {
        b.serving_castle = d.main_castle;
        if (b.stationed != 0 && b.stationed_castle == d.main_castle) {
            b.stationed = 0;
            b.stationed_castle = SIRO_NONE;
        }
    }
    return true;
}

// ---- Groups that lose their leader to the heir list ----

void Bushog_TousyuNasi_Seiri(int16_t group) {
    if (!Bushog_Check(group, "Bushog_TousyuNasi_Seiri"))
        return;
    bushog& og = bushog_table[group];
    bool active = false;
    bool alive = false;
    // The scan ends at the first free cell. A member counts as active by Busyo_IsKatudou, and as
    // alive when he is not active and not dead.
    for (int16_t m : og.members) {
        if (m == BUSHO_NONE)
            break;
        if (!Busho_Check(m, "Bushog_TousyuNasi_Seiri"))
            continue;
        if (Busyo_IsKatudou(m))
            active = true;
        else if (busho_table[m].dead == 0)
            alive = true;
    }
    // With any active member, the regular group-head rule decides and nothing below runs.
    if (active) {
        BushoG_Tousyu_Kettei(group, nullptr);
        return;
    }
    const int16_t leader = Bushog_Tousyu_Select(group);
    // Without a senior general or captain, leader and house are cleared; with a living member the
    // state becomes BUSHOG_UNUSED, otherwise the free mark is set and the state becomes
    // BUSHOG_HOUSE.
    if (leader == BUSHO_NONE) {
        if (!alive)
            og.free = 1;
        og.state = alive ? BUSHOG_UNUSED : BUSHOG_HOUSE;
        og.leader = BUSHO_NONE;
        og.house = DAIMYOUK_NONE;
        return;
    }
    // The new leader is added to the members unless already listed, then released from any
    // attachment.
    List_TuikaUniq(og.members, leader, BUSHOG_MEMBER_MAX);
    og.leader = leader;
    busho& l = busho_table[leader];
    if (l.attached_to != BUSHO_NONE)
        Busyo_Yoriki_Kaijo2(leader);
    const int16_t old_main = og.main_castle;
    // A karou or syukusyou leader bases the group at his residence; any other leader leaves it
    // without a main castle and sets its state to BUSHOG_INSIDE.
    if (l.mibun == MIBUN_KAROU || l.mibun == MIBUN_SYUKUSYOU) {
        og.main_castle = l.residence;
    } else {
        og.main_castle = SIRO_NONE;
        og.state = BUSHOG_INSIDE;
    }
    // The former main castle's occupancy is recomputed whenever that castle is set.
    if (Siro_Set_Check(old_main, "Bushog_TousyuNasi_Seiri"))
        Siro_Zaijou_Set(old_main);
}

int16_t Bushog_Tousyu_Select(int16_t group) {
    if (!Bushog_Check(group, "Bushog_Tousyu_Select"))
        return BUSHO_NONE;
    int16_t all[BUSHO_MAX];
    const int16_t n = Busyo_GroupList_Make(group, all);
    int16_t picked[BUSHO_MAX];
    // Two passes, syukusyou first and then samurai; the first pass with any match decides, and the
    // best general by Busyo_Nouryoku_Sort with flag 1 is taken.
    for (int8_t standing : {MIBUN_SYUKUSYOU, MIBUN_SAMURAI}) {
        std::fill(std::begin(picked), std::end(picked), BUSHO_NONE);
        int count = 0;
        for (int16_t i = 0; i < n; ++i) {
            if (busho_table[all[i]].mibun == standing)
                picked[count++] = all[i];
        }
        if (count > 0) {
            Busyo_Nouryoku_Sort(picked, 1);
            return picked[0];
        }
    }
    return BUSHO_NONE;
}
