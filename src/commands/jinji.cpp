/*
 * Checks, prices, lists and carries out the personnel commands of the acting house. Jinji_Menu_Set
 * runs each command's availability test through Jinji_Kanou_Check. Most tests begin with Hiyou_Ok,
 * which sets that command's price through Jinji_Cost_Set and then tests command points and money,
 * so the shared cost slot holds whichever command was priced last. Jinji_Taisyou_Hyouka passes the
 * dialog step to the current command's list builder. Jinji_Jikkou applies the effect, writes the
 * report lines, prices the command again, pays, and marks both the command and its subjects as
 * acted.
 */
#include "commands/jinji.h"

#include <algorithm>
#include <cstdio>

#include "commands/jinji_houkoku.h"
#include "commands/jinji_kouka.h"
#include "commands/jinji_list.h"
#include "commands/jinji_sikaku.h"
#include "commands/jinji_tenpu.h"
#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/tuihou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/meirei_kioku.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/namae_text.h"
#include "data/query_siro_list.h"

namespace {

// The answer Jinji_Kanou_Check gave last, which it repeats for a number it does not test.
constexpr int32_t& jinji_kanou_last = meirei_kioku.jinji_kanou_last;

// The successor rule that allows no successors (rule_settei.successor).
constexpr uint8_t KOUKEI_NASI = 2;

// Ranks, politics and money the availability tests ask for.
constexpr uint8_t TAISYU_RANK = 4;
constexpr uint8_t TAISYU_SEIJI = 80;
constexpr uint8_t KYOJOU_RANK = 2;
constexpr uint8_t TENPU_RANK = 3;
constexpr uint8_t KONIN_RANK = 2;
// The money the house must hold before 加増 is offered.
constexpr uint32_t KAZOU_KANE = 1000;

int8_t House() {
    return sys_joutai.acting_house;
}

// The common cost test: the CP, and the money unless the command is 16.
bool Hiyou_Ok(int n) {
    // The price must be set before the command-point and money tests, because those tests read the
    // cost slot that Jinji_Cost_Set fills.
    const int8_t house = House();
    if (!Daimyouk_Check(house, "Jinji_Kanou_Check"))
        return false;
    Jinji_Cost_Set(n);
    if (!Meirei_Cp_Check(house))
        return false;
    // For 官職 only the command points are tested here.
    return n == JINJI_KANSYOKU || Meirei_Kane_Check(house);
}

bool Busyo_Exists(int n) {
    int16_t list[BUSHO_LIST_MAX];
    Jinji_Busyo_Check(House(), list, n);
    // The candidate list is ended by BUSHO_NONE, so a first entry of BUSHO_NONE means no general
    // qualifies.
    return list[0] != BUSHO_NONE;
}

uint8_t Rank() {
    return daimyouk_table[House()].rank;
}

// The marked followers of 寄騎配備 (castle list B), each a general.
template <typename Each>
void Yoriki_Each(Each each) {
    // The count is held to 0..SIRO_MAX so a negative or oversized count cannot walk past list B,
    // and entries that are not valid generals are skipped.
    const int16_t count = std::clamp<int16_t>(siji_sagyou.castle_count2, 0, SIRO_MAX);
    for (int16_t i = 0; i < count; ++i) {
        const int16_t g = siji_sagyou.castle_list2[i];
        if (Busho_Id_Valid(g))
            each(g);
    }
}

// The acted mark of a subject: 0 becomes 2, 1 becomes 3.
void Sumi_Set(int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    uint8_t& acted = busho_table[general].acted;
    // Any other value, such as an already set 2 or 3, is left unchanged.
    if (acted == 0)
        acted = JINJI_SUMI;
    else if (acted == 1)
        acted = JINJI_SUMI_KOUDOU;
}

bool Kouka(int n) {
    switch (n) {
        case JINJI_JOUSYU:
            return Jinji_Jousyu_Exec();
        case JINJI_TAISYU:
            return Jinji_Taisyu_Exec();
        case JINJI_KYOJOU:
            return Jinji_Kyojou_Exec();
        case JINJI_TENPU:
            return Jinji_Tenpu_Exec();
        case JINJI_KONIN:
            return Jinji_Konin_Exec();
        case JINJI_KAZOU:
            return Jinji_Kazou_Exec();
        case JINJI_KANSYOKU:
            return Jinji_Kansyoku_Exec();
        case JINJI_YORIKI:
            return Jinji_Yoriki_Exec();
        case JINJI_TUIHOU:
            return Jinji_Tuihou_Exec();
        case JINJI_INKYO:
            return Jinji_Inkyo_Exec();
        default:
            return false;
    }
}

}  // namespace

// ---- The menu ----

void Jinji_Menu_Set() {
    for (int n = JINJI_FIRST; n <= JINJI_LAST; ++n)
        Meirei_MenuItem_Set(Jinji_MenuIndex_Get(n), Jinji_Kanou_Check(n));
}

int Jinji_Kanou_Check(int n) {
    switch (n) {
        case JINJI_JOUSYU:
            jinji_kanou_last = Jinji_Jousyu_Check();
            break;
        case JINJI_TAISYU:
            jinji_kanou_last = Jinji_Taisyu_Check();
            break;
        case JINJI_KYOJOU:
            jinji_kanou_last = Jinji_Kyojou_Check();
            break;
        case JINJI_TENPU:
            jinji_kanou_last = Jinji_Tenpu_Check();
            break;
        case JINJI_KONIN:
            jinji_kanou_last = Jinji_Konin_Check();
            break;
        case JINJI_KAZOU:
            jinji_kanou_last = Jinji_Kazou_Check();
            break;
        case JINJI_KANSYOKU:
            jinji_kanou_last = Jinji_Kansyoku_Check();
            break;
        case JINJI_YORIKI:
            jinji_kanou_last = Jinji_Yoriki_Check();
            break;
        case JINJI_TUIHOU:
            jinji_kanou_last = Jinji_Tuihou_Check();
            break;
        case JINJI_INKYO:
            jinji_kanou_last = Jinji_Inkyo_Check();
            break;
        default:
            break;
    }
    // A number outside 10..19 changes nothing and gets the previous answer back.
    return jinji_kanou_last;
}

int Jinji_MenuIndex_Get(int n) {
    // Command 10 maps to menu item 9, and command 19 to item 18.
    return n - 1;
}

int Jinji_Jousyu_Check() {
    if (!Hiyou_Ok(JINJI_JOUSYU))
        return 0;
    int16_t castles[SIRO_LIST_MAX];
    // A general can only be appointed lord where the house has a castle without one.
    if (Jinji_JousyuNasiSiro_List(House(), castles) == 0)
        return 0;
    int16_t generals[BUSHO_LIST_MAX];
    Jinji_Busyo_Check(House(), generals, JINJI_JOUSYU);
    return Jinji_JousyuKouho_Exists(generals, castles) ? 1 : 0;
}

int Jinji_Taisyu_Check() {
    if (!Hiyou_Ok(JINJI_TAISYU) || Rank() < TAISYU_RANK)
        return 0;
    const int16_t head = daimyouk_table[House()].head;
    // The head's politics is read through the follower-aware ability getter and must be at least
    // 80.
    if (!Busho_Id_Valid(head) || Busyo_NouryokuYoriki_Get(NOURYOKU_SEIJI, head) < TAISYU_SEIJI)
        return 0;
    uint8_t provinces[KUNI_LIST_MAX];
    if (Jinji_TaisyuKuni_List(House(), provinces) == 0)
        return 0;
    return Busyo_Exists(JINJI_TAISYU) ? 1 : 0;
}

int Jinji_Kyojou_Check() {
    if (!Hiyou_Ok(JINJI_KYOJOU) || Rank() < KYOJOU_RANK)
        return 0;
    return Busyo_Exists(JINJI_KYOJOU) ? 1 : 0;
}

int Jinji_Tenpu_Check() {
    if (!Hiyou_Ok(JINJI_TENPU) || Rank() < TENPU_RANK || !Busyo_Exists(JINJI_TENPU))
        return 0;
    int16_t castles[SIRO_LIST_MAX];
    return Daimyouk_TyokkatuSiroList_Make(House(), castles, 2) > 0 ? 1 : 0;
}

int Jinji_Konin_Check() {
    if (!Hiyou_Ok(JINJI_KONIN) || Rank() < KONIN_RANK || daimyouk_table[House()].marriages < 1)
        return 0;
    return Busyo_Exists(JINJI_KONIN) ? 1 : 0;
}

int Jinji_Kazou_Check() {
    if (!Hiyou_Ok(JINJI_KAZOU) || static_cast<uint32_t>(daimyouk_table[House()].money) < KAZOU_KANE)
        return 0;
    return Busyo_Exists(JINJI_KAZOU) ? 1 : 0;
}

int Jinji_Kansyoku_Check() {
    if (!Hiyou_Ok(JINJI_KANSYOKU) || daimyouk_table[House()].court_title == KANS_NONE)
        return 0;
    return Busyo_Exists(JINJI_KANSYOKU) ? 1 : 0;
}

int Jinji_Yoriki_Check() {
    const int8_t house = House();
    if (!Daimyouk_Check(house, "Jinji_Yoriki_Check"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    // 寄騎配備 does not go through Hiyou_Ok. It needs a valid main castle with no enemy siege fort
    // against it, and at least one command point.
    if (!Siro_Set_Check(d.main_castle, "Jinji_Yoriki_Check") ||
        siro_table[d.main_castle].siege_fort_house != DAIMYOUK_NONE || d.keikaku.command_points == 0)
        return 0;
    int16_t superiors[BUSHO_LIST_MAX];
    if (Jinji_YorikiKouho_List(JINJI_YORIOYA, house, superiors) == 0)
        return 0;
    // The release direction is tried first; only when it fails are the captains who can be
    // attached, and their cost, tested.
    if (Jinji_YorikiKaijoHiyou_Check(house, superiors) == 1)
        return 1;
    int16_t captains[BUSHO_LIST_MAX];
    return Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, house, captains) > 0 &&
                   Jinji_YorikiHiyou_Check(house, captains) == 1
               ? 1
               : 0;
}

int Jinji_Tuihou_Check() {
    if (!Hiyou_Ok(JINJI_TUIHOU))
        return 0;
    return Busyo_Exists(JINJI_TUIHOU) ? 1 : 0;
}

int Jinji_Inkyo_Check() {
    if (rule_settei.successor == KOUKEI_NASI || !Hiyou_Ok(JINJI_INKYO))
        return 0;
    return Busyo_Exists(JINJI_INKYO) ? 1 : 0;
}

// ---- Cost ----

void Jinji_Cost_Set(int n) {
    // The slot is cleared first, so an out-of-range command or an invalid house leaves a cost of
    // zero.
    Meirei_Hiyou_Set(0, 0);
    const int8_t house = House();
    if (n < JINJI_FIRST || n > JINJI_LAST || !Daimyouk_Check(house, "Jinji_Cost_Set"))
        return;
    // Prices grow with rank + 1. At rank 2, r1 is 3, so 城主任命 costs 1 point and 150 money and 大名加増
    // would be 1 point and 0.
    const uint32_t r1 = daimyouk_table[house].rank + 1u;
    switch (n) {
        case JINJI_JOUSYU:
        case JINJI_KYOJOU:
            Meirei_Hiyou_Set(1, 50 * r1);
            return;
        case JINJI_TAISYU:
            Meirei_Hiyou_Set(3, 100 * r1);
            return;
        case JINJI_TENPU:
        case JINJI_KONIN:
            Meirei_Hiyou_Set(1, 100 * r1);
            return;
        case JINJI_KAZOU:
            Meirei_Hiyou_Set(1, 0);
            return;
        case JINJI_KANSYOKU: {
            uint32_t price = 0;
            const int8_t title = siji_sagyou.target_house;
            // siji_sagyou.target_house holds the chosen title id here. Its price applies when the
            // prompt-only rule is off, or while 16 is the command being run.
            if ((!JINJI_KANSYOKU_PROMPT_ONLY || sys_joutai.meirei_bangou == JINJI_KANSYOKU) &&
                Kans_Id_Valid(title))
                price = static_cast<uint32_t>(kans_table[title].price);
            Meirei_Hiyou_Set(1, price);
            return;
        }
        case JINJI_YORIKI: {
            uint32_t sum = 0;
            // The price is the sum of the per-follower costs of every marked follower in list B.
            Yoriki_Each([&](int16_t g) { sum += Jinji_YorikiCost_Get(g); });
            Meirei_Hiyou_Set(1, sum);
            return;
        }
        case JINJI_TUIHOU:
            Meirei_Hiyou_Set(2, 150);
            return;
        case JINJI_INKYO:
            Meirei_Hiyou_Set(1, 30 * r1);
            return;
        default:
            return;
    }
}

// ---- Lists ----

void Jinji_Taisyou_Hyouka(int request) {
    switch (sys_joutai.meirei_bangou) {
        case JINJI_JOUSYU:
            Jinji_JousyuList_Make(request);
            return;
        case JINJI_TAISYU:
            Jinji_TaisyuList_Make(request);
            return;
        case JINJI_KYOJOU:
            Jinji_KyojouList_Make(request);
            return;
        case JINJI_TENPU:
            Jinji_TenpuList_Make(request);
            return;
        case JINJI_KONIN:
            Jinji_KoninList_Make(request);
            return;
        case JINJI_KAZOU:
            Jinji_KazouList_Make(request);
            return;
        case JINJI_KANSYOKU:
            Jinji_KansyokuList_Make(request);
            return;
        case JINJI_YORIKI:
            Jinji_YorikiList_Make(request);
            return;
        case JINJI_TUIHOU:
            Jinji_TuihouList_Make(request);
            return;
        case JINJI_INKYO:
            Jinji_InkyoList_Make(request);
            return;
        default:
            return;
    }
}

// ---- Execution ----

void Jinji_Jikkou() {
    const int n = sys_joutai.meirei_bangou;
    const int8_t house = House();
    if (n < JINJI_FIRST || n > JINJI_LAST || !Daimyouk_Check(house, "Jinji_Jikkou"))
        return;
    // 寄騎配備 has no single subject; its superior comes from list A below.
    const int16_t g = n == JINJI_YORIKI ? BUSHO_NONE : Naisei_SentakuBusyo_Get();
    char name[NAMAE_TEXT_LEN] = "";
    uint8_t followers = 0;
    int16_t party = 0;
    // The name is read before the effect because, afterwards, the same record names the heir that
    // the second report line reports.
    if (n == JINJI_INKYO)
        Jinji_Namae_Get(g, name);
    if (n == JINJI_TUIHOU && g != BUSHO_NONE)
        party = Tuihou_IkkouKazu_Get(g, &followers);
    // A failed effect leaves the price unpaid, no reports written and no marks set.
    if (!Kouka(n))
        return;
    if (n == JINJI_INKYO)
        Jinji_InkyoKekka_Set(g, name);
    else if (n == JINJI_TUIHOU)
        Jinji_TuihouKekka_Set(g, party, followers);
    // The price is set again because menu tests for other commands may have overwritten the cost
    // slot since it was last set for this one.
    Jinji_Cost_Set(n);
    Meirei_Hiyou_Siharai(house);
    rule_settei.command_mark[n] = 1;
    if (n == JINJI_YORIKI) {
        int16_t superior = BUSHO_NONE;
        // The superior is the chosen row of list A, and he and each marked follower are marked as
        // acted.
        Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                       superior);
        Sumi_Set(superior);
        Yoriki_Each(Sumi_Set);
    } else {
        Sumi_Set(g);
    }
}

void Jinji_InkyoKekka_Set(int16_t general, const char* name) {
    Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%sは、隠居いたしました", name);
    // Only a general who did not die in retirement counts as a living heir.
    if (Busho_Id_Valid(general) && busho_table[general].dead == 0) {
        char now[NAMAE_TEXT_LEN];
        Jinji_Namae_Get(general, now);
        Jinji_Houkoku_Set(JINJI_HOUKOKU_2, "後継ぎとして、縁者の%sが兵と鉄砲を引き継ぎました", now);
    } else {
        Jinji_Houkoku_Set(JINJI_HOUKOKU_2, "後継ぎは、おりませんでした");
    }
}

void Jinji_TuihouKekka_Set(int16_t general, int16_t /*party*/, uint8_t followers) {
    if (!Busho_Check(general, "Jinji_TuihouKekka_Set"))
        return;
    char name[NAMAE_TEXT_LEN];
    Jinji_Namae_Get(general, name);
    const int16_t group = busho_table[general].group;
    // A general with no valid group, or one whose group is BUSHOG_INSIDE, gets the single-line
    // report.
    if (group == BUSHOG_NONE || !Bushog_Id_Valid(group) || bushog_table[group].state == BUSHOG_INSIDE) {
        Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%sは、他国に去りました", name);
        Jinji_Houkoku_Set(JINJI_HOUKOKU_2, " ");
        return;
    }
    char clan[NAMAE_TEXT_LEN + 32];
    // The clan prefix names the followers only when the exiled general had any.
    std::snprintf(clan, sizeof clan, followers != 0 ? "%sの一族とその寄騎は、" : "%sの一族は、", name);
    switch (bushog_table[group].state) {
        case BUSHOG_UNUSED:
            Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%s他国に去りました", clan);
            Jinji_Houkoku_Set(JINJI_HOUKOKU_2, " ");
            return;
        case BUSHOG_TOZAMA: {
            char house[NAMAE_TEXT_LEN];
            Jinji_IeNamae_Get(bushog_table[group].house, house);
            // With followers, the longer prefix takes the whole first line and the house moves to
            // the second.
            if (followers != 0) {
                Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%s", clan);
                Jinji_Houkoku_Set(JINJI_HOUKOKU_2, "%s家の外様になりました", house);
            } else {
                Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%s%s家の外様になりました", clan, house);
                Jinji_Houkoku_Set(JINJI_HOUKOKU_2, " ");
            }
            return;
        }
        case BUSHOG_GOUZOKU:
            Jinji_Houkoku_Set(JINJI_HOUKOKU_1, "%s独立しました", clan);
            Jinji_Houkoku_Set(JINJI_HOUKOKU_2, " ");
            return;
        default:
            return;
    }
}
